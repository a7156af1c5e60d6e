#pragma once
// An authored look preset of a battle scene, read from its "preset/1" file:
//     {"format":"preset/1", "class":"IStyleScene", "fields":{"isFog":true, "fogRange":40, ...}}
// Presets are shared, immutable objects: scene configurations point at them, and the road of trial
// swaps the pointer of a layer's look, never the preset itself. Each preset class lists its members
// once (an X-macro of type and name); the file's "fields" must hold every one of them and nothing else.
// A texture or a particle template is an asset path, or null (kept as an empty text) for none.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace game {

class ScenePreset {
public:
    explicit ScenePreset(std::string assetPath) : m_AssetPath(std::move(assetPath)) {}
    virtual ~ScenePreset() = default;

    virtual std::string_view ClassName() const = 0;
    // The asset path scene configurations name the preset by.
    const std::string& AssetPath() const { return m_AssetPath; }

private:
    std::string m_AssetPath;
};

namespace preset {

// Reads a preset file's "fields" member by member. Each fault throws SceneConfigError naming the
// preset's path, the member and the byte of the file where the member (or, for a missing one, the
// "fields" object) starts.
class FieldReader {
public:
    FieldReader(const nlohmann::ordered_json& fields, std::string_view text, const std::string& assetPath);

    void Read(std::string_view name, bool& out);
    void Read(std::string_view name, float& out);
    void Read(std::string_view name, std::string& out); // an asset path or null
    void Read(std::string_view name, engine::Vector2& out);
    void Read(std::string_view name, engine::Vector3& out);
    void Read(std::string_view name, engine::Vector4& out);
    void Read(std::string_view name, engine::Color& out); // [r,g,b] or [r,g,b,a]
    // Refuses a member the class does not have.
    void Finish() const;

private:
    const nlohmann::ordered_json& Member(std::string_view name);
    [[noreturn]] void Fail(std::string_view name, const std::string& what) const;
    template <size_t N> void ReadFloats(std::string_view name, float* out, size_t min, const char* shape);

    const nlohmann::ordered_json& m_Fields;
    const std::string& m_AssetPath;
    std::map<std::string, size_t, std::less<>> m_Bytes; // member name to its 1-based byte
    size_t m_FieldsByte = 0;
    std::map<std::string, bool, std::less<>> m_Read;
};

} // namespace preset

// Declares the members of a preset class from its X-macro list and its reader.
#define GAME_PRESET_MEMBER(type, name) type name{};
#define GAME_PRESET_READ(type, name) reader.Read(#name, out.name);
#define GAME_PRESET_MEMBERS(LIST, Self)                                                                      \
    LIST(GAME_PRESET_MEMBER)                                                                                 \
    static void ReadFields(::game::preset::FieldReader& reader, Self& out) {                                 \
        LIST(GAME_PRESET_READ)                                                                               \
        reader.Finish();                                                                                     \
    }

} // namespace game
