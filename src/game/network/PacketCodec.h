#pragma once
// The byte-level building blocks of the game's wire form: little-endian 16-bit integers for the message
// header and varint-keyed fields for the bodies (a key is the field number times 8 plus the wire kind).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

class PacketCodec {
public:
    // Wire kinds of a body field.
    static constexpr int Varint = 0;
    static constexpr int Fixed64 = 1;
    static constexpr int LengthDelimited = 2;
    static constexpr int Fixed32 = 5;

    static void WriteUInt16(std::vector<uint8_t>& out, uint16_t value);
    static uint16_t ReadUInt16(std::span<const uint8_t> source, size_t offset);
    static void WriteVarint(std::vector<uint8_t>& out, uint64_t value);
    // The varint at offset (offset moves past it); none when it runs past the end or over 10 bytes.
    static std::optional<uint64_t> ReadVarint(std::span<const uint8_t> source, size_t& offset);
    // The length of the whole field (key and value) at offset, or none when it is broken.
    static std::optional<size_t> FieldLength(std::span<const uint8_t> source, size_t offset);
};

} // namespace game
