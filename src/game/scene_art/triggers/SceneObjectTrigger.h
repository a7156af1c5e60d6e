#pragma once
// A trigger volume of a battle scene and its three kinds. At start it gathers the executers on its own
// object and its active descendants (hierarchy order) and makes its collider a trigger; then it passes
// enters, stays and leaves of the colliders it watches to every gathered executer, in that order.
//
// - RangeTrigger: colliders tagged with triggerType's name ("Player", "Monster"); with isOnceTrigger
//   the executers never see an exit. A Monster range gets a kinematic rigid body.
// - AllTeamTrigger: heroes entering (every hero, the same one again too; the heroes that passed are
//   recorded by type id); stays and leaves of "Player" colliders, leaves not with isOnceTrigger.
// - BeHitTrigger: fires once on "Bullet" number beHitTimes + 1, then switches its collider off.
//
// The state is never reset: a scene is loaded fresh for each battle.
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/scene_art/triggers/SceneObjectExecuter.h"
#include "game/scene_art/triggers/TriggerType.h"

namespace game {

class SceneObjectTrigger : public engine::Behaviour {
public:
    SceneObjectTrigger() = default;
    // A copy gathers its own executers when it starts.
    SceneObjectTrigger(const SceneObjectTrigger& other) : engine::Behaviour(other) {}

    const std::vector<engine::Ref<SceneObjectExecuter>>& Executers() const { return m_Executers; }
    engine::Collider* TriggerCollider() const { return m_Collider.Get(); }

protected:
    void OnStart() override;

    void OnTriggerEnterExecute();
    void OnTriggerUpdateExecute();
    void OnTriggerExitExecute();

    std::vector<engine::Ref<SceneObjectExecuter>> m_Executers;
    engine::Ref<engine::Collider> m_Collider;
};

class RangeTrigger : public SceneObjectTrigger {
public:
    RangeTrigger() = default;
    RangeTrigger(const RangeTrigger& other)
        : SceneObjectTrigger(other), triggerType(other.triggerType), isOnceTrigger(other.isOnceTrigger) {}

    void Load(const nlohmann::json& fields) override;

    TriggerType triggerType = TriggerType::Player;
    bool isOnceTrigger = false;
    std::string triggerTypeStr;

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class AllTeamTrigger : public SceneObjectTrigger {
public:
    static constexpr const char* TAG_NAME = "Player";

    AllTeamTrigger() = default;
    AllTeamTrigger(const AllTeamTrigger& other)
        : SceneObjectTrigger(other), isOnceTrigger(other.isOnceTrigger) {}

    void Load(const nlohmann::json& fields) override;
    const std::set<int>& RolePassList() const { return m_RolePassList; }

    bool isOnceTrigger = false;

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    std::set<int> m_RolePassList;
};

class BeHitTrigger : public SceneObjectTrigger {
public:
    static constexpr const char* BULLET_TAG = "Bullet";

    BeHitTrigger() = default;
    BeHitTrigger(const BeHitTrigger& other) : SceneObjectTrigger(other), beHitTimes(other.beHitTimes) {}

    void Load(const nlohmann::json& fields) override;
    int CurBeHitTimes() const { return m_CurBeHitTimes; }

    int beHitTimes = 1;

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int m_CurBeHitTimes = 0;
};

} // namespace game
