#!/usr/bin/env python3
"""Time from starting the window until its main window is mapped and painted.

Three starts are measured, seven times each, and the median of each is printed: with
the remembered port SIM, with a remembered port that is gone, and with none. Each start
uses a fresh scratch working folder. The script needs an X display (DISPLAY) and
ImageMagick's `import`: it looks for the main window every few milliseconds, and once it
is viewable grabs it until most of it shows the window's own light background instead
of the black of a window not yet painted. The time taken is when that grab ended, so it
is an upper bound. The target is at most 0.2 s for each.

usage: scripts/measure-start-time.py [PROGRAM] [--runs N]   (default build/kiv-configurator, 7)
exit:  0 within the target, 1 above it, 2 no window appeared
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 0.2
CASES = [("SIM", b"SIM"), ("a port that is gone", b"/dev/kiv-no-such-port"), ("none", b"")]
TITLE = "KIV Config"
TIMEOUT = 10.0


def run(*args):
    return subprocess.run(list(args), capture_output=True)


def main_window():
    """The id of the viewable main window, or None."""
    tree = run("xwininfo", "-root", "-tree").stdout.decode(errors="replace")
    for line in tree.splitlines():
        if "— " + TITLE in line and "kiv-configurator" in line:
            wid = line.split()[0]
            info = run("xwininfo", "-id", wid).stdout.decode(errors="replace")
            if "IsViewable" in info:
                return wid
    return None


def painted(wid):
    """True when most of the window shows light pixels, as the painted window does."""
    grab = run("import", "-window", wid, "-depth", "8", "gray:-").stdout
    if not grab:
        return False
    light = sum(1 for b in grab[:: max(1, len(grab) // 20000)] if b > 200)
    return light > 0.5 * min(20000, len(grab))


def start_once(program, port):
    with tempfile.TemporaryDirectory() as home:
        with open(os.path.join(home, "settings.cfg"), "wb") as f:
            f.write(b"[SETTINGS]\r\nCOM=" + port + b"\r\nLANG=\r\n[END]\r\n")
        env = dict(os.environ, KIV_HOME=home)
        start = time.monotonic()
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wid = None
            while time.monotonic() - start < TIMEOUT:
                wid = wid or main_window()
                if wid and painted(wid):
                    return time.monotonic() - start
                time.sleep(0.005)
            return None
        finally:
            app.terminate()
            app.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default="build/kiv-configurator")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        print("DISPLAY is not set", file=sys.stderr)
        return 2
    program = os.path.abspath(args.program)
    worst = 0.0
    for what, port in CASES:
        times = []
        for _ in range(args.runs):
            t = start_once(program, port)
            if t is None:
                print(f"{what}: no painted window within {TIMEOUT:.0f} s", file=sys.stderr)
                return 2
            times.append(t)
        median = statistics.median(times)
        worst = max(worst, median)
        print(f"remembered port {what}: median {median:.3f} s of {args.runs} "
              f"(from {min(times):.3f} to {max(times):.3f} s)", flush=True)
    print(f"target at most {TARGET:.1f} s for each")
    return 0 if worst <= TARGET else 1


if __name__ == "__main__":
    sys.exit(main())
