#!/usr/bin/env python3
"""Writes an input script that plays the game through all eight enemies.

scripts/measure-realtime replays it in the window (game --script FILE), so
every measured run of play is the same run: normal mode, each enemy grabbed
limb by limb (grabbed and shaken until it tears off, with the blood that
brings) and, about 110 frames after it came in, by the torso; a right click
for the next, round and round until the frames are used up: about seven
seconds an enemy, all eight in a minute. The script is found by
playing: the game runs headless with the script so far and its trace tells
where the hand and the figure are; the next few frames of input are planned
from that, and so on. A script that is no longer good (the game or the data
set changed) is found by --check.

usage: bench/eight_enemies.py [--bin build/default/bin] [--data DIR]
                              [--frames 1500] [--seed 5] OUT
       bench/eight_enemies.py --check [--bin ...] [--data ...] SCRIPT
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

TORSO = 2
ENEMIES = 8
# Frames of an enemy spent on its limbs before the torso is taken.
LIMB_FRAMES = 110


def run_headless(game, data, script_text, frames, workdir):
    """The last trace line after `frames` frames of the script (a dict)."""
    script = os.path.join(workdir, "script.txt")
    trace = os.path.join(workdir, "trace.jsonl")
    with open(script, "w") as out:
        out.write(script_text)
    subprocess.run([game, "--headless", "--frames", str(frames), "--script", script, "--trace", trace,
                    "--data", data], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(trace, "rb") as lines:
        lines.seek(0, os.SEEK_END)
        lines.seek(max(0, lines.tell() - 16384))
        return json.loads(lines.read().splitlines()[-1])


def resolved(parts, index):
    """A part's rectangle on screen: its position plus its ancestors'."""
    part = parts[index]
    x, y, link = part["x"], part["y"], part["parent"]
    for _ in range(12):
        if link < 0:
            break
        x += parts[link]["x"]
        y += parts[link]["y"]
        link = parts[link]["parent"]
    return x, y, part["width"], part["height"]


def counts_towards(hand, target, limit=40):
    """Mouse counts that move the hand (1.5 pixels a count) towards target."""
    step = int((target - hand) / 1.5)
    return max(-limit, min(limit, step))


class Planner:
    def __init__(self, seed):
        self.lines = [f"0 seed {seed}"]
        self.frame = 0
        self.stage = -1
        self.stage_start = 0

    def add(self, event, frames_after=0):
        self.lines.append(f"{self.frame} {event}")
        self.frame += frames_after

    def text(self):
        return "\n".join(self.lines) + "\n"


def plan_step(planner, state):
    """Plans the next few frames from the state after the frame before."""
    mouse, parts = state["mouse"], state["parts"]
    hx, hy = mouse["x"], mouse["y"]
    if state["mode"] == 0:
        planner.add("press left", 1)
        planner.add("release left", 2)
        return
    if state["stage"] != planner.stage:
        planner.stage, planner.stage_start = state["stage"], planner.frame
    if parts[TORSO]["parent"] < 0:
        # The torso is off: the next enemy.
        planner.add("press right", 1)
        planner.add("release right", 3)
        return
    target = TORSO
    if planner.frame - planner.stage_start < LIMB_FRAMES:
        # The limbs first, feet to hips.
        limbs = [i for i in range(len(parts) - 1, TORSO, -1) if parts[i]["parent"] >= 0]
        target = limbs[0] if limbs else TORSO
    x, y, w, h = resolved(parts, target)
    tx, ty = x + w / 2, y + h / 2
    if abs(hx - tx) < w / 3 and abs(hy - ty) < h / 3:
        # Grab and shake: every hard pull costs the part a life.
        planner.add("press left", 1)
        for i in range(8):
            d = 5 if i % 2 == 0 else -5
            planner.add(f"move {d} {d}", 1)
        planner.add("release left", 1)
        return
    for _ in range(3):
        dx, dy = counts_towards(hx, tx), counts_towards(hy, ty)
        planner.add(f"move {dx} {dy}", 1)
        hx = max(0, min(640, hx + int(dx * 1.5)))
        hy = max(0, min(480, hy + int(dy * 1.5)))


def stages_reached(game, data, script_text, frames, workdir):
    return run_headless(game, data, script_text, frames, workdir)["stage"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/default/bin")
    parser.add_argument("--data")
    parser.add_argument("--frames", type=int, default=1500)
    parser.add_argument("--seed", type=int, default=5)
    parser.add_argument("--check", action="store_true", help="only tell whether SCRIPT goes through all eight")
    parser.add_argument("script")
    args = parser.parse_args()
    game = os.path.join(args.bin, "game")
    workdir = tempfile.mkdtemp(prefix="eight-enemies-")
    try:
        # A copy, so nothing the runs write touches the data set.
        data = os.path.join(workdir, "data")
        shutil.copytree(args.data or os.path.join(args.bin, "data"), data)
        if args.check:
            with open(args.script) as f:
                text = f.read()
            frames = max(int(line.split()[0]) for line in text.splitlines() if line and line[0].isdigit()) + 1
            stage = stages_reached(game, data, text, frames, workdir)
            print(f"{args.script}: {frames} frames, {stage} enemies finished")
            return 0 if stage >= ENEMIES else 1
        planner = Planner(args.seed)
        planner.frame = 2
        while planner.frame < args.frames:
            state = run_headless(game, data, planner.text(), planner.frame, workdir)
            plan_step(planner, state)
        stage = stages_reached(game, data, planner.text(), planner.frame, workdir)
        with open(args.script, "w") as out:
            out.write(f"# bench/eight_enemies.py --frames {args.frames} --seed {args.seed}: "
                      f"{stage} enemies finished in {planner.frame} frames\n")
            out.write(planner.text())
        print(f"{args.script}: {planner.frame} frames, {stage} enemies finished")
        return 0 if stage >= ENEMIES else 1
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
