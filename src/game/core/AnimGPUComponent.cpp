/*
 * Keeps baked animation bytes by model name and reports the outcome of a load through events.
 * LoadAnimData tries the map first and otherwise asks the resource component, whose callbacks
 * store the bytes before firing success. A listener can therefore call AnimData at once.
 */
#include "game/core/AnimGPUComponent.h"

#include <memory>

#include "framework/EventComponent.h"
#include "framework/ReferencePool.h"
#include "framework/ResourceComponent.h"
#include "game/core/AnimGPUDataLoadFailureEventArgs.h"
#include "game/core/AnimGPUDataLoadSuccessEventArgs.h"
#include "game/core/AssetUtility.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"

namespace game {

AnimGPUComponent::AnimGPUComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("AnimGPUComponent"));
}

// Gives null until a load has succeeded. Later insertions do not move a map's entries, so they
// leave the pointer valid.
const std::vector<uint8_t>* AnimGPUComponent::AnimData(std::string_view prefabName) const {
    auto it = m_AnimData.find(prefabName);
    return it == m_AnimData.end() ? nullptr : &it->second;
}

void AnimGPUComponent::LoadAnimData(const std::string& prefabName) {
    const std::string assetName = AssetUtility::GetAnimGpuBakedData(prefabName);
    // Checked before the resource component, so a model already kept succeeds even without one.
    if (HasAnimData(prefabName)) {
        FireGameEvent(this, AnimGPUDataLoadSuccessEventArgs::Create(prefabName, assetName));
        return;
    }
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        FireGameEvent(this,
                      AnimGPUDataLoadFailureEventArgs::Create(assetName, "Resource component is invalid."));
        return;
    }
    fw::LoadAssetCallbacks callbacks;
    // The callback uses this, so the component must still exist when it runs. The model name is
    // captured because the callback receives only the asset name.
    callbacks.success = [this, prefabName](const std::string& name, std::shared_ptr<const fw::Asset> asset,
                                           float, const std::any&) {
        if (!asset || asset->Bytes().empty()) {
            FireGameEvent(this, AnimGPUDataLoadFailureEventArgs::Create(name, "the baked data is empty"));
            return;
        }
        // emplace keeps an existing entry, so a second load of the same model does not replace
        // bytes that a caller may be pointing at.
        m_AnimData.emplace(prefabName, asset->Bytes());
        FireGameEvent(this, AnimGPUDataLoadSuccessEventArgs::Create(prefabName, name));
    };
    callbacks.failure = [this](const std::string& name, fw::LoadStatus, const std::string& message,
                               const std::any&) {
        FireGameEvent(this, AnimGPUDataLoadFailureEventArgs::Create(name, message));
    };
    resource->LoadAsset(assetName, callbacks);
}

} // namespace game
