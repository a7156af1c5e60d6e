/*
 * Reads a JSON script of answers for the fake publisher platform and applies it. Load fetches the
 * text and passes it to Parse, which checks the members and fills a PlatformScript; ApplyTo then
 * hands the settings that were given to the platform. Wrong values are thrown as BadMember inside
 * Parse and come back as a failed FileResult that names the source.
 */
#include "engine/PlatformScript.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/JsonDocument.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// A type of its own lets Parse tell these messages, which it reports whole, from the JSON
// library's, which it passes through JsonText::Cut.
struct BadMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool ReadBool(const json& value, const char* member) {
    if (!value.is_boolean()) throw BadMember(fmt::format("member \"{}\" must be true or false", member));
    return value.get<bool>();
}

// Takes the text "never" or an object. Both object members are optional, so {} is accepted and
// keeps SignIn's defaults, but an unknown one is refused.
PlatformScript::SignIn ReadSignIn(const json& value) {
    const char* shape =
        "member \"signIn\" must be \"never\" or {\"code\": a 32-bit whole number, \"msg\": a text}";
    PlatformScript::SignIn signIn;
    if (value.is_string()) {
        if (value.get<std::string>() != "never") throw BadMember(shape);
        signIn.never = true;
        return signIn;
    }
    if (!value.is_object()) throw BadMember(shape);
    for (auto& [key, member] : value.items()) {
        if (key == "code") {
            // The range is checked before the cast to int below, so 2147483648, one past
            // INT32_MAX, is refused instead of wrapping.
            auto code = JsonText::Integer(member, INT32_MIN, INT32_MAX);
            if (!code) throw BadMember("member \"signIn.code\" must be a 32-bit whole number");
            signIn.code = static_cast<int>(*code);
        } else if (key == "msg") {
            if (!member.is_string()) throw BadMember("member \"signIn.msg\" must be a text");
            signIn.msg = member.get<std::string>();
        } else {
            throw BadMember(fmt::format("{} (unknown member \"signIn.{}\")", shape, JsonText::Cut(key)));
        }
    }
    return signIn;
}

} // namespace

FileResult PlatformScript::Load(const std::filesystem::path& path, PlatformScript& out) {
    std::string text;
    if (FileResult read = JsonDocument::ReadText(path, "platform script", text); !read) return read;
    return Parse(text, path.string(), out);
}

FileResult PlatformScript::Parse(std::string_view text, std::string_view source, PlatformScript& out) {
    json doc;
    if (FileResult parsed = JsonDocument::ParseObject(text, source, doc); !parsed) return parsed;
    PlatformScript script;
    // Members may come in any order, so the loop only notes that a valid format was seen; its
    // absence is refused after the loop.
    bool format = false;
    try {
        for (auto& [key, value] : doc.items()) {
            if (key == "format") {
                if (!value.is_string() || value.get<std::string>() != "platform/1")
                    throw BadMember("member \"format\" must be \"platform/1\"");
                format = true;
            } else if (key == "network") {
                script.network = ReadBool(value, "network");
            } else if (key == "signIn") {
                script.signIn = ReadSignIn(value);
            } else if (key == "video") {
                script.video = ReadBool(value, "video");
            } else if (key == "interstitial") {
                script.interstitial = ReadBool(value, "interstitial");
            } else if (key == "pay") {
                // A value that is not a text matches none of the three names and so ends in the
                // same refusal as a misspelt one.
                const std::string pay = value.is_string() ? value.get<std::string>() : std::string();
                if (pay == "paid")
                    script.pay = FakePublisherPlatform::PayAnswer::Paid;
                else if (pay == "failed")
                    script.pay = FakePublisherPlatform::PayAnswer::Failed;
                else if (pay == "never")
                    script.pay = FakePublisherPlatform::PayAnswer::Never;
                else
                    throw BadMember("member \"pay\" must be \"paid\", \"failed\" or \"never\"");
            } else if (key == "prices") {
                if (!value.is_object())
                    throw BadMember(
                        "member \"prices\" must be an object of product identifiers and price texts");
                for (auto& [product, price] : value.items()) {
                    if (!price.is_string())
                        throw BadMember(
                            fmt::format("member \"prices.{}\" must be a text", JsonText::Cut(product)));
                    script.prices.emplace_back(product, price.get<std::string>());
                }
            } else {
                // Unknown members at this level only give a warning and the script still loads,
                // unlike those inside signIn.
                Logger::Write(LogLevel::Warning,
                              fmt::format("{}: unknown member \"{}\" in the platform script", source,
                                          JsonText::Cut(key)));
            }
        }
        if (!format) throw BadMember("member \"format\" must be \"platform/1\"");
    } catch (const BadMember& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, e.what()));
    } catch (const json::exception& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, JsonText::Cut(e.what())));
    }
    // Reached only when the whole document passed, so a failed parse leaves out as it was. Success
    // replaces it entirely, with nothing kept from an earlier script.
    out = std::move(script);
    return FileResult::Ok();
}

void PlatformScript::ApplyTo(FakePublisherPlatform& platform) const {
    // A setting the script left out is not touched on the platform, which differs from one given
    // as false.
    if (network) platform.SetNetworkAvailable(*network);
    if (signIn) {
        // The flag is passed on when false too: {"code": 0, "msg": "ok"} calls
        // SetSignInNever(false) and then SetSignInAnswer(0, "ok"), while "never" makes just the
        // first call, with true.
        platform.SetSignInNever(signIn->never);
        if (!signIn->never) platform.SetSignInAnswer(signIn->code, signIn->msg);
    }
    if (video) platform.SetAdsAvailable(*video);
    if (interstitial) platform.SetInterstitialAvailable(*interstitial);
    if (pay) platform.SetPayAnswer(*pay);
    for (const auto& [product, price] : prices)
        platform.SetSkuPrice(product, price);
}

} // namespace engine
