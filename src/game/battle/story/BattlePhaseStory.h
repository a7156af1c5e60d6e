#pragma once
// The story battle's sixteen phases. DataPreload, then per round the guard chain (preload, entrance,
// pre-plot, ready, battle, next-plot), the change of scene to search, the search chain (the same six
// steps) and the change of scene back to guard; Finish follows a fight that ends the battle. Each phase
// moves on only from its own update, by testing flags its callbacks set. A change of scene saves the
// squad's state, clears the sub-mode's managers, hides every entity, unloads the scene and loads the
// other sub-mode's. What the battle cannot run without (a row, a configuration, a scene object, a scene
// that does not load) is logged once and the battle goes back to the menu.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/BattleFinishSequence.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/BattleModePhase.h"
#include "game/battle/BattlePhaseBase.h"
#include "game/battle/BattlePhaseSteps.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/core/GameEventSubscriptions.h"

namespace game {

class BattleBattleItemManager;
class BattleEnemyManagerStory;
class BattleModeStory;
class DRBattleBaseStory;
class GameTimer;

// The story phases in the machine's order.
BattleModeBase::PhaseList CreateStoryPhases();

class BattlePhaseStoryPhase
    : public BattleModePhase<BattlePhaseStoryBase, BattleModeStory, BattleEnemyManagerStory> {
public:
    // The phase found something missing and the battle went back to the menu.
    bool IsFailed() const { return m_IsFailed; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    // Logs the fault once and leaves for the menu.
    void Fail(const std::string& fault);

    // The owning mode under its own name.
    BattleModeStory*& m_BattleModeStory = m_BattleMode;
    bool m_IsFailed = false;
};

// A phase of a fight's chain: shown enemies go to the enemy manager.
using BattlePhaseStoryFightPhase = BattlePhaseTakesEnemies<BattlePhaseStoryPhase>;

class BattlePhaseStoryDataPreload : public BattlePhaseStoryPhase {
public:
    BattlePhaseStoryDataPreload();
    std::string OwnName() const override { return "数据预加载阶段"; }
    void OnSceneConfigLoadSuccess(void* sender, const fw::GameEventArgs& e);
    void OnSceneConfigLoadFailure(void* sender, const fw::GameEventArgs& e);

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    GameEventSubscriptions m_Subscriptions;
    bool m_IsSceneConfigLoaded = false;
};

class BattlePhaseStoryGuardPreload : public BattlePhaseStoryFightPhase {
public:
    std::string OwnName() const override { return "守卫模式-预加载阶段"; }
    void OnShowRoleSuccess(RoleBase& role) override;
    void OnShowEnemySuccess(Enemy& enemy) override;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    void CreateFirstWave();
    const DRBattleBaseStory* m_BattleBase = nullptr;
    int m_InitEnemyCount = 0;
    int m_LoadedEnemyCount = 0;
    int m_LoadedRoleCount = 0;
    int m_GuardRoleCount = 1;
};

class BattlePhaseStorySearchPreload : public BattlePhaseStoryFightPhase {
public:
    std::string OwnName() const override { return "寻物模式-预加载阶段"; }
    void OnShowRoleSuccess(RoleBase& role) override;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    int m_SearchRoleCount = 1;
    int m_LoadedRoleCount = 0;
};

// Entrance: the squad activated, then more than 1 s of game time.
class BattlePhaseStoryEntrance : public BattlePhaseStoryFightPhase {
public:
    static constexpr float WAIT_DURATION = 1.f;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    virtual void MoveOn(fw::Fsm<BattleModeBase>& fsm) = 0;

private:
    float m_WaitTime = 0.f;
};

// A plot before (start) or after (end) a fight, or none.
class BattlePhaseStoryPlot : public BattlePhaseStoryFightPhase {
protected:
    explicit BattlePhaseStoryPlot(bool isEnd) : m_IsEnd(isEnd) {}
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;
    virtual void MoveOn(fw::Fsm<BattleModeBase>& fsm) = 0;

private:
    bool m_IsEnd;
    bool m_IsPlotComplete = false;
    std::shared_ptr<bool> m_Alive;
};

// The ready form's count-in, then the fight's tip.
class BattlePhaseStoryReady : public BattlePhaseCountInReady<BattlePhaseStoryFightPhase> {
protected:
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnCountedIn() override { ShowTip(); }
    virtual void MoveOn(fw::Fsm<BattleModeBase>& fsm) = 0;
    virtual void ShowTip() = 0;
};

class BattlePhaseStoryGuardEntrance final : public BattlePhaseStoryEntrance {
public:
    std::string OwnName() const override { return "守卫模式-入场阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};
class BattlePhaseStorySearchEntrance final : public BattlePhaseStoryEntrance {
public:
    std::string OwnName() const override { return "寻物模式-入场阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};
class BattlePhaseStoryGuardPrePlot final : public BattlePhaseStoryPlot {
public:
    BattlePhaseStoryGuardPrePlot() : BattlePhaseStoryPlot(false) {}
    std::string OwnName() const override { return "守卫模式-前置剧情阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};
class BattlePhaseStorySearchPrePlot final : public BattlePhaseStoryPlot {
public:
    BattlePhaseStorySearchPrePlot() : BattlePhaseStoryPlot(false) {}
    std::string OwnName() const override { return "寻物模式-前置剧情阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};
class BattlePhaseStoryGuardNextPlot final : public BattlePhaseStoryPlot {
public:
    BattlePhaseStoryGuardNextPlot() : BattlePhaseStoryPlot(true) {}
    std::string OwnName() const override { return "守卫模式-后置剧情阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};
class BattlePhaseStorySearchNextPlot final : public BattlePhaseStoryPlot {
public:
    BattlePhaseStorySearchNextPlot() : BattlePhaseStoryPlot(true) {}
    std::string OwnName() const override { return "寻物模式-后置剧情阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};
class BattlePhaseStoryGuardReady final : public BattlePhaseStoryReady {
public:
    std::string OwnName() const override { return "守卫模式-准备阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
    void ShowTip() override;
};
class BattlePhaseStorySearchReady final : public BattlePhaseStoryReady {
public:
    std::string OwnName() const override { return "寻物模式-准备阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
    void ShowTip() override;
};

class BattlePhaseStoryGuardBattle : public BattlePhaseStoryFightPhase {
public:
    static constexpr float WAIT_DURATION = 3.f;
    std::string OwnName() const override { return "守卫模式-战斗阶段"; }
    void OnActiveTimeUpdateAction();
    bool IsGuardSuccess() const { return isGuardSuccess; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    bool isGuardSuccess = false;
    float m_WaitTimer = 0.f;
    std::unique_ptr<BattleBattleItemManager> m_BattleItemManager;
};

class BattlePhaseStorySearchBattle : public BattlePhaseStoryFightPhase {
public:
    static constexpr float FinishDelaySeconds = 2.f;
    std::string OwnName() const override { return "寻物模式-战斗阶段"; }
    void OnTimerIntervalUpdate();
    float CreateEnemyGroupTime() const { return m_CreateEnemyGroupTime; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    float m_PassedTime = 0.f;
    float m_TimeLimit = 0.f;
    bool m_IsTimeOver = false;
    bool m_IsBattleFinish = false;
    bool m_IsMoveToFinish = false;
    float m_CreateEnemyGroupTime = 0.f;
    float m_CreateEnemyGroupInterval = 0.f;
    std::shared_ptr<GameTimer> m_FinishTimer;
};

// A change of scene inside the battle: from guard to search (toSearch) or back.
class BattlePhaseStoryChangeScene : public BattlePhaseStoryPhase {
public:
    using FlagMap = std::vector<std::pair<std::string, bool>>;
    const FlagMap& LoadedSceneFlags() const { return m_LoadedSceneFlagDict; }
    const FlagMap& UnloadSceneFlags() const { return m_UnloadSceneFlagDict; }

protected:
    explicit BattlePhaseStoryChangeScene(bool toSearch);
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;
    virtual void MoveOn(fw::Fsm<BattleModeBase>& fsm) = 0;

private:
    void BeginChange();
    void LoadNextScene();
    void OnLoadSceneSuccess(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneFailure(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneDependencyAsset(void* sender, const fw::GameEventArgs& e);
    void OnUnloadSceneSuccess(void* sender, const fw::GameEventArgs& e);
    void OnUnloadSceneFailure(void* sender, const fw::GameEventArgs& e);
    bool IsMine(const std::any& userData) const;

    bool m_ToSearch;
    GameEventSubscriptions m_Subscriptions;
    FlagMap m_LoadedSceneFlagDict;
    FlagMap m_UnloadSceneFlagDict;
    bool m_IsLoadingOpen = false;
    std::shared_ptr<bool> m_Alive;
};

class BattlePhaseStoryGuardToSearch final : public BattlePhaseStoryChangeScene {
public:
    BattlePhaseStoryGuardToSearch() : BattlePhaseStoryChangeScene(true) {}
    std::string OwnName() const override { return "守卫模式到寻物模式过渡阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};
class BattlePhaseStorySearchToGuard final : public BattlePhaseStoryChangeScene {
public:
    BattlePhaseStorySearchToGuard() : BattlePhaseStoryChangeScene(false) {}
    std::string OwnName() const override { return "寻物模式到守卫模式过渡阶段"; }

protected:
    void MoveOn(fw::Fsm<BattleModeBase>& fsm) override;
};

class BattlePhaseStoryFinish : public BattleFinishPhase<BattlePhaseStoryPhase, VODailyMissionStageInfo> {
protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;

private:
    void Finish();

    bool m_IsFirstPass = false;
};

} // namespace game
