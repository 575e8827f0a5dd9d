#!/usr/bin/env python3
"""Plays the park's tables in a fluid model, from a new game to the last renovation, and
prints the milestones that the balance aims at. Fast enough to try a change to park.json in
a second; the game itself is measured by `build/playtest` with `autoplay` (see
tools/balance/playthrough.py).

usage: model.py [--sessions N] [--trace]
Standard library only.
"""
import argparse
import itertools
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import generate  # noqa: E402

# How the player plays: a first sitting until some time after the first renovation, then
# ten minutes four times a day, away six hours in between (offline pay is capped at 600
# minutes and the player doubles it with the offer).
FIRST_SITTING_MIN = 120
SESSION_MIN = 10
SESSIONS_PER_DAY = 4
AWAY_MIN = 24 * 60 // SESSIONS_PER_DAY - SESSION_MIN
OFFLINE_CAP_MIN = 600
OFFLINE_FACTOR = 2
DECIDE_EVERY_S = 10
# Upgrades that pay back within this are bought even while saving up.
QUICK_PAYBACK_S = 90


def number(text):
    return float(str(text).replace(",", ""))


class Park:
    def __init__(self, tables, park):
        self.t = tables
        self.park = park
        self.ids = list(tables["TrainingTable"])
        self.gates = list(tables["GateTable"])
        self.renovations = 0
        self.rate = 1.0
        self.pay_memo = {}
        self.reset(park["simulation"]["startMoney"])

    def reset(self, start_money):
        self.money = float(start_money)
        self.levels = {tid: {"on": i == 0, "R": 1, "T": 1, "S": 1} for i, tid in enumerate(self.ids)}
        self.gate_level = {gid: (1 if i == 0 else 0) for i, gid in enumerate(self.gates)}
        self.marketing = 1

    # -- income

    def arrivals(self):
        dogs = self.t["MarketingTable"][str(self.marketing)]["DogCount"] / 3.0
        return dogs * 60.0 / (generate.CAR_WAIT_S + generate.CAR_DRIVE_S + generate.CAR_PER_DOG_S * dogs)

    def gate_speed(self):
        return sum(self.t["GateSpeedTable"][str(lv)]["Speed"] for lv in self.gate_level.values() if lv)

    def flow(self):
        return min(self.arrivals(), self.gate_speed())

    def pay(self, tid):
        level = self.levels[tid]["R"]
        key = (tid, level)
        if key not in self.pay_memo:
            self.pay_memo[key] = self.pay_at(tid, level)
        return self.pay_memo[key] * self.rate * generate.INCOME_DOUBLING

    def pay_at(self, tid, level):
        row = self.t["TrainingTable"][tid]
        p = number(row["RewardBase"]) + number(row["RewardCoefficient"]) * (level - 1)
        for rank, _ in self.park["rewardRanks"]:
            key = f"{rank}_{tid}"
            if rank <= level and key in self.t["TrainingRewardTable"]:
                p *= number(self.t["TrainingRewardTable"][key]["Coefficient"])
        return p

    def places_per_minute(self, tid):
        lv = self.levels[tid]
        seconds = self.t["TrainingTimeTable"][f"{lv['T']}_{tid}"]["Time"]
        return lv["S"] * 60.0 / seconds

    def open_ids(self):
        return [tid for tid in self.ids if self.levels[tid]["on"]]

    def income(self):
        """What the park really earns a minute."""
        flow = self.flow()
        open_ids = self.open_ids()
        total = flow * generate.FEE_PER_FACILITY * len(open_ids) * generate.INCOME_DOUBLING
        for tid in open_ids:
            total += min(flow, self.places_per_minute(tid)) * self.pay(tid)
        return total

    def shown_training_income(self):
        """The trainings' income as the game shows it (every place always busy); offline pay."""
        return sum(self.places_per_minute(tid) * self.pay(tid) for tid in self.open_ids())

    def bottleneck(self):
        arrivals, gates = self.arrivals(), self.gate_speed()
        places = min((self.places_per_minute(t) for t in self.open_ids()), default=math.inf)
        least = min(arrivals, gates, places)
        return "marketing" if least == arrivals else "gates" if least == gates else "places"

    # -- purchases

    def offers(self):
        """(kind, name, price, change) of everything the player could buy now."""
        tv = self.t["TrainingValueTable"]["Common"]
        out = []
        for i, tid in enumerate(self.ids):
            row = self.t["TrainingTable"][tid]
            lv = self.levels[tid]
            if not lv["on"]:
                before = self.ids[i - 1] if i else None
                if row["UnlockRenovate"] <= self.renovations and (before is None or self.levels[before]["on"]):
                    out.append(("unlock", tid, number(row["UnlockCost"]), (tid, "on", True)))
                continue
            if lv["R"] < tv["RewardMax"]:
                price = round(number(row["RewardCostBase"]) * number(row["RewardCostCoefficient"]) ** (lv["R"] - 1))
                out.append(("upgrade", tid + " reward", price, (tid, "R", lv["R"] + 1)))
            if lv["T"] < tv["TimeMax"]:
                price = round(number(row["TimeCostBase"]) * number(row["TimeCostCoefficient"]) ** (lv["T"] - 1))
                out.append(("upgrade", tid + " speed", price, (tid, "T", lv["T"] + 1)))
            space = self.t["TrainingSpaceTable"].get(f"{lv['S']}_{tid}")
            if lv["S"] < row["SpaceMax"] and space and lv["R"] >= space["NextRewardLevel"]:
                out.append(("upgrade", tid + " places", number(space["NextCost"]), (tid, "S", lv["S"] + 1)))
        for i, gid in enumerate(self.gates):
            row = self.t["GateTable"][gid]
            level = self.gate_level[gid]
            if level == 0:
                if self.gate_level[self.gates[i - 1]]:
                    out.append(("unlock", gid, number(row["UnlockCost"]), ("gate", gid, 1)))
            elif level < self.park["common"]["GateLevelMax"]:
                price = number(row["Base"]) * number(row["Coefficient"]) ** (level - 1)
                out.append(("upgrade", gid + " speed", price, ("gate", gid, level + 1)))
        if str(self.marketing + 1) in self.t["MarketingTable"]:
            price = number(self.t["MarketingTable"][str(self.marketing)]["Cost"])
            out.append(("upgrade", "marketing", price, ("marketing", None, self.marketing + 1)))
        return out

    def renovation_price(self):
        row = self.t["RenovateTable"].get(f"R{self.renovations + 1}")
        return number(row["Cost"]) if row and row["CanUse"] else None

    def apply(self, change):
        what, key, value = change
        if what == "gate":
            self.gate_level[key] = value
        elif what == "marketing":
            self.marketing = value
        else:
            self.levels[what][key] = value

    def gain(self, changes):
        saved = ({k: dict(v) for k, v in self.levels.items()}, dict(self.gate_level), self.marketing)
        before = self.income()
        for change in changes:
            self.apply(change)
        after = self.income()
        self.levels, self.gate_level, self.marketing = saved
        return after - before

    def renovate(self):
        self.renovations += 1
        self.rate *= self.t["RenovateTable"][f"R{self.renovations}"]["Rate"]
        self.reset(0)

    def summary(self):
        parts = [f"{t} R{self.levels[t]['R']} T{self.levels[t]['T']} S{self.levels[t]['S']}" for t in self.open_ids()]
        gates = [str(lv) for lv in self.gate_level.values() if lv]
        return f"marketing {self.marketing}, gates {'/'.join(gates)}, " + ", ".join(parts)


def choose(p):
    """What the player buys now: an affordable unlock or renovation first; else the upgrade,
    or the two or three that only help together, that pays back soonest, when it pays back
    before the player could save up for the next unlock or renovation, or quickly anyway."""
    offers = p.offers()
    for offer in offers:
        if offer[0] == "unlock" and offer[2] <= p.money:
            return [offer]
    income = p.income() / 60.0
    targets = [price for kind, _, price, _ in offers if kind == "unlock"]
    if p.renovation_price() is not None:
        targets.append(p.renovation_price())
    waits = [max(price - p.money, 0) / income for price in targets] if income > 0 else []
    patience = max(QUICK_PAYBACK_S, min(waits, default=math.inf))
    upgrades = [o for o in offers if o[0] == "upgrade" and o[2] <= p.money]

    def payback(bundle):
        gain = p.gain([o[3] for o in bundle])
        return sum(o[2] for o in bundle) / (gain / 60.0) if gain > 0 else math.inf

    cheap = sorted(upgrades, key=lambda o: o[2])[:8]
    for size in (1, 2, 3):
        bundles = [list(b) for b in itertools.combinations(upgrades if size == 1 else cheap, size)
                   if sum(o[2] for o in b) <= p.money]
        best = min(bundles, key=payback, default=None)
        if best is not None and payback(best) <= patience:
            return best
    return None


class Play:
    def __init__(self, tables, park, trace=False):
        self.p = Park(tables, park)
        self.minute = 0.0  # of play
        self.day = 0.0
        self.events = {}
        self.trace = trace
        self.samples = []  # (minute of play, income)
        self.unaffordable_since = None
        self.longest_unaffordable = 0.0
        self.income_before = {}  # renovation number -> income just before it
        self.first_reached = {}  # renovation number -> minute the income first reached that

    def note(self, event):
        if event not in self.events:
            self.events[event] = (round(self.minute, 1), round(self.day, 2))
            if self.trace:
                print(f"  {self.minute:7.1f} min  day {self.day:5.2f}  income {self.p.income():12.4g}  {event}")

    def second(self, s):
        p = self.p
        if s % DECIDE_EVERY_S == 0:
            while True:
                price = p.renovation_price()
                if price is not None and p.money >= price:
                    self.income_before[p.renovations + 1] = p.income()
                    if self.trace:
                        print(f"  before renovating: income {p.income():.4g}, {p.summary()}")
                    p.renovate()
                    self.note(f"Renovate{p.renovations}")
                    self.renovated_at = self.minute
                    continue
                choice = choose(p)
                if not choice:
                    break
                for kind, name, price, change in choice:
                    p.money -= price
                    p.apply(change)
                    if kind == "unlock" and p.renovations == 0:
                        self.note(name)
                    if kind == "unlock":
                        self.note(f"{name} after {p.renovations}")
            affordable = any(o[2] <= p.money for o in p.offers())
            if p.renovations == 0:
                if affordable:
                    self.unaffordable_since = None
                elif self.unaffordable_since is None:
                    self.unaffordable_since = self.minute
                else:
                    self.longest_unaffordable = max(self.longest_unaffordable,
                                                    (self.minute - self.unaffordable_since) * 60)
        income = p.income()
        p.money += income / 60.0
        # When the income first regains what it was before the last renovation.
        r = p.renovations
        if r and r in self.income_before and r not in self.first_reached and income >= self.income_before[r]:
            self.first_reached[r] = self.minute - self.renovated_at
        if s % 60 == 0:
            self.samples.append((round(self.minute, 1), income))
        self.minute += 1 / 60.0
        self.day += 1 / 60.0 / 1440.0

    def sitting(self, minutes):
        for s in range(int(minutes * 60)):
            self.second(s)

    def away(self, minutes):
        self.p.money += self.p.shown_training_income() * min(minutes, OFFLINE_CAP_MIN) * OFFLINE_FACTOR
        self.day += minutes / 1440.0

    def run(self, max_sessions, first=FIRST_SITTING_MIN):
        self.sitting(first)
        sessions = 0
        last = len([r for r in self.p.t["RenovateTable"].values() if r["CanUse"]])
        while self.p.renovations < last and sessions < max_sessions:
            self.away(AWAY_MIN)
            self.sitting(SESSION_MIN)
            sessions += 1
        return self


def first_income_minute(samples, income):
    for minute, value in samples:
        if value >= income:
            return minute
    return None


def report(play):
    e = play.events
    print("milestones (minute of play, day):")
    for name, (minute, day) in sorted(e.items(), key=lambda kv: kv[1]):
        print(f"  {name:16} {minute:8.1f} min  day {day:6.2f}")
    print(f"longest with nothing affordable before the first renovation: {play.longest_unaffordable:.0f} s")
    if 1 in play.income_before:
        before = play.income_before[1]
        took = first_income_minute(play.samples, before)
        print(f"income before the first renovation {before:.4g}/min, first reached at minute {took}; "
              f"regained in {play.first_reached.get(1)} min")
    print(f"money at the end {play.p.money:.3g}, renovations {play.p.renovations}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sessions", type=int, default=14 * SESSIONS_PER_DAY * 2)
    parser.add_argument("--trace", action="store_true")
    parser.add_argument("--park", type=Path, default=generate.HERE / "park.json")
    parser.add_argument("--first", type=float, default=FIRST_SITTING_MIN, help="minutes of the first sitting")
    args = parser.parse_args()
    park = json.loads(args.park.read_text(encoding="utf-8"))
    tables = generate.build(park, generate.load_texts())
    report(Play(tables, park, args.trace).run(args.sessions, args.first))
    return 0


if __name__ == "__main__":
    sys.exit(main())
