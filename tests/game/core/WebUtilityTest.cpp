/*
 * Round-trips strings through WebUtility's percent escaping, checks how unescaping treats
 * malformed input, and checks that HasNetwork reports the state last set on an engine::App.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "game/core/WebUtility.h"

namespace game {
namespace {

TEST(WebUtilityTest, EscapeKeepsOnlyTheUnreservedCharacters) {
    // The last case passes an explicit length of 2 because a std::string built from the bare
    // literal would stop at the leading NUL byte and be empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b+c&d=e/f?g", "a%20b%2Bc%26d%3De%2Ff%3Fg"},
        {"%", "%25"},
        {"\xE4\xBD\xA0", "%E4%BD%A0"}, // one Chinese character: its three UTF-8 bytes
        {"{\"k\":1}", "%7B%22k%22%3A1%7D"},
        {std::string("\0x", 2), "%00x"},
    };
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(WebUtility::EscapeString(plain), escaped) << plain;
        EXPECT_EQ(WebUtility::UnescapeString(escaped), plain) << escaped;
    }
}

TEST(WebUtilityTest, UnescapeKeepsBrokenSequencesAsTheyStand) {
    EXPECT_EQ(WebUtility::UnescapeString("100%"), "100%");
    EXPECT_EQ(WebUtility::UnescapeString("%4"), "%4");
    // A broken sequence does not stop the scan: z is no hex digit, so %zz stays, and the %41 after
    // it still becomes A.
    EXPECT_EQ(WebUtility::UnescapeString("%zz%41"), "%zzA");
    EXPECT_EQ(WebUtility::UnescapeString("%e4%bd%a0"), "\xE4\xBD\xA0");
    EXPECT_EQ(WebUtility::UnescapeString("a+b"), "a+b");
}

TEST(WebUtilityTest, HasNetworkFollowsTheDevice) {
    engine::DeviceEnvironment env;
    engine::App app(env, "/tmp", "/tmp");
    app.SetNetworkReachable(true);
    EXPECT_TRUE(WebUtility::HasNetwork());
    app.SetNetworkReachable(false);
    EXPECT_FALSE(WebUtility::HasNetwork());
}

} // namespace
} // namespace game
