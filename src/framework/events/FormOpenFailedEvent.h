/*
 * Defines the event for a form that failed to open, pairing the request's details with an error
 * message.
 */
#pragma once
// Raised (queued) when a form could not be opened.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// There is no form or logic pointer among the fields, so a handler has to tell requests apart by
// SerialId or UserData. The rows form one macro, so a comment after a backslash would break the
// list.
#define FW_FORMOPENFAILEDEVENT_FIELDS(X)                                                                     \
    X(Reset, int, SerialId)                                                                                  \
    X(Reset, const std::string&, UIFormAssetName)                                                            \
    X(Reset, const std::string&, UIGroupName)                                                                \
    X(Reset, bool, PauseCoveredUIForm)                                                                       \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

class FormOpenFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(FormOpenFailedEvent, "fw.FormOpenFailedEvent", FW_FORMOPENFAILEDEVENT_FIELDS)
};

} // namespace fw
