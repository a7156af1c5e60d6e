#pragma once
// A guide step's form closed.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UIGuideCloseEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIGuideCloseEventArgs";
    static int EventId() { return fw::EventIdOf<UIGuideCloseEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIGuideCloseEventArgs* Create(int guideId) {
        auto* e = fw::ReferencePool::Acquire<UIGuideCloseEventArgs>();
        e->GuideId = guideId;
        return e;
    }

    int GuideId{0};
};

} // namespace game
