#!/usr/bin/env bash
# Headless runs of the whole game on hostile input: command-line files, install settings and game
# configuration holding a number beyond a double, a UI package with a broken item, a battle scene and a
# player module nested 100,000 deep. Each run must end with its status and a line naming the file at
# fault, never with a crash.
#
#   hostile_runs.sh GAME_BINARY COMPILED_CONTENT_DIR TABLEC_BINARY
set -u

usage="usage: hostile_runs.sh GAME_BINARY COMPILED_CONTENT_DIR TABLEC_BINARY"
game="${1:?$usage}"
content="${2:?$usage}"
tablec="${3:?$usage}"
work="$(mktemp -d "${TMPDIR:-/tmp}/game-hostile.XXXXXX")"
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT
failed=0
case_no=0

# An edited copy of the compiled content; $1 names the copy.
content_copy() {
    rm -rf "$work/$1"
    cp -r "$content" "$work/$1"
    echo "$work/$1"
}

# Writes the content copy $1's manifest again after an edit, so that the edited file reaches its own
# reader instead of failing the manifest check.
reseal() {
    "$tablec" manifest "$1" > /dev/null || { echo "hostile: tablec manifest $1 failed"; exit 1; }
}

# Gives the first item of UI package $2 in the content copy $1 a place of one number ("xy":[1]).
break_first_item() {
    python3 - "$1/Assets/GameMain/UI/FGUI/$2/$2_fui.bytes" <<'EOF'
import json, sys
path = sys.argv[1]
package = json.load(open(path, encoding="utf-8"))
package["items"][0]["xy"] = [1]
json.dump(package, open(path, "w", encoding="utf-8"), ensure_ascii=False)
EOF
}

# run NAME EXPECTED_STATUS LINE_PATTERN -- GAME_ARGS...: runs the game and checks its exit status and
# that some log line matches the pattern (an extended regular expression).
run() {
    local name="$1" expected="$2" pattern="$3"
    shift 4
    case_no=$((case_no + 1))
    local log="$work/run$case_no.log"
    "$game" --launch Test.IsGuide=false --data "$work/data$case_no" "$@" > "$log" 2>&1
    local status=$?
    local problem=""
    if [[ $status -ge 128 ]]; then
        problem="it crashed (status $status)"
    elif [[ "$expected" != "any" && $status -ne $expected ]]; then
        problem="it exited with status $status, not $expected"
    elif ! grep -q -E "$pattern" "$log"; then
        problem="no line matches '$pattern'"
    fi
    if [[ -n "$problem" ]]; then
        echo "hostile: $name: $problem; last lines:"
        tail -n 15 "$log" | sed 's/^/  /'
        failed=1
    else
        echo "hostile: $name: status $status, as expected"
    fi
}

overflow='1e400'

# Command-line files.
echo "{\"format\":\"device/1\",\"dpi\":$overflow}" > "$work/device.json"
run "a device file with $overflow" 1 "device\.json.*number overflow" -- --content "$content" --device "$work/device.json"
echo "{\"format\":\"input/1\",\"frames\":[{\"frame\":1,\"axis\":[$overflow,0]}]}" > "$work/input.json"
run "an input script with $overflow" 1 "input\.json.*number overflow" -- --content "$content" --input "$work/input.json"

# Install settings and the game configuration.
copy="$(content_copy launch)"
sed -i "s/\"TestRoleMoveSpeed\": *[0-9.]*/\"TestRoleMoveSpeed\": $overflow/" "$copy/Assets/GameMain/Configs/LaunchSettings.json"
reseal "$copy"
run "install settings with $overflow" 1 "LaunchSettings\.json.*number overflow" -- --content "$copy" --seconds 5
copy="$(content_copy config)"
sed -i "s/\"TEST_CHAPTER_INDEX\": *[0-9]*/\"TEST_CHAPTER_INDEX\": $overflow/" "$copy/Assets/GameMain/Configs/GameConfig.json"
reseal "$copy"
run "a game configuration with $overflow" 1 "GameConfig\.json.*number overflow" -- --content "$copy" --seconds 5

# A package that no start-up step waits for, with an item whose place is one number: its load fails
# naming it and the game goes on to the menu.
copy="$(content_copy package)"
break_first_item "$copy" Ui_Common
reseal "$copy"
run "a UI package item with \"xy\":[1]" 0 "Ui_Common_fui\.bytes.*items\[0\]: member 'xy'" -- --content "$copy" --seconds 20
if ! grep -q '进入流程=======>主页流程' "$work/run$case_no.log"; then
    echo "hostile: the run with a broken Ui_Common did not reach the menu"
    failed=1
fi

# The same fault in the package of a form the preparation opens (on a device of high quality, whose
# start-up pre-opens its forms): the start-up cannot go on without the form, so the run ends with the
# start-up error status, naming the form and its package.
copy="$(content_copy form)"
break_first_item "$copy" Ui_MenuReadyBattleForm
reseal "$copy"
echo '{"format":"device/1","memoryMB":8192,"graphicsMemoryMB":2048}' > "$work/high.device.json"
run "a pre-opened form's package with \"xy\":[1]" 1 "准备流程: the start-up cannot open the form .*MenuReadyBattleForm.*Ui_MenuReadyBattleForm" \
    -- --content "$copy" --seconds 20 --device "$work/high.device.json"

# Without the menu's UI package the menu form cannot open: there is no game to go on with, so the run
# ends with the start-up error status, naming the package, on standard error too.
copy="$(content_copy no-menu-package)"
rm -rf "$copy/Assets/GameMain/UI/FGUI/Ui_Menu"
reseal "$copy"
run "no Ui_Menu package" 1 "^\[Fatal\] 主页流程: the menu cannot open the form .*Ui_Menu" -- --content "$copy" --seconds 20
if ! grep -q "^game: .*主页流程: the menu cannot open the form" "$work/run$case_no.log"; then
    echo "hostile: the fatal line of the run without Ui_Menu is not on standard error"
    failed=1
fi

# Without the battle's UI package the pilot's battle cannot be played as a player would: the pilot's
# entry ends the run with its own status, naming the package.
copy="$(content_copy no-battle-package)"
rm -rf "$copy/Assets/GameMain/UI/FGUI/Ui_Battle"
reseal "$copy"
run "no Ui_Battle package for the pilot's battle" 5 "^\[Error\] TestPilot: the CHAPTER battle on stage 1011 cannot be played: the form .*Ui_Battle" \
    -- --content "$copy" --enter 0:1011 --autoplay --seconds 30

# A battle scene nested 100,000 deep: the change into the battle reports the scene and the run goes
# on without a crash.
copy="$(content_copy scene)"
python3 - "$copy/Assets/GameMain/Scenes/Chapter01.scene" <<'EOF'
import sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read().rstrip()
assert text.endswith("}")
open(path, "w", encoding="utf-8").write(text[:-1] + ',"deep":' + "[" * 100000 + "]" * 100000 + "}")
EOF
reseal "$copy"
run "a battle scene nested 100,000 deep" any "Chapter01\.scene: invalid JSON at byte [0-9]+: arrays and objects nest deeper than 512" \
    -- --content "$copy" --enter 0:1011 --seconds 20

# A player module nested 100,000 deep: the module is kept aside and read afresh, the game reaches
# the menu.
mkdir -p "$work/data$((case_no + 1))"
python3 - "$content/Assets/GameMain/Configs/LaunchSettings.json" "$work/data$((case_no + 1))/Player.txt" <<'EOF'
import json, sys
key = json.load(open(sys.argv[1]))["DBXorKey"].encode()
text = ('{"PlayerInfo":"' + "[" * 100000 + '"}').encode()
open(sys.argv[2], "wb").write(bytes(b ^ key[i % len(key)] for i, b in enumerate(text)))
EOF
run "a player module nested 100,000 deep" 0 "DB存储数据不完整" -- --content "$content" --seconds 10
if ! ls "$work/data$case_no"/Player.txt.bad* > /dev/null 2>&1; then
    echo "hostile: the damaged player module was not kept aside"
    failed=1
fi

exit $failed
