#pragma once
// Small readers for authored JSON members shared by engine components and content files. Each
// throws std::runtime_error naming the member when the value has the wrong shape.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace engine::content {

float ReadFloat(const nlohmann::json& j, std::string_view member);
int ReadInt(const nlohmann::json& j, std::string_view member);
bool ReadBool(const nlohmann::json& j, std::string_view member);
std::string ReadString(const nlohmann::json& j, std::string_view member);
Vector2 ReadVector2(const nlohmann::json& j, std::string_view member);
Vector3 ReadVector3(const nlohmann::json& j, std::string_view member);
Vector4 ReadVector4(const nlohmann::json& j, std::string_view member);
// [r,g,b] or [r,g,b,a], 0..1.
Color ReadColor(const nlohmann::json& j, std::string_view member);

// The value of `member` when `fields` is an object that has it and it is not null, else null.
const nlohmann::json* FindMember(const nlohmann::json& fields, std::string_view member);

// Reads `member` of `fields` into `out` when present (a missing member keeps the default).
template <class T, class R>
void ReadIf(const nlohmann::json& fields, std::string_view member, T& out, R reader) {
    if (const nlohmann::json* value = FindMember(fields, member)) out = reader(*value, member);
}

} // namespace engine::content
