#pragma once
// The condition tasks of the hero trees, and the component that holds the hero trees. Each condition is
// asked once per tick and succeeds or fails; those that work on a hero take the RoleBase of the object
// that carries the tree when they start (IsMainInputMoveCondition takes the battle's squad). No code
// starts a hero tree: the squad fires its skills from the hero skill manager.
#include <string>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/Behaviour.h"
#include "framework/entity/EntityHandle.h"

namespace game {

class RoleBase;
class PlayerSystem;

// A condition on the hero that carries the tree.
class RoleConditional : public bt::Conditional {
public:
    void OnStart() override;

protected:
    RoleBase* Role() const { return m_Role.Get(); }
    fw::EntityHandle<RoleBase> m_Role;
};

// The skill is allowed now and a monster is within 10 units of the hero.
class IsCanUsedSkillByAOE : public RoleConditional {
public:
    static constexpr float MonsterRange = 10.f;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Value("skill_id", skill_id); }
    int skill_id = 0;
};

// Finds the enemy with the most valid enemies around it within sightRadius of the tree's owner: target
// is set to it (an earlier target stays when no enemy has any around it), the search stops once a count
// reaches tempRangeNum. Succeeds when target holds an object.
class IsFindEnemysByAOE : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override {
        b.Shared("sightRadius", sightRadius);
        b.Value("singleEnemyRadius", singleEnemyRadius);
        b.Shared("target", target);
        b.Value("tempRangeNum", tempRangeNum);
    }
    bt::SharedFloat sightRadius;
    float singleEnemyRadius = 3.f;
    bt::SharedGameObject target;
    int tempRangeNum = 10;
};

// The hero lives, may move, and the joystick is held.
class IsInputMoveCondition : public RoleConditional {
public:
    bt::Status OnUpdate() override;
};

class IsRoleMoving : public RoleConditional {
public:
    bt::Status OnUpdate() override;
};

// The skill is allowed now.
class IsRoleSkillCdOver : public RoleConditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Value("skill_id", skill_id); }
    int skill_id = 0;
};

// target holds an object and the hero may attack.
class IsLookEnemyCondition : public RoleConditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("target", target); }
    bt::SharedGameObject target;
};

// The battle's squad exists and the joystick is held.
class IsMainInputMoveCondition : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    fw::EntityHandle<PlayerSystem> m_Role;
};

// The two hero trees a hero prefab names (nothing starts them).
class RoleBehaviorTreeConfig : public engine::Behaviour {
public:
    RoleBehaviorTreeConfig() = default;
    RoleBehaviorTreeConfig(const RoleBehaviorTreeConfig& other)
        : Behaviour(other), m_RoleMainBTree(other.m_RoleMainBTree),
          m_RoleFollowBTree(other.m_RoleFollowBTree) {}

    const std::string& RoleMainBTree() const { return m_RoleMainBTree; }
    const std::string& RoleFollowBTree() const { return m_RoleFollowBTree; }
    // Authored: "m_RoleMainBTree" and "m_RoleFollowBTree", tree asset paths (optional).
    void Load(const nlohmann::json& fields) override;

private:
    std::string m_RoleMainBTree;
    std::string m_RoleFollowBTree;
};

// Registers the hero conditions under "GameMain." + the class.
void RegisterRoleConditions(bt::TaskRegistry& tasks);

} // namespace game
