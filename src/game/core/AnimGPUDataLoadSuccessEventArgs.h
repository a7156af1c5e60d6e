/*
 * Tells listeners which model's data is ready, in an event taken from the reference pool. Create
 * sets both names and Clear blanks them, so no text is carried over into a later use.
 */
#pragma once
// A model's baked animation data is loaded (or was loaded already).
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class AnimGPUDataLoadSuccessEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.AnimGPUDataLoadSuccessEventArgs";
    static int EventId() { return fw::EventIdOf<AnimGPUDataLoadSuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static AnimGPUDataLoadSuccessEventArgs* Create(const std::string& prefabName,
                                                   const std::string& assetName) {
        auto* e = fw::ReferencePool::Acquire<AnimGPUDataLoadSuccessEventArgs>();
        e->PrefabName = prefabName;
        e->AssetName = assetName;
        return e;
    }
    void Clear() override {
        PrefabName.clear();
        AssetName.clear();
    }

    // The name to pass to AnimGPUComponent::AnimData to get the bytes; AssetName is the full path
    // they were loaded from.
    std::string PrefabName;
    std::string AssetName;
};

} // namespace game
