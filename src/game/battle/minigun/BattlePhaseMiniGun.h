#pragma once
// The chain of a mini-gun battle: DataPreload -> Preload -> Entrance -> Teach -> Ready -> Battle ->
// Finish. The preload shows the turret at the first player birth point, the squad locked beside it and
// binds the defence; the entrance cut-scene shows once per installation (one key for every mini-gun
// stage), the teaching form once, the first-visit tip once. Each phase moves on only from its own
// update, by testing flags its callbacks set. The data preload finds what the battle cannot run without
// before anything is shown, and then goes back to the menu instead.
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

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleEnemyManagerMiniGun;
class BattleModeMiniGun;
class DRBattleBaseMiniGun;
class GameTimer;
class MiniGun;

// The mini-gun phases in the machine's order.
BattleModeBase::PhaseList CreateMiniGunPhases();

class BattlePhaseMiniGunPhase
    : public BattleModePhase<BattlePhaseMiniGunBase, BattleModeMiniGun, BattleEnemyManagerMiniGun> {
public:
    virtual void OnShowMiniGunSuccess(MiniGun& miniGun) { (void)miniGun; }
    void OnShowTurret(void* sender, const fw::GameEventArgs& e);

    static constexpr const char* EntranceUsedKey = "Setting.IsCameraEntanceUseedMiniGun";
    static constexpr const char* TeachedKey = "Setting.IsTeachedMiniGun";
    static constexpr const char* VisitedKey = "Setting.IsVisitedMiniGun";

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

    // The owning mode under its own name.
    BattleModeMiniGun*& m_BattleModeMiniGun = m_BattleMode;
};

using BattlePhaseMiniGunTakesEnemies = BattlePhaseTakesEnemies<BattlePhaseMiniGunPhase>;

class BattlePhaseMiniGunDataPreload : public BattlePhaseMiniGunPhase {
public:
    std::string OwnName() const override { return "预加载数据阶段"; }
    // The battle found something missing and went back to the menu.
    bool IsFailed() const { return m_IsFailed; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    bool m_IsLoadDataComplate = false;
    bool m_IsFailed = false;
};

class BattlePhaseMiniGunPreload : public BattlePhaseMiniGunPhase {
public:
    std::string OwnName() const override { return "预加载阶段"; }
    void OnShowRoleSuccess(RoleBase& role) override;
    void OnShowMiniGunSuccess(MiniGun& miniGun) override;

    static constexpr int SquadCreateType = 5;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    int m_RoleCount = 0;
    int m_LoadedRoleCount = 0;
    bool m_IsInitMiniGunLoaded = false;
};

class BattlePhaseMiniGunEntrance : public BattlePhaseMiniGunTakesEnemies {
public:
    std::string OwnName() const override { return "镜头入场阶段"; }
    // The cut-scene played in this entrance.
    bool IsNeedEntranceTimeline() const { return m_IsNeedEntranceTimeline; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void KillSequence();

    engine::Ref<engine::TimelinePlayer> m_EntrancePlayableDirector;
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
    float m_TimeLineDuration = 0.f;
    int m_StageId = 0;
    bool m_IsPlaying = false;
    bool m_IsNeedEntranceTimeline = false;
    bool m_IsEntranceComplete = false;
    bool m_IsChangeProcedure = false;
    bool m_IsZoomComplete = false;
    std::vector<std::shared_ptr<GameTimer>> seq;
};

class BattlePhaseMiniGunTeach : public BattlePhaseMiniGunTakesEnemies {
public:
    std::string OwnName() const override { return "战斗教学阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    bool m_IsTeached = false;
    // Alive while the phase runs: the form's action is dropped once the phase is left.
    std::shared_ptr<bool> m_Alive;
};

class BattlePhaseMiniGunReady : public BattlePhaseMiniGunTakesEnemies {
public:
    std::string OwnName() const override { return "战斗Ready阶段"; }
    void OnShowEnemySuccess(Enemy& enemy) override;
    int TotalInitEnemyCount() const { return m_TotalInitEnemyCount; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void ShowInitEnemy();
    // enemyNumber enemies of the wave's list spread over the born groups (the remainder to group 0).
    void CreateEnemyByLib(int enemyNumber, const std::vector<std::vector<int>>& lib);
    int CreateEnemyByGroup(int enemyId, size_t bornGroupIndex, int enemyNumber);
    void CompleteReady();

    bool m_IsReadyComplete = false;
    const DRBattleBaseMiniGun* m_BattleBase = nullptr;
    int m_TotalInitEnemyCount = 0;
    int m_LoadedEnemyCount = 0;
    bool m_IsInitEnemyLoaded = false;
    std::shared_ptr<bool> m_Alive;
};

class BattlePhaseMiniGunBattle : public BattlePhaseMiniGunTakesEnemies {
public:
    std::string OwnName() const override { return "战斗中阶段"; }
    static constexpr float TouchUpDuration = 5.f;

    void OnActiveTimeUpdateAction();
    void OnInputTouchStart();
    void OnInputTouchEnd();
    bool IsTouchUp() const { return m_IsTouchUp; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void StopListening();

    float m_TouchUpDuration = TouchUpDuration;
    float m_TouchUpTimer = 0.f;
    bool m_IsTouchUp = true;
    uint64_t m_TouchStartId = 0;
    uint64_t m_TouchUpId = 0;
};

class BattlePhaseMiniGunFinish : public BattleFinishPhase<BattlePhaseMiniGunPhase, VODailyMissionStageInfo> {
public:
    static constexpr float LookatPointAhead = 6.f;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;

private:
    void Finish();

    bool m_IsFirst = false;
};

} // namespace game
