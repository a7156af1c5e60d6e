#!/usr/bin/env bash
# Headless runs over the off-device publisher platform: the start-up's platform calls in order, a
# refused and a never-answered sign-in, broken platform scripts, and no secret in the log.
#
#   platform_runs.sh GAME_BINARY COMPILED_CONTENT TABLEC_BINARY
set -u

game="${1:?usage: platform_runs.sh GAME COMPILED_CONTENT TABLEC}"
compiled="${2:?usage: platform_runs.sh GAME COMPILED_CONTENT TABLEC}"
tablec="${3:?usage: platform_runs.sh GAME COMPILED_CONTENT TABLEC}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/platform-runs.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "platform runs: $1; last lines:"
    tail -n 15 "$2" | sed 's/^/  /'
    failed=1
}

# Every line of $2 (one extended regular expression a line), in this order, in the log $1.
in_order() {
    python3 - "$1" "$2" << 'PY'
import re, sys
log = open(sys.argv[1], encoding="utf-8").read().splitlines()
wanted = [w for w in sys.argv[2].splitlines() if w]
i = 0
for line in log:
    if i < len(wanted) and re.search(wanted[i], line):
        i += 1
if i < len(wanted):
    print("missing, in order: " + wanted[i])
    sys.exit(1)
PY
}

# A clean start reaches the menu on the platform's sign-in; the start-up's platform calls in order,
# each billing call on a new billing helper.
log="$work/clean.log"
"$game" --launch Test.IsGuide=false --data "$work/clean" --seconds 10 --device "$here/two-interfaces.device.json" > "$log" 2>&1
status=$?
order='Platform instance com\.brimlea\.advert\.BrimleaAdManager\.getInstance\(\)$
Platform static com\.brimlea\.advert\.BrimleaAdManager\.setRepeatTime\(120\)$
Platform static com\.brimlea\.core\.BrimleaSdk\.initApi\(".*", <secret>, activity\)$
Platform static com\.brimlea\.core\.BrimleaSdk\.init\(activity, .*, <secret>, .*\)$
Platform instance com\.brimlea\.googlepay\.PayUtil\.new\(\)$
Platform call com\.brimlea\.googlepay\.PayUtil\.querySkuDetail\(activity, <[0-9]+ bytes>\)$
Platform instance com\.brimlea\.googlepay\.PayUtil\.new\(\)$
Platform call com\.brimlea\.googlepay\.PayUtil\.queryPurchases\(activity, "inapp"\)$
Platform instance com\.brimlea\.googlepay\.PayUtil\.new\(\)$
Platform call com\.brimlea\.googlepay\.PayUtil\.checkPurchases\(activity, "inapp"\)$
进入流程=======>主页流程$'
if [[ $status -ne 0 ]]; then
    fail "the clean start exited with $status, not 0" "$log"
elif ! problem=$(in_order "$log" "$order"); then
    fail "the clean start: $problem" "$log"
else
    echo "platform runs: the clean start reaches the menu after the platform calls in order"
fi

# A refused sign-in keeps the start-up on the launch page, which shows the platform's message.
log="$work/denied.log"
"$game" --launch Test.IsGuide=false --data "$work/denied" --seconds 20 --platform "$here/signin-denied.platform.json" > "$log" 2>&1
status=$?
if [[ $status -ne 4 ]]; then
    fail "a refused sign-in exited with $status, not 4" "$log"
elif ! grep -q -F 'Launch page warning (height 300): Google Login failed,' "$log" ||
    ! grep -q -E '^ +denied$' "$log"; then
    fail "a refused sign-in: the launch page does not show \"Google Login failed,\\n denied\"" "$log"
elif ! grep -q -E 'still waiting for .*the SDK sign-in' "$log"; then
    fail "a refused sign-in: the still-waiting line does not name the sign-in" "$log"
else
    echo "platform runs: a refused sign-in holds on the launch page, exit status 4"
fi

# A sign-in that never comes holds the same way, naming it.
log="$work/never.log"
"$game" --launch Test.IsGuide=false --data "$work/never" --seconds 12 --platform "$here/signin-never.platform.json" > "$log" 2>&1
status=$?
if [[ $status -ne 4 ]] || ! grep -q -E 'held in .* waiting for .*the SDK sign-in' "$log"; then
    fail "a sign-in that never comes exited with $status (not 4) or was not named" "$log"
else
    echo "platform runs: a sign-in that never comes holds, exit status 4"
fi

# Broken platform scripts end the run with the start-up error code, naming file and member or byte.
printf '{"format": "platform/1", "video": tru' > "$work/cut.platform.json"
# A script that is not there is a bad command line, caught before the run starts.
for entry in "$here/broken-member.platform.json|member \"pay\"|1" "$work/cut.platform.json|at byte|1" \
    "$work/missing.platform.json|missing.platform.json: no such file|2"; do
    IFS='|' read -r file where expected <<< "$entry"
    log="$work/broken.log"
    "$game" --launch Test.IsGuide=false --data "$work/broken" --seconds 2 --platform "$file" > "$log" 2>&1
    status=$?
    if [[ $status -ne $expected ]] || ! grep -q -F "$(basename "$file")" "$log" || ! grep -q -F "$where" "$log"; then
        fail "the broken script $(basename "$file") exited with $status (not $expected) or did not name $where" "$log"
    else
        echo "platform runs: the broken script $(basename "$file") stops the start, exit status $expected"
    fi
done

# A marked secret and key are sent to the platform but never logged.
marked="$work/marked"
mkdir -p "$marked"
cp -R "$compiled/." "$marked/"
settings="$marked/Assets/GameMain/Configs/LaunchSettings.json"
python3 - "$settings" << 'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path, encoding="utf-8"))
doc["AdManagerSettings"]["AndroidGameSecret"] = "MARKED-SECRET-7f3a9c"
doc["AdManagerSettings"]["AttributionDevKey"] = "MarkedKey0123456789xyz"
json.dump(doc, open(path, "w", encoding="utf-8"), ensure_ascii=False)
PY
"$tablec" manifest "$marked" > /dev/null || { echo "platform runs: tablec manifest failed"; exit 1; }
log="$work/marked.log"
"$game" --launch Test.IsGuide=false --data "$work/marked-data" --content "$marked" --seconds 10 > "$log" 2>&1
status=$?
if [[ $status -ne 0 ]]; then
    fail "the run with marked settings exited with $status, not 0" "$log"
elif grep -q -e 'MARKED-SECRET-7f3a9c' -e 'MarkedKey0123456789xyz' "$log" "$work/marked-data"/*.json 2>/dev/null; then
    fail "the marked secret or key was logged or stored" "$log"
else
    echo "platform runs: the marked secret and key are never logged"
fi

exit $failed
