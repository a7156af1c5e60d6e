#!/usr/bin/env bash
# The relic page and a recruit draw by taps, on the test-content set, run twice on one emptied data
# folder: past the start-up pop-ups the bottom tab "relic" opens the relic page (279), its "wearRelic"
# button the hero list, "role_1001" the wear form (281), the bag's "relic_0" its pop-up, whose "wear"
# starts the placing, and "grid_0"'s "wearBtn" wears relic 21601 on hero 1001. Then the recruit form
# (218) opens by name, its free draw is tapped and the chest of the reveal scene is touched: the chest
# reveal (217) swaps the menu's scene for "3DUI_Recruit" and back, the hero reveal (216) follows when a
# hero came, and the reward form (111) last. The report holds the wear and the draw, the relic saved as
# worn, the forms and the scenes in order; no error line falls outside the allow-list, and both runs
# give the same report and the same log.
#
#   relic-recruit.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: relic-recruit.sh GAME ALLOW_LIST}"
allow="${2:?usage: relic-recruit.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/relic-recruit.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "relic and recruit: $1"
    failed=1
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    "$game" --data "$data" --seed 42 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --input "$here/relic-recruit.input" --report "$work/r$pass.json" --seconds 120 \
        > "$work/run$pass.log" 2>&1
    check_run "run $pass" $? "$work/run$pass.log" "$work/r$pass.json" "$allow" || continue
    python3 - "$work/r$pass.json" "$pass" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
run = f"run {sys.argv[2]}"
problems = []
changes = report.get("changes", [])
def succeeded(kind):
    return any(c.get("type") == kind and c.get("result") == "SUCCESS" for c in changes)
if not succeeded("DBRelicWearEvent"):
    problems.append(f"no successful DBRelicWearEvent (changes {[c.get('type') for c in changes]})")
if not succeeded("DBRecruitEvent"):
    problems.append(f"no successful DBRecruitEvent (changes {[c.get('type') for c in changes]})")
relic = report.get("saved", {}).get("relics", {}).get("21601", {})
if relic.get("wornBy") != 1001:
    problems.append(f"relic 21601 is saved as {relic}, not worn by 1001")
ids = [f["id"] for f in report.get("forms", [])]
first = ids.index(217) if 217 in ids else len(ids)
flow = [i for i in ids[first:] if i in (217, 216, 111)]
if flow not in ([217, 111], [217, 216, 111]):
    problems.append(f"the draw's forms are {flow}, not 217, (216,) 111 (forms {ids})")
for needed in (279, 281, 218):
    if needed not in ids:
        problems.append(f"form {needed} never opened (forms {ids})")
scenes = [(s["name"], s["loaded"]) for s in report.get("scenes", [])]
try:
    shown = scenes.index(("3DUI_Recruit", True))
    hidden = scenes.index(("3DUI_Recruit", False), shown)
    scenes.index(("MainUIAnimTest", True), shown)
except ValueError:
    problems.append(f"the reveal scene did not come and go with the menu's scene back (scenes {scenes})")
for p in problems:
    print(f"relic and recruit: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two logs differ: $(diff "$work/run1.log" "$work/run2.log" | head -n 4 | tr '\n' ' ')"

if [[ $failed -eq 0 ]]; then
    echo "relic and recruit: relic 21601 worn by hero 1001, a free draw revealed in its scene and rewarded; reruns identical"
fi
exit $failed
