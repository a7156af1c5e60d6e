#pragma once
// Which monsters the player has met, as the battle's new-monster notice asks: the monster manual keeps
// the record (once per player, saved). Without a manual every monster reads as seen, so no notice shows.
#include "game/base/SingleImplementation.h"

namespace game {

class IMonsterSeenRecord : public SingleImplementation<IMonsterSeenRecord> {
public:
    virtual ~IMonsterSeenRecord() = default;

    // True when the monster was met before; otherwise records it now and answers false.
    virtual bool IsCheckShowMonster(int monsterId) = 0;

protected:
    IMonsterSeenRecord() : SingleImplementation(this) {}
};

} // namespace game
