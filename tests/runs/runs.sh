#!/usr/bin/env bash
# A table of headless runs of the game, each with the exit status it must end with and the line its log
# must hold: a clean run, the holds (a start-up or scene change still waiting when the run ends), the
# test pilot's refusals, content that is not compiled or was changed after the build, a bad option, bad
# members of the install settings on the command line. Every run keeps the new-player guide off.
#
#   runs.sh GAME_BINARY TABLEC_BINARY COMPILED_CONTENT SOURCE_CONTENT
set -u

game="${1:?usage: runs.sh GAME TABLEC COMPILED_CONTENT SOURCE_CONTENT}"
tablec="${2:?usage: runs.sh GAME TABLEC COMPILED_CONTENT SOURCE_CONTENT}"
compiled="${3:?usage: runs.sh GAME TABLEC COMPILED_CONTENT SOURCE_CONTENT}"
source_content="${4:?usage: runs.sh GAME TABLEC COMPILED_CONTENT SOURCE_CONTENT}"

work="$(mktemp -d "${TMPDIR:-/tmp}/game-runs.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0

# A copy of the compiled content (manifest included) to change.
copy_content() {
    mkdir -p "$work/$1"
    cp -R "$compiled/Assets" "$compiled/manifest.json" "$work/$1/"
    echo "$work/$1"
}

# Cuts a compiled table after the first half of its rows (a row is its 7-bit encoded length and that many
# bytes), so what is left is a well-formed table with fewer rows.
cut_at_row_boundary() {
    python3 - "$1" << 'PY'
import sys
path = sys.argv[1]
data = open(path, "rb").read()
ends, pos = [], 0
while pos < len(data):
    length, shift = 0, 0
    while True:
        byte = data[pos]; pos += 1
        length |= (byte & 0x7F) << shift; shift += 7
        if byte < 0x80: break
    pos += length
    ends.append(pos)
open(path, "wb").write(data[:ends[len(ends) // 2 - 1]])
PY
}

cut="$(copy_content cut)"
item="Assets/GameMain/Configs/DataTables/Item.bytes"
item_length=$(stat -c %s "$cut/$item")
cut_at_row_boundary "$cut/$item"
cut_length=$(stat -c %s "$cut/$item")

broken="$(copy_content broken-scene)"
echo '{ "format": "scene/1", "name": ' > "$broken/Assets/GameMain/Scenes/Chapter01.scene"
"$tablec" manifest "$broken" > /dev/null || { echo "runs: tablec manifest failed"; exit 1; }

# name | exit status | the line the log must hold (an extended regular expression) | options
cases=(
    "clean run|0|^\[Info\] Game ended: [0-9]+ frames, 12\.000 s simulated, in 主页流程 \(ProcedureMenu\), player data saved \([0-9]+ files written\), exit status 0\.$|--seconds 12"
    "a new player's starting pack|0|^\[Info\] 添加道具成功！id=1002 addNum=200$|--seconds 30"
    "clean run with --log-time|0|^ +[0-9]+ +[0-9]+\.[0-9]{3}s \[Info\] 进入流程=======>主页流程$|--seconds 12 --log-time"
    "the splash still running|4|^\[Error\] Game ended: [0-9]+ frames, 1\.000 s simulated, held in 闪屏流程 \(ProcedureSplash\) waiting for the end of the splash, player data saved \([0-9]+ files written\), exit status 4\.$|--seconds 1"
    "a table cut at a row boundary|4|held in 预加载流程 \(ProcedurePreload\) waiting for $item, .*exit status 4\.$|--seconds 12 --content $cut"
    "the cut table's load failure|4|^\[Error\] Can not load data table '$item' .* does not match the content manifest: expected $item_length bytes, found $cut_length'|--seconds 12 --content $cut"
    "a broken battle scene|4|held in 从主页切换战斗过渡流程 \(ProcedureChangeSceneMenuToBattle\) waiting for Assets/GameMain/Scenes/Chapter01\.scene, Chapter01_Res, .*exit status 4\.$|--seconds 20 --enter 0:1011 --content $broken"
    "a chapter stage the tables lack|5|^\[Error\] TestPilot: cannot enter a CHAPTER battle on stage 999999: the table ChapterStage has no stage 999999|--seconds 20 --enter 0:999999"
    "a daily stage the tables lack|5|^\[Error\] TestPilot: cannot enter a SPIDER battle on stage 1011: the table DailyMissionStage has no stage 1011|--seconds 20 --enter SPIDER:1011"
    "a stage without scene configuration|5|^\[Error\] TestPilot: cannot enter a ROADOFTRIAL battle on stage 1000103: its row in the table DailyMissionStage names no scene configuration\.$|--seconds 20 --enter 5:1000103"
    "the source content|1|^\[Error\] --content $source_content is not compiled content: .* Use the compiled content of the build, $compiled \(the default\)|--content $source_content"
    "a bad option|2|^game: unknown option '--bogus'; see game --help$|--bogus"
    "a misspelt install setting|2|^game: .*--launch.*unknown member 'Test\.IsGuid'.*; see game --help$|--launch Test.IsGuid=false"
    "an install setting of the wrong type|2|^game: .*--launch.*member 'Test\.IsGuide' must be true or false, got '3'.*; see game --help$|--launch Test.IsGuide=3"
)

n=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name expected line options <<< "$entry"
    n=$((n + 1))
    log="$work/run-$n.log"
    # shellcheck disable=SC2086 # the options are words
    "$game" --launch Test.IsGuide=false --data "$work/data-$n" $options > "$log" 2>&1
    status=$?
    problem=""
    if [[ $status -ne $expected ]]; then
        problem="exited with $status, not $expected"
    elif ! grep -q -E -- "$line" "$log"; then
        problem="has no line matching: $line"
    elif [[ $expected -ne 2 ]] && ! tail -n 1 "$log" | grep -q "^\[[A-Za-z]*\] Game ended: .*, exit status $expected\.$\|^ *[0-9]* *[0-9.]*s \[[A-Za-z]*\] Game ended: .*, exit status $expected\.$"; then
        problem="does not end with the summary line"
    elif [[ $expected -eq 2 ]] && [[ $(grep -c '' "$log") -ne 1 ]]; then
        problem="printed $(grep -c '' "$log") lines, not one"
    fi
    if [[ -n $problem ]]; then
        echo "runs: $name (${options}) $problem; last lines:"
        tail -n 15 "$log" | sed 's/^/  /'
        failed=1
    else
        echo "runs: $name: exit status $status"
    fi
done

# The video sidecars ship with the compiled content, where the video player reads them, byte for byte.
for sidecar in "$source_content"/StreamingAssets/*.json; do
    [[ -e "$sidecar" ]] || continue
    if ! cmp -s "$sidecar" "$compiled/StreamingAssets/$(basename "$sidecar")"; then
        echo "runs: the compiled content lacks StreamingAssets/$(basename "$sidecar") as shipped"
        failed=1
    fi
done
exit $failed
