/*
 * Keeps one process-wide key that is either empty or valid and XORs the given bytes with it;
 * applying the same key twice gives the input back.
 */
#include "game/database/EncryptionUtility.h"

#include "game/database/DBException.h"
#include "game/database/DBService.h"

namespace game {
namespace {

std::string& Key() {
    static std::string key;
    return key;
}

} // namespace

bool EncryptionUtility::IsValidKey(std::string_view key) {
    if (key.size() != KeyLength) return false;
    for (char c : key) {
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

bool EncryptionUtility::SetKey(std::string_view key) {
    if (!IsValidKey(key)) {
        Key().clear();
        return false;
    }
    Key().assign(key);
    return true;
}

bool EncryptionUtility::HasKey() {
    return !Key().empty();
}

void EncryptionUtility::ClearKey() {
    Key().clear();
}

std::vector<uint8_t> EncryptionUtility::GetXorBytes(std::span<const uint8_t> bytes) {
    if (!HasKey()) throw DBException(DBService::InvalidKeyMessage);
    const std::string& key = Key();
    std::vector<uint8_t> out(bytes.size());
    // The key repeats after 46 bytes: byte 45 uses key[45], byte 46 uses key[0], byte 47 uses
    // key[1]. The length check in SetKey keeps this index in range.
    for (size_t i = 0; i < bytes.size(); ++i) {
        out[i] = static_cast<uint8_t>(bytes[i] ^ static_cast<uint8_t>(key[i % KeyLength]));
    }
    return out;
}

} // namespace game
