#pragma once
// Scrambling of the module files. This is obfuscation, not encryption: every byte of a file is XORed
// with one byte of a fixed 46-character key, the key position restarting at 0 for every file. It
// keeps casual editors away from the save files and protects nothing.
//
// The key is not compiled into the game. It ships as the setting "DBXorKey" of LaunchSettings.json
// and must be exactly 46 printable ASCII characters; any other value leaves the database without a
// key, and the database then refuses every load and save. The key is never logged.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EncryptionUtility {
public:
    static constexpr size_t KeyLength = 46;

    // True for exactly 46 characters from ' ' to '~'.
    static bool IsValidKey(std::string_view key);
    // Installs the key; an invalid one removes any key installed before and returns false.
    static bool SetKey(std::string_view key);
    static bool HasKey();
    static void ClearKey();

    // A new array of the same length, byte i XORed with key byte (i mod 46); the input stays as it is.
    // Without a valid key this throws DBException. No input gives no output.
    static std::vector<uint8_t> GetXorBytes(std::span<const uint8_t> bytes);
};

} // namespace game
