#pragma once
// Fired when a weapon was levelled (Type 1) or broke through (Type 2), or was refused.
#include "framework/ReferencePool.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRoleWeaponLevelUpEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRoleWeaponLevelUpEvent";
    static int EventId() { return fw::EventIdOf<DBRoleWeaponLevelUpEvent>(); }
    int Id() const override { return EventId(); }

    int Type = 0;
    int RoleId = 0;
    DBRef<DBNewWeaponInfo> Weapon;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRoleWeaponLevelUpEvent* Create(int type, int roleId, DBRef<DBNewWeaponInfo> weapon,
                                            DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRoleWeaponLevelUpEvent>();
        e->Type = type;
        e->RoleId = roleId;
        e->Weapon = std::move(weapon);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
