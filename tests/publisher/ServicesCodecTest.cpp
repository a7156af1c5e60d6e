// The game service's codec against the published vectors: MD5 of the RFC 1321 suite, single DES in CBC
// mode from the FIPS 81 example, the values-only signature, and the payload reader's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sdk/services/ServicesCodec.h"

namespace game {
namespace {

using Bytes = ServicesCodec::Bytes;

// Reads two digits at a time, so "E5C7" gives the bytes E5 and C7. An odd last digit is dropped
// without notice, and a pair such as "zz" makes std::stoi throw.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(ServicesCodecTest, Md5MatchesTheSuiteOfItsDefinition) {
    // The digests are in upper case, which fixes the case Md5Hex must return. The last two
    // messages, of 62 and 80 bytes, need a second 64-byte block: 62 bytes plus the marker byte and
    // the 8-byte length make 71.
    const std::pair<std::string, std::string> suite[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [message, digest] : suite)
        EXPECT_EQ(ServicesCodec::Md5Hex(message), digest) << '"' << message << '"';
}

TEST(ServicesCodecTest, DesCbcRunsTheStandardsExampleBothWays) {
    const ServicesCodec::Block key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const ServicesCodec::Block iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
    // 24 bytes, exactly three blocks. The expected cipher is 24 bytes too, so DesCbc must add no
    // padding of its own.
    const std::string text = "Now is the time for all ";
    const Bytes plain(text.begin(), text.end());
    const Bytes cipher = FromHex("E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6");
    Bytes out;
    std::string error;
    ASSERT_TRUE(ServicesCodec::DesCbc(true, key, iv, plain, out, error)) << error;
    EXPECT_EQ(out, cipher);
    // The same buffer is used again while it still holds the cipher, so DesCbc must replace its
    // contents and not append to them.
    ASSERT_TRUE(ServicesCodec::DesCbc(false, key, iv, cipher, out, error)) << error;
    EXPECT_EQ(out, plain);
    // Seven bytes are no whole block: the call must refuse them and give the reason in error.
    EXPECT_FALSE(ServicesCodec::DesCbc(false, key, iv, Bytes(7, 0), out, error));
    EXPECT_NE(error.find("8-byte blocks"), std::string::npos) << error;
}

// Sign receives no key names, only values, and orders them itself. Ordinal order puts upper case
// before lower case, so b, C, a and the secret K become C&K&a&b; an order that ignored case would
// give a&b&C&K and another digest.
TEST(ServicesCodecTest, TheSignatureCoversTheValuesAndTheSecretNotTheKeys) {
    // {"a":"1","b":"2"} and {"b":"1","a":"2"}: the same values, so the same sign.
    EXPECT_EQ(ServicesCodec::Sign({"1", "2"}, "key"), ServicesCodec::Sign({"2", "1"}, "key"));
    // Sorted ordinally with the secret among them, joined by "&".
    EXPECT_EQ(ServicesCodec::Sign({"b", "C", "a"}, "K"), ServicesCodec::Md5Hex("C&K&a&b"));
    EXPECT_NE(ServicesCodec::Sign({"1", "2"}, "key"), ServicesCodec::Sign({"1", "2"}, "other"));
}

TEST(ServicesCodecTest, Base64IsReadStrictly) {
    // The text is 16 bytes, one more than a multiple of three, so the encoding ends in two padding
    // signs.
    EXPECT_EQ(ServicesCodec::Base64Encode("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
    const auto decoded = ServicesCodec::Base64Decode("YW55IGNhcm5hbCBwbGVhcw==");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), "any carnal pleas");
    // In order: a length that is no multiple of four, data after the padding, a line break, a
    // character outside the alphabet, unused bits that are not zero ("YQ==" would be the proper
    // form), padding at the start, and padding followed by a character in the last group.
    for (const char* bad : {"YW5", "YW5=x===", "YW\n55", "YW5*", "YR==", "=AAA", "YW55IG=u"})
        EXPECT_FALSE(ServicesCodec::Base64Decode(bad)) << bad;
}

TEST(ServicesCodecTest, APayloadReadsBackOrNamesWhyItCannot) {
    std::string error;
    const auto key = ServicesCodec::KeyFromText("k3yK3yk3", error);
    ASSERT_TRUE(key) << error;
    // The text is 17 bytes, so it is padded to 24 before enciphering and gives 32 Base64
    // characters.
    const std::string payload = ServicesCodec::EncryptPayload(R"({"Orderstatus":2})", *key);
    const auto text = ServicesCodec::DecryptPayload(payload, *key, error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, R"({"Orderstatus":2})");

    // The same text as enciphered by another DES-CBC implementation with the service's vector.
    const auto peer = ServicesCodec::DecryptPayload("uyKatFZmlBVhjjVYaFF177hoPK93LGWl", *key, error);
    // The round trip above would also pass if both directions shared the same mistake in the
    // vector or the padding. A payload made elsewhere rules that out.
    ASSERT_TRUE(peer) << error;
    EXPECT_EQ(*peer, R"({"Orderstatus":2})");

    // Eight bytes long and so a valid key: its case below has to fail on the padding and not on
    // the key.
    const auto otherKey = ServicesCodec::KeyFromText("otherKey", error);
    struct Case {
        const char* name;
        std::string payload;
        ServicesCodec::Block key;
        const char* reason;
    };
    // The first three cases get one step further each: the Base64 reading, the block length, then
    // the padding after deciphering. The empty payload has a reason of its own.
    const Case cases[] = {
        {"not Base64", "not base64!", *key, "not Base64"},
        {"not whole blocks", ServicesCodec::Base64Encode("seven b"), *key, "8-byte blocks"},
        {"a wrong key spoils the padding", payload, *otherKey, "padding"},
        {"nothing at all", "", *key, "empty"},
    };
    for (const Case& c : cases) {
        // Cleared so that the reason found below comes from this call and not from the case before
        // it.
        error.clear();
        EXPECT_FALSE(ServicesCodec::DecryptPayload(c.payload, c.key, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// FirstCharacters counts characters, not bytes: three characters of the mixed text are seven bytes
// in UTF-8. A text shorter than the count comes back whole. KeyFromText measures bytes and refuses
// any length but eight instead of cutting or filling: "short" has five bytes, the mixed text ten.
TEST(ServicesCodecTest, KeysAreTheirTextsFirstCharactersAndEightBytesLong) {
    EXPECT_EQ(ServicesCodec::FirstCharacters("abcdefghij", 8), "abcdefgh");
    EXPECT_EQ(ServicesCodec::FirstCharacters("ab", 4), "ab");
    EXPECT_EQ(ServicesCodec::FirstCharacters("钥匙abc", 3), "钥匙a");
    std::string error;
    EXPECT_FALSE(ServicesCodec::KeyFromText("short", error));
    EXPECT_FALSE(ServicesCodec::KeyFromText("钥匙abcd", error)) << "eight characters, but not eight bytes";
    EXPECT_NE(error.find("not 8"), std::string::npos);
}

} // namespace
} // namespace game
