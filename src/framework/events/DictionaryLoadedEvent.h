/*
 * Defines the event for a finished dictionary load, with its duration, from one field list.
 */
#pragma once
// Raised (queued) when a localization dictionary was loaded.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// A new field is a new row here, and the class body needs no change. Each row but the last must
// end in a backslash.
#define FW_DICTIONARYLOADEDEVENT_FIELDS(X)                                                                   \
    X(Reset, const std::string&, DictionaryAssetName)                                                        \
    X(Reset, float, Duration)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

class DictionaryLoadedEvent final : public GameEventArgs {
    FW_GAME_EVENT(DictionaryLoadedEvent, "fw.DictionaryLoadedEvent", FW_DICTIONARYLOADEDEVENT_FIELDS)
};

} // namespace fw
