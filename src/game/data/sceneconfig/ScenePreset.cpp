/*
 * Checks and copies the "fields" of a look preset into a preset object, turning a mismatch into a
 * SceneConfigError that says where to look. Positions come from the raw text, not from the JSON
 * tree: the constructor scans the text once and keeps the byte of each key, and Fail looks them up
 * later. The Read overloads go through Member, which records the name as read. Finish compares
 * that record with the keys present, so it must run after the last Read. The reader holds
 * references to the fields and the path, which must outlive it; the text is needed only during
 * construction.
 */
#include "game/data/sceneconfig/ScenePreset.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "game/data/sceneconfig/SceneConfigError.h"

namespace game::preset {

namespace {

// The 1-based byte of every key of the top-level "fields" object, and of that object's brace.
void FindFieldBytes(std::string_view text, std::map<std::string, size_t, std::less<>>& bytes,
                    size_t& fieldsByte) {
    // Depth 1 is inside the file's outer object, depth 2 inside an object such as "fields". In
    // {"fields":{"isFog":true}} the inner brace is at index 10, so fieldsByte becomes 11, and the
    // opening quote of isFog at index 11 is stored as 12.
    int depth = 0;
    bool inFields = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const size_t start = i;
            std::string key;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // The character after a backslash is taken as it stands, so an escaped quote does
                // not end the string early.
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                key += text[i];
            }
            size_t next = i + 1;
            while (next < text.size() &&
                   (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
                ++next;
            // A string with no colon after it is a value, not a key. Strings are consumed whole
            // either way, so a brace inside one does not change the depth.
            if (next >= text.size() || text[next] != ':') continue;
            if (depth == 1 && key == "fields") {
                size_t open = next + 1;
                while (open < text.size() && text[open] != '{' && text[open] != '[' && text[open] != 'n')
                    ++open;
                fieldsByte = open + 1;
                inFields = open < text.size() && text[open] == '{';
            } else if (depth == 2 && inFields) {
                bytes.emplace(std::move(key), start + 1);
            }
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 1) inFields = false;
        }
    }
}

} // namespace

FieldReader::FieldReader(const nlohmann::ordered_json& fields, std::string_view text,
                         const std::string& assetPath)
    : m_Fields(fields), m_AssetPath(assetPath) {
    FindFieldBytes(text, m_Bytes, m_FieldsByte);
}

void FieldReader::Fail(std::string_view name, const std::string& what) const {
    const auto at = m_Bytes.find(name);
    // Stored bytes count from 1, which leaves 0 to mean that the scan met no "fields" member.
    const size_t byte = at != m_Bytes.end() ? at->second : m_FieldsByte;
    const std::string where =
        byte > 0 ? "(at byte " + std::to_string(byte) + ")" : std::string("(the file has no fields)");
    throw SceneConfigError("look preset " + m_AssetPath + ": member '" + std::string(name) + "' " + where +
                           " " + what);
}

const nlohmann::ordered_json& FieldReader::Member(std::string_view name) {
    const auto it = m_Fields.find(name);
    if (it == m_Fields.end()) Fail(name, "is missing");
    m_Read[std::string(name)] = true;
    return *it;
}

void FieldReader::Read(std::string_view name, bool& out) {
    const auto& v = Member(name);
    if (!v.is_boolean()) Fail(name, "must be true or false, not " + engine::JsonText::Shown(v));
    out = v.get<bool>();
}

void FieldReader::Read(std::string_view name, float& out) {
    const auto& v = Member(name);
    const std::optional<float> f = engine::JsonText::Float(v);
    if (!f) Fail(name, "must be a number, not " + engine::JsonText::Shown(v));
    out = *f;
}

void FieldReader::Read(std::string_view name, std::string& out) {
    const auto& v = Member(name);
    if (v.is_null()) {
        out.clear();
        return;
    }
    if (!v.is_string()) Fail(name, "must be an asset path or null, not " + engine::JsonText::Shown(v));
    out = v.get<std::string>();
}

template <size_t N>
void FieldReader::ReadFloats(std::string_view name, float* out, size_t min, const char* shape) {
    const auto& v = Member(name);
    if (!v.is_array() || v.size() < min || v.size() > N)
        Fail(name, std::string("must be ") + shape + ", not " + engine::JsonText::Shown(v));
    // Only the elements present are written; a shorter array leaves the caller's starting values
    // in the rest of out.
    for (size_t i = 0; i < v.size(); ++i) {
        const std::optional<float> f = engine::JsonText::Float(v[i]);
        if (!f) Fail(name, std::string("must be ") + shape + ", not " + engine::JsonText::Shown(v));
        out[i] = *f;
    }
}

void FieldReader::Read(std::string_view name, engine::Vector2& out) {
    float f[2]{};
    ReadFloats<2>(name, f, 2, "[x, y]");
    out = {f[0], f[1]};
}

void FieldReader::Read(std::string_view name, engine::Vector3& out) {
    float f[3]{};
    ReadFloats<3>(name, f, 3, "[x, y, z]");
    out = {f[0], f[1], f[2]};
}

void FieldReader::Read(std::string_view name, engine::Vector4& out) {
    float f[4]{};
    ReadFloats<4>(name, f, 4, "[x, y, z, w]");
    out = {f[0], f[1], f[2], f[3]};
}

void FieldReader::Read(std::string_view name, engine::Color& out) {
    // Alpha starts at 1 because a three-element array leaves f[3] untouched: [1, 0.5, 0] gives (1,
    // 0.5, 0, 1).
    float f[4]{0.f, 0.f, 0.f, 1.f};
    ReadFloats<4>(name, f, 3, "[r, g, b] or [r, g, b, a]");
    out = {f[0], f[1], f[2], f[3]};
}

// In ReadFields this runs after the member reads, so a misspelt key is first reported as the
// correct name missing, not as an unknown member.
void FieldReader::Finish() const {
    for (auto it = m_Fields.begin(); it != m_Fields.end(); ++it)
        if (m_Read.find(it.key()) == m_Read.end()) Fail(it.key(), "is not a member of this preset class");
}

} // namespace game::preset
