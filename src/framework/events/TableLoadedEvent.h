/*
 * Declares an event that carries a data table's asset name, a duration and user data, using the
 * row list and FW_GAME_EVENT.
 */
#pragma once
// Raised (queued) when a data table was loaded.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// TableLoadFailedEvent has an error text in the Duration row's place.
#define FW_TABLELOADEDEVENT_FIELDS(X)                                                                        \
    X(Reset, const std::string&, DataTableAssetName)                                                         \
    X(Reset, float, Duration)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

class TableLoadedEvent final : public GameEventArgs {
    FW_GAME_EVENT(TableLoadedEvent, "fw.TableLoadedEvent", FW_TABLELOADEDEVENT_FIELDS)
};

} // namespace fw
