/*
 * Turns integers into bytes and back, and measures body fields without interpreting their values,
 * so that a reader can step over fields it does not know.
 */
#include "game/network/PacketCodec.h"

namespace game {

void PacketCodec::WriteUInt16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// The caller makes sure that offset + 1 is inside source.
uint16_t PacketCodec::ReadUInt16(std::span<const uint8_t> source, size_t offset) {
    return static_cast<uint16_t>(source[offset] | (source[offset + 1] << 8));
}

// Seven bits per byte, lowest first, with 0x80 set while more follow: 300 becomes AC 02.
void PacketCodec::WriteVarint(std::vector<uint8_t>& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

std::optional<uint64_t> PacketCodec::ReadVarint(std::span<const uint8_t> source, size_t& offset) {
    uint64_t value = 0;
    for (int i = 0; i < 10; ++i) {
        if (offset >= source.size()) return std::nullopt;
        const uint8_t b = source[offset++];
        value |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return value;
    }
    return std::nullopt;
}

std::optional<size_t> PacketCodec::FieldLength(std::span<const uint8_t> source, size_t offset) {
    size_t at = offset;
    std::optional<uint64_t> key = ReadVarint(source, at);
    if (!key || (*key >> 3) == 0) return std::nullopt;
    size_t valueLength = 0;
    switch (static_cast<int>(*key & 7)) {
    case Varint: {
        if (!ReadVarint(source, at)) return std::nullopt;
        break;
    }
    case Fixed64:
        valueLength = 8;
        break;
    case LengthDelimited: {
        std::optional<uint64_t> length = ReadVarint(source, at);
        // Checked while still 64 bits wide, so the cast below cannot cut off a huge length.
        if (!length || *length > source.size()) return std::nullopt;
        valueLength = static_cast<size_t>(*length);
        break;
    }
    case Fixed32:
        valueLength = 4;
        break;
    default:
        return std::nullopt;
    }
    // ReadVarint never leaves at beyond the end, so this subtraction cannot wrap, whereas at +
    // valueLength might.
    if (valueLength > source.size() - at) return std::nullopt;
    return at + valueLength - offset;
}

} // namespace game
