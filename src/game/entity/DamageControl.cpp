#include "game/entity/DamageControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "game/core/utility/CustomExtension.h"

namespace game {

namespace {
int g_Hits = 0;
int g_Destroyed = 0;
} // namespace

void DamageControl::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "tempHpNum", tempHpNum, engine::content::ReadFloat);
    engine::content::ReadIf(fields, "hpNum", hpNum, engine::content::ReadFloat);
}

void DamageControl::BeInjure(float damage) {
    if (IsWrecked() || !(damage > 0.f)) return;
    hpNum = std::max(0.f, CustomExtension::GetRound(hpNum - damage, 2));
    SceneObjectTally::Count(IsWrecked());
    if (IsWrecked()) Wreck();
}

void DamageControl::Wreck() {
    // Nothing stands in the way any more: its collider and obstacle go, and without a wrecked mesh its
    // renderer is hidden.
    engine::GameObject& object = GetGameObject();
    if (auto* collider = object.GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (auto* obstacle = object.GetComponent<engine::NavObstacle>()) obstacle->SetEnabled(false);
    if (auto* renderer = object.GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

int SceneObjectTally::Hits() {
    return g_Hits;
}

int SceneObjectTally::Destroyed() {
    return g_Destroyed;
}

void SceneObjectTally::Count(bool destroyed) {
    ++g_Hits;
    if (destroyed) ++g_Destroyed;
}

} // namespace game
