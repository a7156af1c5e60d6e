/*
 * Defines the event for a failed dictionary load from a single field list.
 */
#pragma once
// Raised (queued) when a localization dictionary failed to load.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// Each row hands X the word Reset, a type and a name. The backslashes join the rows into one
// macro, so only the last row goes without.
#define FW_DICTIONARYLOADFAILEDEVENT_FIELDS(X)                                                               \
    X(Reset, const std::string&, DictionaryAssetName)                                                        \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

class DictionaryLoadFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(DictionaryLoadFailedEvent, "fw.DictionaryLoadFailedEvent",
                  FW_DICTIONARYLOADFAILEDEVENT_FIELDS)
};

} // namespace fw
