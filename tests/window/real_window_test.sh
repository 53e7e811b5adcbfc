#!/usr/bin/env bash
# Starts the real game in a real window under a virtual X server with a window manager,
# with an empty home: it must open its window, draw, write its settings and end with
# status 0 when the window is closed. Then once more with a home whose name is too long
# for any file: the message boxes that say so must fit on the screen, and once they are
# answered the game must go on to its window and end as well. Then the quit chord tapped
# within one frame must end it. Then a second copy on the same home must end at once, and
# a killed copy must not keep the next from starting. Last, the X server is ended under a
# running game, three times: each time the game must save its player (a new file in its
# place) and end within two seconds with a non-zero status.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"

# Xvfb picks a free display itself and writes its number once it takes connections, so
# the game can never land on a server that was already there. Starts a window manager on
# it too; sets DISPLAY and `xvfb`.
start_display() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  local number
  number=$(tr -dc 0-9 <"$work/display")
  if [ -z "$number" ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1
  fi
  export DISPLAY=":$number"
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY takes no connection"; exit 1; }
  openbox >"$work/wm.log" 2>&1 &
  sleep 0.5
}
start_display

SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Tessarin$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no window appeared"; cat "$work/game.log"; exit 1
fi
sleep 2
import -window root "$work/screen.png"
colours=$(convert "$work/screen.png" -format %k info:)
echo "the screen shows $colours colours"
[ "$colours" -gt 20 ] || { echo "the window shows next to nothing"; exit 1; }

# Alt+F4 asks the window manager to close the window (the game also reads it itself).
# Neither the window manager nor the game may hang the test: each gets a time limit.
timeout 20 xdotool windowactivate --sync "$window" key alt+F4 || true
( sleep 60; kill "$pid" 2>/dev/null ) >/dev/null 2>&1 &
status=0
wait "$pid" || status=$?
echo "the game ended with status $status"
[ "$status" -eq 0 ] || { cat "$work/game.log"; exit 1; }
settings="$HOME/Library/Preferences/.Velmora/Tessarin/Data/settings.dat"
[ -f "$settings" ] || { echo "no settings file at $settings"; exit 1; }
echo "settings written"

# A home of four thousand characters: no file can be written under it, and the boxes that
# say so name the whole path.
export HOME="$work/$(printf 'h%.0s' $(seq 4000))"
SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
pid=$!
# The windows named Tessarin, as "id width height" lines. The boxes are among them (they
# are not found by a search on their name).
named_windows() {
  xwininfo -root -tree 2>/dev/null |
    sed -n 's/^ *\(0x[0-9a-f]*\) "Tessarin": .* \([0-9]*\)x\([0-9]*\)+[-0-9]*+[-0-9]* .*/\1 \2 \3/p'
}
# Answers every box that shows until the game's own window is up or, with `until_gone`,
# until the game has ended; fails when a window does not fit on the screen.
answer_boxes() {
  for _ in $(seq 60); do
    kill -0 "$pid" 2>/dev/null || return 0
    if grep -q "X Error" "$work/game.log"; then cat "$work/game.log"; exit 1; fi
    while read -r w width height; do
      if [ "$width" -gt 1440 ] || [ "$height" -gt 900 ]; then
        echo "a window of ${width}x$height does not fit on the screen"; exit 1
      fi
      if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
        timeout 5 xdotool windowactivate --sync "$w" key Return || true
      elif [ "${1:-}" != until_gone ]; then
        window=$w; return 0
      fi
    done < <(named_windows)
    sleep 0.5
  done
  echo "the game neither went on nor ended"; cat "$work/game.log"; exit 1
}
window=""
answer_boxes
kill -0 "$pid" 2>/dev/null || { echo "the game ended at start-up"; cat "$work/game.log"; exit 1; }
echo "the boxes about the long home fitted on the screen"
timeout 20 xdotool windowactivate --sync "$window" key alt+F4 || true
answer_boxes until_gone
status=0
wait "$pid" || status=$?
echo "the game ended with status $status"
[ "$status" -eq 0 ] || { cat "$work/game.log"; exit 1; }

# Starts the game and waits until its title screen is up, past the opening splash (which
# no key skips) and the reading of the players; sets `pid`. The frame log names each
# picture as it loads, and the title screen's background loads only then.
start_to_title() {
  rm -f "$work/frames.log"
  TESSARIN_FRAME_LOG="$work/frames.log" SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do
    grep -qs "titleScreen/back.jpg" "$work/frames.log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -qs "titleScreen/back.jpg" "$work/frames.log" ||
    { echo "the game did not reach its title screen"; cat "$work/game.log"; exit 1; }
}

# The quit chord pressed and released within one frame (the system key is Super here, Cmd
# on the Mac), as a quick tap or `xdotool key --delay 0` does: it must still end the game.
export HOME="$work/tap-home"
mkdir -p "$HOME"
start_to_title
window=$(xdotool search --name '^Tessarin$' 2>/dev/null | head -n 1 || true)
[ -n "$window" ] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
timeout 20 xdotool windowactivate --sync "$window" key --delay 0 super+q || true
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "a tapped Super+Q left the game running"; kill -KILL "$pid"; exit 1
fi
status=0
wait "$pid" || status=$?
echo "the tapped quit chord ended the game with status $status"
[ "$status" -eq 0 ] || { cat "$work/game.log"; exit 1; }

# A second copy on the same home must say so in a box and end without writing any file,
# while the first goes on. Once the first is killed, a new copy starts all the same.
export HOME="$work/two-home"
mkdir -p "$HOME"
start_to_title
first=$pid
files_of_home() { find "$HOME" -type f -exec md5sum {} + | sort; }
before=$(files_of_home)
SDL_AUDIODRIVER=dummy "$game" >"$work/second.log" 2>&1 &
pid=$!
answer_boxes until_gone
status=0
wait "$pid" || status=$?
[ "$status" -ne 0 ] || { echo "the second copy ended with status 0"; exit 1; }
grep -q "already open" "$work/second.log" ||
  { echo "the second copy did not say why it ended"; cat "$work/second.log"; exit 1; }
[ "$(files_of_home)" = "$before" ] || { echo "the second copy wrote into the home"; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first copy ended with the second"; exit 1; }
echo "a second copy said so and ended with status $status, writing nothing"
kill -9 "$first"
wait "$first" 2>/dev/null || true
start_to_title
window=$(xdotool search --name '^Tessarin$' 2>/dev/null | head -n 1 || true)
timeout 20 xdotool windowactivate --sync "$window" key alt+F4 || true
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the copy after a killed one ended with status $status"; exit 1; }
echo "after a copy was killed, the next one started and ended with status 0"

# The X server goes away under the game: it must save and end, not spin on the dead
# connection.
export HOME="$work/home-lost"
profiles="$HOME/Library/Preferences/.Velmora/Tessarin/Profiles"
for try in 1 2 3; do
  rm -rf "$HOME"; mkdir -p "$profiles/65"
  printf 'profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = "65"\n}\n' >"$profiles/profiles.dat"
  printf 'profile {\n\tdata {\n\t\tname = "A"\n\t}\n}\n' >"$profiles/65/profile.dat"
  start_display
  start_to_title
  sleep "0.$((try * 3))"
  # A save writes a new file and renames it over the old one, so a saved file has another
  # inode; its time may fall in the same tick of the file system's clock as the loss.
  before=$(stat -c %i "$profiles/profiles.dat" "$profiles/65/profile.dat")
  kill "$xvfb"
  ended=""
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
  done
  if [ -z "$ended" ]; then
    kill -9 "$pid" 2>/dev/null || true
    echo "the game still ran two seconds after its display went away"; cat "$work/game.log"; exit 1
  fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -ne 0 ] || { echo "the game ended with status 0 without a display"; exit 1; }
  grep -q "The display is gone: saving, then ending" "$work/game.log" ||
    { echo "no line said that the display went away"; cat "$work/game.log"; exit 1; }
  after=$(stat -c %i "$profiles/profiles.dat" "$profiles/65/profile.dat")
  for n in 1 2; do
    [ "$(sed -n "${n}p" <<<"$before")" != "$(sed -n "${n}p" <<<"$after")" ] ||
      { echo "file $n of profiles.dat, 65/profile.dat was not saved"; cat "$work/game.log"; exit 1; }
  done
  grep -q 'name = "A"' "$profiles/65/profile.dat" || { echo "the player's save lost its name"; exit 1; }
  echo "try $try: without its display the game saved the player and ended with status $status"
  kill $(jobs -p) 2>/dev/null || true
done
