#pragma once
// The boss warning opened: its type and the boss's monster id.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UIShowBossWarningFormEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIShowBossWarningFormEventArgs";
    static int EventId() { return fw::EventIdOf<UIShowBossWarningFormEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIShowBossWarningFormEventArgs* Create(int type, int monsterId) {
        auto* e = fw::ReferencePool::Acquire<UIShowBossWarningFormEventArgs>();
        e->Type = type;
        e->MonsterId = monsterId;
        return e;
    }

    int Type{0};
    int MonsterId{0};
};

} // namespace game
