/*
 * Builds and splits values byte by byte with shifts, going through an unsigned integer of the same
 * width. Read and Write mirror each other, Append grows a vector and then uses Write, and the
 * named readers forward to Read. No position is kept between calls, so the caller tracks the
 * offsets.
 */
#pragma once
// Little-endian integers in byte buffers, independent of the host's byte order. Reads and writes
// beyond the buffer throw std::out_of_range.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace fw {

struct Le {
    template <class T> static T Read(std::span<const uint8_t> bytes, size_t offset) {
        static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
        // The offset is compared first because the subtraction is unsigned: size 4 with offset 6
        // would wrap to a huge number and pass the second test.
        if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
            throw std::out_of_range("Le::Read: buffer too short");
        using U =
            std::conditional_t<sizeof(T) == 1, uint8_t,
                               std::conditional_t<sizeof(T) == 2, uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        U v = 0;
        // Each byte is widened to U before the shift, so 64-bit values keep their high bytes. For
        // uint16_t the bytes 34 12 (hex) give 0x34 | 0x1200 = 0x1234.
        for (size_t i = 0; i < sizeof(T); ++i)
            v = static_cast<U>(v | (static_cast<U>(bytes[offset + i]) << (8 * i)));
        T out;
        // Copies the bit pattern without converting the number, which is what a float or a
        // negative integer needs.
        std::memcpy(&out, &v, sizeof(T));
        return out;
    }

    template <class T> static void Write(std::span<uint8_t> bytes, size_t offset, T value) {
        static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
        if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
            throw std::out_of_range("Le::Write: buffer too short");
        using U =
            std::conditional_t<sizeof(T) == 1, uint8_t,
                               std::conditional_t<sizeof(T) == 2, uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        U v;
        std::memcpy(&v, &value, sizeof(T));
        // The cast keeps the low 8 bits of each shifted value, so 0x1234 is stored as 34, then 12.
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }

    // Appends the value's bytes to the end of the buffer.
    template <class T> static void Append(std::vector<uint8_t>& bytes, T value) {
        // The old size is where the value starts: a uint32_t appended to 3 bytes makes 7 and is
        // written at 3. The span is made after the resize, which may move the storage.
        const size_t at = bytes.size();
        bytes.resize(at + sizeof(T));
        Write(std::span<uint8_t>(bytes), at, value);
    }

    // The type decides the sign: bytes FF FF read as -1 here and as 65535 through ReadUInt16.
    static int16_t ReadInt16(std::span<const uint8_t> b, size_t at) { return Read<int16_t>(b, at); }
    static uint16_t ReadUInt16(std::span<const uint8_t> b, size_t at) { return Read<uint16_t>(b, at); }
    static int32_t ReadInt32(std::span<const uint8_t> b, size_t at) { return Read<int32_t>(b, at); }
    static uint32_t ReadUInt32(std::span<const uint8_t> b, size_t at) { return Read<uint32_t>(b, at); }
    static int64_t ReadInt64(std::span<const uint8_t> b, size_t at) { return Read<int64_t>(b, at); }
    static uint64_t ReadUInt64(std::span<const uint8_t> b, size_t at) { return Read<uint64_t>(b, at); }
};

} // namespace fw
