#pragma once
// The runaway battle of a daily-mission stage: the squad runs down a road to its destination. Pick-up
// things on the road grant rewards, the scene's triggers bring the enemies, the battle form shows the
// distance left along the navigation path, and the scene's three direction volumes turn the camera.
// Reaching the destination is the success, all heroes dead the defeat; there is no time limit and no
// kill target. A stage, row or scene object the battle cannot run without is found before anything is
// shown: the battle logs it and goes back to the menu (see DataFault).
#include <optional>
#include <string>
#include <vector>

#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavArea.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/DailyBattleMode.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/heroes/VONewRoleInfo.h"

namespace engine {
class Transform;
}

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleBattleItemManager;
class BattleEnemyManagerRunaway;
class CMMixDirectionF;
class CMMixDirectionL;
class CMMixDirectionR;
class DRBattleBaseRunaway;

class BattleModeRunaway : public DailyBattleMode<DRBattleBaseRunaway, RunawayModeSceneConfigInfo> {
public:
    static constexpr int StartPlotId = 270;
    static constexpr int PickRewardEffectId = 10019;
    static constexpr float PickRewardEffectSeconds = 2.f;

    BattleModeRunaway();
    ~BattleModeRunaway() override;

    BattleModeEnum BattleMode() const override { return BattleModeEnum::RUNAWAY; }
    void InitData() override;
    void InitManager() override;
    void InitLogic() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Update(float deltaTime, float realDeltaTime) override;
    void ClearData() override;
    void ClearManager() override;
    void ClearLogic() override;
    void BattleFinish(BattleFinishResultEnum finishResult) override;

    // The heroes the battle starts with, from the data preload.
    std::vector<VONewRoleInfo> InitRoleList;

    // ---- Read by the phases ----
    BattleEnemyManagerRunaway* RunawayEnemyManager() const { return m_BattleEnemyManager; }
    BattleBattleItemManager* BattleItemManager() const { return m_BattleBattleItemManager.get(); }
    int GetStartPlotId() const { return StartPlotId; }
    const engine::Vector3& DestinationPoint() const { return m_DestinationPoint; }
    void SetDestinationPoint(const engine::Vector3& point) { m_DestinationPoint = point; }
    // The last distance handed to the battle form (the path length, truncated).
    int Distance() const { return m_Distance; }
    // The path length itself, before truncation.
    float PathLength() const { return m_PathLength; }
    // The pick-up ids taken, in order, and whether the squad reached the destination.
    const std::vector<int>& Picks() const { return m_Picks; }
    bool IsArrived() const { return m_IsArrived; }

    // What the battle cannot run without, checked by the data preload before anything is shown: the
    // stage's battle row and scene configuration, every scene object the phases need, the destination,
    // and the pick-up rows. The first miss, as the error line names it; none when everything is there.
    std::optional<std::string> DataFault() const;

    // A pick-up id as a PickThingConfig row writes it (a whole number and nothing else).
    static bool ParsePickId(const std::string& text, int& id);

    // Places the battle items on the children of a scene node.
    void CreateDropBattleItem(const engine::Transform& node);

    // ---- Handlers ----
    void UpdateDistance();
    void OnTimerIntervalUpdate();
    void OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e);
    void OnRoleAllDead(void* sender, const fw::GameEventArgs& e);
    void OnPickThingGet(void* sender, const fw::GameEventArgs& e);
    void OnReachDestination(void* sender, const fw::GameEventArgs& e);
    void LookatLeft();
    void LookatRight();
    void LookatFront();

protected:
    // The scene configuration component's cached copy of this mode's configuration (a miss throws).
    RunawayModeSceneConfigInfo ReadSceneConfig(int sceneConfigId) const override;

private:
    struct DirectionListener {
        engine::Ref<engine::Object> volume;
        engine::HandlerList<>::Id id = 0;
    };
    void ListenDirections();
    void UnlistenDirections();

    BattleEnemyManagerRunaway* m_BattleEnemyManager = nullptr;
    std::unique_ptr<BattleBattleItemManager> m_BattleBattleItemManager;
    std::vector<DirectionListener> m_Directions;
    engine::Vector3 m_DestinationPoint;
    engine::NavPath m_DesNavMeshPath;
    int m_Distance = 0;
    float m_PathLength = 0.f;
    std::vector<int> m_Picks;
    bool m_IsArrived = false;
};

} // namespace game
