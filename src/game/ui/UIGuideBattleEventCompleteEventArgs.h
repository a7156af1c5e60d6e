#pragma once
// A guide step inside a battle completed.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UIGuideBattleEventCompleteEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIGuideBattleEventCompleteEventArgs";
    static int EventId() { return fw::EventIdOf<UIGuideBattleEventCompleteEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIGuideBattleEventCompleteEventArgs* Create() {
        auto* e = fw::ReferencePool::Acquire<UIGuideBattleEventCompleteEventArgs>();
        return e;
    }
};

} // namespace game
