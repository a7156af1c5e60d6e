/*
 * Signs request values and packs or unpacks encrypted text payloads with OpenSSL. Sign sorts and
 * joins the values and hashes them through Md5Hex. DecryptPayload runs Base64Decode, then DesCbc,
 * then checks and strips the padding; EncryptPayload does the same steps in reverse. DesCbc itself
 * handles whole blocks only, so the padding rules live in those two methods. The one shared state
 * is the lazily made LegacyContext, used under a lock.
 */
#include "game/sdk/services/ServicesCodec.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include <openssl/evp.h>
#include <openssl/provider.h>

namespace game {

namespace {

// The library context that holds single DES: the legacy provider beside the default one, loaded once
// and kept for the process. The process's default context never sees the legacy algorithms.
struct LegacyContext {
    OSSL_LIB_CTX* context = nullptr;
    OSSL_PROVIDER* legacy = nullptr;
    OSSL_PROVIDER* base = nullptr;
    // Stays null when any step of the constructor fails; DesCbc takes that as the sign to report
    // the stored error.
    EVP_CIPHER* desCbc = nullptr;
    std::string error;

    LegacyContext() {
        context = OSSL_LIB_CTX_new();
        if (context == nullptr) {
            error = "no OpenSSL library context";
            return;
        }
        legacy = OSSL_PROVIDER_load(context, "legacy");
        // Loading a provider explicitly turns off OpenSSL's automatic fallback to the default one,
        // so it has to be loaded by name too.
        base = OSSL_PROVIDER_load(context, "default");
        if (legacy == nullptr || base == nullptr) {
            error = "OpenSSL's legacy provider cannot be loaded";
            return;
        }
        desCbc = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
        if (desCbc == nullptr) error = "OpenSSL offers no DES-CBC";
    }
    ~LegacyContext() {
        // Released in reverse order: the cipher came from a provider, and the providers live in
        // the context.
        EVP_CIPHER_free(desCbc);
        if (base != nullptr) OSSL_PROVIDER_unload(base);
        if (legacy != nullptr) OSSL_PROVIDER_unload(legacy);
        OSSL_LIB_CTX_free(context);
    }
};

LegacyContext& Legacy() {
    // Made on first use and never retried, so a failed load stays failed for the process.
    static LegacyContext legacy;
    return legacy;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct DigestContextFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

// Gives 32 upper-case digits, or an empty text if OpenSSL fails.
std::string ServicesCodec::Md5Hex(std::string_view bytes) {
    static const char* const digits = "0123456789ABCDEF";
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> ctx(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return {};
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x4D becomes "4D".
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 15]);
    }
    return hex;
}

// The order of the caller's values does not matter, since all are sorted. The key is sorted among
// them and has no fixed place: "b" and "a" with the key "K" join as "K&a&b".
std::string ServicesCodec::Sign(std::vector<std::string> values, const std::string& gameKey) {
    values.push_back(gameKey);
    // std::string compares bytes as unsigned chars: the ordinal order of UTF-8.
    std::sort(values.begin(), values.end());
    std::string joined;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined.push_back('&');
        joined += values[i];
    }
    return Md5Hex(joined);
}

// Strict: no spaces, no line breaks and no missing padding. Empty text gives empty bytes, not a
// failure.
std::optional<ServicesCodec::Bytes> ServicesCodec::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt; // a value after the padding
            v[k] = Base64Value(c);
            if (v[k] < 0) return std::nullopt;
        }
        // Four 6-bit values make 24 bits. "TQ==" is 19 and 16, giving 0x4D0000 and the single byte
        // 0x4D; "TR==" gives 0x4D1000 and is refused for its leftover bits.
        const uint32_t triple =
            uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
        // The bits the padding leaves over must be zero, so each text has one reading.
        if ((pad == 1 && (triple & 0xFF) != 0) || (pad == 2 && (triple & 0xFFFF) != 0)) return std::nullopt;
        out.push_back(uint8_t(triple >> 16));
        if (pad < 2) out.push_back(uint8_t(triple >> 8));
        if (pad < 1) out.push_back(uint8_t(triple));
    }
    return out;
}

std::string ServicesCodec::Base64Encode(std::string_view bytes) {
    // Five bytes need 8 characters; the extra one is for the zero byte EVP_EncodeBlock writes at
    // the end, which the resize cuts off.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(written > 0 ? size_t(written) : 0);
    return out;
}

bool ServicesCodec::DesCbc(bool encrypt, const Block& key, const Block& iv, const Bytes& in, Bytes& out,
                           std::string& error) {
    // With the cipher's own padding off, a partial block could not be finished, so it is refused
    // here with a clearer message.
    if (in.size() % 8 != 0) {
        error =
            "the cipher text is " + std::to_string(in.size()) + " bytes, not a whole number of 8-byte blocks";
        return false;
    }
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    LegacyContext& legacy = Legacy();
    if (legacy.desCbc == nullptr) {
        error = legacy.error;
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    // One spare block, the room OpenSSL asks for beyond the input's length.
    out.assign(in.size() + 8, 0);
    int first = 0, last = 0;
    if (!ctx ||
        EVP_CipherInit_ex2(ctx.get(), legacy.desCbc, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out.data(), &first, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + first, &last) != 1) {
        error = "the DES-CBC cipher failed";
        out.clear();
        return false;
    }
    out.resize(size_t(first + last));
    return true;
}

// Counts UTF-8 code points, so a cut never splits one: two characters of "aéb" are three bytes. A
// shorter text comes back whole.
std::string ServicesCodec::FirstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        // Continuation bytes belong to the character before them.
        while (end < text.size() && (uint8_t(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

std::optional<ServicesCodec::Block> ServicesCodec::KeyFromText(std::string_view text, std::string& error) {
    // Counts bytes, not characters.
    if (text.size() != 8) {
        error = "the key is " + std::to_string(text.size()) + " bytes, not 8";
        return std::nullopt;
    }
    Block key;
    std::copy(text.begin(), text.end(), key.begin());
    return key;
}

std::optional<std::string> ServicesCodec::DecryptPayload(std::string_view base64, const Block& key,
                                                         std::string& error) {
    const std::optional<Bytes> cipher = Base64Decode(base64);
    if (!cipher) {
        error = "the payload is not Base64";
        return std::nullopt;
    }
    // Must precede the decryption: an empty input would pass the block check and leave
    // plain.back() with nothing to read.
    if (cipher->empty()) {
        error = "the payload is empty";
        return std::nullopt;
    }
    Bytes plain;
    if (!DesCbc(false, key, PayloadIv, *cipher, plain, error)) return std::nullopt;
    // The last byte says how many bytes were added, and each of them must hold that count: an
    // ending of 3, 3, 3 loses three bytes. The text is at least one block long, so looking back up
    // to 8 bytes stays inside it.
    const uint8_t pad = plain.back();
    bool padded = pad >= 1 && pad <= 8;
    for (size_t i = 0; padded && i < pad; ++i)
        padded = plain[plain.size() - 1 - i] == pad;
    if (!padded) {
        error = "the payload's padding is wrong (a wrong key, or a damaged payload)";
        return std::nullopt;
    }
    return std::string(plain.begin(), plain.end() - pad);
}

// An empty result means the cipher failed, since even empty text encrypts to one block.
std::string ServicesCodec::EncryptPayload(std::string_view text, const Block& key) {
    Bytes plain(text.begin(), text.end());
    // Always 1 to 8: 5 bytes get 3 more, and 8 bytes get a full block of 8, so the reader always
    // finds a count to strip.
    const uint8_t pad = uint8_t(8 - plain.size() % 8);
    plain.insert(plain.end(), pad, pad);
    Bytes cipher;
    std::string error;
    if (!DesCbc(true, key, PayloadIv, plain, cipher, error)) return {};
    return Base64Encode(std::string_view(reinterpret_cast<const char*>(cipher.data()), cipher.size()));
}

} // namespace game
