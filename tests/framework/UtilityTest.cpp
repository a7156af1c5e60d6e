/*
 * Checks three small helpers: a repeating-key XOR that is its own inverse, little-endian reads and
 * writes on a byte vector, and the change of backslashes to forward slashes in paths.
 */
#include "framework/utility/Le.h"
#include "framework/utility/RegularPath.h"
#include "framework/utility/Xor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UtilityXor, KeyRepeatsFromByteZeroAndUndoesItself) {
    const std::string key = "abc";
    // Seven bytes against a three-byte key make the key wrap twice and stop partway, so byte 6 is
    // combined with key byte 0 again.
    std::vector<uint8_t> data(7);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 17);
    const std::vector<uint8_t> scrambled = fw::Xor(data, key);
    ASSERT_EQ(scrambled.size(), data.size());
    for (size_t i = 0; i < data.size(); ++i)
        EXPECT_EQ(scrambled[i], data[i] ^ key[i % 3]) << i;
    EXPECT_EQ(fw::Xor(scrambled, key), data);
    EXPECT_TRUE(fw::Xor(std::vector<uint8_t>{}, key).empty());
    EXPECT_EQ(fw::Xor(data, std::string_view()), data);
}

TEST(UtilityLe, LittleEndianReadWrite) {
    std::vector<uint8_t> buf;
    fw::Le::Append<int32_t>(buf, -2);
    fw::Le::Append<uint16_t>(buf, 0x1234);
    fw::Le::Append<int64_t>(buf, 0x0102030405060708LL);
    // -2 is FFFFFFFE in hex, so its low byte FE comes first. The values sit back to back without
    // padding: offsets 0, 4 and 6, 14 bytes in all.
    EXPECT_EQ(buf[0], 0xFE);
    EXPECT_EQ(buf[3], 0xFF);
    EXPECT_EQ(buf[4], 0x34);
    EXPECT_EQ(buf[5], 0x12);
    EXPECT_EQ(buf[6], 0x08);
    EXPECT_EQ(fw::Le::ReadInt32(buf, 0), -2);
    EXPECT_EQ(fw::Le::ReadUInt16(buf, 4), 0x1234);
    EXPECT_EQ(fw::Le::ReadInt64(buf, 6), 0x0102030405060708LL);
    // Four bytes from offset 11 would end at 15, one past the 14 stored, so a partial overrun
    // throws just like a start far outside.
    EXPECT_THROW(fw::Le::ReadInt32(buf, 11), std::out_of_range);
    EXPECT_THROW(fw::Le::ReadInt32(buf, 100), std::out_of_range);
}

TEST(UtilityRegularPath, BackslashesBecomeSlashes) {
    EXPECT_EQ(fw::RegularPath("C:\\data\\Item.txt"), "C:/data/Item.txt");
    EXPECT_EQ(fw::RegularPath("a/b\\c"), "a/b/c");
    EXPECT_EQ(fw::RegularPath(""), "");
}

} // namespace
