/*
 * Loads effect prefabs and shows them inside UI wrappers. The ShowUIEffect overloads turn a table
 * id or a path into an asset path and pass it to Load with the position, the callback and a weak
 * reference to the wrapper. When the asset arrives, Load clones the prefab into the engine's world
 * and attaches the clone to the wrapper. If the wrapper is gone by then, the result is dropped
 * without a callback.
 */
#include "game/core/UIEffectComponent.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtility.h"
#include "uikit/GGraph.h"
#include "uikit/GoWrapper.h"

namespace game {

namespace {

// The row's effect asset, or empty (with a warning) when the id names no row.
std::string EffectAssetOf(int effectId) {
    const DRUIEffect* row = DataTableUtility::LenientRow<DRUIEffect>(effectId);
    if (row == nullptr) {
        fw::Log::Warning("UI特效数据表中没有：{0}", effectId);
        return {};
    }
    return AssetUtility::GetEffectAsset(row->AssetName());
}

} // namespace

UIEffectComponent::UIEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("UIEffectComponent"));
}

void UIEffectComponent::ShowUIEffect(int effectId, const std::shared_ptr<uikit::GoWrapper>& wrapper,
                                     const engine::Vector3& pos, EffectLoadCallback loadCallback) {
    const std::string asset = EffectAssetOf(effectId);
    // An id without a row ends here: nothing is loaded and loadCallback is not called.
    if (asset.empty()) return;
    Load(asset, EffectData{pos, std::move(loadCallback), wrapper});
}

void UIEffectComponent::ShowUIEffect(const std::string& effectPath,
                                     const std::shared_ptr<uikit::GoWrapper>& wrapper,
                                     EffectLoadCallback loadCallback) {
    Load(AssetUtility::GetEffectAsset(effectPath),
         EffectData{engine::Vector3(), std::move(loadCallback), wrapper});
}

void UIEffectComponent::ShowUIEffect(int effectId, const std::shared_ptr<uikit::GoWrapper>& wrapper,
                                     EffectLoadCallback loadCallback) {
    ShowUIEffect(effectId, wrapper, engine::Vector3(), std::move(loadCallback));
}

void UIEffectComponent::ShowUIEffect(int effectId, uikit::GGraph& graph, EffectLoadCallback loadCallback) {
    // Id 0 means no effect. Returning before the wrapper is made leaves the graph's present
    // content in place.
    if (effectId == 0) return;
    auto wrapper = std::make_shared<uikit::GoWrapper>();
    // The request refers to the wrapper only weakly, so after this method returns the effect
    // depends on the graph keeping it alive.
    graph.SetNativeObject(wrapper);
    ShowUIEffect(effectId, wrapper, engine::Vector3(), std::move(loadCallback));
}

void UIEffectComponent::Load(const std::string& assetPath, EffectData data) {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        fw::Log::Error("UIEffectComponent: there is no resource component to load '" + assetPath + "'.");
        return;
    }
    // Both callbacks share one request, so the position and user callback outlive this call until
    // the loader drops the callbacks.
    auto request = std::make_shared<EffectData>(std::move(data));
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [request](const std::string& assetName, std::shared_ptr<const fw::Asset> asset, float,
                                  const std::any&) {
        // The locked pointer keeps the wrapper alive to the end of this callback, even if the user
        // callback closes the form.
        std::shared_ptr<uikit::GoWrapper> wrapper = request->GoWrapper.lock();
        // The form that asked has closed: nothing to show the effect in.
        if (!wrapper) return;
        engine::Engine* engine = engine::Engine::Current();
        if (!asset || !asset->Prefab() || engine == nullptr) {
            if (request->LoadCallback) request->LoadCallback(nullptr);
            fw::Log::Warning("UIEffectComponent: '" + assetName + "' is not an effect prefab.");
            return;
        }
        engine::GameObject& clone = engine->GetWorld().Instantiate(asset->Prefab()->root);
        wrapper->SetWrapTarget(&clone);
        // A default vector means no position was asked for, and the clone keeps the one it has.
        // The overloads without a position rely on this.
        if (request->Pos != engine::Vector3()) clone.GetTransform().SetLocalPosition(request->Pos);
        // Called last, so the receiver gets a clone that is already wrapped and placed; null tells
        // it that the load failed.
        if (request->LoadCallback) request->LoadCallback(&clone);
    };
    callbacks.failure = [request](const std::string&, fw::LoadStatus, const std::string& errorMessage,
                                  const std::any&) {
        if (request->GoWrapper.expired()) return;
        if (request->LoadCallback) request->LoadCallback(nullptr);
        fw::Log::Warning(errorMessage);
    };
    resource->LoadAsset(assetPath, std::move(callbacks));
}

} // namespace game
