// The game's tree tasks join the registries by name, and the start-up self-test names every tree file
// that mentions a task nobody registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/ComponentRegistry.h"
#include "game/entry/GameRegistration.h"
#include "game/entry/StartupSelfTest.h"

using namespace game;

TEST(TreeTaskRegistration, TheCompositesTheHeroConditionsAndTheCommonCooldownTasksAreRegisteredByName) {
    engine::ComponentRegistry components;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    bt::TaskRegistry tasks;
    Registries registries{components, procedures, entityLogics, &tasks};
    RegisterAll(registries);
    // The names are spelled out as tree files write them, so renaming a registration fails here
    // with the name that went missing.
    for (const char* name :
         {"bt.Sequence", "bt.Selector", "GameMain.IsBattleCommonCDOver", "GameMain.ResetBattleCommonCDAction",
          "GameMain.IsCanUsedSkillByAOE", "GameMain.IsFindEnemysByAOE", "GameMain.IsInputMoveCondition",
          "GameMain.IsRoleMoving", "GameMain.IsRoleSkillCdOver", "GameMain.IsLookEnemyCondition",
          "GameMain.IsMainInputMoveCondition"})
        EXPECT_TRUE(tasks.Contains(name)) << name;
    EXPECT_NE(components.Create("GameMain.RoleBehaviorTreeConfig"), nullptr);
}

TEST(TreeTaskRegistration, TheSelfTestNamesTheTreeAndThePlaceOfAnUnknownTask) {
    const auto folder = std::filesystem::temp_directory_path() / ("trees-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The parent is registered and only the child is not, so the expected place is
    // root/children/0. The line break inside the raw string is plain JSON whitespace.
    std::ofstream(folder / "Hero.tree") << R"({"format":"bt/1","root":{"type":"GameMain.IsRoleMoving",
        "children":[{"type":"GameMain.NoSuchTask"}]}})";
    std::ofstream(folder / "Broken.tree") << "{";
    bt::TaskRegistry tasks;
    // The plain base class is enough here, since the check needs the name to be known and not the
    // real condition's behaviour.
    tasks.Register<bt::Conditional>("GameMain.IsRoleMoving");
    const auto problems = StartupSelfTest::CheckTreeNames(folder, "Assets/GameMain/BehaviorTrees", tasks);
    // The folder goes before the assertions, because a failed ASSERT leaves the test at once and
    // would skip the removal.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(problems.size(), 2u);
    // Hero.tree was written first, yet Broken.tree is expected first: the problems come in order
    // of file name, not of writing.
    EXPECT_NE(problems[0].find("Broken.tree"), std::string::npos);
    EXPECT_NE(problems[1].find("Assets/GameMain/BehaviorTrees/Hero.tree"), std::string::npos);
    EXPECT_NE(problems[1].find("root/children/0"), std::string::npos);
    EXPECT_NE(problems[1].find("GameMain.NoSuchTask"), std::string::npos);
}

TEST(TreeTaskRegistration, TheSelfTestNamesEveryTreeFileItCannotRead) {
    const auto folder = std::filesystem::temp_directory_path() / ("trees-bad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The letters A to D in the names fix the order in which the problems are compared below.
    std::ofstream(folder / "A_Cut.tree") << R"({"format":"bt/1","root":{"type":)";
    // The text is well-formed JSON and its task is registered, but 1e400 is beyond the largest
    // double, about 1.8e308, so the number alone makes the file unreadable.
    std::ofstream(folder / "B_Overflow.tree")
        << R"({"format":"bt/1","root":{"type":"GameMain.IsRoleMoving","w":1e400}})";
    // The brackets balance, so the depth of 100000 is the point: the reader has to give up with a
    // line instead of exhausting the stack.
    std::ofstream(folder / "C_Deep.tree") << std::string(100000, '[') << std::string(100000, ']');
    std::ofstream(folder / "D_NoRoot.tree") << R"({"format":"bt/1"})";
    bt::TaskRegistry tasks;
    tasks.Register<bt::Conditional>("GameMain.IsRoleMoving");
    const auto problems = StartupSelfTest::CheckTreeNames(folder, "Trees", tasks);
    std::filesystem::remove_all(folder);
    // One problem for each file also shows that an unreadable file does not stop the ones after
    // it.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("Trees/A_Cut.tree: unreadable"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Trees/B_Overflow.tree: unreadable"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("Trees/C_Deep.tree: unreadable"), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("Trees/D_NoRoot.tree: the tree has no root task"), std::string::npos)
        << problems[3];
}
