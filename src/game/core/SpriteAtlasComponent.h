#pragma once
// Sprite atlases of engine-UI images by name: an atlas is loaded from the common atlas folder or from the
// folder of the current language, kept under its name (the first one stored under a name stays), handed
// out with its sprites, and unloaded. Each load ends with SpriteAtlasLoadSuccessEventArgs or
// SpriteAtlasLoadFailureEventArgs.
//
// An atlas asset ("*.spriteatlas") is {"format":"spriteatlas/1", "sprites":["name", ...]}; a file that
// does not read fails its load with its path and the position of the error.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/IReference.h"
#include "framework/resource/Asset.h"

namespace game {

struct Sprite {
    std::string Name;
};

class SpriteAtlas {
public:
    // Reads an atlas asset; throws std::runtime_error naming the asset and the position of the error.
    static std::shared_ptr<const SpriteAtlas> Parse(std::string_view text, const std::string& assetName);

    const std::vector<Sprite>& Sprites() const { return m_Sprites; }
    // The sprite of that name, or null.
    const Sprite* GetSprite(std::string_view spriteName) const;

private:
    std::vector<Sprite> m_Sprites;
};

// The request a load carries (pooled); clearing empties the name and drops the user data.
class SpriteAtlasInfo final : public fw::IReference {
public:
    void Clear() override {
        AtlasName.clear();
        UserData.reset();
    }
    std::string AtlasName;
    std::any UserData;
};

class SpriteAtlasComponent : public fw::FrameworkComponent {
public:
    SpriteAtlasComponent();

    // Asynchronous loads of "Assets/GameMain/UI/UIAtlas/Common/{name}.spriteatlas", or of the same in the
    // folder named after the current language.
    void LoadCommonSpriteAtlas(const std::string& atlasName, std::any userData = {});
    void LoadLocalizationSpriteAtlas(const std::string& atlasName, std::any userData = {});
    // The stored atlas, or null.
    std::shared_ptr<const SpriteAtlas> GetSpriteAtlas(const std::string& atlasName) const;
    // The sprite from the stored atlas, or null (no such atlas or sprite).
    const Sprite* GetSprite(const std::string& atlasName, std::string_view spriteName) const;
    // Releases the stored atlas through the resource manager and forgets it; one not stored logs an error.
    void UnloadSpriteAtlas(const std::string& atlasName);
    int SpriteAtlasCount() const { return static_cast<int>(m_SpriteAtlasDict.size()); }

private:
    struct Stored {
        std::shared_ptr<const SpriteAtlas> atlas;
        std::shared_ptr<const fw::Asset> asset;
    };
    void LoadSpriteAtlas(const std::string& assetName, const std::string& atlasName, std::any userData);

    std::map<std::string, Stored, std::less<>> m_SpriteAtlasDict;
};

} // namespace game
