/*
 * Queues asset requests and completes them later in the loader step, reading, parsing and caching
 * as it goes. LoadAsset stamps each Pending with the update count at which it falls due;
 * FrameworkUpdate advances that count, takes out the due entries, and Complete runs Read and then
 * one of the two callbacks. m_Updates is the clock shared by loads and init callbacks, and m_Cache
 * counts the unreleased loads of a name. Bytes come from the database that Assets() picks, where
 * InstallContentCheck has put CheckShippedFile, so the manifest is consulted inside the database's
 * own reads.
 */
#include "framework/ResourceComponent.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/SharedName.h"
#include "framework/FrameworkEntry.h"
#include "framework/resource/ResourceUpdater.h"

namespace fw {

// An absent key keeps the current value. The keys are applied in turn, so a bad editorResourceMode
// throws with the new resourceMode already stored.
void ResourceComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("resourceMode"); it != fields.end()) {
        if (!it->is_string()) throw std::runtime_error("resourceMode must be a text");
        auto mode = engine::TryParseEnum<ResourceMode>(it->get<std::string>());
        if (!mode)
            throw std::runtime_error("resourceMode " + engine::JsonText::Quoted(it->get<std::string>()) +
                                     " is not a resource mode");
        m_Mode = *mode;
    }
    if (auto it = fields.find("editorResourceMode"); it != fields.end()) {
        if (!it->is_boolean()) throw std::runtime_error("editorResourceMode must be true or false");
        m_EditorMode = it->get<bool>();
    }
}

// The check reaches this object through the captured pointer, so it must not run once the
// component is gone.
ResourceComponent::ResourceComponent()
    : m_Check(std::make_shared<const engine::AssetDatabase::ContentCheck>(
          [this](const std::filesystem::path& contentRoot, std::string_view assetName,
                 std::span<const uint8_t> bytes) {
              return CheckShippedFile(contentRoot, assetName, bytes);
          })) {}

void ResourceComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    InstallContentCheck();
}

// With m_Check empty, InstallContentCheck does nothing, so a later SetAssetDatabase cannot hand
// out a check that points to a destroyed component.
void ResourceComponent::OnDestroy() {
    m_Check.reset();
    FrameworkComponent::OnDestroy();
}

void ResourceComponent::SetAssetDatabase(engine::AssetDatabase* assets) {
    m_Assets = assets;
    InstallContentCheck();
}

void ResourceComponent::InstallContentCheck() {
    engine::AssetDatabase* assets = Assets();
    if (assets != nullptr && m_Check) assets->SetContentCheck(m_Check);
}

// An empty result lets the read go on; a text is the reason it fails. Mode and editor flag are
// looked at on each call, so a change applies from the next read. The manifest's state is
// remembered, Absent and Broken included, so either is logged once and not retried for each file.
std::string ResourceComponent::CheckShippedFile(const std::filesystem::path& root, std::string_view assetName,
                                                std::span<const uint8_t> bytes) {
    // Editor mode reads the project's files as they are being edited; the updatable mode checks its
    // files against the version list it downloads.
    if (m_Mode != ResourceMode::Package || m_EditorMode) return {};
    // The remembered state belongs to one content root. A different root drops it with the warned
    // names, so its manifest is read and its unlisted files are warned about afresh.
    if (root != m_ManifestRoot) {
        m_ManifestRoot = root;
        m_ManifestState = ManifestState::NotRead;
        m_Unlisted.clear();
    }
    if (m_ManifestState == ManifestState::NotRead) {
        try {
            if (m_Manifest.Read(root)) {
                m_ManifestState = ManifestState::Present;
            } else {
                m_ManifestState = ManifestState::Absent;
                engine::Logger::Write(engine::LogLevel::Info,
                                      "The content in " + root.string() +
                                          " has no manifest: its files are read unchecked.");
            }
        } catch (const std::exception& e) {
            m_ManifestState = ManifestState::Broken;
            m_ManifestFault = e.what();
            engine::Logger::Write(engine::LogLevel::Fatal,
                                  "Cannot use the content manifest: " + m_ManifestFault);
        }
    }
    switch (m_ManifestState) {
    case ManifestState::Absent:
        return {};
    case ManifestState::Broken:
        return std::string(assetName) + " cannot be checked: " + m_ManifestFault;
    default:
        break;
    }
    std::string why;
    switch (m_Manifest.Check(assetName, bytes, &why)) {
    case ContentManifest::Verdict::Match:
        return {};
    case ContentManifest::Verdict::Mismatch:
        return why;
    case ContentManifest::Verdict::Unlisted:
        if (m_Unlisted.emplace(assetName).second)
            engine::Logger::Write(engine::LogLevel::Warning,
                                  std::string(assetName) +
                                      " is not in the content manifest; it is read unchecked.");
        return {};
    }
    return {};
}

// Waiting callbacks share one due count: asked for with m_Updates at 4, they run in the update
// that raises it to 5.
void ResourceComponent::InitResources(std::function<void()> callback) {
    m_InitCallbacks.push_back(std::move(callback));
    m_InitDueAt = m_Updates + 1;
}

ResourceComponent::LoadId ResourceComponent::LoadAsset(std::string assetName, int priority,
                                                       LoadAssetCallbacks callbacks, std::any userData) {
    const LoadId id = m_NextId++;
    m_Records.push_back({id, engine::SharedName(assetName), priority});
    Pending load{id,
                 std::move(assetName),
                 priority,
                 std::move(callbacks),
                 std::move(userData),
                 m_Updates + 1,
                 std::chrono::steady_clock::now(),
                 {},
                 false,
                 false};
    // With m_Updates at 10 a plain load is due at 11, a delay of 3 gives 13, and a delay of 0 is
    // raised to 1 and gives 11. Never stores 0, which FrameworkUpdate treats as a marker, not as a
    // count already passed. Failures are just marked here, so they too arrive in a later update.
    if (const Switch* sw = Match(load.assetName)) {
        switch (sw->kind) {
        case Switch::Kind::Delay:
            load.dueAt = m_Updates + static_cast<uint64_t>(sw->frames < 1 ? 1 : sw->frames);
            break;
        case Switch::Kind::Never:
            load.dueAt = 0;
            break;
        case Switch::Kind::Fail:
            load.forcedFail = true;
            load.forcedMessage = sw->message;
            break;
        case Switch::Kind::Empty:
            load.forcedEmpty = true;
            break;
        }
    }
    m_Pending.push_back(std::move(load));
    return id;
}

bool ResourceComponent::HasAsset(std::string_view assetName) const {
    if (m_Cache.find(assetName) != m_Cache.end()) return true;
    engine::AssetDatabase* assets = Assets();
    return assets != nullptr && assets->Exists(assetName);
}

void ResourceComponent::UnloadAsset(const std::shared_ptr<const Asset>& asset) {
    if (!asset) return;
    auto it = m_Cache.find(asset->Name());
    // The same name is not enough. A holder may release an object from before a shutdown emptied
    // the cache, while a newer load has cached another one under that name, whose count must stay
    // untouched.
    if (it == m_Cache.end() || it->second.asset != asset) return;
    if (--it->second.loads <= 0) m_Cache.erase(it);
}

void ResourceComponent::UnloadUnused(bool performGC) {
    (void)performGC;
    ++m_UnloadUnusedCount;
    for (auto it = m_Cache.begin(); it != m_Cache.end();) {
        // A use count of 1 is the cache's own pointer. The loads counter is ignored, so an asset
        // with unreleased loads still goes once its holders have let go.
        if (it->second.asset.use_count() == 1)
            it = m_Cache.erase(it);
        else
            ++it;
    }
}

std::optional<std::vector<uint8_t>> ResourceComponent::ReadAssetBytes(std::string_view assetName,
                                                                      std::string* error) const {
    auto fail = [&](std::string message) -> std::optional<std::vector<uint8_t>> {
        if (error != nullptr) *error = std::move(message);
        return std::nullopt;
    };
    // Of the test switches, Fail alone applies to a read that returns at once. The cache is
    // neither searched nor filled here.
    if (const Switch* sw = Match(assetName); sw != nullptr && sw->kind == Switch::Kind::Fail)
        return fail(sw->message + ": " + std::string(assetName));
    engine::AssetDatabase* assets = Assets();
    if (assets == nullptr)
        return fail("asset not found: " + std::string(assetName) + " (no engine is running)");
    std::string why;
    auto bytes = assets->ReadBytes(assetName, &why);
    if (!bytes) return fail(std::move(why));
    return bytes;
}

void ResourceComponent::SetLoadDelay(std::string prefix, int frames) {
    AddSwitch(std::move(prefix), Switch{Switch::Kind::Delay, frames, {}});
}
void ResourceComponent::SetNeverComplete(std::string prefix) {
    AddSwitch(std::move(prefix), Switch{Switch::Kind::Never, 0, {}});
}
void ResourceComponent::SetForcedFailure(std::string prefix, std::string message) {
    AddSwitch(std::move(prefix), Switch{Switch::Kind::Fail, 1, std::move(message)});
}
void ResourceComponent::SetCompleteWithoutAsset(std::string prefix) {
    AddSwitch(std::move(prefix), Switch{Switch::Kind::Empty, 1, {}});
}

// A prefix has one switch at a time: a failure set on a prefix that had a delay replaces the
// delay.
void ResourceComponent::AddSwitch(std::string prefix, Switch sw) {
    for (auto& [p, existing] : m_Switches)
        if (p == prefix) {
            existing = std::move(sw);
            return;
        }
    m_Switches.emplace_back(std::move(prefix), std::move(sw));
}

// With switches on "Assets/" (7 characters) and "Assets/UI/" (10), a name under the second takes
// that one, whichever was added first. The null test lets an empty prefix match, since its length
// 0 is not greater than the starting 0. The pointer leads into m_Switches and holds until that
// list changes.
const ResourceComponent::Switch* ResourceComponent::Match(std::string_view assetName) const {
    const Switch* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [prefix, sw] : m_Switches)
        if (assetName.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &sw;
            bestLength = prefix.size();
        }
    return best;
}

engine::AssetDatabase* ResourceComponent::Assets() const {
    if (m_Assets != nullptr) return m_Assets;
    if (FrameworkEntry* entry = Entry(); entry != nullptr && entry->GetEngine() != nullptr)
        return &entry->GetEngine()->Assets();
    engine::Engine* current = engine::Engine::Current();
    return current != nullptr ? &current->Assets() : nullptr;
}

// Status is written on failure alone, so the caller must pass it in as Success, as Complete does.
// A cache hit shares the same object and counts one more load.
std::shared_ptr<const Asset> ResourceComponent::Read(const std::string& assetName, LoadStatus& status,
                                                     std::string& message) {
    if (auto it = m_Cache.find(assetName); it != m_Cache.end()) {
        ++it->second.loads;
        return it->second.asset;
    }
    engine::AssetDatabase* assets = Assets();
    if (assets == nullptr) {
        status = LoadStatus::NotReady;
        message = "asset not found: " + assetName + " (no engine is running)";
        return nullptr;
    }
    auto bytes = assets->ReadBytes(assetName, &message);
    if (!bytes) {
        // A file that exists but could not be read, for instance because the manifest check
        // refused it, counts as AssetError and not as Missing.
        status = assets->Exists(assetName) ? LoadStatus::AssetError : LoadStatus::Missing;
        return nullptr;
    }
    const AssetKind kind = Asset::KindOf(assetName);
    auto asset = std::make_shared<Asset>(assetName, kind, std::move(*bytes));
    try {
        switch (kind) {
        case AssetKind::Prefab:
            asset->SetPrefab(assets->LoadPrefab(assetName));
            break;
        case AssetKind::Scene:
            asset->SetScene(assets->LoadScene(assetName));
            break;
        case AssetKind::Material:
            asset->SetMaterial(assets->LoadMaterial(assetName));
            break;
        case AssetKind::Text:
        case AssetKind::Clip:
            break;
        }
    } catch (const std::exception& e) {
        status = LoadStatus::AssetError;
        message = e.what();
        return nullptr;
    }
    // Stored after parsing has succeeded, so a failed load leaves no entry and the next request
    // tries again.
    m_Cache[assetName] = Cached{asset, 1};
    return asset;
}

void ResourceComponent::Complete(Pending& load) {
    const float duration =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - load.started).count();
    LoadStatus status = LoadStatus::Success;
    std::string message;
    std::shared_ptr<const Asset> asset;
    // Both forced outcomes skip Read and leave the cache alone. A forced empty load keeps Success,
    // so its success callback gets a null asset.
    if (load.forcedFail) {
        status = LoadStatus::AssetError;
        message = load.forcedMessage + ": " + load.assetName;
    } else if (!load.forcedEmpty) {
        asset = Read(load.assetName, status, message);
    }
    const std::string unit = "ResourceComponent.LoadAsset(" + load.assetName + ")";
    if (status == LoadStatus::Success) {
        if (load.callbacks.success)
            engine::RunGuarded(
                unit, [&] { load.callbacks.success(load.assetName, asset, duration, load.userData); });
    } else if (load.callbacks.failure) {
        engine::RunGuarded(unit,
                           [&] { load.callbacks.failure(load.assetName, status, message, load.userData); });
    }
}

void ResourceComponent::FrameworkUpdate(float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
    ++m_Updates;
    if (!m_InitCallbacks.empty() && m_Updates >= m_InitDueAt) {
        m_Initialised = true;
        // The list is taken out before the calls, so a callback may call InitResources again; that
        // request lands in the emptied member and waits for the next update.
        auto callbacks = std::move(m_InitCallbacks);
        m_InitCallbacks.clear();
        for (auto& callback : callbacks)
            if (callback) engine::RunGuarded("ResourceComponent.InitResources", callback);
    }
    // Loads asked for by a callback below wait for a later frame: only the due ones of this snapshot run.
    // One pass moves them out and closes the gaps, both in the order the loads were asked for.
    std::vector<Pending> due;
    // kept marks the slot for the next load that stays. With A due, B waiting and C due, B moves
    // to slot 0, kept ends at 1 and the erase drops the rest. Comparing it with the iterator
    // avoids moving an entry onto itself.
    auto kept = m_Pending.begin();
    for (auto it = m_Pending.begin(); it != m_Pending.end(); ++it) {
        if (it->dueAt != 0 && it->dueAt <= m_Updates) {
            due.push_back(std::move(*it));
        } else {
            if (kept != it) *kept = std::move(*it);
            ++kept;
        }
    }
    m_Pending.erase(kept, m_Pending.end());
    // A wave asks for hundreds of loads in one frame; the room they took is not kept once all are done.
    if (m_Pending.empty() && m_Pending.capacity() > kKeptPendingRoom) std::vector<Pending>().swap(m_Pending);
    for (Pending& load : due)
        Complete(load);
    if (m_Updater) m_Updater->Update();
}

// Load records, test switches and the id and update counters are left alone, so ids go on rising
// after a restart.
void ResourceComponent::FrameworkShutdown() {
    if (m_Updater) m_Updater->Cancel();
    // A restart reads the manifest again.
    m_ManifestState = ManifestState::NotRead;
    m_Unlisted.clear();
    m_Pending.clear();
    m_InitCallbacks.clear();
    m_Cache.clear();
}

} // namespace fw
