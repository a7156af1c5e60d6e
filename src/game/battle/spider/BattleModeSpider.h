#pragma once
// The spider battle of a daily-mission stage: the squad must kill the stage's target number of enemies
// before its time runs out. Timed waves bring the enemies, poison traps lie on the map from the start,
// and guide arrows point at enemies (normal and elite ones only near the end of the count), bosses,
// cocoons and air drops. Three things end it, the first one fixing the result: the stage time
// (TIME_OVER), the kill target reached (MISSION_SUCESS) and the whole squad dead (ROLE_ALL_DEAD). A
// stage, row or scene object the battle cannot run without is found before anything is shown: the battle
// logs it and goes back to the menu (see DataFault).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/DailyBattleMode.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/heroes/VONewRoleInfo.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleBattleItemManager;
class BattleEnemyManagerSpider;
class BattleReportManager;
class BattleSpiderCocoonInfoManager;
class DRBattleBaseSpider;

class BattleModeSpider : public DailyBattleMode<DRBattleBaseSpider, SpiderModeSceneConfigInfo> {
public:
    static constexpr const char* ModeName = "蜘蛛领地模式-";
    static constexpr const char* TrapNodeName = "毒物陷阱位置";

    BattleModeSpider();
    ~BattleModeSpider() override;

    BattleModeEnum BattleMode() const override { return BattleModeEnum::SPIDER; }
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

    // ---- Read by the phases and the battle manager ----
    BattleEnemyManagerSpider* SpiderEnemyManager() const { return m_BattleEnemyManager; }
    BattleBattleItemManager* BattleItemManager() const { return m_BattleBattleItemManager.get(); }
    BattleSpiderCocoonInfoManager* SpiderCocoonInfoManager() const { return m_SpiderCocoonInfoManager.get(); }

    // What the battle cannot run without, checked by the data preload before anything is shown: the
    // stage's battle row and scene configuration, the squad's start objects and, when the row asks for
    // traps, the trap node. The first miss, as the error line names it; none when everything is there.
    std::optional<std::string> DataFault() const;

    // How CreateEnemyByLib spreads enemyNumber enemies over groupCount birth groups: one draw per
    // (group index, enemies of that draw). Each of the first min(number, groups) groups takes
    // max(number / groups, 1); a remainder goes to group 0 as one more draw when there are more enemies
    // than groups.
    static std::vector<std::pair<int, int>> SplitOverGroups(int enemyNumber, int groupCount);

    // ---- What the battle came to (the report) ----
    // Enemies killed toward the target (as the count stood when it last changed before the end), the traps
    // placed, the whole seconds left at the end (the stage time less the passed time, at the finish), and
    // whether the teaching form opened.
    int Kills() const { return m_Kills; }
    int TrapsPlaced() const { return m_TrapsPlaced; }
    void SetTrapsPlaced(int traps) { m_TrapsPlaced = traps; }
    int TimeLeft() const { return m_TimeLeft; }
    bool IsTeaching() const { return m_IsTeaching; }
    void SetTeaching(bool teaching) { m_IsTeaching = teaching; }

    // ---- Handlers ----
    void UpdatePassedTime();
    void OnLeftEnemyUpdate(int targetEnemy);
    void OnRoleAllDead(void* sender, const fw::GameEventArgs& e);
    void OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e);
    void OnTimerIntervalUpdate();
    void UpdateNormalEnemyPoint();
    void UpdateEliteEnemyPoint();
    void UpdateBossEnemyPoint();
    void UpdateSpiderCocoonPoint();
    void UpdateAirDropPoint();
    // The enemies left to kill are below BATTLE_SPIDER_LEFT_ENEMY_SHOW_POINT.
    bool IsShowPoint() const;

protected:
    // The scene configuration component's cached copy of this mode's configuration (a miss throws).
    SpiderModeSceneConfigInfo ReadSceneConfig(int sceneConfigId) const override;

private:
    BattleEnemyManagerSpider* m_BattleEnemyManager = nullptr;
    std::unique_ptr<BattleBattleItemManager> m_BattleBattleItemManager;
    std::unique_ptr<BattleSpiderCocoonInfoManager> m_SpiderCocoonInfoManager;
    std::unique_ptr<BattleReportManager> m_BattleReportManager;
    int m_TrapsPlaced = 0;
    int m_Kills = 0;
    bool m_IsClearing = false;
    int m_TimeLeft = 0;
    bool m_IsTeaching = false;
};

} // namespace game
