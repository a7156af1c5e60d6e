#pragma once
// Byte scrambling with a repeating key: byte i of the result is byte i of the input XOR key byte
// (i mod key length), starting at key byte 0 for every call. The same call turns the result back.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace fw {

// A new buffer of the input's length; the input is left as it is. An empty key leaves the bytes
// unchanged (there is nothing to XOR with).
inline std::vector<uint8_t> Xor(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
    std::vector<uint8_t> out(bytes.begin(), bytes.end());
    if (key.empty()) return out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<uint8_t>(out[i] ^ key[i % key.size()]);
    return out;
}

inline std::vector<uint8_t> Xor(std::span<const uint8_t> bytes, std::string_view key) {
    return Xor(bytes, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(key.data()), key.size()));
}

} // namespace fw
