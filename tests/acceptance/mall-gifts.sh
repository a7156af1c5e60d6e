#!/usr/bin/env bash
# The first-charge pack and a recommended pack by taps from the main menu, on the test-content set over
# the default store (it pays), each day twice on an emptied data folder. Day 1: the menu pops the
# first-charge form (237), whose button buys the pack (2001) and claims its first day; the reveal of
# the pack's hero (216, hero 1004, the one the form presents), its reward form (111) and the form are
# closed, the battle button plays stage 1011 and the pilot wins it, which opens the stage's recommended
# pack (9001); back in the menu the recommended form (253) pops, its free bonus is claimed and the pack
# bought. The pack's purchase shows in the store's purchases and the saved first-charge state, with no
# mall purchase change of its own: the form's road claims the first day itself. Day 2, on day 1's folder a day later: the first-charge form pops again
# and its second day is claimed, with no purchase. The items day 1 saves are those of a run that only
# opens the menu, plus the first day's items, the pack's items, the bonus and the stage's rewards.
# Every run exits 0 with no error line outside the allow-list, and both runs of a day give the same
# report and the same log.
#
#   mall-gifts.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: mall-gifts.sh GAME ALLOW_LIST}"
allow="${2:?usage: mall-gifts.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
recharge="$here/../../content/Assets/GameMain/Configs/DataTables/RechargeLib.txt"
work="$(mktemp -d "${TMPDIR:-/tmp}/mall-gifts.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "mall gifts: $1"
    failed=1
}

# run DATA LABEL NOW REPORT EXTRA...: one run of the game on the test-content set.
run() {
    local data=$1 label=$2 now=$3 report=$4
    shift 4
    "$game" --data "$data" --seed 5 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --now "$now" "$@" --report "$report" > "$work/$label.log" 2>&1
    check_run "$label" $? "$work/$label.log" "$report" "$allow"
}

mkdir -p "$work/menu"
run "$work/menu" menu 2027-03-01T10:00:00Z "$work/menu.json" --seconds 20

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    run "$data" "p$pass-day1" 2027-03-01T10:00:00Z "$work/p$pass-r1.json" \
        --input "$here/gifts-day1.input" --autoplay --clear-enemies-every 5 --seconds 900
    run "$data" "p$pass-day2" 2027-03-02T10:00:00Z "$work/p$pass-r2.json" \
        --input "$here/gifts-day2.input" --seconds 30
    python3 - "$work/menu.json" "$work/p$pass-r1.json" "$work/p$pass-r2.json" "$pass" "$recharge" <<'PY' || failed=1
import json, re, sys
run = f"pass {sys.argv[4]}"
problems = []

def load(label, path):
    try:
        return json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as e:
        problems.append(f"{label}: no report ({e})")
        return None

# The items (kind 1) of a recharge row, by item id.
def row_items(rid):
    for line in open(sys.argv[5], encoding="utf-8"):
        cols = line.rstrip("\n").split("\t")
        if len(cols) > 5 and cols[1] == str(rid):
            items = {}
            for kind, item, count in re.findall(r"\[(\d+),(\d+),(\d+)\]", cols[5]):
                if kind == "1":
                    items[item] = items.get(item, 0) + int(count)
            return items
    problems.append(f"no recharge row {rid}")
    return {}

def purchases_of(report):
    return [(str(p.get("product", "")).split(".")[-1], p.get("result"))
            for p in report.get("sdk", {}).get("purchases", [])]

menu = load("menu-only", sys.argv[1])
day1 = load("day 1", sys.argv[2])
if day1 is not None:
    ids = [f["id"] for f in day1.get("forms", [])]
    gifts = [i for i in ids if i in (237, 253)]
    if gifts[:2] != [237, 253]:
        problems.append(f"day 1: the gift forms opened {gifts}, not 237 then 253 (forms {ids})")
    # The pack's hero is revealed (216), and its reward form (111) follows once the reveal is tapped.
    first = ids.index(237) if 237 in ids else len(ids)
    if ids[first:first + 3] != [237, 216, 111]:
        problems.append(f"day 1: the first-charge pack's forms are {ids[first:first + 3]}, not 237, 216, 111")
    battles = [b for b in day1.get("battles", []) if b.get("stage") == 1011]
    if not battles or battles[0].get("result") != "MISSION_SUCESS":
        problems.append(f"day 1: stage 1011 not won ({[b.get('result') for b in battles]})")
    bought = [(c.get("product"), c.get("result")) for c in day1.get("changes", [])
              if c.get("type") == "DBCommodityBuyEvent"]
    # The first-charge pack is bought through the settings: its purchase shows in the store's
    # purchases and the saved first-charge state, not as a mall purchase.
    if bought != [(9001, "SUCCESS")]:
        problems.append(f"day 1: purchase changes {bought}, not 9001's alone")
    for product in ("2001", "9001"):
        if (product, "SUCCESS") not in purchases_of(day1):
            problems.append(f"day 1: no paid purchase of {product} (purchases {purchases_of(day1)})")
    mall = day1.get("saved", {}).get("mall")
    # The chests were never opened: each keeps its five extra draws of the day.
    fresh = {"count": 0, "extra": 5}
    expected = {"bought": {"9001": 1}, "firstCharge": {"bought": True, "day": 1},
                "chests": {"12001": fresh, "12002": fresh, "12003": fresh}}
    if mall != expected:
        problems.append(f"day 1: saved mall {mall}, not {expected}")
    # The hero the first-charge form presents is the one the pack gives.
    heroes = day1.get("saved", {}).get("heroes", {})
    if "1004" not in heroes or (menu is not None and "1004" in menu.get("saved", {}).get("heroes", {})):
        problems.append(f"day 1: the pack's hero 1004 is not gained (heroes {sorted(heroes)})")
    if menu is not None:
        base = menu.get("saved", {}).get("items", {})
        gained = {k: v - base.get(k, 0) for k, v in day1.get("saved", {}).get("items", {}).items()}
        gifts = {}
        for part in (row_items(2001), row_items(9001), {"1001": 1000}):
            for k, v in part.items():
                gifts[k] = gifts.get(k, 0) + v
        # What is left over the gifts is the stage's: its rewards, less the energy it took to enter.
        stage = {k: gained.get(k, 0) - v for k, v in gifts.items()}
        short = {k: v for k, v in stage.items() if v < 0}
        stage.update({k: v for k, v in gained.items() if k not in gifts})
        if short or not any(v > 0 for v in stage.values()):
            problems.append(f"day 1: items gained {gained} are not the gifts {gifts} and the stage's rewards")

day2 = load("day 2", sys.argv[3])
if day2 is not None:
    ids = [f["id"] for f in day2.get("forms", [])]
    if 237 not in ids:
        problems.append(f"day 2: the first-charge form did not open (forms {ids})")
    if purchases_of(day2):
        problems.append(f"day 2: purchases {purchases_of(day2)}, none expected")
    first = day2.get("saved", {}).get("mall", {}).get("firstCharge")
    if first != {"bought": True, "day": 2}:
        problems.append(f"day 2: saved first charge {first}, not bought with day 2 claimed")
for p in problems:
    print(f"mall gifts: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in p1-r1.json p1-r2.json p1-day1.log p1-day2.log; do
    other="${name/p1/p2}"
    cmp -s "$work/$name" "$work/$other" ||
        fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "mall gifts: the first-charge pack bought and claimed on two days, the recommended pack opened by stage 1011, its bonus claimed and bought; reruns identical"
fi
exit $failed
