#pragma once
// Resources: assets by path ("Assets/GameMain/...") read from the content root (a copy the resource
// updater wrote into the data folder wins), loaded with a priority and success and failure callbacks.
// A load never completes inside the call that asks for it: it completes in the loader step of a later
// frame (one frame later by default), on the main thread; loads that fall due together complete in
// request order. Editor and package modes read the same files; the updatable mode is reserved for the
// resource updater.
//
// In package mode (and not in editor mode) every file read from the shipped content, by this component
// or by any other reader of the engine's asset database, is checked against the content manifest beside
// the content (resource/ContentManifest.h): a file whose length or CRC-32 differs from its record fails
// its read, and so its load, naming the file with the expected and the found length; a file the manifest
// does not list is read with one warning; content without a manifest is read unchecked.
//
// Tests can switch, per path prefix, a delay in frames, a load that never completes, a forced failure,
// or a success without an object (the longest matching prefix wins).
#include <any>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetDatabase.h"
#include "framework/FrameworkComponent.h"
#include "framework/resource/Asset.h"
#include "framework/resource/ContentManifest.h"
#include "framework/resource/LoadAssetCallbacks.h"

namespace fw {

enum class ResourceMode { Unspecified = 0, Package = 1, Updatable = 2, UpdatableWhilePlaying = 3 };

class ResourceUpdater;

class ResourceComponent : public FrameworkComponent {
public:
    using LoadId = uint64_t;

    // One load asked for. The name views the process's one copy of it (engine::SharedName): a battle asks
    // for the same few prefabs thousands of times.
    struct LoadRecord {
        LoadId id;
        std::string_view assetName;
        int priority;
    };

    ResourceComponent();

    ResourceMode Mode() const { return m_Mode; }
    void SetMode(ResourceMode mode) { m_Mode = mode; }
    // Editor mode reads the asset files as they are in the project; here it reads the same content.
    bool EditorResourceMode() const { return m_EditorMode; }
    void SetEditorResourceMode(bool on) { m_EditorMode = on; }
    // The variant of the assets that come in several variants (the localized ones: "zh-cn", "en-us",
    // ...); empty until the game sets one. The shipped content has one variant of everything, so the
    // variant is kept for what reads it and changes no load.
    const std::string& CurrentVariant() const { return m_CurrentVariant; }
    void SetCurrentVariant(std::string variant) { m_CurrentVariant = std::move(variant); }

    // Completes in the loader step of the next frame.
    void InitResources(std::function<void()> callback);
    bool ResourcesInitialised() const { return m_Initialised; }

    // Asks for an asset; the outcome arrives through the callbacks in a later frame.
    LoadId LoadAsset(std::string assetName, int priority, LoadAssetCallbacks callbacks,
                     std::any userData = {});
    LoadId LoadAsset(std::string assetName, LoadAssetCallbacks callbacks, std::any userData = {}) {
        return LoadAsset(std::move(assetName), 0, std::move(callbacks), std::move(userData));
    }
    // Whether the asset's file exists.
    bool HasAsset(std::string_view assetName) const;
    // Releases one load of the asset; once every load of it is released it leaves the cache.
    void UnloadAsset(const std::shared_ptr<const Asset>& asset);
    // Drops every cached asset that nothing outside the cache still holds.
    void UnloadUnused(bool performGC);
    int UnloadUnusedCount() const { return m_UnloadUnusedCount; }
    int LoadingAssetCount() const { return static_cast<int>(m_Pending.size()); }
    int CachedAssetCount() const { return static_cast<int>(m_Cache.size()); }

    // Reads an asset's bytes at once, with the same files and forced failures as LoadAsset (for the
    // loaders that read synchronously, the data tables). Empty with `error` set on failure.
    std::optional<std::vector<uint8_t>> ReadAssetBytes(std::string_view assetName, std::string* error) const;

    // ---- Test switches, per path prefix ----
    void SetLoadDelay(std::string prefix, int frames);
    void SetNeverComplete(std::string prefix);
    void SetForcedFailure(std::string prefix, std::string message = "forced failure");
    void SetCompleteWithoutAsset(std::string prefix);
    void ClearTestSwitches() { m_Switches.clear(); }
    // Every load asked for, in request order.
    const std::deque<LoadRecord>& LoadRecords() const { return m_Records; }

    // The updatable mode's updater (resource/ResourceUpdater.h), made on first use with the engine's HTTP
    // client, the read-write folder "{data}/resources", the content root and the event pool; it moves on
    // in this component's loader step.
    ResourceUpdater& Updater();

    // Where files are read; by default the asset database of the running engine.
    void SetAssetDatabase(engine::AssetDatabase* assets);
    // The database loads read from (null without one and without a running engine); for the loaders
    // that read an asset an already loaded one names at once.
    engine::AssetDatabase* Assets() const;

    // The content manifest's verdict on bytes read from the shipped content in contentRoot: empty when they
    // may be used, else why not. Reads the manifest on first use.
    std::string CheckShippedFile(const std::filesystem::path& contentRoot, std::string_view assetName,
                                 std::span<const uint8_t> bytes);

    void OnCreate() override;
    void OnDestroy() override;

    // Reads "resourceMode" ("Package", "Updatable", ...) and "editorResourceMode" when the scene gives them.
    void Load(const nlohmann::json& fields) override;

    FrameworkStage Stage() const override { return FrameworkStage::Loaders; }
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Pending loads are dropped without callbacks, and the cache is emptied.
    void FrameworkShutdown() override;

private:
    // Loads pending at once whose room the list keeps after they are done.
    static constexpr size_t kKeptPendingRoom = 16;
    struct Switch {
        enum class Kind { Delay, Never, Fail, Empty };
        Kind kind;
        int frames = 1;
        std::string message;
    };
    struct Pending {
        LoadId id;
        std::string assetName;
        int priority;
        LoadAssetCallbacks callbacks;
        std::any userData;
        uint64_t dueAt; // update count at which it completes; 0 never
        std::chrono::steady_clock::time_point started;
        std::string forcedMessage;
        bool forcedEmpty = false;
        bool forcedFail = false;
    };
    struct Cached {
        std::shared_ptr<const Asset> asset;
        int loads = 0;
    };

    const Switch* Match(std::string_view assetName) const;
    void AddSwitch(std::string prefix, Switch sw);
    // Reads and parses; null with status and message set on failure.
    std::shared_ptr<const Asset> Read(const std::string& assetName, LoadStatus& status, std::string& message);
    void Complete(Pending& load);
    // Puts the manifest check on the asset database files are read from.
    void InstallContentCheck();

    ResourceMode m_Mode = ResourceMode::Package;
    bool m_EditorMode = false;
    std::string m_CurrentVariant;
    bool m_Initialised = false;
    std::vector<std::function<void()>> m_InitCallbacks;
    uint64_t m_InitDueAt = 0;
    uint64_t m_Updates = 0;
    LoadId m_NextId = 1;
    std::vector<Pending> m_Pending;
    // Grown in blocks, not by doubling: it holds every load of the run.
    std::deque<LoadRecord> m_Records;
    std::vector<std::pair<std::string, Switch>> m_Switches;
    std::map<std::string, Cached, std::less<>> m_Cache;
    int m_UnloadUnusedCount = 0;
    engine::AssetDatabase* m_Assets = nullptr;
    std::shared_ptr<ResourceUpdater> m_Updater;

    // The manifest check the asset database holds while the component lives, and the manifest, read on
    // the first check after each start (and again for other content).
    std::shared_ptr<const engine::AssetDatabase::ContentCheck> m_Check;
    std::filesystem::path m_ManifestRoot;
    enum class ManifestState { NotRead, Absent, Present, Broken };
    ManifestState m_ManifestState = ManifestState::NotRead;
    ContentManifest m_Manifest;
    std::string m_ManifestFault;
    std::set<std::string, std::less<>> m_Unlisted; // warned once each
};

} // namespace fw

ENGINE_ENUM_TRAITS(fw::ResourceMode, Unspecified, Package, Updatable, UpdatableWhilePlaying)
