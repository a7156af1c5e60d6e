#pragma once
// Reads a scene-configuration asset ("sceneconfig/1"): the records field by field under their exact
// names, enums by name or number, look presets by asset path (or null).
//     {"format":"sceneconfig/1", "class":"ChapterModeSceneConfigInfo", "baseInfo":{"commonInfo":{...}}}
// A record starts from its defaults, so absent members keep them. Broken text, another format or
// class, or a member of the wrong type throws SceneConfigError naming the asset and the byte or the
// member path ("baseInfo.commonInfo.bornInfoList[1].bornType"), and so does a list longer than
// MaxListLength. Members no record knows are listed in UnknownMembers() so the loader can warn about
// misspelt names.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumTraits.h"
#include "game/data/sceneconfig/SceneConfigError.h"
#include "game/data/sceneconfig/ScenePreset.h"
#include "game/data/sceneconfig/ScenePresetLibrary.h"

namespace game {

namespace sceneconfig_detail {

struct NoVisit {
    template <class F> void operator()(const char*, F&) {}
};
template <class T>
concept Record = std::is_class_v<T> && requires(T& t, NoVisit& v) {
    t.Visit(v);
};

template <class T> struct IsList : std::false_type {};
template <class T, class A> struct IsList<std::vector<T, A>> : std::true_type {};

template <class T> struct PresetOf { using type = void; };
template <class P> struct PresetOf<std::shared_ptr<const P>> { using type = P; };
template <class T>
concept PresetRef = std::is_base_of_v<ScenePreset, typename PresetOf<T>::type>;

} // namespace sceneconfig_detail

class SceneConfigAssetReader {
public:
    static constexpr std::string_view Format = "sceneconfig/1";
    // The most entries a list of a configuration holds: each names an object of the stage's scene that
    // the battle looks up, or a look the battle loads (the shipped stages name 4 at most).
    static constexpr size_t MaxListLength = 256;

    explicit SceneConfigAssetReader(ScenePresetLibrary& presets) : m_Presets(presets) {}

    // The "class" member of an asset's text, checking the format on the way.
    static std::string ClassOf(std::string_view text, const std::string& assetName);

    template <class TAsset> TAsset Read(std::string_view text, const std::string& assetName) {
        m_AssetName = assetName;
        m_Unknown.clear();
        nlohmann::ordered_json j = ParseChecked(text, assetName, TAsset::Class);
        TAsset asset{};
        try {
            ReadRecord(j, asset, "", {"format", "class"});
        } catch (const nlohmann::json::exception& e) {
            ReadFailed(e);
        }
        return asset;
    }

    const std::vector<std::string>& UnknownMembers() const { return m_Unknown; }

private:
    static nlohmann::ordered_json ParseChecked(std::string_view text, const std::string& assetName,
                                               std::string_view expectedClass);
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const;
    // A fault of the JSON library met while reading, as the reader's own error.
    [[noreturn]] void ReadFailed(const nlohmann::json::exception& e) const;
    float Float(const nlohmann::ordered_json& j, const std::string& path) const;
    [[noreturn]] void Expected(const std::string& path, const char* expected,
                               const nlohmann::ordered_json& j) const;
    static std::string Member(const std::string& path, std::string_view name) {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }
    int64_t Integer(const nlohmann::ordered_json& j, const std::string& path, int64_t min, int64_t max) const;
    std::shared_ptr<const ScenePreset> Preset(const nlohmann::ordered_json& j, const std::string& path,
                                              std::string_view cls);

    template <class R>
    void ReadRecord(const nlohmann::ordered_json& j, R& out, const std::string& path,
                    std::initializer_list<std::string_view> skipped = {}) {
        if (j.is_null()) return; // keeps the record's defaults
        if (!j.is_object()) Expected(path, "an object", j);
        std::vector<std::string_view> seen(skipped);
        auto visit = [&](const char* name, auto& field) {
            seen.emplace_back(name);
            if (auto it = j.find(name); it != j.end()) ReadValue(*it, field, Member(path, name));
        };
        Visitor<decltype(visit)> visitor{visit};
        out.Visit(visitor);
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (std::string_view s : seen)
                known = known || s == key;
            if (!known) m_Unknown.push_back(Member(path, key));
        }
    }

    template <class F> struct Visitor {
        F& f;
        template <class T> void operator()(const char* name, T& field) { f(name, field); }
    };

    template <class T> void ReadValue(const nlohmann::ordered_json& j, T& out, const std::string& path) {
        using namespace sceneconfig_detail;
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) Expected(path, "true or false", j);
            out = j.get<bool>();
        } else if constexpr (engine::NamedEnum<T>) {
            using U = std::underlying_type_t<T>;
            if (j.is_string()) {
                auto e = engine::TryParseEnum<T>(j.get_ref<const std::string&>());
                if (!e) Expected(path, "a name of the enumeration or a number", j);
                out = *e;
            } else {
                out = static_cast<T>(
                    Integer(j, path, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
            }
        } else if constexpr (std::is_integral_v<T>) {
            out = static_cast<T>(
                Integer(j, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(Float(j, path));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_null()) {
                out.clear();
            } else {
                if (!j.is_string()) Expected(path, "a string", j);
                out = j.get<std::string>();
            }
        } else if constexpr (PresetRef<T>) {
            using P = typename PresetOf<T>::type;
            out = std::static_pointer_cast<const P>(Preset(j, path, P::Class));
        } else if constexpr (IsList<T>::value) {
            out.clear();
            if (j.is_null()) return;
            if (!j.is_array()) Expected(path, "an array", j);
            if (j.size() > MaxListLength)
                Fail(path, "holds " + std::to_string(j.size()) + " entries, more than the " +
                               std::to_string(MaxListLength) + " a list of a scene configuration names");
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type item{};
                ReadValue(j[i], item, path + "[" + std::to_string(i) + "]");
                out.push_back(std::move(item));
            }
        } else if constexpr (Record<T>) {
            ReadRecord(j, out, path);
        } else {
            static_assert(sizeof(T) == 0, "SceneConfigAssetReader: unsupported field type");
        }
    }

    ScenePresetLibrary& m_Presets;
    std::string m_AssetName;
    std::vector<std::string> m_Unknown;
};

} // namespace game
