/*
 * Keeps the trigger and executer counts in one process-wide tally that the static methods reach
 * through Current(). Nothing here locks, so calls must not overlap across threads.
 */
#include "game/scene_art/triggers/SceneTriggerTally.h"

namespace game {
namespace {

struct Tally {
    std::map<std::string, SceneTriggerTally::Trigger> triggers;
    std::map<std::string, int> executers;
};

Tally& Current() {
    static Tally tally;
    return tally;
}

} // namespace

void SceneTriggerTally::Reset() {
    // References handed out earlier stay valid but now show empty maps.
    Current() = {};
}
void SceneTriggerTally::CountEnter(const std::string& trigger) {
    // A new name starts zeroed, so its first enter gives enter 1, exit 0.
    ++Current().triggers[trigger].enter;
}
void SceneTriggerTally::CountExit(const std::string& trigger) {
    ++Current().triggers[trigger].exit;
}
void SceneTriggerTally::CountRun(const std::string& executerClass) {
    ++Current().executers[executerClass];
}
const std::map<std::string, SceneTriggerTally::Trigger>& SceneTriggerTally::Triggers() {
    return Current().triggers;
}
const std::map<std::string, int>& SceneTriggerTally::Executers() {
    return Current().executers;
}

} // namespace game
