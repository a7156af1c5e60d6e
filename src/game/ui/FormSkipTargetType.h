#pragma once
// The form to open once back in the menu, carried by a back-to-menu notification.
#include "engine/core/EnumTraits.h"

namespace game {

enum class FormSkipTargetType { SkipRoleForm = 1, SkipRelicForm = 2, SkipMenuReadyBattleForm = 3 };

} // namespace game

ENGINE_ENUM_TRAITS(game::FormSkipTargetType, SkipRoleForm, SkipRelicForm, SkipMenuReadyBattleForm)
