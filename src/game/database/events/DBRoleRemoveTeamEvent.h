#pragma once
// Fired when a hero left a team.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRoleRemoveTeamEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleRemoveTeamEvent";
    static int EventId() { return fw::EventIdOf<DBRoleRemoveTeamEvent>(); }
    int Id() const override { return EventId(); }

    int RoleId = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleRemoveTeamEvent* Create(int roleId, DBResponseResultEnum responseResult,
                                         std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleRemoveTeamEvent>();
        e->RoleId = roleId;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
