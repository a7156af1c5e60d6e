// The analytics server's answers: an answer object with its code and texts, or none with a reason; a
// read answer gives back its members unchanged when written out and read again.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "game/sdk/APIResponseInfo.h"

FUZZ_TARGET(api_response) {
    std::string error;
    const auto info = game::APIResponseInfo::Parse(fuzz::Text(data), &error);
    if (!info) {
        if (error.empty()) throw fuzz::Fault("an unread answer gave no reason");
        return;
    }
    nlohmann::json again = {{"code", info->code}, {"msg", info->msg}, {"data", info->data}};
    std::string text;
    try {
        text = again.dump();
    } catch (const nlohmann::json::exception&) {
        return; // texts that are not UTF-8 cannot be written out again
    }
    const auto reread = game::APIResponseInfo::Parse(text);
    if (!reread || reread->code != info->code || reread->msg != info->msg || reread->data != info->data)
        throw fuzz::Fault("a read answer does not read back the same");
}
