#!/usr/bin/env bash
# The daily tasks by taps on the test-content set, twice on one emptied data folder: on the first day
# the menu's task entry opens the task form (224) and the login task's receive button claims it (one
# successful daily claim granting the row's rewards, 20 activity points and the login row saved as
# claimed); the next day, on the same folder, the daily refresh comes first and the login task is
# claimed again from 20 fresh points. Every run exits 0 with no error line outside the allow-list, and
# both passes give the same reports and logs.
#
#   tasks.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: tasks.sh GAME ALLOW_LIST}"
allow="${2:?usage: tasks.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tasks.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "tasks: $1"
    failed=1
}

# day N NOW: one day's run on the shared folder.
day() {
    local pass=$1 n=$2 now=$3
    "$game" --data "$data" --seed 42 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --now "$now" --input "$here/tasks-day$n.input" --autoplay \
        --report "$work/p$pass-t$n.json" --seconds 120 > "$work/p$pass-day$n.log" 2>&1
    check_run "pass $pass day $n" $? "$work/p$pass-day$n.log" "$work/p$pass-t$n.json" "$allow"
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    day "$pass" 1 2027-03-01T10:00:00Z
    day "$pass" 2 2027-03-02T10:05:00Z
    python3 - "$work/p$pass-t1.json" "$work/p$pass-t2.json" "$pass" <<'PY' || failed=1
import json, sys
run = f"pass {sys.argv[3]}"
problems = []
LOGIN = 1
LOGIN_REWARDS = {"1001": 200}

def daily_claims(report):
    return [c for c in report.get("changes", []) if c.get("type") == "DBTaskDailyRewardReceiveEvent"]

for day, path in ((1, sys.argv[1]), (2, sys.argv[2])):
    try:
        report = json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as e:
        problems.append(f"day {day}: no report ({e})")
        continue
    ids = [f["id"] for f in report.get("forms", [])]
    if 224 not in ids:
        problems.append(f"day {day}: the task form did not open (forms {ids})")
    claims = daily_claims(report)
    if len(claims) != 1 or claims[0].get("result") != "SUCCESS":
        problems.append(f"day {day}: daily claims {claims}, not one SUCCESS")
    elif claims[0].get("rewards") != LOGIN_REWARDS:
        problems.append(f"day {day}: the claim granted {claims[0].get('rewards')}, not {LOGIN_REWARDS}")
    daily = report.get("saved", {}).get("tasks", {}).get("daily", {})
    if daily.get("points") != 20:
        problems.append(f"day {day}: saved daily points {daily.get('points')}, not 20")
    if daily.get("claimed") != [LOGIN]:
        problems.append(f"day {day}: saved daily claimed {daily.get('claimed')}, not [{LOGIN}]")
    if day == 2:
        changes = [c.get("type") for c in report.get("changes", [])]
        refreshes = [c for c in report.get("changes", []) if c.get("type") == "DBTaskDailyRefreshEvent"]
        if len(refreshes) != 1 or refreshes[0].get("result") != "SUCCESS":
            problems.append(f"day 2: daily refreshes {refreshes}, not one SUCCESS")
        elif "DBTaskDailyRewardReceiveEvent" in changes and \
                changes.index("DBTaskDailyRefreshEvent") > changes.index("DBTaskDailyRewardReceiveEvent"):
            problems.append(f"day 2: the refresh came after the claim ({changes})")
for p in problems:
    print(f"tasks: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in p1-t1.json p1-t2.json p1-day1.log p1-day2.log; do
    other="${name/p1/p2}"
    cmp -s "$work/$name" "$work/$other" || fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "tasks: the login task claimed on both days, the refresh before the second claim; reruns identical"
fi
exit $failed
