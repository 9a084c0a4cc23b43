#!/usr/bin/env python3
"""CPU share of the window at rest: SIM running the uploaded Station, the Virtual
Controller box open and the panel's simulation running, over 60 s.

Nothing on screen changes but what the program itself blinks, so the window should do
next to nothing. The script needs an X display with a window manager (DISPLAY) and
xdotool; it starts the program in a scratch working folder with the port SIM remembered
and Station.kiv open, compiles Station with kivc, uploads it with Ctrl+U (about 25 s),
opens Options > Virtual Controller and Project > Front Panel Editor with the keyboard,
presses Simulation with the mouse, and then reads the process's CPU time (user + system) over the
measured span. The target is at most 0.1 %.

usage: scripts/measure-idle-cpu.py [PROGRAM [KIVC]] [--seconds N] [--shot FILE]
       (default build/kiv-configurator and build/kivc, 60 s)
exit:  0 within the target, 1 above it, 2 the window could not be driven
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

TARGET = 0.001
SHARE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "share")

# The menus are reached with the keyboard, counted from the last one (Help), so that a
# menu added before them changes nothing: Options is the second from the end, Project the
# third, and each command wanted is its menu's last entry. The Simulation button of the
# panel box is clicked at its designed place, from the window's top left corner.
OPTIONS_FROM_END = 2   # Options > Virtual Controller
PROJECT_FROM_END = 3   # Project > Front Panel Editor
SIMULATION_BUTTON = (115, 494)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, check=True).stdout


def last_entry_of_menu(window, from_end):
    """Alt puts the menu bar in reach with File chosen; Left goes round to the end."""
    xdotool("key", "--window", window, "alt")
    time.sleep(0.2)
    xdotool("key", *(["Left"] * from_end), "Down", "Up", "Return")
    time.sleep(0.5)


def click(window, at):
    xdotool("mousemove", "--window", window, at[0], at[1], "click", "1")
    time.sleep(0.4)


def thread_times(pid):
    """CPU time of each of the process's threads in seconds: to the nanosecond from
    schedstat where the kernel keeps it, else in clock ticks from stat."""
    times = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                times[task] = int(f.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            try:
                with open(f"/proc/{pid}/task/{task}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                times[task] = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
            except OSError:
                pass  # the thread has just ended
    return times


def cpu_since(pid, before):
    """CPU time spent since `before` by the threads there now (a thread that started
    since counts whole; one that ended takes its share with it, which only lowers the
    figure by that thread's last moments)."""
    return sum(t - before.get(task, 0.0) for task, t in thread_times(pid).items())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default="build/kiv-configurator")
    parser.add_argument("kivc", nargs="?", default="build/kivc")
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--shot", help="a screenshot of the screen when the measuring ends")
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        print("DISPLAY is not set", file=sys.stderr)
        return 2
    program, kivc = os.path.abspath(args.program), os.path.abspath(args.kivc)
    with tempfile.TemporaryDirectory() as home:
        with open(os.path.join(home, "settings.cfg"), "wb") as f:
            f.write(b"[SETTINGS]\r\nCOM=SIM\r\nLANG=\r\n[END]\r\n")
        station = os.path.join(home, "Station.kiv")
        shutil.copy(os.path.join(SHARE, "Station.kiv"), station)
        subprocess.run([kivc, "compile", station], cwd=home, check=True, capture_output=True)
        env = dict(os.environ, KIV_HOME=home)
        app = subprocess.Popen([program, station], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = xdotool("search", "--sync", "--name", "Station").split()[0]
            xdotool("windowactivate", "--sync", window)
            time.sleep(0.5)
            xdotool("key", "--window", window, "ctrl+u")
            print("uploading Station to SIM (about 25 s)...", flush=True)
            time.sleep(30)
            last_entry_of_menu(window, OPTIONS_FROM_END)
            last_entry_of_menu(window, PROJECT_FROM_END)
            click(window, SIMULATION_BUTTON)
            time.sleep(2)  # let the first pictures settle
            before, start = thread_times(app.pid), time.monotonic()
            time.sleep(args.seconds)
            cpu, wall = cpu_since(app.pid, before), time.monotonic() - start
            if args.shot:
                subprocess.run(["import", "-window", "root", args.shot], check=False)
        except (subprocess.CalledProcessError, IndexError) as e:
            print(f"could not drive the window: {e}", file=sys.stderr)
            return 2
        finally:
            app.terminate()
            app.wait(timeout=10)
    share = cpu / wall
    print(f"wall {wall:.1f} s, CPU {cpu:.3f} s, {100 * share:.3f} % of wall time; "
          f"target at most {100 * TARGET:.1f} %")
    return 0 if share <= TARGET else 1


if __name__ == "__main__":
    sys.exit(main())
