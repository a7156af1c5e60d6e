#pragma once
// The icons of a function and of a function level, as the player-level reward list shows them: items of
// the "Icon_Common" package named "icon_function_{n}" and "icon_functionLevel_{n}" with the number of
// the function or level.
#include <string>

#include "game/heroes/FuncitonBtnEnum.h"

namespace game {

struct VOFunctionInfo {
    static constexpr const char* IconPackage = "Icon_Common";
    static constexpr const char* IconPrefix = "icon_function_";

    FuncitonBtnEnum FunctionType = FuncitonBtnEnum::Normal;
    std::string FunctionIcon;

    VOFunctionInfo() = default;
    explicit VOFunctionInfo(FuncitonBtnEnum type);
};

struct VOFunctionLevelInfo {
    static constexpr const char* IconPrefix = "icon_functionLevel_";

    FunctionLevelEnum FunctionLevelType = FunctionLevelEnum::None;
    std::string FunctionIcon;

    VOFunctionLevelInfo() = default;
    explicit VOFunctionLevelInfo(FunctionLevelEnum type);
};

} // namespace game
