#pragma once
// Fired when a hero joined a squad, or was refused.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRoleAddTeamEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleAddTeamEvent";
    static int EventId() { return fw::EventIdOf<DBRoleAddTeamEvent>(); }
    int Id() const override { return EventId(); }

    int RoleId = 0;
    int TeamIndex = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleAddTeamEvent* Create(int roleId, int teamIndex, DBResponseResultEnum responseResult,
                                      std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleAddTeamEvent>();
        e->RoleId = roleId;
        e->TeamIndex = teamIndex;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
