#pragma once
// Fired when a hero broke through, or was refused.
#include "framework/ReferencePool.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBRoleBreakThroughEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleBreakThroughEvent";
    static int EventId() { return fw::EventIdOf<DBRoleBreakThroughEvent>(); }
    int Id() const override { return EventId(); }

    DBRef<DBNewRoleInfo> Role;
    int SkillId = 0;
    int SkillHandleType = 0;
    std::shared_ptr<VONewRoleInfo> PrevRoleInfo;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleBreakThroughEvent* Create(DBRef<DBNewRoleInfo> role, int skillId, int skillHandleType,
                                           std::shared_ptr<VONewRoleInfo> prevRoleInfo,
                                           DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleBreakThroughEvent>();
        e->Role = std::move(role);
        e->SkillId = skillId;
        e->SkillHandleType = skillHandleType;
        e->PrevRoleInfo = std::move(prevRoleInfo);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
