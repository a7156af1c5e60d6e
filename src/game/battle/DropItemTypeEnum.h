#pragma once
// The pickups a battle drops: magnet, medical kit, bomb, chest (Null: none; the name NULL is taken).
#include "engine/core/EnumTraits.h"

namespace game {

enum class DropItemTypeEnum { Null = 0, 吸铁石 = 1, 医疗包 = 2, 炸弹 = 3, 宝箱 = 4 };

} // namespace game

ENGINE_ENUM_TRAITS(game::DropItemTypeEnum, Null, 吸铁石, 医疗包, 炸弹, 宝箱)
