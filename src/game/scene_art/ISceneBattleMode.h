#pragma once
// The battle's mode as the scene's art reads it: the battle manager answers; with none, there is no
// battle.
#include "game/base/SingleImplementation.h"
#include "game/data/BattleModeEnum.h"

namespace game {

class ISceneBattleMode : public SingleImplementation<ISceneBattleMode> {
public:
    virtual BattleModeEnum SceneBattleMode() const = 0;

protected:
    ISceneBattleMode() : SingleImplementation<ISceneBattleMode>(this) {}
    ~ISceneBattleMode() = default;
};

} // namespace game
