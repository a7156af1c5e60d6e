/*
 * Declares an event that carries a request's serial number and address, the response as raw bytes,
 * and user data.
 */
#pragma once
// Raised (queued) when a web request finished with a response.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameEventDecl.h"

// A type in a row must not contain a bare comma: std::map<int, int> would be split into two macro
// arguments.
#define FW_WEBREQUESTDONEEVENT_FIELDS(X)                                                                     \
    X(Reset, int, SerialId)                                                                                  \
    X(Reset, const std::string&, WebRequestUri)                                                              \
    X(Reset, const std::vector<uint8_t>&, Bytes)                                                             \
    X(Reset, const std::any&, UserData)

namespace fw {

class WebRequestDoneEvent final : public GameEventArgs {
    FW_GAME_EVENT(WebRequestDoneEvent, "fw.WebRequestDoneEvent", FW_WEBREQUESTDONEEVENT_FIELDS)
};

} // namespace fw
