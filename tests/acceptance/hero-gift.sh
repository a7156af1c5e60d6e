#!/usr/bin/env bash
# The hero gift bag by taps from the main menu, on the test-content set over the shop's scripted store,
# each day twice on an emptied data folder. Day 1: the side entry "main_Icon_heroGift" opens the hero
# gift bag (310); its button pays for the pack (2501), whose hero's reveal and reward form are closed;
# the same button then collects the daily reward, a third press in the same period collects nothing,
# and the form is closed. Day 2, on day 1's folder a day later: the daily reward is collected again,
# with no purchase. Every run exits 0 with no error line outside the allow-list, and both runs of a day
# give the same report and the same log.
#
#   hero-gift.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: hero-gift.sh GAME ALLOW_LIST}"
allow="${2:?usage: hero-gift.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/hero-gift.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "hero gift: $1"
    failed=1
}

# day PASS N NOW EXTRA...: one day's run on the shared folder.
day() {
    local pass=$1 n=$2 now=$3
    shift 3
    "$game" --data "$data" --seed 3 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --platform "$here/shop.platform.json" --now "$now" "$@" \
        --input "$here/hero-gift-day$n.input" --report "$work/p$pass-r$n.json" > "$work/p$pass-day$n.log" 2>&1
    check_run "pass $pass day $n" $? "$work/p$pass-day$n.log" "$work/p$pass-r$n.json" "$allow"
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    day "$pass" 1 2027-03-01T10:00:00Z --seconds 20
    day "$pass" 2 2027-03-02T10:00:00Z --seconds 10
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

def events(report, kind):
    return [c for c in report.get("changes", []) if c.get("type") == kind]

def paid(report):
    return [str(p.get("product", "")).split(".")[-1] for p in report.get("sdk", {}).get("purchases", [])
            if p.get("result") == "SUCCESS"]

for n, path, bag_events, products in ((1, sys.argv[1], 2, ["2501"]), (2, sys.argv[2], 1, [])):
    report = load(n, path)
    if report is None:
        continue
    ids = [f["id"] for f in report.get("forms", [])]
    if 310 not in ids:
        problems.append(f"day {n}: the hero gift bag did not open (forms {ids})")
    rewards = [i for i in ids[ids.index(310):] if i == 111] if 310 in ids else []
    if len(rewards) != bag_events:
        problems.append(f"day {n}: {len(rewards)} reward forms after the hero gift bag, not {bag_events} (forms {ids})")
    found = events(report, "DBSuperCardGiftBagEvent")
    if len(found) != bag_events or any(c.get("result") != "SUCCESS" for c in found):
        problems.append(f"day {n}: DBSuperCardGiftBagEvent {found}, not {bag_events} SUCCESS")
    if paid(report) != products:
        problems.append(f"day {n}: paid {paid(report)}, not {products}")
for p in problems:
    print(f"hero gift: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in p1-r1.json p1-r2.json p1-day1.log p1-day2.log; do
    other="${name/p1/p2}"
    cmp -s "$work/$name" "$work/$other" ||
        fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done
exit "$failed"
