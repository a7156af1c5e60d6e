#pragma once
// Fired when declared for the hero forms; nothing fires it yet.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRoleSkillUnlockEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleSkillUnlockEvent";
    static int EventId() { return fw::EventIdOf<DBRoleSkillUnlockEvent>(); }
    int Id() const override { return EventId(); }

    int RoleId = 0;
    int SkillId = 0;
    bool IsMax = false;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleSkillUnlockEvent* Create(int roleId, int skillId, bool isMax,
                                          DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleSkillUnlockEvent>();
        e->RoleId = roleId;
        e->SkillId = skillId;
        e->IsMax = isMax;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
