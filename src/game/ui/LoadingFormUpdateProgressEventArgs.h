#pragma once
// The loading page's progress, in percent.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class LoadingFormUpdateProgressEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.LoadingFormUpdateProgressEventArgs";
    static int EventId() { return fw::EventIdOf<LoadingFormUpdateProgressEventArgs>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool and sets every field; clearing on release resets nothing.
    static LoadingFormUpdateProgressEventArgs* Create(int progress) {
        auto* e = fw::ReferencePool::Acquire<LoadingFormUpdateProgressEventArgs>();
        e->Progress = progress;
        return e;
    }

    int Progress{0};
};

} // namespace game
