/*
 * Tests a tree of named nodes that holds typed values under paths. SetData creates the nodes along
 * a path and stores the value in the last one, and reading must ask for the type that was stored.
 * GetData throws when the node, its value or the type does not fit, while TryGetData returns an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector3.h"
#include "framework/DataNodeComponent.h"

namespace {

enum class Mode { Chapter, Spider };

TEST(DataNodeTest, PathsSplitAtDotsAndSlashes) {
    fw::DataNodeComponent nodes;
    nodes.SetData("Battle.Stage/Id", 7);
    struct Case {
        const char* path;
        bool found;
    };
    // Dots and slashes are interchangeable, and empty parts are skipped: "/Battle..Stage/Id/"
    // still gives Battle, Stage, Id. A path must start at the root and name each level, so
    // "Battle.Id" and "Stage.Id" find nothing.
    const Case cases[] = {
        {"Battle.Stage.Id", true},    {"Battle/Stage/Id", true}, {"Battle/Stage.Id", true},
        {"/Battle..Stage/Id/", true}, {"Battle.Id", false},      {"Stage.Id", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nodes.TryGetData<int>(c.path).has_value(), c.found) << c.path;
    }
    ASSERT_NE(nodes.GetNode("Battle.Stage"), nullptr);
    // The full name is joined with dots, even though the path was set with a slash in it.
    EXPECT_EQ(nodes.GetNode("Battle.Stage.Id")->FullName(), "Battle.Stage.Id");
    EXPECT_EQ(nodes.GetNode(""), &nodes.Root());
}

TEST(DataNodeTest, ValuesKeepTheirKind) {
    fw::DataNodeComponent nodes;
    nodes.SetData("CurrentBattleMode", "CHAPTER");
    nodes.SetData("CurrentBattleStageId", 1001);
    // 2^40 does not fit in 32 bits, so a value narrowed to int on the way would come back wrong.
    nodes.SetData("Big", int64_t{1} << 40);
    nodes.SetData("Flag", true);
    nodes.SetData("Ratio", 0.5f);
    nodes.SetData("Mode", Mode::Spider);
    nodes.SetData("Spawn", engine::Vector3(1.f, 2.f, 3.f));

    EXPECT_EQ(nodes.GetData<std::string>("CurrentBattleMode"), "CHAPTER");
    EXPECT_EQ(nodes.GetData<int>("CurrentBattleStageId"), 1001);
    EXPECT_EQ(nodes.GetData<int64_t>("Big"), int64_t{1} << 40);
    EXPECT_TRUE(nodes.GetData<bool>("Flag"));
    EXPECT_EQ(nodes.GetData<float>("Ratio"), 0.5f);
    EXPECT_EQ(nodes.GetData<Mode>("Mode"), Mode::Spider);
    EXPECT_EQ(nodes.GetData<engine::Vector3>("Spawn").y, 2.f);

    nodes.SetData("CurrentBattleStageId", 1002); // overwrite in place
    EXPECT_EQ(nodes.GetData<int>("CurrentBattleStageId"), 1002);
}

TEST(DataNodeTest, MissingNodeOrOtherKindThrowsButTryGetGivesNothing) {
    fw::DataNodeComponent nodes;
    nodes.SetData("FormSkipType", -1);
    // Creates a node without a value, which GetData treats like a missing one.
    nodes.GetOrAddNode("Empty");
    EXPECT_THROW(nodes.GetData<int>("NoSuchKey"), fw::FrameworkError);
    EXPECT_THROW(nodes.GetData<std::string>("FormSkipType"), fw::FrameworkError);
    // There is no widening: -1 was stored as int, and asking for int64_t throws even though the
    // value would fit.
    EXPECT_THROW(nodes.GetData<int64_t>("FormSkipType"), fw::FrameworkError);
    EXPECT_THROW(nodes.GetData<int>("Empty"), fw::FrameworkError);
    try {
        nodes.GetData<int>("NoSuchKey");
    } catch (const fw::FrameworkError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchKey"), std::string::npos);
    }
    EXPECT_FALSE(nodes.TryGetData<std::string>("FormSkipType").has_value());
    EXPECT_EQ(nodes.TryGetData<int>("FormSkipType"), -1);
}

TEST(DataNodeTest, RemoveNodeTakesItsChildrenAndClearEmptiesTheTree) {
    fw::DataNodeComponent nodes;
    nodes.SetData("A.B.C", 1);
    nodes.SetData("A.D", 2);
    EXPECT_TRUE(nodes.RemoveNode("A.B"));
    EXPECT_FALSE(nodes.RemoveNode("A.B"));
    // C went with its parent B, while the sibling D under A keeps its value.
    EXPECT_EQ(nodes.GetNode("A.B.C"), nullptr);
    EXPECT_EQ(nodes.GetData<int>("A.D"), 2);
    nodes.Clear();
    EXPECT_EQ(nodes.Root().ChildCount(), 0);
}

} // namespace
