#pragma once
// The chain of a spider battle: DataPreload -> Preload -> Entrance -> Teach -> Ready -> Battle -> Finish.
// The preload shows the squad, the first enemies and the poison traps; the entrance cut-scene, the
// teaching form and the first-visit tip come once per installation; the battle starts the skill pool,
// the clock and the waves; the finish announces the result and opens the finish form. Each phase moves
// on only from its own update, by testing flags its callbacks set. The data preload finds what the battle
// cannot run without before anything is shown and then goes back to the menu instead.
#include <memory>
#include <string>
#include <vector>

#include "engine/TimelinePlayer.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleFinishSequence.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/BattleModePhase.h"
#include "game/battle/BattlePhaseBase.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/VODailyMissionStageInfo.h"

namespace game {

class BattleEnemyManagerSpider;
class BattleModeSpider;
class DRBattleBaseSpider;
class GameTimer;
class Trap;

// The spider phases in the machine's order.
BattleModeBase::PhaseList CreateSpiderPhases();

class BattlePhaseSpiderPhase
    : public BattleModePhase<BattlePhaseSpiderBase, BattleModeSpider, BattleEnemyManagerSpider> {
public:
    // The three once-per-installation keys of the settings store.
    static constexpr const char* CameraEntranceUsedKey = "Setting.IsCameraEntranceUsedSpider";
    static constexpr const char* TeachedKey = "Setting.IsTeachedSpider";
    static constexpr const char* VisitedKey = "Setting.IsVisitedSpider";

protected:
    // The owning mode under its own name.
    BattleModeSpider*& m_BattleModeSpider = m_BattleMode;
};

using BattlePhaseSpiderTakesEnemies = BattlePhaseTakesEnemies<BattlePhaseSpiderPhase>;

class BattlePhaseSpiderDataPreload : public BattlePhaseSpiderPhase {
public:
    std::string OwnName() const override { return "数据预加载阶段"; }
    // The battle found something missing and went back to the menu.
    bool IsFailed() const { return m_IsFailed; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    bool m_IsFailed = false;
};

class BattlePhaseSpiderPreload : public BattlePhaseSpiderTakesEnemies {
public:
    static constexpr const char* TrapAssetPrefix = "SpiderMode/Trap/PoisonousTrap";
    static constexpr int TrapVariants = 6;

    std::string OwnName() const override { return "预加载阶段"; }
    void OnShowRoleSuccess(RoleBase& role) override;
    void OnShowEnemySuccess(Enemy& enemy) override;

    int InitEnemyCount() const { return m_InitEnemyCount; }
    int InitTrapCount() const { return m_InitTrapCount; }
    int LoadedTrapCount() const { return m_LoadedTrapCount; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void PreloadRoles();
    void CreateNormalEnemy(int fightTime);
    void CreateEliteEnemy(int fightTime);
    void CreateEnemyByLib(int fightTime, int enemyNumber,
                          const std::vector<std::vector<std::vector<int>>>& lib);
    int CreateEnemyByGroup(int enemyId, int bornGroupIndex, int enemyNumber);
    void PreloadTraps();
    void SceneSetting();
    void OnShowTrapSuccess(Trap& trap);
    void OnShowEntity(void* sender, const fw::GameEventArgs& e);
    void CheckEnemiesLoaded();

    const DRBattleBaseSpider* m_BattleBase = nullptr;
    int m_InitRolesCount = 0;
    int m_InitEnemyCount = 0;
    int m_InitCocoonCount = 0;
    int m_InitTrapCount = 0;
    int m_LoadedRoleCount = 0;
    int m_LoadedEnemyCount = 0;
    int m_LoadedCocoonCount = 0;
    int m_LoadedTrapCount = 0;
    bool m_IsInitTrapsLoaded = false;
    bool m_Listening = false;
};

class BattlePhaseSpiderEntrance : public BattlePhaseSpiderTakesEnemies {
public:
    std::string OwnName() const override { return "入场阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void CameraFollowMainRole();
    void ZoomCamera(std::function<void()> callback);
    void KillSequence();

    engine::Ref<engine::TimelinePlayer> m_EntrancePlayableDirector;
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
    bool m_IsPlaying = false;
    bool m_IsNeedEntranceTimeline = false;
    bool m_IsEntranceComplete = false;
    bool m_IsChangeProcedure = false;
    bool m_IsZoomComplete = false;
    std::vector<std::shared_ptr<GameTimer>> seq;
};

class BattlePhaseSpiderTeach : public BattlePhaseSpiderTakesEnemies {
public:
    std::string OwnName() const override { return "教学阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void Teached();

    bool m_IsTeached = false;
    std::shared_ptr<bool> m_Alive;
};

class BattlePhaseSpiderReady : public BattlePhaseSpiderTakesEnemies {
public:
    std::string OwnName() const override { return "准备阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void OnCloseLoading();
    void ReadyComplete();

    bool m_IsReadyComplete = false;
    // Alive while the phase runs: the form's action is dropped once the phase is left.
    std::shared_ptr<bool> m_Alive;
};

class BattlePhaseSpiderBattle : public BattlePhaseSpiderTakesEnemies {
public:
    std::string OwnName() const override { return "战斗中阶段"; }
    void OnActiveTimeUpdateAction();

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;
};

class BattlePhaseSpiderFinish : public BattleFinishPhase<BattlePhaseSpiderPhase, VODailyMissionStageInfo> {
protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;

private:
    void Finish();

    bool m_IsFirst = false;
};

} // namespace game
