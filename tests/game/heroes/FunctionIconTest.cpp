// The function icons of the growth road: every function and function level shows the icon of its
// number from the shipped "Icon_Common" package.
#include <gtest/gtest.h>

#include <string>

#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/VOFunctionInfo.h"
#include "support/ShippedPackages.h"

namespace game {
namespace {

// Each icon is followed from its address back to the package item, so an address that is well
// formed but leads nowhere fails too.
TEST(FunctionIcon, EveryFunctionAndFunctionLevelShowsTheIconOfItsNumber) {
    uikit::PackageRegistry packages;
    test_support::LoadShippedPackages(packages);
    // The source is global and holds a reference to the local registry, so it is cleared at the
    // end before the registry goes.
    DataTableUtility::SetUiItemUrlSource([&packages](std::string_view package, std::string_view item) {
        return packages.ItemUrl(package, item);
    });
    // Walks the numbers and not a list of names, so every value between the two ends needs an icon
    // in the package.
    for (int n = static_cast<int>(FuncitonBtnEnum::Normal);
         n <= static_cast<int>(FuncitonBtnEnum::HeroPackage); ++n) {
        const VOFunctionInfo info(static_cast<FuncitonBtnEnum>(n));
        EXPECT_EQ(static_cast<int>(info.FunctionType), n);
        const uikit::PackageItem* icon = packages.ItemByUrl(info.FunctionIcon);
        ASSERT_NE(icon, nullptr) << "function " << n;
        EXPECT_EQ(icon->name, "icon_function_" + std::to_string(n));
        EXPECT_EQ(icon->owner->Name(), "Icon_Common");
    }
    const VOFunctionLevelInfo task(FunctionLevelEnum::TaskLevel);
    EXPECT_EQ(task.FunctionLevelType, FunctionLevelEnum::TaskLevel);
    const uikit::PackageItem* icon = packages.ItemByUrl(task.FunctionIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "icon_functionLevel_1");
    // The None level must also resolve to an existing item and not to an empty address.
    EXPECT_NE(packages.ItemByUrl(VOFunctionLevelInfo(FunctionLevelEnum::None).FunctionIcon), nullptr);
    DataTableUtility::SetUiItemUrlSource(nullptr);
}

} // namespace
} // namespace game
