#!/usr/bin/env python3
"""The frame-time benchmark: runs the real game under Xvfb at 1024x768 beside an empty
window, drives it through the scenes that draw the most, and prints a table.

    tools/bench/run.py BUILD_DIR [--display N] [--out DIR] [--levels N]

BUILD_DIR is a configured and built build folder (the game and bench_empty_window). The
game runs from a copy of its bundle in DIR (cheats.txt there turns the developer keys on,
and the first level of each campaign is replaced by a board painted wall to wall) with a
prepared home: one profile past both tutorials. It writes its frames through the timing
switch TESSARIN_FRAME_LOG (src/platform/frame_log.h). Needs Xvfb, xdotool and, if present,
openbox. See docs/benchmark.md.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

FRAME_MS = 1000.0 / 60
PROFILE = "80_76_65_89_69_82"  # the folder name of a profile called PLAYER


# ---- Processes ------------------------------------------------------------------

class Session:
    """The X server and window manager of the run; ends only what it started."""

    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=":%d" % display, SDL_AUDIODRIVER="dummy")
        self.started = []

    def __enter__(self):
        if subprocess.run(["xdpyinfo", "-display", ":%d" % self.display],
                          capture_output=True).returncode != 0:
            self.started.append(subprocess.Popen(
                ["Xvfb", ":%d" % self.display, "-screen", "0", "1024x768x24", "-nolisten",
                 "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            for _ in range(100):
                if subprocess.run(["xdpyinfo", "-display", ":%d" % self.display],
                                  capture_output=True).returncode == 0:
                    break
                time.sleep(0.05)
            if shutil.which("openbox"):
                self.started.append(subprocess.Popen(
                    ["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL))
                time.sleep(0.5)
        return self

    def __exit__(self, *exc):
        for proc in reversed(self.started):
            proc.terminate()
            proc.wait()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("mousedown", button)
        time.sleep(0.1)
        self.xdotool("mouseup", button)

    def key(self, name):
        self.xdotool("keydown", name)
        time.sleep(0.1)
        self.xdotool("keyup", name)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env)


def status_kb(pid, field):
    """A memory figure of the process from /proc/PID/status, in kB."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def peak_kb(pid):
    """The process's peak resident memory so far."""
    return status_kb(pid, "VmHWM")


def resident_kb(pid):
    return status_kb(pid, "VmRSS")


# ---- The prepared bundle and home -------------------------------------------------

def solid_board(kind, side):
    """A board painted wall to wall in 5x5 checks of two colours: the most a board of
    this size ever draws."""
    rows = []
    for r in range(side):
        cells = []
        for c in range(side):
            odd = ((r // 5) + (c // 5)) % 2
            if kind == "fill":
                colour = 2 if odd else 6
                cells.append('"9 0 0|%d|%d||"' % (colour, colour))
            else:
                cells.append('"%d|0|0"' % (12 if odd else 1))
        rows.append("\t\trow%d = %s" % (r, ", ".join(cells)))
    extra = "" if kind == "fill" else "\t\tmaxMistakes = 1\n"
    return ("level {\n\tdata {\n\t\tscale = 1\n\t\tsize = 4\n\t\tdims = %d, %d\n\t\ttryb = %d\n"
            "\t\thints = 3, 3\n%s\t}\n\ttiles {\n%s\n\t}\n}\n"
            % (side, side, 0 if kind == "fill" else 1, extra, "\n".join(rows)))


def make_bundle(build, out):
    bundle = os.path.join(out, "Tessarin.app")
    shutil.rmtree(bundle, ignore_errors=True)
    shutil.copytree(os.path.join(build, "Tessarin.app"), bundle, symlinks=True)
    res = os.path.join(bundle, "Contents", "Resources")
    open(os.path.join(res, "cheats.txt"), "w").close()
    with open(os.path.join(res, "data", "levels", "stage01", "level01.lvl"), "w") as f:
        f.write(solid_board("fill", 30))
    with open(os.path.join(res, "data", "levelsA", "stage01", "level01.lvl"), "w") as f:
        f.write(solid_board("picross", 25))
    return os.path.join(bundle, "Contents", "MacOS", "Tessarin")


def make_home(home, tryb, screen, open_stages=1):
    """A player past both tutorials with `open_stages` stages open, all their levels
    unlocked, in mode `tryb` (0 Fill, 1 Picross), resuming on `screen`."""
    shutil.rmtree(home, ignore_errors=True)
    root = os.path.join(home, "Library", "Preferences", ".Velmora", "Tessarin")
    os.makedirs(os.path.join(root, "Profiles", PROFILE))
    os.makedirs(os.path.join(root, "Data"))
    with open(os.path.join(root, "Profiles", "profiles.dat"), "w") as f:
        f.write('profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = "%s"\n}\n' % PROFILE)

    def stages(name):
        out = ["\t%s {" % name, "\t\ti = %d" % open_stages]
        for s in range(1, open_stages + 1):
            played = 0 if s == open_stages else 1
            out += ["\t\tstage%d {" % s, "\t\t\tid = %d" % s, "\t\t\tplayed = %d" % played,
                    "\t\t\tunlocked = 1", "\t\t\tlevels = 10", "\t\t\tunlockShow = 1",
                    "\t\t\tstoryRead = 1"]
            out += ["\t\t\tlevel%d = %d, %d, 1" % (n, n, played) for n in range(1, 11)]
            out.append("\t\t}")
        out.append("\t}")
        return "\n".join(out)

    data = ['name = "PLAYER"', "tryb = %d" % tryb, 'gameType = "NORMAL"',
            "actLevelId_Picross = 1", "actStageId_Picross = 1", "actLevelId_Fill = 1",
            "actStageId_Fill = 1", "trybPicrossEnd = 0", "trybFillEnd = 0",
            'screenPicross = "%s"' % screen, 'screenFill = "%s"' % screen, "music = 2",
            "tool = 0"]
    with open(os.path.join(root, "Profiles", PROFILE, "profile.dat"), "w") as f:
        f.write("profile {\n\tdata {\n%s\n\t}\n%s\n%s\n\ttutorial {\n\t\ti = 0\n\t}\n}\n"
                % ("\n".join("\t\t" + d for d in data), stages("stagesPicross"),
                   stages("stagesFill")))


# ---- The frame log ----------------------------------------------------------------

class Log:
    def __init__(self, path):
        self.frames = []  # (hand-over ms, game ms, driver ms, length ms)
        self.loads = []  # (ms, path)
        if not os.path.exists(path):
            return
        with open(path) as f:
            for line in f:
                parts = line.split(None, 2)
                if parts and parts[0] == "frame":
                    self.frames.append(tuple(map(float, line.split()[1:])))
                elif parts and parts[0] == "load":
                    self.loads.append((float(parts[1]), parts[2].strip()))

    def between(self, start, end):
        return [f for f in self.frames if start <= f[0] < end]

    def first_frame_after_load(self, fragment, after=0.0):
        loaded = [t for t, p in self.loads if fragment in p and t >= after]
        if not loaded:
            return None
        later = [f for f in self.frames if f[0] > loaded[0]]
        return later[0][0] if later else None


def now_ms():
    return time.monotonic() * 1000.0  # the steady clock of the frame log


def wait_for(predicate, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    return None


# ---- One run of the game -------------------------------------------------------------

# Where the screens are clicked, in the 1024x768 picture.
PLAY = (512, 392)
PICK = {0: (632, 360), 1: (392, 360)}  # the mode picker's two panels: Fill, Picross
CONTINUE = (512, 340)


class Game:
    """The game, started from the prepared bundle with a fresh home; its memory sampled
    as it runs."""

    def __init__(self, session, exe, out, name, tryb, screen):
        self.session, self.out, self.name = session, out, name
        home = os.path.join(out, "home-" + name)
        make_home(home, tryb, screen)
        self.log_path = os.path.join(out, name + ".frames")
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        env = dict(session.env, HOME=home, TESSARIN_FRAME_LOG=self.log_path)
        self.launched = now_ms()
        self.proc = subprocess.Popen([exe], env=env, cwd=out,
                                     stdout=open(os.path.join(out, name + ".out"), "w"),
                                     stderr=subprocess.STDOUT)
        self.rss = []  # (ms, kB)

    def log(self):
        return Log(self.log_path)

    def sample(self):
        self.rss.append((now_ms(), resident_kb(self.proc.pid)))

    def sleep(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.sample()
            time.sleep(min(0.25, max(0.0, end - time.monotonic())))

    def title(self):
        """Waits for the title screen; the time of its first frame."""
        first = wait_for(lambda: self.log().first_frame_after_load("titleScreen/back.jpg"), 30)
        if first is None:
            raise RuntimeError("%s: the title screen never came" % self.name)
        self.sleep(3)  # its fade-in, before which clicks are not taken
        return first

    def click(self, point, button=1, settle=1.2):
        self.session.click(*point, button=button)
        clicked = now_ms()
        self.sleep(settle)
        return clicked

    def key(self, name):
        self.session.key(name)
        return now_ms()

    def start_level(self, tryb):
        """From the title screen into the level in progress; the time of its first frame."""
        self.click(PLAY)
        self.click(PICK[tryb])
        clicked = self.click(CONTINUE, settle=0.2)

        def started():
            log = self.log()
            loads = [t for t, _ in log.loads if t > clicked]
            if not loads or now_ms() - loads[-1] < 500:
                return None  # still loading
            later = [f for f in log.frames if f[0] > loads[-1]]
            return later[0][0] if later else None

        first = wait_for(started, 20)
        if first is None:
            raise RuntimeError("%s: the level never started" % self.name)
        return first

    def screenshot(self, label):
        path = os.path.join(self.out, "%s-%s.png" % (self.name, label))
        self.session.screenshot(path)
        return path

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        """Ends the game, whatever happened, and keeps its peak memory in `peak`."""
        self.sample()
        self.peak = peak_kb(self.proc.pid)
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


# ---- The scenes ------------------------------------------------------------------------

TOOL_CHECK = (977, 204)  # the Picross side panel's second tool, which marks a cell empty
BOARD_CELLS = [(300, 300), (320, 500), (500, 400), (560, 560)]


def fill_run(session, exe, out):
    """A full 30x30 Fill board: its fly-in, five seconds of it at rest, then a win (W) and
    the music that comes with it."""
    with Game(session, exe, out, "fill", 0, "MAIN-GAME") as g:
        title = g.title()
        start = g.start_level(0)
        g.sleep(max(0.0, (start + 4500 - now_ms()) / 1000))
        g.screenshot("board")
        rest = now_ms()
        g.sleep(5)
        won = g.key("w")
        g.sleep(5)
        g.screenshot("won")
        end = now_ms()
    log = g.log()
    return dict(launch=title - g.launched, peak=g.peak, rss=g.rss,
                fly_in=log.between(start, start + 3800), board=log.between(rest, won),
                playing=log.between(start, end))


def picross_run(session, exe, out):
    """A full 25x25 Picross board lost on purpose (two wrong marks against one allowed):
    the fall of all its cells until the lose dialog."""
    with Game(session, exe, out, "picross", 1, "MAIN-GAME") as g:
        title = g.title()
        start = g.start_level(1)
        g.sleep(max(0.0, (start + 4000 - now_ms()) / 1000))
        g.click(TOOL_CHECK, settle=0.5)
        for cell in BOARD_CELLS:
            g.click(cell, settle=0.4)
        g.sleep(4)
        g.screenshot("lost")
        end = now_ms()
    log = g.log()
    dialog = [t for t, p in log.loads if "loseScreen" in p and t > start]
    fall = log.between(dialog[0] - 3000, dialog[0]) if dialog else []
    return dict(launch=title - g.launched, peak=g.peak, rss=g.rss, fall=fall,
                playing=log.between(start, end))


def map_run(session, exe, out):
    """The story map of the Fill campaign, five seconds of it."""
    with Game(session, exe, out, "map", 0, "MAP-SCREEN") as g:
        title = g.title()
        start = g.start_level(0)
        g.sleep(max(0.0, (start + 2000 - now_ms()) / 1000))
        g.screenshot("map")
        shown = now_ms()
        g.sleep(5)
        end = now_ms()
    return dict(launch=title - g.launched, peak=g.peak, rss=g.rss,
                map=g.log().between(shown, end))


def empty_run(session, build, out):
    log_path = os.path.join(out, "empty.frames")
    done = subprocess.run([os.path.join(build, "tools", "bench_empty_window"), "10", log_path],
                          env=session.env, capture_output=True, text=True, check=True)
    peak = int(done.stdout.split()[-1])
    return dict(peak=peak, frames=Log(log_path).frames[30:])


NEXT_LEVEL = (660, 613)  # the level summary's right-hand button, to the stage screen
STAGE_PLAY = (966, 445)  # the stage screen's button that plays the next open level


def campaign_run(session, exe, out, levels):
    """Level after level of the Fill campaign, each won with W: the resident memory at
    each level summary, to show whether anything piles up."""
    at_summary = []
    with Game(session, exe, out, "campaign", 0, "MAIN-GAME") as g:
        g.title()
        g.start_level(0)
        for n in range(levels):
            g.sleep(3.5)  # the fly-in
            g.key("w")
            g.sleep(4.5)
            at_summary.append(resident_kb(g.proc.pid))
            if n + 1 < levels:
                g.click(NEXT_LEVEL, settle=2)
                g.click(STAGE_PLAY, settle=1)
        g.screenshot("last")
    return dict(peak=g.peak, rss=g.rss, at_summary=at_summary)


# ---- The table -------------------------------------------------------------------------

def percentile(values, share):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    return ordered[min(len(ordered) - 1, int(round(share * (len(ordered) - 1))))]


def lengths(frames):
    return [f[3] for f in frames if f[3] > 0]


def verdict(ok):
    return "yes" if ok else "NO"


def table(empty, fill, picross, map_, campaign, launches):
    rows = []
    scenes = [("empty window (the driver alone)", empty["frames"]),
              ("Fill 30x30, fly-in", fill["fly_in"]), ("Fill 30x30, at rest", fill["board"]),
              ("Picross 25x25, fall", picross["fall"]), ("map", map_["map"])]
    for name, frames in scenes:
        ms = lengths(frames)
        med, p99 = statistics.median(ms) if ms else float("nan"), percentile(ms, 0.99)
        ok = abs(med - FRAME_MS) <= 0.05 * FRAME_MS and p99 <= 1.5 * med
        rows.append(("Frame time: " + name, "median %.1f ms, p99 %.1f ms (%d frames)"
                     % (med, p99, len(ms)), "median %.1f-%.1f, p99 <= 1.5x median"
                     % (0.95 * FRAME_MS, 1.05 * FRAME_MS), verdict(ok)))
    # The game's work on the processor, and on the clock (which also counts the moments
    # another program had the processor); the drawing calls are the driver's.
    cpu = [f[4] for _, frames in scenes[1:] for f in frames]
    wall = [f[1] for _, frames in scenes[1:] for f in frames]
    driver = [f[2] for _, frames in scenes[1:] for f in frames]
    rows.append(("Game's own work per frame, before the driver",
                 "processor median %.2f ms, p99 %.2f ms; clock median %.2f, p99 %.2f ms; "
                 "drawing calls median %.1f ms"
                 % (statistics.median(cpu), percentile(cpu, 0.99), statistics.median(wall),
                    percentile(wall, 0.99), statistics.median(driver)),
                 "<= 2 ms", verdict(percentile(cpu, 0.99) <= 2)))
    # From a level's first frame to its summary or lose dialog; where the longest fall,
    # counted from the level's first frame.
    playing = lengths(fill["playing"]) + lengths(picross["playing"])
    worst = sorted([(f[3], "Fill", f[0] - fill["playing"][0][0]) for f in fill["playing"]] +
                   [(f[3], "Picross", f[0] - picross["playing"][0][0])
                    for f in picross["playing"]], reverse=True)[:4]
    rows.append(("Longest frame while playing (win music included)",
                 "%.1f ms; longest: %s" % (max(playing), ", ".join(
                     "%.0f ms (%s +%.1f s)" % (ms, kind, at / 1000) for ms, kind, at in worst)),
                 "< 50 ms", verdict(max(playing) < 50)))
    rows.append(("Launch to the title screen's first frame",
                 "median %.2f s of %d (%s)" % (statistics.median(launches) / 1000, len(launches),
                                              ", ".join("%.2f" % (t / 1000) for t in launches)),
                 "<= 1.5 s", verdict(statistics.median(launches) <= 1500)))
    peak = max(fill["peak"], picross["peak"], map_["peak"], campaign["peak"])
    # The first level's summary comes before the stage screen and the map were ever
    # shown; from the second on, every screen of the loop has been loaded once.
    summaries = campaign["at_summary"]
    growth = summaries[-1] - summaries[min(1, len(summaries) - 1)]
    rows.append(("Peak memory (VmHWM)", "game %d MB, empty window %d MB"
                 % (peak // 1024, empty["peak"] // 1024), "<= 300 MB", verdict(peak <= 300 * 1024)))
    rows.append(("Memory over %d won levels (RSS at each summary)" % len(campaign["at_summary"]),
                 "%s MB; from the 2nd on %+d MB" % (" ".join(str(k // 1024) for k in campaign["at_summary"]),
                                           growth // 1024), "no growth",
                 verdict(growth <= 5 * 1024)))
    widths = [max(len(r[i]) for r in rows + [("What", "Measured", "Goal", "Met")])
              for i in range(4)]
    line = "| " + " | ".join("%-*s" % (w, h) for w, h in zip(widths, ("What", "Measured", "Goal",
                                                                       "Met"))) + " |"
    print(line)
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print("| " + " | ".join("%-*s" % (w, c) for w, c in zip(widths, r)) + " |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", help="a built build folder")
    parser.add_argument("--display", type=int, default=81)
    parser.add_argument("--out", default="/tmp/tessarin-bench")
    parser.add_argument("--levels", type=int, default=10, help="levels won in the memory run")
    args = parser.parse_args()
    build, out = os.path.abspath(args.build), os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    exe = make_bundle(build, out)
    with Session(args.display) as session:
        print("load average %.1f %.1f %.1f" % os.getloadavg(), file=sys.stderr)
        empty = empty_run(session, build, out)
        fill = fill_run(session, exe, out)
        picross = picross_run(session, exe, out)
        map_ = map_run(session, exe, out)
        campaign = campaign_run(session, exe, out, args.levels)
        print("load average %.1f %.1f %.1f" % os.getloadavg(), file=sys.stderr)
    launches = [fill["launch"], picross["launch"], map_["launch"]]
    table(empty, fill, picross, map_, campaign, launches)
    print("\nFrame logs, screenshots and the game's output are in %s" % out)


if __name__ == "__main__":
    main()
