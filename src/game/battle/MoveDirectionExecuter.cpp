/*
 * Turns a player entering a trigger area into a direction-guide event. The authored name is read
 * on load and resolved to an object at start, and the trigger sends whatever was resolved.
 */
#include "game/battle/MoveDirectionExecuter.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/GameEventFire.h"
#include "game/data/sceneconfig/UIRoleMoveDirArgs.h"

namespace game {

void MoveDirectionExecuter::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "guidePoint", GuidePointName, engine::content::ReadString);
}

void MoveDirectionExecuter::OnStart() {
    // A guide point set before the start wins over the name. A copy takes only the name, so it
    // does its own lookup here.
    if (m_GuidePoint || GuidePointName.empty()) return;
    if (engine::World* world = GetGameObject().GetWorld()) m_GuidePoint = world->FindActive(GuidePointName);
}

void MoveDirectionExecuter::OnTriggerEnter(engine::Collider& other) {
    if (!Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask()))
        return;
    FireGameEvent(this, UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::SET_DIR, nullptr, m_GuidePoint));
}

} // namespace game
