/*
 * Defines the event for an opened form, which it carries as pointers beside its serial id.
 */
#pragma once
// Raised (queued) when a form was opened.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// The list is passed by name to FW_GAME_EVENT and expands only there, so UIForm and UIFormLogic
// need not be declared yet at this point.
#define FW_FORMOPENEDEVENT_FIELDS(X)                                                                         \
    X(Reset, int, SerialId)                                                                                  \
    X(Reset, const std::string&, UIFormAssetName)                                                            \
    X(Reset, UIForm*, Form)                                                                                  \
    X(Reset, UIFormLogic*, Logic)                                                                            \
    X(Reset, float, Duration)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

// Declared, not included: the fields are pointers, so the full types are needed only by handlers
// that look inside them.
class UIForm;
class UIFormLogic;

class FormOpenedEvent final : public GameEventArgs {
    FW_GAME_EVENT(FormOpenedEvent, "fw.FormOpenedEvent", FW_FORMOPENEDEVENT_FIELDS)
};

} // namespace fw
