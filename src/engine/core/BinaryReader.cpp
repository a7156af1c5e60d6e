/*
 * Decodes fixed-width numbers, 7-bit integers, strings and blocks from a byte span, moving one
 * shared position forward. Fixed-width reads go through ReadLittle to Take, which checks the
 * bounds before it moves the position. Reads made of several steps remember where they began and
 * put the position back before they throw, so a caller can catch the error and still read from the
 * same place.
 */
#include "engine/core/BinaryReader.h"

#include <bit>
#include <cstring>
#include <type_traits>

namespace engine {

// Comparing count with what remains, instead of adding it to the position, cannot overflow for a
// huge count. A count of 0 succeeds even at the end.
const uint8_t* BinaryReader::Take(size_t count, const char* what) {
    if (count > Remaining()) {
        throw FormatError(std::string("unexpected end of data reading ") + what + ": " +
                              std::to_string(count) + " byte(s) needed, " + std::to_string(Remaining()) +
                              " left",
                          m_Pos);
    }
    const uint8_t* p = m_Data.data() + m_Pos;
    m_Pos += count;
    return p;
}

// Assembles the value in the unsigned type and converts to T once at the end, so the result does
// not depend on the host's byte order: bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234.
template <class T> T BinaryReader::ReadLittle(const char* what) {
    const uint8_t* p = Take(sizeof(T), what);
    std::make_unsigned_t<T> u = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<std::make_unsigned_t<T>>(p[i]) << (8 * i);
    return static_cast<T>(u);
}

uint8_t BinaryReader::ReadByte() {
    return *Take(1, "a byte");
}
int8_t BinaryReader::ReadSByte() {
    return static_cast<int8_t>(*Take(1, "a byte"));
}
bool BinaryReader::ReadBoolean() {
    return *Take(1, "a boolean") != 0;
}
int16_t BinaryReader::ReadInt16() {
    return ReadLittle<int16_t>("an int16");
}
uint16_t BinaryReader::ReadUInt16() {
    return ReadLittle<uint16_t>("a uint16");
}
int32_t BinaryReader::ReadInt32() {
    return ReadLittle<int32_t>("an int32");
}
uint32_t BinaryReader::ReadUInt32() {
    return ReadLittle<uint32_t>("a uint32");
}
int64_t BinaryReader::ReadInt64() {
    return ReadLittle<int64_t>("an int64");
}
uint64_t BinaryReader::ReadUInt64() {
    return ReadLittle<uint64_t>("a uint64");
}
float BinaryReader::ReadSingle() {
    // Reinterprets the bits without numeric conversion: 00 00 80 3F reads as 0x3F800000, which is
    // 1.0f.
    return std::bit_cast<float>(ReadLittle<uint32_t>("a float"));
}
double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittle<uint64_t>("a double"));
}

int32_t BinaryReader::Read7BitEncodedInt() {
    size_t start = m_Pos;
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        if (AtEnd()) {
            m_Pos = start;
            throw FormatError("unexpected end of data inside a 7-bit encoded integer", start);
        }
        uint8_t b = m_Data[m_Pos++];
        if (i == 4) {
            if (b & 0x80u) {
                m_Pos = start;
                throw FormatError("bad 7-bit encoded integer: the fifth byte has its continuation bit set",
                                  start);
            }
            value |= static_cast<uint32_t>(b & 0x0Fu) << 28; // the pattern is 32 bits wide
            break;
        }
        // AC 02 gives 0x2C = 44, then 2 << 7 = 256, together 300.
        value |= static_cast<uint32_t>(b & 0x7Fu) << (7 * i);
        if ((b & 0x80u) == 0) break;
    }
    return static_cast<int32_t>(value);
}

std::string BinaryReader::ReadString() {
    size_t start = m_Pos;
    int32_t length = Read7BitEncodedInt();
    // The fifth byte of the prefix can set bit 31, so a count may decode as negative.
    if (length < 0) {
        m_Pos = start;
        throw FormatError("invalid string length " + std::to_string(length), start);
    }
    // Checked here although Take checks too, because Take would fail with the position already
    // past the length prefix.
    if (static_cast<size_t>(length) > Remaining()) {
        size_t left = Remaining();
        m_Pos = start;
        throw FormatError("unexpected end of data reading a string of " + std::to_string(length) +
                              " byte(s), " + std::to_string(left) + " left",
                          start);
    }
    const uint8_t* p = Take(static_cast<size_t>(length), "a string");
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
}

std::span<const uint8_t> BinaryReader::ReadSpan(int64_t count) {
    // Must come before the cast to size_t, which would turn -1 into a huge count.
    if (count < 0) throw FormatError("negative byte count " + std::to_string(count), m_Pos);
    const uint8_t* p = Take(static_cast<size_t>(count), "a block");
    return {p, static_cast<size_t>(count)};
}

std::vector<uint8_t> BinaryReader::ReadBytes(int64_t count) {
    std::span<const uint8_t> s = ReadSpan(count);
    return {s.begin(), s.end()};
}

void BinaryReader::Seek(int64_t position) {
    // The sign is tested first, so the unsigned comparison sees only real offsets.
    if (position < 0 || static_cast<uint64_t>(position) > m_Data.size())
        throw FormatError("seek to " + std::to_string(position) + " outside data of " +
                              std::to_string(m_Data.size()) + " byte(s)",
                          m_Pos);
    m_Pos = static_cast<size_t>(position);
}

void BinaryReader::Skip(int64_t count) {
    if (count < 0) throw FormatError("negative skip " + std::to_string(count), m_Pos);
    // The span is dropped; the call is made for its bounds check and for moving the position.
    ReadSpan(count);
}

} // namespace engine
