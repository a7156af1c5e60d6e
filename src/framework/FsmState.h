#pragma once
// One state of a state machine. A machine makes one instance of each of its state classes when it is
// created and keeps it until it is destroyed, so a state keeps its fields between visits.
#include <typeindex>
#include <typeinfo>

#include "engine/core/SlotHeap.h"

namespace fw {

template <class TOwner> class Fsm;

template <class TOwner> class FsmState : public engine::OnObjectHeap {
public:
    virtual ~FsmState() = default;

protected:
    // Once, when the machine is created.
    virtual void OnInit(Fsm<TOwner>& fsm) { (void)fsm; }
    // Each time the machine enters the state.
    virtual void OnEnter(Fsm<TOwner>& fsm) { (void)fsm; }
    // Once per framework update while the state is current (from the frame after it was entered).
    virtual void OnUpdate(Fsm<TOwner>& fsm, float elapse, float realElapse) {
        (void)fsm;
        (void)elapse;
        (void)realElapse;
    }
    // Each time the machine leaves the state; isShutdown when the machine itself goes away.
    virtual void OnLeave(Fsm<TOwner>& fsm, bool isShutdown) {
        (void)fsm;
        (void)isShutdown;
    }
    // Once, when the machine is destroyed.
    virtual void OnDestroy(Fsm<TOwner>& fsm) { (void)fsm; }

    // Leaves this state and enters S within the call.
    template <class S> void ChangeState(Fsm<TOwner>& fsm) { fsm.template ChangeState<S>(); }

private:
    friend class Fsm<TOwner>;
};

} // namespace fw

#include "framework/Fsm.h"
