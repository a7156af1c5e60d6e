#pragma once
// Fired when a weapon gained a star, or was refused.
#include "framework/ReferencePool.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBRoleWeaponStarUpEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleWeaponStarUpEvent";
    static int EventId() { return fw::EventIdOf<DBRoleWeaponStarUpEvent>(); }
    int Id() const override { return EventId(); }

    DBRef<DBNewWeaponInfo> Weapon;
    std::shared_ptr<VONewWeaponInfo> PrevWeaponInfo;
    int RoleId = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleWeaponStarUpEvent* Create(DBRef<DBNewWeaponInfo> weapon,
                                           std::shared_ptr<VONewWeaponInfo> prevWeaponInfo, int roleId,
                                           DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleWeaponStarUpEvent>();
        e->Weapon = std::move(weapon);
        e->PrevWeaponInfo = std::move(prevWeaponInfo);
        e->RoleId = roleId;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
