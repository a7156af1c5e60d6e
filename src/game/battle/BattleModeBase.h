#pragma once
// One battle of one mode. The battle manager makes it for the chosen mode and calls it in a fixed order:
// InitData, InitManager, SubscribeEvents, InitLogic at the start; Update every frame; UnsubscribeEvents,
// ClearLogic, ClearManager, ClearData at the end. The mode owns its role group and its enemy manager
// (made in InitManager) and runs its chain of phases on the framework's state machine, with itself as
// the machine's owner; a phase moves on only from its own update.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/FsmState.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/data/BattleModeEnum.h"
#include "game/data/sceneconfig/SaveBaseConfigInfo.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/entity/IBattleRoleGroup.h"

namespace game {

class BattlePhaseBase;

class BattleModeBase {
public:
    using PhaseList = std::vector<std::unique_ptr<fw::FsmState<BattleModeBase>>>;

    virtual ~BattleModeBase();

    // ---- Virtual operations, in slot order ----
    virtual BattleModeEnum BattleMode() const = 0;
    // Reads the stage, battle and scene configuration; the battle is not finished, with no result.
    virtual void InitData() = 0;
    // Makes the enemy manager, the role group and the mode's other managers; initialises the battle's
    // shared managers.
    virtual void InitManager() = 0;
    // Builds the phase list and starts the phase machine in its data-preload phase.
    virtual void InitLogic() = 0;
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}
    virtual void Update(float deltaTime, float realDeltaTime) = 0;
    // Forgets configuration and per-battle state; the battle counts as finished.
    virtual void ClearData() = 0;
    // Clears the mode's managers and the battle's shared managers.
    virtual void ClearManager() = 0;
    // Destroys the phase machine.
    virtual void ClearLogic() = 0;
    // Ends the battle with a result: finished, the result kept, the kill statistics announced. The
    // battle phase sees it at its next update and moves to the finish.
    virtual void BattleFinish(BattleFinishResultEnum finishResult);

    // The common part of the scene configuration the battle runs on now (the mode's own; the story
    // mode's of its current sub-battle, the road of trial's of its current layer), or null.
    virtual const SaveBaseConfigInfo* GetSceneCommonConfig() const { return nullptr; }

    // ---- Properties ----
    IBattleRoleGroup* BattleRoleGroup() const { return m_BattleRoleGroup.get(); }
    IBattleEnemyManager* BattleEnemyManager() const { return m_BattleEnemyManager.get(); }
    bool IsBattleFinish() const { return m_IsBattleFinish; }
    BattleFinishResultEnum BattleFinishResult() const { return m_BattleFinishResult; }

    // The running phase machine, or null.
    fw::Fsm<BattleModeBase>* PhaseMachine() const { return m_PhaseMachine; }
    // The name of the phase machine ("BattlePhase" + the mode's name).
    std::string PhaseMachineName() const;

protected:
    void SetBattleRoleGroup(std::unique_ptr<IBattleRoleGroup> group) { m_BattleRoleGroup = std::move(group); }
    void SetBattleEnemyManager(std::unique_ptr<IBattleEnemyManager> manager) {
        m_BattleEnemyManager = std::move(manager);
    }
    void SetBattleFinish(bool isFinish) { m_IsBattleFinish = isFinish; }
    void SetBattleFinishResult(BattleFinishResultEnum result) { m_BattleFinishResult = result; }
    // The shared start of InitData: not finished, no result.
    void ResetFinish() {
        m_IsBattleFinish = false;
        m_BattleFinishResult = BattleFinishResultEnum::NONE;
    }

    // Makes the phase machine through the framework's state-machine component with these phases, in
    // the mode's order, and starts it in phase S. Nothing without a state-machine component (logged).
    template <class S> void StartPhases(PhaseList phases) {
        if (CreatePhaseMachine(std::move(phases))) StartPhase(typeid(S));
    }
    // Destroys the phase machine when there is one.
    void DestroyPhases();
    // The two steps of StartPhases.
    bool CreatePhaseMachine(PhaseList phases);
    void StartPhase(const std::type_info& phase);

private:
    std::unique_ptr<IBattleRoleGroup> m_BattleRoleGroup;
    std::unique_ptr<IBattleEnemyManager> m_BattleEnemyManager;
    bool m_IsBattleFinish = false;
    BattleFinishResultEnum m_BattleFinishResult = BattleFinishResultEnum::NONE;
    fw::Fsm<BattleModeBase>* m_PhaseMachine = nullptr;
};

} // namespace game
