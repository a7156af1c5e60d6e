#pragma once
// Writes a scene-configuration asset in the form SceneConfigAssetReader reads: members under their
// exact names in declaration order, enums by name (by number when the value has none), look presets
// by asset path or null. The text is indented and keeps Chinese names as they are.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumTraits.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"

namespace game {

class SceneConfigAssetWriter {
public:
    template <class TAsset> static nlohmann::ordered_json ToJson(const TAsset& asset) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        j["format"] = SceneConfigAssetReader::Format;
        j["class"] = TAsset::Class;
        WriteMembers(asset, j);
        return j;
    }
    template <class TAsset> static std::string ToText(const TAsset& asset) {
        return ToJson(asset).dump(2) + "\n";
    }

    // One record or value on its own (the members a record has, as in the asset).
    template <class T> static nlohmann::ordered_json Value(const T& value) {
        using namespace sceneconfig_detail;
        if constexpr (engine::NamedEnum<T>) {
            if (const std::string* name = engine::EnumTraits<T>::Table().NameOf(value)) return *name;
            return static_cast<int64_t>(value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                             std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (PresetRef<T>) {
            if (!value) return nullptr;
            return value->AssetPath();
        } else if constexpr (IsList<T>::value) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& item : value)
                list.push_back(Value(item));
            return list;
        } else if constexpr (Record<T>) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            WriteMembers(value, object);
            return object;
        } else {
            static_assert(sizeof(T) == 0, "SceneConfigAssetWriter: unsupported field type");
        }
    }

private:
    template <class R> static void WriteMembers(const R& record, nlohmann::ordered_json& out) {
        auto write = [&out](const char* name, const auto& field) { out[name] = Value(field); };
        Visitor<decltype(write)> visitor{write};
        // Visit only reads the fields here.
        const_cast<R&>(record).Visit(visitor);
    }
    template <class F> struct Visitor {
        F& f;
        template <class T> void operator()(const char* name, T& field) { f(name, field); }
    };
};

} // namespace game
