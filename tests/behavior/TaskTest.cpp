// Tree tasks: the tick life cycle, shared variables bound by name, fields from a tree file, and the
// registry's check of a tree's task names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"

namespace {

// Drives a small counting task through ticks, field binding and the task registry, mostly without
// building a tree. The task tallies its starts and ends, and its Describe offers its fields to a
// FieldBinder, which fills them from JSON and ties `radius` to a named entry in a Variables set.
// What two tasks share therefore depends on the set their binders were given.
class Counting : public bt::Conditional {
public:
    void OnStart() override { ++starts; }
    // The count drops before it is tested: 3 gives Running, Running, Success as it goes to 2, 1,
    // 0. A value of 1 or less succeeds at once.
    bt::Status OnUpdate() override { return --runs > 0 ? bt::Status::Running : bt::Status::Success; }
    void OnEnd() override { ++ends; }
    void Describe(bt::FieldBinder& b) override {
        b.Value("runs", runs);
        b.Shared("radius", radius);
    }
    int runs = 1;
    int starts = 0;
    int ends = 0;
    bt::SharedFloat radius;
};

} // namespace

TEST(TreeTask, ATickStartsOnceRunsUntilDoneAndEnds) {
    Counting task;
    task.runs = 3;
    EXPECT_EQ(task.Tick(), bt::Status::Running);
    EXPECT_EQ(task.Tick(), bt::Status::Running);
    EXPECT_EQ(task.Tick(), bt::Status::Success);
    EXPECT_EQ(task.starts, 1);
    EXPECT_EQ(task.ends, 1);
    // The countdown has reached 0 and nothing refills it, so it is set again; the next tick after
    // a finished run then starts the task anew.
    task.runs = 1;
    task.Tick();
    EXPECT_EQ(task.starts, 2);
}

TEST(TreeTask, TasksBoundToOneVariableShareItsValue) {
    bt::Variables vars;
    Counting a, b;
    const auto fields = nlohmann::json::parse(R"({"runs":2, "radius":{"var":"SightRadius"}})");
    bt::FieldBinder binderA(fields, vars, "root/0");
    a.Describe(binderA);
    // A second binder over the same variable set: the set is what joins the two tasks, not the
    // JSON they have in common.
    bt::FieldBinder binderB(fields, vars, "root/1");
    b.Describe(binderB);
    EXPECT_EQ(a.runs, 2);
    a.radius.SetValue(8.f);
    EXPECT_FLOAT_EQ(b.radius.Value(), 8.f);
    EXPECT_FLOAT_EQ(vars.Get<float>("SightRadius"), 8.f);
    EXPECT_TRUE(binderA.Unknown().empty());
    EXPECT_TRUE(b.radius.IsBound());
    EXPECT_EQ(b.radius.Name(), "SightRadius");
    // A copy of a task holds its own value, made or assigned.
    bt::SharedFloat copy = a.radius;
    copy.SetValue(1.f);
    bt::SharedFloat assigned;
    assigned = b.radius;
    assigned.SetValue(2.f);
    EXPECT_FLOAT_EQ(a.radius.Value(), 8.f);
    EXPECT_FALSE(copy.IsBound());
    EXPECT_FALSE(assigned.IsBound());
    EXPECT_EQ(assigned.Name(), "");
    EXPECT_FLOAT_EQ(assigned.Value(), 2.f);
}

TEST(TreeTask, AFieldOfTheWrongKindOrAVariableOfAnotherKindNamesThePlace) {
    bt::Variables vars;
    // Made an int beforehand, so that binding the float `radius` to it further down clashes.
    vars.Set<int>("SightRadius", 3);
    Counting task;
    const auto wrongKind = nlohmann::json::parse(R"({"runs":"many"})");
    bt::FieldBinder binder(wrongKind, vars, "root/children/2");
    try {
        task.Describe(binder);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("root/children/2"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("runs"), std::string::npos);
    }
    const auto otherKind = nlohmann::json::parse(R"({"radius":{"var":"SightRadius"}})");
    bt::FieldBinder second(otherKind, vars, "root");
    EXPECT_THROW(task.Describe(second), std::invalid_argument);
}

TEST(TreeTask, TheRegistryMakesTasksByNameAndFindsTheUnknownNamesOfATree) {
    bt::TaskRegistry registry;
    registry.Register<Counting>("GameMain.Counting");
    EXPECT_NE(registry.Create("GameMain.Counting"), nullptr);
    const auto tree =
        nlohmann::json::parse(R"({"format":"bt/1","root":{"type":"GameMain.Counting","children":[
        {"type":"GameMain.Counting"},{"type":"GameMain.Missing"}]}})");
    // Two of the three tasks are registered, so just the second child, at index 1, is reported.
    const auto unknown = bt::UnknownTaskNames(tree, "Hero.tree", registry);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_NE(unknown[0].find("Hero.tree"), std::string::npos);
    EXPECT_NE(unknown[0].find("root/children/1"), std::string::npos);
    EXPECT_NE(unknown[0].find("GameMain.Missing"), std::string::npos);
}
