#!/usr/bin/env bash
# The desktop window end to end, under a virtual display, checked by what each frame drew (its draw
# list, drawlist/1) rather than by its pixels:
# - without a display, `game --window` stops at once with one error line and a hint, exit status 1;
# - at 540x960 and at 1080x1920 on the shipped content: the menu at 5 s and the ready-battle form after
#   a tap on the battle button; the chapter battle of stage 1011 (entered by the menu's taps) with
#   --autoplay 8 s into the battle (or just before its first skill choice, if sooner) and in its second
#   wave, which the stage sends at the battle clock's 30 s, then its first skill choice and its finish form after the win (the autoplay's answers wait
#   3 s so that both can be seen; a second into the count-in before it, the count-in's mask; the moments
#   come from a headless run of the same flags, which the window run repeats frame for frame);
#   drawlist_check.py asserts on the lists, and on the 8-s picture
#   that a hero's bar is drawn over the squad with its health fill as far as its value;
# - the same battle at 540x960 with the squad killed 6 s into the fight: 8 s in, the revive offer's
#   panel and its "Btn1" are in the draw list where the stage puts them, and the picture shows them
#   there, not the background colour;
# - stage 1031 at 540x960 fought by the autoplay, 5 s after the saw man's warning: the boss
#   bar "bossInfoPanel" is drawn and its current layer "hp1" shows its colour, not the background's;
# - stage 1031 at 540x960 two seconds into its boss's intro timeline (the warning's banner gone): the
#   boss model the timeline shows (the skin the headless report gives) is drawn, and seen in the
#   picture, where the timeline's camera projects it;
# - a person's road through the window's own input: clicks at the points the draw lists give (the battle
#   button, the start button, a card at each skill choice, the finish form's continue), not UI paths;
#   the run ends back in the menu with stage 1011 passed in its report;
# - the VIP form opened from the menu's side entry on the test-content set, at 540x960, drawing its
#   grade-1 bar item and its buy button;
# - the first-charge form the menu pops on the test-content set, at 540x960, on the start after the first
#   (whose level-up tips would cover it), drawing its buy button and its three day blocks;
# - the task form opened from the menu's task entry on the test-content set, at 540x960, drawing its
#   daily tab's first task row and its activity bar;
# - the backpack opened from the menu's side entry on the test-content set raised to level 3, at 540x960,
#   drawing its choice box's cell and its first cell at the grid's top left;
# - the trial land opened from the daily dungeons' trial cell on the test-content set, at 540x960,
#   drawing its current layer and its start button;
# - the relic page opened by the menu's bottom tab and the wear form with relic 21601 worn on hero 1001,
#   on the test-content set at 540x960, drawing the page's "wearRelic" button and the form's "grid_0";
# - the hero cultivation form of hero 1001 opened from the hero list on the test-content set, at
#   540x960, drawing its up button and the banner's attack value;
# - the mall form opened by the menu's shop tab on the test-content set, at 540x960, on the start after
#   the first, drawing the chest tab's three cells with nothing over them;
# - the sign-in form opened by the menu's sign-in entry on a fresh folder of the test-content set, at
#   540x960, on the start after the first, drawing its eight day cells with nothing over them;
# - the survive-way form opened by the menu's survive-way button on the test-content set raised to level
#   5, at 540x960, on the start after the first, drawing the five task rows of page 100001 with nothing over them;
# - the settings form opened by the home page's settings button, at 540x960, drawing its window and its
#   three quality buttons with nothing over them;
# - the battle-pass form opened from the menu's side entry after the first day of
#   tests/acceptance/pass-and-cards.sh, at 540x960, drawing both level rows of the breakthrough pass and
#   its bought premium line;
# - a screenshot or a draw list whose file cannot be written gives an error line naming it, and the run
#   goes on;
# - the quick diamond offer reached by its taps, with its button and the count of its pack;
# - closing the window ends the game cleanly, with its settings saved.
# When no X server can start here, the virtual-display part is skipped with a message (exit 77, which
# the test runner reports as skipped, never as passed).
#
#   window_screenshots.sh GAME_BINARY CONTENT_DIR
#
# With WINDOW_SHOTS_DIR set, the pictures of the 540x960 runs are copied there (the README's
# pictures come from here). With WINDOW_KEEP_WORK set, the work folder (every run's log, draw lists and
# pictures) is kept, and its name printed.
set -u

game="${1:?usage: window_screenshots.sh GAME_BINARY CONTENT_DIR}"
content="${2:?usage: window_screenshots.sh GAME_BINARY CONTENT_DIR}"
here="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d "${TMPDIR:-/tmp}/game-window.XXXXXX")"
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2> /dev/null
    [[ -n "${WINDOW_KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap cleanup EXIT
[[ -z "${WINDOW_KEEP_WORK:-}" ]] || echo "window_screenshots: the work folder is $work"
# Every run keeps the new player's guide off, as the other runs that play the menu and a battle do.
quiet=(--launch Test.IsGuide=false)
# The runs go on at once where one does not wait for another's moments or draw lists (most of the time
# they wait for the real-time clock of their windows): a failure is written to a file they all share.
failures="$work/failures"
fail() {
    echo "window_screenshots: $*" | tee -a "$failures"
}
any_failed() {
    [[ -s "$failures" ]]
}
last_lines() {
    tail -n 20 "$1" | sed 's/^/\n  /'
}

# Without a display: one error line with the hint, exit 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" "${quiet[@]}" --data "$work/nodisplay" --window --seconds 1 \
    > "$work/nodisplay.log" 2>&1
status=$?
[[ $status -eq 1 ]] || fail "without a display the game exited with $status, not 1"
errors="$(grep -c '^\[Error\]' "$work/nodisplay.log")"
[[ $errors -eq 1 ]] || fail "without a display the game wrote $errors error lines, not 1"
grep -q '^\[Error\] Cannot open the window: no display.*xvfb-run.*drop --window' "$work/nodisplay.log" ||
    fail "without a display the error line gives no hint: $(head -n 3 "$work/nodisplay.log")"
if any_failed; then exit 1; fi

if ! command -v Xvfb > /dev/null 2>&1; then
    echo "window_screenshots: SKIPPED: Xvfb is not installed (scripts/install-deps installs it)"
    exit 77
fi
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# One virtual display serves every window of the script; the server takes a free display number
# itself and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2> /dev/null || break
    sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
    echo "window_screenshots: SKIPPED: no X server can start here: $(tail -n 3 "$work/xvfb.err" 2>/dev/null)"
    exit 77
fi
export DISPLAY=":$(head -n 1 "$work/display")"
# The window library keeps a few bytes of its message-bus client until the process ends.
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The unscaled time, in seconds, of the first log line (stamped by --log-time) matching a pattern.
time_of() {
    grep -m 1 -E "$2" "$1" | awk '{ sub(/s$/, "", $2); print $2 }'
}
# The sum of two times, or a time minus a number.
add() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a + b }'
}

# The moments of the autoplay run, from a headless run of the same flags (the menu's taps into stage
# 1011, the autoplay answering after 3 s): 8 s into the battle; the second wave, which the stage sends at
# the battle clock's 30 s, once it has had 3 s to come in (frames every quarter second from there, of
# which the first that shows ten enemies and a shot in the window is the battle "at 30 s"); the frame a
# second before the first card is answered; a second before the finish form's continue; a second after
# the menu is back.
battle_flags=(--input "$here/../acceptance/menu-to-1011.input" --autoplay --autoplay-wait 3 --seed 42)
timing_run() {
    "$game" "${quiet[@]}" --data "$work/timing-data" "${battle_flags[@]}" --log-time --seconds 200 > "$work/timing.log" 2>&1 ||
        fail "the headless timing run exited with $?; last lines:$(last_lines "$work/timing.log")"
}

# The menu, then the ready-battle form after a tap on the battle button.
menu_run() {
    local size=$1 shots="$work/$1"
    mkdir -p "$shots"
    "$game" "${quiet[@]}" --data "$shots/menu-data" --window --window-size "$size" \
        --input "$here/menu-ready.input" \
        --screenshot "$shots/menu.png" --screenshot-at 5 --draw-list "$shots/menu.json" \
        --screenshot "$shots/ready.png" --screenshot-at 7.5 --draw-list "$shots/ready.json" \
        --seconds 8 > "$shots/menu.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "the $size menu run exited with $status; last lines:$(last_lines "$shots/menu.log")"
}

# The quick diamond offer (309) at 540x960, reached by the taps of the quick-diamond run (the energy
# button, then the energy purchase's diamond button until the diamonds run short): its button and the
# count of its pack are drawn.
quick_run() {
    quick="$work/540x960"
    "$game" "${quiet[@]}" --data "$quick/quick-data" --window --window-size 540x960 --seed 42 \
        --input "$here/quick-diamond.input" \
        --screenshot "$quick/quick.png" --screenshot-at 6 --draw-list "$quick/quick.json" \
        --seconds 7 > "$quick/quick.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "the quick offer's window run exited with $status; last lines:$(last_lines "$quick/quick.log")"
    python3 - "$quick/quick.json" <<'PY' || fail "the quick offer was not drawn with its button and count"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
drawn = {i["path"].split("/", 1)[-1]: i for i in doc["items"] if i["kind"] == "form child"}
problems = []
if "QuickBuyOrGetItemForm.ItemBtn" not in drawn:
    problems.append("no ItemBtn")
count = drawn.get("QuickBuyOrGetItemForm.Num", {})
if count.get("text") != "X 50":
    problems.append(f"the count reads {count.get('text')!r}, not 'X 50'")
if problems:
    print(f"window_screenshots: quick.json: {', '.join(problems)}")
sys.exit(1 if problems else 0)
PY
}

# A fresh guided start on the shipped settings: the menu goes straight into stage 1011, whose opening
# plot shows its first line (a narration on the left) 1.5 s after it opened; the autoplay reads it 3 s
# after it is typed, as a slower player would.
guided_run() {
    "$game" --data "$work/guided-timing" --autoplay --autoplay-wait 3 --log-time --seconds 30 > "$work/guided-timing.log" 2>&1 ||
        fail "the headless guided start exited with $?; last lines:$(last_lines "$work/guided-timing.log")"
    plot_at="$(time_of "$work/guided-timing.log" 'Plot group 1 shown')"
    if [[ -z "$plot_at" ]]; then
        fail "the headless guided start showed no plot:$(last_lines "$work/guided-timing.log")"
    else
        "$game" --data "$work/guided-data" --window --window-size 540x960 --autoplay --autoplay-wait 3 \
            --screenshot "$work/540x960/plot.png" --screenshot-at "$(add "$plot_at" 1.5)" \
            --draw-list "$work/540x960/plot.json" --seconds "$(add "$plot_at" 2)" > "$work/guided.log" 2>&1 ||
            fail "the guided start's window run exited with $?; last lines:$(last_lines "$work/guided.log")"
        python3 - "$work/540x960/plot.json" <<'PY' || fail "the guided start's plot was not drawn with its background and speaker"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
drawn = {i["path"].split("/", 1)[-1] for i in doc["items"] if i["kind"] == "form child"}
missing = [p for p in ("PlotForm.bg", "PlotForm.left.roleName") if p not in drawn]
if missing:
    print(f"window_screenshots: plot.json lacks {missing}")
sys.exit(1 if missing else 0)
PY
    fi
}

# The first-charge form (237) as the menu pops it on the test-content set (every function open,
# purchases on), at 540x960, five seconds in: its buy button and its three day blocks are drawn. Opening
# every function raises a new player to level 2, whose level-up tips (222) would cover the form; so the
# folder has had its first start, with its level-up, before the window run, whose start raises no level
# and pops the form again (the pack is not bought).
first_charge_run() {
    local shots="$work/540x960"
    local start=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --seed 5)
    "$game" "${quiet[@]}" --data "$work/first-charge-data" "${start[@]}" --seconds 3 > "$work/first-charge-first.log" 2>&1 ||
        fail "the first start before the first-charge window run exited with $?; last lines:$(last_lines "$work/first-charge-first.log")"
    "$game" "${quiet[@]}" --data "$work/first-charge-data" --window --window-size 540x960 "${start[@]}" \
        --screenshot "$shots/first-charge.png" --screenshot-at 5 --draw-list "$shots/first-charge.json" \
        --seconds 6 > "$work/first-charge.log" 2>&1 ||
        fail "the first-charge window run exited with $?; last lines:$(last_lines "$work/first-charge.log")"
    [[ -s "$shots/first-charge.png" ]] || fail "the first-charge window run wrote no picture"
    python3 - "$shots/first-charge.json" <<'PY' || fail "the first-charge form's draw list lacks its buy button or a day block, or shows the level-up tips"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
paths = [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
wanted = ("FirstImpulseForm.recharge", "FirstImpulseForm.reward1", "FirstImpulseForm.reward2",
          "FirstImpulseForm.reward3")
missing = [p for p in wanted if not any(q.startswith(p) for q in paths)]
if missing:
    print(f"window_screenshots: the first-charge form drew no {missing} "
          f"(drew {[p for p in paths if p.startswith('FirstImpulseForm')][:20]})")
covering = sorted({p.split(".")[0] for p in paths if p.startswith("PlayerUpgradeTipsForm")})
if covering:
    print(f"window_screenshots: the first-charge shot shows the level-up tips over the form ({covering})")
sys.exit(1 if missing or covering else 0)
PY
}

# The VIP form as the menu's side entry opens it on the test-content set (every function open,
# purchases on), after the ad-removal offer has sold its pack as in tests/acceptance/vip-and-ads.sh: the
# moment comes from a headless run of the same flags, a second and a half after the tap on the entry.
vip_run() {
    local shots="$work/540x960"
    vip_flags=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch SDK.IsAdsSwitch=true
               --platform "$here/../acceptance/shop.platform.json" --input "$here/../acceptance/vip-and-ads.input" --seed 42)
    "$game" "${quiet[@]}" --data "$work/vip-timing-data" "${vip_flags[@]}" --log-time --seconds 40 > "$work/vip-timing.log" 2>&1 ||
        fail "the headless VIP timing run exited with $?; last lines:$(last_lines "$work/vip-timing.log")"
    vip_at="$(time_of "$work/vip-timing.log" 'Input tap on .*main_Icon_vip')"
    if [[ -z "$vip_at" ]]; then
        fail "the headless VIP timing run never tapped the VIP entry:$(last_lines "$work/vip-timing.log")"
    else
        "$game" "${quiet[@]}" --data "$work/vip-data" --window --window-size 540x960 "${vip_flags[@]}" \
            --screenshot "$shots/vip.png" --screenshot-at "$(add "$vip_at" 1.5)" --draw-list "$shots/vip.json" \
            --seconds "$(add "$vip_at" 2)" > "$work/vip.log" 2>&1 ||
            fail "the VIP window run exited with $?; last lines:$(last_lines "$work/vip.log")"
        [[ -s "$shots/vip.png" ]] || fail "the VIP window run wrote no picture"
        python3 - "$shots/vip.json" <<'PY' || fail "the VIP form's draw list lacks the grade-1 bar item or the buy button"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
paths = [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
missing = [p for p in ("VipForm.SelectBar.lv_1", "VipForm.BuyBtn") if not any(q.startswith(p) for q in paths)]
if missing:
    print(f"window_screenshots: the VIP form drew no {missing} (drew {[p for p in paths if p.startswith('VipForm')][:20]})")
sys.exit(1 if missing else 0)
PY
    fi
}

# The backpack opened from the menu's side entry on the test-content set raised to player level 3, at
# 540x960, after the growth road's level-3 node gave it two choice boxes (the taps of
# tests/acceptance/inventory.sh up to the backpack): the moment comes from a headless run of the same
# flags, a second and a half after the tap on the entry. Its grid draws the choice box's cell, and the
# first cell at the grid's top left, where the UI stage puts the list.
backpack_run() {
    local shots="$work/540x960"
    backpack_flags=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.TestPlayerLevel=3
                    --input "$here/backpack.input" --seed 3)
    "$game" "${quiet[@]}" --data "$work/backpack-timing-data" "${backpack_flags[@]}" --log-time --seconds 15 \
        > "$work/backpack-timing.log" 2>&1 ||
        fail "the headless backpack timing run exited with $?; last lines:$(last_lines "$work/backpack-timing.log")"
    backpack_at="$(time_of "$work/backpack-timing.log" 'Input tap on .*main_Icon_beibao')"
    if [[ -z "$backpack_at" ]]; then
        fail "the headless backpack timing run never tapped the backpack entry:$(last_lines "$work/backpack-timing.log")"
    else
        "$game" "${quiet[@]}" --data "$work/backpack-data" --window --window-size 540x960 "${backpack_flags[@]}" \
            --screenshot "$shots/backpack.png" --screenshot-at "$(add "$backpack_at" 1.5)" --draw-list "$shots/backpack.json" \
            --seconds "$(add "$backpack_at" 2)" > "$work/backpack.log" 2>&1 ||
            fail "the backpack window run exited with $?; last lines:$(last_lines "$work/backpack.log")"
        [[ -s "$shots/backpack.png" ]] || fail "the backpack window run wrote no picture"
        python3 - "$shots/backpack.json" <<'PY' || fail "the backpack's draw list lacks the choice box, or its first cell is not at the grid's top left"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
items = {i["path"].split("/", 1)[-1]: i for i in doc.get("items", []) if i.get("kind") == "form child"}
grid = items.get("BackpackForm.main.list")
cells = [p for p in items if p.startswith("BackpackForm.main.list.item_") and p.count(".") == 3]
problems = []
if grid is None or not cells:
    problems.append(f"no grid or no cells (drew {[p for p in items if p.startswith('BackpackForm')][:20]})")
else:
    if "BackpackForm.main.list.item_8102" not in cells:
        problems.append(f"no choice box among the cells {cells}")
    first = items[cells[0]]["rect"]
    if first[:2] != grid["rect"][:2]:
        problems.append(f"the first cell {cells[0]} is at {first[:2]}, the grid at {grid['rect'][:2]}")
for p in problems:
    print("window_screenshots: the backpack: " + p)
sys.exit(1 if problems else 0)
PY
    fi
}

# The sign-in form as the menu's sign-in entry opens it on a fresh folder of the test-content set (every
# function open), on the start after the first (whose level-up tips would cover it): the moment comes
# from a headless run of the same flags, a second and a half after the tap on the entry.
signin_run() {
    local shots="$work/540x960"
    signin_start=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --now 2027-03-01T10:00:00Z --seed 42)
    signin_flags=("${signin_start[@]}" --input "$here/signin-form.input" --autoplay)
    for folder in signin-timing-data signin-data; do
        "$game" "${quiet[@]}" --data "$work/$folder" "${signin_start[@]}" --seconds 3 > "$work/$folder-first.log" 2>&1 ||
            fail "the first start on $folder exited with $?; last lines:$(last_lines "$work/$folder-first.log")"
    done
    "$game" "${quiet[@]}" --data "$work/signin-timing-data" "${signin_flags[@]}" --log-time --seconds 20 > "$work/signin-timing.log" 2>&1 ||
        fail "the headless sign-in timing run exited with $?; last lines:$(last_lines "$work/signin-timing.log")"
    signin_at="$(time_of "$work/signin-timing.log" 'Input tap on .*main_Icon_qiandao')"
    if [[ -z "$signin_at" ]]; then
        fail "the headless sign-in timing run never tapped the sign-in entry:$(last_lines "$work/signin-timing.log")"
        return
    fi
    "$game" "${quiet[@]}" --data "$work/signin-data" --window --window-size 540x960 "${signin_flags[@]}" \
        --screenshot "$shots/signin.png" --screenshot-at "$(add "$signin_at" 1.5)" --draw-list "$shots/signin.json" \
        --seconds "$(add "$signin_at" 2)" > "$work/signin.log" 2>&1 ||
        fail "the sign-in window run exited with $?; last lines:$(last_lines "$work/signin.log")"
    [[ -s "$shots/signin.png" ]] || fail "the sign-in window run wrote no picture"
    python3 - "$shots/signin.json" <<'PY' || fail "the sign-in form's draw list lacks a day cell, or the form is covered"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
items = [i for i in doc.get("items", []) if i.get("kind") == "form child"]
paths = [i["path"].split("/", 1)[-1] for i in items]
wanted = [f"SigninForm.window.List{1 if day <= 4 else 2}.day_{day}.item" for day in range(1, 9)]
missing = [p for p in wanted if not any(q.startswith(p) for q in paths)]
if missing:
    print(f"window_screenshots: the sign-in form drew no {missing} (drew {[p for p in paths if p.startswith('SigninForm')][:20]})")
# Drawn, and not covered: no picture drawn after the form fills the screen.
last = max((n for n, p in enumerate(paths) if p.startswith("SigninForm")), default=-1)
covers = [i["path"] for i in items[last + 1:] if i.get("type") == "image" and i.get("rect") == doc.get("screen")]
if covers:
    print(f"window_screenshots: the sign-in form is covered by {covers}")
sys.exit(1 if missing or covers else 0)
PY
}

# The survive-way form as the menu's survive-way button opens it on the test-content set (every function
# open, the player raised to level 5, where the survive way opens), on the start after the first (whose
# level-up tips would cover it), on its first page: the moment
# comes from a headless run of the same flags, a second and a half after the tap on the button.
survive_run() {
    local shots="$work/540x960"
    survive_start=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.TestPlayerLevel=5 --now 2027-03-01T10:00:00Z --seed 42)
    survive_flags=("${survive_start[@]}" --input "$here/survive-way-form.input" --autoplay)
    for folder in survive-timing-data survive-data; do
        "$game" "${quiet[@]}" --data "$work/$folder" "${survive_start[@]}" --seconds 3 > "$work/$folder-first.log" 2>&1 ||
            fail "the first start on $folder exited with $?; last lines:$(last_lines "$work/$folder-first.log")"
    done
    "$game" "${quiet[@]}" --data "$work/survive-timing-data" "${survive_flags[@]}" --log-time --seconds 20 > "$work/survive-timing.log" 2>&1 ||
        fail "the headless survive-way timing run exited with $?; last lines:$(last_lines "$work/survive-timing.log")"
    survive_at="$(time_of "$work/survive-timing.log" 'Input tap on .*MenuForm.main.surviveWay')"
    if [[ -z "$survive_at" ]]; then
        fail "the headless survive-way timing run never tapped the survive-way button:$(last_lines "$work/survive-timing.log")"
        return
    fi
    "$game" "${quiet[@]}" --data "$work/survive-data" --window --window-size 540x960 "${survive_flags[@]}" \
        --screenshot "$shots/survive-way.png" --screenshot-at "$(add "$survive_at" 1.5)" --draw-list "$shots/survive-way.json" \
        --seconds "$(add "$survive_at" 2)" > "$work/survive-way.log" 2>&1 ||
        fail "the survive-way window run exited with $?; last lines:$(last_lines "$work/survive-way.log")"
    [[ -s "$shots/survive-way.png" ]] || fail "the survive-way window run wrote no picture"
    python3 - "$shots/survive-way.json" <<'PY' || fail "the survive-way form's draw list lacks a task row of page 100001, or the form is covered"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
items = [i for i in doc.get("items", []) if i.get("kind") == "form child"]
paths = [i["path"].split("/", 1)[-1] for i in items]
wanted = [f"SurviveWayForm.main.task{row}" for row in range(5)] + ["SurviveWayForm.main.page"]
missing = [p for p in wanted if not any(q.startswith(p) for q in paths)]
if missing:
    print(f"window_screenshots: the survive-way form drew no {missing} (drew {[p for p in paths if p.startswith('SurviveWayForm')][:20]})")
# Drawn, and not covered: no picture drawn after the form fills the screen.
last = max((n for n, p in enumerate(paths) if p.startswith("SurviveWayForm")), default=-1)
covers = [i["path"] for i in items[last + 1:] if i.get("type") == "image" and i.get("rect") == doc.get("screen")]
if covers:
    print(f"window_screenshots: the survive-way form is covered by {covers}")
sys.exit(1 if missing or covers else 0)
PY
}

# The settings form as the home page's settings button opens it, with the panel the shipped platform's
# adapter chooses (its number picks the panel class and its extra buttons): the moment comes from a
# headless run of the same flags, a second and a half after the tap on the button.
setting_run() {
    local shots="$work/540x960"
    local flags=(--launch Test.IsGuide=false --seed 3 --input "$here/setting-form.input")
    "$game" "${quiet[@]}" --data "$work/setting-timing-data" "${flags[@]}" --log-time --seconds 6 > "$work/setting-timing.log" 2>&1 ||
        { fail "the headless settings timing run exited with $?; last lines:$(last_lines "$work/setting-timing.log")"; return; }
    local tapped
    tapped="$(time_of "$work/setting-timing.log" 'Input tap on .*MenuForm.main.top.top.settingBtn')"
    [[ -n "$tapped" ]] || { fail "the headless settings timing run never tapped the settings button:$(last_lines "$work/setting-timing.log")"; return; }
    "$game" "${quiet[@]}" --data "$work/setting-data" --window --window-size 540x960 "${flags[@]}" \
        --screenshot "$shots/setting.png" --screenshot-at "$(add "$tapped" 1.5)" --draw-list "$shots/setting.json" \
        --seconds "$(add "$tapped" 2)" > "$work/setting.log" 2>&1 ||
        { fail "the settings window run exited with $?; last lines:$(last_lines "$work/setting.log")"; return; }
    [[ -s "$shots/setting.png" ]] || fail "the settings window run wrote no picture"
    python3 - "$shots/setting.json" <<'PY' || fail "the settings form's draw list lacks its window or its quality buttons, or the form is covered"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
items = [i for i in doc.get("items", []) if i.get("kind") == "form child"]
paths = [i["path"].split("/", 1)[-1] for i in items]
mine = [p for p in paths if p.startswith("SettingForm.window")]
missing = [] if mine else ["SettingForm.window"]
missing += [b for b in ("sdBtnHigh", "sdBtnLow", "lastsdBtnLow") if not any(f".{b}" in p for p in mine)]
if missing:
    print(f"window_screenshots: the settings form drew no {missing} (drew {mine[:20]})")
# Drawn, and not covered: no picture drawn after the form fills the screen.
last = max((n for n, p in enumerate(paths) if p.startswith("SettingForm")), default=-1)
covers = [i["path"] for i in items[last + 1:] if i.get("type") == "image" and i.get("rect") == doc.get("screen")]
if covers:
    print(f"window_screenshots: the settings form is covered by {covers}")
sys.exit(1 if missing or covers else 0)
PY
}

# The task form as the menu's task entry opens it on the test-content set (every function open) on the
# first day of tests/acceptance/tasks.sh, on its daily tab: the moment comes from a headless run of the
# same flags, a second and a half after the tap on the entry. Opening every function raises a new player
# to level 2, and the menu then shows the level-up tips over every form of a lower group (the task form
# among them) until they are closed; so each folder has had its first start, with its level-up, before
# the runs that tap the entry, whose start raises no level.
task_run() {
    local shots="$work/540x960"
    task_start=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --now 2027-03-01T10:00:00Z --seed 42)
    task_flags=("${task_start[@]}" --input "$here/task-form.input" --autoplay)
    for folder in task-timing-data task-data; do
        "$game" "${quiet[@]}" --data "$work/$folder" "${task_start[@]}" --seconds 3 > "$work/$folder-first.log" 2>&1 ||
            fail "the first start on $folder exited with $?; last lines:$(last_lines "$work/$folder-first.log")"
    done
    "$game" "${quiet[@]}" --data "$work/task-timing-data" "${task_flags[@]}" --log-time --seconds 20 > "$work/task-timing.log" 2>&1 ||
        fail "the headless task timing run exited with $?; last lines:$(last_lines "$work/task-timing.log")"
    task_at="$(time_of "$work/task-timing.log" 'Input tap on .*right.first')"
    if [[ -z "$task_at" ]]; then
        fail "the headless task timing run never tapped the task entry (the right side's first button):$(last_lines "$work/task-timing.log")"
    else
        "$game" "${quiet[@]}" --data "$work/task-data" --window --window-size 540x960 "${task_flags[@]}" \
            --screenshot "$shots/task.png" --screenshot-at "$(add "$task_at" 1.5)" --draw-list "$shots/task.json" \
            --seconds "$(add "$task_at" 2)" > "$work/task.log" 2>&1 ||
            fail "the task window run exited with $?; last lines:$(last_lines "$work/task.log")"
        [[ -s "$shots/task.png" ]] || fail "the task window run wrote no picture"
        python3 - "$shots/task.json" <<'PY' || fail "the task form's draw list lacks its first row or its activity bar, or the form is covered"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
paths = [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
wanted = ("TaskFrom.dailyTask.dailyTaskList.TaskItem.title",
          "TaskFrom.dailyTask.activityProgressColumn.progress.activityProgressBar")
missing = [p for p in wanted if not any(q.startswith(p) for q in paths)]
if missing:
    print(f"window_screenshots: the task form drew no {missing} (drew {[p for p in paths if p.startswith('TaskFrom')][:20]})")
# Drawn, and not covered: no picture drawn after the form fills the screen.
items = [i for i in doc.get("items", []) if i.get("kind") == "form child"]
last = max((n for n, i in enumerate(items) if i["path"].split("/", 1)[-1].startswith("TaskFrom")), default=-1)
covers = [i["path"] for i in items[last + 1:] if i.get("type") == "image" and i.get("rect") == doc.get("screen")]
if covers:
    print(f"window_screenshots: the task form is covered by {covers}")
sys.exit(1 if missing or covers else 0)
PY
    fi
}

# The trial land (274) as the daily dungeons' trial cell opens it on the test-content set, at 540x960: the
# moment comes from a headless run of the same flags, a second and a half after the tap on the cell; its
# draw list holds the current layer with its start button, with nothing over them.
trial_run() {
    local shots="$work/540x960"
    trial_start=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --now 2027-03-01T10:00:00Z --seed 42)
    trial_flags=("${trial_start[@]}" --input "$here/trial-land.input" --autoplay)
    for folder in trial-timing-data trial-data; do
        "$game" "${quiet[@]}" --data "$work/$folder" "${trial_start[@]}" --seconds 3 > "$work/$folder-first.log" 2>&1 ||
            fail "the first start on $folder exited with $?; last lines:$(last_lines "$work/$folder-first.log")"
    done
    "$game" "${quiet[@]}" --data "$work/trial-timing-data" "${trial_flags[@]}" --log-time --seconds 20 > "$work/trial-timing.log" 2>&1 ||
        fail "the headless trial timing run exited with $?; last lines:$(last_lines "$work/trial-timing.log")"
    trial_at="$(time_of "$work/trial-timing.log" 'Input tap on .*DailyMissionForm.list.Item_4')"
    if [[ -z "$trial_at" ]]; then
        fail "the headless trial timing run never reached the trial land:$(last_lines "$work/trial-timing.log")"
    else
        "$game" "${quiet[@]}" --data "$work/trial-data" --window --window-size 540x960 "${trial_flags[@]}" \
            --screenshot "$shots/trial.png" --screenshot-at "$(add "$trial_at" 1.5)" --draw-list "$shots/trial.json" \
            --seconds "$(add "$trial_at" 2)" > "$work/trial.log" 2>&1 ||
            fail "the trial window run exited with $?; last lines:$(last_lines "$work/trial.log")"
        [[ -s "$shots/trial.png" ]] || fail "the trial window run wrote no picture"
        python3 - "$shots/trial.json" <<'PY' || fail "the trial land's draw list lacks its current layer or its start button, or the form is covered"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
paths = [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
wanted = ("TrialLandForm.currentLayer.layer", "TrialLandForm.currentLayer.beginBattleBtn")
missing = [p for p in wanted if not any(q.startswith(p) for q in paths)]
if missing:
    print(f"window_screenshots: the trial land drew no {missing} (drew {[p for p in paths if p.startswith('TrialLandForm')][:20]})")
items = [i for i in doc.get("items", []) if i.get("kind") == "form child"]
last = max((n for n, i in enumerate(items) if i["path"].split("/", 1)[-1].startswith("TrialLandForm")), default=-1)
covers = [i["path"] for i in items[last + 1:] if i.get("type") == "image" and i.get("rect") == doc.get("screen")]
if covers:
    print(f"window_screenshots: the trial land is covered by {covers}")
sys.exit(1 if missing or covers else 0)
PY
    fi
}

# The daily-dungeon list (234) as the menu's adventure tab opens it on the test-content set (every
# function open) at 540x960, a second and a half after the tab's tap (the moment from a headless run of
# the same flags), once each folder has had its first start with its level-up tips; the first-charge
# form the menu pops is closed first. Its draw list holds the five dungeons' cells, and nothing is drawn
# over the form.
daily_run() {
    local shots="$work/540x960"
    daily_start=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --now 2027-03-01T10:00:00Z --seed 42)
    daily_flags=("${daily_start[@]}" --input "$here/daily-mission.input" --autoplay)
    for folder in daily-timing-data daily-data; do
        "$game" "${quiet[@]}" --data "$work/$folder" "${daily_start[@]}" --seconds 3 > "$work/$folder-first.log" 2>&1 ||
            fail "the first start on $folder exited with $?; last lines:$(last_lines "$work/$folder-first.log")"
    done
    "$game" "${quiet[@]}" --data "$work/daily-timing-data" "${daily_flags[@]}" --log-time --seconds 20 > "$work/daily-timing.log" 2>&1 ||
        fail "the headless daily-dungeon timing run exited with $?; last lines:$(last_lines "$work/daily-timing.log")"
    daily_at="$(time_of "$work/daily-timing.log" 'Input tap on .*bottomCom.adventure')"
    if [[ -z "$daily_at" ]]; then
        fail "the headless daily-dungeon timing run never tapped the adventure tab:$(last_lines "$work/daily-timing.log")"
    else
        "$game" "${quiet[@]}" --data "$work/daily-data" --window --window-size 540x960 "${daily_flags[@]}" \
            --screenshot "$shots/daily-mission.png" --screenshot-at "$(add "$daily_at" 1.5)" --draw-list "$shots/daily-mission.json" \
            --seconds "$(add "$daily_at" 2)" > "$work/daily-mission.log" 2>&1 ||
            fail "the daily-dungeon window run exited with $?; last lines:$(last_lines "$work/daily-mission.log")"
        [[ -s "$shots/daily-mission.png" ]] || fail "the daily-dungeon window run wrote no picture"
        python3 - "$shots/daily-mission.json" <<'PY' || fail "the daily-dungeon list's draw list lacks one of its five cells, or the form is covered"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
items = [i for i in doc.get("items", []) if i.get("kind") == "form child"]
paths = [i["path"].split("/", 1)[-1] for i in items]
wanted = [f"DailyMissionForm.list.Item_{n}.click.com.title" for n in range(5)]
missing = [p for p in wanted if not any(q.startswith(p) for q in paths)]
if missing:
    print(f"window_screenshots: the daily-dungeon list drew no {missing} (drew {[p for p in paths if p.startswith('DailyMissionForm')][:20]})")
# Drawn, and not covered: no picture drawn after the form fills the screen.
last = max((n for n, i in enumerate(items) if i["path"].split("/", 1)[-1].startswith("DailyMissionForm")), default=-1)
covers = [i["path"] for i in items[last + 1:] if i.get("type") == "image" and i.get("rect") == doc.get("screen")]
if covers:
    print(f"window_screenshots: the daily-dungeon list is covered by {covers}")
sys.exit(1 if missing or covers else 0)
PY
    fi
}

# The mall (236) on its chest tab at 540x960, on the test-content set: a first start (headless) shows
# and ends the level-up tips of the test content; on the next start the first-charge form is closed and
# the menu's shop tab tapped. The moment comes from a headless run of the same flags on a copy of the
# folder, a second and a half after the tab's tap; its draw list holds the three chest cells, and
# nothing is drawn over the form.
mall_run() {
    local shots="$work/540x960"
    mall_flags=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --seed 42)
    "$game" "${quiet[@]}" --data "$work/mall-data" "${mall_flags[@]}" --seconds 3 > "$work/mall-first.log" 2>&1 ||
        fail "the first start before the mall window run exited with $?; last lines:$(last_lines "$work/mall-first.log")"
    cp -r "$work/mall-data" "$work/mall-timing-data"
    "$game" "${quiet[@]}" --data "$work/mall-timing-data" "${mall_flags[@]}" --input "$here/mall-chests.input" \
        --log-time --seconds 10 > "$work/mall-timing.log" 2>&1 ||
        fail "the headless mall timing run exited with $?; last lines:$(last_lines "$work/mall-timing.log")"
    shop_at="$(time_of "$work/mall-timing.log" 'Input tap on .*bottomCom.shop')"
    if [[ -z "$shop_at" ]]; then
        fail "the headless mall timing run never tapped the shop tab:$(last_lines "$work/mall-timing.log")"
        return
    fi
    "$game" "${quiet[@]}" --data "$work/mall-data" --window --window-size 540x960 "${mall_flags[@]}" \
        --input "$here/mall-chests.input" --screenshot "$shots/mall.png" --screenshot-at "$(add "$shop_at" 1.5)" \
        --draw-list "$shots/mall.json" --seconds "$(add "$shop_at" 2)" > "$work/mall.log" 2>&1 ||
        fail "the mall window run exited with $?; last lines:$(last_lines "$work/mall.log")"
    [[ -s "$shots/mall.png" ]] || fail "the mall window run wrote no picture"
    python3 - "$shots/mall.json" <<'PY' || fail "the mall's chest tab did not draw its three chest cells, or is covered"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
items = [i for i in doc.get("items", []) if i.get("kind") == "form child"]
drawn = [i["path"].split("/", 1)[-1] for i in items]
cells = "MallForm.boxGiftPanel.boxGiftPanel.box_"
missing = [k for k in range(3) if f"{cells}{k}" not in drawn]
if missing:
    print(f"window_screenshots: the chest tab drew no cell {missing} (drew {[p for p in drawn if p.startswith('MallForm')][:20]})")
last = max((n for n, p in enumerate(drawn) if p.startswith("MallForm")), default=-1)
covers = [i["path"] for i in items[last + 1:] if i.get("type") == "image" and i.get("rect") == doc.get("screen")]
if covers:
    print(f"window_screenshots: the mall form is covered by {covers}")
sys.exit(1 if missing or covers else 0)
PY
}

# The relic page as the menu's bottom tab opens it, and the wear form with relic 21601 worn on hero 1001,
# on the test-content set by the taps of tests/acceptance/relic-recruit.sh: the moments come from a
# headless run of the same flags, a second and a half after the tab's tap and after the grid's wear
# button.
relic_run() {
    local shots="$work/540x960"
    relic_flags=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true
                 --input "$here/../acceptance/relic-recruit.input" --seed 42)
    "$game" "${quiet[@]}" --data "$work/relic-timing-data" "${relic_flags[@]}" --log-time --seconds 30 > "$work/relic-timing.log" 2>&1 ||
        fail "the headless relic timing run exited with $?; last lines:$(last_lines "$work/relic-timing.log")"
    tab_at="$(time_of "$work/relic-timing.log" 'Input tap on .*bottomCom.relic')"
    worn_at="$(time_of "$work/relic-timing.log" 'Input tap on .*grid_0.wearBtn')"
    if [[ -z "$tab_at" || -z "$worn_at" ]]; then
        fail "the headless relic timing run never tapped the relic tab or the grid's wear button:$(last_lines "$work/relic-timing.log")"
        return
    fi
    "$game" "${quiet[@]}" --data "$work/relic-data" --window --window-size 540x960 "${relic_flags[@]}" \
        --screenshot "$shots/relic.png" --screenshot-at "$(add "$tab_at" 1.5)" --draw-list "$shots/relic.json" \
        --screenshot "$shots/relic-wear.png" --screenshot-at "$(add "$worn_at" 1.5)" --draw-list "$shots/relic-wear.json" \
        --seconds "$(add "$worn_at" 2)" > "$work/relic.log" 2>&1 ||
        fail "the relic window run exited with $?; last lines:$(last_lines "$work/relic.log")"
    [[ -s "$shots/relic.png" && -s "$shots/relic-wear.png" ]] || fail "the relic window run wrote no pictures"
    python3 - "$shots/relic.json" "$shots/relic-wear.json" <<'PY' || fail "the relic page drew no \"wearRelic\" or the wear form no \"grid_0\""
import json, sys
def paths(file):
    doc = json.load(open(file, encoding="utf-8"))
    return [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
problems = []
page = paths(sys.argv[1])
if not any(p.startswith("RelicForm.switch.wearRelic") for p in page):
    problems.append(f"the relic page drew no wearRelic (drew {[p for p in page if p.startswith('RelicForm')][:20]})")
wear = paths(sys.argv[2])
if not any(p.startswith("RelicWearForm.mainPanel.gridList.grid_0") for p in wear):
    problems.append(f"the wear form drew no grid_0 (drew {[p for p in wear if p.startswith('RelicWearForm')][:20]})")
for p in problems:
    print(f"window_screenshots: {p}")
sys.exit(1 if problems else 0)
PY
}

# The hero cultivation form of hero 1001 as the hero list opens it, on the test-content set by the first
# two taps of tests/acceptance/hero-levelup.sh (hero-cultivate.input stops there, so no pop-up covers the
# form): the moment comes from a headless run of the same flags, a second and a half after the tap on the
# hero's cell. The up button and the banner's attack value are drawn.
hero_run() {
    local shots="$work/540x960"
    hero_flags=(--launch Test.IsTestData=true --launch SDK.IsAdsSwitch=true --launch Test.IsGuide=false
                --input "$here/hero-cultivate.input" --seed 42)
    "$game" "${quiet[@]}" --data "$work/hero-timing-data" "${hero_flags[@]}" --log-time --seconds 20 > "$work/hero-timing.log" 2>&1 ||
        fail "the headless hero timing run exited with $?; last lines:$(last_lines "$work/hero-timing.log")"
    cell_at="$(time_of "$work/hero-timing.log" 'Input tap on .*Role_1001')"
    if [[ -z "$cell_at" ]]; then
        fail "the headless hero timing run never tapped hero 1001's cell:$(last_lines "$work/hero-timing.log")"
        return
    fi
    "$game" "${quiet[@]}" --data "$work/hero-data" --window --window-size 540x960 "${hero_flags[@]}" \
        --screenshot "$shots/hero-cultivate.png" --screenshot-at "$(add "$cell_at" 1.5)" --draw-list "$shots/hero-cultivate.json" \
        --seconds "$(add "$cell_at" 2)" > "$work/hero.log" 2>&1 ||
        fail "the hero window run exited with $?; last lines:$(last_lines "$work/hero.log")"
    [[ -s "$shots/hero-cultivate.png" ]] || fail "the hero window run wrote no picture"
    python3 - "$shots/hero-cultivate.json" <<'PY' || fail "the cultivation form drew no up button or no attack value"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
drawn = [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
problems = []
for want in ("RoleEquipCultivateForm.rolePanel.upBtnPanel.upBtn",
             "RoleEquipCultivateForm.rolePanel.roleInfoPanel.propertyList.row0.typeValue"):
    if not any(p.startswith(want) for p in drawn):
        problems.append(f"the cultivation form drew no {want} (drew {[p for p in drawn if p.startswith('RoleEquip')][:20]})")
for p in problems:
    print(f"window_screenshots: {p}")
sys.exit(1 if problems else 0)
PY
}

# The battle-pass form as the menu's side entry opens it on the data folder the first day of
# tests/acceptance/pass-and-cards.sh leaves (stage 1011 won, the breakthrough pass bought and both lines
# of its first level claimed): a headless run of that day fills the folder, a headless run on a copy of
# it times the tap on the entry, and the window run on another copy is shot a second and a half after
# the tap. Both level rows are drawn, the premium line of the first with its taken mark, and the buy
# button is gone.
pass_run() {
    local shots="$work/540x960" accept="$here/../acceptance"
    pass_flags=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.TestPlayerLevel=6
                --platform "$accept/shop.platform.json" --now 2027-03-01T10:00:00Z --seed 42)
    "$game" "${quiet[@]}" --data "$work/pass-day1" "${pass_flags[@]}" --enter 0:1011 --clear-enemies-every 5 --autoplay \
        --input "$accept/pass-day1.input" --seconds 135 > "$work/pass-day1.log" 2>&1 ||
        { fail "the headless pass day exited with $?; last lines:$(last_lines "$work/pass-day1.log")"; return; }
    cp -r "$work/pass-day1" "$work/pass-timing-data"
    cp -r "$work/pass-day1" "$work/pass-data"
    "$game" "${quiet[@]}" --data "$work/pass-timing-data" "${pass_flags[@]}" --input "$here/pass-form.input" \
        --log-time --seconds 10 > "$work/pass-timing.log" 2>&1 ||
        fail "the headless pass timing run exited with $?; last lines:$(last_lines "$work/pass-timing.log")"
    pass_at="$(time_of "$work/pass-timing.log" 'Input tap on .*main_Icon_zhanlin')"
    if [[ -z "$pass_at" ]]; then
        fail "the headless pass timing run never tapped the pass entry:$(last_lines "$work/pass-timing.log")"
        return
    fi
    "$game" "${quiet[@]}" --data "$work/pass-data" --window --window-size 540x960 "${pass_flags[@]}" \
        --input "$here/pass-form.input" \
        --screenshot "$shots/pass.png" --screenshot-at "$(add "$pass_at" 1.5)" --draw-list "$shots/pass.json" \
        --seconds "$(add "$pass_at" 2)" > "$work/pass.log" 2>&1 ||
        fail "the pass window run exited with $?; last lines:$(last_lines "$work/pass.log")"
    [[ -s "$shots/pass.png" ]] || fail "the pass window run wrote no picture"
    python3 - "$shots/pass.json" <<'PY' || fail "the pass form's draw list lacks a level row or the bought premium line"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
paths = [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
rows = "BattlePass.page.rewardPanel.rewardCom.rewardList."
wanted = (rows + "level_201.collectBtn", rows + "level_202.collectBtn",
          rows + "level_201.vip.BattlePassRewardCell.takenMark")
problems = [f"no {p}" for p in wanted if p not in paths]
if "BattlePass.page.buyBtn" in paths:
    problems.append("the buy button of a bought pass")
if problems:
    print(f"window_screenshots: the pass form drew {problems} (drew {[p for p in paths if p.startswith(rows)][:20]})")
sys.exit(1 if problems else 0)
PY
}

# Files that cannot be written are reported by name, and the run goes on.
bad_run() {
    "$game" "${quiet[@]}" --data "$work/bad-data" --window \
        --screenshot "$work/no/such/folder/early.png" --screenshot-at 1 --draw-list "$work/no/such/folder/early.json" \
        --seconds 3 > "$work/bad.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "the run with unwritable files exited with $status; last lines:$(last_lines "$work/bad.log")"
    grep -q "^\[Error\] Cannot write the screenshot $work/no/such/folder/early.png" "$work/bad.log" ||
        fail "a screenshot that cannot be written was not reported by name"
    grep -q "^\[Error\] Cannot write the draw list $work/no/such/folder/early.json" "$work/bad.log" ||
        fail "a draw list that cannot be written was not reported by name"
}

# Closing the window (SDL turns SIGTERM into the same quit request) ends the game cleanly: exit 0, the
# settings saved.
close_run() {
    sh -c '"$0" --launch Test.IsGuide=false --data "$1" --window & echo $! > "$2"; wait $!' \
        "$game" "$work/close-data" "$work/close.pid" > "$work/close.log" 2>&1 &
    runner=$!
    for _ in $(seq 1 600); do
        grep -q '进入流程=======>主页流程' "$work/close.log" 2> /dev/null && break
        sleep 0.1
    done
    if [[ -s "$work/close.pid" ]]; then kill -TERM "$(cat "$work/close.pid")" 2> /dev/null; fi
    wait "$runner"
    local status=$?
    [[ $status -eq 0 ]] || fail "closing the window ended the game with $status; last lines:$(last_lines "$work/close.log")"
    grep -q '^\[Info\] The window was closed.' "$work/close.log" || fail "closing the window was not seen as such"
    grep -q '^\[Info\] The game quit.' "$work/close.log" || fail "closing the window did not quit the game"
    [[ -s "$work/close-data/settings.json" ]] || fail "closing the window left no saved settings"
}

timing_run &
timing_pid=$!
mkdir -p "$work/540x960" "$work/1080x1920"
menu_run 540x960 &
menu_pids=($!)
menu_run 1080x1920 &
menu_pids+=($!)
others=()
for run in quick_run guided_run vip_run first_charge_run task_run backpack_run signin_run survive_run setting_run trial_run daily_run relic_run hero_run mall_run pass_run bad_run close_run; do
    "$run" &
    others+=($!)
done
wait "$timing_pid" "${menu_pids[@]}"

battle_at="$(time_of "$work/timing.log" '进入=>章节模式-战斗中阶段')"
countin_at="$(time_of "$work/timing.log" '进入=>章节模式-战斗Ready阶段')"
wave_at="$(time_of "$work/timing.log" '开始刷新第2波怪')"
card_at="$(time_of "$work/timing.log" 'Autoplay: tap on BattleForm.SelectSkillPanel')"
continue_at="$(time_of "$work/timing.log" 'Autoplay: tap on FinishForm.ContinueBtn')"
menu_at="$(grep -E '进入流程=======>主页流程' "$work/timing.log" | tail -n 1 | awk '{ sub(/s$/, "", $2); print $2 }')"
if [[ -z "$battle_at" || -z "$countin_at" || -z "$wave_at" || -z "$card_at" || -z "$continue_at" || -z "$menu_at" ]]; then
    fail "the headless timing run shows no battle, second wave, skill choice, finish or return to the menu:$(last_lines "$work/timing.log")"
    wait
    exit 1
fi
# The first battle frame: 8 s in, or half a second before the first skill choice opens if it comes
# sooner (the autoplay answers a choice 3 s after it opens), so that the squad and its bar are in view.
first_at="$(awk -v a="$(add "$battle_at" 8)" -v c="$(add "$card_at" -3.5)" 'BEGIN { printf "%.3f", (a < c ? a : c) }')"
# The pilot counts its kill from the battle's start, before the camera's entrance and the opening plot:
# the kill that falls 6 s into the fight.
started_at="$(time_of "$work/timing.log" 'Battle started: CHAPTER')"
kill_at="$(awk -v a="$battle_at" -v s="$started_at" 'BEGIN { printf "%.3f", a - s + 6 }')"
wave_frames=()
for k in $(seq 0 36); do
    wave_frames+=(--screenshot "WAVE/wave-$k.png" --screenshot-at "$(add "$wave_at" "$(add 3 "$(awk -v k="$k" 'BEGIN { print k / 4 }')")")"
                  --draw-list "WAVE/wave-$k.json")
done

# The chapter battle: 8 s in, its second wave, its first skill choice and its finish form; then the
# checks of the size's draw lists (its menu run's among them).
battle_run() {
    local size=$1 shots="$work/$1"
    # The chapter battle: 8 s in, its second wave, its first skill choice and its finish form.
    mkdir -p "$shots/wave"
    "$game" "${quiet[@]}" --data "$shots/battle-data" --window --window-size "$size" "${battle_flags[@]}" \
        --screenshot "$shots/countin.png" --screenshot-at "$(add "$countin_at" 1)" --draw-list "$shots/countin.json" \
        --screenshot "$shots/battle-8s.png" --screenshot-at "$first_at" --draw-list "$shots/battle-8s.json" \
        "${wave_frames[@]//WAVE/$shots/wave}" \
        --screenshot "$shots/choice.png" --screenshot-at "$(add "$card_at" -1)" --draw-list "$shots/choice.json" \
        --screenshot "$shots/finish.png" --screenshot-at "$(add "$continue_at" -1)" --draw-list "$shots/finish.json" \
        --seconds "$(add "$menu_at" 1)" > "$shots/battle.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "the $size battle run exited with $status; last lines:$(last_lines "$shots/battle.log")"
    grep -q '进入流程=======>战斗流程' "$shots/battle.log" || fail "the $size battle run never reached the battle"
    python3 - "$shots" <<'PY'
import json, os, shutil, sys
folder = sys.argv[1]
def counts(doc):
    sx, sy, sw, sh = doc["screen"]
    inside = lambda r: r[0] >= sx and r[1] >= sy and r[0] + r[2] <= sx + sw and r[1] + r[3] <= sy + sh
    shown = [i["kind"] for i in doc["items"] if i["kind"] != "form child" and inside(i["rect"])]
    return shown.count("enemy"), shown.count("bullet")
chosen = None
for k in range(37):
    path = os.path.join(folder, "wave", f"wave-{k}.json")
    if not os.path.exists(path):
        continue
    enemies, bullets = counts(json.load(open(path, encoding="utf-8")))
    if chosen is None or (enemies >= 10 and bullets >= 1):
        chosen = k
        if enemies >= 10 and bullets >= 1:
            break
if chosen is not None:
    for ext in ("json", "png"):
        shutil.copy(os.path.join(folder, "wave", f"wave-{chosen}.{ext}"), os.path.join(folder, f"battle-30s.{ext}"))
PY

    python3 "$here/drawlist_check.py" "$shots" "$content" "$size" || fail "the $size draw lists fail their checks"
    # A second into the count-in before the battle, its form's mask is over the screen.
    python3 - "$shots/countin.json" <<'PY' || fail "the $size count-in's draw list lacks the count-in's mask"
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
paths = [i["path"].split("/", 1)[-1] for i in doc.get("items", []) if i.get("kind") == "form child"]
if "BattleReadyForm.mask" not in paths:
    print(f"window_screenshots: the count-in drew no mask (drew {[p for p in paths if p.startswith('BattleReady')]})")
    sys.exit(1)
PY
}
# The same battle at 540x960 with its squad killed 6 s into the fight: 8 s in, the revive offer is open
# (the autoplay's press waits its 3 s), its panel and its free revive button drawn.
revive_run() {
    local shots="$work/540x960/revive"
    mkdir -p "$shots"
    "$game" "${quiet[@]}" --data "$work/revive-data" --window --window-size 540x960 "${battle_flags[@]}" \
        --kill-squad-at "$kill_at" \
        --screenshot "$shots/revive.png" --screenshot-at "$(add "$battle_at" 8)" --draw-list "$shots/revive.json" \
        --seconds "$(add "$battle_at" 9)" > "$work/revive.log" 2>&1 ||
        { fail "the revive window run exited with $?; last lines:$(last_lines "$work/revive.log")"; return; }
    grep -q '^\[Info\] Revive offer for hero' "$work/revive.log" ||
        fail "the revive window run showed no revive offer:$(last_lines "$work/revive.log")"
    python3 "$here/drawlist_check.py" --revive "$shots" || fail "the revive offer's draw list or picture fails its checks"
    cp "$shots/revive.png" "$work/540x960/revive.png" 2> /dev/null
}
# Stage 1031 fought by the autoplay for an invincible squad, shot 5 s after the saw man's warning (timed by
# a headless run, whose report at that moment shows the bar up): the boss bar with its current layer drawn.
# The enemies are not cleared here: a clearing would take the saw man as soon as he came on.
boss_run() {
    local shots="$work/540x960/boss"
    local flags=(--seed 42 --enter 0:1031 --autoplay --launch Test.IsGuide=false --launch Test.IsTestData=true
                 --launch Test.IsRoleInvincible=true)
    mkdir -p "$shots"
    "$game" "${quiet[@]}" --data "$work/boss-timing" "${flags[@]}" --log-time --seconds 300 > "$work/boss-timing.log" 2>&1 ||
        { fail "the headless 1031 timing run exited with $?; last lines:$(last_lines "$work/boss-timing.log")"; return; }
    local warned
    warned="$(time_of "$work/boss-timing.log" 'Boss warning for monster 41010')"
    [[ -n "$warned" ]] || { fail "the headless 1031 run never warned of the saw man:$(last_lines "$work/boss-timing.log")"; return; }
    local at
    at="$(add "$warned" 5)"
    "$game" "${quiet[@]}" --data "$work/boss-report" "${flags[@]}" --report "$work/boss-report.json" --seconds "$at" \
        > "$work/boss-report.log" 2>&1 || fail "the headless 1031 report run exited with $?"
    python3 -c 'import json,sys; b=[b for b in json.load(open(sys.argv[1]))["battles"] if b["stage"]==1031]; sys.exit(0 if b and b[0]["info"]["bossBar"] else 1)' \
        "$work/boss-report.json" || fail "the headless 1031 report at ${at} s shows no boss bar"
    "$game" "${quiet[@]}" --data "$work/boss-data" --window --window-size 540x960 "${flags[@]}" \
        --screenshot "$shots/boss.png" --screenshot-at "$at" --draw-list "$shots/boss.json" \
        --seconds "$(add "$at" 1)" > "$work/boss.log" 2>&1 ||
        { fail "the 1031 window run exited with $?; last lines:$(last_lines "$work/boss.log")"; return; }
    python3 "$here/drawlist_check.py" --boss "$shots" || fail "the boss bar's draw list or picture fails its checks"
    cp "$shots/boss.png" "$work/540x960/boss.png" 2> /dev/null
}
# Stage 1031's boss entry two seconds into its three-second intro timeline, once the warning's banner has
# gone (timed by a headless run of the same flags, whose report names the model the timeline shows): that
# model, where the timeline's camera projects it.
boss_entry_run() {
    local shots="$work/540x960/boss-entry"
    local flags=(--seed 6 --enter 0:1031 --autoplay --launch Test.IsTestData=true --launch Test.IsRoleInvincible=true)
    mkdir -p "$shots"
    "$game" "${quiet[@]}" --data "$work/entry-timing" "${flags[@]}" --log-time --report "$work/entry-report.json" \
        --seconds 150 > "$work/entry-timing.log" 2>&1 ||
        { fail "the headless boss-entry run exited with $?; last lines:$(last_lines "$work/entry-timing.log")"; return; }
    local entered model
    entered="$(time_of "$work/entry-timing.log" 'Boss entry: the intro timeline plays')"
    [[ -n "$entered" ]] || { fail "the headless 1031 run never played the boss's intro:$(last_lines "$work/entry-timing.log")"; return; }
    model="$(python3 -c 'import json,sys; b=[b for b in json.load(open(sys.argv[1]))["battles"] if b["stage"]==1031]; print("BossModel_%d" % b[0]["timelines"][0]["skin"])' \
        "$work/entry-report.json")" || { fail "the headless 1031 report names no boss-entry skin"; return; }
    local at
    at="$(add "$entered" 2)"
    "$game" "${quiet[@]}" --data "$work/entry-data" --window --window-size 540x960 "${flags[@]}" \
        --screenshot "$shots/boss-entry.png" --screenshot-at "$at" --draw-list "$shots/boss-entry.json" \
        --seconds "$(add "$at" 1)" > "$work/boss-entry.log" 2>&1 ||
        { fail "the 1031 boss-entry window run exited with $?; last lines:$(last_lines "$work/boss-entry.log")"; return; }
    python3 "$here/drawlist_check.py" --boss-entry "$shots" "$content" "$model" ||
        fail "the boss entry's draw list or picture fails its checks"
    cp "$shots/boss-entry.png" "$work/540x960/boss-entry.png" 2> /dev/null
}
# A daily dungeon played from the menu by the autoplay (the taps of tests/acceptance/INPUT.input), shot
# AFTER s past the log line PHASE of a headless run of the same flags (which times it), its draw list and
# picture then checked by `drawlist_check.py --NAME`. TIMING is the headless run's length in seconds; the
# flags after it come first on both runs.
#   mode_shot NAME INPUT PHASE AFTER TIMING [FLAGS ...]
mode_shot() {
    local name=$1 input=$2 phase=$3 after=$4 timing=$5
    shift 5
    local shots="$work/540x960/$name"
    local flags=("$@" --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true
                 --launch Test.IsGuide=false --now 2027-03-01T10:00:00Z --autoplay
                 --input "$here/../acceptance/$input.input")
    mkdir -p "$shots"
    "$game" "${quiet[@]}" --data "$work/$name-timing" "${flags[@]}" --log-time --seconds "$timing" > "$work/$name-timing.log" 2>&1 ||
        { fail "the headless $name timing run exited with $?; last lines:$(last_lines "$work/$name-timing.log")"; return; }
    local started
    started="$(time_of "$work/$name-timing.log" "$phase")"
    [[ -n "$started" ]] || { fail "the headless $name run never logged '$phase':$(last_lines "$work/$name-timing.log")"; return; }
    local at
    at="$(add "$started" "$after")"
    "$game" "${quiet[@]}" --data "$work/$name-data" --window --window-size 540x960 "${flags[@]}" \
        --screenshot "$shots/$name.png" --screenshot-at "$at" --draw-list "$shots/$name.json" \
        --seconds "$(add "$at" 1)" > "$work/$name.log" 2>&1 ||
        { fail "the $name window run exited with $?; last lines:$(last_lines "$work/$name.log")"; return; }
    python3 "$here/drawlist_check.py" "--$name" "$shots" || fail "the $name battle's draw list or picture fails its checks"
    cp "$shots/$name.png" "$work/540x960/$name.png" 2> /dev/null
}
# The runaway dungeon, 8 s into its battle phase: the squad, the destination and the pick-ups.
runaway_run() { mode_shot runaway runaway '进入=>逃亡模式-战斗阶段' 8 60 --seed 14; }
# The spider dungeon, 3 s into its battle phase: the squad and the poison traps.
spider_run() { mode_shot spider spider '进入=>蜘蛛领地模式-战斗中阶段' 3 60 --seed 15; }
# The story dungeon, 1 s into its first search fight: the squad and the collectible it walks to (every
# hero unlocked, so the guard team can take the guard class's hero).
story_run() {
    mode_shot story story '进入=>剧情副本-寻物模式-战斗阶段' 1 200 --seed 5 --launch Test.IsUnlockAllRoles=true
}
# The mini-gun dungeon, 10 s into its battle phase: the turret and the defence ahead of it.
minigun_run() { mode_shot minigun mini-gun '进入=>机枪模式-战斗中阶段' 10 60 --seed 16; }
battle_run 540x960 &
battle_pid=$!
minigun_run &
others+=($!)
spider_run &
others+=($!)
story_run &
others+=($!)
runaway_run &
others+=($!)
boss_run &
others+=($!)
boss_entry_run &
others+=($!)
revive_run &
others+=($!)
battle_run 1080x1920 &
others+=($!)

# A person's road, through the window's own input: clicks at the centres of what the 540x960 frames
# drew, each held until something there takes it; one card for each skill choice the autoplay met, and
# one click in the middle of the screen for each plot line it read (the plot takes a touch only when a
# tap goes on, so each click waits for its line).
road_run() {
    shots="$work/540x960"
    cards="$(grep -c 'Autoplay: tap on BattleForm.SelectSkillPanel.levelSkill' "$work/timing.log")"
    plot_taps="$(grep -c 'Autoplay: tap on PlotForm.bg' "$work/timing.log")"
    opening_taps="$(sed -n '1,/Autoplay: tap on BattleForm.SelectSkillPanel/p' "$work/timing.log" | grep -c 'Autoplay: tap on PlotForm.bg')"
    python3 - "$shots" "$cards" "$opening_taps" "$((plot_taps - opening_taps))" > "$work/road.input" <<'PY' || fail "no road could be drawn from the draw lists"
import json, sys
folder, cards = sys.argv[1], int(sys.argv[2])
opening, closing = int(sys.argv[3]), int(sys.argv[4])
def centre(name, tail, pick=lambda items: items[0]):
    doc = json.load(open(f"{folder}/{name}", encoding="utf-8"))
    items = [i for i in doc["items"] if i["kind"] == "form child" and i["path"].split("/", 1)[-1].startswith(tail)]
    x, y, w, h = pick(items)["rect"]
    return [round(x + w / 2), round(y + h / 2)]
clicks = [centre("menu.json", "MenuForm.main.beginBattle"),
          centre("ready.json", "MenuReadyBattleForm.BottomPanel.BattleBtn")]
card = centre("choice.json", "BattleForm.SelectSkillPanel.levelSkill.SkillList.card")
sx, sy, sw, sh = json.load(open(f"{folder}/menu.json", encoding="utf-8"))["screen"]
middle = [round(sx + sw / 2), round(sy + sh / 2)]
clicks += [middle] * opening + [card] * cards + [middle] * closing
clicks.append(centre("finish.json", "FinishForm.ContinueBtn"))
frames = [{"frame": 300 + i, "click": c, "wait": 150} for i, c in enumerate(clicks)]
print(json.dumps({"format": "input/1", "frames": frames}))
PY
    "$game" "${quiet[@]}" --data "$work/road-data" --window --seed 42 --input "$work/road.input" \
        --report "$work/road.json" --seconds "$(add "$menu_at" 20)" > "$work/road.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "the person's road exited with $status; last lines:$(last_lines "$work/road.log")"
    for target in 'MenuForm.main.beginBattle' 'MenuReadyBattleForm.BottomPanel.BattleBtn' \
        'SelectSkillPanel.levelSkill.SkillList.card' 'FinishForm.ContinueBtn'; do
        grep -q "^\[Info\] Input click at ([0-9]*, [0-9]*) on .*$target" "$work/road.log" ||
            fail "the person's road never clicked $target:$(grep 'Input click' "$work/road.log" | sed 's/^/\n  /')"
    done
    grep -q '^\[Info\] Autoplay' "$work/road.log" && fail "the person's road was played by the autoplay"
    python3 - "$work/road.json" <<'PY' || fail "the person's road did not end in the menu with stage 1011 passed"
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
battles = [b for b in report.get("battles", []) if b.get("stage") == 1011]
result = battles[0].get("result", "") if battles else ""
stages = report.get("saved", {}).get("stages", {})
# A stage the player has passed is saved in state 2.
ok = bool(battles) and "SUCESS" in str(result) and stages.get("1011") == 2
if not ok:
    print(f"window_screenshots: road report: battles {json.dumps(battles)[:400]} stages {stages}")
sys.exit(0 if ok else 1)
PY
    grep -q '进入流程=======>主页流程' <(grep -A 1000 '从战斗回到主页过渡流程' "$work/road.log") ||
        fail "the person's road never came back to the menu"
}
wait "$battle_pid"
road_run
wait "${others[@]}"

if [[ -n "${WINDOW_SHOTS_DIR:-}" ]]; then
    mkdir -p "$WINDOW_SHOTS_DIR"
    # A run with shots of its own keeps them in a folder named for it.
    for shot in menu ready battle-8s battle-30s revive choice finish plot quick vip task backpack relic relic-wear pass boss setting countin runaway spider story minigun boss-entry; do
        for picture in "$work/540x960/$shot.png" "$work/540x960/$shot/$shot.png"; do
            [[ -s "$picture" ]] && cp "$picture" "$WINDOW_SHOTS_DIR/window-$shot.png"
        done
    done
    echo "window_screenshots: copied the pictures to $WINDOW_SHOTS_DIR"
fi
if any_failed; then exit 1; fi
echo "window_screenshots: the window shows the menu, the ready form, the battle, its skill choice and its finish, a guided start's plot, and a person's clicks play the stage through"
exit 0
