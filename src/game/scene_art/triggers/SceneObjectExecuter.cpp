/*
 * Gives scene actions their shared path lookup, missing-reference handling and run counting; being
 * broken is only a flag, which an action has to test through IsBroken before it acts.
 */
#include "game/scene_art/triggers/SceneObjectExecuter.h"

#include "engine/GameObject.h"
#include "framework/Log.h"
#include "game/scene_art/triggers/ScenePaths.h"
#include "game/scene_art/triggers/SceneTriggerTally.h"

namespace game {

engine::GameObject* SceneObjectExecuter::Find(std::string_view path) const {
    return scene_paths::Find(GetGameObject(), path);
}

engine::GameObject* SceneObjectExecuter::Require(std::string_view field, std::string_view path) {
    engine::GameObject* found = Find(path);
    if (found == nullptr) MarkMissing(field);
    return found;
}

void SceneObjectExecuter::MarkMissing(std::string_view field) {
    // Nothing here clears the flag again, and a copy of the action takes it along.
    m_Broken = true;
    fw::Log::Error("场景执行器{0}的{1}缺少{2}，不会执行", GetGameObject().Name(), ClassName(),
                   std::string(field));
}

void SceneObjectExecuter::CountRun() const {
    SceneTriggerTally::CountRun(ClassName());
}

} // namespace game
