#pragma once
// The outcome callbacks of one asset load, and the reasons a load can fail.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EnumTraits.h"
#include "framework/resource/Asset.h"

namespace fw {

enum class LoadStatus {
    Success = 0,
    NotReady,   // the resources were not initialised
    Missing,    // no such file
    TypeError,  // the file is not of the kind its extension names
    AssetError, // the file is broken (the message names it and where)
    Cancelled,  // the framework shut down before the load completed
};

// Both callbacks run on the main thread in the loader step of a later frame, never inside LoadAsset.
struct LoadAssetCallbacks {
    // asset may be null only when a test switch makes the load complete without an object.
    std::function<void(const std::string& assetName, std::shared_ptr<const Asset> asset, float duration,
                       const std::any& userData)>
        success;
    std::function<void(const std::string& assetName, LoadStatus status, const std::string& errorMessage,
                       const std::any& userData)>
        failure;
};

} // namespace fw

ENGINE_ENUM_TRAITS(fw::LoadStatus, Success, NotReady, Missing, TypeError, AssetError, Cancelled)
