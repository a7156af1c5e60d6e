/*
 * Declares an event that pairs a data table's asset name with an error text and user data, its
 * fields given to FW_GAME_EVENT as rows.
 */
#pragma once
// Raised (queued) when a data table failed to load.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

#define FW_TABLELOADFAILEDEVENT_FIELDS(X)                                                                    \
    X(Reset, const std::string&, DataTableAssetName)                                                         \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

// The class is final, so no event type can derive from it.
class TableLoadFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(TableLoadFailedEvent, "fw.TableLoadFailedEvent", FW_TABLELOADFAILEDEVENT_FIELDS)
};

} // namespace fw
