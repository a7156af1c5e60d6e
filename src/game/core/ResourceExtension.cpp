/*
 * Adapts the resource component's load callbacks to the game's two simpler ones and plugs that
 * component into the synchronous data reader. An effect load turns its id into an asset path
 * through the effect row and then takes the same route as a prefab load, so the check for a
 * missing object sits in one place.
 */
#include "game/core/ResourceExtension.h"

#include "framework/FrameworkEntry.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataTableUtilityCommon.h"

namespace game {

void ResourceExtension::LoadPrefab(fw::ResourceComponent& resource, const std::string& assetFullName,
                                   OnLoadPrefabSuccess onLoadPrefabSuccess,
                                   OnLoadAssetFailure onLoadAssetFailure) {
    fw::LoadAssetCallbacks callbacks;
    // Both callbacks are captured by value because the load finishes after this call has returned
    // and its parameters are gone.
    callbacks.success = [onLoadPrefabSuccess, onLoadAssetFailure](const std::string& assetName,
                                                                  std::shared_ptr<const fw::Asset> asset,
                                                                  float, const std::any&) {
        if (asset) {
            if (onLoadPrefabSuccess) onLoadPrefabSuccess(std::move(asset));
        } else if (onLoadAssetFailure) {
            onLoadAssetFailure(assetName);
        }
    };
    callbacks.failure = [onLoadAssetFailure](const std::string& assetName, fw::LoadStatus, const std::string&,
                                             const std::any&) {
        if (onLoadAssetFailure) onLoadAssetFailure(assetName);
    };
    resource.LoadAsset(assetFullName, std::move(callbacks));
}

void ResourceExtension::LoadEffectPrefab(fw::ResourceComponent& resource, int effectId,
                                         OnLoadPrefabSuccess onLoadPrefabSuccess,
                                         OnLoadAssetFailure onLoadAssetFailure) {
    // Neither callback runs for such an id, so a caller must not wait for one.
    if (effectId <= 0) return;
    const DRGameEffect& row = DataTableUtility::GetDRGameEffect(effectId);
    LoadPrefab(resource, AssetUtility::GetEffectAsset(row.AssetName()), std::move(onLoadPrefabSuccess),
               std::move(onLoadAssetFailure));
}

void ResourceExtension::RouteDataAssetsThroughResources() {
    DataAssetSource::SetReader([](std::string_view assetPath) -> AssetBytes {
        // Looked up on each read, not once at installation, so the reader follows a framework that
        // starts or ends later.
        fw::FrameworkEntry* framework = fw::FrameworkEntry::Current();
        if (fw::ResourceComponent* resources =
                framework != nullptr ? framework->Get<fw::ResourceComponent>() : nullptr) {
            std::string error;
            auto bytes = resources->ReadAssetBytes(assetPath, &error);
            // A failed read is returned with its error; the engine's own reader is not tried as a
            // second chance.
            if (!bytes) return {false, {}, error};
            return {true, std::move(*bytes), {}};
        }
        return DataAssetSource::ReadThroughEngine(assetPath);
    });
}

} // namespace game
