#pragma once
// The look presets that scene configurations name by asset path, each read once from its
// "preset/1" file and then shared:
//     {"format":"preset/1", "class":"IWeather", "fields":{"isFog":false, ...}}
// A preset that cannot be read, is broken (a member missing, unknown or of the wrong type), or is of
// another class than the configuration expects throws SceneConfigError naming the preset's path (and
// the member with its byte).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/sceneconfig/ScenePreset.h"

namespace game {

class ScenePresetLibrary {
public:
    static constexpr std::string_view Format = "preset/1";

    // Reads a file's bytes by asset path; empty with `error` set when it cannot.
    using ByteReader =
        std::function<std::optional<std::vector<uint8_t>>(std::string_view assetPath, std::string* error)>;

    explicit ScenePresetLibrary(ByteReader reader = {}) : m_Reader(std::move(reader)) {}
    void SetReader(ByteReader reader) { m_Reader = std::move(reader); }

    // The preset of class T at the path, read on first use.
    template <class T> std::shared_ptr<const T> Get(const std::string& assetPath) {
        return std::static_pointer_cast<const T>(Load(assetPath, T::Class));
    }
    // A preset parsed from its file's text (no caching).
    static std::shared_ptr<const ScenePreset> Parse(std::string_view text, const std::string& assetPath);

    int Count() const { return static_cast<int>(m_Presets.size()); }
    void Clear() { m_Presets.clear(); }

private:
    std::shared_ptr<const ScenePreset> Load(const std::string& assetPath, std::string_view expectedClass);

    ByteReader m_Reader;
    std::map<std::string, std::shared_ptr<const ScenePreset>, std::less<>> m_Presets;
};

} // namespace game
