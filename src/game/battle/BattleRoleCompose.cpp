/*
 * Runs the two stages of an extra hero's arrival. The parachute entity moves to its target in a
 * tween sequence and, on landing, fires a request that carries role, level, position and weapon
 * for the second entity. That one stands as a trigger until the player layer touches it, then
 * announces the touch and may show a tip later. Models load asynchronously, so the callbacks hold
 * weak references and test them before use. OnShow sets up the state of one showing, and OnHide
 * ends what is still pending.
 */
#include "game/battle/BattleRoleCompose.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/battle/events/BattleRoleComposeActivatedResponseEventArgs.h"
#include "game/battle/events/BattleRoleComposeEntityCreateRequestEventArgs.h"
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ResourceExtension.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/entity/EffectManager.h"
#include "game/entity/RoleBase.h"
#include "game/scene_art/effects/IEffectFadeOut.h"
#include "game/ui/TipManger.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// Turns the object to face the main camera's position at its own height.
void FaceMainCamera(engine::Transform& t) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::Vector3 to = camera->GetTransform().Position() - t.Position();
    // Dropping the height difference makes the object turn about the vertical axis only, without
    // tilting: a camera at (0, 10, -5) seen from the origin gives (0, 0, -5).
    to.y = 0.f;
    t.SetRotation(engine::Quaternion::LookAlong(to, engine::Vector3::up));
}

int AddEffectOn(GameEntity& owner, int effectId) {
    // Zero is also the id that means no effect, and the code that removes footprints tests for it.
    if (effectId <= 0) return 0;
    return EffectManager::Instance().AddGameEffect(effectId, -1.f, owner.CachedTransform().Position(),
                                                   engine::Vector3(1.f, 1.f, 1.f), &owner, nullptr, true);
}

// Loads a prefab and hangs it under parent at scale 1; then runs done with the instance.
void LoadUnder(const std::string& path, engine::Transform& parent, const std::string& failure,
               std::function<void(engine::GameObject&)> done) {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) return;
    // The load can finish after the parent is destroyed, so the callback keeps a Ref instead of
    // the plain reference.
    engine::Ref<engine::Transform> target(&parent);
    ResourceExtension::LoadPrefab(
        *resource, path,
        [target, done = std::move(done)](std::shared_ptr<const fw::Asset> asset) {
            engine::Transform* at = target.Get();
            // With the parent gone or no prefab in the asset, the callback ends quietly and done
            // never runs; only a failed load is logged.
            if (at == nullptr || !asset || !asset->Prefab()) return;
            engine::GameObject& go = at->GetGameObject().GetWorld()->Instantiate(asset->Prefab()->root, at);
            // Position and scale are reset so that the instance sits exactly on its parent; the
            // rotation is left as instantiated.
            go.GetTransform().SetLocalPosition(engine::Vector3());
            go.GetTransform().SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
            if (done) done(go);
        },
        [failure, path](const std::string&) { fw::Log::Error(failure + path); });
}

} // namespace

int ComposeFootprintEffect(int composeLevel) {
    switch (composeLevel) {
    case 1:
        return 10104;
    case 2:
        return 10105;
    case 3:
        return 10106;
    default:
        return 0;
    }
}

BattleRoleComposeParachuteEntityData::BattleRoleComposeParachuteEntityData(int roleId, int roleComposeLv,
                                                                           const engine::Vector3& targetPos,
                                                                           const VONewWeaponInfo& weaponInfo)
    : RoleId(roleId), RoleComposeLv(roleComposeLv), TargetPosition(targetPos), WeaponInfo(weaponInfo) {
    AssetName = "RoleCompose/Parachute";
}

BattleRoleComposeEntityData::BattleRoleComposeEntityData(int roleId, int composeLevel,
                                                         const VONewWeaponInfo& weaponInfo)
    : RoleId(roleId), ComposeLevel(composeLevel), WeaponInfo(weaponInfo) {
    AssetName = "RoleCompose/Role" + std::to_string(roleId);
}

// ---------------------------------------------------------------- parachute

void BattleRoleComposeParachuteEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_ComposeData = EntityDataAs<BattleRoleComposeParachuteEntityData>(userData);
    if (!m_ComposeData) return;
    // Each show takes a new number, and OnHide raises it again. If the first show takes 1, hiding
    // makes it 2 and the next show takes 3, so a model still loading for number 1 is recognised as
    // late and destroyed in the callback below.
    const int serial = ++m_ShowSerial;
    // The previous showing ended with these effects faded out, so they are put back before the
    // entity is seen again.
    for (IEffectFadeOut* fade : GetGameObject().FindAllInChildren<IEffectFadeOut>(true))
        fade->Reset();
    RemoveFootprint();
    m_FootprintEffectId = AddEffectOn(*this, ComposeFootprintEffect(m_ComposeData->RoleComposeLv));
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, LandSound);

    engine::Transform* point = GetTransform().FindPath(RolePoint);
    m_RolePoint = point;
    if (point != nullptr) {
        // Clears the model left from an earlier show. The loop needs the immediate DestroyNow: a
        // deferred destroy would leave the child count unchanged and the loop would not end.
        while (point->ChildCount() > 0)
            engine::Object::DestroyNow(&point->Child(0)->GetGameObject());
        engine::Ref<BattleRoleComposeParachuteEntity> self(this);
        LoadUnder(AssetUtility::GetEntityAsset("RoleCompose/Role" + std::to_string(m_ComposeData->RoleId)),
                  *point, "加载资源失败！assetName:", [self, serial](engine::GameObject& model) {
                      BattleRoleComposeParachuteEntity* alive = self.Get();
                      if (alive == nullptr || alive->m_ShowSerial != serial) {
                          engine::Object::Destroy(&model);
                          return;
                      }
                      alive->m_Model = &model;
                      FaceMainCamera(model.GetTransform());
                      if (auto* animator = model.FindInChildren<engine::Animator>(true))
                          animator->SetBool("IsParachute", true);
                  });
    }

    engine::Ref<BattleRoleComposeParachuteEntity> self(this);
    // Times from the show: the target is reached at 2.5 s, Land runs at 3.1 s, the fade starts at
    // 5.1 s and the entity hides at 8.1 s.
    m_Sequence = tween::NewSequence();
    m_Sequence.Append(tween::MoveTo(GetTransform(), m_ComposeData->TargetPosition, 2.5f));
    m_Sequence.AppendCall([self] {
        // The model is looked up when the step runs, not when the sequence is built, because its
        // load may finish at any time during the fall or not at all.
        if (auto* alive = self.Get(); alive != nullptr && alive->Model() != nullptr)
            if (auto* animator = alive->Model()->FindInChildren<engine::Animator>(true))
                animator->SetBool("IsParachute", false);
    });
    m_Sequence.AppendInterval(0.6f);
    m_Sequence.AppendCall([self] {
        if (auto* alive = self.Get()) alive->Land();
    });
    m_Sequence.AppendInterval(2.f);
    m_Sequence.AppendCall([self] {
        if (auto* alive = self.Get())
            for (IEffectFadeOut* fade : alive->GetGameObject().FindAllInChildren<IEffectFadeOut>(true))
                fade->FadeOut(2.f);
    });
    // The fade takes 2 s; the extra second lets it finish before the entity is hidden.
    m_Sequence.AppendInterval(2.f + 1.f);
    m_Sequence.AppendCall([self] {
        if (auto* alive = self.Get()) alive->HideSelf();
    });
}

void BattleRoleComposeParachuteEntity::Land() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->Play("Down");
    // The entity's own position is the fallback for a model that has not loaded. Otherwise the
    // model's position is used, and the model is switched off so that it does not stand beside the
    // hero being requested.
    engine::Vector3 at = GetTransform().Position();
    if (engine::GameObject* model = m_Model.Get()) {
        at = model->GetTransform().Position();
        model->SetActive(false);
    }
    RemoveFootprint();
    FireGameEvent(this, BattleRoleComposeEntityCreateRequestEventArgs::Create(m_ComposeData->RoleId,
                                                                              m_ComposeData->RoleComposeLv,
                                                                              at, m_ComposeData->WeaponInfo));
}

void BattleRoleComposeParachuteEntity::RemoveFootprint() {
    if (m_FootprintEffectId != 0) EffectManager::Instance().RemoveGameEffect(m_FootprintEffectId);
    // Zeroing the id makes repeated calls harmless; Land, OnHide and the next OnShow all come
    // through here.
    m_FootprintEffectId = 0;
}

void BattleRoleComposeParachuteEntity::OnHide(bool isShutdown, const std::any& userData) {
    ++m_ShowSerial;
    // Stops the steps still to come; otherwise a parachute hidden during its fall could still land
    // and request a hero.
    m_Sequence.Kill();
    RemoveFootprint();
    SceneEntity::OnHide(isShutdown, userData);
}

// ---------------------------------------------------------------- compose hero

void BattleRoleComposeEntity::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    auto* collider = GetGameObject().GetComponent<engine::SphereCollider>();
    // A sphere already on the prefab is reused, and its radius and trigger flag are overwritten
    // below.
    if (collider == nullptr) collider = &GetGameObject().AddComponent<engine::SphereCollider>();
    collider->SetRadius(TriggerRadius);
    collider->SetIsTrigger(true);
    m_Collider = collider;
}

void BattleRoleComposeEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_ComposeData = EntityDataAs<BattleRoleComposeEntityData>(userData);
    // The flags are reset before the data is tested, so a show without data starts clean as well;
    // the trigger and the update then do nothing, since both test the data.
    m_IsActivated = false;
    m_IsTipPending = false;
    m_IsTipShown = false;
    m_TipTimer = 0.f;
    if (!m_ComposeData) return;
    FaceMainCamera(GetTransform());
    AddEffectOn(*this, 10113);
    AddEffectOn(*this, 10401);
    m_FootprintEffectId = AddEffectOn(*this, ComposeFootprintEffect(m_ComposeData->ComposeLevel));
    MountWeapons();
}

void BattleRoleComposeEntity::MountWeapons() {
    const int roleId = m_ComposeData->RoleId;
    // Roles 1006 and 1017 get no weapon model here. The test for an empty list has to come before
    // the first asset id is read below.
    if (roleId == 1006 || roleId == 1017 || m_ComposeData->WeaponInfo.WeaponAssetId.empty()) return;
    const std::string path = AssetUtility::GetEntityAsset(
        "Weapon/Weapon" + std::to_string(m_ComposeData->WeaponInfo.WeaponAssetId[0]));
    std::vector<const char*> mounts = {RoleBase::WEAPON_R};
    // Role 1002 carries the same weapon at both mounts; the other roles that get one have it at
    // WEAPON_R only. A mount not found in the model is skipped.
    if (roleId == 1002) mounts.push_back(RoleBase::WEAPON_L);
    for (const char* mount : mounts)
        if (engine::Transform* at = CustomExtension::FindChildByName(&GetTransform(), mount))
            LoadUnder(path, *at, "武器加载失败！", {});
}

void BattleRoleComposeEntity::OnTriggerEnter(engine::Collider& other) {
    if (m_IsActivated || !m_ComposeData) return;
    if (!Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask()))
        return;
    // Set before the event is fired, so a touch that comes while listeners run, or from another
    // collider of the squad, is ignored. The flag holds until the next show.
    m_IsActivated = true;
    m_IsTipPending = m_ComposeData->IsShowTip;
    m_TipTimer = 0.f;
    // The position sent is that of the object that touched the hero, not of the hero itself; the
    // entity id tells listeners which hero it was.
    FireGameEvent(this, BattleRoleComposeActivatedResponseEventArgs::Create(
                            m_ComposeData->RoleId, m_ComposeData->ComposeLevel,
                            other.GetGameObject().GetTransform().Position(), Id()));
}

void BattleRoleComposeEntity::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_IsTipPending || !m_ComposeData) return;
    m_TipTimer += elapse;
    // With a duration of 0.5 and frames of 0.2, the timer reads 0.2, 0.4, 0.6 and the tip shows on
    // the third update. A duration of 0 shows it on the first update after the touch.
    if (m_TipTimer < m_ComposeData->TipShowDuration) return;
    m_IsTipPending = false;
    m_IsTipShown = true;
    TipManger::Instance().ShowComposite();
}

void BattleRoleComposeEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (m_FootprintEffectId != 0) EffectManager::Instance().RemoveGameEffect(m_FootprintEffectId);
    m_FootprintEffectId = 0;
    // A hero hidden before its delay has run out drops the tip.
    m_IsTipPending = false;
    SceneEntity::OnHide(isShutdown, userData);
}

} // namespace game
