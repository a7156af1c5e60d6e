#!/usr/bin/env bash
# The menu's settings, growth road, backpack and skill manual by taps, then stage 1031 at the quality they
# stored, on one data folder with the test-content set raised to player level 3 and seed 3; the pair twice
# on an emptied folder:
# 1. the start's level-up tips and first-charge offer closed, then taps one second apart, each group 10 s
#    after the one before: the settings form (226) stores English and the lowest quality, the growth road
#    (221) claims level 3 (diamonds and two choice boxes), the backpack (272) opens one of the boxes for its
#    first choice, the skill manual (287) opens and closes; the level reward's event and the select box's
#    item events all succeed;
# 2. the pilot enters stage 1031 with the autoplay for a squad the test settings make invincible, the squad
#    walks north through the trigger T1 after the first batch and back, and the chapter battle is won at
#    the low quality: the enemies play as NormalEnemy_Shape, the scene shows the
#    daytime style with the rain of level 1 (its keywords on, the night's off), T1 is entered and its
#    spawning executer runs once, the boss entry's timeline comes first with its skin; the finish form's
#    continue leaves the home page with chapter 1's stage path shown (three points, two lines).
# Both runs exit 0 with no error line outside the allow-list, and both reports and logs are the same
# bytes in both passes. Also: `game --help` lists no publisher test panel, and the game holds no symbol
# of the publisher test tools.
#
#   periphery.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: periphery.sh GAME ALLOW_LIST}"
allow="${2:?usage: periphery.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/periphery.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "periphery: $1"
    failed=1
}

content_set=(--launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch SDK.IsAdsSwitch=true
    --launch Test.IsGuide=false --launch Test.TestPlayerLevel=3)

for pass in 1 2; do
    out="$work/pass-$pass"
    mkdir -p "$out"
    rm -rf "$work/D"
    "$game" --data "$work/D" --seed 3 "${content_set[@]}" --input "$here/periphery.input" \
        --report "$out/p1.json" --seconds 300 > "$out/p1.log" 2>&1
    check_run "pass $pass, run 1" $? "$out/p1.log" "$out/p1.json" "$allow"
    "$game" --data "$work/D" --seed 3 "${content_set[@]}" --launch Test.IsRoleInvincible=true --enter 0:1031 --autoplay \
        --input "$here/periphery-battle.input" --report "$out/p2.json" --seconds 900 > "$out/p2.log" 2>&1
    check_run "pass $pass, run 2" $? "$out/p2.log" "$out/p2.json" "$allow"
    taps="$(grep -c '"tap"' "$here/periphery.input")"
    landed="$(grep -c 'Input tap on ' "$out/p1.log")"
    [[ "$landed" -eq "$taps" ]] || fail "pass $pass, run 1: $landed of $taps taps landed"
done

for name in p1.json p1.log p2.json p2.log; do
    cmp -s "$work/pass-1/$name" "$work/pass-2/$name" || fail "$name differs between the passes"
done

if [[ -s "$work/pass-1/p1.json" && -s "$work/pass-1/p2.json" ]]; then
    python3 - "$work/pass-1/p1.json" "$work/pass-1/p2.json" <<'PY' || failed=1
import json, sys
p1 = json.load(open(sys.argv[1], encoding="utf-8"))
p2 = json.load(open(sys.argv[2], encoding="utf-8"))
problems = []

settings = p1.get("saved", {}).get("settings", {})
if settings.get("language") != "English" or settings.get("quality") != 0:
    problems.append(f"p1 stored language {settings.get('language')!r} and quality {settings.get('quality')!r}, "
                    "not English and 0")
ids = [f["id"] for f in p1.get("forms", [])]
order = [i for i in ids if i in (226, 272, 221, 287)]
firsts = sorted(set(order), key=order.index)
if firsts != [226, 221, 272, 287]:
    problems.append(f"p1 opened the forms {ids}, not 226, 221, 272 and 287 in that order")
changes = p1.get("changes", [])
for event in ("DBPlayerLevelRewardReceiveEvent", "DBSelectBoxExchangeEvent"):
    results = [c.get("result") for c in changes if c.get("type") == event]
    if not results or any(r != "SUCCESS" for r in results):
        problems.append(f"p1: {event} answered {results}, not successes")

battles = p2.get("battles", [])
chapter = [b for b in battles if b.get("mode") == "CHAPTER"]
if len(chapter) != 1 or chapter[0].get("stage") != 1031:
    problems.append(f"p2 played {[(b.get('mode'), b.get('stage')) for b in battles]}, not one chapter battle on 1031")
else:
    b = chapter[0]
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"p2's battle ended {b.get('result')}, not MISSION_SUCESS")
    classes = b.get("enemies", {}).get("classes", {})
    if "NormalEnemy_Shape" not in classes or "NormalEnemy" in classes:
        problems.append(f"p2's enemies played as {sorted(classes)}: at the low quality NormalEnemy_Shape only")
    scene = b.get("scene", {})
    if scene.get("style") != "Daytime" or scene.get("weather") != {"on": True, "level": 1}:
        problems.append(f"p2's scene showed {scene.get('style')!r} and weather {scene.get('weather')}, "
                        "not Daytime with the rain of level 1")
    keywords = scene.get("keywords", [])
    for on in ("SURFACENORMAL_ON", "TOP_ON"):
        if on not in keywords:
            problems.append(f"p2's scene keywords {keywords} lack the rain's {on}")
    if "NightON" in keywords:
        problems.append(f"p2's scene keywords {keywords} hold the night's NightON")
    if scene.get("triggers", {}).get("T1", {}).get("enter", 0) < 1:
        problems.append(f"p2: the squad never entered T1 ({scene.get('triggers')})")
    if scene.get("executers", {}).get("AddMonsterExecuter") != 1:
        problems.append(f"p2: the spawning executer ran {scene.get('executers')}, not once")
    timelines = b.get("timelines", [])
    if not timelines or timelines[0].get("name") != "Timeline_BossShow_Chapter01" or timelines[0].get("skin") != 0:
        problems.append(f"p2's timelines {timelines} do not start with the boss entry and its skin")
shown = p2.get("menu", {}).get("chapterMap")
if shown != {"points": 3, "lines": 2}:
    problems.append(f"p2 left the home page with the chapter map's path {shown}, not 3 points and 2 lines")
for p in problems:
    print("periphery: " + p)
sys.exit(1 if problems else 0)
PY
else
    fail "a run of the first pass wrote no report"
fi

if "$game" --help | grep -q -i -e 'publisher-test-panel' -e 'test panel'; then
    fail "game --help lists the publisher test panel"
fi
symbols="$work/symbols.txt"
{
    nm -C "$game" 2> /dev/null
    nm -DC "$game" 2> /dev/null
    ldd "$game" | awk '/=> \// {print $3}' | while read -r lib; do
        case "$lib" in
        */build/*) nm -DC "$lib" 2> /dev/null ;;
        esac
    done
} > "$symbols"
if ! [[ -s "$symbols" ]]; then
    fail "no symbols could be read from $game"
elif grep -q -E 'BrimleaServices|DrumvelMobileServices|DrumvelMobileEditor|ServicesCodec|PublisherTestPanel' "$symbols"; then
    fail "the game holds symbols of the publisher test tools"
fi

if [[ $failed -eq 0 ]]; then
    echo "periphery: the menu's forms by taps, then stage 1031 won at the stored low quality with its rain" \
        "and boss entry, back on chapter 1's path; both passes identical"
fi
exit $failed
