/*
 * Answers bullets that enter a shield's trigger with a sound and an effect. Two independent
 * countdowns link the methods: OnFrameUpdate runs them down, and OnTriggerEnter acts on those
 * below zero and winds them up again.
 */
#include "game/enemy/EnemyShields.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/FsmBase.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/entity/EffectManager.h"
#include "game/entity/GameEntity.h"

namespace game {

namespace {

// Bomb bullets burst on their own; the shield stays silent for them.
bool IsBombBullet(const GameEntity& entity) {
    // typeid of the reference gives the object's real class, and the text behind the last colon is
    // compared: "game::BulletBomb" becomes "BulletBomb". The match is exact, so a derived class
    // with another name does not count.
    const std::string name = fw::ReadableTypeName(typeid(entity));
    const auto bare = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    return bare == "BulletBomb" || bare == "SoldierBomb";
}

} // namespace

void EnemyShields::OnFrameUpdate() {
    const float dt = engine::Time::DeltaTime();
    // The countdowns may run far below zero; that only means ready.
    OnHitMinTime -= dt;
    OnHitEffectMinTime -= dt;
}

void EnemyShields::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!Constant::Layer::IsInLayerMask(object.Layer(), Constant::Layer::BulletLayerMask())) return;
    GameEntity* entity = object.GetComponent<GameEntity>();
    if (entity == nullptr || IsBombBullet(*entity)) return;
    if (OnHitMinTime < 0.f) {
        // Without a sound component nothing plays, but the gap starts anew all the same.
        if (fw::SoundComponent* sound = GameEntry::Sound())
            SoundExtension::PlayGameSound(*sound, ClinkSoundId);
        OnHitMinTime = engine::Random::Range(0.5f, 1.f);
    }
    if (OnHitEffectMinTime < 0.f) {
        // The spark appears at the shield's position plus the offset along the world axes, not
        // where the bullet struck.
        EffectManager::Instance().AddGameEffect(SparkEffectId, 0.3f, GetTransform().Position() + offsetPos,
                                                1.f);
        OnHitEffectMinTime = engine::Random::Range(0.3f, 0.7f);
    }
}

void EnemyShields::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("offsetPos"); it != fields.end() && !it->is_null())
        offsetPos = engine::content::ReadVector3(*it, "offsetPos");
    // Sets only the first wait; later gaps are random.
    if (auto it = fields.find("OnHitMinTime"); it != fields.end() && !it->is_null())
        OnHitMinTime = engine::content::ReadFloat(*it, "OnHitMinTime");
    if (auto it = fields.find("OnHitEffectMinTime"); it != fields.end() && !it->is_null())
        OnHitEffectMinTime = engine::content::ReadFloat(*it, "OnHitEffectMinTime");
}

} // namespace game
