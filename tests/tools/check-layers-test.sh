#!/usr/bin/env bash
# The include check passes on a source tree that follows the layer arrows and the game's stack, and
# fails naming the file and line of a wrong include planted into a copy of it, and every include of a
# cycle between the game's folders. On the repository itself it passes, and no two folders of the game
# include each other.
# Usage: check-layers-test.sh CHECK_LAYERS FIXTURE_TREE
set -uo pipefail
check="$1"
fixture="$2"
source "$(dirname "$0")/script-test-lib.sh"

fresh_copy() {
  rm -rf "$work/tree"
  cp -r "$fixture" "$work/tree"
}

fresh_copy
if ! out="$(python3 "$check" "$work/tree" 2>&1)"; then
  fail "the clean tree fails: $out"
fi

# Each case: the file that gets the include | the include | a part of the reason printed.
while IFS='|' read -r file include reason; do
  [ -z "$file" ] && continue
  fresh_copy
  mkdir -p "$(dirname "$work/tree/$file")"
  echo "#include \"$include\"" >>"$work/tree/$file"
  line="$(wc -l <"$work/tree/$file")"
  out="$(python3 "$check" "$work/tree" 2>&1)"
  status=$?
  expected="$file:$line: #include \"$include\": $reason"
  if [ "$status" -ne 1 ]; then
    fail "$file including $include: exit $status, expected 1"
  elif ! grep -qF -- "$expected" <<<"$out"; then
    fail "$file including $include: expected '$expected' in: $out"
  elif [ "$(grep -c ': #include ' <<<"$out")" -ne 1 ]; then
    fail "$file including $include: more than the planted line reported: $out"
  fi
done <<'EOF'
src/engine/Core.h|framework/Events.h|engine may not include framework
src/framework/Events.h|behavior/Tree.h|framework may not include bt
src/tween/Tween.h|uikit/Stage.h|tween may not include uikit
src/behavior/Tree.h|tween/Tween.h|bt may not include tween
src/uikit/Stage.h|render/Window.h|uikit may not include render
src/uikit/Stage.h|game/core/GameEntry.h|uikit may not include game
src/render/Window.h|game/core/GameEntry.h|render may not include game
src/game/heroes/PlayerManager.h|render/Window.h|game may not include render
src/game/heroes/PlayerManager.h|app/Game.h|game may not include app
tools/tablec/main.cpp|render/Window.h|tools may not include render
bench/physics.cpp|app/Game.h|bench may not include app
src/game/heroes/PlayerManager.h|game/entry/ProcedurePrepare.h|game/heroes may not include game/entry: game/entry sits above game/heroes
src/game/core/GameEntry.h|game/entry/ProcedurePrepare.h|game/core may not include game/entry: game/entry sits above game/core
src/game/core/GameEntry.h|game/shop/ShopManager.h|game/core may not include game/shop: game/shop sits above game/core
src/game/core/GameEntry.h|../heroes/PlayerManager.h|game/core may not include game/heroes: game/heroes sits above game/core
src/game/core/GameEntry.h|game/entity/Entity.h|game/core may not include game/entity: game/entity is on no level of src/game/README.md
src/game/data/DataRow.h|game/core/GameEntry.h|game/data may not include game/core: game/core sits above game/data
src/game/database/DBService.h|game/shop/ShopManager.h|game/database may not include game/shop: game/shop sits above game/database
src/game/data/DataRow.h|game/database/DBService.h|game/data may not include game/database: game/database sits above game/data
src/game/base/SingletonBase.h|game/data/DataRow.h|game/base may not include game/data: game/data sits above game/base
src/game/base/SingletonBase.h|game/database/DBService.h|game/base may not include game/database: game/database sits above game/base
src/game/shop/ShopManager.h|game/heroes/PlayerManager.h|game/shop may not include game/heroes: game/heroes sits above game/shop
src/game/sdk/SdkBridge.h|game/network/Channel.h|game/sdk may not include game/network: both sit on one level and src/game/README.md has no '- allowed: sdk -> network'
src/game/tasks/TaskManager.h|game/quests/QuestManager.h|game/tasks may not include game/quests: both sit on one level and src/game/README.md has no '- allowed: tasks -> quests'
src/game/shop/ShopManager.cpp|../../../tests/support/ContentPath.h|only tests include test code
tests/engine/CoreTest.cpp|framework/Events.h|tests of engine may not include framework
tests/engine/CoreTest.cpp|game/heroes/PlayerManagerTest.cpp|tests of engine may not include the tests of game
tests/tools/TableCompilerTest.cpp|app/Game.h|tests of tools may not include app
EOF

# One upward include and a cycle through three folders of one level, each step of it allowed: both
# are named, the cycle with every include along it.
fresh_copy
echo '#include "game/heroes/PlayerManager.h"' >>"$work/tree/src/game/shop/ShopManager.h"
echo '#include "game/tasks/TaskManager.h"' >>"$work/tree/src/game/quests/QuestManager.h"
echo '#include "game/rewards/RewardManager.h"' >>"$work/tree/src/game/tasks/TaskManager.h"
echo '#include "game/quests/QuestManager.h"' >>"$work/tree/src/game/rewards/RewardManager.h"
out="$(python3 "$check" "$work/tree" 2>&1)"
status=$?
for expected in \
  'src/game/shop/ShopManager.h:4: #include "game/heroes/PlayerManager.h": game/shop may not include game/heroes: game/heroes sits above game/shop' \
  'cycle of includes: game/quests -> game/tasks -> game/rewards -> game/quests' \
  'src/game/quests/QuestManager.h:3: #include "game/tasks/TaskManager.h": game/quests -> game/tasks, part of the cycle' \
  'src/game/tasks/TaskManager.h:3: #include "game/rewards/RewardManager.h": game/tasks -> game/rewards, part of the cycle' \
  'src/game/rewards/RewardManager.h:3: #include "game/quests/QuestManager.h": game/rewards -> game/quests, part of the cycle'; do
  grep -qF -- "$expected" <<<"$out" || fail "the upward include and the cycle: expected '$expected' in: $out"
done
[ "$status" -eq 1 ] || fail "the upward include and the cycle: exit $status, expected 1"

# The repository itself passes, and no two folders of the game include each other.
repo="$(cd "$(dirname "$check")/.." && pwd)"
if ! out="$(python3 "$check" "$repo" 2>&1)"; then
  fail "the repository fails: $(head -n 5 <<<"$out")"
fi
pairs="$(python3 "$check" --pairs "$repo")"
while read -r from arrow to count; do
  if grep -qx "$to -> $from [0-9]*" <<<"$pairs"; then
    fail "game/$from and game/$to include each other ($count and $(grep "^$to -> $from " <<<"$pairs" | cut -d' ' -f4) lines)"
  fi
done <<<"$pairs"
[ -n "$pairs" ] || fail "--pairs counted no include between the game's folders"

# Without src/game/README.md every pair of features may include each other.
fresh_copy
rm "$work/tree/src/game/README.md"
echo '#include "game/heroes/PlayerManager.h"' >>"$work/tree/src/game/shop/ShopManager.h"
if ! out="$(python3 "$check" "$work/tree" 2>&1)"; then
  fail "a feature pair fails while no pair is listed: $out"
fi

finish check-layers
