#pragma once
// The settings store ("Setting.*" keys). It lives in memory, is read from {data}/settings.json when the
// framework starts, and is written whole only by Save (and by the framework shutdown when something
// changed), through an atomic write: a crash never leaves half a file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

#include "framework/FrameworkComponent.h"

namespace fw {

class SettingComponent : public FrameworkComponent {
public:
    SettingComponent();

    // Where the store is kept; OnCreate sets {data}/settings.json of the current engine.
    void SetFilePath(std::filesystem::path path) { m_Path = std::move(path); }
    const std::filesystem::path& FilePath() const { return m_Path; }
    // Reads the file (a missing file is an empty store). A broken file is logged with its path and the
    // position of the error, moved aside as "settings.json.bad", and the store starts empty. False then.
    bool Load();
    // Writes the whole store. False when the write failed; the old file is left as it was. The first of
    // a run of failed saves logs an error naming the path, the save that succeeds after them one line.
    bool Save();
    // While saves are held, Save writes nothing and reports success. Releasing ends the hold and writes
    // the store when a save was asked for meanwhile or something changed since the last write (the
    // write's result; true when nothing needed writing). The start-up holds them, so that settings it
    // sets several times over are written once. The shutdown, the end of the run and a pause release.
    void HoldSaves() { m_Holding = true; }
    bool ReleaseSaves();
    bool SavesHeld() const { return m_Holding; }

    bool Has(std::string_view key) const;
    void Remove(std::string_view key);
    void RemoveAll();
    int Count() const;
    std::vector<std::string> AllKeys() const;

    // A getter gives the default when the key is missing or holds a value of another kind.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    bool IsDirty() const { return m_Dirty; }

    void OnCreate() override;
    // Saves what changed, so a restart reads the same values back.
    void FrameworkShutdown() override;
    // A run that ends, or an app sent to the background, before the hold is over writes what it held.
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

private:
    const nlohmann::ordered_json* Find(std::string_view key) const;
    void Put(std::string_view key, nlohmann::ordered_json value);

    std::filesystem::path m_Path;
    engine::JsonBox<nlohmann::ordered_json> m_Values;
    bool m_Dirty = false;
    bool m_SaveFailing = false; // the latest save failed (and said so)
    bool m_Holding = false;
    bool m_SaveAsked = false; // a save was asked for while holding
};

} // namespace fw
