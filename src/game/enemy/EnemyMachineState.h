#pragma once
// What the six states of the zombies' and the specials' machines share. Every state's update first asks
// the owner's condition check and changes at once to the state it names when that differs; the rest of
// its update then finds its owner cleared and does nothing.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/Fsm.h"
#include "framework/FsmComponent.h"
#include "framework/FsmState.h"
#include "game/core/GameEntry.h"
#include "game/enemy/EnemyType.h"

namespace game {

template <class TOwner> class EnemyMachineState : public fw::FsmState<TOwner> {
public:
    using Machine = fw::Fsm<TOwner>;

    virtual const char* StateName() const = 0;
    virtual EnemyState CurrentState() const = 0;

    TOwner* Owner = nullptr;

protected:
    void OnEnter(Machine& fsm) override { Owner = &fsm.Owner(); }
    // The condition check: changes to the state it names when that differs.
    void OnUpdate(Machine& fsm, float elapse, float realElapse) override {
        (void)elapse;
        (void)realElapse;
        const int next = fsm.Owner().CheckStateCondition();
        if (next == static_cast<int>(CurrentState()) || next < 1 || next > 6) return;
        // Found by argument lookup: each owner's states name their classes beside them.
        fsm.ChangeState(MachineStateClass(fsm.Owner(), static_cast<EnemyState>(next)));
    }
    void OnLeave(Machine& fsm, bool isShutdown) override {
        (void)fsm;
        (void)isShutdown;
        Owner = nullptr;
    }
    bool AliveAndActive() const { return Owner != nullptr && Owner->IsAliveAndActive(); }
};

// One owner's six state classes: the class of a state value, and the machine built from them in the
// priority order of the rules (the state objects are made once and kept for the life of the owner).
template <class TBase, class TIdle, class TWander, class TSeek, class TCharm, class TAttack, class TDead>
struct EnemyMachineStates {
    static std::type_index ClassOf(EnemyState state) {
        switch (state) {
        case EnemyState::EnemyIdle:
            return typeid(TIdle);
        case EnemyState::EnemyWanderToTarget:
            return typeid(TWander);
        case EnemyState::EnemySeek:
            return typeid(TSeek);
        case EnemyState::EnemyCharm:
            return typeid(TCharm);
        case EnemyState::EnemyAttack:
            return typeid(TAttack);
        default:
            return typeid(TDead);
        }
    }

    // Makes the states on the first call, then a machine named after the owner's object, started in Idle.
    // Leaves `machine` as it is without a machine component.
    template <class TOwner>
    static void Start(TOwner& owner, std::vector<std::unique_ptr<TBase>>& states, fw::Fsm<TOwner>*& machine) {
        if (states.empty()) {
            states.reserve(6);
            states.push_back(std::make_unique<TDead>());
            states.push_back(std::make_unique<TAttack>());
            states.push_back(std::make_unique<TCharm>());
            states.push_back(std::make_unique<TSeek>());
            states.push_back(std::make_unique<TWander>());
            states.push_back(std::make_unique<TIdle>());
        }
        fw::FsmComponent* machines = GameEntry::Fsm();
        if (machines == nullptr) return;
        std::vector<fw::FsmState<TOwner>*> kept;
        for (auto& state : states)
            kept.push_back(state.get());
        machine = machines->CreateFsm("State_" + owner.GetGameObject().Name(), owner, kept);
        machine->template Start<TIdle>();
    }
};

// Destroys the owner's machine, if it has one.
template <class TOwner> void DestroyEnemyMachine(fw::Fsm<TOwner>*& machine) {
    if (machine == nullptr) return;
    if (fw::FsmComponent* machines = GameEntry::Fsm()) machines->DestroyFsm(machine);
    machine = nullptr;
}

} // namespace game
