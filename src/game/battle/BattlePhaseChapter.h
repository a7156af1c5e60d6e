/*
 * Declares the states of a chapter battle with the progress that each keeps between its callbacks
 * and its updates. The phases reach the mode, its role group and its enemy manager through their
 * common bases. Those built on BattlePhaseChapterTakesEnemies also hand shown enemies to the
 * manager, so the choice of base decides whether a phase registers enemies that appear while it is
 * current.
 */
#pragma once
// The chain of a chapter battle: DataPreload -> Preload -> Entrance -> PrePlot -> Ready -> Guide ->
// Battle -> Finish. The teach phase is in the machine, but no phase moves to it. Each phase moves on only
// from its own update, by testing flags its callbacks set.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/TimelinePlayer.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleFinishSequence.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/BattleModePhase.h"
#include "game/battle/BattlePhaseBase.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/VOStageInfo.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

// Forward declarations are enough for this header; the source that instantiates the phase
// templates includes the full types.
class BattleEnemyManagerChapter;
class BattleModeChapter;
class GameTimer;

// The chapter phases in the machine's order.
BattleModeBase::PhaseList CreateChapterPhases();

// m_BattleModeChapter is a reference to the base's pointer and not a copy, so it follows what the
// base OnEnter stores there. Derived phases must call that OnEnter before they read it. The
// reference member also rules out assignment between phases.
class BattlePhaseChapterPhase
    : public BattleModePhase<BattlePhaseChapterBase, BattleModeChapter, BattleEnemyManagerChapter> {
protected:
    // The owning mode under its own name.
    BattleModeChapter*& m_BattleModeChapter = m_BattleMode;
};

using BattlePhaseChapterTakesEnemies = BattlePhaseTakesEnemies<BattlePhaseChapterPhase>;

// Keeps no state of its own: its results go to the mode, the managers and the battle UI.
class BattlePhaseChapterDataPreload : public BattlePhaseChapterPhase {
public:
    std::string OwnName() const override { return "预加载数据阶段"; }
    // The heroes of the battle: the team's, then the trial heroes the player does not own (each once).
    static std::vector<VONewRoleInfo> BuildRoleList(const VOStageInfo& stage, int teamIndex);

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
};

// Waits until a hero and the start enemy, if there is one, are shown and WaitTime has passed.
// After a content fault it stays current.
class BattlePhaseChapterPreload : public BattlePhaseChapterTakesEnemies {
public:
    std::string OwnName() const override { return "预加载阶段"; }
    void OnShowRoleSuccess(RoleBase& role) override;
    void OnShowEnemySuccess(Enemy& enemy) override;

    static constexpr int StartEnemyId = 10010;
    // Real seconds, counted from when the enemy side is loaded.
    static constexpr float WaitTime = 1.f;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    // 1 when the stage has born points, otherwise 0. m_LoadedEnemyCount has to reach it.
    int m_TotalInitEnemyCount = 0;
    int m_LoadedRoleCount = 0;
    int m_LoadedEnemyCount = 0;
    float m_WaitTimer = 0.f;
    bool m_IsWaitComplete = false;
    // What the phase holds for after a content fault, logged once after HoldLogSeconds.
    std::string m_HoldReason;
    // Real seconds spent holding; it is advanced only while m_HoldReason is not empty.
    float m_HoldTimer = 0.f;
    bool m_HoldLogged = false;
};

class BattlePhaseChapterEntrance : public BattlePhaseChapterTakesEnemies {
public:
    std::string OwnName() const override { return "镜头入场阶段"; }
    static std::string SettingKey(int stageId);

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    engine::Ref<engine::TimelinePlayer> m_EntrancePlayableDirector;
    // Kept so that OnLeave can remove the listener.
    engine::TimelinePlayer::ListenerId m_StopListener = 0;
    int m_StageId = 0;
    // Tells the loading form's callback to leave completion to the timeline.
    bool m_IsPlaying = false;
    bool m_IsNeedEntranceTimeline = false;
    bool m_IsEntranceComplete = false;
    bool m_IsChangeProcedure = false;
};

class BattlePhaseChapterPrePlot : public BattlePhaseChapterTakesEnemies {
public:
    std::string OwnName() const override { return "战斗前置剧情阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    // Set by the plot's callback, or on entry when there is no plot.
    bool m_IsPlotComplete = false;
};

class BattlePhaseChapterTeach : public BattlePhaseChapterPhase {
public:
    std::string OwnName() const override { return "教学阶段"; }

protected:
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    // Nothing in this class sets it, so an update would go straight to the ready phase.
    bool m_IsHasTeach = false;
};

class BattlePhaseChapterReady : public BattlePhaseCountInReady<BattlePhaseChapterTakesEnemies> {
public:
    std::string OwnName() const override { return "战斗Ready阶段"; }

protected:
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
};

class BattlePhaseChapterGuide : public BattlePhaseChapterPhase {
public:
    std::string OwnName() const override { return "引导阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    // Set together with m_HasGuide when guide 9999 is started, and makes OnUpdate poll that guide.
    bool m_IsGuideSpecialGuide2 = false;
    bool m_HasGuide = false;
    bool m_IsGuideComplete = false;
};

class BattlePhaseChapterBattle : public BattlePhaseChapterTakesEnemies {
public:
    std::string OwnName() const override { return "战斗中阶段"; }
    void OnActiveTimeUpdateAction();

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    // The minutes already reported, such as {1, 2} in the third minute. Cleared on entry and on
    // leaving, so each battle reports afresh.
    std::vector<int> EventIndex;
};

// The last phase of the chain. After the camera, control runs through Finish, CheckGuide and
// CheckPlot to OpenFinishForm, with a possible end plot before the form.
class BattlePhaseChapterFinish : public BattleFinishPhase<BattlePhaseChapterPhase, VOStageInfo> {
protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;

private:
    void Finish();
    void CheckGuide();
    void CheckPlot();
    void OpenFinishForm();
};

} // namespace game
