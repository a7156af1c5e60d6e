/*
 * Stores baked animation records by prefab name, together with the animation textures that parsing
 * yields, and answers lookups for both. A load request ends in a success or failure game event,
 * either at once or from the resource component's callbacks. On success the bytes go to the
 * helper, which hands textures back to this component while the record goes into the dictionary.
 * The component offers itself to the instanced animation manager on start and withdraws on
 * destruction.
 */
#include "game/scene_art/loading/AnimGPUComponent.h"

#include "engine/GameObject.h"
#include "game/scene_art/loading/EnemyBody.h"

#include <any>

#include "engine/InstancedAnimationManager.h"
#include "engine/core/FormatError.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/scene_art/loading/AnimGPUDataHelper.h"
#include "game/scene_art/loading/AnimGPUDataLoadFailureEventArgs.h"
#include "game/scene_art/loading/AnimGPUDataLoadSuccessEventArgs.h"

namespace game {

namespace {
// The callback keeps a reference to the component, which owns the helper. It is built while the
// component is still being constructed, so the component may only be captured here, not used.
std::unique_ptr<AnimGPUDataHelper> MakeHelper(AnimGPUComponent& store) {
    return std::make_unique<AnimGPUDataHelper>([&store](std::shared_ptr<engine::AnimationTexture> texture) {
        store.AddAnimationTexture(std::move(texture));
    });
}
} // namespace

AnimGPUComponent::AnimGPUComponent() : m_AnimDataHelpr(MakeHelper(*this)) {
    SetFrameworkPriority(CustomComponentOrder::Of("AnimGPUComponent"));
}

AnimGPUComponent::~AnimGPUComponent() {
    // Repeats the withdrawal in OnDestroy, so the manager keeps no pointer to this object even
    // when it is deleted without that call.
    engine::InstancedAnimationManager::Instance().ForgetAnimData(this);
}

void AnimGPUComponent::OnStart() {
    if (enemyBody.Get() == nullptr) enemyBody = GetGameObject().GetComponent<EnemyBody>();
    FrameworkComponent::OnStart();
    // Registration comes after the framework's own start; OnDestroy withdraws in the reverse
    // order, before the framework part shuts down.
    engine::InstancedAnimationManager::Instance().UseAnimData(this);
}

void AnimGPUComponent::OnDestroy() {
    engine::InstancedAnimationManager::Instance().ForgetAnimData(this);
    FrameworkComponent::OnDestroy();
}

void AnimGPUComponent::LoadAnimData(const std::string& prefabName) {
    const std::string assetName = AssetUtility::GetAnimGpuBakedData(prefabName);
    // A model already held reports success inside this call, so listeners must be subscribed
    // before asking. A load still under way is not in the dictionary, and asking again starts
    // another.
    if (m_AnimaInfoDict.find(prefabName) != m_AnimaInfoDict.end()) {
        FireGameEvent(this, AnimGPUDataLoadSuccessEventArgs::Create(prefabName, assetName));
        return;
    }
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        // Reported through the same event as a failed load, so a waiting listener needs no
        // separate path.
        OnLoadAnimDataFailure(assetName, "the resource component is not running");
        return;
    }
    fw::LoadAssetCallbacks callbacks;
    // The load may finish after this component is gone, so the callback holds a reference it can
    // test instead of a bare pointer.
    callbacks.success = [self = engine::Ref<AnimGPUComponent>(this)](const std::string& name,
                                                                     std::shared_ptr<const fw::Asset> asset,
                                                                     float, const std::any& userData) {
        if (AnimGPUComponent* alive = self.Get()) {
            // The pointer form of any_cast yields null on a type mismatch instead of throwing; the
            // prefab name then becomes empty.
            const auto* model = std::any_cast<std::string>(&userData);
            alive->OnLoadAnimDataSuccess(name, asset.get(), model != nullptr ? *model : std::string());
        }
    };
    callbacks.failure = [self = engine::Ref<AnimGPUComponent>(this)](const std::string& name, fw::LoadStatus,
                                                                     const std::string& message,
                                                                     const std::any&) {
        if (AnimGPUComponent* alive = self.Get()) alive->OnLoadAnimDataFailure(name, message);
    };
    // The prefab name travels as a copy in the user data, because the success callback gets only
    // the asset name and the record is keyed by prefab.
    resource->LoadAsset(assetName, callbacks, std::any(prefabName));
}

void AnimGPUComponent::OnLoadAnimDataSuccess(const std::string& assetName, const fw::Asset* asset,
                                             const std::string& prefabName) {
    fw::Log::Debug("加载烘焙动画数据成功！assetName:" + assetName);
    if (asset == nullptr) {
        OnLoadAnimDataFailure(assetName, "the load gave no asset");
        return;
    }
    std::shared_ptr<engine::ModelAnimationInfo> record;
    try {
        record = m_AnimDataHelpr->ParseBytesData(prefabName, asset->Bytes(), assetName);
    } catch (const engine::FormatError& e) {
        // A broken file used to end the load without a word, so a start-up waiting for the model never
        // went on and never said why. It now fails like a file that cannot be loaded, naming what is
        // wrong and where, and leaves neither a record nor a texture behind.
        OnLoadAnimDataFailure(assetName, e.what());
        return;
    }
    // A second parse of one model keeps the first record (its textures were added all the same).
    m_AnimaInfoDict.emplace(prefabName, std::move(record));
    // Fired after the record is stored, so a listener can call GetAnimData straight away.
    FireGameEvent(this, AnimGPUDataLoadSuccessEventArgs::Create(prefabName, assetName));
}

void AnimGPUComponent::OnLoadAnimDataFailure(const std::string& assetName, const std::string& errorMessage) {
    fw::Log::Debug("加载烘焙动画数据失败！assetName:" + assetName);
    // Failure carries the asset name but no prefab name, so a listener has to match on the former.
    FireGameEvent(this, AnimGPUDataLoadFailureEventArgs::Create(assetName, errorMessage));
}

bool AnimGPUComponent::UnloadAnimData(std::string_view prefabName) {
    auto it = m_AnimaInfoDict.find(prefabName);
    if (it == m_AnimaInfoDict.end()) return false;
    // Drops only the dictionary's share: holders of the record keep it alive, and textures stay in
    // their list.
    m_AnimaInfoDict.erase(it);
    return true;
}

std::shared_ptr<const engine::ModelAnimationInfo> AnimGPUComponent::GetAnimData(std::string_view prefabName) {
    auto it = m_AnimaInfoDict.find(prefabName);
    if (it != m_AnimaInfoDict.end()) return it->second;
    // A miss is logged as an error, so this lookup suits models known to be loaded, not polling.
    fw::Log::Error("获取动画烘培数据失败！prefabName:" + std::string(prefabName));
    return nullptr;
}

void AnimGPUComponent::AddAnimationTexture(std::shared_ptr<engine::AnimationTexture> texture) {
    // Keeping null out of the list lets the name search below read each entry without a check.
    if (!texture) {
        fw::Log::Error("动画贴图数据为空！");
        return;
    }
    m_AnimTextureList.push_back(std::move(texture));
}

// The first match wins, so when a model is parsed twice the earlier texture of a name is the one
// found. New textures go to the end, which leaves earlier indices valid.
int AnimGPUComponent::FindAnimationTextureIndex(std::string_view name) const {
    for (size_t i = 0; i < m_AnimTextureList.size(); ++i)
        if (m_AnimTextureList[i]->name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<engine::AnimationTexture> AnimGPUComponent::GetAnimationTexture(std::string_view name) const {
    const int index = FindAnimationTextureIndex(name);
    // An unknown name gives null without a log entry, unlike GetAnimData.
    return index < 0 ? nullptr : m_AnimTextureList[static_cast<size_t>(index)];
}

} // namespace game
