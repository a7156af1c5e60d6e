#pragma once
// The words of the guide table's conditions: the first entry of a start or complete condition names
// its kind; the rest are its arguments.
#include "engine/core/EnumTraits.h"

namespace game {

// When a guide step may start: a form open or closed, a page of the main menu, a passed stage
// (chapter index, stage id) or a player level; None always.
enum class NewGuideStartConditionTypeEnum {
    None = 0,
    OpenForm = 1,
    CloseForm = 2,
    MenuIndex = 3,
    StagePass = 4,
    PlayerLevel = 5
};

// When a guide step counts as done: its click, a hero's level (hero id, level), a player level or an
// open form; None always.
enum class NewGuideCompleteConditionTypeEnum {
    None = 0,
    ClickTarget = 1,
    RoleLevel = 2,
    PlayerLevel = 3,
    OpenForm = 4
};

} // namespace game

ENGINE_ENUM_TRAITS(game::NewGuideStartConditionTypeEnum, None, OpenForm, CloseForm, MenuIndex, StagePass,
                   PlayerLevel)
ENGINE_ENUM_TRAITS(game::NewGuideCompleteConditionTypeEnum, None, ClickTarget, RoleLevel, PlayerLevel,
                   OpenForm)
