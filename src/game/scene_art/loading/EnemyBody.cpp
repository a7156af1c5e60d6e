/*
 * Writes display marks straight into the instancing component it is handed, and reads three asset
 * names from authored JSON. The static setters use nothing of the object itself: each tests its
 * pointer first, and on null logs a warning and writes nothing.
 */
#include "game/scene_art/loading/EnemyBody.h"

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/animation/InstancedAnimation.h"
#include "framework/Log.h"

namespace game {

namespace {
constexpr const char* MissingInstancing = "animaInstancing 是空的,请检查";
}

bool EnemyBody::FreezeBody(bool isFreeze, engine::InstancedAnimation* animaInstancing) {
    if (animaInstancing == nullptr) {
        fw::Log::Warning(MissingInstancing);
        return false;
    }
    animaInstancing->frozenColIndex = isFreeze ? 1 : 0;
    return true;
}

void EnemyBody::BloodBody(engine::InstancedAnimation* animaInstancing, float randomNum) {
    if (animaInstancing == nullptr) {
        fw::Log::Warning(MissingInstancing);
        return;
    }
    animaInstancing->bloodPosIndex = engine::Random::Range(0.f, randomNum);
}

// Leaves varArrayIndex alone, so the component keeps whichever array index it already had.
void EnemyBody::SetVariant(engine::InstancedAnimation* animaInstancing) {
    if (animaInstancing == nullptr) {
        fw::Log::Warning(MissingInstancing);
        return;
    }
    animaInstancing->variantIndex = 1;
}

void EnemyBody::SetVariant(engine::InstancedAnimation* animationInstancing, bool isOpenVariant, int index) {
    if (animationInstancing == nullptr) {
        fw::Log::Warning("animationInstancing 是空的,请检查");
        return;
    }
    animationInstancing->variantIndex = isOpenVariant ? 1 : 0;
    // Closing keeps the last varArrayIndex: open with 3, then close with 5, and variantIndex is 0
    // while varArrayIndex is still 3.
    if (isOpenVariant) animationInstancing->varArrayIndex = index;
}

void EnemyBody::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    // Each key is paired with the member it fills; an absent or null key keeps the member's
    // current value, and a value that is not text throws.
    for (auto [name, field] :
         {std::pair{"shaderMat", &shaderMat}, std::pair{"shadowMat", &shadowMat}, std::pair{"mesh", &mesh}}) {
        auto it = fields.find(name);
        if (it == fields.end() || it->is_null()) continue;
        if (!it->is_string())
            throw std::runtime_error(std::string("'") + name + "' must be an asset name (text)");
        *field = it->get<std::string>();
    }
}

} // namespace game
