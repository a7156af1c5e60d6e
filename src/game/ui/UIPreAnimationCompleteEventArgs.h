#pragma once
// A form's opening animation completed.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UIPreAnimationCompleteEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIPreAnimationCompleteEventArgs";
    static int EventId() { return fw::EventIdOf<UIPreAnimationCompleteEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIPreAnimationCompleteEventArgs* Create() {
        auto* e = fw::ReferencePool::Acquire<UIPreAnimationCompleteEventArgs>();
        return e;
    }
};

} // namespace game
