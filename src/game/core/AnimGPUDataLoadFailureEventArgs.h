/*
 * Carries the asset path and the reason of a failed load in a pooled event. Create takes an
 * instance from the reference pool and fills it, and Clear empties it again.
 */
#pragma once
// A model's baked animation data could not be loaded.
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class AnimGPUDataLoadFailureEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.AnimGPUDataLoadFailureEventArgs";
    static int EventId() { return fw::EventIdOf<AnimGPUDataLoadFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static AnimGPUDataLoadFailureEventArgs* Create(const std::string& assetName,
                                                   const std::string& errorMsg) {
        // The pool may hand back a used instance, so both fields are assigned here.
        auto* e = fw::ReferencePool::Acquire<AnimGPUDataLoadFailureEventArgs>();
        e->AssetName = assetName;
        e->ErrorMsg = errorMsg;
        return e;
    }
    void Clear() override {
        AssetName.clear();
        ErrorMsg.clear();
    }

    // The full asset path, not the model name passed to LoadAnimData.
    std::string AssetName;
    std::string ErrorMsg;
};

} // namespace game
