#pragma once
// The executers that ask the battle's enemy manager for enemies, or mark enemies:
// - AddMonsterExecuter ("m_born_Info", "m_DelayTime"): arms after m_DelayTime seconds (10 or more
//   counts as 0, and 0 arms at once); the first enter after that sends a trigger spawn request named
//   after its object, with its own entry list, and it never acts again.
// - AddMonsterStackExecuter ("m_BornInfoList"): its first enter sends a stack spawn request whose
//   entries also carry the cluster, the group's position, the seek distance and the gnaw point.
// - ClearEnemyExecuter ("clear_point", "clear_direction"): once, asks for the enemies on one side of
//   the clear point to be killed (clear type 2).
// - OverTurnExecuter: not driven by a trigger; an enemy walking into its own collider is marked to
//   climb over the obstacle there.
// Without the event pool the spawning executers send nothing and still count as done.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"
#include "game/scene_art/triggers/MonsterBornInfo.h"
#include "game/scene_art/triggers/SceneObjectExecuter.h"

namespace game {

class AddMonsterExecuter : public SceneObjectExecuter {
public:
    static constexpr float MaxDelayTime = 10.f;

    AddMonsterExecuter() = default;
    AddMonsterExecuter(const AddMonsterExecuter& other)
        : SceneObjectExecuter(other), m_born_Info(other.m_born_Info), m_DelayTime(other.m_DelayTime) {}

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    bool IsArmed() const { return m_IsArmed; }
    bool IsLoad() const { return m_IsLoad; }
    const MonsterBornRelatedInfoList& BornRelatedInfo() const { return m_bornRelatedInfo; }

    std::vector<MonsterBornInfo> m_born_Info;
    float m_DelayTime = 0.f;

protected:
    void OnStart() override;

private:
    engine::Routine Arm(float seconds);

    bool m_IsArmed = false;
    bool m_IsLoad = false;
    MonsterBornRelatedInfoList m_bornRelatedInfo = std::make_shared<std::vector<MonsterBornRelatedInfo>>();
};

class AddMonsterStackExecuter : public SceneObjectExecuter {
public:
    AddMonsterStackExecuter() = default;
    AddMonsterStackExecuter(const AddMonsterStackExecuter& other)
        : SceneObjectExecuter(other), m_BornInfoList(other.m_BornInfoList) {}

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    bool IsExecuted() const { return m_IsExecuted; }
    const MonsterBornRelatedInfoList& RelatedBornInfoList() const { return m_RelatedBornInfoList; }

    std::vector<MonsterBornInfo> m_BornInfoList;

protected:
    void OnStart() override;

private:
    bool m_IsExecuted = false;
    MonsterBornRelatedInfoList m_RelatedBornInfoList =
        std::make_shared<std::vector<MonsterBornRelatedInfo>>();
};

class ClearEnemyExecuter : public SceneObjectExecuter {
public:
    ClearEnemyExecuter() = default;
    ClearEnemyExecuter(const ClearEnemyExecuter& other)
        : SceneObjectExecuter(other), clear_pointPath(other.clear_pointPath),
          clear_direction(other.clear_direction) {}

    // The clear type of the request: the enemies are killed, not hidden.
    static constexpr int ClearType = 2;

    void Load(const nlohmann::json& fields) override;
    void OnTriggerEnterExecute() override;

    std::string clear_pointPath;
    int clear_direction = 0;
    engine::Ref<engine::GameObject> clear_point;

protected:
    void OnStart() override;
};

class OverTurnExecuter : public SceneObjectExecuter {
public:
    OverTurnExecuter() = default;
    OverTurnExecuter(const OverTurnExecuter& other) = default;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
