#pragma once
// The publisher game service's wire codec: the request signature (an upper-case hexadecimal MD5 of the
// sorted values), Base64 and the DES-CBC payloads of its answers. The digest and the cipher come from
// OpenSSL; single DES lives in OpenSSL's legacy provider, which the codec loads into a library context of
// its own, never into the process's default one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ServicesCodec {
public:
    using Bytes = std::vector<uint8_t>;
    using Block = std::array<uint8_t, 8>;

    // The initialisation vector every payload of the service is enciphered with.
    static constexpr Block PayloadIv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};

    // The MD5 digest of the bytes as 32 upper-case hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);

    // The "sign" of a request: its values and the account secret, sorted by ordinal (byte) comparison,
    // joined by "&", digested as Md5Hex. The keys take no part, as the service expects.
    static std::string Sign(std::vector<std::string> values, const std::string& gameKey);

    // Strict Base64 (the standard alphabet, "=" padding, no white space): none for anything else.
    static std::optional<Bytes> Base64Decode(std::string_view text);
    static std::string Base64Encode(std::string_view bytes);

    // DES in CBC mode over whole 8-byte blocks, without padding. False, with the reason in `error`, when
    // the input is not a whole number of blocks or the cipher cannot be had.
    static bool DesCbc(bool encrypt, const Block& key, const Block& iv, const Bytes& in, Bytes& out,
                       std::string& error);

    // The first `count` characters of a UTF-8 text (all of it when shorter).
    static std::string FirstCharacters(std::string_view text, size_t count);
    // A payload key from its text, which must be exactly 8 bytes of UTF-8; none (with the reason)
    // otherwise.
    static std::optional<Block> KeyFromText(std::string_view text, std::string& error);

    // A payload as the service sends it: Base64 of DES-CBC cipher text with PKCS #7 padding, under `key`
    // and PayloadIv. The text, or none with the reason: not Base64, not whole blocks, a wrong padding.
    static std::optional<std::string> DecryptPayload(std::string_view base64, const Block& key,
                                                     std::string& error);
    // The reverse, for the service's side of the tests.
    static std::string EncryptPayload(std::string_view text, const Block& key);
};

} // namespace game
