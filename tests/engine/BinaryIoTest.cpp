/*
 * Checks the binary writer and reader against fixed bytes and against each other, for scalars,
 * integers in 7-bit groups, strings and blocks. The reader keeps one position, counted from the
 * start of the span it was given. A read either moves past its value or throws FormatError and
 * leaves the position where the read began. Failure cases therefore consume one good byte first,
 * so that an unchanged position of 1 differs from a reset to 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/BinaryReader.h"
#include "engine/core/BinaryWriter.h"

using namespace engine;
using Bytes = std::vector<uint8_t>;

TEST(BinaryIo, SevenBitIntegersEncodeAndDecodeAsTheTableFormatDefines) {
    struct Case {
        int32_t value;
        Bytes bytes;
    };
    // The lowest seven bits come first, and bit 7 says that another byte follows: 300 is 2 * 128 +
    // 44, so 44 with bit 7 set gives 0xAC, then 0x02. Negative values go by their unsigned 32-bit
    // pattern and take five bytes, the last holding just the top four bits: 0x0F for -1, 0x08 for
    // the minimum.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {2147483647, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {std::numeric_limits<int32_t>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const Case& c : cases) {
        BinaryWriter w;
        w.Write7BitEncodedInt(c.value);
        EXPECT_EQ(w.Bytes(), c.bytes) << c.value;
        BinaryReader r(c.bytes);
        EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

TEST(BinaryIo, FifthByteHighBitsAreIgnoredButItsContinuationBitFails) {
    // Four bytes carry 28 bits, so only the low four bits of the fifth fit into 32; bits 4 to 6 of
    // 0x7F are dropped.
    Bytes high = {0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    BinaryReader r(high);
    EXPECT_EQ(r.Read7BitEncodedInt(), -1); // same as FF FF FF FF 0F

    Bytes overlong = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0x00};
    BinaryReader bad(overlong);
    bad.ReadByte();
    try {
        bad.Read7BitEncodedInt();
        FAIL() << "a fifth byte with bit 7 set must fail";
    } catch (const FormatError& e) {
        // The error gives the start of the integer, not the fifth byte at position 5 where the
        // fault shows.
        EXPECT_EQ(e.Position(), 1u);
    }
    EXPECT_EQ(bad.Position(), 1u) << "a failed read leaves the position where it was";
}

TEST(BinaryIo, ScalarsRoundTripLittleEndian) {
    BinaryWriter w;
    w.WriteInt32(0x01020304);
    w.WriteInt16(-2);
    w.WriteUInt16(0xBEEF);
    w.WriteInt64(-5);
    w.WriteByte(0xAB);
    w.WriteSByte(-3);
    w.WriteBoolean(true);
    w.WriteSingle(1.5f);
    w.WriteDouble(-0.25);
    w.WriteUInt32(0xFFFFFFFFu);
    const Bytes& b = w.Bytes();
    EXPECT_EQ((Bytes{b.begin(), b.begin() + 4}), (Bytes{0x04, 0x03, 0x02, 0x01}));

    // The bytes carry no type marks, so reads must follow the order and widths of the writes
    // exactly. The two floating-point values have exact binary forms, which allows comparing them
    // with plain equality.
    BinaryReader r(b);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadUInt16(), 0xBEEF);
    EXPECT_EQ(r.ReadInt64(), -5);
    EXPECT_EQ(r.ReadByte(), 0xAB);
    EXPECT_EQ(r.ReadSByte(), -3);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadSingle(), 1.5f);
    EXPECT_EQ(r.ReadDouble(), -0.25);
    EXPECT_EQ(r.ReadUInt32(), 0xFFFFFFFFu);
    EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryIo, AnyNonZeroBooleanByteIsTrue) {
    Bytes b = {0x00, 0x01, 0x02, 0xFF};
    BinaryReader r(b);
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
}

TEST(BinaryIo, StringsAreByteCountedUtf8AndMayBeEmpty) {
    BinaryWriter w;
    w.WriteString("");
    w.WriteString("场景A"); // two 3-byte characters and one ASCII: 7 bytes
    Bytes b = w.Take();
    // Take hands the bytes over and leaves the writer empty.
    EXPECT_TRUE(w.Bytes().empty());
    // An empty string is its length byte alone, which puts the length of the second string at
    // index 1.
    EXPECT_EQ(b[0], 0x00);
    EXPECT_EQ(b[1], 0x07);
    BinaryReader r(b);
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadString(), "场景A");
    EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryIo, EarlyEndsAndNegativeCountsFailWithThePositionOfTheRead) {
    struct Case {
        const char* name;
        Bytes bytes;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*read)(BinaryReader&);
        size_t failAt;
    };
    // A string's length and text count as one read: in "string longer than data" the length 5 is
    // read without trouble, yet the failure is placed at 1, where the length starts. A bad seek
    // likewise reports the current position, not its target.
    const Case cases[] = {
        {"int32 short", {0x09, 0x01, 0x02}, [](BinaryReader& r) { r.ReadInt32(); }, 1},
        {"7-bit int cut", {0x09, 0x80, 0x80}, [](BinaryReader& r) { r.Read7BitEncodedInt(); }, 1},
        {"string longer than data", {0x09, 0x05, 'a', 'b'}, [](BinaryReader& r) { r.ReadString(); }, 1},
        {"negative string length",
         {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         [](BinaryReader& r) { r.ReadString(); },
         1},
        {"block past end", {0x09, 0x01}, [](BinaryReader& r) { r.ReadBytes(2); }, 1},
        {"negative block", {0x09, 0x01}, [](BinaryReader& r) { r.ReadBytes(-1); }, 1},
        {"byte at end", {0x09}, [](BinaryReader& r) { r.ReadByte(); }, 1},
        {"seek past end", {0x09, 0x01}, [](BinaryReader& r) { r.Seek(3); }, 1},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        r.ReadByte();
        try {
            c.read(r);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.Position(), c.failAt) << c.name;
            EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(c.failAt)), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_EQ(r.Position(), 1u) << c.name;
    }
}

TEST(BinaryIo, SeekAndBlocksStayInsideTheSpan) {
    Bytes b = {1, 2, 3, 4, 5};
    // Positions count from the start of the slice, so Seek(0) leads back to the 2. Seeking to 3,
    // the length of the slice, is allowed and means the end.
    BinaryReader r(std::span<const uint8_t>(b).subspan(1, 3)); // a row slice: 2 3 4
    EXPECT_EQ(r.ReadBytes(2), (Bytes{2, 3}));
    EXPECT_EQ(r.Remaining(), 1u);
    r.Seek(0);
    EXPECT_EQ(r.ReadByte(), 2);
    r.Seek(3);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadByte(), FormatError) << "the byte after the slice is not readable";
    // A count of zero is valid even at the end; it needs no bytes.
    EXPECT_TRUE(r.ReadBytes(0).empty());
}
