#pragma once
// The chain of a road-of-trial battle: DataPreload -> Preload -> BattleChance -> Ready -> Guide -> Battle,
// back to BattleChance 2.5 s of game time after each cleared layer, and Finish when the battle is
// finished. Entrance, PrePlot and Outrance are in the machine, but no phase moves to them. Each phase moves
// on only from its own update, by testing flags its callbacks set.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleFinishSequence.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/BattleModePhase.h"
#include "game/battle/BattlePhaseBase.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/VODailyMissionStageInfo.h"

namespace game {

class BattleEnemyManagerRoadOfTrial;
class BattleModeRoadOfTrial;
class DRBattleBaseRoadOfTrial;
class GameTimer;
struct VOTrialLandMonsterSelectInfo;

// The road-of-trial phases in the machine's order.
BattleModeBase::PhaseList CreateRoadOfTrialPhases();

class BattlePhaseRoadOfTrialPhase : public BattleModePhase<BattlePhaseRoadOfTrialBase, BattleModeRoadOfTrial,
                                                           BattleEnemyManagerRoadOfTrial> {
protected:
    // The owning mode under its own name.
    BattleModeRoadOfTrial*& m_BattleModeRoadOfTrial = m_BattleMode;
};

// Ready, Guide and Battle take the shown enemies.
using BattlePhaseRoadOfTrialTakesEnemies = BattlePhaseTakesEnemies<BattlePhaseRoadOfTrialPhase>;

// Takes team 0 as the battle's heroes and loads the scene configuration of every layer of the
// difficulty; once all are there it checks the battle's data before anything is shown: a miss sends the
// battle back to the menu, else -> Preload.
class BattlePhaseRoadOfTrialDataPreload : public BattlePhaseRoadOfTrialPhase {
public:
    std::string OwnName() const override { return "数据预加载阶段"; }
    // Frames the phase waits for the configurations before it names the first one missing.
    static constexpr int LoadWaitFrames = 120;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    std::vector<int> m_SceneConfigIds;
    int m_WaitedFrames = 0;
    bool m_Checked = false;
};

class BattlePhaseRoadOfTrialPreload : public BattlePhaseRoadOfTrialPhase {
public:
    std::string OwnName() const override { return "预加载阶段"; }
    void OnShowRoleSuccess(RoleBase& role) override;
    static constexpr float WaitTime = 1.f;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    int m_LoadedRoleCount = 0;
    float m_WaitTimer = 0.f;
    bool m_IsWaitComplete = false;
    const DRBattleBaseRoadOfTrial* m_BattleBase = nullptr;
};

class BattlePhaseRoadOfTrialBattleChance : public BattlePhaseRoadOfTrialPhase {
public:
    std::string OwnName() const override { return "战斗选择阶段"; }
    bool TalentSelectComplete() const { return m_TalentSelectComplete; }
    bool MonsterSelectComplete() const { return m_MonsterSelectComplete; }
    // The talent choice's action (the form closed with a talent taken): notes the talent, opens the
    // monster choice. The monster choice's action: the layer is built from the group chosen. Each counts
    // once per visit.
    void OnTalentTaken();
    void OnMonsterChosen(const VOTrialLandMonsterSelectInfo& choice);

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void OpenMonsterSelect();

    bool m_TalentSelectComplete = false;
    bool m_MonsterSelectComplete = false;
    // The talents taken before the choice, to tell which one it added.
    std::map<int, int> m_TalentsBefore;
    // Alive while the phase runs: a form's action after the battle has gone does nothing.
    std::shared_ptr<bool> m_Alive;
};

class BattlePhaseRoadOfTrialReady : public BattlePhaseRoadOfTrialTakesEnemies {
public:
    std::string OwnName() const override { return "准备阶段"; }
    static constexpr float WaitTime = 0.5f;

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    void OnCloudCovered();

    bool m_IsLoadEnemyComplete = false;
    float m_WaitTime = WaitTime;
    std::shared_ptr<bool> m_Alive;
};

class BattlePhaseRoadOfTrialGuide : public BattlePhaseRoadOfTrialTakesEnemies {
public:
    std::string OwnName() const override { return "战斗教学阶段"; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;

private:
    bool m_IsTeached = false;
};

class BattlePhaseRoadOfTrialBattle : public BattlePhaseRoadOfTrialTakesEnemies {
public:
    std::string OwnName() const override { return "战斗阶段"; }
    static constexpr float WaitTime = 2.5f;
    void OnActiveTimeUpdateAction();
    void OnTargetEnemyUpdate(int count);
    bool IsLittleBattleFinish() const { return m_IsLittleBattleFinish; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

private:
    // Kept between visits: false only on the battle's first entry.
    bool m_IsLittleBattleFinish = false;
    float m_waitTime = WaitTime;
};

class BattlePhaseRoadOfTrialFinish
    : public BattleFinishPhase<BattlePhaseRoadOfTrialPhase, VODailyMissionStageInfo> {
protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;

private:
    void Finish();
};

// Built into the machine; no phase moves to them.
class BattlePhaseRoadOfTrialEntrance : public BattlePhaseRoadOfTrialPhase {
public:
    std::string OwnName() const override { return "入场阶段"; }
};
class BattlePhaseRoadOfTrialPrePlot : public BattlePhaseRoadOfTrialPhase {
public:
    std::string OwnName() const override { return "战斗前置剧情阶段"; }
};
class BattlePhaseRoadOfTrialOutrance : public BattlePhaseRoadOfTrialPhase {
public:
    std::string OwnName() const override { return "胜利出场阶段"; }
};

} // namespace game
