#!/usr/bin/env python3
"""CPU time of a whole `kivc upload` through a pseudo-terminal.

A pseudo-terminal has no modem lines, so every one of the upload's 241 exchanges waits
out its whole 500 ms DSR handshake before it writes: the worst case for a wait that
spins. The far end answers each 40-byte frame with an acknowledgement, so the upload
runs to its end (about two and a half minutes). The figure printed is the CPU time of
kivc (user + system) as a share of the upload's wall time; the target is at most 1 %.

usage: scripts/measure-upload-cpu.py [KIVC]   (default build/kivc)
exit:  0 within the target, 1 above it, 2 the upload itself failed
"""
import os
import resource
import select
import subprocess
import sys
import tempfile
import threading
import time

FRAME = 40
TARGET = 0.01


def answer(master, stop):
    """Acknowledges every frame: "@", the command letter, "OK", zero padding."""
    pending = b""
    while not stop.is_set():
        ready, _, _ = select.select([master], [], [], 0.05)
        if not ready:
            continue
        try:
            pending += os.read(master, 256)
        except OSError:
            return
        while len(pending) >= FRAME:
            frame, pending = pending[:FRAME], pending[FRAME:]
            os.write(master, (b"@" + frame[1:2] + b"OK").ljust(FRAME, b"\0"))


def main():
    kivc = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/kivc")
    master, slave = os.openpty()  # the slave stays open here so the line never hangs up
    port = os.ttyname(slave)
    stop = threading.Event()
    far_end = threading.Thread(target=answer, args=(master, stop), daemon=True)
    far_end.start()
    with tempfile.TemporaryDirectory() as work:
        image = os.path.join(work, "image.bin")
        with open(image, "wb") as f:
            f.write(bytes(i * 7 % 256 for i in range(5120)))
        print(f"uploading through {port} (about 150 s)...", flush=True)
        start = time.monotonic()
        done = subprocess.run([kivc, "upload", image, "--port", port], capture_output=True, text=True)
        wall = time.monotonic() - start
    stop.set()
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = usage.ru_utime + usage.ru_stime
    share = cpu / wall if wall > 0 else 0.0
    print(f"wall {wall:.1f} s, CPU {cpu:.2f} s (user {usage.ru_utime:.2f}, system {usage.ru_stime:.2f}), "
          f"{100 * share:.2f} % of wall time; target at most {100 * TARGET:.0f} %")
    if done.returncode != 0:
        print(f"the upload failed (exit {done.returncode}):\n{done.stdout}{done.stderr}", file=sys.stderr)
        return 2
    return 0 if share <= TARGET else 1


if __name__ == "__main__":
    sys.exit(main())
