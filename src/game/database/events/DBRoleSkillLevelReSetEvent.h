#pragma once
// Fired when a hero's skill levels were reset.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRoleSkillLevelReSetEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleSkillLevelReSetEvent";
    static int EventId() { return fw::EventIdOf<DBRoleSkillLevelReSetEvent>(); }
    int Id() const override { return EventId(); }

    int RoleId = 0;
    int SkillId = 0;
    int MaxSkill = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleSkillLevelReSetEvent* Create(int roleId, int skillId, int maxSkill,
                                              DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleSkillLevelReSetEvent>();
        e->RoleId = roleId;
        e->SkillId = skillId;
        e->MaxSkill = maxSkill;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
