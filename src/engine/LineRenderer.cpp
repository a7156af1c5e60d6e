/*
 * Stores a polyline's points and drawing settings and fills them from JSON. SetPoint never grows
 * the list, so SetPointCount or SetPoints has to make room first. Load runs the base class's Load,
 * then the settings, and replaces the points last.
 */
#include "engine/LineRenderer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine {

void LineRenderer::SetPointCount(int count) {
    // Clamped before the cast, since -1 as size_t would ask for an enormous list.
    m_Points.resize(static_cast<size_t>(count < 0 ? 0 : count), Vector3{});
}

void LineRenderer::SetPoint(int index, const Vector3& point) {
    if (index >= 0 && index < PointCount()) m_Points[static_cast<size_t>(index)] = point;
}

Vector3 LineRenderer::GetPoint(int index) const {
    return index >= 0 && index < PointCount() ? m_Points[static_cast<size_t>(index)] : Vector3{};
}

namespace {

// The names must be passed in the enum's declared order, because the result is picked by value:
// "TransformZ" is second and becomes LineAlignment{1}. Reordering either enum would swap meanings
// without a compile error.
template <class E>
E ReadChoice(const nlohmann::json& value, std::string_view member, const char* first, const char* second) {
    const std::string name = content::ReadString(value, member);
    if (name == first) return E{0};
    if (name == second) return E{1};
    throw std::runtime_error("LineRenderer." + std::string(member) + " must be \"" + first + "\" or \"" +
                             second + "\", not \"" + name + "\"");
}

} // namespace

void LineRenderer::Load(const nlohmann::json& fields) {
    Renderer::Load(fields);
    content::ReadIf(fields, "startWidth", startWidth, content::ReadFloat);
    content::ReadIf(fields, "endWidth", endWidth, content::ReadFloat);
    if (const nlohmann::json* value = content::FindMember(fields, "alignment"))
        alignment = ReadChoice<LineAlignment>(*value, "alignment", "View", "TransformZ");
    if (const nlohmann::json* value = content::FindMember(fields, "textureMode"))
        textureMode = ReadChoice<LineTextureMode>(*value, "textureMode", "Stretch", "Tile");
    content::ReadIf(fields, "numCornerVertices", numCornerVertices, content::ReadInt);
    if (numCornerVertices < 0)
        throw std::runtime_error("LineRenderer.numCornerVertices must not be negative");
    content::ReadIf(fields, "castShadows", castShadows, content::ReadBool);
    content::ReadIf(fields, "receiveShadows", receiveShadows, content::ReadBool);
    const nlohmann::json* points = content::FindMember(fields, "points");
    // A missing "points" keeps the present points, while an empty array clears them.
    if (!points) return;
    if (!points->is_array()) throw std::runtime_error("LineRenderer.points must be an array of [x,y,z]");
    // Read aside, so a malformed point throws with m_Points unchanged.
    std::vector<Vector3> read;
    read.reserve(points->size());
    for (const nlohmann::json& p : *points)
        read.push_back(content::ReadVector3(p, "LineRenderer.points"));
    m_Points = std::move(read);
}

} // namespace engine
