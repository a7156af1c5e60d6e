/*
 * Declares an event that carries a request's serial number and address with an error text, where
 * WebRequestDoneEvent has the response bytes.
 */
#pragma once
// Raised (queued) when a web request failed.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// SerialId and WebRequestUri match that event's rows, so either outcome identifies its request
// alike.
#define FW_WEBREQUESTFAILEDEVENT_FIELDS(X)                                                                   \
    X(Reset, int, SerialId)                                                                                  \
    X(Reset, const std::string&, WebRequestUri)                                                              \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

class WebRequestFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(WebRequestFailedEvent, "fw.WebRequestFailedEvent", FW_WEBREQUESTFAILEDEVENT_FIELDS)
};

} // namespace fw
