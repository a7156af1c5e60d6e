#pragma once
// A plot guide step completed.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UIGuideGutEventCompleteEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIGuideGutEventCompleteEventArgs";
    static int EventId() { return fw::EventIdOf<UIGuideGutEventCompleteEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIGuideGutEventCompleteEventArgs* Create() {
        auto* e = fw::ReferencePool::Acquire<UIGuideGutEventCompleteEventArgs>();
        return e;
    }
};

} // namespace game
