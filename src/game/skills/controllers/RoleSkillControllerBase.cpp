/*
 * Drives the cooldown and firing state that the skill controllers build on. Set-up stores the data
 * rows, picks the cooldown and draws a volley size; each frame then moves the follow object,
 * advances timer_CD and, when the cooldown is full, lets SetFire decide on isShoot. Subclasses
 * consume isShoot to show their bullets, either at once or shot by shot through
 * CheckMaxBulletCount. Entities to be hidden later are remembered by id in entityList.
 */
#include "game/skills/controllers/RoleSkillControllerBase.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/GameEntity.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/TargetableObject.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"

namespace game {

namespace {
constexpr const char* BulletGroupName = "Entity Group - Bullet";
constexpr const char* FirePosName = "FirePos";
constexpr const char* AttackState = "Attack";
constexpr int AttackLayer = 1;

// The active test guards just this object's own hide; the walk goes on into the children either
// way.
void HideSceneEntities(engine::Transform& transform) {
    if (transform.GetGameObject().ActiveInTree())
        if (auto* entity = transform.GetGameObject().GetComponent<SceneEntity>()) entity->HideSelf();
    // Hiding may move the entity back to its group: walk a copy of the children.
    const std::vector<engine::Transform*> children = transform.Children();
    for (engine::Transform* child : children)
        HideSceneEntities(*child);
}
} // namespace

float RoleSkillControllerBase::FrameTime() {
    return engine::Time::DeltaTime();
}

void RoleSkillControllerBase::InitData(const DRNewSkillPPF* level, bool isInit) {
    isMaxSkill = false;
    skillData = level;
    // isMaxSkill and the row must be set before this call, which reads them to choose the
    // cooldown.
    InitControllerData();
    isShoot = !isInit;
    GetMaxBulletCount();
    CheckUseRole();
}

void RoleSkillControllerBase::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    skillData = level;
    maxSkilldata = evolution;
    isMaxSkill = true;
    InitControllerData();
    isShoot = true;
    GetMaxBulletCount();
    CheckUseRole();
}

void RoleSkillControllerBase::AddSkillEntity(int entityID) {
    entityList.push_back(entityID);
}

void RoleSkillControllerBase::ClearSkillEntity() {
    // An entity that has already gone is skipped.
    for (int id : entityList)
        EntityExtension::HideGameEntity(id);
    entityList.clear();
}

void RoleSkillControllerBase::RemoveThisCtrl() {
    ClearSkillEntity();
}

void RoleSkillControllerBase::UpdateSkill() {
    // isShoot stays as it is, so a volley under way at a level-up counts from zero again with a
    // newly drawn size.
    GetMaxBulletCount();
    ClearSkillEntity();
}

void RoleSkillControllerBase::InitControllerData() {
    // Without an evolution row the level row serves, and without either maxCD keeps its value.
    // timer_CD is not touched.
    if (isMaxSkill && maxSkilldata != nullptr)
        maxCD = maxSkilldata->EffectCD();
    else if (skillData != nullptr)
        maxCD = skillData->SkillCD();
    currentShootCount = 0;
}

void RoleSkillControllerBase::UpdateMax() {
    InitControllerData();
    ClearSkillEntity();
}

void RoleSkillControllerBase::UpdateCD() {
    auto& battle = SkillBattleContext::Current();
    // A pause returns before the flag is cleared, so CD_Over keeps its last value meanwhile.
    if (battle.CDISPause) return;
    timer_CD += FrameTime();
    m_CDOver = false;
    // At most one firing per frame; the overshoot of a long frame is dropped.
    if (timer_CD >= GetMaxCD()) {
        timer_CD = 0.f;
        m_CDOver = true;
        SetFire();
    }
    if (RoleSkillManager* skills = battle.GetSkillManager(); skills != nullptr && skillData != nullptr)
        skills->UpdateCDUI(skillData->SkillSignID(), timer_CD, GetMaxCD());
}

void RoleSkillControllerBase::SetFire() {
    CheckUseRole();
    const int byRole = skillData != nullptr ? skillData->ByRoleID() : 0;
    PlayerSystem* squad = Player();
    // A skill with a ByRoleID needs a squad that has a target; an id of 0 skips that test and the
    // animation. When the answer is no, UpdateCD has already restarted the cooldown, so the next
    // try comes a full cooldown later.
    if (byRole != 0 && (squad == nullptr || !squad->isHaveTarget))
        isShoot = false;
    else
        isShoot = CheckTarget();
    GetMaxBulletCount();
    if (isShoot && byRole != 0)
        if (engine::Animator* animator = useRoleAni.Get()) animator->Play(AttackState, AttackLayer);
}

bool RoleSkillControllerBase::CheckTarget() {
    return true;
}

void RoleSkillControllerBase::GetMaxBulletCount() {
    currentShootCount = 0;
    const DRNewSkillPPF* level = skillData;
    const std::vector<int>* counts = nullptr;
    if (isMaxSkill && maxSkilldata != nullptr)
        counts = &maxSkilldata->BulletCount();
    else if (level != nullptr)
        counts = &level->BulletCount();
    if (counts == nullptr) return;
    // Two entries are alternatives, not a range: {3, 5} gives 3 or 5, not 4. An empty list gives
    // 0, yet TimedVolley shoots before it counts, so one shot still comes out.
    if (counts->empty())
        maxShootCount = 0;
    else if (counts->size() == 1)
        maxShootCount = (*counts)[0];
    else if (counts->size() == 2)
        maxShootCount = (*counts)[static_cast<size_t>(engine::Random::Range(0, 2))];
    // Three or more sizes keep the size of the last volley (the content check refuses such lists).
}

bool RoleSkillControllerBase::CheckMaxBulletCount() {
    ++currentShootCount;
    // With a size of 3 the first two calls return false and the third ends the volley.
    if (currentShootCount < maxShootCount) return false;
    isShoot = false;
    currentShootCount = 0;
    return true;
}

void RoleSkillControllerBase::OnUpdate(engine::Transform& player) {
    if (engine::Transform* follow = parent.Get()) follow->SetPosition(player.Position());
    UpdateCD();
}

PlayerSystem* RoleSkillControllerBase::Player() const {
    return SkillBattleContext::Current().GetMainRole();
}

void RoleSkillControllerBase::CheckUseRole() {
    // Searches again while either the model or its fire point is missing, for instance when the
    // follow point has no child yet.
    if (useRole.Get() != nullptr && firePos.Get() != nullptr) return;
    PlayerSystem* squad = Player();
    if (squad == nullptr || skillData == nullptr) return;
    const auto& points = squad->GetPlayerFollowDic();
    auto it = points.find(skillData->ByRoleID());
    if (it == points.end()) return;
    engine::Transform* point = it->second.Get();
    if (point == nullptr || point->ChildCount() == 0) return;
    engine::Transform* model = point->Child(0);
    useRole = model;
    useRoleAni = model->GetGameObject().GetComponent<engine::Animator>();
    firePos = CustomExtension::FindChildByName(model, FirePosName);
}

void RoleSkillControllerBase::Clear() {
    engine::Transform* follow = parent.Get();
    if (follow == nullptr || follow->ChildCount() == 0) return;
    HideSceneEntities(*follow);
}

float RoleSkillControllerBase::GetMaxCD() const {
    RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
    const float coefficient =
        skills != nullptr ? skills->GetSkillBuff(static_cast<int>(BuffAttributeDataEnum::全局技能CD系数))
                          : 1.f;
    // A maxCD of 10 with a coefficient of 0.8 gives 8 seconds; since nothing is cached, a changed
    // coefficient also acts on the running cooldown.
    return maxCD * coefficient;
}

void RoleSkillControllerBase::CDDown(float cd) {
    // Firing is left to the next UpdateCD: 2 seconds added at 7 of 10 give 9, and whatever exceeds
    // the cooldown is dropped there.
    timer_CD += cd;
}

void RoleSkillControllerBase::GetTargetPos(TargetableObject* target, float range) {
    // Stored even when null, so an earlier target does not linger. TargetPos is a snapshot and
    // does not follow a moving target.
    Target = target;
    if (target != nullptr) {
        TargetPos = target->CachedTransform().Position();
        return;
    }
    PlayerSystem* squad = Player();
    const engine::Vector3 center = squad != nullptr ? squad->CachedTransform().Position() : engine::Vector3();
    TargetPos = GetRandomPos(center, range);
}

engine::Vector3 RoleSkillControllerBase::GetRandomPos(const engine::Vector3& center, float range) {
    const engine::Vector3 point = engine::Random::InsideUnitSphere() * range;
    // Dropping y keeps the centre's height: a point of (3, 3.5, 1) becomes an offset of (3, 0, 1).
    return center + engine::Vector3(point.x, 0.f, point.z);
}

void RoleSkillControllerBase::SetParent(const std::string& name) {
    PlayerSystem* squad = Player();
    engine::Transform* root = nullptr;
    if (squad != nullptr)
        if (engine::Transform* up = squad->CachedTransform().Parent()) root = up->Parent();
    engine::Transform* group =
        root != nullptr ? CustomExtension::FindChildByName(root, BulletGroupName) : nullptr;
    engine::Transform* follow = parent.Get();
    // An object of this name already in the group is reused before one is made, so controllers
    // that pass the same name share it.
    if (follow == nullptr && group != nullptr) follow = CustomExtension::FindChildByName(group, name);
    if (follow == nullptr) follow = &engine::GameObject::Create(name).GetTransform();
    parent = follow;
    if (group != nullptr) follow->SetParent(group, true);
}

// ---------------------------------------------------------------- kept entities

void RoleSkillKeptEntityController::InitData(const DRNewSkillPPF* level, bool isInit) {
    RoleSkillControllerBase::InitData(level, isInit);
    ShowKeptEntities();
}

void RoleSkillKeptEntityController::InitData(const DRNewSkillPPF* level, const DRNewMaxSkillPPF* evolution) {
    RoleSkillControllerBase::InitData(level, evolution);
    ShowKeptEntities();
}

void RoleSkillKeptEntityController::UpdateSkill() {
    // The base call hides the old entities; if the new ones were shown before it, they would be
    // hidden with them.
    RoleSkillControllerBase::UpdateSkill();
    ShowKeptEntities();
}

} // namespace game
