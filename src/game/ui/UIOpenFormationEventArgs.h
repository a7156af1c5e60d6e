#pragma once
// The team formation opened.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UIOpenFormationEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIOpenFormationEventArgs";
    static int EventId() { return fw::EventIdOf<UIOpenFormationEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIOpenFormationEventArgs* Create() {
        auto* e = fw::ReferencePool::Acquire<UIOpenFormationEventArgs>();
        return e;
    }
};

} // namespace game
