#pragma once
// A UI package's description file failed to load.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include <string>

namespace game {

class FguiDescDataLoadFailureEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.FguiDescDataLoadFailureEventArgs";
    static int EventId() { return fw::EventIdOf<FguiDescDataLoadFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static FguiDescDataLoadFailureEventArgs* Create(const std::string& packageName,
                                                    const std::string& errorMessage) {
        auto* e = fw::ReferencePool::Acquire<FguiDescDataLoadFailureEventArgs>();
        e->PackageName = packageName;
        e->ErrorMessage = errorMessage;
        return e;
    }

    std::string PackageName;
    std::string ErrorMessage;
};

} // namespace game
