/*
 * Draws a beam between the squad and a target point that is fixed when the bullet is shown. OnShow
 * looks up the line and the end marker, OnPhysicsStep redraws both ends, and OnHide returns them
 * to the origin. A null line_render is the shared sign that there is nothing to draw.
 */
#include "game/skills/bullets/Laser_Bullet.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

namespace {
const engine::Vector3 Lift(0.f, 1.f, 0.f);
} // namespace

// Checks each level before stepping down, so an asset lacking either child yields null instead of
// an invalid access.
engine::Transform* Laser_Bullet::EndMarker() const {
    const engine::Transform& root = CachedTransform();
    engine::Transform* first = root.ChildCount() > 0 ? root.Child(0) : nullptr;
    return first != nullptr && first->ChildCount() > 0 ? first->Child(0) : nullptr;
}

void Laser_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    // Cleared before the early returns, so a show that fails cannot leave the previous line in
    // use.
    line_render = nullptr;
    if (!skillData) return;
    targetPos = skillData->TargetPos + Lift;
    if (PlayerSystem* squad = Player())
        CachedTransform().SetPosition(squad->CachedTransform().Position() + Lift);
    line_render = bulletparts::RequireLine(*this, ClassName);
    if (line_render == nullptr) return;
    if (bulletparts::RequireEndMarker(*this, ClassName) == nullptr) {
        line_render = nullptr;
        return;
    }
    // Points 0 and 1 are written in every physics step and on hide, so both must exist first.
    if (line_render->PointCount() < 2) line_render->SetPointCount(2);
}

void Laser_Bullet::OnUpdate(float elapse, float realElapse) {
    // The beam once aged a second time here on top of the base update, so it vanished after about half
    // its lifetime; the base update's ageing is the only one.
    SkillBulletBase::OnUpdate(elapse, realElapse);
}

void Laser_Bullet::OnPhysicsStep() {
    SkillBulletBase::OnPhysicsStep();
    if (!Visible() || line_render == nullptr) return;
    if (engine::Transform* end = EndMarker()) end->SetPosition(targetPos);
    // Without a squad the start keeps its last position while the end is still refreshed.
    if (PlayerSystem* squad = Player()) line_render->SetPoint(0, squad->CachedTransform().Position());
    line_render->SetPoint(1, targetPos);
}

void Laser_Bullet::OnHide(bool isShutdown, const std::any& userData) {
    // Both ends are collapsed so that the old beam is not left in the line for a later show.
    if (line_render != nullptr) {
        line_render->SetPoint(0, engine::Vector3());
        line_render->SetPoint(1, engine::Vector3());
    }
    if (engine::Transform* end = EndMarker()) end->SetPosition(engine::Vector3());
    SkillBulletBase::OnHide(isShutdown, userData);
}

} // namespace game
