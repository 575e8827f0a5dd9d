#!/usr/bin/env python3
"""Writes every design table, assets/Table/<Class>.json, from the balance description
tools/balance/park.json and the texts of tools/balance/texts.json, then plays the tables in
the fluid model of model.py and prints its milestones.

usage: generate.py [--out DIR] [--check] [--quiet]
  --out DIR  where the tables go (default: assets/Table beside tools/)
  --check    write nothing; exit 1 when a file in DIR differs from what would be written
  --quiet    no report of the model's play

Standard library only. docs/balance.md explains the parameters.
"""
import argparse
import json
import math
import sys
from fractions import Fraction
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent

SIZES = {"S": 0, "M": 1, "L": 2}



class DesignError(Exception):
    pass


# ---------------------------------------------------------------- numbers


def nice(value):
    """A price rounded to two significant digits, as whole-number text."""
    value = float(value)
    if value < 100:
        return str(int(round(value)))
    digits = int(math.floor(math.log10(value))) - 1
    step = 10**digits
    return str(int(round(value / step)) * step)


def money(text):
    return Fraction(text.replace(",", ""))


# ---------------------------------------------------------------- tables


def training_tables(park):
    tv = park["trainingValues"]
    trainings = park["trainings"]
    ranks = park["rewardRanks"]
    cap = park["capacity"]
    perm = park["permanentReward"]
    last_factor = park["speedLevels"]["lastTimeFactor"]

    training, reward, space, time, forever = {}, {}, {}, {}, {}
    for i, t in enumerate(trainings):
        tid = t["id"]
        if "FT" in tid:
            raise DesignError(f"training id {tid} must not contain FT (trucks are told apart by it)")
        if t["spaceMax"] > 9:
            raise DesignError(f"{tid}: the capacity bar has nine steps, spaceMax {t['spaceMax']} does not fit")
        if len(cap["rewardLevelNeeded"]) < t["spaceMax"] - 1:
            raise DesignError(f"{tid}: capacity.rewardLevelNeeded is shorter than spaceMax - 1")
        training[tid] = {
            "LocalName": f"Training_{tid}_Name",
            "LocalInfo": f"Training_{tid}_Info",
            "Icon": f"Icon_Training_{tid}",
            "Asset": f"Training_{t['kind']}",
            "CanUse": True,
            "NextID": trainings[i + 1]["id"] if i + 1 < len(trainings) else "None",
            "UnlockID": trainings[i - 1]["id"] if i > 0 else "None",
            "UnlockRenovate": t["renovations"],
            "FenceAround": i,
            "Road": i,
            "Tree": i,
            "UnlockCost": t["unlock"],
            "SpaceMax": t["spaceMax"],
            "RewardBase": t["pay"],
            "RewardCoefficient": t["payStep"],
            "RewardCostBase": t["rewardCost"],
            "RewardCostCoefficient": t["rewardGrowth"],
            "TimeCostBase": t["timeCost"],
            "TimeCostCoefficient": t["timeGrowth"],
            "CoachGem": t["coachGem"],
        }
        for level, coefficient in ranks:
            if money(coefficient) != 1:
                reward[f"{level}_{tid}"] = {"Coefficient": coefficient}
        for s in range(1, t["spaceMax"]):
            space[f"{s}_{tid}"] = {
                "NextCost": nice(money(t["spaceCost"]) * money(cap["costGrowth"]) ** (s - 1)),
                "NextRewardLevel": cap["rewardLevelNeeded"][s - 1],
            }
        steps = max(tv["TimeMax"] - 1, 1)
        for level in range(1, tv["TimeMax"] + 1):
            seconds = t["seconds"] * last_factor ** ((level - 1) / steps)
            time[f"{level}_{tid}"] = {"Time": round(seconds, 1)}
        for p in range(tv["ForeverAddRewardMax"]):
            gems = perm["firstGem"] * t["gemScale"] * perm["gemGrowth"] ** p
            forever[f"{p}_{tid}"] = {"CostGem": int(round(gems / 5.0) * 5)}

    values = [tv[k] for k in ("Level1", "Level2", "Level3", "Level4", "Level5")]
    if values != sorted(values) or len(set(values)) != 5:
        raise DesignError("Level1 to Level5 must rise")
    rank_values = [r[0] for r in ranks]
    if rank_values != sorted(rank_values):
        raise DesignError("rewardRanks must stand in rising order")
    return {
        "TrainingTable": training,
        "TrainingValueTable": {"Common": tv},
        "TrainingRewardRankTable": {f"Rank{i + 1}": {"RankValue": v} for i, v in enumerate(rank_values)},
        "TrainingRewardTable": reward,
        "TrainingSpaceTable": space,
        "TrainingTimeTable": time,
        "TrainingRewardForeverTable": forever,
    }


def gate_tables(park):
    g = park["gates"]
    if len(g["unlock"]) != len(g["upgradeBase"]):
        raise DesignError("gates.unlock and gates.upgradeBase must be as long")
    gates = {}
    for i, (unlock, base) in enumerate(zip(g["unlock"], g["upgradeBase"])):
        gates[f"G{i + 1}"] = {"Index": i, "UnlockCost": unlock, "Base": base, "Coefficient": g["upgradeGrowth"]}
    speeds = {
        str(level): {"Speed": g["speedFirst"] + g["speedStep"] * (level - 1)}
        for level in range(1, park["common"]["GateLevelMax"] + 1)
    }
    return {"GateTable": gates, "GateSpeedTable": speeds}


def marketing_tables(park):
    m = park["marketing"]
    levels = {}
    for level in range(1, m["levels"] + 1):
        levels[str(level)] = {
            "Level": level,
            "Cost": nice(money(m["costFirst"]) * money(m["costGrowth"]) ** (level - 1)),
            "DogCount": m["dogsFirst"] + m["dogsStep"] * (level - 1),
        }
    campaigns = {
        c["id"]: {
            "Asset": f"Icon_Marketing_{c['id']}",
            "LocalName": f"Marketing_{c['id']}_Name",
            "EffectTime": c["minutes"],
            "AddPercent": c["addPercent"],
            "Coefficient": c["coefficient"],
        }
        for c in park["campaigns"]
    }
    return {"MarketingTable": levels, "MarketingAdsTable": campaigns}


def progress_tables(park):
    renovations = {}
    for i, r in enumerate(park["renovations"]):
        renovations[r["id"]] = {
            "Asset": f"Re_{i + 1}",
            "LocalName": f"Renovate_{r['id']}_Name",
            "LocalInfo": f"Renovate_{r['id']}_Info",
            "Times": i + 1,
            "CanUse": r["canUse"],
            "Cost": r["cost"],
            "Rate": r["rate"],
        }
    # The running list fills in row order, three at a time. Ladders belong to the stage of
    # the park (renovations done) in which they can first be climbed; within a stage the
    # ladders are dealt out rung by rung, a ladder joining at its "from" round, so that the
    # running three are goals of different kinds that the player can work on now.
    ladders = park["achievements"]
    rows = []
    for a in ladders:
        if len(a["times"]) != len(a["gems"]):
            raise DesignError(f"achievement {a['type']}: times and gems must be as long")
    for stage in sorted({a.get("stage", 0) for a in ladders}):
        group = [a for a in ladders if a.get("stage", 0) == stage]
        rounds = max(a.get("from", 0) + len(a["times"]) for a in group)
        for round_ in range(rounds):
            for a in group:
                rung = round_ - a.get("from", 0)
                if 0 <= rung < len(a["times"]):
                    rows.append((a["type"], a["times"][rung], a["gems"][rung]))
    achievements = {}
    for i, (kind, times, gems) in enumerate(rows):
        if gems >= 2**31:
            raise DesignError(f"achievement {kind}: {gems} gems do not fit the payment")
        achievements[f"A{i + 1:02d}"] = {
            "Type": kind,
            "LocalName": f"Achievement_{kind}_Name",
            "LocalInfo": f"Achievement_{kind}_Info",
            "Times": times,
            "GemAmount": gems,
        }
    exchange = {
        e["id"]: {"ItemID": f"Exchange_{e['id']}", "Minute": e["minutes"], "CostType": 1, "CostValue": e["gems"]}
        for e in park["exchange"]
    }
    return {
        "ValueTable": {"Common": park["common"]},
        "RenovateTable": renovations,
        "AchievementTable": achievements,
        "ExchangeCashTable": exchange,
    }


def dog_tables(park):
    trainings = {t["id"] for t in park["trainings"]}
    dogs = {}
    for did, breed, size, unlock in park["dogs"]:
        if unlock not in trainings:
            raise DesignError(f"dog {did} arrives with {unlock}, which is no facility")
        dogs[did] = {"Asset": f"Dog_{breed}", "Unlock": unlock, "Size": SIZES[size]}
    vips = {}
    for v in park["vipDogs"]:
        strength, speed, vitality, agility = v["stats"]
        vips[v["id"]] = {
            "Asset": v["asset"],
            "LocalName": f"VipDog_{v['id']}_Name",
            "LocalInfo": f"VipDog_{v['id']}_Info",
            "UnlockCost": v["cost"],
            "STR": strength,
            "SPD": speed,
            "VIT": vitality,
            "AGI": agility,
        }
    return {"DogTable": dogs, "VipDogTable": vips}


# ---------------------------------------------------------------- food trucks


def route_tables(park):
    """The food trucks stand where the park's plan puts them: 6 units -x of their route node,
    hatch towards the node. The route tables themselves come from the route baker
    (build/bake-routes), whose node file this reads."""
    nodes = json.loads((ROOT / "assets" / "Table" / "PathNodeTable.json").read_text(encoding="utf-8"))
    truck_rows = {}
    for t in park["foodTrucks"]["trucks"]:
        if t["id"] not in nodes:
            raise DesignError(f"food truck {t['id']} has no route node (see the park's plan)")
        p = nodes[t["id"]]["Pos"]
        truck_rows[t["id"]] = {
            "Renovate": t["renovations"],
            "UnlockTraining": t["training"],
            "PosX": p["x"] - 6,
            "PosY": 0,
            "PosZ": p["z"],
            "Rotate": 90,
        }
    return {
        "FoodTruckTable": truck_rows,
        "FoodTruckValueTable": {"Common": park["foodTrucks"]["values"]},
    }


# ---------------------------------------------------------------- tutorial


TUTORIAL_FIELDS = ("Step", "ID", "Event", "Parameter1", "Parameter2", "HadTip", "PreCondition", "PreParamet1",
                   "PreParamet2", "TouchCondition", "TouchParameter1", "TouchParameter2", "Reward", "NextStep",
                   "TouchTip")


def tutorial_script():
    """The tutorial's steps, tip by tip. The forced tips run into one another; each tip's
    first row is where it starts again after a restart, so it must stand on its own: the
    upgrade tip first brings the camera back to the facility and points at it again (the
    run from the first tip skips those rows, the popup being open already)."""
    def act(name, **more):
        return {"Event": "Theater", "Parameter1": name, "Parameter2": "false", "TouchCondition": name, **more}

    # A one-line hint that ends by itself once typed and stays up while the hand points, so
    # that the line on screen always says what the hand wants.
    def hint(name):
        return act(name, Parameter2="true")

    tips = [
        ("00000001", [
            ("T1_Welcome", act("Act1_1")),
            ("T1_CameraStart", dict(Event="MoveCameraStart", TouchCondition="MoveCamera")),
            ("T1_Car", dict(Event="CarShow", TouchCondition="DogClone", Reward="DogClone")),
            ("T1_ToGate", dict(Event="CameraFollowGate", TouchCondition="MoveToGate")),
            ("T1_Gate", act("Act1_2", Reward="GateCoolDown")),
            ("T1_GateEnd", dict(TouchCondition="DoGateEnd")),
            ("T1_ToTraining", dict(Event="CameraFollowTraining", TouchCondition="DoTraining",
                                   Reward="TrainingCoolDown")),
            # The player watches the first training through and sees it pay.
            ("T1_Trains", dict(TouchCondition="DoTrainingEnd")),
            ("T1_Earn", act("Act1_3", Reward="ShowCanvasTop")),
            ("T1_Camera", dict(Event="MoveCameraTrainingBase", TouchCondition="MoveCamera")),
            ("T1_Facility", dict(Event="ClickFirstTraining", TouchCondition="ShowPopupTraining", TouchTip="1",
                                 NextStep="T2_Raise")),
        ]),
        ("00000002", [
            ("T2_Camera", dict(Event="MoveCameraTrainingBase", HadTip="1", TouchCondition="MoveCamera")),
            ("T2_Facility", dict(Event="ClickFirstTraining", TouchCondition="ShowPopupTraining")),
            ("T2_Raise", act("Act2_1")),
            ("T2_Value", dict(Event="ClickValue", TouchCondition="ClickValue10")),
            ("T2_WellDone", act("Act2_2")),
            ("T2_Close", dict(Event="ClickCloseTraining", TouchCondition="ClickCloseTraining", TouchTip="2",
                              NextStep="T4_Camera")),
        ]),
        ("00000004", [
            ("T4_Camera", dict(Event="MoveCameraBox", HadTip="3", TouchCondition="MoveCamera")),
            ("T4_Truck", act("Act3_1")),
            ("T4_Collect", dict(Event="ClickBox", TouchCondition="ClickBox", Reward="ShowCanvasMain", TouchTip="4",
                                NextStep="T8_Intro")),
        ]),
        ("00000008", [
            ("T8_Intro", act("Act4_1", HadTip="7")),
            ("T8_Button", dict(Event="ClickMarketing", TouchCondition="ClickMarketing")),
            ("T8_PickHint", hint("Act4_2_1")),
            ("T8_Toggle", dict(Event="ClickToggle", TouchCondition="ClickToggle")),
            ("T8_UseHint", hint("Act4_2_2")),
            ("T8_Use", dict(Event="ClickUse", TouchCondition="ClickUse")),
            ("T8_CloseHint", hint("Act4_2_3")),
            ("T8_Close", dict(Event="ClickCloseMarketing", TouchCondition="ClickCloseMarketing", TouchTip="8")),
            ("T8_Crowd", act("Act4_3_1")),
            ("T8_Yours", act("Act4_3_2", NextStep="")),
        ]),
        ("00000016", [
            ("T16_Camera", dict(Event="MoveCameraUnlock", HadTip="8", PreCondition="EnoughMoney",
                                TouchCondition="MoveCamera")),
            ("T16_Intro", act("Act5_1")),
            ("T16_Base", dict(Event="ClickTrainingUnlock", TouchCondition="ClickTrainingUnlock")),
            ("T16_Button", dict(Event="ClickUnlockButton", TouchCondition="ClickUnlockButton", TouchTip="16")),
            ("T16_CloseHint", hint("Act5_2")),
            ("T16_Close", dict(Event="ClickCloseTrainingUnlock", TouchCondition="ClickCloseTrainingUnlock",
                               NextStep="")),
        ]),
    ]
    table = {}
    for tip, steps in tips:
        for i, (sid, given) in enumerate(steps):
            row = {f: "" for f in TUTORIAL_FIELDS}
            row.update(Step=sid, ID=tip, NextStep=steps[i + 1][0] if i + 1 < len(steps) else "")
            row.update(given)
            table[sid] = row
    for sid, row in table.items():
        if row["NextStep"] and row["NextStep"] not in table:
            raise DesignError(f"tutorial step {sid} goes on to {row['NextStep']}, which is no step")
    return table


def tutorial_tables():
    """The script; its acts and their lines come from theater_tables."""
    return {"TutorialTable": tutorial_script()}


# ---------------------------------------------------------------- the keeper's dialogue


# Every act of the tutorial: its delay in seconds and the keeper's expression on each line.
# The lines' texts are "Dialog_<act>_<n>" in texts/tutorial.json; the portraits are
# Sprite/Actor/Actor_Keeper_<expression>.svg (tools/icons/keeper_portraits.py). No act
# dims the park: a curtain would stay down over the steps that follow it.
ACTS = [
    ("Act1_1", 0.8, ["Excited", "Happy", "Explain"]),  # welcome; she introduces herself
    ("Act1_2", 0.3, ["Explain", "Happy"]),  # the fee at the gate
    ("Act1_3", 0.3, ["Excited", "Explain"]),  # the first training has paid
    ("Act2_1", 0.5, ["Explain", "Happy"]),  # raise the reward
    ("Act2_2", 0.3, ["Wink", "Happy"]),  # well done
    ("Act3_1", 0.3, ["Explain", "Happy"]),  # the food truck
    ("Act4_1", 0.3, ["Explain", "Happy"]),  # marketing
    ("Act4_2_1", 0.3, ["Explain"]),  # pick the second campaign
    ("Act4_2_2", 0.3, ["Happy"]),  # start it
    ("Act4_2_3", 0.3, ["Wink"]),  # close the manager
    ("Act4_3_1", 1.0, ["Excited", "Explain"]),  # the crowd grows; campaigns end and start again
    ("Act4_3_2", 0.3, ["Cheer", "Wink"]),  # the park is yours
    ("Act5_1", 0.5, ["Excited", "Explain"]),  # a new facility can open
    ("Act5_2", 0.3, ["Cheer"]),  # it is open; close the manager
]


def theater_tables():
    theater, dialog = {}, {}
    for act, delay, expressions in ACTS:
        theater[act] = {"EnanleCurtain": False, "CurtainAlpha": 0, "DialogID": act, "DelayTime": delay}
        for n, expression in enumerate(expressions, 1):
            dialog[str(len(dialog) + 1)] = {"DialogID": act, "LocalizationID": f"Dialog_{act}_{n}",
                                            "Asset": f"Actor_Keeper_{expression}"}
    return {"TheaterTable": theater, "DialogTable": dialog}


# ---------------------------------------------------------------- texts


TEXT_FIELDS = {
    "TrainingTable": ("LocalName", "LocalInfo"),
    "VipDogTable": ("LocalName", "LocalInfo"),
    "MarketingAdsTable": ("LocalName",),
    "AchievementTable": ("LocalName", "LocalInfo"),
    "RenovateTable": ("LocalName", "LocalInfo"),
    "DialogTable": ("LocalizationID",),
}
LANGUAGES = ("EN", "ZH_TW", "ZH_CH", "JP")


def load_texts():
    """texts.json (the tables' texts) and every file of texts/ (the screens' texts), in name
    order; a text id may stand in one file only."""
    texts = json.loads((HERE / "texts.json").read_text(encoding="utf-8"))
    for path in sorted((HERE / "texts").glob("*.json")):
        for tid, row in json.loads(path.read_text(encoding="utf-8")).items():
            if tid in texts:
                raise DesignError(f"text {tid} of {path.name} is given twice")
            texts[tid] = row
    return texts


def localization_table(tables, texts):
    wanted = []
    for table, fields in TEXT_FIELDS.items():
        for row in tables[table].values():
            for f in fields:
                if row[f] not in wanted:
                    wanted.append(row[f])
    missing = [t for t in wanted if t not in texts]
    if missing:
        raise DesignError("texts.json lacks: " + ", ".join(missing))
    for tid, row in texts.items():
        for lang in LANGUAGES:
            if not row.get(lang):
                raise DesignError(f"text {tid} has no {lang}")
        counts = {row[lang].count("{0}") for lang in LANGUAGES}
        if len(counts) != 1:
            raise DesignError(f"text {tid}: the languages disagree on the {{0}} placeholder")
    return {tid: {lang: texts[tid][lang] for lang in LANGUAGES} for tid in texts}


# ---------------------------------------------------------------- main


def build(park, texts):
    tables = {}
    for part in (training_tables(park), gate_tables(park), marketing_tables(park), progress_tables(park),
                 dog_tables(park), route_tables(park), tutorial_tables(), theater_tables()):
        tables.update(part)
    tables["LocalizationTable"] = localization_table(tables, texts)
    return tables


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=ROOT / "assets" / "Table")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args()

    park = json.loads((HERE / "park.json").read_text(encoding="utf-8"))
    try:
        texts = load_texts()
        tables = build(park, texts)
    except DesignError as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 2

    stale = []
    for name, rows in tables.items():
        text = json.dumps(rows, ensure_ascii=False, indent=2) + "\n"
        path = args.out / f"{name}.json"
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.name)
        else:
            args.out.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if args.check:
        if stale:
            print("out of date (run tools/balance/generate.py): " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0

    if not args.quiet:
        print(f"wrote {len(tables)} tables to {args.out}")
        import model  # the model reads the tables this module builds

        model.report(model.Play(tables, park).run(model.DEFAULT_SESSIONS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
