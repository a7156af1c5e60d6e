#pragma once
// The shipped game configuration with some members changed, installed as the game's configuration
// component on a harness's root for one test.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "game/core/GameEntry.h"
#include "game/data/DataAssetSource.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "support/TestPaths.h"

namespace game::test {

struct ConfigFixture {
    // Patch changes the shipped document before it is parsed.
    ConfigFixture(engine::GameObject& root, const std::function<void(nlohmann::json&)>& patch = {}) {
        const AssetBytes shipped = DataAssetSource::ReadFile(std::string(test_paths::SourceContent()) + "/" +
                                                             GameConfigComponent::DefaultConfigAsset);
        nlohmann::json document = nlohmann::json::parse(shipped.bytes.begin(), shipped.bytes.end());
        if (patch) patch(document);
        const std::string text = document.dump();
        DataAssetSource::SetReader([text](std::string_view) {
            AssetBytes bytes;
            bytes.ok = true;
            bytes.bytes.assign(text.begin(), text.end());
            return bytes;
        });
        component = &root.AddComponent<GameConfigComponent>();
        component->InitAssetData();
        DataAssetSource::ResetReader();
        GameEntry::SetGameConfig(component);
    }
    ~ConfigFixture() { GameEntry::SetGameConfig(nullptr); }

    const GameConfigInfo& Info() const { return *component->GameConfigInfo(); }

    GameConfigComponent* component = nullptr;
};

} // namespace game::test
