/*
 * Appends values to the byte buffer in little-endian order. Signed and floating-point values are
 * first turned into the unsigned integer of the same width, bits unchanged, so that WriteLittle
 * only has to shift.
 */
#include "engine/core/BinaryWriter.h"

#include <bit>
#include <stdexcept>

namespace engine {

void BinaryWriter::WriteInt16(int16_t v) {
    WriteLittle(static_cast<uint16_t>(v));
}
void BinaryWriter::WriteUInt16(uint16_t v) {
    WriteLittle(v);
}
void BinaryWriter::WriteInt32(int32_t v) {
    WriteLittle(static_cast<uint32_t>(v));
}
void BinaryWriter::WriteUInt32(uint32_t v) {
    WriteLittle(v);
}
void BinaryWriter::WriteInt64(int64_t v) {
    WriteLittle(static_cast<uint64_t>(v));
}
void BinaryWriter::WriteUInt64(uint64_t v) {
    WriteLittle(v);
}
void BinaryWriter::WriteSingle(float v) {
    WriteLittle(std::bit_cast<uint32_t>(v));
}
void BinaryWriter::WriteDouble(double v) {
    WriteLittle(std::bit_cast<uint64_t>(v));
}

// Works on the unsigned pattern so that the shift brings in zeros and the loop ends for negative
// values too. For 300 (0x12C) the low byte of 0x1AC, AC, goes out first, then 300 >> 7 = 02.
void BinaryWriter::Write7BitEncodedInt(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    while (u >= 0x80u) {
        m_Bytes.push_back(static_cast<uint8_t>(u | 0x80u));
        u >>= 7;
    }
    m_Bytes.push_back(static_cast<uint8_t>(u));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    // The length prefix is an int32, so a larger size could not be represented.
    if (utf8.size() > static_cast<size_t>(INT32_MAX)) throw std::length_error("string too long to write");
    Write7BitEncodedInt(static_cast<int32_t>(utf8.size()));
    m_Bytes.insert(m_Bytes.end(), utf8.begin(), utf8.end());
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

} // namespace engine
