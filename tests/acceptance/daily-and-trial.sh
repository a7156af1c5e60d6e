#!/usr/bin/env bash
# The daily dungeons and the trial land from the main menu alone, twice on one emptied data folder: a
# first day at the menu creates their records, and the next day's start resets them. Daily missions:
# the first day saves the challenges left of the dungeons 10001 to 10005; the next day lists one daily
# dungeon refresh, succeeding. The trial land: both days save difficulty 1 at layer 1, nothing passed and
# 3 challenges left (the entry of saved after the daily dungeons'); the next day lists one trial-land refresh, succeeding. Every run exits 0 with no error line outside the allow-list, and both
# passes give the same reports and the same logs.
#
#   daily-and-trial.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: daily-and-trial.sh GAME ALLOW_LIST}"
allow="${2:?usage: daily-and-trial.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/daily-and-trial.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "daily and trial: $1"
    failed=1
}

# run DATA LABEL NOW: thirty seconds at the menu on the shipped content at the moment NOW.
run() {
    local data=$1 label=$2 now=$3
    "$game" --data "$data" --launch Test.IsGuide=false --now "$now" --seconds 30 \
        --report "$work/$label.json" > "$work/$label.log" 2>&1
    check_run "$label" $? "$work/$label.log" "$work/$label.json" "$allow"
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    run "$data" "day1-$pass" 2027-03-01T10:00:00Z || continue
    run "$data" "day2-$pass" 2027-03-02T10:00:00Z || continue
    python3 - "$work/day1-$pass.json" "$work/day2-$pass.json" "$pass" <<'PY' || failed=1
import json, sys
run = f"pass {sys.argv[3]}"
problems = []
day1 = json.load(open(sys.argv[1], encoding="utf-8"))
day2 = json.load(open(sys.argv[2], encoding="utf-8"))

# daily missions
missions = day1.get("saved", {}).get("dailyMissions", {})
if sorted(missions) != ["10001", "10002", "10003", "10004", "10005"]:
    problems.append(f"day 1 saves the daily dungeons {sorted(missions)}, not 10001 to 10005")
for dungeon in ("10001", "10002", "10003", "10004"):
    if dungeon in missions and missions[dungeon] != {"free": 3, "ad": 1}:
        problems.append(f"day 1 saves dungeon {dungeon} as {missions[dungeon]}, not 3 free and 1 advertisement challenge")
if "10005" in missions and missions["10005"] != {"free": 3, "ad": 0}:
    problems.append(f"day 1 saves the trial land's dungeon as {missions['10005']}, not 3 free challenges")
refreshes = [c.get("result") for c in day2.get("changes", []) if c.get("type") == "DBDailyMissionRefreshEvent"]
if refreshes != ["SUCCESS"]:
    problems.append(f"day 2 lists the daily dungeon refresh as {refreshes}, not once succeeding")
if [c for c in day1.get("changes", []) if c.get("type") == "DBDailyMissionRefreshEvent"]:
    problems.append("day 1 refreshes the daily dungeons it has just created")

# trial land
want = {"difficulty": 1, "layer": 1, "passLayer": 0, "challenges": 3, "dailyRewards": [], "helpRewards": []}
saved = day1.get("saved", {})
if saved.get("trialLand") != want:
    problems.append(f"day 1 saves the trial land as {saved.get('trialLand')}, not {want}")
keys = list(saved)
if "trialLand" not in keys or "dailyMissions" not in keys or keys.index("trialLand") != keys.index("dailyMissions") + 1:
    problems.append(f"the trial land does not follow the daily dungeons in saved: {keys}")
refreshes = [c.get("result") for c in day2.get("changes", []) if c.get("type") == "DBTrialLandRefreshEvent"]
if refreshes != ["SUCCESS"]:
    problems.append(f"day 2 lists the trial land refresh as {refreshes}, not once succeeding")
if day2.get("saved", {}).get("trialLand") != want:
    problems.append(f"day 2 saves the trial land as {day2.get('saved', {}).get('trialLand')}, not {want}")

for p in problems:
    print(f"daily and trial: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for day in day1 day2; do
    cmp -s "$work/$day-1.json" "$work/$day-2.json" ||
        fail "the two passes' $day reports differ: $(diff "$work/$day-1.json" "$work/$day-2.json" | head -n 4 | tr '\n' ' ')"
    cmp -s "$work/$day-1.log" "$work/$day-2.log" ||
        fail "the two passes' $day logs differ: $(diff "$work/$day-1.log" "$work/$day-2.log" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "daily and trial: the daily dungeons and the trial land saved at the menu and reset on the next day; reruns identical"
fi
exit $failed
