/*
 * Defines the event for a shown entity, which it carries as pointers.
 */
#pragma once
// Raised (queued) when an entity was shown.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// Entity and EntityLogic may be named here before they are declared: a macro's text is compiled
// only where it is used, in the class below.
#define FW_ENTITYSHOWNEVENT_FIELDS(X)                                                                        \
    X(Reset, Entity*, ShownEntity)                                                                           \
    X(Reset, EntityLogic*, Logic)                                                                            \
    X(Reset, float, Duration)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

// Pointers need no more than these declarations, which must stay above the class.
class Entity;
class EntityLogic;

class EntityShownEvent final : public GameEventArgs {
    FW_GAME_EVENT(EntityShownEvent, "fw.EntityShownEvent", FW_ENTITYSHOWNEVENT_FIELDS)
};

} // namespace fw
