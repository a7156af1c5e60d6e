#pragma once
// Reading the authored fields of the scene triggers and their executers: object references are slash
// paths from a root of the scene (or of the prefab) the object sits in, and enums are written by name
// or by number. Every reader throws std::runtime_error naming the member on a value of the wrong shape.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/core/EnumTraits.h"

namespace engine {
class GameObject;
}

namespace game::scene_paths {

// The object at `path`, inactive ones included: the first step names a root of the scene `self` is in,
// or else the path starts below the top of `self`'s own tree. Null for an empty path or when nothing
// is there.
engine::GameObject* Find(const engine::GameObject& self, std::string_view path);

// `member` as one path (a string; null or missing keeps `out`).
void ReadPath(const nlohmann::json& fields, std::string_view member, std::string& out);
// `member` as a list of paths; a null entry stays an empty path.
void ReadPathList(const nlohmann::json& fields, std::string_view member, std::vector<std::string>& out);

// `member` as an enum value, by name or by number; missing or null keeps `out`.
template <engine::NamedEnum E> void ReadEnum(const nlohmann::json& fields, std::string_view member, E& out) {
    const nlohmann::json* value = engine::content::FindMember(fields, member);
    if (value == nullptr) return;
    if (value->is_number_integer()) {
        const E e = static_cast<E>(value->get<int>());
        if (engine::IsDefinedEnum(e)) {
            out = e;
            return;
        }
    } else if (value->is_string()) {
        if (auto e = engine::TryParseEnum<E>(value->get<std::string>())) {
            out = *e;
            return;
        }
    }
    std::string names;
    for (E e : engine::EnumValues<E>())
        names += (names.empty() ? "" : ", ") + engine::EnumName(e);
    throw std::runtime_error("'" + std::string(member) + "' must be one of " + names);
}

// The list of objects `member` holds, each read by `read` (which is given one entry).
template <class T, class R>
void ReadList(const nlohmann::json& fields, std::string_view member, std::vector<T>& out, R read) {
    const nlohmann::json* value = engine::content::FindMember(fields, member);
    if (value == nullptr) return;
    if (!value->is_array()) throw std::runtime_error("'" + std::string(member) + "' must be a list");
    out.clear();
    for (const nlohmann::json& entry : *value) {
        if (!entry.is_object())
            throw std::runtime_error("'" + std::string(member) + "' entries must be objects");
        out.push_back(read(entry));
    }
}

} // namespace game::scene_paths
