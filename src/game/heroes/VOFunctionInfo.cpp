/*
 * Resolves each icon once, at construction, from a prefix and the enum's number: a type numbered 3
 * asks for "icon_function_3". Changing the type field afterwards leaves the icon as it was.
 */
#include "game/heroes/VOFunctionInfo.h"

#include "game/data/heroes/DataTableUtilityHeroes.h"

namespace game {

VOFunctionInfo::VOFunctionInfo(FuncitonBtnEnum type)
    : FunctionType(type), FunctionIcon(DataTableUtility::UiItemUrl(
                              IconPackage, IconPrefix + std::to_string(static_cast<int>(type)))) {}

VOFunctionLevelInfo::VOFunctionLevelInfo(FunctionLevelEnum type)
    : FunctionLevelType(type),
      FunctionIcon(DataTableUtility::UiItemUrl(VOFunctionInfo::IconPackage,
                                               IconPrefix + std::to_string(static_cast<int>(type)))) {}

} // namespace game
