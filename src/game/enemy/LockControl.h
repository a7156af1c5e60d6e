#pragma once
// A lock point (an obstruction or target point the enemies walk to): it counts the enemies that chose
// it. Nothing ever lowers the count, so a point that reached MaxLockCount stays full for the battle.
// Authored: "MaxLockCount" (4).
#include "engine/Behaviour.h"

namespace game {

class LockControl : public engine::Behaviour {
public:
    bool IsMaxLock() const { return LockCount >= MaxLockCount; }
    void Load(const nlohmann::json& fields) override;

    int MaxLockCount = 4;
    int LockCount = 0;
};

} // namespace game
