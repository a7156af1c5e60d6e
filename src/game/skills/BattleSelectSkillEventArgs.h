#pragma once
// The player took a skill from an offer: the skill manager adds it. Back in the pool it forgets the
// skill.
#include "framework/GameEventDecl.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include <memory>

#define GAME_BATTLESELECTSKILLEVENTARGS_FIELDS(X) X(Reset, std::shared_ptr<VOGlobalSkillInfo>, skillInfo)

namespace game {

class BattleSelectSkillEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleSelectSkillEventArgs, "GameMain.BattleSelectSkillEventArgs",
                  GAME_BATTLESELECTSKILLEVENTARGS_FIELDS)
};

} // namespace game
