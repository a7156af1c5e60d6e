/*
 * Runs a countdown each frame and, once it drops below zero, searches the monster layer around the
 * corpse and hands its own object to what it finds as the lure. charm_max_number is both budget
 * and switch: at zero the update returns before it touches the timer. Load replaces the defaults
 * with authored values.
 */
#include "game/enemy/Corpse.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/enemy/NormalEnemy.h"

namespace game {

void Corpse::OnFrameUpdate() {
    if (charm_max_number < 1) return;
    charm_cd -= engine::Time::DeltaTime();
    if (charm_cd >= 0.f) return;
    // Set before the search, so a search that finds nothing also waits a full charm_max_cd.
    charm_cd = charm_max_cd;
    const auto found = PhysicsUtility::FindNearestGameObjectList(
        GetTransform().Position(), 0.f, static_cast<float>(CharmRadius), 0.f,
        static_cast<uint32_t>(Constant::Layer::MonsterLayerMask()));
    for (engine::GameObject* object : found) {
        if (charm_max_number < 1) break;
        Enemy* enemy = object->GetComponent<Enemy>();
        if (enemy == nullptr) continue;
        // Spent on any Enemy found, before its kind is checked.
        --charm_max_number;
        // Only the normal kind follows a lure so far; the others take it with their own state.
        if (auto* zombie = dynamic_cast<NormalEnemy*>(enemy)) zombie->CharmEnemy(&GetGameObject());
    }
}

void Corpse::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    // A missing or null key keeps the default.
    if (auto it = fields.find("CharmRadius"); it != fields.end() && !it->is_null())
        CharmRadius = engine::content::ReadInt(*it, "CharmRadius");
    if (auto it = fields.find("charm_cd"); it != fields.end() && !it->is_null())
        charm_cd = engine::content::ReadFloat(*it, "charm_cd");
    if (auto it = fields.find("charm_max_cd"); it != fields.end() && !it->is_null())
        charm_max_cd = engine::content::ReadFloat(*it, "charm_max_cd");
    if (auto it = fields.find("charm_max_number"); it != fields.end() && !it->is_null())
        charm_max_number = engine::content::ReadInt(*it, "charm_max_number");
}

} // namespace game
