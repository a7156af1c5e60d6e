#!/usr/bin/env bash
# The ad-removal offer and the VIP form by taps from the main menu, on the test-content set over the
# shop's scripted store, run twice on one emptied data folder: past the start-up pop-ups the side
# entry "main_Icon_Skip-ADS" opens the ad-removal offer (form 264) on its second pack, 10002; its buy
# button pays for it, the reward form (111) shows the pack and is closed, and the side entry
# "main_Icon_vip" opens the VIP form (280). The report holds the paid purchase, the VIP level 0 saved
# as row 10001, the pack bought, and the menu's advertisement box out; no error line falls outside the
# allow-list, and both runs give the same report and the same log.
#
#   vip-and-ads.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: vip-and-ads.sh GAME ALLOW_LIST}"
allow="${2:?usage: vip-and-ads.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/vip-and-ads.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "vip and ads: $1"
    failed=1
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    "$game" --data "$data" --seed 42 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch SDK.IsAdsSwitch=true \
        --launch Test.IsGuide=false \
        --platform "$here/shop.platform.json" --input "$here/vip-and-ads.input" --autoplay \
        --report "$work/r$pass.json" --seconds 60 > "$work/run$pass.log" 2>&1
    check_run "run $pass" $? "$work/run$pass.log" "$work/r$pass.json" "$allow" || continue
    python3 - "$work/r$pass.json" "$pass" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
run = f"run {sys.argv[2]}"
problems = []
ids = [f["id"] for f in report.get("forms", [])]
# The taps' forms, in the order they opened, after the start-up pop-ups.
first = ids.index(264) if 264 in ids else len(ids)
flow = [i for i in ids[first:] if i in (264, 111, 280)]
if flow != [264, 111, 280]:
    problems.append(f"the forms after the pop-ups are {flow}, not [264, 111, 280] (forms {ids})")
purchases = report.get("sdk", {}).get("purchases", [])
if not any(str(p.get("product", "")).endswith("10002") and p.get("result") == "SUCCESS" for p in purchases):
    problems.append(f"no paid purchase of 10002 (purchases {purchases})")
saved = report.get("saved", {})
if saved.get("vip") != {"id": 10001, "grade": 0, "exp": 0}:
    problems.append(f"saved vip is {saved.get('vip')}")
if not saved.get("adFree", {}).get("bought"):
    problems.append(f"no ad-free pack bought (adFree {saved.get('adFree')})")
if saved.get("adBox", {}).get("out") is not True:
    problems.append(f"the menu's advertisement box is not out (adBox {saved.get('adBox')})")
for p in problems:
    print(f"vip and ads: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two logs differ: $(diff "$work/run1.log" "$work/run2.log" | head -n 4 | tr '\n' ' ')"

if [[ $failed -eq 0 ]]; then
    echo "vip and ads: the ad-removal offer sold its pack, the reward form closed, the VIP form opened; reruns identical"
fi
exit $failed
