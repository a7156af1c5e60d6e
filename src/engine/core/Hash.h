#pragma once
// FNV-1a, 32 bits, over the bytes of a text (UTF-8 as it is stored). Stable across runs, compilers
// and standard libraries, so ids and name hashes computed from it may be written into files.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr uint32_t Fnv1a32(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace engine
