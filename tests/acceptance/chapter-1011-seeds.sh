#!/usr/bin/env bash
# The first stage's taps (chapter-1011.input) with the autoplay under seeds 1 to 8, each played twice
# on a fresh data folder: every battle ends with a result within its 900 s, each rerun repeats its
# report, and a treasure box picked up in any of them builds its chest, shown on the lucky chest's
# wheel with its winners all claimed.
#
#   chapter-1011-seeds.sh GAME_BINARY
set -u

game="${1:?usage: chapter-1011-seeds.sh GAME}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/chapter-1011-seeds.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "chapter 1011 seeds: $1"
    failed=1
}

# Seeds 1 to 8, two at a time, each played twice.
seed_run() {
    local seed=$1 n=$2 out="$work/seed$1-$2"
    "$game" --data "$out.data" --seed "$seed" --input "$here/chapter-1011.input" --autoplay \
        --report "$out.json" --seconds 900 > "$out.log" 2>&1
    echo $? > "$out.status"
}
for pair in "1 2" "3 4" "5 6" "7 8"; do
    for seed in $pair; do
        seed_run "$seed" 1 &
        seed_run "$seed" 2 &
    done
    wait
done
for seed in 1 2 3 4 5 6 7 8; do
    for n in 1 2; do
        status="$(cat "$work/seed$seed-$n.status")"
        [[ $status -eq 0 ]] || fail "seed $seed, run $n exited with status $status"
    done
    cmp -s "$work/seed$seed-1.json" "$work/seed$seed-2.json" || fail "seed $seed: the two runs' reports differ"
    result="$(python3 -c '
import json, sys
battles = [b for b in json.load(open(sys.argv[1], encoding="utf-8")).get("battles", []) if b.get("stage") == 1011]
print(battles[0].get("result", "NONE") if battles else "no battle")' "$work/seed$seed-1.json" 2>&1)"
    [[ $result != NONE && $result != "no battle" && $result != *Error* ]] ||
        fail "seed $seed: the battle did not end within 900 s (result: $result)"
done
# The treasure box: the seed runs' kills drop boxes (most of them pick one up), and each one picked up
# builds its battle chest, shown on the lucky chest's wheel with its winners all claimed.
python3 - "$work" <<'PY' || failed=1
import json, sys
boxes = 0
wheels = 0
problems = []
for seed in range(1, 9):
    try:
        battles = [b for b in json.load(open(f"{sys.argv[1]}/seed{seed}-1.json", encoding="utf-8")).get("battles", [])
                   if b.get("stage") == 1011]
    except (OSError, ValueError) as e:
        problems.append(f"seed {seed}: no report ({e})")
        continue
    if not battles:
        continue
    box = battles[0].get("pickups", {}).get("box", 0)
    chests = len(battles[0].get("drops", {}).get("chests", []))
    boxes += box
    if chests != box:
        problems.append(f"seed {seed}: {chests} battle chests built for {box} boxes picked up")
    # Each box picked up is shown on the lucky chest's wheel and claimed whole.
    shown = battles[0].get("panels", {}).get("chests", [])
    wheels += len(shown)
    if box > 0 and not shown:
        problems.append(f"seed {seed}: {box} boxes picked up, no lucky chest shown")
    for c in shown:
        if c.get("winners", 0) < 1 or len(c.get("claimed", [])) != c.get("winners"):
            problems.append(f"seed {seed}: lucky chest {c}: not at least one winner, all claimed")
if boxes < 1:
    problems.append("no seed run picked up a treasure box")
if wheels < 1:
    problems.append("no seed run showed a lucky chest")
for p in problems:
    print("chapter 1011 seeds: " + p)
sys.exit(1 if problems else 0)
PY

if [[ $failed -eq 0 ]]; then
    echo "chapter 1011 seeds: seeds 1 to 8 each end, the same twice, their boxes building chests whose winners are claimed"
fi
exit $failed
