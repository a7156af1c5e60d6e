/*
 * Loads sprite atlases, JSON texts that list sprite names, and keeps them in a dictionary under
 * their atlas name. A request becomes an asset path and a pair of callbacks for the resource
 * component; on success the text is parsed, stored and announced by an event, while a load or
 * parse error ends in the failure event. Lookups only read the dictionary, so they give null until
 * the success callback has stored the atlas.
 */
#include "game/core/SpriteAtlasComponent.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Ref.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/ReferencePool.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/SpriteAtlasLoadFailureEventArgs.h"
#include "game/core/SpriteAtlasLoadSuccessEventArgs.h"

namespace game {

// Gives a complete atlas or throws; a half-filled one never gets out. Each error starts with the
// asset name, because the message is passed on as it is in the failure event.
std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(std::string_view text, const std::string& assetName) {
    nlohmann::json doc;
    try {
        doc = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        throw std::runtime_error(assetName + ": " + e.what());
    }
    auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != "spriteatlas/1")
        throw std::runtime_error(assetName + ": member 'format' must be \"spriteatlas/1\"");
    // Getting past the format test proves that the document is an object, so it is not tested
    // again.
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array())
        throw std::runtime_error(assetName + ": member 'sprites' must be an array of sprite names");
    auto atlas = std::make_shared<SpriteAtlas>();
    for (size_t i = 0; i < sprites->size(); ++i) {
        if (!(*sprites)[i].is_string())
            throw std::runtime_error(assetName + ": member 'sprites[" + std::to_string(i) +
                                     "]' is not a name (text)");
        // Names are not checked for duplicates. GetSprite returns the first match, so for a, b, a
        // it gives the entry at index 0.
        atlas->m_Sprites.push_back(Sprite{(*sprites)[i].get<std::string>()});
    }
    return atlas;
}

// The pointer leads into the atlas's own list, so it is valid only while the atlas is alive.
const Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const Sprite& sprite : m_Sprites)
        if (sprite.Name == spriteName) return &sprite;
    return nullptr;
}

SpriteAtlasComponent::SpriteAtlasComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("SpriteAtlasComponent"));
}

void SpriteAtlasComponent::LoadCommonSpriteAtlas(const std::string& atlasName, std::any userData) {
    LoadSpriteAtlas(AssetUtility::GetCommonSpriteAtlasAsset(atlasName), atlasName, std::move(userData));
}

void SpriteAtlasComponent::LoadLocalizationSpriteAtlas(const std::string& atlasName, std::any userData) {
    LoadSpriteAtlas(AssetUtility::GetLocalizationSpriteAtlasAsset(atlasName), atlasName, std::move(userData));
}

void SpriteAtlasComponent::LoadSpriteAtlas(const std::string& assetName, const std::string& atlasName,
                                           std::any userData) {
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        fw::Log::Error("SpriteAtlasComponent: there is no resource component to load '" + assetName + "'.");
        return;
    }
    // The request goes back to its pool when the load has answered (or was dropped).
    std::shared_ptr<SpriteAtlasInfo> info(fw::ReferencePool::Acquire<SpriteAtlasInfo>(),
                                          [](SpriteAtlasInfo* p) { fw::ReferencePool::Release(p); });
    info->AtlasName = atlasName;
    info->UserData = std::move(userData);
    // Shared by both ways of failing: a parse error in the success callback and a failed load.
    auto fail = [](const std::string& name, const SpriteAtlasInfo& request, const std::string& message) {
        if (fw::EventComponent* events = GameEntry::Event())
            events->Fire(nullptr, SpriteAtlasLoadFailureEventArgs::Create(name, request.AtlasName, message,
                                                                          request.UserData));
    };
    fw::LoadAssetCallbacks callbacks;
    engine::Ref<SpriteAtlasComponent> self(this);
    callbacks.success = [self, info, fail](const std::string& name, std::shared_ptr<const fw::Asset> asset,
                                           float duration, const std::any&) {
        SpriteAtlasComponent* component = self.Get();
        // The load may answer after the component has gone; the handle is then null and the answer
        // is dropped with no event.
        if (component == nullptr) return;
        std::shared_ptr<const SpriteAtlas> atlas;
        if (asset) {
            try {
                atlas = SpriteAtlas::Parse(asset->Text(), name);
            } catch (const std::exception& e) {
                fail(name, *info, e.what());
                return;
            }
        }
        auto& stored = component->m_SpriteAtlasDict;
        // The first atlas stored under a name stays, which keeps sprite pointers already handed
        // out valid. A later load of the same name, common or localized, changes nothing here but
        // still fires its success event.
        if (!stored.count(info->AtlasName)) stored[info->AtlasName] = Stored{atlas, asset};
        if (fw::EventComponent* events = GameEntry::Event())
            events->Fire(nullptr, SpriteAtlasLoadSuccessEventArgs::Create(name, info->AtlasName, duration,
                                                                          info->UserData));
    };
    // This callback holds no handle to the component, since reporting a failure needs only the
    // request.
    callbacks.failure = [info, fail](const std::string& name, fw::LoadStatus, const std::string& message,
                                     const std::any&) { fail(name, *info, message); };
    resource->LoadAsset(assetName, std::move(callbacks));
}

std::shared_ptr<const SpriteAtlas> SpriteAtlasComponent::GetSpriteAtlas(const std::string& atlasName) const {
    auto it = m_SpriteAtlasDict.find(atlasName);
    return it != m_SpriteAtlasDict.end() ? it->second.atlas : nullptr;
}

const Sprite* SpriteAtlasComponent::GetSprite(const std::string& atlasName,
                                              std::string_view spriteName) const {
    // The local share ends on return, so the sprite pointer then relies on the dictionary or
    // another holder keeping the atlas; do not keep it past UnloadSpriteAtlas.
    std::shared_ptr<const SpriteAtlas> atlas = GetSpriteAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void SpriteAtlasComponent::UnloadSpriteAtlas(const std::string& atlasName) {
    auto it = m_SpriteAtlasDict.find(atlasName);
    if (it == m_SpriteAtlasDict.end()) {
        fw::Log::Error("The sprite atlas can't unload.Beacause it is not loaded！");
        return;
    }
    // The entry can hold a null asset when the load answered without one; there is then nothing to
    // give back, but the entry is still erased. The erase comes last because it invalidates the
    // iterator used here.
    if (fw::ResourceComponent* resource = GameEntry::Resource())
        if (it->second.asset) resource->UnloadAsset(it->second.asset);
    m_SpriteAtlasDict.erase(it);
}

} // namespace game
