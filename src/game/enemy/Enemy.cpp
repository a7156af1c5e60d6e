/*
 * Runs a monster from the moment it is shown until it is hidden: it resets the state, feeds the
 * behaviour tree, takes hits, applies control effects and settles the death. A hit goes through
 * TakeHit, where defence, shield and durability cut it down before HP is lost, and DeathDecision
 * then chooses between dying now, dying after a freeze, or waiting for a time stop to end.
 * OnUpdate catches monsters left without HP on the other paths. The flags m_IsDeaded,
 * m_IsFireDieEvent and m_IsClearHide tie these paths together, so that a death is handled and
 * announced once per show. OnShow must run before the rest, as it sets m_EnemyData and clears
 * those flags.
 */
#include "game/enemy/Enemy.h"

#include <algorithm>
#include <cmath>

#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Num.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/campaign/SettingManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/battle/MonsterSkillChooser.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/Buff.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/EffectManager.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/HPController.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/ShieldManager.h"
#include "game/entity/SkillManager.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// Height in world units that a link must fall by to count as a drop; see IsDropDownHeight.
constexpr float DropDownLimit = 1.3f;
// Length of a knock-back. It also divides BackDis to give the speed, so it must stay above zero.
constexpr float KnockBackSeconds = 0.15f;
constexpr float DurabilityBarHeight = 2.5f;
// The frozen death comes this many seconds before the freeze's configured length is over, so that
// OnDead can still find the freeze buff and shatter the body.
constexpr float FrozenDeathLead = 0.1f;
constexpr const char* StunClip = "ZB001_Idle_1";

// Gives null for an empty name, without an engine, or when the world has no active object of that
// name; callers treat null as "not configured".
engine::GameObject* FindSceneObject(const std::string& name) {
    if (name.empty()) return nullptr;
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetWorld().FindActive(name) : nullptr;
}

// A fight sound in the zombie group; a missing row logs a warning and plays nothing.
void PlayZombieFightSound(int soundId) {
    fw::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return;
    try {
        SoundExtension::PlayFightSound(*sound, soundId, true);
    } catch (const std::exception& e) {
        fw::Log::Warning(e.what());
    }
}

// The index must stay below N, so this relies on the integer Range leaving out its upper bound.
template <size_t N> int RandomOf(const std::array<int, N>& ids) {
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

// The monster's backward direction flattened to the ground, as a look rotation.
engine::Quaternion BackwardOnGround(const engine::Transform& t) {
    engine::Vector3 back = -t.Forward();
    back.y = 0.f;
    // A monster facing straight up or down has no ground direction left, and normalising a vector
    // of almost no length would give a meaningless rotation. The limit is on the squared length,
    // so it means about 0.0001 units.
    if (back.SqrMagnitude() < 1e-8f) return engine::Quaternion::Identity();
    return engine::Quaternion::LookRotation(back.Normalized(), engine::Vector3::up);
}

} // namespace

// ---------------------------------------------------------------- tree configuration and library

std::string EnemyBehaviorTreeConfig::GetExternalBehavior(int behaviorType) const {
    if (ExternalBehaviors.empty()) return {};
    const int last = static_cast<int>(ExternalBehaviors.size()) - 1;
    // Types past the end take the last tree: with three paths, type 7 gives index 2.
    // EnemyBehaviorTreeConfig below asks only for types above 0, so index 0 is reached from there
    // only when the list has a single entry.
    return ExternalBehaviors[static_cast<size_t>(std::clamp(behaviorType, 0, last))];
}

// Replaces the whole list. A missing key is accepted and leaves it empty, so the monster keeps the
// tree it has; a value of the wrong type throws, with the index of the bad entry in the message.
void EnemyBehaviorTreeConfig::Load(const nlohmann::json& fields) {
    ExternalBehaviors.clear();
    if (!fields.is_object()) return;
    auto it = fields.find("ExternalBehaviors");
    if (it == fields.end()) return;
    if (!it->is_array()) throw engine::ContentError("ExternalBehaviors: a list of tree paths expected");
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        if (!entry.is_string())
            throw engine::ContentError("ExternalBehaviors/" + std::to_string(i) + ": a tree path expected");
        ExternalBehaviors.push_back(entry.get<std::string>());
    }
}

// Trees are shared between monsters and cached by path. Only successful loads are stored, so a
// path that failed is tried, and logged, again at the next request. Callers get null instead of an
// exception.
std::shared_ptr<const bt::TreeAsset> EnemyTreeLibrary::Load(const std::string& path) {
    if (auto it = m_Trees.find(path); it != m_Trees.end()) return it->second;
    if (!m_Loader) {
        fw::Log::Error("怪物行为树无法加载（没有行为树库）：" + path);
        return nullptr;
    }
    try {
        std::shared_ptr<const bt::TreeAsset> tree = m_Loader(path);
        if (!tree) {
            fw::Log::Error("怪物行为树不存在：" + path);
            return nullptr;
        }
        return m_Trees.emplace(path, std::move(tree)).first->second;
    } catch (const std::exception& e) {
        fw::Log::Error("怪物行为树加载失败：" + std::string(e.what()));
        return nullptr;
    }
}

// Monsters made by a trigger lock on at once. For the others it depends on the crowd: either few
// enough target enemies remain (the minimum itself counts) or more than the maximum are activated.
// The two limits are compared with different counts.
bool CommonEnemyBehaviourStrategy::IsCanQuickLockTarget(Enemy& enemy) {
    const std::shared_ptr<EnemyData>& data = enemy.GetEnemyData();
    if (data && data->m_BeCreateType == EnemyBeCreateType::TRIGGER) return true;
    IBattleEnemyManager* enemies = EnemyBattleContext::Current().BattleEnemyManager();
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    if (enemies == nullptr || info == nullptr) return false;
    return enemies->TargetEnemyNumber() <= info->BATTLE_MonsterNum_Min ||
           enemies->GetActivatedEnemyNumber() > info->BATTLE_MonsterNum_Max;
}

// ---------------------------------------------------------------- life cycle

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

void Enemy::OnInit(const std::any& userData) {
    TargetableObject::OnInit(userData);
    engine::GameObject& go = GetGameObject();
    m_AgentLinkMover = go.GetComponent<AgentLinkMover>();
    m_NavMeshAgent = go.GetComponent<engine::NavAgent>();
    m_NacMeshObstacle = go.GetComponent<engine::NavObstacle>();
    m_BTree = go.GetComponent<bt::TreeComponent>();
    m_Collider = go.GetComponent<engine::Collider>();
    m_BehaviorConfig = go.GetComponent<game::EnemyBehaviorTreeConfig>();
    // One strategy object serves all monsters, which pass themselves in as the argument. Being
    // static, it outlives each pointer taken here.
    static CommonEnemyBehaviourStrategy shared;
    m_CommonEnemyBehaviourStrategy = &shared;
    m_FlyTextController = std::make_unique<FlyTextController>(&CachedTransform());
    // The shadow is carried by the monster's object (or one below it) and drawn at that object's pose.
    m_FootShadow = go.FindInChildren<FootShadow>(true);
    if (FootShadow* foot = m_FootShadow.Get()) foot->SetShown(false);
    // Tree, agent and collider start switched off, and OnHide puts them back in this state; OnShow
    // does not switch them on.
    EnableBTree(false);
    EnableAgent(false);
    EnableCollider(false);
}

void Enemy::OnShow(const std::any& userData) {
    TargetableObject::OnShow(userData);
    IsCharm = false;
    CharmObject = nullptr;
    m_EnemyData = EntityDataAs<EnemyData>(userData);
    m_NavMeshAgent = GetGameObject().GetComponent<engine::NavAgent>();
    // Looked up at every show, because the rally point belongs to the scene and its name to the
    // row of this show.
    m_RallyPointObject = m_EnemyData ? FindSceneObject(m_EnemyData->RallyPointName) : nullptr;
    // The id keeps objects of the same kind apart: a name "Zombie" with id 12 becomes "Zombie12".
    if (m_EnemyData) GetGameObject().SetName(m_EnemyData->Name + std::to_string(Id()));
    if (AgentLinkMover* mover = m_AgentLinkMover.Get()) mover->Init(this);
    InitProperty();
    SetShapeFactor();
}

// Clears what an earlier life of the same object may have left behind. It also makes the monster
// inactive, and TakeHit refuses inactive monsters, so no hit counts until something sets it
// active.
void Enemy::InitProperty() {
    m_IsFreezing = false;
    m_IsDizziness = false;
    m_IsDeaded = false;
    IsOverturn = false;
    SetActive(false);
    IsBorn = false;
    m_IsQuackLockTarget = false;
    m_IsFireDieEvent = false;
    m_IsClearHide = false;
    m_IsLoadDefenseDurability = false;
    m_InjuryFreeRate = 0.f;
    m_DefenseDurability = 0;
    m_IsCanDropItemOrExp = true;
}

void Enemy::SetShapeFactor() {
    // Multiplies the present scale instead of assigning one, so calling it twice without a reset
    // applies the factor twice: 1.2 would become 1.44.
    CachedTransform().SetLocalScale(CachedTransform().LocalScale() * ShapeFactor());
}

void Enemy::OnUpdate(float elapse, float realElapse) {
    TargetableObject::OnUpdate(elapse, realElapse);
    // On low quality the texts are not advanced; AddHPFlyText adds none there either.
    if (m_FlyTextController && !EnemyBattleContext::Current().IsLowQuality())
        m_FlyTextController->Update(elapse);
    // The death watch: a monster left without HP (EnemyDie, a time stop that postponed its death) dies
    // here once it is no longer frozen; a frozen one is left to its frozen-death wait.
    if (m_Data && !m_IsDeaded && CurHp() < 1 && !IsHaveBuff(BuffType::冰冻)) OnDead();
}

void Enemy::OnHide(bool isShutdown, const std::any& userData) {
    TargetableObject::OnHide(isShutdown, userData);
    // A monster still in play that goes away without a clean-up counts as dead for the enemy managers.
    if (!m_IsClearHide && IsActive() && !isShutdown) DeathResponse(false);
    // The managers are emptied only after the death response above, and SetActive(false) comes
    // later still, because that response depends on IsActive.
    if (m_BattleBuffManager) m_BattleBuffManager->Clear();
    if (m_SkillManager) m_SkillManager->ClearSkill();
    if (m_FlyTextController) m_FlyTextController->Clear();
    SetPlaySpeed(1.f);
    EnableBTree(false);
    EnableAgent(false);
    EnableCollider(false);
    HideDurabilityBar();
    if (FootShadow* foot = m_FootShadow.Get()) foot->SetShown(false);
    SetActive(false);
    // DeathEffect may still be sinking the body. A tween left running would go on moving the
    // object after it is shown again.
    tween::KillTweensOf(CachedTransform());
    StopAllRoutines();
    // The routines are already stopped; the handles are cleared so that StopOwnRoutine does not
    // try to stop an old one in the next life.
    m_FeezeCoroutine = {};
    CoHitRepel = {};
    CoDizziness = {};
}

void Enemy::HideSelf(bool isClear) {
    // Must be set before the base call, because OnHide reads it to decide whether leaving counts
    // as a death.
    m_IsClearHide = isClear;
    SceneEntity::HideSelf();
}

// Only empties the HP. The death itself follows from the watch in OnUpdate, which waits while the
// monster is frozen.
void Enemy::EnemyDie() {
    if (m_Data) m_Data->EmtyHP();
}

void Enemy::UpdateOutSpecifyRangePos(const engine::Vector3& pos) {
    // A monster crossing an off-mesh link is left alone, as its position then belongs to the link
    // movement.
    if (IsOffLink()) return;
    CachedTransform().SetPosition(pos);
}

bool Enemy::IsOffLink() const {
    engine::NavAgent* agent = m_NavMeshAgent.Get();
    return agent != nullptr && agent->Enabled() && agent->IsOnLink();
}

bool Enemy::IsArrive() const {
    engine::NavAgent* agent = m_NavMeshAgent.Get();
    // An exact comparison: a monster with 0.01 units left has not arrived. Without an enabled
    // agent the answer is false.
    return agent != nullptr && agent->Enabled() && agent->RemainingDistance() == 0.f;
}

DurabilityBarController* Enemy::GetDurabilityBar() const {
    return m_Durability.Get();
}

// ---------------------------------------------------------------- components

void Enemy::EnableBTree(bool isEnable) {
    bt::TreeComponent* tree = m_BTree.Get();
    if (tree == nullptr) return;
    // The tree is stopped while its component is still enabled, and in the other direction the
    // component is enabled before the tree is started.
    if (!isEnable) tree->Disable(false);
    if (tree->Enabled() != isEnable) tree->SetEnabled(isEnable);
    if (isEnable) tree->Enable();
}

void Enemy::EnableAgent(bool isEnable) {
    // The flag is written only when it changes, so repeated calls do not restart the agent. The
    // collider and obstacle switches below work the same way.
    if (engine::NavAgent* agent = m_NavMeshAgent.Get(); agent != nullptr && agent->Enabled() != isEnable)
        agent->SetEnabled(isEnable);
}

void Enemy::EnableCollider(bool isEnable) {
    if (engine::Collider* collider = m_Collider.Get(); collider != nullptr && collider->Enabled() != isEnable)
        collider->SetEnabled(isEnable);
}

void Enemy::EnableObstacle(bool isEnable) {
    if (engine::NavObstacle* obstacle = m_NacMeshObstacle.Get();
        obstacle != nullptr && obstacle->Enabled() != isEnable)
        obstacle->SetEnabled(isEnable);
}

// ---------------------------------------------------------------- birth and trees

void Enemy::EnemyToBeBorn() {
    // The tree goes in before its variables, since they are written to whichever tree the
    // component holds at that moment.
    EnemyBehaviorTreeConfig();
    InitTreeVariables();
}

void Enemy::EnemyBehaviorTreeConfig() {
    game::EnemyBehaviorTreeConfig* config = m_BehaviorConfig.Get();
    bt::TreeComponent* tree = m_BTree.Get();
    const DRMonsterBase* row = m_EnemyData ? m_EnemyData->BaseData() : nullptr;
    // A behaviour type of 0 or less, like a missing component or row, means that the component
    // keeps its present tree.
    if (config == nullptr || tree == nullptr || row == nullptr || row->BehaviorType() <= 0) return;
    const std::string path = config->GetExternalBehavior(row->BehaviorType());
    if (path.empty()) return;
    if (std::shared_ptr<const bt::TreeAsset> asset = EnemyTreeLibrary::Instance().Load(path))
        tree->SetTree(std::move(asset));
}

void Enemy::SetEnemySeekSpeed(float speed) {
    // Trees that do not declare SeekSpeed are left as they are; without this test the write would
    // go to a variable that does not exist.
    if (bt::TreeComponent* tree = m_BTree.Get(); tree != nullptr && tree->HasVariable("SeekSpeed"))
        tree->SetVariable<float>("SeekSpeed", speed);
}

// ---------------------------------------------------------------- virtual defaults

float Enemy::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) {
    (void)skillId;
    (void)targetPos;
    (void)actionName;
    // The base monster has no skills of its own; kinds that cast override this.
    return 0.f;
}

float Enemy::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName,
                      float crossFadeTime) {
    (void)skillId;
    (void)targetPos;
    (void)actionName;
    (void)crossFadeTime;
    return 0.f;
}

float Enemy::AnimationSpeed(const std::string& animName) {
    (void)animName;
    return m_Data ? m_Data->AnimationSpeedMultiple() : 1.f;
}

void Enemy::RidiculeEnemy(engine::GameObject* target) {
    // Passing null is how the charm is ended.
    CharmObject = target;
    if (target == nullptr) {
        IsCharm = false;
        return;
    }
    IsCharm = true;
    // The destination is the target's position at this moment; a target that moves on is not
    // followed from here.
    if (engine::NavAgent* agent = m_NavMeshAgent.Get(); agent != nullptr && agent->Enabled())
        agent->SetDestination(target->GetTransform().Position());
}

bool Enemy::IsQuickLockTarget() {
    // Once granted, the quick lock holds for the rest of this show, even if the enemy counts
    // change. Only a refusal is worked out again at the next call; InitProperty clears the grant.
    if (m_IsQuackLockTarget) return true;
    m_IsQuackLockTarget =
        m_CommonEnemyBehaviourStrategy && m_CommonEnemyBehaviourStrategy->IsCanQuickLockTarget(*this);
    return m_IsQuackLockTarget;
}

// Animation clips call their events by name, and this turns the name into a virtual call, so a
// subclass need only override the handler. The result tells whether the name was known; other
// names go on to the base class.
bool Enemy::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "PlayEffect_Event") {
        PlayEffect_Event(args.stringValue);
    } else if (name == "PlayAudio_Event_1") {
        PlayAudio_Event_1(args.intValue);
    } else if (name == "PlayAudio_Event_2") {
        PlayAudio_Event_2(args.stringValue);
    } else if (name == "PlayAudio_Event_3") {
        PlayAudio_Event_3(args.intValue);
    } else {
        return TargetableObject::ReceiveMessage(name, args);
    }
    return true;
}

// ---------------------------------------------------------------- navigation

void Enemy::AgentLinKMove(OffMeshLinkMoveMethod method) {
    AgentLinkMover* mover = m_AgentLinkMover.Get();
    if (mover == nullptr) {
        fw::Log::Warning("没有AgentLinkMover组件");
        return;
    }
    // The method is set before the routine is created, so that LinkMove starts with the right way
    // of crossing.
    mover->method = method;
    const float runSpeed = m_EnemyData ? m_EnemyData->RunSpeed() : 0.f;
    StartRoutine(mover->LinkMove(runSpeed));
}

bool Enemy::IsDropDownHeight(bool isSelf) const {
    engine::NavAgent* agent = m_NavMeshAgent.Get();
    if (agent == nullptr) return false;
    const engine::NavAgent::LinkData link = agent->CurrentLink();
    // Measured from the monster itself or from the start of the link. From height 3 to 1.5 is a
    // fall of 1.5 and counts; from 3 to 2 does not. Links that lead upward give a negative value
    // and so fail the test.
    const float from = isSelf ? CachedTransform().Position().y : link.start.y;
    return from - link.end.y > DropDownLimit;
}

void Enemy::SetTreeVariablesFromData() {
    bt::TreeComponent* tree = m_BTree.Get();
    if (tree == nullptr || !m_EnemyData) return;
    const EnemyData& data = *m_EnemyData;
    auto set = [tree](const char* name, auto value) {
        // Trees declare different variables, so values a tree does not know are dropped. The type
        // of the value passed selects the type of the variable.
        if (tree->HasVariable(name)) tree->SetVariable(name, std::move(value));
    };
    set("WanderSpeed", data.MoveSpeed());
    set("SeekSpeed", data.RunSpeed());
    set("AttackDistance", data.AttackDistance());
    set("SeekDistance", data.SensingRange());
    set("DamageDistance", data.DamageDistance());
    set("LockTarget", engine::Ref<engine::GameObject>{});
    // The optional values from here on are written only when the data has them; otherwise the tree
    // keeps its own defaults.
    if (std::vector<engine::GameObject*> points = GetPatrolPoints(); !points.empty()) {
        std::vector<engine::Ref<engine::GameObject>> refs(points.begin(), points.end());
        set("PatrolPoints", std::move(refs));
    }
    if (data.ClusterType != ClusterType::NONE) set("ClusterType", static_cast<int>(data.ClusterType));
    // (1, 1, 1) stands for no cluster point.
    if (data.ClusterPoint != engine::Vector3(1.f, 1.f, 1.f)) set("ClusterPoint", data.ClusterPoint);
    // Zero means that the row sets no distance, so ClusterDis stays as the tree has it.
    if (data.SeekDistance > 0.f) set("ClusterDis", data.SeekDistance);
    set("IsKnockDown", data.m_IsKnockDown);
}

// The points are the direct children of the named scene object, in child order. The scene owns
// them, so the pointers are for immediate use; the tree gets Ref handles instead.
std::vector<engine::GameObject*> Enemy::GetPatrolPoints() const {
    std::vector<engine::GameObject*> points;
    engine::GameObject* root = m_EnemyData ? FindSceneObject(m_EnemyData->PatrolPoint) : nullptr;
    if (root == nullptr) return points;
    for (engine::Transform* child : root->GetTransform().Children())
        points.push_back(&child->GetGameObject());
    return points;
}

// ---------------------------------------------------------------- skills

void Enemy::AddSkill(int skill_id) {
    // The lookup returns a reference, so there is no empty case to handle here, unlike the lenient
    // lookup in GetOneValidSkill, which skips ids without a row.
    const DRMonsterSkill& row = DataTableUtility::GetDRMonsterSkill(skill_id);
    SkillData skill;
    skill.ID = row.Id();
    skill.Number = static_cast<float>(row.TriggerValue());
    skill.NormalTriggerNumber = static_cast<float>(row.TriggerValue());
    skill.TriggerType = row.SkillTrigger();
    skill.NormalDuration = row.SkillDuration();
    if (SkillManager* skills = GetSkillManager()) skills->AddSKill(skill);
}

int Enemy::GetOneValidSkill(float distance) {
    // Zero stands for "no skill". The chooser gets only skills the manager reports as usable now,
    // and weighs them with the HP ratio and the distance to the target.
    if (!m_SkillManager) return 0;
    std::vector<const DRMonsterSkill*> usable;
    for (int id : m_SkillManager->GetCanUseSKills())
        if (const DRMonsterSkill* row = DataTableUtility::LenientRow<DRMonsterSkill>(id))
            usable.push_back(row);
    return MonsterSkillChooser::Choose(usable, HpRatio(), distance);
}

bool Enemy::GetProbability(float inputRate) {
    return CommonUtility::IsPercentTrigger(inputRate);
}

// ---------------------------------------------------------------- sounds

bool Enemy::IsSoundPlayed(int soundId, float probability) {
    if (soundId < 1) return false;
    // Values above 99 skip the roll, so 100 is certain to pass; 99 itself is still rolled.
    return probability > 99.f || CommonUtility::IsPercentTrigger(probability);
}

// An empty result covers three cases: the roll failed, there is no sound component, or playing
// threw. A sound that cannot be played must not break the fight, so the exception ends as a
// warning.
std::optional<int> Enemy::PlaySound(int soundId, float probability) {
    if (!IsSoundPlayed(soundId, probability)) return std::nullopt;
    fw::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return std::nullopt;
    try {
        return SoundExtension::PlayZombieSound(*sound, soundId);
    } catch (const std::exception& e) {
        fw::Log::Warning(e.what());
        return std::nullopt;
    }
}

void Enemy::PlayRoarSound() {
    // Only sound types 1 and 2 have voices; with another type, or without data, the monster stays
    // silent.
    const int set = m_EnemyData ? m_EnemyData->SoundType : 0;
    if (set == 1) PlaySound(RandomOf(RoarSounds1), 100);
    if (set == 2) PlaySound(RandomOf(RoarSounds2), 100);
}

void Enemy::PlayHitSound() {
    const int set = m_EnemyData ? m_EnemyData->SoundType : 0;
    if (set != 1 && set != 2) return;
    PlayZombieFightSound(set == 1 ? RandomOf(hitSounds1) : RandomOf(hitSounds2));
}

void Enemy::PlayDeathSound() {
    const int set = m_EnemyData ? m_EnemyData->SoundType : 0;
    if (set != 1 && set != 2) return;
    // With an upper bound that is left out, as RandomOf needs, set 1 draws from 10013 to 10017 and
    // set 2 from 10027 to 10029.
    PlayZombieFightSound(set == 1 ? engine::Random::Range(10013, 10018)
                                  : engine::Random::Range(10027, 10030));
}

void Enemy::PlayDropDownSound() {
    PlaySound(engine::Random::Range(10030, 10032), 100);
}

// ---------------------------------------------------------------- effects

int Enemy::ShowHookEffect(int effectId, float scale, float lifeTime, bool faceBackward) {
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    // No effect data for this id means no effect, reported as 0.
    if (!data) return 0;
    data->Position = CachedTransform().Position();
    data->Rotation = faceBackward ? BackwardOnGround(CachedTransform()) : engine::Quaternion::Identity();
    data->Scale = engine::Vector3{scale, scale, scale};
    data->LifeTime = lifeTime;
    return EffectManager::Instance().AddGameEffect(data);
}

void Enemy::DropDownEffect() {
    ShowHookEffect(20002, 1.f, 5.f, false);
}

void Enemy::BoomDeathEffect(const engine::Vector3& attackPos) {
    (void)attackPos;
    // A monster killed in the air gets its own effect; both face away from the way the monster
    // looks.
    ShowHookEffect(IsInAir ? 100505 : 20005, 1.f, 5.f, true);
}

void Enemy::MachineGunEffect(const engine::Vector3& attackPos) {
    (void)attackPos;
    ShowHookEffect(30005, 1.f, 3.f, true);
}

void Enemy::Effect_BrokenHand() {
    ShowHookEffect(20007, 1.f, 120.f, false);
}

void Enemy::SelfBoomEffect() {
    ShowHookEffect(400121, 0.6f, 5.f, false);
}

void Enemy::VariantEffect() {
    // This data is built directly instead of drawn from the pool, because the effect is bound to
    // the monster: it is its child, at zero offset, so it moves with the body. The 999 seconds
    // keep it on for practically the whole life.
    auto data = std::make_shared<GameEffectData>(10024);
    data->Position = CachedTransform().Position();
    data->Scale = engine::Vector3{0.7f, 0.7f, 0.7f};
    data->LifeTime = 999.f;
    data->ParentEntity = fw::EntityHandle<GameEntity>(this);
    data->ParentTransform = &CachedTransform();
    data->IsResetPositionAndRotation = true;
    data->ResetPosition = engine::Vector3{};
    data->ResetRotation = engine::Quaternion::Identity();
    data->IsRingBuff = true;
    EffectManager::Instance().AddGameEffect(data);
}

void Enemy::FreezeBodyBrokenEffect() {
    const DRMonsterBase* row = m_EnemyData ? m_EnemyData->BaseData() : nullptr;
    // Bodies taller than 1.5 shatter with the larger variant's id, 40012; a monster without a row
    // falls back to 40002.
    const int id = row != nullptr && row->BodyHight() > 1.5f ? 40012 : 40002;
    EffectManager::Instance().AddGameEffect(id, 3.f, CachedTransform().Position(), 1.f);
}

bool Enemy::Effect_DeathBlood(const std::shared_ptr<DamageInfo>& damageInfo) {
    // The result is true on each path, so it does not tell whether blood was drawn. The value of
    // effectType itself serves as the effect id.
    if (!damageInfo || !EnemyBattleContext::Current().IsHighQuality() ||
        damageInfo->effectType == EffectType::None)
        return true;
    if (EffectSystem* effects = EnemyBattleContext::Current().GetEffectSystem())
        effects->AddEff(static_cast<int>(damageInfo->effectType), CachedTransform().Position(),
                        CachedTransform().Rotation(), 3.f);
    return true;
}

void Enemy::ShowShadow(bool isShow) {
    FootShadow* foot = m_FootShadow.Get();
    if (foot == nullptr) return;
    foot->SetShown(isShow && SettingManager::Instance().GetQualityLevel() == 1);
}

// ---------------------------------------------------------------- hits

void Enemy::TakeHit(const std::shared_ptr<DamageInfo>& damageInfo, bool withHitBehaviour) {
    // Hits are dropped without any reaction, sound included, while the monster is invincible,
    // inactive or dead. This is also what keeps a second hit from starting another death.
    if (!damageInfo || !m_Data || IsInvincible() || !IsActive() || m_IsDeaded || IsDead()) return;
    // The scaling and defence below change the amount, so they work on a copy; the caller may use
    // the same DamageInfo for other targets. OnHit and HitBehavier receive the original, with its
    // unreduced damage.
    std::shared_ptr<DamageInfo> d = damageInfo->CopySelf();
    TargetableObject::ApplyDamage(d); // the damage-taken scaling
    bool isCrit = false;
    if (d->Damage > 0) {
        // REAL damage skips both defence and shield. IgnoreDefenses skips only the formula: such a
        // hit cannot be critical, as isCrit is set there, but the shield still absorbs it.
        if (d->DamageType != DamageType::REAL) {
            if (!d->IgnoreDefenses) {
                d->Damage =
                    std::max(0, DamageFormula::GetDamage(d->Damage, d->GetCritRate(), d->GetCritBoost(),
                                                         m_Data->Defense(), m_Data->CritResist(), isCrit));
            }
            d->Damage = ConsumeShield(d->Damage);
        }
        // The report gets the amount left after the shield, before durability and the injury-free
        // rate are counted, so it can be higher than the HP lost.
        if (d->SkillId > 0)
            FireGameEvent(this, BattleReportRecordDamageRequestEvent::Create(d->SkillId, Id(), d->Damage));
        // Durability can hold back the HP loss, but buffs and the flying number follow all the
        // same.
        if (CheckDefenseDurability(d->DamageType)) ConsumeHP(d->Damage);
        AddBuffList(d->BuffList);
        if (d->isPlayeText) AddHPFlyText(-d->Damage, isCrit);
    }
    // Outside the damage block on purpose of the flow: a hit of 0 damage still sounds, alerts the
    // tree and can stun or push.
    OnHit(damageInfo);
    if (withHitBehaviour) HitBehavier(damageInfo);
    if (CurHp() > 0) return;
    DeathDecision(d);
}

void Enemy::OnHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    // Only the particle is left out for a dead monster on high quality; the sound, the tree event
    // and the healing of the attacker still run.
    if (!(EnemyBattleContext::Current().IsHighQuality() && m_IsDeaded)) PlayHitEffect(damageInfo);
    PlayHitSound(damageInfo);
    SendHitEventToTree(damageInfo);
    NotifityRole(damageInfo);
}

void Enemy::PlayHitEffect(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !damageInfo->isPlayeHitEff) return;
    if (EffectSystem* effects = EnemyBattleContext::Current().GetEffectSystem())
        effects->AddEff(20008, CachedTransform().Position() + engine::Vector3{0.f, 1.f, 0.f},
                        engine::Quaternion::Identity(), 0.2f);
}

void Enemy::SendHitEventToTree(const std::shared_ptr<DamageInfo>& damageInfo) {
    bt::TreeComponent* tree = m_BTree.Get();
    if (tree == nullptr || !tree->HasVariable(Event_BeingAttack_Name)) return;
    // A frozen or stunned monster must not react, as the tree could otherwise start a hit reaction
    // in the middle of the control effect.
    if (IsHaveBuff(BuffType::冰冻) || IsHaveBuff(BuffType::眩晕)) return;
    // The tree variable holds the name of the event to send, so each tree can choose its own.
    const std::string eventName = tree->GetVariable<std::string>(Event_BeingAttack_Name);
    tree->SendTreeEvent(eventName, damageInfo);
}

void Enemy::NotifityRole(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !m_BattleBuffManager) return;
    TargetableObject* attacker = damageInfo->attackObj.Get();
    Buff* mark = m_BattleBuffManager->GetBuff(BuffType::魅影印记);
    if (mark == nullptr || attacker == nullptr || mark->BaseData() == nullptr) return;
    const auto& figures = mark->BaseData()->BuffFigureList();
    if (figures.empty()) return;
    fw::Log::Info("魅影印记回血！！");
    // The first figure is a percentage of the incoming damage: 20 with a hit of 50 heals the
    // attacker by 10. It counts the damage before defence, because OnHit is given the original.
    attacker->AddHP(figures[0] * static_cast<float>(damageInfo->Damage) * 0.01f);
}

void Enemy::GetHitRepelDir() {
    PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole();
    if (hero == nullptr) return;
    // The push leads away from the main hero, whoever made the hit, and stays level. If both stand
    // on the same spot the direction is zero; without a hero the last direction is kept.
    engine::Vector3 dir = CachedTransform().Position() - hero->CachedTransform().Position();
    dir.y = 0.f;
    m_BackDisVec = dir.SqrMagnitude() > 0.f ? dir.Normalized() : engine::Vector3{};
}

// A default handle stands for "not running". Taking the handle by reference lets it be cleared
// here, so a routine is not stopped twice.
void Enemy::StopOwnRoutine(engine::RoutineHandle& handle) {
    if (handle != engine::RoutineHandle{}) StopRoutine(handle);
    handle = {};
}

void Enemy::HitBehavier(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || m_IsDeaded || IsDead()) return;
    if (damageInfo->DamageType == DamageType::眩晕) {
        // A new stun replaces the running one, and its effect too, so the stun lasts the new time
        // in full and does not add up.
        StopOwnRoutine(CoDizziness);
        if (EffectSystem* effects = EnemyBattleContext::Current().GetEffectSystem()) {
            if (dizzinessEffID != 0) effects->RemoveEff(dizzinessEffID);
            dizzinessEffID = effects->AddEff(40007, this, damageInfo->dizzinessTime);
        }
        CoDizziness = StartRoutine(IEDizziness(damageInfo->dizzinessTime));
    } else if (damageInfo->DamageType == DamageType::击退) {
        GetHitRepelDir();
        StopOwnRoutine(CoHitRepel);
        CoHitRepel = StartRoutine(IEHitRepel(damageInfo));
    }
}

// The damage info is taken by value so that the coroutine keeps it alive between frames.
engine::Routine Enemy::IEHitRepel(std::shared_ptr<DamageInfo> damageInfo) {
    float left = KnockBackSeconds;
    // The distance spread over the fixed time: a BackDis of 1.5 in 0.15 seconds gives 10 units per
    // second.
    const float speed = damageInfo->BackDis / KnockBackSeconds;
    while (left > 0.f) {
        // Time is taken off before the step, so even a frame longer than the whole push still
        // moves the monster once.
        left -= engine::Time::DeltaTime();
        BackToAttack(speed);
        co_await engine::NextFrame{};
    }
}

engine::Routine Enemy::IEDizziness(float time) {
    PlayAnimation(StunClip, 0.f);
    SetPlaySpeed(1.f);
    m_IsDizziness = true;
    EnableAgent(false);
    StopMove();
    co_await engine::WaitSeconds{time};
    // Only a run that reaches its end undoes the stun. When a second stun stops this routine
    // during the wait, the agent stays off and the flag stays set until the new run is over.
    EnableAgent(true);
    ResumeMove();
    m_IsDizziness = false;
}

void Enemy::ConsumeHP(int consumeHp) {
    // The result is cut to a whole number: with a rate of 0.25, a hit of 5 costs 3 HP, and a rate
    // of 1 lets nothing through.
    TargetableObject::ConsumeHP(static_cast<int>((1.f - m_InjuryFreeRate) * static_cast<float>(consumeHp)));
}

void Enemy::AddHPFlyText(int offsetHp, bool isCrit) {
    if (!m_FlyTextController || !IsShowFlyText() || EnemyBattleContext::Current().IsLowQuality()) return;
    // The sign selects the style: gains are positive, and losses come in negative from TakeHit. An
    // offset of 0 is shown as a loss.
    if (offsetHp > 0)
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, offsetHp);
    else if (isCrit)
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::REDUCE_CRIT, FlyTextColorEnum::YELLOW, 1, offsetHp);
    else
        m_FlyTextController->AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, offsetHp);
}

// ---------------------------------------------------------------- control effects

void Enemy::AddBuff(TargetableObject* caster, int buffId, float addTime) {
    const DRBuff* row = DataTableUtility::LenientRow<DRBuff>(buffId);
    if (row != nullptr) {
        const auto type = static_cast<BuffType>(row->BuffType());
        const EnemyType kind = GetEnemyType();
        const bool strong = kind == EnemyType::ELITE || kind == EnemyType::BOSS;
        const bool weak = kind == EnemyType::NORMAL || kind == EnemyType::SPECIAL;
        // Elites and bosses are immune to freeze, stun and paralysis, and the buff is dropped
        // before the base class sees it. Normal and special monsters refuse the rose mark instead.
        // A buff without a row passes both tests.
        if (strong && (type == BuffType::冰冻 || type == BuffType::眩晕 || type == BuffType::麻痹)) return;
        if (weak && type == BuffType::玫瑰印记) return;
    }
    TargetableObject::AddBuff(caster, buffId, addTime);
}

void Enemy::Frozen(bool isFreeze) {
    EnableAgent(!isFreeze);
}

void Enemy::Dizziness(bool isDizziness) {
    EnableAgent(!isDizziness);
}

void Enemy::StopTime(bool isStopTime) {
    IsBeStopTime = isStopTime;
    if (isStopTime) {
        StopAction();
        StopMove();
    } else if (IsCanResume(BuffType::时间停止) && !IsDead()) {
        ResumeAction();
        ResumeMove();
    }
}

// Tells whether the monster may move again when the given effect ends. The effect's own buff is
// not tested, only others that would still hold it; types outside these four hold nothing back.
bool Enemy::IsCanResume(BuffType buffType) const {
    auto any = [this](std::initializer_list<BuffType> types) {
        return std::any_of(types.begin(), types.end(), [this](BuffType t) { return IsHaveBuff(t); });
    };
    switch (buffType) {
    case BuffType::冰冻:
        return !any({BuffType::眩晕, BuffType::时间停止, BuffType::麻痹});
    case BuffType::眩晕:
        return !any({BuffType::冰冻, BuffType::时间停止, BuffType::麻痹});
    case BuffType::时间停止:
        return !any({BuffType::冰冻, BuffType::麻痹});
    case BuffType::麻痹:
        return !any({BuffType::冰冻, BuffType::时间停止, BuffType::眩晕});
    default:
        return true;
    }
}

void Enemy::SetFightState(FightStateEnum type) {
    // The flags are written only on a change of state, so setting the same state again does not
    // restore flags altered elsewhere.
    if (fightStateEnum == type) return;
    fightStateEnum = type;
    switch (type) {
    case FightStateEnum::SELECTED_AND_HURT:
        IsCanSelected = true;
        IsCanHurt = true;
        break;
    case FightStateEnum::NO_SELECTED_AND_NO_HURT:
        IsCanSelected = false;
        IsCanHurt = false;
        break;
    case FightStateEnum::SELECTED_AND_NO_HURT:
        IsCanSelected = true;
        IsCanHurt = false;
        break;
    }
}

void Enemy::AddMaxHp(bool isAddMaxHp) {
    game::Attributes* attributes = Attributes();
    if (!isAddMaxHp || attributes == nullptr) return;
    const float baseMax = attributes->BaseAttr().MaxHP();
    const float multiple = attributes->BuffAttr().MaxHpMultiple();
    // Heals by what the buff adds to the maximum: a base of 1000 with a multiple of 0.2 gives 200
    // HP. The maximum itself is not changed here.
    AddHP(baseMax * multiple);
    fw::Log::Info("基础最大血量：{0},最终最大血量：{1},增加倍数: {2},当前血量: {3}", baseMax,
                  attributes->GetMaxHP(), multiple, attributes->GetHP());
}

void Enemy::BeBomb(const std::shared_ptr<DamageInfo>& damageInfo) {
    // Monsters in the air are out of reach of this kind of blast and get neither its buffs nor its
    // damage.
    if (IsInAir || !damageInfo) return;
    AddBuffList(damageInfo->BuffList);
    ApplyDamage(damageInfo);
}

// ---------------------------------------------------------------- defence durability

void Enemy::SetDefenseDurability(int durability) {
    // Stored first, because the effect, the knock-down flag and the bar below all start from this
    // value.
    m_DefenseDurability = durability;
    UpdateDefenseDurabilityEffect();
    SetEnemyCanKnockDown(m_DefenseDurability < 1);
    AddDurabilityBar();
}

// True lets the hit cost HP. While durability lasts, an explosion takes one point at once, and
// other hits are counted: with m_DefAtkCountMax at 3, the first two only count and the third takes
// a point and restarts the count.
bool Enemy::CheckDefenseDurability(DamageType damageType) {
    if (m_DefenseDurability < 1) return true;
    if (damageType != DamageType::BOOM) {
        ++m_AtkCount;
        if (m_AtkCount < m_DefAtkCountMax) return false;
        m_AtkCount = 0;
    }
    --m_DefenseDurability;
    SetEnemyCanKnockDown(m_DefenseDurability < 1);
    UpdateDefenseDurabilityEffect();
    if (DurabilityBarController* bar = m_Durability.Get(); bar != nullptr && m_IsLoadDefenseDurability)
        bar->UpdateShowBar(m_DefenseDurability);
    // The hit that takes the last point still costs no HP; the next one does.
    return false;
}

void Enemy::AddDurabilityBar() {
    fw::Log::Info("创建 DefenseDurability");
    // The flag goes up before the bar exists, so a second call during loading does not ask for
    // another bar.
    if (m_IsLoadDefenseDurability) return;
    m_IsLoadDefenseDurability = true;
    if (DurabilityBarController* bar = m_Durability.Get()) {
        bar->SetBarNum(m_DefenseDurability);
        bar->ShowBackground(true);
        return;
    }
    DefDurabilityParentData data;
    data.Owner = &GetGameObject();
    data.Hp_Height = DurabilityBarHeight;
    // The callback may run after the monster is gone, so it holds a Ref and tests it, not a bare
    // pointer.
    engine::Ref<Enemy> self(this);
    data.InitAction = [self] {
        Enemy* enemy = self.Get();
        if (enemy == nullptr) return;
        auto bars = enemy->GetGameObject().FindAllInChildren<DurabilityBarController>(true);
        if (bars.empty()) return;
        enemy->m_Durability = bars.front();
        // Reads the durability when the bar arrives, so points lost in the meantime are already
        // counted.
        bars.front()->SetBarNum(enemy->m_DefenseDurability);
    };
    DurabilityBarController::AddHpToObject(data);
}

void Enemy::HideDurabilityBar() {
    // The bar itself is kept and only hidden; with the flag down, the next AddDurabilityBar fills
    // and shows it again.
    m_IsLoadDefenseDurability = false;
    if (DurabilityBarController* bar = m_Durability.Get()) bar->ShowBackground(false);
}

void Enemy::SetEnemyCanKnockDown(bool isKnockDown) {
    // Kept both here and in the tree, so each change must go through this method or the two drift
    // apart.
    m_IsCanKnockDown = isKnockDown;
    if (bt::TreeComponent* tree = m_BTree.Get(); tree != nullptr && tree->HasVariable("IsKnockDown"))
        tree->SetVariable<bool>("IsKnockDown", isKnockDown);
}

void Enemy::UpdateDefDurabilityValue() {
    SetEnemyCanKnockDown(m_DefenseDurability < 1);
}

// ---------------------------------------------------------------- death

void Enemy::DeathDecision(const std::shared_ptr<DamageInfo>& damageInfo) {
    // The order matters. The first check marks the monster dead, or starts the frozen wait and
    // leaves the mark off; the second takes the mark back during a time stop. ProDead runs only if
    // the mark is still there. A death put off by a time stop is picked up later by OnUpdate.
    CheckFeezeDead(damageInfo);
    if (CheckStopTimeDead()) return;
    if (m_IsDeaded) ProDead(damageInfo);
}

void Enemy::CheckFeezeDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (IsHaveBuff(BuffType::冰冻)) {
        // Another deadly hit during the freeze starts the wait anew, so only one frozen death can
        // be pending.
        StopOwnRoutine(m_FeezeCoroutine);
        m_FeezeCoroutine = StartRoutine(FreezeDead(damageInfo));
        return;
    }
    m_IsDeaded = true;
}

bool Enemy::CheckStopTimeDead() {
    if (!IsHaveBuff(BuffType::时间停止)) return false;
    m_IsDeaded = false;
    return true;
}

engine::Routine Enemy::FreezeDead(std::shared_ptr<DamageInfo> _damageInfo) {
    float seconds = 0.f;
    if (m_BattleBuffManager)
        if (Buff* freeze = m_BattleBuffManager->GetBuff(BuffType::冰冻); freeze && freeze->BaseData())
            seconds = freeze->BaseData()->BuffSec();
    // A freeze row of 3 seconds gives a wait of 2.9. It uses the length in the row, not the time
    // left on the buff.
    co_await engine::WaitSeconds{seconds - FrozenDeathLead};
    // This run is about to end, so its handle is dropped before the death code can try to stop it.
    m_FeezeCoroutine = {};
    m_IsDeaded = true;
    ProDead(_damageInfo);
}

void Enemy::OnDead() {
    // Must come before the buffs are cleared, since the freeze buff is what tells a shattered body
    // from a normal one.
    if (IsHaveBuff(BuffType::冰冻)) {
        FreezeBodyBrokenEffect();
        SetVisible(false);
    }
    if (m_BattleBuffManager) m_BattleBuffManager->Clear();
    if (m_SkillManager) m_SkillManager->ClearSkill();
    if (m_ShieldManager) m_ShieldManager->Clear();
    // Lifts the stop that a time stop may have left; StopTime does not do this for a dead monster.
    ResumeAction();
    ResumeMove();
    EnableAgent(false);
    EnableCollider(false);
    HideDurabilityBar();
    // Ends the death watch in OnUpdate, which would otherwise call this again every frame.
    m_IsDeaded = true;
    DeathResponse(false);
}

void Enemy::DeathResponse(bool isNormal) {
    (void)isNormal;
    if (m_IsFireDieEvent) return;
    // Set before the event goes out: FireNow runs its listeners at once, and one that hides the
    // monster comes back here through OnHide. NPCs use up the flag as well but send nothing.
    m_IsFireDieEvent = true;
    if (m_EnemyData && m_EnemyData->m_BeCreateType == EnemyBeCreateType::NPC) return;
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr) return;
    events->FireNow(this, BattleEnemyDeadResponseEventArgs::Create(Id(), CachedTransform().Position(), 0));
}

void Enemy::BoomDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    BoomDeathEffect(damageInfo ? damageInfo->attackObjPos : engine::Vector3{});
    // The base version leaves m_IsClearHide alone, so OnHide can still report the death if that
    // has not happened yet. The effect is placed first, while the monster still stands at its
    // position.
    SceneEntity::HideSelf();
    PlayDeathSound();
}

void Enemy::MachineGunDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    MachineGunEffect(damageInfo ? damageInfo->attackObjPos : engine::Vector3{});
    SceneEntity::HideSelf();
    PlayDeathSound();
}

void Enemy::DeathEffect() {
    // A visible body sinks and is hidden when the tween ends. One already made invisible, such as
    // a shattered frozen body, has nothing to sink and is hidden at once.
    if (Visible()) {
        engine::Transform& t = CachedTransform();
        engine::Ref<Enemy> self(this);
        tween::LocalMoveYTo(t, t.LocalPosition().y - downDis, downTime).Target(&t).OnComplete([self] {
            // By the time the tween ends the monster may be destroyed or already hidden, so both
            // are tested before hiding it.
            if (Enemy* enemy = self.Get(); enemy != nullptr && enemy->Available())
                enemy->SceneEntity::HideSelf();
        });
    } else {
        SceneEntity::HideSelf();
    }
    if (bt::TreeComponent* tree = m_BTree.Get(); tree != nullptr && tree->Enabled()) EnableBTree(false);
}

engine::Routine Enemy::HideAfter(float seconds) {
    // If the monster is hidden sooner by another path, OnHide stops this routine, so the wait
    // cannot hide it in its next life.
    co_await engine::WaitSeconds{seconds};
    SceneEntity::HideSelf();
}

} // namespace game
