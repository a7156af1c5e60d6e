#!/usr/bin/env bash
# Two days of a player's menu play on the test-content set, then the save brought to a second install
# from the cloud slot, twice on the same emptied data folders D and D2 (seed 11 throughout).
# Day 1 on D (a first login: the silent download finds the slot empty): the first-charge form (237)
# pops and its pack (2001) is bought, which claims its first day and reveals the pack's hero; the
# sign-in entry "main_Icon_qiandao" opens the sign-in form (231), whose first day gives a recruit
# ticket; the task form (224) claims the login and sign-in tasks; the offline form (257) collects the
# hour a new player finds and takes a quick hang-up by rewarded video (placement 1007), which brings
# hero experience; the hero form (208) levels hero 1001 and its close uploads the save; the relic
# page wears relic 21601 on hero 1001; the recruit form (218), opened by name, draws its free draw
# and then one draw with the ticket. Day 2 on D a day later: the day's refreshes come before the
# first claim, the first-charge form's second day and sign-in day 2 are claimed, the offline form
# collects the capped eight hours, the survive-way form (270) claims "hero 1001 to level 2", and the
# hero form levels hero 1004, whose close uploads. Then a fresh D2 with D's cloud slot copied in: its
# first start downloads the slot and asks (113), the confirm restores the 28 members in the restore's
# order, each logged, and the one-button prompt's confirm quits the game. Every run exits 0 with no
# error line outside the allow-list and every change a success; each upload sends every module as its
# file holds it; D2 holds day 2's last upload, and the save dump reads D2 as the slot, D as the slot
# but for what day 2 saved after its last upload, and D2's restored settings as D's (its version its
# own); and both passes give the same reports, logs and dumps.
#
#   meta-days.sh GAME_BINARY SAVEDUMP_BINARY CONTENT_DIR ALLOW_LIST
set -u

usage="usage: meta-days.sh GAME SAVEDUMP CONTENT_DIR ALLOW_LIST"
game="${1:?$usage}"
savedump="${2:?$usage}"
content="${3:?$usage}"
allow="${4:?$usage}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/meta-days.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "meta days: $1"
    failed=1
}

# run DATA LABEL NOW INPUT SECONDS: one run of the game on the test-content set.
run() {
    local data=$1 label=$2 now=$3 input=$4 seconds=$5
    "$game" --data "$data" --seed 11 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --now "$now" --input "$here/$input" --autoplay --report "$work/$label.json" --seconds "$seconds" \
        > "$work/$label.log" 2>&1
    check_run "$label" $? "$work/$label.log" "$work/$label.json" "$allow"
}

# dump LABEL ARGS...: the save dump of a folder or a document, kept for the rerun's comparison.
dump() {
    local label=$1
    shift
    "$savedump" "$@" > "$work/$label.dump" 2> "$work/$label.dump.err" ||
        fail "$label: savedump failed: $(head -n 3 "$work/$label.dump.err" | tr '\n' ' ')"
}

D="$work/D"
D2="$work/D2"
for pass in 1 2; do
    rm -rf "$D" "$D2"
    mkdir -p "$D" "$D2"
    run "$D" "p$pass-m1" 2027-03-01T10:00:00Z meta-day1.input 70
    run "$D" "p$pass-m2" 2027-03-02T10:05:00Z meta-day2.input 40
    cp "$D/cloud_GameData.json" "$D2/"
    run "$D2" "p$pass-m3" 2027-03-02T12:00:00Z cloud-restore.input 40
    dump "p$pass-D" --content "$content" "$D"
    dump "p$pass-D2" --content "$content" "$D2"
    dump "p$pass-slot" --document "$D/cloud_GameData.json"
    python3 - "$work" "p$pass" <<'PY' || failed=1
import json, sys
work, run = sys.argv[1], sys.argv[2]
problems = []

def load(label):
    try:
        return json.load(open(f"{work}/{run}-{label}.json", encoding="utf-8"))
    except (OSError, ValueError) as e:
        problems.append(f"{label}: no report ({e})")
        return {}

def changes_of(report, kind):
    return [c for c in report.get("changes", []) if c.get("type") == kind]

def one(day, report, kind, rewards=None):
    found = changes_of(report, kind)
    if len(found) != 1:
        problems.append(f"{day}: {kind} {found}, not one")
    elif rewards is not None and found[0].get("rewards") != rewards:
        problems.append(f"{day}: {kind} granted {found[0].get('rewards')}, not {rewards}")

m1, m2, m3 = load("m1"), load("m2"), load("m3")

def log_of(label):
    try:
        with open(f"{work}/{run}-{label}.log", encoding="utf-8") as f:
            return f.read().splitlines()
    except OSError as e:
        problems.append(f"{label}: no log ({e})")
        return []

logs = {label: log_of(label) for label in ("m1", "m2", "m3")}

# The slot is asked for at a first start only: empty on day 1, none on day 2, the document on D2. The
# uploads: day 1's purchase and hero form, day 2's hero form, each member as its file read back.
for label, report, downloads, triggers in (("day 1", m1, ["empty"], ["purchase", "heroForm"]),
                                           ("day 2", m2, [], ["heroForm"]), ("the restore", m3, ["document"], [])):
    cloud = report.get("cloud", {})
    got = [d.get("result") for d in cloud.get("downloads", [])]
    if got != downloads:
        problems.append(f"{label}: downloads {got}, not {downloads}")
    got = [u.get("trigger") for u in cloud.get("uploads", [])]
    if got != triggers:
        problems.append(f"{label}: uploads asked by {got}, not {triggers}")
    for upload in cloud.get("uploads", []):
        if upload.get("mismatches") != []:
            problems.append(f"{label}: the {upload.get('trigger')} upload's members unlike their files: {upload.get('mismatches')}")
for day, report in (("day 1", m1), ("day 2", m2), ("the restore", m3)):
    bad = [c for c in report.get("changes", []) if c.get("result") != "SUCCESS"]
    if bad:
        problems.append(f"{day}: changes that are not SUCCESS: {bad}")

# Day 1.
ids = [f["id"] for f in m1.get("forms", [])]
for form, name in ((237, "first-charge"), (231, "sign-in"), (224, "task"), (257, "offline reward"),
                   (208, "hero"), (218, "recruit")):
    if form not in ids:
        problems.append(f"day 1: the {name} form ({form}) did not open (forms {ids})")
saved = m1.get("saved", {})
sdk = m1.get("sdk", {})
if sdk.get("purchases") != [{"product": "2001", "result": "SUCCESS"}]:
    problems.append(f"day 1: purchases {sdk.get('purchases')}, not pack 2001 once")
if saved.get("mall", {}).get("firstCharge") != {"bought": True, "day": 1}:
    problems.append(f"day 1: first charge saved as {saved.get('mall', {}).get('firstCharge')}, not bought with day 1 claimed")
one("day 1", m1, "DBSingninReceiveRewardEvent", {"1003": 1})
if saved.get("tasks", {}).get("daily", {}).get("claimed") != [1, 2]:
    problems.append(f"day 1: daily tasks claimed {saved.get('tasks', {}).get('daily')}, not the login and sign-in tasks")
# The free draw, then the draw that spends the sign-in's ticket.
if len(changes_of(m1, "DBRecruitEvent")) != 2 or "1003" in saved.get("items", {}):
    problems.append(f"day 1: recruit draws {changes_of(m1, 'DBRecruitEvent')} with tickets left {saved.get('items', {}).get('1003')}")
one("day 1", m1, "DBOffLineRewardReceiveEvent", {"1001": 600, "1002": 10, "2001": 60, "4001": 120})
one("day 1", m1, "DBOffLineRewardHangupEvent", {"1001": 1200, "1002": 20, "2001": 120, "4001": 240})
if not any(a.get("adPos") == 1007 and a.get("result") == "SUCCESS" for a in sdk.get("ads", [])):
    problems.append(f"day 1: no quick hang-up video (1007) among the advertisements {sdk.get('ads')}")
one("day 1", m1, "DBRoleLevelUpEvent")
one("day 1", m1, "DBRelicWearEvent")
heroes = saved.get("heroes", {})
if heroes.get("1001", {}).get("level") != 2 or "1004" not in heroes:
    problems.append(f"day 1: heroes {heroes}, not 1001 at level 2 and the pack's 1004")
if saved.get("relics", {}).get("21601", {}).get("wornBy") != 1001:
    problems.append(f"day 1: relic 21601 saved as {saved.get('relics', {}).get('21601')}, not worn by 1001")
# The level-up completes the survive way's first task, "hero 1001 to level 2", for day 2 to claim.
way = saved.get("surviveWay", {})
if way.get("page") != 100001 or [t.get("state") for t in way.get("tasks", [])][:1] != [1]:
    problems.append(f"day 1: survive way saved as {way}, not page 100001 with its first task to claim")

# Day 2.
kinds = [c.get("type") for c in m2.get("changes", [])]
claims = [i for i, k in enumerate(kinds) if k in ("DBSingninReceiveRewardEvent", "DBSurviveWayReceiveEvent")]
first_claim = claims[0] if claims else len(kinds)
if kinds.count("DBTaskDailyRefreshEvent") != 1 or kinds.index("DBTaskDailyRefreshEvent") > first_claim:
    problems.append(f"day 2: the tasks' refresh is not once before the first claim ({kinds})")
if "DBSigninDailyRefreshEvent" in kinds[first_claim:]:
    problems.append(f"day 2: a sign-in refresh came after the first claim ({kinds})")
saved = m2.get("saved", {})
if saved.get("signin") != {"days": 2, "claimedToday": True}:
    problems.append(f"day 2: saved sign-in {saved.get('signin')}, not day 2 claimed")
if saved.get("mall", {}).get("firstCharge") != {"bought": True, "day": 2}:
    problems.append(f"day 2: first charge saved as {saved.get('mall', {}).get('firstCharge')}, not day 2 claimed")
one("day 2", m2, "DBOffLineRewardReceiveEvent", {"1001": 4800, "1002": 80, "2001": 480, "4001": 960})
# The survive way's form (270) claims "hero 1001 to level 2".
if 270 not in [f["id"] for f in m2.get("forms", [])]:
    problems.append(f"day 2: the survive-way form did not open (forms {[f['id'] for f in m2.get('forms', [])]})")
one("day 2", m2, "DBSurviveWayReceiveEvent")
way = saved.get("surviveWay", {})
if way.get("page") != 100001 or [t.get("state") for t in way.get("tasks", [])][:1] != [2]:
    problems.append(f"day 2: survive way saved as {way}, not page 100001 with its first task claimed")
one("day 2", m2, "DBRoleLevelUpEvent")
if saved.get("heroes", {}).get("1004", {}).get("level") != 2:
    problems.append(f"day 2: hero 1004 saved as {saved.get('heroes', {}).get('1004')}, not at level 2")
if m2.get("sdk", {}).get("purchases"):
    problems.append(f"day 2: purchases {m2['sdk']['purchases']}")

# The slot holds the last upload: the hero form's close, after which day 2 changed the modules the
# level-up's close saved nothing of; every module the dump prints alike is the same in both.
def dump(label):
    try:
        with open(f"{work}/{run}-{label}.dump", encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        problems.append(f"{label}: no save dump ({e})")
        return {}

folder, restored, slot = dump("D"), dump("D2"), dump("slot")
if folder and slot and list(folder) != list(slot):
    problems.append(f"the dumps of D and its slot name other members: {list(folder)} and {list(slot)}")
# What day 2 saved after its last upload is all D holds beyond the slot.
since = m2.get("cloud", {}).get("savedSinceUpload", [])
unlike = [name for name in folder if name not in since and folder.get(name) != slot.get(name)]
if unlike:
    problems.append(f"D and its slot differ in {unlike}, which day 2 saved nothing of since its last upload ({since})")

# The restore on D2: the prompt confirmed, every member taken over in the restore's order and logged,
# the one-button prompt confirmed and the game quit with its report.
RESTORE_ORDER = ["NewRole", "Chapter", "Recruit", "Player", "Task", "Signin", "BattlePass", "DailyMission",
                 "PermanentAdFreeGift", "SuperCardGiftBag", "Vault", "MonsterManual", "Mall", "NewGuide",
                 "AdsReward", "OffLineReward", "SurviveWay", "TrialLand", "Vip", "ChipSystem", "Relic",
                 "LushBenefitPackage", "BattleEnergy", "QuickBuyOrGet", "MagnetEffect", "SevenDayAd", "Item",
                 "Settings"]
log = logs["m3"]
suffix = " 解析数据成功"
restored_lines = [line.split("] ", 1)[-1][: -len(suffix)] for line in log if line.endswith(suffix)]
if restored_lines != RESTORE_ORDER:
    problems.append(f"the restore logged {restored_lines}, not the 28 members in the restore's order")
if m3.get("cloud", {}).get("restores") != RESTORE_ORDER:
    problems.append(f"the restore reports {m3.get('cloud', {}).get('restores')}, not the 28 members in order")
prompts = [f for f in m3.get("forms", []) if f.get("name") == "CommonConfirmTipsForm"]
if len(prompts) != 2:
    problems.append(f"the restore showed {len(prompts)} prompts, not its question and its one-button answer")
elif [f.get("id") for f in prompts] != [113, 113]:
    problems.append(f"the restore's prompts were forms {[f.get('id') for f in prompts]}, not 113 twice (the top-2 group's)")
if not any(line.endswith("The game quit.") for line in log):
    problems.append("the restore did not quit the game")
# D2 holds the slot's save: every module file as day 2's last upload sent it, and the dump of D2 as the
# dump of the document.
upload = (m2.get("cloud", {}).get("uploads") or [{}])[-1].get("members", [])
sent = {m["name"]: m for m in upload if m.get("name") != "Settings"}
written = {m["name"]: m for m in m3.get("saved", {}).get("modules", [])}
if written != sent:
    problems.append(f"D2's modules unlike day 2's last upload: {sorted(n for n in set(sent) | set(written) if sent.get(n) != written.get(n))}")
if restored and slot and restored != slot:
    problems.append(f"the dump of D2 is not the slot's: {[n for n in slot if restored.get(n) != slot.get(n)]}")
# The 20 restored settings are D's; the version is D2's own.
if folder and restored and folder.get("Settings") != restored.get("Settings"):
    problems.append(f"D2's restored settings {restored.get('Settings')} are not D's {folder.get('Settings')}")
def version(data):
    try:
        return json.load(open(f"{work}/{data}/settings.json", encoding="utf-8")).get("Setting.GameVerion")
    except (OSError, ValueError) as e:
        return f"unreadable ({e})"
if not version("D2") or version("D2") != version("D"):
    problems.append(f"D2's version {version('D2')} is not the install's own {version('D')}")
for p in problems:
    print(f"meta days: pass {run[1:]}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in p1-m1.json p1-m2.json p1-m3.json p1-m1.log p1-m2.log p1-m3.log p1-D.dump p1-D2.dump p1-slot.dump; do
    other="${name/p1/p2}"
    cmp -s "$work/$name" "$work/$other" ||
        fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "meta days: day 1 bought, signed in, claimed, drew, collected, levelled and wore; day 2 refreshed before its claims, collected the cap and levelled again; D2 restored the slot's 28 members and quit; reruns identical"
fi
exit $failed
