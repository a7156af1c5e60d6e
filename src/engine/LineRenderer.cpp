#include "engine/LineRenderer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine {

void LineRenderer::SetPointCount(int count) {
    m_Points.resize(static_cast<size_t>(count < 0 ? 0 : count), Vector3{});
}

void LineRenderer::SetPoint(int index, const Vector3& point) {
    if (index >= 0 && index < PointCount()) m_Points[static_cast<size_t>(index)] = point;
}

Vector3 LineRenderer::GetPoint(int index) const {
    return index >= 0 && index < PointCount() ? m_Points[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::Load(const nlohmann::json& fields) {
    Renderer::Load(fields);
    const nlohmann::json* points = content::FindMember(fields, "points");
    if (!points) return;
    if (!points->is_array()) throw std::runtime_error("LineRenderer.points must be an array of [x,y,z]");
    std::vector<Vector3> read;
    read.reserve(points->size());
    for (const nlohmann::json& p : *points)
        read.push_back(content::ReadVector3(p, "LineRenderer.points"));
    m_Points = std::move(read);
}

} // namespace engine
