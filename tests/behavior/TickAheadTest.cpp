// Asking ahead for the memory of the next tree's tick: the order the trees learn, the ranges a record
// keeps, and what a tree on an object notes.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../engine/EngineTestSupport.h"
#include "behavior/TickAhead.h"
#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"

namespace {

using bt::TickAhead;

// Notes a buffer as what its tree reads, as a task notes an object of its owner.
alignas(64) char g_Read[64 * 3];
class Noting : public bt::Action {
public:
    void OnStart() override { NoteAhead(g_Read, sizeof(g_Read)); }
};

// Answers what the test sets; the padding keeps two of them apart by more lines than a task is asked for.
class Answering : public bt::Action {
public:
    static inline bt::Status s_Answer = bt::Status::Success;
    bt::Status OnUpdate() override { return s_Answer; }
    char padding[512] = {};
};

struct Records {
    std::array<TickAhead::Id, 3> ids{TickAhead::Acquire(), TickAhead::Acquire(), TickAhead::Acquire()};
    ~Records() {
        for (TickAhead::Id id : ids)
            TickAhead::Release(id);
    }
};

} // namespace

TEST(TickAheadTest, EachTreeLearnsTheTreeTickedAfterItAndAReleasedRecordIsEmptied) {
    Records r;
    const auto [a, b, c] = r.ids;
    for (TickAhead::Id id : {a, b, c, a})
        TickAhead::Ticking(id);
    EXPECT_EQ(TickAhead::Next(a), b);
    EXPECT_EQ(TickAhead::Next(b), c);
    EXPECT_EQ(TickAhead::Next(c), a);
    // A tree leaving the order: its predecessor learns the new follower on the next round.
    TickAhead::Ticking(c);
    EXPECT_EQ(TickAhead::Next(a), c);

    alignas(64) static char buffer[64 * 4];
    TickAhead::Note(b, buffer, 1);
    TickAhead::Ticking(b); // b follows c, and asks for what a, its follower, reads
    TickAhead::Release(b);
    EXPECT_EQ(TickAhead::RangeCount(b), 0u);
    EXPECT_EQ(TickAhead::Next(b), TickAhead::kNone);
    // A released record in the order is only an empty ask; one made anew starts empty.
    TickAhead::Ticking(c);
    TickAhead::Ticking(TickAhead::kNone);
    r.ids[1] = TickAhead::Acquire();
    EXPECT_EQ(TickAhead::RangeCount(r.ids[1]), 0u);
    EXPECT_EQ(TickAhead::Next(r.ids[1]), TickAhead::kNone);
}

TEST(TickAheadTest, ARecordKeepsWhatIsNotedOnceJoinsNeighboursSplitsLongRangesAndDropsWhatIsPastItsRoom) {
    Records r;
    const TickAhead::Id id = r.ids[0];
    constexpr size_t line = 64;
    alignas(64) static char buffer[line * (TickAhead::kRangeLines * 2 + 4 * TickAhead::kRanges)];
    TickAhead::Note(id, buffer, 100); // lines 0 and 1
    TickAhead::Note(id, buffer + 10, 10);
    TickAhead::Note(id, nullptr, 64);
    TickAhead::Note(id, buffer + line * 8, 0);
    EXPECT_EQ(TickAhead::RangeCount(id), 1u);
    TickAhead::Note(id, buffer + line * 2, line); // right after the range: it grows over lines 0 to 2
    TickAhead::Note(id, buffer + line, 1);
    EXPECT_EQ(TickAhead::RangeCount(id), 1u);
    TickAhead::Note(id, buffer + line * 4, 1); // a line apart
    EXPECT_EQ(TickAhead::RangeCount(id), 2u);
    TickAhead::Note(id, buffer + line * 6, line * TickAhead::kRangeLines + 1);
    EXPECT_EQ(TickAhead::RangeCount(id), 4u) << "one line past the most a range covers takes a range more";
    for (size_t i = 0; i < TickAhead::kRanges; ++i)
        TickAhead::Note(id, buffer + line * (TickAhead::kRangeLines * 2 + 4 * i), 1);
    EXPECT_EQ(TickAhead::RangeCount(id), TickAhead::kRanges);
    TickAhead::Clear(id);
    EXPECT_EQ(TickAhead::RangeCount(id), 0u);
}

TEST(TickAheadTest, ATreeNotesItsComponentMemoryAndObjectAndWhatItsTasksNoteAndForgetsThemWithoutATree) {
    enginetest::EngineHarness h;
    bt::TaskRegistry registry;
    bt::RegisterBuiltInTasks(registry);
    registry.Register<Noting>("Test.Noting");
    auto asset = bt::TreeAsset::Parse(
        R"({"format":"bt/1","name":"T","restartOnComplete":true,"root":{"type":"Test.Noting"}})",
        "Trees/T.tree", registry);
    auto& tree = h.world.CreateObject("Owner").AddComponent<bt::TreeComponent>();
    tree.SetTree(asset);
    const TickAhead::Id id = tree.AheadRecord();
    ASSERT_NE(id, TickAhead::kNone);
    // The component, the instance with its slots and its one task, the object and its transform, some of
    // which may lie side by side.
    const size_t made = TickAhead::RangeCount(id);
    EXPECT_GE(made, 2u);
    tree.Enable();
    tree.OnFrameUpdate();
    EXPECT_EQ(TickAhead::RangeCount(id), made + 2) << "the task's note, and the task the tick ran";
    tree.OnFrameUpdate();
    EXPECT_EQ(TickAhead::RangeCount(id), made + 2) << "noted once";
    tree.SetTree(nullptr);
    EXPECT_EQ(TickAhead::RangeCount(id), 0u);
}

TEST(TickAheadTest, ATreeAsksForTheTasksItsLastTickRanAndNoOthers) {
    enginetest::EngineHarness h;
    bt::TaskRegistry registry;
    bt::RegisterBuiltInTasks(registry);
    registry.Register<Answering>("Test.Answering");
    auto asset = bt::TreeAsset::Parse(
        R"({"format":"bt/1","name":"T","restartOnComplete":true,"root":{"type":"bt.Selector",
            "children":[{"type":"Test.Answering"},{"type":"Test.Answering"}]}})",
        "Trees/T.tree", registry);
    auto& tree = h.world.CreateObject("Owner").AddComponent<bt::TreeComponent>();
    tree.SetTree(asset);
    tree.Enable();
    const TickAhead::Id id = tree.AheadRecord();
    const size_t made = TickAhead::LineCount(id);
    // The lines asked for after a tick whose first child answers `first`.
    auto linesAfter = [&](bt::Status first) {
        Answering::s_Answer = first;
        tree.OnFrameUpdate();
        return TickAhead::LineCount(id);
    };
    const size_t firstOnly = linesAfter(bt::Status::Success);
    EXPECT_GT(firstOnly, made) << "the first child";
    const size_t both = linesAfter(bt::Status::Failure);
    EXPECT_GT(both, firstOnly) << "the second child too, once it ran";
    EXPECT_EQ(linesAfter(bt::Status::Failure), both);
    EXPECT_EQ(linesAfter(bt::Status::Success), firstOnly) << "the second child no longer";
    Answering::s_Answer = bt::Status::Success;
}
