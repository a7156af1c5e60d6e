#!/usr/bin/env bash
# The mall's chest, diamond and advertisement tabs by taps from the main menu, on the test-content set
# over the default store (it pays) and the fake platform's advertisements, twice on an emptied data
# folder: the menu's shop tab opens the mall (236) on its chest tab; the free chest is opened by a
# video (the ticket form's video button), its reveal (269) tapped to its end, and the reward form's
# extra draw taken for a ticket; the diamonds tab buys 1001 and the advertisement tab's free-diamonds
# gift 8001 is watched. The report holds both forms, the three purchases in order and no failed one,
# both videos and the store purchase; the mall saves the three purchases and the free chest's opening
# with one extra draw gone; the items saved are a menu-only start's plus 120 + 10 diamonds and the
# drawn cards, less the ticket the extra draw spends. Every run exits 0 with no error line outside the
# allow-list, and both runs give the same report and the same log.
#
#   mall-shops.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: mall-shops.sh GAME ALLOW_LIST}"
allow="${2:?usage: mall-shops.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/mall-shops.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "mall shops: $1"
    failed=1
}

# run DATA LABEL REPORT EXTRA...: one run of the game on the test-content set.
run() {
    local data=$1 label=$2 report=$3
    shift 3
    "$game" --data "$data" --seed 5 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --now 2027-03-01T10:00:00Z "$@" --report "$report" > "$work/$label.log" 2>&1
    check_run "$label" $? "$work/$label.log" "$report" "$allow"
}

mkdir -p "$work/menu"
run "$work/menu" menu "$work/menu.json" --seconds 20

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    run "$data" "run$pass" "$work/r$pass.json" --input "$here/mall.input" --seconds 120 || continue
    python3 - "$work/menu.json" "$work/r$pass.json" "$pass" <<'PY' || failed=1
import json, sys
run = f"run {sys.argv[3]}"
problems = []
menu = json.load(open(sys.argv[1], encoding="utf-8"))
report = json.load(open(sys.argv[2], encoding="utf-8"))
ids = [f["id"] for f in report.get("forms", [])]
for needed in (236, 269):
    if needed not in ids:
        problems.append(f"form {needed} never opened (forms {ids})")
buys = [(c.get("product"), c.get("result")) for c in report.get("changes", [])
        if c.get("type") == "DBCommodityBuyEvent"]
if buys != [(12001, "SUCCESS"), (1001, "SUCCESS"), (8001, "SUCCESS")]:
    problems.append(f"purchase changes {buys}, not 12001, 1001 and 8001 succeeding in that order")
ads = [(a.get("adPos"), a.get("result")) for a in report.get("sdk", {}).get("ads", [])]
for pos in (1002, 1003):
    if (pos, "SUCCESS") not in ads:
        problems.append(f"no successful video at {pos} (videos {ads})")
purchases = [(str(p.get("product", "")).split(".")[-1], p.get("result"))
             for p in report.get("sdk", {}).get("purchases", [])]
if ("1001", "SUCCESS") not in purchases:
    problems.append(f"no paid purchase of 1001 (purchases {purchases})")
mall = report.get("saved", {}).get("mall", {})
if mall.get("bought") != {"1001": 1, "8001": 1, "12001": 1}:
    problems.append(f"saved purchases {mall.get('bought')}, not 1001, 8001 and 12001 once each")
chest = mall.get("chests", {}).get("12001")
if chest != {"count": 1, "extra": 4}:
    problems.append(f"the free chest is saved as {chest}, not opened once with one extra draw taken")
base = menu.get("saved", {}).get("items", {})
items = report.get("saved", {}).get("items", {})
gained = {k: v - base.get(k, 0) for k, v in items.items() if v != base.get(k, 0)}
diamonds = gained.pop("1002", 0)
if diamonds != 130:
    problems.append(f"diamonds gained {diamonds}, not the pack's 120 and the free gift's 10")
tickets = gained.pop("1010", 0)
if tickets != -1:
    problems.append(f"advertisement tickets changed by {tickets}, not the one the extra draw spends")
if not gained:
    problems.append("no drawn card among the items saved")
lost = {k: v for k, v in gained.items() if v < 0}
if lost:
    problems.append(f"items lost against a menu-only start: {lost}")
for p in problems:
    print(f"mall shops: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two reports differ: $(diff "$work/r1.json" "$work/r2.json" | head -n 4 | tr '\n' ' ')"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two logs differ: $(diff "$work/run1.log" "$work/run2.log" | head -n 4 | tr '\n' ' ')"

if [[ $failed -eq 0 ]]; then
    echo "mall shops: the free chest opened by a video and revealed with its extra draw, diamonds 1001 bought and the free diamonds watched; reruns identical"
fi
exit $failed
