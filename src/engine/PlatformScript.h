#pragma once
// The answers a headless run gives the off-device publisher platform (--platform FILE):
//   {"format":"platform/1", "network":true, "signIn":{"code":500, "msg":"denied"}, "video":true,
//    "interstitial":true, "pay":"paid", "prices":{"com.kabrune58.lorvadine7.1001":"US$0.99"}}
// "signIn" may also be "never" (the sign-in is never answered); "pay" is "paid", "failed" or "never".
// Every member is optional and keeps the platform's default; unknown members are reported as warnings.
// A broken file fails with its path and the member or byte offset of the error, and nothing of it is
// applied.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FakePublisherPlatform.h"
#include "engine/FileSystem.h"

namespace engine {

struct PlatformScript {
    struct SignIn {
        int code = 200;
        std::string msg;
        bool never = false;
    };
    std::optional<bool> network;
    std::optional<SignIn> signIn;
    std::optional<bool> video;
    std::optional<bool> interstitial;
    std::optional<FakePublisherPlatform::PayAnswer> pay;
    std::vector<std::pair<std::string, std::string>> prices;

    static FileResult Load(const std::filesystem::path& path, PlatformScript& out);
    // `source` names the text in messages.
    static FileResult Parse(std::string_view text, std::string_view source, PlatformScript& out);
    void ApplyTo(FakePublisherPlatform& platform) const;
};

} // namespace engine
