#pragma once
// An authored look preset of a battle scene, kept as the "preset/1" file it was read from:
//     {"format":"preset/1", "class":"IStyleScene", "fields":{...}}
// Presets are shared, immutable objects: scene configurations point at them, and the road of trial
// swaps the pointer of a layer's look, never the preset itself. The scene art reads the fields.
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/JsonBox.h"

namespace game {

class ScenePreset {
public:
    ScenePreset(std::string assetPath, nlohmann::ordered_json fields);
    virtual ~ScenePreset() = default;

    virtual std::string_view ClassName() const = 0;
    // The asset path scene configurations name the preset by.
    const std::string& AssetPath() const { return m_AssetPath; }
    // The "fields" object of the file, in the file's member order.
    const nlohmann::ordered_json& Fields() const { return *m_Fields; }

private:
    std::string m_AssetPath;
    engine::JsonBox<nlohmann::ordered_json> m_Fields;
};

} // namespace game
