#pragma once
// Assets of a test's own over the shipped content: the files a test writes are kept under a data root
// made for it, whose copies an asset database reads before the shipped files, and the resource
// component loads from that database until the fixture ends. The data root goes with the fixture.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "framework/ResourceComponent.h"

namespace game::fixtureassets {

class FixtureAssets {
public:
    FixtureAssets(engine::Engine& engine, fw::ResourceComponent& resources,
                  const std::filesystem::path& content)
        : m_Resources(resources), m_Root(FreshRoot()) {
        m_Assets =
            std::make_unique<engine::AssetDatabase>(content, m_Root, engine.Components(), engine.Layers());
        m_Resources.SetAssetDatabase(m_Assets.get());
    }
    ~FixtureAssets() {
        m_Resources.SetAssetDatabase(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    FixtureAssets(const FixtureAssets&) = delete;
    FixtureAssets& operator=(const FixtureAssets&) = delete;

    // The asset at that path ("Assets/GameMain/...") reads as the text from now on.
    void Write(std::string_view assetPath, std::string_view text) {
        const std::filesystem::path file = m_Root / "resources" / std::string(assetPath);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        m_Assets->ClearCache();
    }

private:
    static std::filesystem::path FreshRoot() {
        static std::atomic<int> serial{0};
        std::filesystem::path root =
            std::filesystem::temp_directory_path() /
            ("fixture-assets-" + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1)));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        return root;
    }

    fw::ResourceComponent& m_Resources;
    std::filesystem::path m_Root;
    std::unique_ptr<engine::AssetDatabase> m_Assets;
};

} // namespace game::fixtureassets
