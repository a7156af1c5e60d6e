/*
 * Defines the event for a failed show, pairing the request's details with an error message.
 */
#pragma once
// Raised (queued) when an entity could not be shown.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// The entity is named by id, asset and group, as a failed show has no instance to point to. A
// field type must not hold a bare comma, which would split it into two macro arguments.
#define FW_ENTITYSHOWFAILEDEVENT_FIELDS(X)                                                                   \
    X(Reset, int, EntityId)                                                                                  \
    X(Reset, const std::string&, EntityAssetName)                                                            \
    X(Reset, const std::string&, EntityGroupName)                                                            \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

class EntityShowFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(EntityShowFailedEvent, "fw.EntityShowFailedEvent", FW_ENTITYSHOWFAILEDEVENT_FIELDS)
};

} // namespace fw
