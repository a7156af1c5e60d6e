/*
 * Runs the pickups' life on the field, from lying still through the flight to the squad to the
 * effect of being collected. PropBase drives the path: OnUpdate calls FlyToTarget, which measures
 * the distance, lets ChangeMoveState start the flight, moves, and ends in HideRewardEntity. The
 * subclasses override that last step to do their effect first and then reach the base version,
 * which clears the registries and hides the entity. ExpMagnet and RobotMagnet act on the balls
 * only through the static Exp_TriggerDistance, so whoever raises it must put it back. BoomAttack
 * runs apart from this path, on two delayed messages.
 */
#include "game/battle/spawn/PickupEntities.h"

#include "engine/Layers.h"
#include "engine/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PickupCoefficients.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SoundExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

constexpr int kCollectSound = 70999;
constexpr int kBlastSound = 70191;
constexpr int kBlastEffect = 500911;
constexpr int kBlastSkillId = -999999;
constexpr float kCollectDistance = 0.5f;

const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

PlayerSystem* Squad() {
    return BattleManager::Instance().GetMainRole();
}

void PlayCombatSound(int soundId) {
    if (fw::SoundComponent* sound = GameEntry::Sound())
        SoundExtension::PlayFightSound(*sound, soundId, false);
}

} // namespace

// ---------------------------------------------------------------- the base

void PropBase::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    propData = EntityDataAs<PropData>(userData);
    isTrigget = false;
    isMove = false;
    m_Collected = false;
    // The delayed call comes back by this name in ReceiveMessage, so the two strings must match.
    // Until then OnUpdate does not call FlyToTarget, and even a pickup lying at the squad's feet
    // stays.
    CallLater("SetTrigger", 0.5f);
}

bool PropBase::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "SetTrigger") {
        isTrigget = true;
        return true;
    }
    return SceneEntity::ReceiveMessage(name, args);
}

void PropBase::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (isTrigget) FlyToTarget(realElapse);
}

float PropBase::GetTriggerDistance() const {
    return triggerDistance * PickupCoefficient(PickupCoefficientKind::PickupRange);
}

float PropBase::GetExpTriggerDistance() {
    return Exp_TriggerDistance * PickupCoefficient(PickupCoefficientKind::PickupRange);
}

void PropBase::FlyToTarget(float dt) {
    if (m_Collected) return;
    PlayerSystem* squad = Squad();
    if (squad == nullptr || squad->IsDead()) return;
    // The distance is taken before the move, so a pickup is collected a frame after it arrives:
    // 1.2 units from a standing squad, a step of 0.05 s moves it 1 unit to 0.2, and the next
    // update collects it.
    const float d = (squad->CachedTransform().Position() - CachedTransform().Position()).Magnitude();
    ChangeMoveState(d);
    if (isMove) Move(dt);
    if (d < kCollectDistance) {
        m_Collected = true;
        HideRewardEntity();
    }
}

void PropBase::ChangeMoveState(float distance) {
    if (!isMove && distance < GetTriggerDistance()) isMove = true;
}

void PropBase::Move(float deltaTime) {
    PlayerSystem* squad = Squad();
    if (squad == nullptr) return;
    engine::Transform& t = CachedTransform();
    t.SetPosition(engine::Vector3::MoveTowards(t.Position(), squad->CachedTransform().Position(),
                                               FLY_SPEED * deltaTime));
}

void PropBase::HideRewardEntity() {
    PlayCombatSound(kCollectSound);
    if (PropSystem* props = BattleManager::Instance().GetPropSystem()) {
        props->RemoveProp(Id());
        props->CountCollected(propData ? propData->typeEnum : DropItemTypeEnum::Null);
        // Matches the spawn point kept in the data, not the place the pickup has flown to.
        // Experience balls have no position entered when they are created, so for them this finds
        // nothing.
        if (propData) props->RemovePropPos(propData->typeEnum, propData->Position);
    }
    HideSelf();
}

// ---------------------------------------------------------------- experience ball

void ExpEntity::OnShow(const std::any& userData) {
    PropBase::OnShow(userData);
    expData = EntityDataAs<ExpData>(userData);
    SetName("ExpBall");
}

void ExpEntity::ChangeMoveState(float distance) {
    // isMove stays set until the next show, so a ball launched during a pull keeps flying after
    // Exp_TriggerDistance drops back. That is why a pull lasting a single frame is enough.
    if (isMove || !(distance < GetExpTriggerDistance())) return;
    CachedTransform().SetEulerAngles({-90.f, 0.f, 0.f}); // forward straight up
    // follow and time are rearmed at each launch because OnShow does not reset them; otherwise a
    // ball shown again could skip its rise.
    follow = false;
    isMove = true;
    time = 0.2f;
}

void ExpEntity::Move(float deltaTime) {
    if (follow) {
        PropBase::Move(deltaTime);
        return;
    }
    if (time > 0.f)
        time -= deltaTime;
    else
        follow = true;
    // The frame that sets follow still rises. With steps of 0.08 s, time goes to 0.12, 0.04 and
    // -0.04, the fourth frame sets follow, and the ball has climbed 4 x 0.8 = 3.2 units before it
    // homes in.
    engine::Transform& t = CachedTransform();
    t.SetPosition(t.Position() + t.Forward() * (FLY_SPEED * deltaTime * 0.5f));
}

void ExpEntity::HideRewardEntity() {
    if (PropSystem* props = BattleManager::Instance().GetPropSystem(); props != nullptr && expData)
        props->AddExp(expData->GetEXP());
    PropBase::HideRewardEntity();
}

// ---------------------------------------------------------------- magnet

void ExpMagnet::OnShow(const std::any& userData) {
    PropBase::OnShow(userData);
    m_Pulling = false;
}

// A magnet that finished its pull has m_Pulling false by now and leaves the distance alone, so
// hiding it does not cut short a pull that another magnet or the robot has begun.
void ExpMagnet::OnHide(bool isShutdown, const std::any& userData) {
    // Hidden during its pull (the prop registry cleared): the balls go back to their own range.
    if (m_Pulling) Exp_TriggerDistance = kDefaultExpTriggerDistance;
    m_Pulling = false;
    PropBase::OnHide(isShutdown, userData);
}

void ExpMagnet::HideRewardEntity() {
    Exp_TriggerDistance = kPullExpTriggerDistance;
    m_Pulling = true;
    StartRoutine(Pull());
}

engine::Routine ExpMagnet::Pull() {
    // 20 ms of unscaled frame time: the pull works while the game is paused too.
    co_await engine::WaitRealSeconds{0.02f};
    Exp_TriggerDistance = kDefaultExpTriggerDistance;
    m_Pulling = false;
    co_await engine::NextFrame{};
    PropBase::HideRewardEntity();
}

// ---------------------------------------------------------------- health ball, bomb, box

void HpBall::OnShow(const std::any& userData) {
    PropBase::OnShow(userData);
}

void HpBall::HideRewardEntity() {
    if (PlayerSystem* squad = Squad())
        squad->AddHPPercent(PickupCoefficient(PickupCoefficientKind::PropEffect) * 0.2f);
    PropBase::HideRewardEntity();
}

void BoomMagnet::HideRewardEntity() {
    // BoomAttackData is a PropData too, so the blast enters the prop registry and RemoveAllProp
    // can hide it before it goes off.
    EntityExtension::Show<BoomAttack>(EntityShow::ShowPropEntity, std::make_shared<BoomAttackData>());
    PropBase::HideRewardEntity();
}

void BoxMagnet::HideRewardEntity() {
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::OpenBattleChest, {}));
    PropBase::HideRewardEntity();
}

// ---------------------------------------------------------------- the bomb's blast

void BoomAttack::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    player = fw::EntityHandle<PlayerSystem>(Squad());
    const GameConfigInfo* config = Config();
    CallLater("Attack", config ? config->BoomAttackTime : 0.f);
}

bool BoomAttack::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "Attack") {
        Attack();
        return true;
    }
    if (name == "Damage") {
        Damage();
        return true;
    }
    return SceneEntity::ReceiveMessage(name, args);
}

void BoomAttack::Attack() {
    PlayCombatSound(kBlastSound);
    if (PlayerSystem* squad = player.Get())
        if (EffectSystem* effects = BattleManager::Instance().GetEffectSystem())
            effects->AddEff(kBlastEffect, squad->CachedTransform().Position(), engine::Quaternion::Identity(),
                            3.f);
    // Scheduled even when the squad is gone, since Damage is what hides this entity.
    CallLater("Damage", 0.4f);
}

void BoomAttack::Damage() {
    // The blast is centred on where the squad stands now, not where it stood when Attack played
    // the effect.
    if (PlayerSystem* squad = player.Get()) {
        const GameConfigInfo* config = Config();
        const float range = config ? config->BoomAttackRange : 0.f;
        // Normal and special enemies stand on the "Enemy" layer; elites and bosses are spared.
        const std::vector<TargetableObject*> targets = SkillUtility::GetSphereObj(
            squad->CachedTransform(), {}, range, static_cast<int>(engine::Layers::Mask("Enemy")));
        const int attack = squad->GetObjectData() ? squad->GetObjectData()->Attack() : 0;
        for (TargetableObject* target : targets) {
            auto hit = std::make_shared<DamageInfo>(squad);
            hit->SkillId = kBlastSkillId;
            hit->Damage = attack * 1000;
            hit->isPlayeHitEff = false;
            hit->isPlayeText = false;
            target->ApplyDamage(hit);
        }
    }
    HideSelf();
}

// ---------------------------------------------------------------- robot magnet

void RobotMagnet::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    robotData = EntityDataAs<RobotData>(userData);
    thisTriggerTime = 0.f;
    isTrigget = false;
}

void RobotMagnet::OnHide(bool isShutdown, const std::any& userData) {
    isTrigget = false;
    PropBase::Exp_TriggerDistance = PropBase::kDefaultExpTriggerDistance;
    SceneEntity::OnHide(isShutdown, userData);
}

void RobotMagnet::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (Squad() != nullptr) Trigger(elapse);
}

// A pull spans two calls: the one in which the cycle runs out raises the distance, and the next
// restores it and returns, adding no time and reporting nothing. isTrigget means here that a pull
// is on, not that a pickup is armed as in PropBase.
void RobotMagnet::Trigger(float deltaTime) {
    if (isTrigget) {
        isTrigget = false;
        PropBase::Exp_TriggerDistance = PropBase::kDefaultExpTriggerDistance;
        return;
    }
    const float cycle = robotData ? robotData->triggerTime : 20.f;
    thisTriggerTime += deltaTime;
    if (thisTriggerTime > cycle) {
        thisTriggerTime = 0.f;
        isTrigget = true;
        PropBase::Exp_TriggerDistance = PropBase::kPullExpTriggerDistance;
    }
    // Reports the fraction left: 5 s into a cycle of 20 gives 0.75, and the call that starts a
    // pull gives 1, as the timer is already back at 0.
    if (PropSystem* props = BattleManager::Instance().GetPropSystem(); props != nullptr && props->robotCD)
        props->robotCD(1.f - thisTriggerTime / cycle);
}

} // namespace game
