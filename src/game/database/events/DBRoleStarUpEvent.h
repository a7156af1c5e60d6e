#pragma once
// Fired when a hero gained a star phase, or was refused.
#include "framework/ReferencePool.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBRoleStarUpEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleStarUpEvent";
    static int EventId() { return fw::EventIdOf<DBRoleStarUpEvent>(); }
    int Id() const override { return EventId(); }

    DBRef<DBNewRoleInfo> Role;
    bool IsUp = false;
    std::shared_ptr<VONewRoleInfo> NewPrevRoleInfo;
    std::shared_ptr<VOAttributeInfo> PrevAttrInfo;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleStarUpEvent* Create(DBRef<DBNewRoleInfo> role, bool isUp,
                                     std::shared_ptr<VONewRoleInfo> newPrevRoleInfo,
                                     std::shared_ptr<VOAttributeInfo> prevAttrInfo,
                                     DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleStarUpEvent>();
        e->Role = std::move(role);
        e->IsUp = isUp;
        e->NewPrevRoleInfo = std::move(newPrevRoleInfo);
        e->PrevAttrInfo = std::move(prevAttrInfo);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
