/*
 * Plays an air drop from falling parachute to collected prop, as a chain of entities that each
 * show the next. The parachute's tween sequence puts down a box, the box's routine draws a prop id
 * by weight, and the table row for that id names the prop class to show. The box's entity id
 * travels along as the uid, so the removal event a prop fires can be matched to the creation event
 * its box fired. Derived OnShow methods call the base first, because the base stores the data they
 * go on to use. OnHide undoes what is still running: sequences, tweens, box routines, looping
 * effects or sound.
 */
#include "game/battle/spawn/AirDropEntities.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleAirDropEvents.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

namespace {

constexpr int kParachuteSound = 12001;
constexpr int kLandSound = 12002;
constexpr int kOpenSound = 12003;
constexpr int kHelicopterSound = 12008;
constexpr int kLandEffect = 10111;
constexpr int kRingEffect = 10112;
constexpr int kGlowEffect = 10113;
constexpr int kOpenEffect = 10115;

// Returns 0 when there is no sound component, which the helicopter later reads as nothing to stop.
int PlaySound(int soundId) {
    fw::SoundComponent* sound = GameEntry::Sound();
    return sound != nullptr ? SoundExtension::PlayGameSound(*sound, soundId) : 0;
}

bool IsPlayer(const engine::Collider& other) {
    return Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask());
}

engine::SphereCollider& TriggerSphere(engine::GameObject& object, float radius) {
    engine::SphereCollider* collider = object.GetComponent<engine::SphereCollider>();
    if (collider == nullptr) collider = &object.AddComponent<engine::SphereCollider>();
    collider->SetIsTrigger(true);
    collider->SetRadius(radius);
    return *collider;
}

// Clears the caller's id through the reference, so a repeated call does nothing. An id of 0 stands
// for no effect.
void RemoveEffect(int& entityId) {
    if (entityId != 0) EffectManager::Instance().RemoveGameEffect(entityId);
    entityId = 0;
}

} // namespace

// ---------------------------------------------------------------- parachute

void AirDropParachute::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    auto animators = GetGameObject().FindAllInChildren<engine::Animator>(true);
    m_Animator = animators.empty() ? nullptr : animators.front();
    // The box model is looked up by name among the children; if it is not found the reference
    // stays null and the later steps skip it.
    engine::Transform* box = CustomExtension::FindChildByName(&CachedTransform(), "Airdrop_Box");
    m_AirDropBoxGo = box != nullptr ? &box->GetGameObject() : nullptr;
    m_EffectFadeOutEntity1 = GetGameObject().GetComponent<EffectFadeOutEntity1>();
}

void AirDropParachute::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_AirDropData = EntityDataAs<AirDropParachuteData>(userData);
    if (EffectFadeOutEntity1* fade = m_EffectFadeOutEntity1.Get()) fade->Reset();
    PlaySound(kParachuteSound);
    // OnMoveComplete switches the box model off, so it has to be switched on again for an entity
    // that is shown another time.
    if (engine::GameObject* box = m_AirDropBoxGo.Get()) box->SetActive(true);
    PlayAnimation("Idle");
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr || !m_AirDropData) return;
    // The callbacks hold a Ref and check it when they run, rather than capturing a bare this,
    // since they fire seconds later. Counted from the showing, the landing comes at 2.5 s, the
    // fade starts at 4.5 s and the hiding follows at 5.5 s.
    engine::Ref<AirDropParachute> self(this);
    m_Sequence = tweens->NewSequence();
    m_Sequence.Append(tween::MoveTo(CachedTransform(), m_AirDropData->TargetPosition, FallSeconds));
    m_Sequence.AppendCall([self] {
        if (AirDropParachute* live = self.Get()) live->OnMoveComplete();
    });
    m_Sequence.AppendDelay(GroundSeconds);
    m_Sequence.AppendCall([self] {
        if (AirDropParachute* live = self.Get())
            if (EffectFadeOutEntity1* fade = live->m_EffectFadeOutEntity1.Get()) fade->FadeOut(FadeSeconds);
    });
    m_Sequence.AppendDelay(FadeSeconds);
    m_Sequence.AppendCall([self] {
        if (AirDropParachute* live = self.Get()) live->HideSelf();
    });
}

void AirDropParachute::PlayAnimation(std::string_view animName) {
    if (engine::Animator* animator = m_Animator.Get()) animator->Play(animName);
}

// Swaps the parachute's own box model for a separate box entity at the same target position. The
// box gets its own copy of the drop library, so it does not depend on the parachute, which fades
// and hides while the box lives on.
void AirDropParachute::OnMoveComplete() {
    PlayAnimation("Down");
    if (engine::GameObject* box = m_AirDropBoxGo.Get()) box->SetActive(false);
    if (!m_AirDropData) return;
    auto data = std::make_shared<AirDropBoxData>(m_AirDropData->AirDropLib);
    data->Name = "AirDropBox";
    data->Position = m_AirDropData->TargetPosition;
    data->DropPoint = m_AirDropData->DropPoint;
    // Type 2 gives the box that opens by itself and type 1 the one that waits for the squad.
    // Another value shows no box, and the drop ends there without a prop.
    if (m_AirDropData->BoxType == 2)
        EntityExtension::Show<AirDropAutoBox>(EntityShow::ShowAirDropBox, data);
    else if (m_AirDropData->BoxType == 1)
        EntityExtension::Show<AirDropTriggerBox>(EntityShow::ShowAirDropBox, data);
}

void AirDropParachute::OnHide(bool isShutdown, const std::any& userData) {
    // Stops the steps still to come, so a parachute hidden in mid-air does not land a box
    // afterwards.
    m_Sequence.Kill(false);
    SceneEntity::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- boxes

void AirDropBoxBase::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    m_Collider = &TriggerSphere(GetGameObject(), 3.f);
}

void AirDropBoxBase::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<AirDropBoxData>(userData);
    // Opening a box shrinks it to zero scale, so full size must be restored before it can be seen
    // in another showing.
    CachedTransform().SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
    // The radius of 3 from OnInit is just a starting value; the data's ActiveRange replaces it at
    // each showing that has data.
    if (engine::SphereCollider* collider = m_Collider.Get(); collider != nullptr && m_Data)
        collider->SetRadius(m_Data->ActiveRange);
}

void AirDropBoxBase::OnHide(bool isShutdown, const std::any& userData) {
    // A box hidden before its routine finishes must not release a prop or add effects later.
    StopAllRoutines();
    SceneEntity::OnHide(isShutdown, userData);
}

void AirDropBoxBase::AnnounceLanding() {
    // Without data the box's own position serves as the landing point too.
    const engine::Vector3 point = m_Data ? m_Data->DropPoint : CachedTransform().Position();
    FireGameEvent(this,
                  BattleAirDropCreateResponseEventArgs::Create(Id(), CachedTransform().Position(), point));
}

engine::Routine AirDropBoxBase::WillCreateAirDropProp() {
    co_await engine::WaitSeconds{0.1f};
    EffectManager::Instance().AddGameEffect(kOpenEffect, 5.f, CachedTransform().Position(), 1.f);
    // Zero scale takes the box out of sight under the burst while the entity, its id and its
    // position remain for the prop made below. HideSelf comes last because hiding stops this
    // entity's routines.
    CachedTransform().SetLocalScale(engine::Vector3());
    PlaySound(kOpenSound);
    CreateAirDropPropsEntity();
    HideSelf();
}

void AirDropBoxBase::CreateAirDropPropsEntity() {
    // Missing data counts as a draw of 0. An id of 0 or less is logged and ends the drop without a
    // prop, before the table is asked for a row.
    const int id = m_Data ? CommonUtility::GetWeightID(m_Data->AirDropLib) : 0;
    if (id <= 0) {
        fw::Log::Debug("空投道具id=" + std::to_string(id));
        return;
    }
    const DRAirDropBase& row = DataTableUtility::GetDRAirDropBase(id);
    // The first argument is the table id that decides what the prop is; the second is this box's
    // entity id, which becomes the drop's uid.
    auto data = std::make_shared<AirDropPropsData>(id, Id());
    data->Position = CachedTransform().Position();
    EntityExtension::ShowByClassName(EntityShow::ShowAirDropProps, row.EntityClass(), data);
}

void AirDropAutoBox::OnShow(const std::any& userData) {
    AirDropBoxBase::OnShow(userData);
    PlaySound(kLandSound);
    EffectManager::Instance().AddGameEffect(kLandEffect, 3.f, CachedTransform().Position(), 1.f);
    // The routine waits 0.1 s before it makes the prop, so the announcement below goes out before
    // the prop appears.
    StartRoutine(WillCreateAirDropProp());
    AnnounceLanding();
}

void AirDropTriggerBox::OnShow(const std::any& userData) {
    AirDropBoxBase::OnShow(userData);
    // Visit time, flags and effect ids belong to one showing. They are cleared before AddEffect
    // starts, because that routine reads the activated flag and writes the ids.
    m_IsRoleInRange = false;
    m_IsActiveted = false;
    m_ActivatedTime = 0.f;
    m_RingEffectId = 0;
    m_GlowEffectId = 0;
    StartRoutine(AddEffect());
    AnnounceLanding();
}

engine::Routine AirDropTriggerBox::AddEffect() {
    PlaySound(kLandSound);
    EffectManager::Instance().AddGameEffect(kLandEffect, 3.f, CachedTransform().Position(), 1.f);
    co_await engine::WaitSeconds{0.5f};
    // The box may have been activated during the half second; ring and glow would then come up on
    // a box that is already opening.
    if (m_IsActiveted) co_return;
    EffectManager& effects = EffectManager::Instance();
    m_RingEffectId = effects.AddGameEffect(kRingEffect, -1.f, CachedTransform().Position(), 1.f, true, 3.f);
    m_GlowEffectId = effects.AddGameEffect(kGlowEffect, -1.f, CachedTransform().Position(),
                                           engine::Vector3(1.f, 1.f, 1.f), this, nullptr, true);
}

void AirDropTriggerBox::OnTriggerEnter(engine::Collider& other) {
    // After activation entries no longer count, while exits are still taken so the range flag can
    // fall at any time.
    if (!Available() || m_IsActiveted || !IsPlayer(other)) return;
    m_IsRoleInRange = true;
}

void AirDropTriggerBox::OnTriggerExit(engine::Collider& other) {
    if (!Available() || !IsPlayer(other)) return;
    m_IsRoleInRange = false;
}

void AirDropTriggerBox::OnUpdate(float elapse, float realElapse) {
    AirDropBoxBase::OnUpdate(elapse, realElapse);
    if (!m_Data || m_IsActiveted || !m_IsRoleInRange) return;
    // The time in the circle adds up over separate visits.
    m_ActivatedTime += elapse;
    // With an ActiveTime of 3, a visit of 2 s and a later one of 1.5 s open the box during the
    // second visit, once the sum passes 3; exactly 3 is not enough. The activated flag then makes
    // OnUpdate return early, so the opening routine starts once per showing.
    if (m_ActivatedTime > m_Data->ActiveTime) {
        StartRoutine(WillCreateAirDropProp());
        m_IsRoleInRange = false;
        m_IsActiveted = true;
    }
}

void AirDropTriggerBox::OnHide(bool isShutdown, const std::any& userData) {
    // The base goes first because it stops the routines: a waiting AddEffect can then no longer
    // add a ring or glow after the two removals below.
    AirDropBoxBase::OnHide(isShutdown, userData);
    RemoveEffect(m_RingEffectId);
    RemoveEffect(m_GlowEffectId);
}

// ---------------------------------------------------------------- helicopter

void AirDropHelicopter::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<AirDropHelicopterData>(userData);
    m_EnterSoundId = PlaySound(kHelicopterSound);
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (!m_Data || tweens == nullptr) return;
    // Taken before the sequence moves the transform, since the exit direction is worked out from
    // this point.
    const engine::Vector3 start = CachedTransform().Position();
    const engine::Vector3 target = m_Data->TargetPosition;
    CachedTransform().LookAt(target);
    engine::Ref<AirDropHelicopter> self(this);
    m_Sequence = tweens->NewSequence();
    m_Sequence.Append(tween::MoveTo(CachedTransform(), target, 2.f));
    // The squad is looked up on arrival, 2 s into the flight, so its position at that moment is
    // passed on. With no squad the call is skipped and the flight continues.
    m_Sequence.AppendCall([] {
        if (PlayerSystem* squad = BattleManager::Instance().GetMainRole())
            BattleAirDropManager::Instance().AirDropGetRevive(squad->CachedTransform().Position());
    });
    m_Sequence.AppendDelay(3.f);
    // Carries on in a straight line through the target. From (0,0,0) to a target at (10,0,0) the
    // direction is (1,0,0), so the exit point is (40,0,0). The helicopter hides 7 s after it was
    // shown.
    m_Sequence.Append(
        tween::MoveTo(CachedTransform(), target + (target - start).Normalized() * FlyPast, 2.f));
    m_Sequence.AppendCall([self] {
        if (AirDropHelicopter* live = self.Get()) live->HideSelf();
    });
}

void AirDropHelicopter::OnHide(bool isShutdown, const std::any& userData) {
    m_Sequence.Kill(false);
    SceneEntity::OnHide(isShutdown, userData);
    // The flight sound is stopped by the id kept from OnShow, so it does not outlast the
    // helicopter when the flight is cut short.
    if (m_EnterSoundId != 0)
        if (fw::SoundComponent* sound = GameEntry::Sound()) sound->StopSound(m_EnterSoundId);
    m_EnterSoundId = 0;
}

// ---------------------------------------------------------------- props

AirDropPropsData::AirDropPropsData(int airDropId, int uid) : m_Uid(uid), m_AirDropId(airDropId) {
    // The row is held by address, so the table must keep it in place for as long as this data is
    // used. Item type and asset name are both taken from it.
    m_DrAirDropBase = &DataTableUtility::GetDRAirDropBase(airDropId);
    AirDropItemType = static_cast<AirDropItemTypeEnum>(m_DrAirDropBase->ItemType());
    AssetName = "AirDropObjects/Item/" + m_DrAirDropBase->AssetName();
}

// Returns the uid handed on by the box, not the table id; 0 when the prop has no data.
int AirDropPropBase::GetAirDropId() const {
    return m_DropData ? m_DropData->Uid() : 0;
}

AirDropTypeAndVector AirDropPropBase::GetAirDropData() const {
    // Gives the position from the data, which the rise and the flight of the prop do not change.
    return m_DropData ? AirDropTypeAndVector(m_DropData->AirDropItemType, m_DropData->Position)
                      : AirDropTypeAndVector();
}

void AirDropPropBase::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_DropData = EntityDataAs<AirDropPropsData>(userData);
}

void AirDropPropBase::OnHide(bool isShutdown, const std::any& userData) {
    // The rise and scale tweens are started on their own, outside a stored sequence, so they are
    // found by their target. Left running, they would go on moving the transform of a hidden prop.
    if (tween::TweenManager* tweens = tween::TweenManager::Current())
        tweens->KillTweensOf(tween::TargetKey::Of(&CachedTransform()), false);
    SceneEntity::OnHide(isShutdown, userData);
}

void AirDropProp_Common::OnInit(const std::any& userData) {
    AirDropPropBase::OnInit(userData);
    m_Collider = &TriggerSphere(GetGameObject(), TouchRadius);
}

void AirDropProp_Common::OnShow(const std::any& userData) {
    AirDropPropBase::OnShow(userData);
    m_IsActiveted = false;
    if (tween::TweenManager::Current() != nullptr) {
        tween::MoveYTo(CachedTransform(), 2.f, 0.2f).Ease(engine::Ease::InQuad);
        tween::ScaleTo(CachedTransform(), 1.f, 0.2f).Ease(engine::Ease::Flash);
    }
    m_GlowEffectId =
        EffectManager::Instance().AddGameEffect(GlowEffectId, -1.f, CachedTransform().Position(),
                                                engine::Vector3(1.f, 1.f, 1.f), this, nullptr, true);
}

void AirDropProp_Common::OnTriggerEnter(engine::Collider& other) {
    if (!Available() || m_IsActiveted || !IsPlayer(other)) return;
    // Set first so that a second squad member touching the prop in the same moment gains nothing.
    // The prop hides even when there is no squad or data to credit.
    m_IsActiveted = true;
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    if (squad != nullptr && m_DropData)
        BattleAirDropManager::Instance().AirDropGetCommon(static_cast<int>(m_DropData->AirDropItemType),
                                                          squad->RoleId());
    HideSelf();
}

void AirDropProp_Common::OnHide(bool isShutdown, const std::any& userData) {
    // Fired on each hide, touched or not, so listeners learn that the drop is over however the
    // prop went.
    FireGameEvent(this, BattleAirDropRemoveResponseEventArgs::Create(GetAirDropId()));
    RemoveEffect(m_GlowEffectId);
    AirDropPropBase::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- strength prop

void AirDropProp_StrengthAttrs::OnInit(const std::any& userData) {
    AirDropPropBase::OnInit(userData);
    engine::Transform& t = CachedTransform();
    // The two looks are told apart by child order alone: the first child is the rotating one, the
    // second the still one. A prefab with fewer children leaves the reference null.
    m_RotateEffectGo = t.ChildCount() > 0 ? &t.Child(0)->GetGameObject() : nullptr;
    m_NoRotateEffectGo = t.ChildCount() > 1 ? &t.Child(1)->GetGameObject() : nullptr;
}

void AirDropProp_StrengthAttrs::OnShow(const std::any& userData) {
    AirDropPropBase::OnShow(userData);
    if (engine::GameObject* rotating = m_RotateEffectGo.Get()) rotating->SetActive(true);
    if (engine::GameObject* still = m_NoRotateEffectGo.Get()) still->SetActive(false);
    if (tween::TweenManager::Current() != nullptr) {
        tween::MoveYTo(CachedTransform(), 2.f, 0.2f).Ease(engine::Ease::InQuad);
        tween::ScaleTo(CachedTransform(), 1.f, 0.2f).Ease(engine::Ease::Flash);
    }
    m_Role = nullptr;
    // The 1 s wait outlasts the 0.2 s rise and scale tweens, so they have finished before OnUpdate
    // starts to write position and scale itself.
    m_WaitTime = WaitSeconds;
    m_IsWait = true;
    m_IsUsed = false;
}

void AirDropProp_StrengthAttrs::OnUpdate(float elapse, float realElapse) {
    AirDropPropBase::OnUpdate(elapse, realElapse);
    if (m_IsWait) {
        m_WaitTime -= elapse;
        // The update that takes the timer below zero falls through and may already start the
        // flight.
        if (m_WaitTime >= 0.f) return;
        m_IsWait = false;
    }
    // Retried on each update until a squad exists. The used check keeps the role, released on
    // absorption, from being fetched again during the hide delay.
    if (m_Role.Get() == nullptr && !m_IsUsed) m_Role = BattleManager::Instance().GetMainRole();
    RoleBase* role = m_Role.Get();
    if (role == nullptr || role->IsDead() || m_IsUsed) return;
    engine::Transform& t = CachedTransform();
    const engine::Vector3 target = role->CachedTransform().Position();
    // Covers a share of the remaining distance, so the prop starts fast and slows as it closes in.
    // With an elapse of 0.02 s the share is 0.02 * 8 = 0.16, and a gap of 5 shrinks to 4.2. The
    // target is read anew each time, so a moving squad is followed.
    t.SetPosition(engine::Vector3::Lerp(t.Position(), target, elapse * m_Speed));
    t.SetLocalScale(engine::Vector3::Lerp(t.LocalScale(), {0.3f, 0.3f, 0.3f}, elapse * 4.f));
    if (engine::Vector3::Distance(t.Position(), target) >= AbsorbDistance) return;
    // From here OnUpdate does nothing more, so the growth is granted once. Zero scale hides the
    // prop at once, while the entity stays alive for the delayed sound.
    m_IsUsed = true;
    t.SetLocalScale({0.f, 0.f, 0.f});
    StartRoutine(PlaySoundAndHide());
    const std::shared_ptr<RoleData>& data = role->GetRoleData();
    BattleAirDropManager::Instance().AirDropGetGrowth(data ? data->TypeId : 0, data ? data->ComposeLevel : 0);
    m_Role = nullptr;
}

engine::Routine AirDropProp_StrengthAttrs::PlaySoundAndHide() {
    co_await engine::WaitSeconds{HideDelay};
    PlaySound(AbsorbSound);
    HideSelf();
}

void AirDropProp_StrengthAttrs::OnHide(bool isShutdown, const std::any& userData) {
    FireGameEvent(this, BattleAirDropRemoveResponseEventArgs::Create(GetAirDropId()));
    // A prop hidden in mid-flight still holds the role, so the handle is dropped here as well.
    m_Role = nullptr;
    AirDropPropBase::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- revive prop

void AirDropProp_ReviveRole::OnInit(const std::any& userData) {
    AirDropPropBase::OnInit(userData);
    auto animators = GetGameObject().FindAllInChildren<engine::Animator>(true);
    m_Animator = animators.empty() ? nullptr : animators.front();
    m_EffectFadeOutEntity1 = GetGameObject().GetComponent<EffectFadeOutEntity1>();
}

void AirDropProp_ReviveRole::OnShow(const std::any& userData) {
    AirDropPropBase::OnShow(userData);
    // Must follow the base OnShow, which stores the data the uid is read from. This prop has no
    // OnHide of its own, so this is where its removal event is sent.
    FireGameEvent(this, BattleAirDropRemoveResponseEventArgs::Create(GetAirDropId()));
    CachedTransform().SetLocalScale({SceneScale, SceneScale, SceneScale});
    if (EffectFadeOutEntity1* fade = m_EffectFadeOutEntity1.Get()) fade->Reset();
    StartRoutine(StartPlay());
}

void AirDropProp_ReviveRole::ShowHelicopter() {
    auto data = std::make_shared<AirDropHelicopterData>(CachedTransform().Position());
    // The helicopter starts from the squad's position and flies to this prop, its target. Without
    // a squad the start position keeps its default.
    if (PlayerSystem* squad = BattleManager::Instance().GetMainRole())
        data->Position = squad->CachedTransform().Position();
    EntityExtension::Show<AirDropHelicopter>(EntityShow::ShowAirDropHelicopter, data);
}

engine::Routine AirDropProp_ReviveRole::StartPlay() {
    PlaySound(12005);
    co_await engine::WaitSeconds{1.5f};
    EffectManager::Instance().AddGameEffect(FlashEffectId, 1.5f, CachedTransform().Position(), SceneScale);
    PlaySound(12006);
    co_await engine::WaitSeconds{0.1f};
    ShowHelicopter();
    co_await engine::WaitSeconds{0.5f};
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("IsClose", true);
    co_await engine::WaitSeconds{1.f};
    PlaySound(12007);
    co_await engine::WaitSeconds{1.f};
    if (EffectFadeOutEntity1* fade = m_EffectFadeOutEntity1.Get()) fade->FadeOut(0.3f);
    co_await engine::WaitSeconds{1.f};
    HideSelf();
}

} // namespace game
