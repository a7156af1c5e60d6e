/*
 * Runs a player-steered turret from its table row to its destruction. Create turns the row into
 * entity data, and OnShow uses that data to find the moving parts, reset the input and sound
 * state, hook the touch events and start a four-phase state machine in Idle. While the data is
 * active, OnUpdate handles the damaged look, the hit numbers, the aiming and the spin-up sound.
 * Damage passes from ApplyDamage through DoHit to OnDead, which clears the active flag and so
 * stops those updates. OnHide undoes the event hooks and the state machine.
 */
#include "game/entity/MiniGun.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/Fsm.h"
#include "framework/FsmComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/InputManager.h"
#include "game/core/LaunchSettings.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/battle/DRMiniGun.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/EffectManager.h"
#include "game/entity/FlyTextController.h"
#include "game/entity/MiniGunPhases.h"
#include "game/entity/SkillManager.h"
#include "game/heroes/VOAttributeInfo.h"

namespace game {

namespace {

// Null when there is no config component; callers then leave their fields at the values they
// already have.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

// The debug switch that makes the heroes' side unhurtable, honoured only with test data on.
bool InvincibleForTests() {
    const LaunchSettings::TestSwitches* switches = GameEntry::TestSwitches();
    return switches != nullptr && switches->IsTestData && switches->IsRoleInvincible;
}

// A time scale of 0 or less counts as paused.
bool IsGamePaused() {
    return engine::Time::TimeScale() <= 0.f;
}

} // namespace

// ---- MiniGunData ----

std::shared_ptr<MiniGunData> MiniGunData::Create(const DRMiniGun& row) {
    auto data = MakeEntityData<MiniGunData>(0);
    data->Name = EntityName;
    data->AssetName = Asset;
    // Only the address is kept, so the row has to outlive this data.
    data->DR_MiniGun = &row;
    data->IsActive = true;
    data->FireInterval = row.AttackSpeed();
    if (const GameConfigInfo* config = Config()) {
        data->MaxTurnAngle = config->BATTLE_MINIGUN_MAX_TURN_ANGLE;
        data->GunTurnSpeed = config->BATTLE_MINIGUN_GUN_TURN_SPEED;
        data->ShootAngleOffset = config->BATTLE_MINIGUN_SHOOT_ANGLE_OFFSET;
        data->DamagedStageHpPercent = config->BATTLE_MINIGUN_DAMAGED_STAGE_HP_PERCENT;
        data->MaxRotateMuzzleSpeed = config->BATTLE_MINIGUN_MAX_ROTATE_MUZZLE_SPEED;
        data->MuzzleRotateAcceleration = config->BATTLE_MINIGUN_MUZZLE_ROTATE_ACCELERATION;
    }
    VOAttributeInfo attributes;
    // Every attribute numbered under 100 starts at 0, and the row's values are then written over
    // that. An attribute the row does not supply therefore reads as 0 and not as unset.
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        if (static_cast<int>(type) < 100) attributes.SetFloatValue(type, 0.f);
    attributes.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, row.AttackSpeed());
    attributes.SetFloatValue(AttributeTypeEnum::ATTACK, static_cast<float>(row.Attack()));
    attributes.SetFloatValue(AttributeTypeEnum::DEFENSE, static_cast<float>(row.Defense()));
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_RATE, row.CritRate());
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_BOOST, static_cast<float>(row.CritBoost()));
    attributes.SetFloatValue(AttributeTypeEnum::MAX_HP, static_cast<float>(row.Hp()));
    // Current and maximum health come from the same column, so the turret starts full.
    attributes.SetFloatValue(AttributeTypeEnum::HP, static_cast<float>(row.Hp()));
    data->Attributes().Init(attributes);
    return data;
}

// ---- MiniGunBodyCtrl ----

void MiniGunBodyCtrl::Load(const nlohmann::json& fields) {
    // Reads one optional list of paths. A missing member leaves the list as it was, a present one
    // replaces it entirely, and anything other than an array of strings throws a content error
    // that names the member and, for a bad entry, its index.
    auto list = [&fields](std::string_view member, std::vector<std::string>& out) {
        if (const nlohmann::json* value = engine::content::FindMember(fields, member)) {
            out.clear();
            if (!value->is_array())
                throw engine::ContentError(std::string("\"") + std::string(member) +
                                           "\" must be a list of paths");
            for (size_t i = 0; i < value->size(); ++i) {
                if (!(*value)[i].is_string())
                    throw engine::ContentError(std::string("\"") + std::string(member) + "\"[" +
                                               std::to_string(i) + "] must be a path");
                out.push_back((*value)[i].get<std::string>());
            }
        }
    };
    list("allMeshParts", allMeshParts);
    list("baseParts", baseParts);
    list("damagedParts", damagedParts);
    list("destroyParts", destroyParts);
}

// Looks the paths up below this object's transform. A path that is not found is logged and left
// out, so the result can be shorter than the list and holds no null.
std::vector<engine::GameObject*> MiniGunBodyCtrl::Resolve(const std::vector<std::string>& paths) const {
    std::vector<engine::GameObject*> parts;
    for (const std::string& path : paths) {
        if (engine::Transform* part = GetTransform().FindPath(path))
            parts.push_back(&part->GetGameObject());
        else
            fw::Log::Warning("机枪模型缺少部件: " + path);
    }
    return parts;
}

void MiniGunBodyCtrl::ChangeStage(const std::vector<engine::GameObject*>& parts) {
    // Everything is hidden before the stage's parts are shown, because a part may belong to both
    // lists. A part named by a stage but absent from allMeshParts would stay visible in later
    // stages.
    for (engine::GameObject* part : Resolve(allMeshParts))
        part->SetActive(false);
    for (engine::GameObject* part : parts)
        part->SetActive(true);
}

void MiniGunBodyCtrl::Show(Stage stage) {
    // A repeated request for the current stage ends here, before any path is searched or any part
    // is switched off and on again.
    if (m_Stage == stage) return;
    m_Stage = stage;
    switch (stage) {
    case Stage::Base:
        ChangeStage(Resolve(baseParts));
        break;
    case Stage::Damaged:
        ChangeStage(Resolve(damagedParts));
        break;
    case Stage::Destroyed:
        ChangeStage(Resolve(destroyParts));
        break;
    // Only the record changes; the parts keep whatever visibility they had.
    case Stage::None:
        break;
    }
}

// ---- MiniGun ----

MiniGun::MiniGun() = default;

// Defined here, where FlyTextController is a complete type, as the unique_ptr that owns one needs
// for its deletion.
MiniGun::~MiniGun() = default;

// 0 stands for a turret that has no data or no table row.
int MiniGun::TurretId() const {
    return m_MiniGunData && m_MiniGunData->DR_MiniGun != nullptr ? m_MiniGunData->DR_MiniGun->Id() : 0;
}

// Empty when no machine is running or when the current state is not one of the turret's phases.
std::string MiniGun::CurrentStateName() const {
    if (m_Fsm == nullptr) return {};
    auto* state = dynamic_cast<MiniGunPhaseBase*>(m_Fsm->CurrentState());
    return state != nullptr ? state->StateName() : std::string();
}

void MiniGun::OnInit(const std::any& userData) {
    TargetableObject::OnInit(userData);
    InitControllers();
}

void MiniGun::InitControllers() {
    engine::GameObject& object = GetGameObject();
    m_Collider = object.GetComponent<engine::CapsuleCollider>();
    m_MiniGunBodyCtrl = object.FindInChildren<MiniGunBodyCtrl>(true);
    // Cleared first so that running this again does not list a renderer twice, which would make
    // SetMeshAlpha write its materials twice.
    m_MeshRenderers.clear();
    for (engine::SkinnedMeshRenderer* renderer : object.FindAllInChildren<engine::SkinnedMeshRenderer>(true))
        m_MeshRenderers.emplace_back(renderer);
    FirePointTrans = CustomExtension::FindChildByName(&object.GetTransform(), "FirePointTrans");
    if (const GameConfigInfo* config = Config())
        m_TouchDownDuration = config->BATTLE_MINIGUN_ROTATE_SOUND_DELAY_TIME;
}

void MiniGun::OnShow(const std::any& userData) {
    TargetableObject::OnShow(userData);
    m_MiniGunData = EntityDataAs<MiniGunData>(userData);
    if (!m_MiniGunData) return;
    // The paths come from the entity data, so these lookups wait for OnShow, unlike those in
    // InitControllers. A missing part is only a warning: UpdateRotateGun and RotateMuzzlePart do
    // nothing without theirs.
    turnPart = GetTransform().FindPath(m_MiniGunData->GunTurnBodyPartPath);
    muzzlePart = GetTransform().FindPath(m_MiniGunData->GunFirePartPath);
    if (turnPart.Get() == nullptr)
        fw::Log::Warning("机枪缺少转动部件: " + m_MiniGunData->GunTurnBodyPartPath);
    if (muzzlePart.Get() == nullptr) fw::Log::Warning("机枪缺少枪管部件: " + m_MiniGunData->GunFirePartPath);
    // The same object can be shown again, so whatever the last use left behind is reset before the
    // state machine starts. Input stays off here, and touches are ignored until IsCanInput is set.
    IsCanInput = false;
    IsTouchDown = false;
    CurRotateMuzzlePartSpeed = 0.f;
    m_TouchDownTimer = 0.f;
    m_IsPlayingGunStartSound = false;
    isPlayFierSound = false;
    m_Volleys = 0;
    m_Flashes = 0;
    m_RotationalSpeed = m_MiniGunData->GunTurnSpeed;
    // OnDead switches the collider off, so a turret shown again needs it back on.
    if (engine::CapsuleCollider* collider = m_Collider.Get()) collider->SetEnabled(true);
    SubscribeEvents();
    m_FlyTextController = std::make_unique<FlyTextController>(&CachedTransform());
    if (MiniGunBodyCtrl* body = m_MiniGunBodyCtrl.Get()) body->Init();
    IntMeshColor();
    InitFsm();
    InitBulletFix();
}

void MiniGun::OnHide(bool isShutdown, const std::any& userData) {
    TargetableObject::OnHide(isShutdown, userData);
    UnsubscribeEvents();
    DestroyFsm();
    // A flash cut short here leaves its alpha on the meshes; IntMeshColor in the next OnShow sets
    // it back to 0.
    if (m_HitMeshColorChangeCoroutine) StopRoutine(m_HitMeshColorChangeCoroutine);
    m_HitMeshColorChangeCoroutine = {};
    IsCanInput = false;
    IsTouchDown = false;
}

void MiniGun::InitFsm() {
    // Drops any machine from an earlier show, so the turret never drives two at once.
    DestroyFsm();
    fw::FsmComponent* machines = GameEntry::Fsm();
    if (machines == nullptr) return;
    std::vector<std::unique_ptr<fw::FsmState<MiniGun>>> states;
    states.push_back(std::make_unique<MiniGunPhaseIdle>());
    states.push_back(std::make_unique<MiniGunPhasePreFire>());
    states.push_back(std::make_unique<MiniGunPhaseFire>());
    states.push_back(std::make_unique<MiniGunPhaseStopFire>());
    // The entity id keeps the names of several turrets' machines apart.
    m_Fsm = machines->CreateFsm("MiniGun_" + std::to_string(Id()), *this, std::move(states));
    m_Fsm->Start<MiniGunPhaseIdle>();
}

void MiniGun::DestroyFsm() {
    if (m_Fsm == nullptr) return;
    // The component that created the machine also destroys it; m_Fsm is just a handle and is
    // cleared so that a second call does nothing.
    if (fw::FsmComponent* machines = GameEntry::Fsm()) machines->DestroyFsm(m_Fsm);
    m_Fsm = nullptr;
}

void MiniGun::InitBulletFix() {
    m_BulletFix.clear();
    // Spreads the muzzle offsets 0.05 apart along x, starting at -0.2. Index 4 lands at 0, the
    // centre, which is why ShowBullet subtracts 4 from the index to get its angle.
    for (int i = 0; i < BulletFixCount; ++i)
        m_BulletFix.emplace_back(static_cast<float>(i) * 0.05f - 0.2f, 0.f, 0.f);
}

void MiniGun::SubscribeEvents() {
    // Removing the old handlers first keeps one touch from being handled twice.
    UnsubscribeEvents();
    InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    // The handlers capture this, so they must be removed before the turret goes away; OnHide does
    // that. The returned ids are the means of removal, with 0 meaning none.
    m_TouchStartId = input->OnTouchStart().Add([this] { OnInputTouchStart(); });
    m_TouchUpId = input->OnTouchUp().Add([this] { OnInputTouchEnd(); });
}

void MiniGun::UnsubscribeEvents() {
    InputManager* input = InputManager::Instance();
    if (input != nullptr) {
        if (m_TouchStartId != 0) input->OnTouchStart().Remove(m_TouchStartId);
        if (m_TouchUpId != 0) input->OnTouchUp().Remove(m_TouchUpId);
    }
    m_TouchStartId = 0;
    m_TouchUpId = 0;
}

void MiniGun::OnUpdate(float elapse, float realElapse) {
    TargetableObject::OnUpdate(elapse, realElapse);
    // OnDead clears IsActive, so a destroyed turret stops aiming and updating while its wreck
    // stays in view.
    if (!m_MiniGunData || !m_MiniGunData->IsActive) return;
    UpdateHp();
    UpdateFlyText(elapse);
    UpdateRotateGun(elapse);
    UpdateTouchDown(elapse);
}

void MiniGun::UpdateHp() {
    if (IsDead() || !m_MiniGunData) return;
    // The test runs each frame and only ever moves towards damage: healing above the threshold
    // does not bring the base look back.
    if (HpRatio() < m_MiniGunData->DamagedStageHpPercent)
        if (MiniGunBodyCtrl* body = m_MiniGunBodyCtrl.Get()) body->DamagedStage();
}

void MiniGun::UpdateFlyText(float deltaTime) {
    if (m_FlyTextController) m_FlyTextController->Update(deltaTime);
}

void MiniGun::UpdateRotateGun(float deltaTime) {
    engine::Transform* part = turnPart.Get();
    if (part == nullptr || !m_MiniGunData) return;
    InputManager* input = InputManager::Instance();
    const float x = input != nullptr ? input->GetAxisXY().x : 0.f;
    // The horizontal axis sets the angle directly: 0.5 with a maximum of 60 aims at 30 degrees.
    // Without input the axis is 0 and the gun swings back to the centre.
    const engine::Quaternion target = engine::Quaternion::Euler(0.f, 0.f, x * m_MiniGunData->MaxTurnAngle);
    // The share of the remaining turn made this frame: speed 5 and a 0.02 s frame close a tenth of
    // it. The clamp makes a very long frame stop on the target and not pass it.
    const float t = std::clamp(m_RotationalSpeed * deltaTime, 0.f, 1.f);
    part->SetLocalRotation(engine::Quaternion::Lerp(part->LocalRotation(), target, t));
}

void MiniGun::UpdateTouchDown(float elapseSeconds) {
    if (!IsCanInput || !IsTouchDown || m_IsPlayingGunStartSound) return;
    m_TouchDownTimer += elapseSeconds;
    // Plays once per hold, after the delay is exceeded. With a 0.5 s delay and 0.2 s frames it
    // sounds on the third frame, at 0.6 s; the flag then blocks it until the next touch start or
    // end.
    if (m_TouchDownTimer > m_TouchDownDuration) {
        m_IsPlayingGunStartSound = true;
        PlayMiniGunSound(SpinUpSoundId);
    }
}

void MiniGun::OnInputTouchStart() {
    if (!IsCanInput) return;
    m_IsPlayingGunStartSound = false;
    IsTouchDown = true;
}

void MiniGun::OnInputTouchEnd() {
    if (!IsCanInput) return;
    m_IsPlayingGunStartSound = false;
    m_TouchDownTimer = 0.f;
    IsTouchDown = false;
    // A release during a pause still clears the hold above, but without the sound.
    if (!IsGamePaused()) PlayMiniGunSound(SpinDownSoundId);
}

void MiniGun::PlayMiniGunSound(int soundId) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, soundId);
}

void MiniGun::PlayFierSound() {
    if (isPlayFierSound) return;
    isPlayFierSound = true;
    PlayMiniGunSound(VolleySoundId);
    // The turret is passed as a parameter, not captured: the lambda is a temporary that is gone
    // before the wait ends, whereas parameters live in the coroutine's frame. Until the flag
    // clears after 0.05 s, further calls make no sound.
    StartRoutine([](MiniGun& self) -> engine::Routine {
        co_await engine::WaitSeconds{0.05f};
        self.isPlayFierSound = false;
    }(*this));
}

// Builds a new object on each call, with the attack value read at that moment, or 0 without data.
std::shared_ptr<DamageInfo> MiniGun::GetDamage() {
    auto damage = std::make_shared<DamageInfo>(this);
    damage->Damage = m_MiniGunData ? m_MiniGunData->Attack() : 0;
    damage->DamageType = DamageType::MACHINEGUNBIG;
    damage->BackDis = 1.f;
    return damage;
}

void MiniGun::ShowShotEffect() {
    engine::Transform* fire = FirePointTrans.Get();
    if (fire == nullptr) return;
    EffectManager::Instance().AddGameEffect(MuzzleFlashEffectId, 1.f, fire->Position(),
                                            engine::Vector3(1.f, 1.f, 1.f), this, fire, true);
}

void MiniGun::ShowBullet(const std::shared_ptr<DamageInfo>& damage) {
    // The volley is counted, and its effect and sound play, even when there is no fire point; only
    // the bullets need one.
    ++m_Volleys;
    ShowShotEffect();
    EffectManager::Instance().AddGameEffect(VolleyEffectId, 3.f, CachedTransform().Position(), 1.f);
    PlayMiniGunSound(VolleySoundId);
    engine::Transform* fire = FirePointTrans.Get();
    if (fire == nullptr) return;
    const int count = engine::Random::Range(3, 6);
    const engine::Vector3 origin = fire->Position();
    const float yaw = fire->EulerAngles().y;
    IMiniGunBullets* bullets = IMiniGunBullets::Current();
    for (int i = 0; i < count; ++i) {
        // One index picks both the sideways offset and the angle, so bullets further out also fan
        // out further: index 6 starts 0.1 along x and turns by 2 fan steps. It is drawn before the
        // null check, so the random sequence advances equally with or without a bullet system.
        const int a = engine::Random::Range(0, BulletFixCount);
        if (bullets == nullptr) continue;
        // Every bullet of the volley gets the same damage object, so a receiver must copy it
        // before changing it, as ApplyDamage does.
        bullets->ShowMiniGunBullet(*this, origin + m_BulletFix[static_cast<size_t>(a)],
                                   static_cast<float>(a - 4) * BulletFanStep + yaw, damage);
    }
}

void MiniGun::RotateMuzzlePart() {
    if (IsGamePaused()) return;
    engine::Transform* part = muzzlePart.Get();
    if (part == nullptr) return;
    engine::Vector3 euler = part->LocalEulerAngles();
    // The speed is added once per call with no frame time in it, so it is degrees per call. The
    // pause check above is what holds the barrel still while time stands.
    euler.y += CurRotateMuzzlePartSpeed;
    part->SetLocalEulerAngles(euler);
}

void MiniGun::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !m_MiniGunData) return;
    if (InvincibleForTests()) return;
    // Works on a copy, because the caller's object may be shared by other hits and both the
    // formula and DoHit overwrite Damage.
    const std::shared_ptr<DamageInfo> hit = damageInfo->CopySelf();
    TargetableObject::ApplyDamage(hit);
    if (IsDead()) return;
    // REAL damage skips defence and crit. The formula starts from the caller's original damage,
    // not from the copy that has been through the base call.
    if (hit->Damage > 0 && hit->DamageType != DamageType::REAL)
        hit->Damage = DamageFormula::GetDamage(damageInfo->Damage, hit->GetCritRate(), hit->GetCritBoost(),
                                               m_MiniGunData->Defense(), m_MiniGunData->CritResist());
    DoHit(*hit);
    // The IsDead check above keeps a turret that is already dead from reaching this again.
    if (CurHp() < 1) OnDead();
}

void MiniGun::DoHit(DamageInfo& damageInfo) {
    if (!IsCanHurt || IsInvincible() || !GetGameObject().ActiveInTree()) return;
    // A hit that gets this far costs at least 1 health, however strong the defence. The result is
    // written back, so the number shown matches the health lost.
    damageInfo.Damage = std::max(damageInfo.Damage, 1);
    ConsumeHP(damageInfo.Damage);
    StartHitFlash();
    TargetableObject* attacker = damageInfo.Attacker();
    if (attacker == nullptr || !attacker->HidesHitNumberOnHeroes()) AddHPFlyText(-damageInfo.Damage);
}

void MiniGun::AddHPFlyText(int offsetHp) {
    if (!m_FlyTextController) return;
    // DoHit passes the loss as a negative number, so 0 and below count as a loss and 1 and above
    // as a heal.
    if (offsetHp < 1)
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::RED, 1, offsetHp);
    else
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, offsetHp);
}

void MiniGun::OnDead() {
    if (m_MiniGunData) m_MiniGunData->IsActive = false;
    if (engine::CapsuleCollider* collider = m_Collider.Get()) collider->SetEnabled(false);
    // Numbers still in the air are removed now, since OnUpdate no longer advances them once
    // IsActive is false.
    if (m_FlyTextController) m_FlyTextController->Clear();
    if (SkillManager* skills = GetSkillManager()) skills->ClearSkill();
    if (BattleBuffManager* buffs = GetBattleBuffManager()) buffs->Clear();
    DeadEffect();
    if (MiniGunBodyCtrl* body = m_MiniGunBodyCtrl.Get()) body->DestroyStage();
}

void MiniGun::DeadEffect() {
    const engine::Vector3 at = CachedTransform().Position();
    // The height is fixed at 0.1 whatever the turret's own height; only x and z follow it.
    EffectManager::Instance().AddGameEffect(DestroyEffectId, 6.f, engine::Vector3(at.x, 0.1f, at.z), 1.f);
}

void MiniGun::IntMeshColor() {
    // White is the fallback when no renderer has a material. Otherwise the first material found
    // supplies the colour that SetMeshAlpha writes to all of them.
    m_BaseColor = engine::Color(1.f, 1.f, 1.f, 1.f);
    for (auto& ref : m_MeshRenderers)
        if (engine::Renderer* renderer = ref.Get(); renderer != nullptr && renderer->MaterialCount() > 0) {
            if (engine::Material* first = renderer->MaterialAt(0)) m_BaseColor = first->GetColor("_Color");
            break;
        }
    SetMeshAlpha(0.f);
}

void MiniGun::SetMeshAlpha(float alpha) {
    // Each write starts from the stored base colour, so repeated flashes change nothing but alpha.
    engine::Color color = m_BaseColor;
    color.a = alpha;
    for (auto& ref : m_MeshRenderers) {
        engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        for (int i = 0; i < renderer->MaterialCount(); ++i)
            if (engine::Material* material = renderer->MaterialAt(i)) material->SetColor("_Color", color);
    }
}

void MiniGun::StartHitFlash() {
    // A new hit restarts the flash; two routines running together would both write alpha and make
    // it flicker.
    if (m_HitMeshColorChangeCoroutine) StopRoutine(m_HitMeshColorChangeCoroutine);
    ++m_Flashes;
    m_HitMeshColorChangeCoroutine = StartRoutine(HitChangeMeshColor());
}

engine::Routine MiniGun::HitChangeMeshColor() {
    IntMeshColor();
    float timer = 1.f;
    float alpha = 0.78f;
    while (timer > 0.f) {
        timer = std::max(0.f, timer - 0.2f);
        // Lowered before it is drawn, so the steps are 0.61, 0.44, 0.27, 0.10 and then 0, each 0.1
        // s apart. The floor of 0 matters at the fifth step, which would otherwise be -0.07.
        alpha = std::max(0.f, alpha - 0.17f);
        SetMeshAlpha(alpha);
        co_await engine::WaitSeconds{0.1f};
    }
    // Clears the handle so that StartHitFlash and OnHide do not try to stop a routine that has
    // already ended.
    m_HitMeshColorChangeCoroutine = {};
}

} // namespace game
