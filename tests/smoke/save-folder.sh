#!/usr/bin/env bash
# Headless runs of `game` over save folders it must not harm:
#   - a save-file key ("DBXorKey") of the wrong length ends the run with status 1 and one error naming
#     the setting (never the key), before the data folder is touched;
#   - a data folder without write permission, for SECONDS (default 300) of menu, logs at most one error
#     per file and one summary line, ends with status 0, and leaves every file as it was.
# Write permission means nothing to root, so as root the second run is made as the user "nobody" when
# there is one (else it is skipped; the game tests refuse the writes in the file layer instead).
#
#   save-folder.sh GAME_BINARY [SECONDS]
set -u

game="${1:?usage: save-folder.sh GAME_BINARY [SECONDS]}"
seconds="${2:-300}"
content="$(dirname "$game")/../content"
if [[ ! -x "$game" || ! -d "$content" ]]; then
    echo "save-folder: the game binary $game or its content $content is missing" >&2
    exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/game-save-folder.XXXXXX")"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() {
    echo "save-folder: $*"
    failed=1
}

# ---- an unusable save-file key ----
cp -r "$content" "$work/content"
settings="$work/content/Assets/GameMain/Configs/LaunchSettings.json"
short_key="$(printf 'k%.0s' $(seq 45))"
sed -i -E "s/(\"DBXorKey\"[[:space:]]*:[[:space:]]*\")[^\"]*\"/\1$short_key\"/" "$settings"
grep -q "$short_key" "$settings" || fail "could not set a short key in $settings"
"$game" --launch Test.IsGuide=false --content "$work/content" --data "$work/key-data" --seconds 5 > "$work/key.log" 2>&1
status=$?
[[ $status -eq 1 ]] || fail "a 45-character save-file key ended with status $status, not 1"
errors="$(grep -E '^\[(Error|Fatal)\]' "$work/key.log")"
[[ "$(grep -c . <<< "$errors")" -eq 1 ]] || fail "a short save-file key logged other than one error: $errors"
grep -q 'DBXorKey' <<< "$errors" || fail "the key error does not name the setting: $errors"
grep -q "$short_key" "$work/key.log" && fail "the log shows the save-file key"
if [[ -n "$(ls -A "$work/key-data" 2>/dev/null)" ]]; then
    fail "a run with an unusable key wrote to its data folder: $(ls -A "$work/key-data")"
fi

# ---- a data folder that refuses writes ----
as_player=()
if [[ $(id -u) -eq 0 ]]; then
    if id nobody > /dev/null 2>&1 && command -v setpriv > /dev/null; then
        as_player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
        chmod 755 "$work"
    else
        echo "save-folder: running as root with no user to drop to; the read-only run is skipped"
        exit $failed
    fi
fi
data="$work/data"
mkdir "$data"
[[ ${#as_player[@]} -gt 0 ]] && chown nobody "$data"
"${as_player[@]}" "$game" --launch Test.IsGuide=false --data "$data" --seconds 10 > "$work/first.log" 2>&1 ||
    fail "the run that makes the save ended with status $?"
[[ -e "$data/Item.txt" ]] || fail "the first run made no save"
snapshot() { (cd "$data" && find . -type f -exec sha256sum {} + | sort); }
before="$(snapshot)"
chmod -R a-w "$data"

"${as_player[@]}" "$game" --launch Test.IsGuide=false --data "$data" --seconds "$seconds" > "$work/readonly.log" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "the run over a read-only folder ended with status $status"
[[ "$(snapshot)" == "$before" ]] || fail "the read-only folder changed"
grep -q '主页流程' "$work/readonly.log" || fail "the run over a read-only folder never reached the menu"

# Beside the file errors: one summary line naming every unsaved module, and one line saying what the
# unsaved settings cost (the sign-in count).
grep -E '^\[(Error|Fatal)\]' "$work/readonly.log" | grep -v 'Setting.LoginCount' > "$work/errors" || true
summaries="$(grep -c '准备流程' "$work/errors")"
[[ $summaries -le 1 ]] || fail "$summaries summary lines"
sign_in="$(grep -E '^\[(Error|Fatal)\]' "$work/readonly.log" | grep -c 'Setting.LoginCount')"
[[ $sign_in -le 1 ]] || fail "$sign_in lines about the unsaved sign-in count"
files="$(cd "$data" && ls | sed -E 's/\.(txt|json)$//' | sort -u)"
named=0
for file in $files; do
    count="$(grep -v '准备流程' "$work/errors" | grep -c -E "/$file\.(txt|json)|模块$file[^A-Za-z]")"
    named=$((named + count))
    [[ $count -le 1 ]] || fail "$count errors about $file"
done
total="$(grep -vc '准备流程' "$work/errors")"
[[ $total -eq $named ]] || {
    fail "errors that name no file of the folder:"
    sed 's/^/  /' "$work/errors"
}

exit $failed
