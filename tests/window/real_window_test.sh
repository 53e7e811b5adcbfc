#!/usr/bin/env bash
# Starts the real game in a real window under a virtual X server with a window manager,
# with an empty home: it must open its window, draw, write its settings and end with
# status 0 when the window is closed.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME"

# Xvfb picks a free display itself and writes its number once it takes connections, so
# the game can never land on a server that was already there.
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
number=$(tr -dc 0-9 <"$work/display")
if [ -z "$number" ] || ! kill -0 "$xvfb" 2>/dev/null; then
  echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$number"
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY takes no connection"; exit 1; }
openbox >"$work/wm.log" 2>&1 &
sleep 0.5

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
