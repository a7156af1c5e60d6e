#pragma once
// The body of every answer of the analytics server: {"code": int, "msg": text, "data": text}.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct APIResponseInfo {
    int code = 0;
    std::string msg;
    std::string data;

    // The answer read from its text: a JSON object whose "code" is a whole number and whose "msg" and
    // "data", when present, are texts (null reads as ""). Anything else gives none, with what is wrong
    // (and the byte of a JSON syntax error) in *error.
    static std::optional<APIResponseInfo> Parse(std::string_view text, std::string* error = nullptr);
};

} // namespace game
