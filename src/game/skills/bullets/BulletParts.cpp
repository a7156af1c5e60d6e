/*
 * Gives skill bullets their common steps: finding the parts an asset must have, playing sounds and
 * effects, reading skill rows, and moving or bouncing. The part lookups log and hide the bullet on
 * failure, so a caller that receives null has to stop. Sounds and effects are silently skipped
 * when their system is absent, and the row readers fall back to a default row, so callers of these
 * need no checks of their own.
 */
#include "game/skills/bullets/BulletParts.h"

#include <cmath>

#include "engine/Camera.h"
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
#include "game/core/utility/CommonUtility.h"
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

// The log names class and asset so that the faulty prefab can be found; the bullet is already told
// to hide when the caller gets its null.
void MissingPart(SkillBulletBase& bullet, std::string_view className, std::string_view part) {
    fw::Log::Error("Skill bullet {0} of class {1}: its asset {2} has no {3}; it hides.", bullet.Id(),
                   std::string(className), AssetOf(bullet), std::string(part));
    bullet.HideSelf();
}

} // namespace

// The layer is tested first, and the component is looked for on the touched object alone, not on
// its parents; an enemy whose collider sits on a child does not qualify.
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
    // With several renderers the first one found is used, so their order in the asset matters.
    return lines.front();
}

engine::Transform* RequireEndMarker(SkillBulletBase& bullet, std::string_view className) {
    engine::Transform& root = bullet.CachedTransform();
    // The marker is found by position, not by name: root, child 0, then its child 0. Reordering
    // the children in the asset changes which transform is returned.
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
    // The static row outlives every call, so the returned reference stays valid even for a bullet
    // without skill data, which then reads the default values.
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

bool BounceOffView(const engine::Camera& camera, engine::Transform& bullet) {
    engine::Vector3 view = camera.WorldToViewport(bullet.Position());
    // The depth is kept so that converting back to world space lands at the same distance from the
    // camera; the view's visible range is 0 to 1 on both axes.
    const float depth = view.z;
    auto corner = [&](float x, float y) { return camera.ViewportToWorld(engine::Vector3(x, y, depth)); };
    const float low = ViewMargin, high = 1.f - ViewMargin;
    engine::Vector3 edge;
    bool turned = true;
    // One border is handled per call, with x before y: a bullet beyond the left and the top is
    // brought back from the left now and from the top on a later call.
    if (view.x < low) {
        edge = corner(0.f, 1.f) - corner(0.f, 0.f);
        // The point is moved back inside the border, so the bullet does not remain where it left
        // the view.
        view.x = ViewBackIn;
    } else if (view.x > high) {
        edge = corner(1.f, 1.f) - corner(1.f, 0.f);
        view.x = 1.f - ViewBackIn;
    } else if (view.y < low) {
        edge = corner(1.f, 0.f) - corner(0.f, 0.f);
        view.y = ViewBackIn;
    } else if (view.y > high) {
        edge = corner(1.f, 1.f) - corner(0.f, 1.f);
        view.y = 1.f - ViewBackIn;
    } else {
        turned = false;
    }
    if (turned) {
        // The yaw grows by the random value less the angle between flight and border. With yaw 90,
        // an angle of 30 and a draw of 180, the new yaw is 90 + 180 - 30 = 240.
        const float a = engine::Vector3::Angle(bullet.Forward().Normalized(), edge.Normalized());
        const int r = CommonUtility::GetMathRandom(130, 230);
        engine::Vector3 euler = bullet.EulerAngles();
        euler.y += static_cast<float>(r) - std::fabs(a);
        bullet.SetEulerAngles(euler);
    }
    // This also runs when no border was crossed, so each call puts the bullet at BounceHeight; the
    // return value alone tells whether it turned.
    engine::Vector3 back = camera.ViewportToWorld(view);
    back.y = BounceHeight;
    bullet.SetPosition(back);
    return turned;
}

void RaiseYaw(engine::Transform& bullet, float degrees) {
    engine::Vector3 euler = bullet.EulerAngles();
    euler.y += degrees;
    bullet.SetEulerAngles(euler);
}

// The distance applies to one call, so a caller wanting a speed per second multiplies by the frame
// time. A preceding RaiseYaw already affects the direction.
void MoveForward(engine::Transform& bullet, float distance) {
    bullet.SetPosition(bullet.Position() + bullet.Forward() * distance);
}

} // namespace game::bulletparts
