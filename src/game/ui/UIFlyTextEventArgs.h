#pragma once
// A toast: with FlyActive the toast form shows Content, without it hides the toast.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include <string>

namespace game {

class UIFlyTextEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIFlyTextEventArgs";
    static int EventId() { return fw::EventIdOf<UIFlyTextEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static UIFlyTextEventArgs* Create(const std::string& content, bool flyActive) {
        auto* e = fw::ReferencePool::Acquire<UIFlyTextEventArgs>();
        e->Content = content;
        e->FlyActive = flyActive;
        return e;
    }

    std::string Content;
    bool FlyActive{false};
};

} // namespace game
