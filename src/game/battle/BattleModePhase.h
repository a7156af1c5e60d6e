#pragma once
// The phase base every battle mode's phases share: the phase's name (the mode's prefix and its own
// name), and the owning mode and its enemy manager, taken from the state machine's owner on every entry,
// as the mode's own types. BattlePhaseTakesEnemies adds the handing of every shown enemy to that enemy
// manager.
//
// The operations that need the mode and its enemy manager complete are defined in
// BattleModePhaseImpl.h; the mode's phase source includes it and instantiates its bases there:
//   template class BattleModePhase<BattlePhaseXBase, BattleModeX, BattleEnemyManagerX>;
//   template class BattlePhaseTakesEnemies<BattlePhaseXPhase>;
#include <memory>
#include <string>

#include "framework/Fsm.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/BattlePhaseSteps.h"

namespace game {

class Enemy;

// ModeBase: the mode's phase base (its prefix); Mode: the mode's class; EnemyManager: its enemy manager.
template <class ModeBase, class Mode, class EnemyManager> class BattleModePhase : public ModeBase {
public:
    std::string PhaseName() const override { return this->FullName(OwnName()); }
    virtual std::string OwnName() const = 0;

protected:
    using ModePhase = BattleModePhase;

    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    // A frame of the fight: false once the battle is finished (nothing runs then), else the battle's
    // timers, UI and shared cool-downs run.
    bool UpdateFight(float elapse, float realElapse) {
        if (m_BattleMode != nullptr && m_BattleMode->IsBattleFinish()) return false;
        UpdateFightManagers(elapse, realElapse);
        return true;
    }

    EnemyManager* m_BattleEnemyManager = nullptr;
    // The owning mode; null when the machine's owner is another mode.
    Mode* m_BattleMode = nullptr;
};

// A mode's phases, one of each, in the machine's order.
template <class... Phases> BattleModeBase::PhaseList MakePhases() {
    BattleModeBase::PhaseList phases;
    (phases.push_back(std::make_unique<Phases>()), ...);
    return phases;
}

// A phase whose shown enemies go to the enemy manager.
template <class Phase> class BattlePhaseTakesEnemies : public Phase {
public:
    void OnShowEnemySuccess(Enemy& enemy) override;
};

} // namespace game
