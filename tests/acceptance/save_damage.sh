#!/usr/bin/env bash
# A player's data folder after the stage-1011 win, damaged one way at a time, as a new user might by
# hand: a changed byte in a key or member name of the chapters or the items, a value of the wrong type,
# a lost or broken settings file. Each damaged module is kept as .bad, its last good copy is read, and
# what the player won is still there: the report's saved items and stages equal those of the undamaged
# folder (battle energy aside: it refills with time, so the last good copy may hold one less). A lost or
# broken settings file grants nothing.
#
#   save_damage.sh GAME_BINARY COMPILED_CONTENT_DIR
set -u

usage="usage: save_damage.sh GAME_BINARY COMPILED_CONTENT_DIR"
game="${1:?$usage}"
content="${2:?$usage}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/save-damage.XXXXXX")"
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT
failed=0
key_file="$content/Assets/GameMain/Configs/LaunchSettings.json"

fail() {
    echo "save damage: $1"
    failed=1
}

# menu_run DATA REPORT: a short run on the menu that writes the report.
menu_run() {
    "$game" --launch Test.IsGuide=false --data "$1" --seed 42 --seconds 3 --report "$2" > "$2.log" 2>&1
}

# The win, then a run on the menu, so that every module's last good copy holds the win too.
"$game" --launch Test.IsGuide=false --data "$work/won" --seed 42 --input "$here/chapter-1011.input" --autoplay --seconds 900 \
    > "$work/win.log" 2>&1 || fail "the winning run exited with status $?"
menu_run "$work/won" "$work/settled.json" || fail "the settling run exited with status $?"
menu_run "$work/won" "$work/base.json" || fail "the base run exited with status $?"
python3 - "$work/base.json" <<'PY' || fail "the win was not saved"
import json, sys
saved = json.load(open(sys.argv[1], encoding="utf-8"))["saved"]
sys.exit(0 if saved["stages"].get("1011") == 2 and saved["items"] else 1)
PY

# damage FOLDER MODULE PYTHON_EXPRESSION: rewrites the module's plain text t as the expression gives.
damage() {
    python3 - "$key_file" "$1/$2.txt" "$3" <<'PY'
import json, sys
key = json.load(open(sys.argv[1], encoding="utf-8"))["DBXorKey"].encode()
path, change = sys.argv[2], sys.argv[3]
xor = lambda data: bytes(b ^ key[i % len(key)] for i, b in enumerate(data))
t = xor(open(path, "rb").read()).decode("utf-8")
changed = eval(change)
assert changed != t, "the damage changed nothing"
open(path, "wb").write(xor(changed.encode("utf-8")))
PY
}

# name | module (or settings) | damage | the line the log must hold (an extended regular expression)
cases=(
    "a key name changed|Chapter|t.replace('DBSimpleChapterInfoDict', 'DBSimplephapterInfoDict')|模块Chapter无法读取（键DBSimpleChapterInfoDict缺失）"
    "a record member name changed|Chapter|t.replace('stageState', 'stageStatE', 1)|模块Chapter无法读取（键DBSimpleChapterInfoDict的成员.*stageState缺失"
    "a key of the wrong type|Chapter|json.dumps(dict(json.loads(t), DBSimpleChapterInfoDict='[1]'))|模块Chapter无法读取（键DBSimpleChapterInfoDict无法读取"
    "an item member name changed|Item|t.replace('\"num\"', '\"nuM\"', 1)|模块Item无法读取（道具记录的成员[0-9]+\.num缺失"
    "an item member of the wrong type|Item|t.replace('\"num\":', '\"num\":\"x\",\"was\":', 1)|模块Item无法读取（JSON member '[0-9]+\.num'"
)
n=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name module change line <<< "$entry"
    n=$((n + 1))
    folder="$work/case-$n"
    cp -r "$work/won" "$folder"
    damage "$folder" "$module" "$change" || { fail "$name: the damage could not be made"; continue; }
    if ! menu_run "$folder" "$work/case-$n.json"; then
        fail "$name: the run exited with status $?"
        continue
    fi
    problem=""
    if ! grep -q -E -- "$line" "$work/case-$n.json.log"; then
        problem="no line matches: $line"
    elif ! ls "$folder/$module.txt.bad" > /dev/null 2>&1; then
        problem="$module.txt.bad was not kept"
    elif ! python3 - "$work/base.json" "$work/case-$n.json" <<'PY'
import json, sys
base, got = (json.load(open(p, encoding="utf-8"))["saved"] for p in sys.argv[1:3])
for saved in (base, got):
    saved["items"].pop("7003", None)  # battle energy
    saved.pop("modules", None)  # the module texts carry the energy and the save times too
sys.exit(0 if base == got else 1)
PY
    then
        problem="the saved items or stages differ from the undamaged folder's"
    fi
    if [[ -n $problem ]]; then
        fail "$name: $problem"
        tail -n 10 "$work/case-$n.json.log" | sed 's/^/  /'
    else
        echo "save damage: $name: kept as .bad, the last good copy read, the win still there"
    fi
done

# settings.json deleted, or junk: defaults, and no item granted.
for settings in deleted junk; do
    folder="$work/settings-$settings"
    cp -r "$work/won" "$folder"
    if [[ $settings == deleted ]]; then rm "$folder/settings.json"; else echo 'not {settings' > "$folder/settings.json"; fi
    menu_run "$folder" "$work/settings-$settings.json" || fail "settings $settings: the run exited with status $?"
    if grep -q '初始配置发放' "$work/settings-$settings.json.log"; then
        fail "settings $settings: the starting pack was granted again"
    fi
    python3 - "$work/base.json" "$work/settings-$settings.json" <<'PY' || fail "settings $settings: the saved items differ"
import json, sys
base, got = (json.load(open(p, encoding="utf-8"))["saved"]["items"] for p in sys.argv[1:3])
sys.exit(0 if base == got else 1)
PY
    echo "save damage: settings.json $settings: defaults, nothing granted"
done

[[ $failed -eq 0 ]] && echo "save damage: every damaged module was read from its last good copy"
exit $failed
