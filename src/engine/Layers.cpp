/*
 * Turns layer names into indexes and mask bits and answers which layers collide. LayerTable holds
 * the names, the tags and one 32-bit row per layer, which Apply replaces together. The static
 * Layers functions forward to the current engine's table, and without an engine they know only
 * "Default" at 0.
 */
#include "engine/Layers.h"

#include "engine/Engine.h"
#include "engine/ObjectTemplate.h"

namespace engine {

LayerTable::LayerTable() {
    m_Names[0] = "Default";
    m_Matrix.fill(0xFFFFFFFFu);
}

void LayerTable::Apply(const LayerSettings& settings) {
    m_Names = settings.names;
    m_Tags = settings.tags;
    m_Matrix = settings.matrix;
}

int LayerTable::IndexOf(std::string_view name) const {
    // Unused slots hold empty names, so an empty query would otherwise match the first of them,
    // index 1 in a new table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (m_Names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerTable::NameOf(int index) const {
    // Static, so the returned reference outlives the call.
    static const std::string kEmpty;
    return index >= 0 && index < 32 ? m_Names[static_cast<size_t>(index)] : kEmpty;
}

bool LayerTable::HasTag(std::string_view tag) const {
    for (auto& t : m_Tags)
        if (t == tag) return true;
    return false;
}

bool LayerTable::Collide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return Layers::Contains(m_Matrix[static_cast<size_t>(a)], b);
}

uint32_t LayerTable::CollisionMask(int layer) const {
    return layer >= 0 && layer < 32 ? m_Matrix[static_cast<size_t>(layer)] : 0u;
}

int Layers::IndexOf(std::string_view name) {
    Engine* e = Engine::Current();
    if (!e) return name == "Default" ? 0 : -1;
    return e->Layers().IndexOf(name);
}

std::string Layers::NameOf(int index) {
    Engine* e = Engine::Current();
    if (!e) return index == 0 ? "Default" : "";
    return e->Layers().NameOf(index);
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names)
        mask |= Bit(IndexOf(n));
    return mask;
}

} // namespace engine
