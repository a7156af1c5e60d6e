/*
 * Defines the event for a closed form, which it describes by serial id and names.
 */
#pragma once
// Raised (queued) when a form was closed.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// The form itself is not a field: a handler gets the serial id to match against one it kept, and
// no pointer that could outlive the form.
#define FW_FORMCLOSEDEVENT_FIELDS(X)                                                                         \
    X(Reset, int, SerialId)                                                                                  \
    X(Reset, const std::string&, UIFormAssetName)                                                            \
    X(Reset, const std::string&, UIGroupName)                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

class FormClosedEvent final : public GameEventArgs {
    FW_GAME_EVENT(FormClosedEvent, "fw.FormClosedEvent", FW_FORMCLOSEDEVENT_FIELDS)
};

} // namespace fw
