#!/usr/bin/env python3
"""Long soak runs of both programs, headless, with peak memory.

Each program plays a plausible player's script (make_script: the game in
score attack, closing each run and starting the next; the editor walking its
menu, stepping enemies, setting rectangles, holding B on SAVE, LOAD, RESET)
on a fresh copy of the data set, once for each frame count. Prints, per
run: frames, seconds, frames a second and peak resident memory (the
kernel's high-water mark of the process, from wait4) beside the peak of a
reference run of one frame with the same script. The programs read the
script whole at the start (a million frames: about 900,000 events from 16 MB
of text), so the reference holds the start and the script; what the long run
adds to it is what play itself grows.

usage: bench/soak.py [--bin build/default/bin] [--frames 100000,1000000] [--seed 7]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time


def run(argv, cwd):
    """Runs to the end: exit code, seconds, peak RSS in KB, stderr."""
    start = time.monotonic()
    with open(os.devnull, "wb") as null, tempfile.TemporaryFile() as err:
        process = subprocess.Popen(argv, cwd=cwd, stdout=null, stderr=err)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)  # reaped here
        err.seek(0)
        text = err.read().decode(errors="replace")
    return process.returncode, time.monotonic() - start, usage.ru_maxrss, text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/default/bin")
    parser.add_argument("--frames", default="100000,1000000")
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    counts = [int(n) for n in args.frames.split(",")]
    failed = False
    print(f"{'program':<24}{'frames':>10}{'seconds':>10}{'frames/s':>10}{'peak RSS':>12}{'1 frame':>12}")
    with tempfile.TemporaryDirectory(prefix="qmx_soak_") as scratch:
        for program, kind, extra in (
            ("game (score attack)", "game", ["--score-attack"]),
            ("editor", "editor", []),
        ):
            for frames in counts:
                script = os.path.join(scratch, "script.txt")
                with open(script, "wb") as out:
                    subprocess.run([os.path.join(args.bin, "make_script"), kind, str(args.seed), str(frames)] + extra,
                                   stdout=out, check=True)
                data = os.path.join(scratch, "data")
                shutil.rmtree(data, ignore_errors=True)
                shutil.copytree(os.path.join(args.bin, "data"), data)
                argv = [os.path.join(os.path.abspath(args.bin), kind), "--headless", "--frames", str(frames),
                        "--script", script, "--data", data]
                if kind == "game":
                    argv += ["--seed", "1"]
                code, seconds, peak_kb, err = run(argv, data)
                # The reference: the same start and script, one frame played.
                one = argv[:]
                one[one.index("--frames") + 1] = "1"
                _, _, start_kb, _ = run(one, data)
                print(f"{program:<24}{frames:>10}{seconds:>10.1f}{frames / seconds:>10.0f}"
                      f"{peak_kb / 1024:>9.1f} MB{start_kb / 1024:>9.1f} MB", flush=True)
                if code != 0 or err:
                    print(f"  ended with {code}: {err.strip()}", flush=True)
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
