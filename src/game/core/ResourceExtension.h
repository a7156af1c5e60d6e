#pragma once
// Loading shortcuts on the resource component that turn its success and failure callbacks into the
// game's two simpler callbacks: the loaded object, or the path that could not be loaded.
#include <functional>
#include <memory>
#include <string>

#include "framework/resource/Asset.h"

namespace fw {
class ResourceComponent;
}

namespace game {

using OnLoadPrefabSuccess = std::function<void(std::shared_ptr<const fw::Asset> asset)>;
using OnLoadAssetFailure = std::function<void(const std::string& assetName)>;

class ResourceExtension {
public:
    // Returns at once; the outcome arrives in a later frame on the main thread. A load that succeeds
    // without an object is reported as a failure with the path.
    static void LoadPrefab(fw::ResourceComponent& resource, const std::string& assetFullName,
                           OnLoadPrefabSuccess onLoadPrefabSuccess,
                           OnLoadAssetFailure onLoadAssetFailure = {});
    // Loads the effect prefab of the effect row; an id of 0 or below does nothing, and an unknown id
    // throws the effect lookup's missing-row error.
    static void LoadEffectPrefab(fw::ResourceComponent& resource, int effectId,
                                 OnLoadPrefabSuccess onLoadPrefabSuccess,
                                 OnLoadAssetFailure onLoadAssetFailure = {});

    // Makes the synchronous readers of table and configuration files (DataAssetSource) read through the
    // running framework's resource component, so they see the same files and test switches as every other
    // load; without a running framework they read the engine's assets as before. Done at start-up.
    static void RouteDataAssetsThroughResources();
};

} // namespace game
