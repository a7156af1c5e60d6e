#!/usr/bin/env bash
# Headless starts on a device of 4,096 MB (2,048 MB of graphics memory) in a language the game does not
# speak: the first start settles on traditional Chinese and medium quality and unlocks only what level 1
# allows; a later start on a bigger device keeps the stored quality.
#
#   device_settings.sh GAME_BINARY
set -u

game="${1:?usage: device_settings.sh GAME}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/device-settings.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "device settings: $1; last lines:"
    tail -n 15 "$2" | sed 's/^/  /'
    failed=1
}

setting() {
    python3 -c 'import json,sys; print(json.load(open(sys.argv[1], encoding="utf-8")).get(sys.argv[2], ""))' \
        "$work/data/settings.json" "$1"
}

log="$work/first.log"
"$game" --launch Test.IsGuide=false --data "$work/data" --device "$here/japanese.device.json" --seconds 10 > "$log" 2>&1
status=$?
unlocks="$(grep -o '[^ ]*解锁！$' "$log" | sed 's/.*\]//; s/^ *//' | sort | tr '\n' ' ')"
if [[ $status -ne 0 ]]; then
    fail "the first start exited with $status, not 0" "$log"
elif [[ "$(setting Setting.Language)" != "ChineseTraditional" ]]; then
    fail "the first start stored the language '$(setting Setting.Language)', not ChineseTraditional" "$log"
elif [[ "$(setting Setting.QualityLevel)" != "1" ]]; then
    fail "the first start stored quality '$(setting Setting.QualityLevel)', not 1" "$log"
elif ! grep -q "初始语言设置完成，当前语言为：'ChineseTraditional'\." "$log"; then
    fail "the first start did not log its language" "$log"
elif ! grep -q '初始化变体设置完成\.' "$log"; then
    fail "the first start did not log its resource variant" "$log"
elif [[ "$unlocks" != "背包解锁！ 角色解锁！ " && "$unlocks" != "角色解锁！ 背包解锁！ " ]]; then
    fail "the first start unlocked '$unlocks', not only the backpack and the heroes" "$log"
else
    echo "device settings: the first start stores ChineseTraditional and quality 1 and unlocks the backpack and the heroes"
fi

log="$work/second.log"
"$game" --launch Test.IsGuide=false --data "$work/data" --device "$here/japanese-8192.device.json" --seconds 10 > "$log" 2>&1
status=$?
if [[ $status -ne 0 ]]; then
    fail "the later start exited with $status, not 0" "$log"
elif [[ "$(setting Setting.QualityLevel)" != "1" ]]; then
    fail "the later start on 8,192 MB changed the quality to '$(setting Setting.QualityLevel)'" "$log"
else
    echo "device settings: a later start on 8,192 MB keeps quality 1"
fi

exit $failed
