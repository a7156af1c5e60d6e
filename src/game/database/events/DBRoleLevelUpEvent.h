#pragma once
// Fired when a hero levelled up, or was refused.
#include "framework/ReferencePool.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRoleLevelUpEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleLevelUpEvent";
    static int EventId() { return fw::EventIdOf<DBRoleLevelUpEvent>(); }
    int Id() const override { return EventId(); }

    DBRef<DBNewRoleInfo> Role;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleLevelUpEvent* Create(DBRef<DBNewRoleInfo> role, DBResponseResultEnum responseResult,
                                      std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleLevelUpEvent>();
        e->Role = std::move(role);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
