#!/usr/bin/env bash
# The battle pass, the week card and the magnet perk by taps from the main menu, on the test-content set
# (every function open, the player raised to level 6, where all three passes are open) over the shop's
# scripted store, each day twice on an emptied data folder. Day 1: the pilot wins stage
# 1011 and, back in the menu past its pop-ups, the side entry "main_Icon_zhanlin" opens the pass form
# (261) without data on the breakthrough pass (type 3); level 201's free line is claimed, the buy button
# pays for the pass (5003), its reward form is closed and the premium line claimed; "main_Icon_yueka"
# opens the card form (303), whose week card is bought (19001) and its day's reward collected;
# "main_btn_buymagene" opens the magnet offer (288), whose buy (5501) starts the perk. Day 2, on day 1's
# folder a day later: the card form collects the week card's second day. Every run exits 0 with no
# error line outside the allow-list, and both runs of a day give the same report and the same log.
#
#   pass-and-cards.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: pass-and-cards.sh GAME ALLOW_LIST}"
allow="${2:?usage: pass-and-cards.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/pass-and-cards.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "pass and cards: $1"
    failed=1
}

# day PASS N NOW EXTRA...: one day's run on the shared folder.
day() {
    local pass=$1 n=$2 now=$3
    shift 3
    "$game" --data "$data" --seed 42 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --launch Test.TestPlayerLevel=6 --platform "$here/shop.platform.json" --now "$now" "$@" --autoplay \
        --input "$here/pass-day$n.input" --report "$work/p$pass-r$n.json" > "$work/p$pass-day$n.log" 2>&1
    check_run "pass $pass day $n" $? "$work/p$pass-day$n.log" "$work/p$pass-r$n.json" "$allow"
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    day "$pass" 1 2027-03-01T10:00:00Z --enter 0:1011 --clear-enemies-every 5 --seconds 135
    day "$pass" 2 2027-03-02T10:00:00Z --seconds 30
    python3 - "$work/p$pass-r1.json" "$work/p$pass-r2.json" "$pass" <<'PY' || failed=1
import json, sys
run = f"pass {sys.argv[3]}"
problems = []

def load(day, path):
    try:
        return json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as e:
        problems.append(f"day {day}: no report ({e})")
        return None

def changes_of(report, kind):
    return [c for c in report.get("changes", []) if c.get("type") == kind]

def one_success(day, report, kind, count=1):
    found = changes_of(report, kind)
    if len(found) != count or any(c.get("result") != "SUCCESS" for c in found):
        problems.append(f"day {day}: {kind} {found}, not {count} SUCCESS")

day1 = load(1, sys.argv[1])
if day1 is not None:
    battles = [b for b in day1.get("battles", []) if b.get("stage") == 1011]
    if not battles or battles[0].get("result") != "MISSION_SUCESS":
        problems.append(f"day 1: stage 1011 not won ({[b.get('result') for b in battles]})")
    ids = [f["id"] for f in day1.get("forms", [])]
    # The taps' forms, in the order they opened, after the battle's return: each gift form with the
    # reward forms of its purchases and claims.
    first = ids.index(261) if 261 in ids else len(ids)
    flow = [i for i in ids[first:] if i in (261, 303, 288)]
    if flow != [261, 303, 288]:
        problems.append(f"day 1: the gift forms opened {flow}, not [261, 303, 288] (forms {ids})")
    rewards = [i for i in ids[first:] if i == 111]
    if len(rewards) < 3:
        problems.append(f"day 1: {len(rewards)} reward forms after the pass form, not the pass's, the card's "
                        f"purchase and its claim (forms {ids})")
    one_success(1, day1, "DBBattlePassCollectRewardEvent", 2)
    one_success(1, day1, "DBBattlePassBuyEvent")
    one_success(1, day1, "DBSuperCardGiftBagEvent", 2)
    purchases = day1.get("sdk", {}).get("purchases", [])
    for product in ("5003", "19001", "5501"):
        if not any(str(p.get("product", "")).split(".")[-1] == product and p.get("result") == "SUCCESS"
                   for p in purchases):
            problems.append(f"day 1: no paid purchase of {product} (purchases {purchases})")
    saved = day1.get("saved", {})
    breakthrough = saved.get("passes", {}).get("3", {})
    if breakthrough.get("bought") is not True or breakthrough.get("levels", {}).get("201") != 3:
        problems.append(f"day 1: saved pass 3 is {breakthrough}, not bought with level 201 at 3")
    week = saved.get("cards", {}).get("1001")
    if week != {"state": 2, "collected": 1}:
        problems.append(f"day 1: saved week card {week}, not state 2 with 1 collected")
    if saved.get("magnet", {}).get("active") is not True:
        problems.append(f"day 1: the magnet perk is not active ({saved.get('magnet')})")

day2 = load(2, sys.argv[2])
if day2 is not None:
    ids = [f["id"] for f in day2.get("forms", [])]
    if 303 not in ids:
        problems.append(f"day 2: the card form did not open (forms {ids})")
    one_success(2, day2, "DBSuperCardGiftBagEvent")
    if day2.get("sdk", {}).get("purchases"):
        problems.append(f"day 2: purchases {day2['sdk']['purchases']}, none expected")
    week = day2.get("saved", {}).get("cards", {}).get("1001", {})
    if week.get("collected") != 2:
        problems.append(f"day 2: saved week card {week}, not 2 collected")
for p in problems:
    print(f"pass and cards: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in p1-r1.json p1-r2.json p1-day1.log p1-day2.log; do
    other="${name/p1/p2}"
    cmp -s "$work/$name" "$work/$other" ||
        fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "pass and cards: the breakthrough pass bought and claimed, the week card bought and collected on two days, the magnet perk bought; reruns identical"
fi
exit $failed
