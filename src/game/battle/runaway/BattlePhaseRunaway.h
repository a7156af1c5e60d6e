#pragma once
// The chain of a runaway battle: DataPreload -> Preload -> Entrance -> PrePlot -> Ready -> Guide ->
// Battle -> Outrance (a success only) -> Finish. The entrance shows a crowd of climbing enemies under its
// timeline; they all die when it ends. Each phase moves on only from its own update, by testing flags its
// callbacks set. The data preload finds what the battle cannot run without before anything is shown and
// then goes back to the menu instead.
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

class BattleEnemyManagerRunaway;
class BattleModeRunaway;
class DRBattleBaseRunaway;
class GameTimer;

// The runaway phases in the machine's order.
BattleModeBase::PhaseList CreateRunawayPhases();

class BattlePhaseRunawayPhase
    : public BattleModePhase<BattlePhaseRunawayBase, BattleModeRunaway, BattleEnemyManagerRunaway> {
protected:
    // The owning mode under its own name.
    BattleModeRunaway*& m_BattleModeRunaway = m_BattleMode;
};

using BattlePhaseRunawayTakesEnemies = BattlePhaseTakesEnemies<BattlePhaseRunawayPhase>;

class BattlePhaseRunawayDataPreload : public BattlePhaseRunawayPhase {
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

class BattlePhaseRunawayPreload : public BattlePhaseRunawayTakesEnemies {
public:
    std::string OwnName() const override { return "预加载阶段"; }
    void OnShowRoleSuccess(RoleBase& role) override;
    void OnShowEnemySuccess(Enemy& enemy) override;

    static constexpr const char* CrowdPointName = "Wave9-1";
    static constexpr int CrowdMonsterId = 10010;
    static constexpr int CrowdCount = 20;
    static constexpr int BornEffectId = 10026;
    static constexpr int DestinationEffectId = 10027;
    static constexpr float WaitTime = 1.f;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    void CreatePickThings();
    void CreateBattleItems();
    void CreateDestination();

    int m_RoleCount = 0;
    int m_LoadedRoleCount = 0;
    int m_NPCEnemiesCount = CrowdCount;
    int m_LoadedNPCEnemyCount = 0;
    bool m_IsNPCEnemiesLoaded = false;
    float m_WaitTimer = 0.f;
    float m_WaitTime = WaitTime;
    bool m_IsWaitComplete = false;
    const DRBattleBaseRunaway* m_BattleBase = nullptr;
};

class BattlePhaseRunawayEntrance : public BattlePhaseRunawayTakesEnemies {
public:
    std::string OwnName() const override { return "入场阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    engine::Ref<engine::TimelinePlayer> m_EntrancePlayableDirector;
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
    bool m_IsPlaying = false;
    bool m_IsNeedEntranceTimeline = false;
    bool m_IsEntranceComplete = false;
    bool m_IsChangeProcedure = false;
};

class BattlePhaseRunawayPrePlot : public BattlePhaseRunawayTakesEnemies {
public:
    std::string OwnName() const override { return "战斗前置剧情阶段"; }
    static constexpr const char* PlotUsedKey = "Setting.IsPlotUsedRunaway";

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    bool m_IsPlotComplete = false;
};

class BattlePhaseRunawayReady : public BattlePhaseCountInReady<BattlePhaseRunawayTakesEnemies> {
public:
    std::string OwnName() const override { return "准备阶段"; }

protected:
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
};

class BattlePhaseRunawayGuide : public BattlePhaseRunawayTakesEnemies {
public:
    std::string OwnName() const override { return "战斗教学阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    bool m_IsTeached = false;
};

class BattlePhaseRunawayBattle : public BattlePhaseRunawayTakesEnemies {
public:
    std::string OwnName() const override { return "战斗阶段"; }
    static constexpr int ActiveCount = 2;
    void OnActiveTimeUpdateAction();

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;
};

class BattlePhaseRunawayOutrance : public BattlePhaseRunawayPhase {
public:
    std::string OwnName() const override { return "胜利出场阶段"; }
    static constexpr float WalkSpeed = 3.f;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    engine::Ref<engine::TimelinePlayer> m_Timeline;
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
    bool m_IsTimeLineComplete = false;
    float m_WaitTimer = 0.f;
    float m_WaitDuration = 3.f;
};

class BattlePhaseRunawayFinish : public BattleFinishPhase<BattlePhaseRunawayPhase, VODailyMissionStageInfo> {
public:
    // The finish camera sequence ran (a defeat) before the finish form.
    bool RanCameraSequence() const { return m_RanCameraSequence; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;

private:
    void Finish();

    bool m_RanCameraSequence = false;
};

} // namespace game
