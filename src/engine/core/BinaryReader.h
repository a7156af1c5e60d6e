#pragma once
// Little-endian reads over a byte span the caller keeps alive. Every read is bounds-checked and
// raises engine::FormatError (carrying the position where the read began) on an early end, a
// negative count or a malformed 7-bit integer; a failed read leaves the position unchanged.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/FormatError.h"

namespace engine {

class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> data) : m_Data(data) {}

    uint8_t ReadByte();
    int8_t ReadSByte();
    // One byte: 0 is false, any other value true.
    bool ReadBoolean();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    // A 32-bit pattern in 7-bit groups, least significant first; bit 7 of a byte says another follows.
    // At most five bytes: of the fifth only the low 4 bits count, and a fifth byte with bit 7 set fails.
    int32_t Read7BitEncodedInt();
    // A 7-bit-encoded byte count, then that many bytes of UTF-8 (kept as they are).
    std::string ReadString();
    std::vector<uint8_t> ReadBytes(int64_t count);
    // The next count bytes without copying; they live as long as the reader's data.
    std::span<const uint8_t> ReadSpan(int64_t count);

    size_t Position() const { return m_Pos; }
    // Any position from 0 to Length() inclusive; otherwise FormatError.
    void Seek(int64_t position);
    void Skip(int64_t count);
    size_t Length() const { return m_Data.size(); }
    size_t Remaining() const { return m_Data.size() - m_Pos; }
    bool AtEnd() const { return m_Pos >= m_Data.size(); }

private:
    // Checks that count bytes remain (failing at the current position otherwise) and returns them.
    const uint8_t* Take(size_t count, const char* what);
    template <class T> T ReadLittle(const char* what);

    std::span<const uint8_t> m_Data;
    size_t m_Pos = 0;
};

} // namespace engine
