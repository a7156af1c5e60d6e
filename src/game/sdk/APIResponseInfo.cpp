/*
 * Turns the text of a server answer into an APIResponseInfo by a fixed row of checks: syntax,
 * object, "code", "msg", then "data". The first check that fails ends the parse through Fail, so
 * one fault is reported and no partly filled result gets out.
 */
#include "game/sdk/APIResponseInfo.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace game {

namespace {

std::optional<APIResponseInfo> Fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
}

// A text member: absent or null reads as "", another kind is a fault.
bool TextMember(const nlohmann::json& doc, const char* key, std::string& out) {
    auto it = doc.find(key);
    // Leaves out untouched, which is "" in a fresh APIResponseInfo.
    if (it == doc.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

} // namespace

std::optional<APIResponseInfo> APIResponseInfo::Parse(std::string_view text, std::string* error) {
    nlohmann::json doc;
    try {
        doc = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        return Fail(error, e.what());
    }
    if (!doc.is_object()) return Fail(error, "the answer is not a JSON object");
    auto code = doc.find("code");
    if (code == doc.end()) return Fail(error, "the answer has no \"code\"");
    // Bounded by the limits of int, so that the narrowing cast below keeps the value.
    const auto number =
        engine::JsonText::Integer(*code, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!number) return Fail(error, "\"code\" is not a whole number");
    APIResponseInfo info;
    info.code = static_cast<int>(*number);
    if (!TextMember(doc, "msg", info.msg)) return Fail(error, "\"msg\" is not a text");
    if (!TextMember(doc, "data", info.data)) return Fail(error, "\"data\" is not a text");
    // *error is not written on success, so callers must test the result, not the text.
    return info;
}

} // namespace game
