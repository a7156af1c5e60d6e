/*
 * Runs a low-cost monster from birth to removal: a tinted sphere pushed along by the nav agent,
 * with its contact damage timed by hand. Showing it resets the per-spawn state with the renderer
 * off, and birth then sizes, colours and reveals it. Each update first spends the attack timer if
 * the trigger callbacks have opened the gate, then sends the agent to its target, then may
 * override the speed for a crowd. In mini-gun mode steering and attacking share one locked
 * obstruction. Death ends in a melt or a shrink, whose completion hides the entity.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Ease.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Constant.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/FootShadow.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/ShapeCollider.h"
#include "game/entity/DamageControl.h"
#include "game/entity/PlayerSystem.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

namespace {

bool IsMiniGunMode() {
    return EnemyBattleContext::Current().CurrentBattleMode() == BattleModeEnum::MINIGUN;
}

// How the sphere stands for the monster it replaces.
struct ShapeLook {
    float y;
    float scale;
    engine::Color color;
    bool crowdCheck;
    bool shrinksInMiniGun;
};

// The names are matched exactly, and any other name gets the last row, the red sphere of scale
// 2.5. Only the dog goes without the crowd check, and only the two larger looks shrink in mini-gun
// mode.
ShapeLook LookOf(const std::string& assetName) {
    if (assetName == "Normal_03") return {1.5f, 2.5f * 1.58f, {1.f, 1.f, 1.f, 1.f}, true, true};
    if (assetName == "Normal_07") return {1.1f, 2.5f * 1.2f, {1.f, 1.f, 1.f, 1.f}, true, true};
    if (assetName == "Special_Dog_01") return {0.81f, 2.5f, {0.6705f, 0.f, 1.f, 1.f}, false, false};
    return {0.81f, 2.5f, {1.f, 0.0588f, 0.f, 1.f}, true, false};
}

} // namespace

NormalEnemy_Shape::NormalEnemy_Shape() = default;
NormalEnemy_Shape::~NormalEnemy_Shape() = default;

void NormalEnemy_Shape::OnInit(const std::any& userData) {
    engine::GameObject& go = GetGameObject();
    mRender = go.FindInChildren<engine::MeshRenderer>(true);
    mpb = engine::MaterialPropertyBlock();
    Sphere = CachedTransform().FindPath("Sphere");
    Enemy::OnInit(userData);
}

// The renderer stays off from here until InitSize turns it on at birth. The lock on an obstruction
// is dropped as well, since GetTargetPos would otherwise keep running to the one from the last
// spawn.
void NormalEnemy_Shape::OnShow(const std::any& userData) {
    Enemy::OnShow(userData);
    IsCheckCrowd = true;
    IsCanAttack = false;
    Attacktarget = nullptr;
    m_MiniGunAttack = nullptr;
    SetRender(false);
    InitShape();
    ShowShadow(false);
}

void NormalEnemy_Shape::SetRender(bool enable, bool changeColor, const engine::Color& color) {
    engine::MeshRenderer* renderer = mRender.Get();
    if (renderer == nullptr) return;
    // Clearing first removes a colour left by an earlier call, so without changeColor the block
    // carries only the clip and shadow values.
    mpb.Clear();
    mpb.SetFloat(ClipProperty, 1.f);
    mpb.SetFloat(ShadowProperty, 0.f);
    if (changeColor) mpb.SetColor(ColorProperty, color);
    renderer->SetPropertyBlock(mpb);
    renderer->SetEnabled(enable);
}

void NormalEnemy_Shape::InitShape() {
    m_SeekCount = 100;
    // Starting one second above the interval makes the timer already due. With an interval of 2 it
    // starts at 3, so the first open gate strikes at once; the timer then restarts from 0 and
    // needs 2 more seconds of open gate.
    m_AttackInterval = RowAttackSpeed() + 1.f;
    // The obstructions are gathered once per show, and SearchObstruction looks through this list
    // alone instead of asking the world again.
    targets.clear();
    if (engine::World* world = GetGameObject().GetWorld())
        for (engine::GameObject* target : world->FindAllWithTag("Obstructions"))
            targets.emplace_back(target);
}

float NormalEnemy_Shape::RowAttackSpeed() const {
    if (m_EnemyData && m_EnemyData->BaseData() != nullptr) return m_EnemyData->BaseData()->AttackSpeed();
    return m_Data ? m_Data->AttackSpeed() : 0.f;
}

// Birth happens within this call, without the search for a walkable point. The child triggers are
// given this shape here so that they can report contacts to it.
void NormalEnemy_Shape::EnemyToBeBorn() {
    SetActive(true);
    EnableCollider(true);
    EnableAgent(true);
    ShowShadow(true);
    for (ShapeCollider* trigger : GetGameObject().FindAllInChildren<ShapeCollider>(true))
        trigger->SetShape(this);
    InitSize();
}

void NormalEnemy_Shape::InitSize() {
    engine::Transform* sphere = Sphere.Get();
    if (sphere == nullptr) return;
    const ShapeLook look = LookOf(m_EnemyData ? m_EnemyData->Name : std::string());
    // The mini-gun factor applies to the scale but not to the height. Normal_03, for example, has
    // 2.5 * 1.58 = 3.95, which becomes 2.37 in mini-gun mode, while y stays 1.5.
    const float m = look.shrinksInMiniGun && IsMiniGunMode() ? MiniGunShrink : 1.f;
    sphere->SetLocalPosition({0.f, look.y, 0.f});
    const float scale = look.scale * m;
    sphere->SetLocalScale({scale, scale, scale});
    IsCheckCrowd = look.crowdCheck;
    SetRender(true, true, look.color);
}

void NormalEnemy_Shape::ShowShadow(bool isShow) {
    FootShadow* foot = m_FootShadow.Get();
    if (!isShow) {
        if (foot != nullptr) foot->SetShown(false);
        return;
    }
    // The shadow object is made on the first request to show it and reused afterwards, so the
    // offset and scale are read only at that moment; changing those fields later does not move an
    // existing shadow.
    if (foot == nullptr) {
        engine::GameObject& shadow =
            GetGameObject().GetWorld()->CreateObject("FootShadow", &CachedTransform());
        foot = &shadow.AddComponent<FootShadow>();
        foot->offset = transformLocalPosition;
        foot->scale = transformLocalScale;
        m_FootShadow = foot;
    }
    foot->SetShown(true);
}

void NormalEnemy_Shape::OnUpdate(float elapse, float realElapse) {
    Enemy::OnUpdate(elapse, realElapse);
    OnUpdateAI(elapse);
}

void NormalEnemy_Shape::OnUpdateAI(float dt) {
    engine::NavAgent* agent = m_NavMeshAgent.Get();
    if (agent == nullptr || !agent->Enabled() || !m_EnemyData) return;
    ++m_SeekCount;
    // The timer advances only while the gate is open, so time spent out of contact does not count
    // toward the next hit. It restarts after OnAttack even when that found nothing to hit.
    if (IsCanAttack) {
        if (m_AttackInterval >= RowAttackSpeed()) {
            OnAttack();
            m_AttackInterval = 0.f;
        }
        m_AttackInterval += dt;
    }
    // Without a target the agent gets no new speed or destination and keeps the orders it had.
    if (std::optional<engine::Vector3> target = GetTargetPos()) {
        agent->SetSpeed(m_EnemyData->RunSpeed());
        agent->SetDestination(*target);
    }
    if (IsCheckCrowd && m_SeekCount % 2 == 0) {
        engine::Physics* physics = engine::Physics::Current();
        if (physics == nullptr) return;
        const int hits = physics->SphereCast(CachedTransform().Position(), CrowdCastRadius,
                                             CachedTransform().Forward(), CrowdCastDistance, results,
                                             static_cast<uint32_t>(Constant::Layer::EnemyLayerMask()));
        // The result array has four places, so the crowd counts as thick only when the cast fills
        // it: three hits keep the run speed, four drop it to 0.01. This must come after the speed
        // set above, or that would overwrite it in the same frame.
        agent->SetSpeed(hits >= static_cast<int>(results.size()) ? CrowdSpeed : m_EnemyData->RunSpeed());
    }
}

void NormalEnemy_Shape::SearchObstruction() {
    const float reach = m_EnemyData ? m_EnemyData->AttackDistance() : 0.f;
    const engine::Vector3 at = CachedTransform().Position();
    for (const engine::Ref<engine::GameObject>& ref : targets) {
        engine::GameObject* target = ref.Get();
        if (target == nullptr) continue;
        // Squared lengths spare a square root: with a reach of 2, a distance of 1.9 gives 3.61 < 4
        // and is taken. The test is strict, so a reach of 0 finds nothing.
        if ((target->GetTransform().Position() - at).SqrMagnitude() < reach * reach) {
            Attacktarget = &target->GetTransform();
            // This may be null when the component sits higher in the hierarchy; OnAttack then
            // looks for it among the parents.
            m_MiniGunAttack = target->GetComponent<DamageControl>();
        }
    }
}

std::optional<engine::Vector3> NormalEnemy_Shape::GetTargetPos() {
    PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
    // Outside mini-gun mode a charmed shape follows its charm object instead of the hero, and has
    // no target once that object is gone. The mini-gun branch does not look at charm.
    if (!IsMiniGunMode()) {
        if (hero == nullptr) return std::nullopt;
        engine::Transform* aim = &hero->CachedTransform();
        if (IsCharm) {
            engine::GameObject* charm = CharmObject.Get();
            aim = charm != nullptr ? &charm->GetTransform() : nullptr;
        }
        if (aim == nullptr) return std::nullopt;
        return aim->Position();
    }
    // A locked obstruction is kept for as long as its reference resolves, even if another comes
    // closer. Until one is in reach, the shape runs at the hero and searches again on each call.
    if (engine::Transform* locked = Attacktarget.Get()) return locked->Position();
    SearchObstruction();
    if (engine::Transform* found = Attacktarget.Get()) return found->Position();
    if (hero == nullptr) return std::nullopt;
    return hero->CachedTransform().Position();
}

void NormalEnemy_Shape::OnAttack() {
    if (!m_Data) return;
    if (!IsMiniGunMode()) {
        PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
        if (hero == nullptr) return;
        auto hit = std::make_shared<DamageInfo>();
        hit->attackObj = this;
        hit->attackObjPos = CachedTransform().Position();
        hit->Damage = static_cast<int>(m_Data->Attack());
        hero->ApplyDamage(hit);
        return;
    }
    // With the locked obstruction gone, its cached damage control must go too, or the next
    // target's hit could land on the old one.
    if (Attacktarget.Get() == nullptr) {
        m_MiniGunAttack = nullptr;
        SearchObstruction();
    }
    engine::Transform* target = Attacktarget.Get();
    if (target == nullptr) return;
    DamageControl* control = m_MiniGunAttack.Get();
    if (control == nullptr) control = target->GetGameObject().FindInParents<DamageControl>(true);
    if (control == nullptr) return;
    m_MiniGunAttack = control;
    control->BeInjure(static_cast<float>(m_Data->Attack()));
}

void NormalEnemy_Shape::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.GetGameObject();
    if (go.CompareTag("Player") || (IsMiniGunMode() && go.CompareTag("Obstructions"))) IsCanAttack = true;
}

void NormalEnemy_Shape::OnTriggerExit(engine::Collider& other) {
    if (other.GetGameObject().CompareTag("Player")) IsCanAttack = false;
}

void NormalEnemy_Shape::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    // The base's hit: the copy, scaling, formula, shields, report, durability, buffs and number, the
    // feedback without a hit effect, then the death decision. No free hits, no delayed damage.
    TakeHit(damageInfo, false);
}

// OnDead comes last because it starts the vanishing animation, or hides the entity at once when no
// tween manager exists.
void NormalEnemy_Shape::ProDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    EnemyDie();
    AfterDead(damageInfo);
    OnDead();
}

void NormalEnemy_Shape::OnDead() {
    Enemy::OnDead();
    if (m_EnemyData && m_EnemyData->Name == "Normal_14")
        Extinction_Melting();
    else
        Extinction_Scale();
}

void NormalEnemy_Shape::Extinction_Melting() {
    // The callbacks hold a Ref rather than this, because they run later and the shape may be gone
    // or no longer available by then.
    engine::Ref<NormalEnemy_Shape> self(this);
    auto finish = [self] {
        NormalEnemy_Shape* shape = self.Get();
        if (shape == nullptr || !shape->Available()) return;
        // The qualified name calls the SceneEntity version directly and passes by any override
        // further down.
        shape->SceneEntity::HideSelf();
        if (engine::MeshRenderer* renderer = shape->mRender.Get()) renderer->SetEnabled(false);
    };
    if (tween::TweenManager::Current() == nullptr) {
        finish();
        return;
    }
    // The clip value is 1 while the shape lives; it is put to 0 here and tweened back to 1, and
    // each step hands the block to the renderer again.
    mpb.SetFloat(ClipProperty, 0.f);
    if (engine::MeshRenderer* renderer = mRender.Get()) renderer->SetPropertyBlock(mpb);
    tween::To([self] { return self ? self->mpb.GetFloat(ClipProperty) : 1.f; },
              [self](float v) {
                  NormalEnemy_Shape* shape = self.Get();
                  if (shape == nullptr) return;
                  shape->mpb.SetFloat(ClipProperty, v);
                  if (engine::MeshRenderer* renderer = shape->mRender.Get())
                      renderer->SetPropertyBlock(shape->mpb);
              },
              1.f, MeltSeconds)
        .Ease(engine::Ease::InBack)
        .Target(&CachedTransform())
        .OnComplete(finish);
}

void NormalEnemy_Shape::Extinction_Scale() {
    engine::Ref<NormalEnemy_Shape> self(this);
    auto finish = [self] {
        if (NormalEnemy_Shape* shape = self.Get(); shape != nullptr && shape->Available())
            shape->SceneEntity::HideSelf();
    };
    if (tween::TweenManager::Current() == nullptr) {
        finish();
        return;
    }
    tween::ScaleTo(CachedTransform(), 0.f, ShrinkSeconds)
        .Ease(engine::Ease::OutBack)
        .Target(&CachedTransform())
        .OnComplete(finish);
}

} // namespace game
