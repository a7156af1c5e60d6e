#pragma once
// Fired when declared for the hero forms; nothing fires it yet.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRoleSkillLevelUpEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleSkillLevelUpEvent";
    static int EventId() { return fw::EventIdOf<DBRoleSkillLevelUpEvent>(); }
    int Id() const override { return EventId(); }

    int RoleId = 0;
    int SkillId = 0;
    int MaxSkill = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleSkillLevelUpEvent* Create(int roleId, int skillId, int maxSkill,
                                           DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleSkillLevelUpEvent>();
        e->RoleId = roleId;
        e->SkillId = skillId;
        e->MaxSkill = maxSkill;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
