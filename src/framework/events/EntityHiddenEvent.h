/*
 * Defines the event for a hidden entity, which it describes by id and names.
 */
#pragma once
// Raised (queued) when an entity was hidden.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// No pointer to the entity is among the fields, so a handler that runs later does not depend on
// the instance still being there.
#define FW_ENTITYHIDDENEVENT_FIELDS(X)                                                                       \
    X(Reset, int, EntityId)                                                                                  \
    X(Reset, const std::string&, EntityAssetName)                                                            \
    X(Reset, const std::string&, EntityGroupName)                                                            \
    X(Reset, const std::any&, UserData)

namespace fw {

class EntityHiddenEvent final : public GameEventArgs {
    FW_GAME_EVENT(EntityHiddenEvent, "fw.EntityHiddenEvent", FW_ENTITYHIDDENEVENT_FIELDS)
};

} // namespace fw
