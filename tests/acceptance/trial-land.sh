#!/usr/bin/env bash
# The trial land reached by taps on the test-content set, twice on one emptied data folder with identical
# reports and logs: the adventure tab opens the daily dungeons (234), the trial land's cell its form
# (274), whose daily-reward and help-reward buttons each open their panel, closed again, and whose start
# button opens the ready-battle form (247). After the menu's start-up pop-ups the forms are 234, 274 and
# 247 in that order; entering the ready-battle form spends no challenge (3 are saved as left), and no
# daily or help reward is claimed. Every run exits 0 with no error line outside the allow-list.
#
#   trial-land.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: trial-land.sh GAME ALLOW_LIST}"
allow="${2:?usage: trial-land.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/trial-land.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "trial land: $1"
    failed=1
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    log="$work/run$pass.log"
    report="$work/t$pass.json"
    "$game" --data "$data" --seed 42 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --now 2027-03-01T10:00:00Z --input "$here/trial-land.input" --report "$report" --seconds 60 > "$log" 2>&1
    check_run "run $pass" $? "$log" "$report" "$allow" || continue
    for tap in dailyRewardBtn dailyReward.dailyReward.close helpRewardBtn helpReward.bg currentLayer.beginBattleBtn; do
        grep -q "Input tap on ui:Ui_TrialLand/TrialLandForm.$tap" "$log" || fail "run $pass: no tap on $tap"
    done
    python3 - "$report" "$pass" <<'PY' || failed=1
import json, sys
run = f"run {sys.argv[2]}"
problems = []
report = json.load(open(sys.argv[1], encoding="utf-8"))
ids = [f["id"] for f in report.get("forms", [])]
wanted = [234, 274, 247]
seen = [i for i in ids if i in wanted]
if seen != wanted:
    problems.append(f"the forms 234, 274 and 247 opened as {seen} (all forms {ids})")
trial = report.get("saved", {}).get("trialLand", {})
if trial.get("challenges") != 3:
    problems.append(f"the trial land saves {trial.get('challenges')} challenges left, not 3")
if trial.get("dailyRewards") != [] or trial.get("helpRewards") != []:
    problems.append(f"rewards were claimed: {trial}")
for p in problems:
    print(f"trial land: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in t1.json run1.log; do
    other="${name/1/2}"
    cmp -s "$work/$name" "$work/$other" || fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "trial land: the list, the trial land with both panels and the ready-battle form in order; no challenge spent; reruns identical"
fi
exit $failed
