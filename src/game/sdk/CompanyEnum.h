#pragma once
// The company that distributes this build. Its member name is the "company" value of the analytics
// register report; Corvane builds keep a cloud save.
#include "engine/core/EnumTraits.h"

namespace game {

enum class CompanyEnum { Corvane = 0, Mistrel = 1, Pelloran = 2, Quintarr = 3 };

} // namespace game

ENGINE_ENUM_TRAITS(game::CompanyEnum, Corvane, Mistrel, Pelloran, Quintarr)
