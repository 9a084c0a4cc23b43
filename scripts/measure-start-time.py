#!/usr/bin/env python3
"""Time from starting the window until its main window is mapped and painted.

Three starts are measured, seven times each, and the median of each is printed: with
the remembered port SIM, with a remembered port that is gone, and with none. Each start
uses a fresh scratch working folder. The script needs an X display (DISPLAY) and
libX11: it looks for the main window every 2 ms, and once it is viewable reads its
pixels until most of them show the window's own light background instead of the black
of a window not yet painted. The time taken is when that reading ended, so it is an
upper bound. The target is at most 0.2 s for each.

usage: scripts/measure-start-time.py [PROGRAM] [--runs N]   (default build/kiv-configurator, 7)
exit:  0 within the target, 1 above it, 2 no window appeared
"""
import argparse
import ctypes
import ctypes.util
import os
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 0.2
CASES = [("SIM", b"SIM"), ("a port that is gone", b"/dev/kiv-no-such-port"), ("none", b"")]
CLASS = b"kiv-configurator"
TIMEOUT = 10.0
IS_VIEWABLE = 2
Z_PIXMAP = 2

# The display is watched from this process through Xlib, so that looking costs the
# starting program no CPU beside it (no tool started every few milliseconds).
X = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
Window = ctypes.c_ulong


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = Window
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                         ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
X.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
X.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]
X.XGetImage.restype = ctypes.POINTER(Image)
X.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
X.XFree.argtypes = [ctypes.c_void_p]


class ClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_char_p), ("res_class", ctypes.c_char_p)]


X.XGetClassHint.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ClassHint)]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


def ignore_x_errors(display, event):
    return 0  # a window that went away between two looks


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(ignore_x_errors)
X.XSetErrorHandler(ERROR_HANDLER)


def windows(display, parent):
    root, up, children, count = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
    if not X.XQueryTree(display, parent, ctypes.byref(root), ctypes.byref(up), ctypes.byref(children),
                        ctypes.byref(count)):
        return []
    found = [children[i] for i in range(count.value)]
    if children:
        X.XFree(children)
    return found


def main_window(display):
    """The program's main window and its size once it is viewable, or None. Its other
    top-level windows (the hidden leader, the selection owner) are a few pixels wide."""
    pending = windows(display, X.XDefaultRootWindow(display))
    while pending:
        window = pending.pop()
        hint = ClassHint()
        if X.XGetClassHint(display, window, ctypes.byref(hint)):
            ours = hint.res_class == CLASS
            attrs = WindowAttributes()
            if ours and X.XGetWindowAttributes(display, window, ctypes.byref(attrs)) and attrs.width > 100:
                return (window, attrs.width, attrs.height) if attrs.map_state == IS_VIEWABLE else None
        else:
            pending.extend(windows(display, window))
    return None


def painted(display, window, width, height):
    """True when most of the window shows light pixels, as the painted window does."""
    image = X.XGetImage(display, window, 0, 0, width, height, 0xFFFFFFFF, Z_PIXMAP)
    if not image or image.contents.bits_per_pixel != 32:
        return False
    img = image.contents
    light = total = 0
    for y in range(0, img.height, 8):
        row = y * img.bytes_per_line
        for x in range(0, img.width, 8):
            total += 1
            light += img.data[row + 4 * x + 1] > 200  # green, of BGRX or XRGB alike
    X.XFree(img.data)
    X.XFree(image)
    return light > total // 2


def start_once(display, program, port):
    with tempfile.TemporaryDirectory() as home:
        with open(os.path.join(home, "settings.cfg"), "wb") as f:
            f.write(b"[SETTINGS]\r\nCOM=" + port + b"\r\nLANG=\r\n[END]\r\n")
        env = dict(os.environ, KIV_HOME=home)
        start = time.monotonic()
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            found = None
            while time.monotonic() - start < TIMEOUT:
                found = found or main_window(display)
                if found and painted(display, *found):
                    return time.monotonic() - start
                time.sleep(0.002)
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
    display = X.XOpenDisplay(None)
    if not display:
        print("cannot open the display", file=sys.stderr)
        return 2
    worst = 0.0
    for what, port in CASES:
        times = []
        for _ in range(args.runs):
            t = start_once(display, program, port)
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
