// The tree files as the start-up self-test and the content check see them: each fault is named with the
// file and its place, shipped trees under subfolders are found, and a tree a prefab names must exist and
// load.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "behavior/TreeAsset.h"
#include "engine/ComponentRegistry.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/entry/GameRegistration.h"
#include "game/entry/TreeFileCheck.h"
#include "support/TableTestFixture.h"
#include "support/TestPaths.h"

using namespace game;

namespace {

// Each instance carries its own registries, filled with the game's classes, and a content root on
// disk that the tests write trees and prefabs into. The process id in the root's name keeps test
// programs running side by side apart. Within one process the name is the same every time, so two
// instances must not be alive together: the first to go would delete the other's files.
struct TreeFolder {
    TreeFolder() {
        // The bundle itself is local and ends with the constructor; what RegisterAll adds stays in
        // the members. Their initialisers have all run before this body starts, so both they and
        // the root are ready here.
        Registries registries{components, procedures, entityLogics, &tasks};
        RegisterAll(registries);
        // An output stream does not create folders, so a Write into a folder not made here would
        // leave no file and raise no error.
        std::filesystem::create_directories(root / "Assets/GameMain/BehaviorTrees/Enemy");
        std::filesystem::create_directories(root / "Assets/GameMain/Prefabs/Enemy");
    }
    ~TreeFolder() { std::filesystem::remove_all(root); }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // check reads it.
    void Write(const std::string& path, const std::string& text) const { std::ofstream(root / path) << text; }

    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tree-check-" + std::to_string(::getpid()));
    engine::ComponentRegistry components;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    bt::TaskRegistry tasks;
};

} // namespace

TEST(TreeFileCheck, NamesTheFileAndThePlaceOfEachFault) {
    TreeFolder f;
    struct Case {
        const char* what;
        const char* text;
        const char* expected; // a part of the one line
    };
    // Each text holds a single fault, which is what lets the loop demand exactly one line. Places
    // count from zero: in the variables case "float" is a known type, so the fault is at
    // variables/1, the second entry.
    const Case cases[] = {
        {"an unknown task",
         R"({"format":"bt/1","root":{"type":"bt.Sequence","children":[{"type":"GameMain.Nope"}]}})",
         "the task \"GameMain.Nope\" at root/children/0 is not registered"},
        {"a field no task describes",
         R"({"format":"bt/1","root":{"type":"bt.Sequence","children":[{"type":"GameMain.IsRoleMoving","fields":{"speed":1}}]}})",
         "root/children/0: the task \"GameMain.IsRoleMoving\" has no field \"speed\""},
        {"a variable of an unknown type",
         R"({"format":"bt/1","variables":[{"name":"A","type":"float"},{"name":"B","type":"Color"}],"root":{"type":"bt.Sequence"}})",
         "variables/1: variable \"B\" has the unknown type \"Color\""},
        {"no root", R"({"format":"bt/1"})", "the tree has no root task"},
        {"not JSON", R"({"format":"bt/1","root":)", "unreadable"},
    };
    for (const Case& c : cases) {
        // The path is only a label for the line; no such file is written, as the text is handed
        // over directly.
        const auto lines = TreeFileCheck::CheckText(c.text, "Trees/T.tree", f.tasks);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        // Searching backwards from position 0 can match only at position 0, so this asks whether
        // the line starts with the file's name.
        EXPECT_EQ(lines[0].rfind("Trees/T.tree: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << c.what << ": " << lines[0];
    }
    // The counterpart to the faults above: a composite over a registered game task gives no line
    // at all.
    EXPECT_TRUE(
        TreeFileCheck::CheckText(
            R"({"format":"bt/1","root":{"type":"bt.Selector","children":[{"type":"GameMain.IsRoleMoving"}]}})",
            "Trees/T.tree", f.tasks)
            .empty());
}

TEST(TreeFileCheck, ListsEveryUnknownTaskOfAFileAndLooksInSubfolders) {
    TreeFolder f;
    // Parent and child are both unknown, so the check has to go on below a task it could not
    // resolve to give the second line.
    f.Write("Assets/GameMain/BehaviorTrees/Enemy/Chase.tree",
            R"({"format":"bt/1","root":{"type":"GameMain.One","children":[{"type":"GameMain.Two"}]}})");
    f.Write("Assets/GameMain/BehaviorTrees/Good.tree", R"({"format":"bt/1","root":{"type":"bt.Sequence"}})");
    // The first argument is where the files are read from, the second is what the lines show in
    // its place. The temporary folder therefore does not appear in the expected names, while the
    // subfolder Enemy does.
    const auto lines = TreeFileCheck::CheckFolder(f.root / "Assets/GameMain/BehaviorTrees",
                                                  "Assets/GameMain/BehaviorTrees", f.tasks);
    ASSERT_EQ(lines.size(), 2u);
    // The space after "root" matters: without it a line for root/children/0 would match as well.
    EXPECT_NE(
        lines[0].find("Assets/GameMain/BehaviorTrees/Enemy/Chase.tree: the task \"GameMain.One\" at root "),
        std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\"GameMain.Two\" at root/children/0"), std::string::npos) << lines[1];
}

TEST(TreeFileCheck, ATreeAPrefabNamesMustExistAndLoad) {
    TreeFolder f;
    f.Write("Assets/GameMain/BehaviorTrees/Good.tree", R"({"format":"bt/1","root":{"type":"bt.Sequence"}})");
    // The file exists and its task is registered, but bt.Sequence has no field "x", so the fault
    // shows only when the tree is loaded and not just looked for.
    f.Write("Assets/GameMain/BehaviorTrees/Bad.tree",
            R"({"format":"bt/1","root":{"type":"bt.Sequence","fields":{"x":1}}})");
    // The component sits on the child Brain, which gives the place Elite/Brain. Of its three trees
    // the first is good and adds nothing, so the two lines follow the order of the list: Bad, then
    // Gone.
    f.Write("Assets/GameMain/Prefabs/Enemy/Elite.prefab", R"({"format":"prefab/1","root":{"name":"Elite",
        "children":[{"name":"Brain","components":[{"type":"GameMain.EnemyBehaviorTreeConfig","fields":{
        "ExternalBehaviors":["Assets/GameMain/BehaviorTrees/Good.tree","Assets/GameMain/BehaviorTrees/Bad.tree",
        "Assets/GameMain/BehaviorTrees/Gone.tree"]}}]}]}})");
    const auto lines = TreeFileCheck::CheckNamedTrees(f.root, f.tasks);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(
        lines[0].find(
            "Assets/GameMain/Prefabs/Enemy/Elite.prefab (Elite/Brain): "
            "Assets/GameMain/BehaviorTrees/Bad.tree: root: the task \"bt.Sequence\" has no field \"x\""),
        std::string::npos)
        << lines[0];
    EXPECT_NE(
        lines[1].find("(Elite/Brain): the tree 'Assets/GameMain/BehaviorTrees/Gone.tree' does not exist"),
        std::string::npos)
        << lines[1];
}

TEST(TreeFileCheck, EveryShippedTreeLoadsWithoutALine) {
    TreeFolder f;
    const std::filesystem::path shipped =
        std::filesystem::path(test_paths::SourceContent()) / "Assets/GameMain/BehaviorTrees";
    ASSERT_TRUE(std::filesystem::is_directory(shipped));
    const auto lines = TreeFileCheck::CheckFolder(shipped, "Assets/GameMain/BehaviorTrees", f.tasks);
    // One failure is added for each line, so a single run shows all the faults in the shipped
    // trees.
    for (const std::string& line : lines)
        ADD_FAILURE() << line;
}

namespace {

// A set-up class that reads a number and a count from its row's OtherParams.
class SetTwoParams : public EnemySkillBaseAction {
public:
    // The span views the static array, so it stays valid after the call and does not depend on the
    // task object.
    std::span<const SkillParamKind> OtherParamKinds() const override { return kinds; }
    static constexpr std::array<SkillParamKind, 2> kinds{SkillParamKind::Float, SkillParamKind::Int};
};

// The same, always on row 30011.
class SetFixedTwoParams : public SetTwoParams {
public:
    int FixedSkillId() const override { return 30011; }
};

} // namespace

TEST(TreeFileCheck, ASetUpTaskWithAFixedSkillIsHeldToItsRowsOtherParams) {
    tabletest::Tables tables;
    // Read against the kinds Float and Int, "0.5" fills position 0 and leaves position 1 empty,
    // while "1.5,3" fills both.
    tables.Add<DRMonsterSkill>(30011, {{"OtherParams", "0.5"}});
    tables.Add<DRMonsterSkill>(30012, {{"OtherParams", "1.5,3"}});
    const auto* rows = tables.component.GetDataTable<DRMonsterSkill>();
    // The lambda holds a bare pointer into the tables, so they must outlive each check that uses
    // it.
    const auto rowOf = [rows](int id) { return rows->Row(id); };
    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    tasks.Register<SetTwoParams>("GameMain.SetTwoParams");
    // The argument is pasted in as raw JSON, so the same builder takes a plain number such as
    // 30011 or an object that binds the field to a variable.
    const auto tree = [](const std::string& skill) {
        return R"({"format":"bt/1","variables":[{"name":"Id","type":"int","value":0}],"root":{"type":"bt.Sequence",)"
               R"("children":[{"type":"GameMain.SetTwoParams","fields":{"SkillId":)" +
               skill + "}}]}}";
    };
    const auto lines = TreeFileCheck::CheckSkillParams(tree("30011"), "Enemy/Elite.tree", tasks, rowOf);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0].rfind("Enemy/Elite.tree: root/children/0 (GameMain.SetTwoParams): MonsterSkill row 30011, "
                       "column OtherParams, position 1: missing",
                       0),
        0u)
        << lines[0];
    EXPECT_TRUE(TreeFileCheck::CheckSkillParams(tree("30012"), "Enemy/Elite.tree", tasks, rowOf).empty());
    // The variable's starting value 0 must not be taken for the skill: no row 0 was added, so
    // looking it up would be expected to give a line, as the id 9 does below.
    EXPECT_TRUE(
        TreeFileCheck::CheckSkillParams(tree(R"({"var":"Id"})"), "Enemy/Elite.tree", tasks, rowOf).empty())
        << "a skill chosen at run time is checked when it starts";
    const auto missing = TreeFileCheck::CheckSkillParams(tree("9"), "Enemy/Elite.tree", tasks, rowOf);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("the skill 9 has no MonsterSkill row"), std::string::npos);

    // A branch for one of the tree's choices holds its set-up task to that skill's row, and a class that
    // always uses one row is held to that row.
    const auto branch = [](int chosen, const char* setUp) {
        // The condition at children/0 and the set-up task at children/1 read the same variable, so
        // the condition's skill_id is what tells the check which row the set-up task will meet.
        return R"({"format":"bt/1","variables":[{"name":"Id","type":"int","value":0}],"root":{"type":"bt.Sequence",)"
               R"("children":[{"type":"GameMain.IsChosenSkill","fields":{"SkillId":{"var":"Id"},"skill_id":)" +
               std::to_string(chosen) + R"(}},{"type":")" + setUp +
               R"(","fields":{"SkillId":{"var":"Id"}}}]}})";
    };
    const auto chosen =
        TreeFileCheck::CheckSkillParams(branch(30011, "GameMain.SetTwoParams"), "T.tree", tasks, rowOf);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_NE(chosen[0].find("root/children/1 (GameMain.SetTwoParams): MonsterSkill row 30011"),
              std::string::npos)
        << chosen[0];
    EXPECT_TRUE(
        TreeFileCheck::CheckSkillParams(branch(30012, "GameMain.SetTwoParams"), "T.tree", tasks, rowOf)
            .empty());
    // The branch names 30012, whose row satisfies both kinds, so a line can come only from the
    // class's own fixed row 30011 taking precedence over the branch.
    tasks.Register<SetFixedTwoParams>("GameMain.SetFixedTwoParams");
    const auto fixed =
        TreeFileCheck::CheckSkillParams(branch(30012, "GameMain.SetFixedTwoParams"), "T.tree", tasks, rowOf);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_NE(fixed[0].find("MonsterSkill row 30011"), std::string::npos) << fixed[0];
}
