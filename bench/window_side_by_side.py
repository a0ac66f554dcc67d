#!/usr/bin/env python3
"""The game and the bare SDL2 reference in a window, side by side in one run.

For each screen, runs of the reference (bench_reference drawing the screen's draw list) and of each game
program alternate, RUNS times; each run reports its first presented frame (BENCH_FIRST_FRAME, from the
program's own start, and "spawn": from starting the process, loading its libraries included), its peak
memory (the process's maximum resident set), its frame rate (BENCH_FPS) and its CPU use while idle (CPU
seconds a second, measured after WARM seconds for IDLE seconds, nothing touched). Prints each figure's
median and the game's ratio to the reference.

Needs an X display (Xvfb :N) and the draw lists bench_SceneBench leaves in the working folder:
    build/release/bench/bench_SceneBench --benchmark_filter=Frame
    bench/window_side_by_side.py --display :17 [--game OTHER_GAME ...]
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import tempfile
import threading
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent

# A returning player: both tutorials and the opening seen, twelve levels cleared (as bench_SceneBench).
RETURNING_PLAYER = {"_isFirstTime": True, "_isOpeningWatch": True, "_isTutorialWatch": True,
                    "_isTutorial2Watch": True, "_isSt15EndingWatch": False, "_isSt30OpeningWatch": False,
                    "_isSt30EndingWatch": False, "_isSoundEnabled": True, "_progress": 12}

# name: (the game's arguments, the draw list of the same frame)
SCREENS = {
    "select": (["--scene", "Select"], "select.draws"),
    "level": (["--scene", "Game", "--level-file", str(SOURCE / "assets/levels/w2_01_coffee.json")], "level.draws"),
    "stage": (["--scene", "Stage1"], "stage.draws"),
}


def ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def run(command, env, warm, idle):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    lines = []  # (seconds since the spawn, line)
    reader = threading.Thread(target=lambda: lines.extend((time.monotonic() - start, l) for l in process.stdout))
    reader.start()
    time.sleep(warm)
    before, since = ticks(process.pid), time.monotonic()
    time.sleep(idle)
    after, until = ticks(process.pid), time.monotonic()
    process.send_signal(signal.SIGTERM)  # SDL turns it into a quit event: the program ends its loop
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    reader.join()
    figures = {"cpu": (after - before) / os.sysconf("SC_CLK_TCK") / (until - since), "rss_mb": usage.ru_maxrss / 1024}
    for at, line in lines:
        key, _, value = line.strip().partition(" ")
        if key == "BENCH_FIRST_FRAME":
            figures["first_ms"] = float(value)
            figures["spawn_ms"] = at * 1000
        elif key == "BENCH_FPS":
            figures["fps"] = float(value)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build/release"))
    parser.add_argument("--game", action="append", help="a game program (default: the build's)")
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ":0"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--warm", type=float, default=3.0)
    parser.add_argument("--idle", type=float, default=4.0)
    parser.add_argument("--screen", action="append", choices=sorted(SCREENS))
    args = parser.parse_args()
    games = args.game or [str(Path(args.build) / "game")]
    reference = str(Path(args.build) / "bench/bench_reference")
    env = dict(os.environ, DISPLAY=args.display)
    results = {}
    with tempfile.TemporaryDirectory() as scratch:
        for round_ in range(args.runs):
            for screen in args.screen or SCREENS:
                game_args, draws = SCREENS[screen]
                if not Path(draws).exists():
                    raise SystemExit(f"no {draws} here: run bench_SceneBench --benchmark_filter=Frame first")
                programs = [("reference", [reference, draws, "--frames", "100000000"])]
                for i, game in enumerate(games):
                    folder = Path(scratch) / f"{screen}-{i}-{round_}"
                    folder.mkdir()
                    (folder / "SaveData").write_text(json.dumps(RETURNING_PLAYER))
                    programs.append((game, [game, *game_args, "--data-dir", str(folder), "--timings", "--seconds", "1000"]))
                for name, command in programs:
                    results.setdefault((screen, name), []).append(run(command, env, args.warm, args.idle))
    for screen in args.screen or SCREENS:
        base = results[(screen, "reference")]
        print(f"{screen}:")
        for name in ["reference", *games]:
            runs = results[(screen, name)]
            line = []
            for key, unit in (("first_ms", "ms first frame"), ("spawn_ms", "ms from spawn"), ("rss_mb", "MB peak"),
                              ("fps", "fps"), ("cpu", "CPU s/s")):
                value = statistics.median(r.get(key, float("nan")) for r in runs)
                ratio = value / statistics.median(r.get(key, float("nan")) for r in base)
                line.append(f"{value:.4g} {unit}" + ("" if name == "reference" else f" ({ratio:.2f} x)"))
            print(f"  {name}: " + ", ".join(line))


if __name__ == "__main__":
    main()
