#include "game/skills/bullets/BulletParts.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "framework/entity/Entity.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/entity/EffectEntity.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game::bulletparts {

namespace {

std::string AssetOf(const SkillBulletBase& bullet) {
    const fw::Entity* entity = bullet.GetEntity();
    return entity != nullptr ? entity->EntityAssetName() : std::string("(no asset)");
}

void MissingPart(SkillBulletBase& bullet, std::string_view className, std::string_view part) {
    fw::Log::Error("Skill bullet {0} of class {1}: its asset {2} has no {3}; it hides.", bullet.Id(),
                   std::string(className), AssetOf(bullet), std::string(part));
    bullet.HideSelf();
}

} // namespace

Enemy* QualifyingEnemy(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!Constant::Layer::IsInLayerMask(object.Layer(), Constant::Layer::MonsterLayerMask())) return nullptr;
    return object.GetComponent<Enemy>();
}

engine::LineRenderer* RequireLine(SkillBulletBase& bullet, std::string_view className) {
    std::vector<engine::LineRenderer*> lines =
        bullet.GetGameObject().FindAllInChildren<engine::LineRenderer>(true);
    if (lines.empty()) {
        MissingPart(bullet, className, "line renderer");
        return nullptr;
    }
    return lines.front();
}

engine::Transform* RequireEndMarker(SkillBulletBase& bullet, std::string_view className) {
    engine::Transform& root = bullet.CachedTransform();
    engine::Transform* first = root.ChildCount() > 0 ? root.Child(0) : nullptr;
    engine::Transform* end = first != nullptr && first->ChildCount() > 0 ? first->Child(0) : nullptr;
    if (end == nullptr) MissingPart(bullet, className, "end marker (a first child under its first child)");
    return end;
}

void PlayFightSound(int soundId) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlayFightSound(*sound, soundId, false);
}

void PlayFightSound(int soundId, engine::GameObject& binding) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlayFightSound(*sound, soundId, false, engine::Ref<engine::GameObject>(&binding));
}

void PlayGameSound(int soundId) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, soundId);
}

void AddEffect(int effectId, const engine::Vector3& position, const engine::Quaternion& rotation,
               float lifeTime) {
    if (EffectSystem* effects = SkillBattleContext::Current().GetEffectSystem())
        effects->AddEff(effectId, position, rotation, lifeTime);
}

void AddEffect(int effectId, const engine::Vector3& position, const engine::Quaternion& rotation,
               const engine::Vector3& scale, float lifeTime) {
    if (EffectSystem* effects = SkillBattleContext::Current().GetEffectSystem())
        effects->AddEff(effectId, position, rotation, scale, lifeTime);
}

void AddEffect(int effectId, engine::Transform* follow, float lifeTime) {
    if (EffectSystem* effects = SkillBattleContext::Current().GetEffectSystem())
        effects->AddEff(effectId, follow, lifeTime);
}

const DRNewSkillPPF& LevelRow(const SkillBulletBase& bullet) {
    static const DRNewSkillPPF none;
    return bullet.skillData && bullet.skillData->skillData != nullptr ? *bullet.skillData->skillData : none;
}

const DRNewMaxSkillPPF& EvolutionRow(const SkillBulletBase& bullet) {
    static const DRNewMaxSkillPPF none;
    return bullet.skillData && bullet.skillData->maxSkillData != nullptr ? *bullet.skillData->maxSkillData
                                                                         : none;
}

float BulletSpeed(const SkillBulletBase& bullet, bool isMax) {
    return isMax ? EvolutionRow(bullet).BulletSpeed() : LevelRow(bullet).BulletSpeed();
}

} // namespace game::bulletparts
