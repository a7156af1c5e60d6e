#pragma once
// Little-endian writes into an owned byte buffer, in the forms BinaryReader reads.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class BinaryWriter {
public:
    BinaryWriter() = default;

    void WriteByte(uint8_t v) { m_Bytes.push_back(v); }
    void WriteSByte(int8_t v) { m_Bytes.push_back(static_cast<uint8_t>(v)); }
    // One byte, 1 or 0.
    void WriteBoolean(bool v) { m_Bytes.push_back(v ? 1 : 0); }
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt64(int64_t v);
    void WriteUInt64(uint64_t v);
    void WriteSingle(float v);
    void WriteDouble(double v);
    // 7 bits per byte, least significant group first; a negative value takes five bytes
    // (its two's-complement pattern): -1 -> FF FF FF FF 0F, 300 -> AC 02.
    void Write7BitEncodedInt(int32_t v);
    // The UTF-8 byte count as a 7-bit-encoded integer, then the bytes.
    void WriteString(std::string_view utf8);
    void WriteBytes(std::span<const uint8_t> bytes);

    size_t Size() const { return m_Bytes.size(); }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    // Hands the buffer over and leaves the writer empty.
    std::vector<uint8_t> Take() { return std::move(m_Bytes); }

private:
    template <class U> void WriteLittle(U v) {
        for (size_t i = 0; i < sizeof(U); ++i)
            m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }

    std::vector<uint8_t> m_Bytes;
};

} // namespace engine
