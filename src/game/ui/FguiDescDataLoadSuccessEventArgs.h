#pragma once
// A UI package's description file loaded.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include <string>

namespace game {

class FguiDescDataLoadSuccessEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.FguiDescDataLoadSuccessEventArgs";
    static int EventId() { return fw::EventIdOf<FguiDescDataLoadSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static FguiDescDataLoadSuccessEventArgs* Create(const std::string& packageName) {
        auto* e = fw::ReferencePool::Acquire<FguiDescDataLoadSuccessEventArgs>();
        e->PackageName = packageName;
        return e;
    }

    std::string PackageName;
};

} // namespace game
