#pragma once
// Hands a guide step the action to run when its 3D part completes.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include <functional>

namespace game {

class UIGuide3DUICompleteActionRegisterEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIGuide3DUICompleteActionRegisterEventArgs";
    static int EventId() { return fw::EventIdOf<UIGuide3DUICompleteActionRegisterEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIGuide3DUICompleteActionRegisterEventArgs* Create(const std::function<void()>& completeAction) {
        auto* e = fw::ReferencePool::Acquire<UIGuide3DUICompleteActionRegisterEventArgs>();
        e->CompleteAction = completeAction;
        return e;
    }

    std::function<void()> CompleteAction;
};

} // namespace game
