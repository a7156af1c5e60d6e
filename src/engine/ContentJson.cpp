/*
 * Turns JSON values into numbers, flags, strings, vectors and colours after checking their shape.
 * Number and Floats do the float work for the public readers, and a mismatch in any reader ends in
 * Bad, which throws with the member name and the value found. FindMember serves optional members,
 * so an explicit null counts as absent.
 */
#include "engine/ContentJson.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace engine::content {

namespace {
[[noreturn]] void Bad(std::string_view member, const char* expected, const nlohmann::json& j) {
    throw std::runtime_error("member '" + std::string(member) + "' must be " + expected + ", not " +
                             JsonText::Shown(j));
}

float Number(const nlohmann::json& j, std::string_view member) {
    auto v = JsonText::Float(j);
    if (!v) Bad(member, "a number", j);
    return *v;
}

// Accepts from minCount to N elements. Elements not given stay 0, so a caller that allows fewer
// than N must look at j.size() to tell [1, 0, 0] from [1, 0, 0, 0].
template <size_t N>
std::array<float, N> Floats(const nlohmann::json& j, std::string_view member, size_t minCount) {
    std::array<float, N> out{};
    if (!j.is_array() || j.size() < minCount || j.size() > N)
        Bad(member, N == minCount ? "an array of numbers of the right length" : "an array of 3 or 4 numbers",
            j);
    for (size_t i = 0; i < j.size(); ++i)
        out[i] = Number(j[i], member);
    return out;
}
} // namespace

const nlohmann::json* FindMember(const nlohmann::json& fields, std::string_view member) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(std::string(member));
    return it != fields.end() && !it->is_null() ? &*it : nullptr;
}

float ReadFloat(const nlohmann::json& j, std::string_view member) {
    return Number(j, member);
}

int ReadInt(const nlohmann::json& j, std::string_view member) {
    // The bounds keep the cast below from narrowing the value.
    auto v = JsonText::Integer(j, INT32_MIN, INT32_MAX);
    if (!v) Bad(member, "a 32-bit whole number", j);
    return static_cast<int>(*v);
}

bool ReadBool(const nlohmann::json& j, std::string_view member) {
    if (!j.is_boolean()) Bad(member, "true or false", j);
    return j.get<bool>();
}

std::string ReadString(const nlohmann::json& j, std::string_view member) {
    if (!j.is_string()) Bad(member, "a string", j);
    return j.get<std::string>();
}

Vector2 ReadVector2(const nlohmann::json& j, std::string_view member) {
    auto a = Floats<2>(j, member, 2);
    return Vector2(a[0], a[1]);
}

Vector3 ReadVector3(const nlohmann::json& j, std::string_view member) {
    auto a = Floats<3>(j, member, 3);
    return Vector3(a[0], a[1], a[2]);
}

Vector4 ReadVector4(const nlohmann::json& j, std::string_view member) {
    auto a = Floats<4>(j, member, 4);
    return Vector4(a[0], a[1], a[2], a[3]);
}

Color ReadColor(const nlohmann::json& j, std::string_view member) {
    auto a = Floats<4>(j, member, 3);
    // Three elements mean an opaque colour: [1, 0.5, 0] gives alpha 1, while [1, 0.5, 0, 0] keeps
    // its own alpha of 0.
    return Color(a[0], a[1], a[2], j.size() == 4 ? a[3] : 1.f);
}

} // namespace engine::content
