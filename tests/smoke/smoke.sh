#!/usr/bin/env bash
# Headless smoke runs of the whole game, each on a fresh, empty data folder through the whole loop
# (start-up, the menu, the test pilot's chapter battle, the menu again): the battle sent back after 5
# seconds; the three waves of stage 1011 won through the pilot's enemy clears, twice with the same seed,
# logs and reports compared; stage 1011 fought by the starting shotgun alone for a minute (that run ends
# in the battle), twice, compared the same way; the boss stage 1021 won the same way; the battle lost when the
# pilot kills the squad. A run fails when it does not end cleanly
# (exit status 0 and the summary line of a run that ended in the menu with the player data saved), does
# not go round the loop, lacks the lines of its battle, or logs an error-level line that the allow-list
# does not excuse.
#
#   smoke.sh GAME_BINARY ALLOW_LIST [SECONDS]
#
# The allow-list holds one extended regular expression per line (blank lines and lines starting with
# '#' are ignored); an error or fatal line is allowed when any pattern matches it.
set -u

game="${1:?usage: smoke.sh GAME_BINARY ALLOW_LIST [SECONDS]}"
allow="${2:?usage: smoke.sh GAME_BINARY ALLOW_LIST [SECONDS]}"
seconds="${3:-30}"

if [[ ! -x "$game" ]]; then
    echo "smoke: the game binary $game is missing or not executable" >&2
    exit 1
fi
if [[ ! -r "$allow" ]]; then
    echo "smoke: cannot read the allow-list $allow" >&2
    exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/game-smoke.XXXXXX")"
trap 'rm -rf "$work"' EXIT
log="$work/run.log"
patterns="$work/patterns"
grep -v -E '^[[:space:]]*(#|$)' "$allow" > "$patterns" || true

failed=0

# One run of the game on a data folder, checked: exit status 0, the loop from the menu into the battle
# and back, the summary line of a clean run in the menu, settings saved, no error line outside the
# allow-list, and every further pattern (extended regular expressions) in the log. With STAY_IN_BATTLE=1
# the run may end in the battle it entered: the loop back to the menu is not asked for.
#   check_run NAME DATA_DIR LOG "PATTERN..." -- GAME_ARGS...
check_run() {
    local name="$1" data="$2" log="$3" wanted="$4"
    local where='主页流程 \(ProcedureMenu\)' loop='主页流程|从主页切换战斗过渡流程|战斗流程|从战斗回到主页过渡流程|主页流程'
    if [[ "${STAY_IN_BATTLE:-0}" == 1 ]]; then
        where='(主页流程 \(ProcedureMenu\)|战斗流程 \(ProcedureBattle\))'
        loop='主页流程|从主页切换战斗过渡流程|战斗流程'
    fi
    shift 5
    "$game" --launch Test.IsGuide=false --data "$data" "$@" > "$log" 2>&1
    local status=$?
    local bad=0
    local entered="$work/$name.entered" errors="$work/$name.errors" unexpected="$work/$name.unexpected"
    if [[ $status -ne 0 ]]; then
        echo "smoke ($name): the game exited with status $status"
        bad=1
    fi
    # The procedures entered, in order, must hold the loop: menu, battle scene change, battle, the
    # change back, and the menu again.
    sed -n 's/.*进入流程=======>//p' "$log" > "$entered"
    if ! tr '\n' '|' < "$entered" | grep -q "$loop"; then
        echo "smoke ($name): the run did not go from the menu into the battle and back; procedures entered:"
        sed 's/^/  /' "$entered"
        bad=1
    fi
    if ! tail -n 1 "$log" | grep -q -E "^\[Info\] Game ended: .* in $where, player data saved .*, exit status 0\.\$"; then
        echo "smoke ($name): the run does not end with the summary of a clean run in the menu"
        bad=1
    fi
    if [[ ! -s "$data/settings.json" ]]; then
        echo "smoke ($name): no settings were saved in the data folder"
        bad=1
    fi
    grep -E '^\[(Error|Fatal)\]' "$log" > "$errors" || true
    if [[ -s "$patterns" ]]; then
        grep -v -E -f "$patterns" "$errors" > "$unexpected" || true
    else
        cp "$errors" "$unexpected"
    fi
    if [[ -s "$unexpected" ]]; then
        echo "smoke ($name): error lines outside the allow-list:"
        sed 's/^/  /' "$unexpected"
        bad=1
    fi
    local pattern
    while IFS= read -r pattern; do
        [[ -z "$pattern" ]] && continue
        if ! grep -q -E "$pattern" "$log"; then
            echo "smoke ($name): the log lacks: $pattern"
            bad=1
        fi
    done <<< "$wanted"
    if [[ $bad -ne 0 ]]; then
        echo "smoke ($name): last lines of the run:"
        tail -n 40 "$log" | sed 's/^/  /'
        failed=1
    fi
}

# Two runs with the same options on an emptied data folder at the same path ($work/NAME), each checked by
# check_run and writing the pilot's report: their logs and their reports ($work/NAME1.json and
# NAME2.json) must be identical.
#   run_twice NAME "PATTERN..." -- GAME_ARGS...
run_twice() {
    local name="$1" wanted="$2" run
    shift 3
    for run in 1 2; do
        rm -rf "$work/$name" "$work/report.json"
        check_run "$name$run" "$work/$name" "$work/$name$run.log" "$wanted" -- "$@" --report "$work/report.json"
        if [[ -f "$work/report.json" ]]; then
            mv "$work/report.json" "$work/$name$run.json"
        else
            echo "smoke ($name$run): no report was written"
            failed=1
        fi
    done
    if ! cmp -s "$work/${name}1.log" "$work/${name}2.log"; then
        echo "smoke ($name): two runs with the same seed printed different logs:"
        diff "$work/${name}1.log" "$work/${name}2.log" | head -n 20 | sed 's/^/  /'
        failed=1
    fi
    if ! cmp -s "$work/${name}1.json" "$work/${name}2.json"; then
        echo "smoke ($name): two runs with the same seed wrote different reports:"
        diff "$work/${name}1.json" "$work/${name}2.json" | head -n 20 | sed 's/^/  /'
        failed=1
    fi
}

# The battle sent back by the pilot after 12 seconds (its opening plot read by the autoplay, then the
# count-in). Entering the battle phase sets up the squad's skill pool: hero 1001's starting skill gets its
# controller.
check_run back "$work/data" "$work/back.log" '^\[Info\] skill pool: 1024 level 1$' -- \
    --seconds "$seconds" --enter 0:1011 --back-after 12 --autoplay

# The chapter's waves with the squad at rest: the pilot's clears every 2 s end the three natural waves
# of stage 1011 (10, 15 and 20 normal enemies), the protection time passes, the stage is won and passed
# (the next stage unlocks) and the pilot taps the finish form's back button. Twice with the same seed on
# an emptied data folder at the same path: the logs and the pilot's reports must be identical, and the
# report holds the one chapter battle with its batches, its enemies and its finish.
waves_wanted='进入=>章节模式-预加载数据阶段
进入=>章节模式-结算阶段
Plot group 1 shown
开始刷新第1波怪
开始刷新第2波怪
开始刷新第3波怪
所有怪物生成完成！
保护时间已过
解锁关卡！stageId=1021
Finish form requested: MISSION_SUCESS, stage 1011
TestPilot: tapping ContinueBtn on the finish form'
# The same battle won again on the kept folder: no stage is unlocked a second time.
clear_wanted_again='Finish form requested: MISSION_SUCESS, stage 1011'
run_twice waves "$waves_wanted" -- --seconds 180 --seed 7 --enter 0:1011 --autoplay --clear-enemies-every 2
if ! python3 - "$work/waves1.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
b = r["battles"]
assert r["format"] == "report/1" and r["seed"] == 7, "format and seed"
assert len(b) == 1 and b[0]["mode"] == "CHAPTER" and b[0]["stage"] == 1011, "one chapter battle of 1011"
assert [(x["planned"], x["shown"]) for x in b[0]["batches"]] == [(10, 10), (15, 15), (20, 20)], "batches"
# The waves' 45 enemies and the one the preload phase makes at the player's first birth point.
for k in ("created", "activated", "killed"):
    assert sum(b[0]["enemies"][k].values()) == 46, k
assert b[0]["result"] == "MISSION_SUCESS", "result"
# The shipped install reports nothing to the analytics server.
assert r["sdk"]["posts"] == [], "no analytics post"
PY
then
    echo "smoke (waves): the report lacks what the battle did:"
    sed 's/^/  /' "$work/waves1.json"
    failed=1
fi

# Stage 1031 (the battle of stage 1011 without its opening plot, which only a player's taps would read)
# played by hero 1001's starting skill alone, the squad at rest and no pilot clears, for the
# default minute: the skill pool gives the shotgun its controller, and the report's skills hold the
# shotgun's hits and kills, which are among the enemies killed. Twice with seed 42 on an emptied data
# folder at the same path: the logs and the reports must be identical.
STAY_IN_BATTLE=1 run_twice skills '^\[Info\] skill pool: 1024 level 1$' -- --enter 0:1031 --seed 42
if ! python3 - "$work/skills1.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
b = r["battles"]
assert r["seed"] == 42 and len(b) == 1 and b[0]["stage"] == 1031, "one battle of stage 1031"
assert list(b[0]["skills"]) == ["1024"], "the shotgun is the only skill"
shotgun = b[0]["skills"]["1024"]
assert shotgun["hits"] > 0 and shotgun["kills"] > 0, "the shotgun hits and kills"
assert sum(b[0]["enemies"]["killed"].values()) >= shotgun["kills"], "its kills are among the enemies killed"
PY
then
    echo "smoke (skills): the report lacks the shotgun's hits and kills:"
    sed 's/^/  /' "$work/skills1.json"
    failed=1
fi

# The boss stage 1021 with the squad at rest: the pilot's clears end the waves, the boss comes with its
# warning and timeline and dies at a later clear, the stage is won and the pilot taps the finish form's
# back button.
boss_wanted='进入=>章节模式-预加载数据阶段
进入=>章节模式-结算阶段
Boss warning for monster 10040
Boss entry: the intro timeline plays
Finish form requested: MISSION_SUCESS, stage 1021
TestPilot: tapping ContinueBtn on the finish form'
check_run boss "$work/boss" "$work/boss.log" "$boss_wanted" -- \
    --seconds 300 --seed 7 --enter 0:1021 --autoplay --clear-enemies-every 5

# The campaign the won battle left: chapter 1001 holding stage 1011 passed, then 1021 unlocked. A second
# run on the same folder (not emptied) wins 1011 again, which opens nothing new: the module stays byte for
# byte as it was.
content="$(dirname "$game")/../content"
chapter_progress() {
    python3 - "$1" "$content/Assets/GameMain/Configs/LaunchSettings.json" << 'PY'
import json, sys
key = json.load(open(sys.argv[2]))["DBXorKey"].encode()
data = open(sys.argv[1], "rb").read()
module = json.loads(bytes(b ^ key[i % len(key)] for i, b in enumerate(data)).decode())
for difficulty in ("DBSimpleChapterInfoDict", "DBDifficultChapterInfoDict"):
    for chapter_id, chapter in json.loads(module[difficulty]).items():
        stages = " ".join(f"{s['stageId']}:{s['stageState']}" for s in chapter["DBStageInfoList"])
        print(f"{difficulty} {chapter_id} {stages}")
PY
}
progress="$(chapter_progress "$work/waves/Chapter.txt" 2>&1)"
if [[ "$progress" != "DBSimpleChapterInfoDict 1001 1011:2 1021:1" ]]; then
    echo "smoke (waves): the campaign after the won battle is not chapter 1001 with 1011 passed and 1021 unlocked:"
    echo "$progress" | sed 's/^/  /'
    failed=1
fi
unlock_line="$(grep -n -m1 '解锁关卡！stageId=1021' "$work/waves2.log" | cut -d: -f1)"
finish_line="$(grep -n -m1 'Finish form requested: MISSION_SUCESS' "$work/waves2.log" | cut -d: -f1)"
if [[ -z "$unlock_line" || -z "$finish_line" || "$unlock_line" -gt "$finish_line" ]]; then
    echo "smoke (waves): stage 1021 was not unlocked before the won battle's finish"
    failed=1
fi
cp "$work/waves/Chapter.txt" "$work/chapter-after-first-win"
check_run waves-again "$work/waves" "$work/waves-again.log" "$clear_wanted_again" -- \
    --seconds 180 --seed 7 --enter 0:1011 --autoplay --clear-enemies-every 2
if ! cmp -s "$work/chapter-after-first-win" "$work/waves/Chapter.txt"; then
    echo "smoke (waves): winning stage 1011 again changed the saved campaign"
    failed=1
fi

# The squad killed at 20 s: the revive offer shows its free revive, the autoplay takes it with one of the
# starting pack's advertisement tickets, and the revived squad goes on to win and back to the menu.
kill_wanted='Revive offer for hero .*: [0-9]+ s
Autoplay: tap on BattleForm.RevivePanel.Btn1
Autoplay: tap on AdsTicketForm.UseBtn
Revive offer: revived \(ticket\)
Finish form requested: MISSION_SUCESS, stage 1011
TestPilot: tapping ContinueBtn on the finish form'
check_run kill "$work/kill" "$work/kill.log" "$kill_wanted" -- --seconds 400 --enter 0:1011 --autoplay --kill-squad-at 20

if [[ $failed -ne 0 ]]; then
    exit 1
fi
exit 0
