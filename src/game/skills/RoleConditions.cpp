/*
 * Answers the yes-or-no questions of hero behaviour trees. Conditions about a hero resolve its
 * RoleBase once in OnStart and keep it as an entity handle, which each OnUpdate reads again, so a
 * hero that is gone counts as a failure. The area search works on the tree's owner and the
 * battle's enemy manager instead, and passes its result on through the shared target variable. The
 * last two functions read the tree paths of a hero prefab and register the conditions by name.
 */
#include "game/skills/RoleConditions.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleBase.h"
#include "game/entity/SkillManager.h"
#include "game/skills/SkillBattleContext.h"

namespace game {

namespace {
// A missing role or a role without a skill manager counts as not allowed, so callers may pass the
// result of Role() unchecked.
bool SkillAllowed(RoleBase* role, int skillId) {
    SkillManager* skills = role != nullptr ? role->GetSkillManager() : nullptr;
    return skills != nullptr && skills->IsCanUsedSkill(skillId, 0.f);
}
} // namespace

void RoleConditional::OnStart() {
    engine::GameObject* owner = Owner();
    m_Role = fw::EntityHandle<RoleBase>(owner != nullptr ? owner->GetComponent<RoleBase>() : nullptr);
}

// SkillAllowed has already failed a null role, which is why the sphere query below can use role
// directly.
bt::Status IsCanUsedSkillByAOE::OnUpdate() {
    RoleBase* role = Role();
    if (!SkillAllowed(role, skill_id)) return bt::Status::Failure;
    const bool near = !SkillUtility::GetSphereObj(role->CachedTransform(), engine::Vector3(), MonsterRange,
                                                  Constant::Layer::MonsterLayerMask())
                           .empty();
    return near ? bt::Status::Success : bt::Status::Failure;
}

// Scores each live enemy in sight by the valid enemies around it and keeps the best.
bt::Status IsFindEnemysByAOE::OnUpdate() {
    IBattleEnemyManager* enemies = SkillBattleContext::Current().BattleEnemyManager();
    engine::GameObject* owner = Owner();
    if (enemies == nullptr || owner == nullptr) return bt::Status::Failure;
    const std::vector<Enemy*> inSight =
        enemies->GetEnemyBySight(owner->GetTransform().Position(), sightRadius.Value());
    // With nobody in sight the task fails even if target still holds an object from an earlier
    // run.
    if (inSight.empty()) return bt::Status::Failure;
    int best = 0;
    for (Enemy* enemy : inSight) {
        if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive()) continue;
        const int count =
            enemies->GetValidEnemyBySightCount(enemy->CachedTransform().Position(), singleEnemyRadius);
        // The strict comparison keeps the first of several equal enemies and lets a count of 0 set
        // nothing.
        if (count > best) {
            target.SetValue(&enemy->GetGameObject());
            best = count;
        }
        // With tempRangeNum 10 and counts 4, 12, 15, target moves to the second enemy and the
        // third is not counted.
        if (best >= tempRangeNum) break;
    }
    return target.Value() ? bt::Status::Success : bt::Status::Failure;
}

bt::Status IsInputMoveCondition::OnUpdate() {
    RoleBase* role = Role();
    const bool ok = role != nullptr && !role->IsDead() && role->IsCanMove && role->IsInputMove;
    return ok ? bt::Status::Success : bt::Status::Failure;
}

bt::Status IsRoleMoving::OnUpdate() {
    RoleBase* role = Role();
    return role != nullptr && role->IsMoving() ? bt::Status::Success : bt::Status::Failure;
}

bt::Status IsRoleSkillCdOver::OnUpdate() {
    return SkillAllowed(Role(), skill_id) ? bt::Status::Success : bt::Status::Failure;
}

bt::Status IsLookEnemyCondition::OnUpdate() {
    RoleBase* role = Role();
    const bool ok = target.Value() && role != nullptr && role->IsCanAttack;
    return ok ? bt::Status::Success : bt::Status::Failure;
}

void IsMainInputMoveCondition::OnStart() {
    m_Role = fw::EntityHandle<PlayerSystem>(SkillBattleContext::Current().GetMainRole());
}

bt::Status IsMainInputMoveCondition::OnUpdate() {
    PlayerSystem* role = m_Role.Get();
    return role != nullptr && role->IsInputMove ? bt::Status::Success : bt::Status::Failure;
}

// A key that is absent or not a string leaves its path as it was; fields that are not an object
// change nothing.
void RoleBehaviorTreeConfig::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("m_RoleMainBTree"); it != fields.end() && it->is_string())
        m_RoleMainBTree = it->get<std::string>();
    if (auto it = fields.find("m_RoleFollowBTree"); it != fields.end() && it->is_string())
        m_RoleFollowBTree = it->get<std::string>();
}

void RegisterRoleConditions(bt::TaskRegistry& tasks) {
    tasks.Register<IsCanUsedSkillByAOE>("GameMain.IsCanUsedSkillByAOE");
    tasks.Register<IsFindEnemysByAOE>("GameMain.IsFindEnemysByAOE");
    tasks.Register<IsInputMoveCondition>("GameMain.IsInputMoveCondition");
    tasks.Register<IsRoleMoving>("GameMain.IsRoleMoving");
    tasks.Register<IsRoleSkillCdOver>("GameMain.IsRoleSkillCdOver");
    tasks.Register<IsLookEnemyCondition>("GameMain.IsLookEnemyCondition");
    tasks.Register<IsMainInputMoveCondition>("GameMain.IsMainInputMoveCondition");
}

} // namespace game
