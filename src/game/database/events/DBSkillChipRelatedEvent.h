#pragma once
// Fired when a skill chip was equipped or taken off.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBSkillChipRelatedEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBSkillChipRelatedEvent";
    static int EventId() { return fw::EventIdOf<DBSkillChipRelatedEvent>(); }
    int Id() const override { return EventId(); }

    ChipNotifyEnum notifyEnum = ChipNotifyEnum::NONE;
    int RoleId = 0;
    int UnlockCount = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBSkillChipRelatedEvent* Create(ChipNotifyEnum notifyEnum, DBResponseResultEnum responseResult,
                                           int roleId, int unlockCount) {
        auto* e = fw::ReferencePool::Acquire<DBSkillChipRelatedEvent>();
        e->notifyEnum = notifyEnum;
        e->ResponseResult = responseResult;
        e->RoleId = roleId;
        e->UnlockCount = unlockCount;
        return e;
    }
};

} // namespace game
