#pragma once
// The 32 named layers, the tag list and the layer collision matrix of the start scene.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerSettings;

class LayerTable {
public:
    LayerTable(); // "Default" at 0, every pair colliding

    void Apply(const LayerSettings& settings);
    int IndexOf(std::string_view name) const;   // -1 when unknown
    const std::string& NameOf(int index) const; // empty for an unused or out-of-range index
    const std::vector<std::string>& Tags() const { return m_Tags; }
    bool HasTag(std::string_view tag) const;
    // Whether layers a and b interact (the matrix is symmetric).
    bool Collide(int a, int b) const;
    uint32_t CollisionMask(int layer) const;

private:
    std::array<std::string, 32> m_Names{};
    std::vector<std::string> m_Tags;
    std::array<uint32_t, 32> m_Matrix{};
};

// Static facade over the current engine's layer table.
class Layers {
public:
    static int IndexOf(std::string_view name);
    static std::string NameOf(int index);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
    template <class... S> static uint32_t Mask(const S&... names) {
        return Mask({std::string_view(names)...});
    }
    // Bit test on the unsigned mask, so layer 31 works; false outside 0..31.
    static constexpr bool Contains(uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && ((mask >> static_cast<uint32_t>(layer)) & 1u) != 0;
    }
    static constexpr uint32_t Bit(int layer) {
        return (layer >= 0 && layer < 32) ? (1u << static_cast<uint32_t>(layer)) : 0u;
    }
};

} // namespace engine
