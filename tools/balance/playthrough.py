#!/usr/bin/env python3
"""Plays a new game in the real game with `build/playtest autoplay`: a first sitting, then
ten minutes four times a day, away six hours in between, until the last renovation. Prints
the milestones, and writes them as JSON and the income over time as an SVG plot.

usage: playthrough.py [--playtest PATH] [--seed N] [--first MINUTES] [--days N]
                      [--json FILE] [--svg FILE]
Standard library only.
"""
import argparse
import json
import math
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
SESSION_MIN = 10
SESSIONS_PER_DAY = 4
AWAY_MIN = 24 * 60 // SESSIONS_PER_DAY - SESSION_MIN


class Driver:
    def __init__(self, playtest, seed, data):
        self.proc = subprocess.Popen(
            [playtest, "--data", data, "--seed", str(seed), "--now", "2030-01-01T08:00:00Z"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise RuntimeError(f"playtest ended at: {line}")
        return json.loads(answer)

    def close(self):
        self.proc.stdin.close()
        return self.proc.wait()


def play(args):
    result = {"seed": args.seed, "milestones": {}, "income": [], "sittings": 0}
    with tempfile.TemporaryDirectory() as data:
        run = Driver(args.playtest, args.seed, data)
        minute = 0.0  # of play, over every sitting
        day = 0.0
        renovations = 0
        last = None

        def sitting(minutes):
            nonlocal minute, day, renovations
            answer = run(f"autoplay {minutes}")
            if not answer.get("ok"):
                raise RuntimeError(f"autoplay failed: {answer}")
            for event, at in answer["milestones"].items():
                name = event
                if event.startswith("Renovate"):
                    name = f"Renovate{renovations + int(event[len('Renovate'):])}"
                elif renovations:
                    name = f"{event} after {renovations}"
                if name not in result["milestones"]:
                    result["milestones"][name] = {"minute": round(minute + at, 1), "day": round(day + at / 1440, 2)}
            for at, income in answer["income"]:
                result["income"].append([round(minute + at, 1), income])
            if renovations == 0:
                result["longestUnaffordableSeconds"] = max(result.get("longestUnaffordableSeconds", 0),
                                                           answer["longestUnaffordableSeconds"])
            for name, count in answer.get("offersTaken", {}).items():
                result.setdefault("offersTaken", {})[name] = result.get("offersTaken", {}).get(name, 0) + count
            for metric, faces in answer.get("grades", {}).items():
                seen = result.setdefault("grades", {}).setdefault(metric, [])
                seen.extend(f for f in faces if f not in seen)
            renovations += answer["renovations"]
            minute += answer["minutes"]
            day += answer["minutes"] / 1440
            state = run("state")
            if result["sittings"] == 0:  # the first half hour
                result["gemsAtHalfAnHour"] = state["gems"]
            result["most"] = max(result.get("most", 0.0), float(state["money"]))
            result["money"] = state["money"]
            result["exceptions"] = state["exceptions"]
            result["sittings"] += 1

        # The first sitting, with a look at the gems after half an hour.
        sitting(min(30, args.first))
        if args.first > 30:
            sitting(args.first - 30)
        while renovations < args.last and day < args.days:
            run(f"away {AWAY_MIN}")
            day += AWAY_MIN / 1440
            sitting(SESSION_MIN)
        result["renovations"] = renovations
        result["minutes"] = round(minute, 1)
        result["days"] = round(day, 2)
        run.close()
    return result


def regain(result):
    """Income just before the first renovation, the minute it was first reached, and how
    long after the renovation it was reached again."""
    r1 = result["milestones"].get("Renovate1")
    if not r1:
        return None
    at = r1["minute"]
    # Readings carry whole minutes, so the one in the renovation's own minute may be after it.
    before = [income for minute, income in result["income"] if minute < at - 1]
    if not before:
        return None
    level = before[-1]
    first = next(minute for minute, income in result["income"] if income >= level)
    again = next((minute - at for minute, income in result["income"] if minute > at and income >= level), None)
    return {"income": level, "firstReachedMinute": first, "regainedAfterMinutes": again}


def svg(results, path):
    width, height, left, bottom = 720, 420, 70, 40
    points = [p for r in results for p in r["income"] if p[1] > 0]
    if not points:
        return
    xmax = max(p[0] for p in points)
    lo = math.floor(math.log10(min(p[1] for p in points)))
    hi = math.ceil(math.log10(max(p[1] for p in points)))

    def x(minute):
        return left + (width - left - 20) * minute / xmax

    def y(income):
        return height - bottom - (height - bottom - 20) * (math.log10(income) - lo) / max(hi - lo, 1)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>']
    for e in range(lo, hi + 1, max(1, (hi - lo) // 8)):
        out.append(f'<line x1="{left}" x2="{width - 20}" y1="{y(10**e):.1f}" y2="{y(10**e):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 6}" y="{y(10**e) + 4:.1f}" text-anchor="end">1e{e}</text>')
    step = max(10, int(xmax / 8 // 10 * 10))
    for m in range(0, int(xmax) + 1, step):
        out.append(f'<text x="{x(m):.1f}" y="{height - bottom + 16}" text-anchor="middle">{m}</text>')
    out.append(f'<text x="{(left + width) / 2}" y="{height - 6}" text-anchor="middle">'
               'minutes of play (sittings joined end to end)</text>')
    out.append(f'<text x="14" y="{height / 2}" transform="rotate(-90 14 {height / 2})" '
               'text-anchor="middle">income per minute, as shown</text>')
    colours = ["#d9534f", "#2f7ed8", "#3c9b48"]
    for i, r in enumerate(results):
        pts = " ".join(f"{x(m):.1f},{y(v):.1f}" for m, v in r["income"] if v > 0)
        out.append(f'<polyline fill="none" stroke="{colours[i % 3]}" stroke-width="1.5" points="{pts}"/>')
        out.append(f'<text x="{left + 10}" y="{24 + 16 * i}" fill="{colours[i % 3]}">seed {r["seed"]}</text>')
        for name, at in r["milestones"].items():
            if name.startswith("Renovate"):
                out.append(f'<line x1="{x(at["minute"]):.1f}" x2="{x(at["minute"]):.1f}" y1="20" '
                           f'y2="{height - bottom}" stroke="{colours[i % 3]}" stroke-dasharray="3,3" opacity="0.5"/>')
    out.append("</svg>")
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default=str(ROOT / "build" / "playtest"))
    parser.add_argument("--seed", type=int, action="append")
    parser.add_argument("--first", type=float, default=120, help="minutes of the first sitting")
    parser.add_argument("--days", type=float, default=16)
    parser.add_argument("--last", type=int, default=5, help="the renovation that ends the run")
    parser.add_argument("--json")
    parser.add_argument("--svg")
    args = parser.parse_args()
    results = []
    for seed in args.seed or [1]:
        args.seed = seed
        r = play(args)
        r["regain"] = regain(r)
        results.append(r)
        print(f"seed {seed}: {r['minutes']} minutes of play over {r['days']} days, "
              f"{r['renovations']} renovations, money {r['money']}, exceptions {r['exceptions']}")
        for name, at in r["milestones"].items():
            print(f"  {name:16} minute {at['minute']:7.1f}  day {at['day']:6.2f}")
        print(f"  longest with nothing affordable at first: {r.get('longestUnaffordableSeconds')} s")
        print(f"  regain: {r['regain']}")
        print(f"  gems after half an hour: {r.get('gemsAtHalfAnHour')}, most money: {r.get('most', 0):.3g}")
        print(f"  offers taken: {r.get('offersTaken')}, faces seen: {r.get('grades')}")
    if args.json:
        Path(args.json).write_text(json.dumps(results, indent=1) + "\n", encoding="utf-8")
    if args.svg:
        svg(results, args.svg)
    return 0


if __name__ == "__main__":
    sys.exit(main())
