#pragma once
// The engine-level key-value store (distinct from the framework's settings). It lives in
// "{data}/engine_store.json", is read when the store is made and written whole on Save().
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/FileSystem.h"

namespace engine {

class KeyValueStore {
public:
    // Loads "{dataRoot}/engine_store.json" when it exists. A corrupt file is logged with its path,
    // kept aside as "engine_store.json.bad" and the store starts empty.
    explicit KeyValueStore(std::filesystem::path dataRoot);

    static constexpr const char* FileName = "engine_store.json";

    bool HasKey(std::string_view key) const;
    // A key holding a value of another kind reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the whole store atomically; a failure is logged and returned, and the old file stays.
    FileResult Save();

    const std::filesystem::path& FilePath() const { return m_Path; }
    size_t Count() const { return m_Values.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::filesystem::path m_Path;
    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace engine
