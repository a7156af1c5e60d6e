// Behaviour trees from "bt/1" files: the composites' order, the load's errors naming the file and the
// place, and the tree component's frame ticks, pause, stop, restart, variables and tree events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/EngineTestSupport.h"
#include "behavior/Composites.h"
#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"
#include "engine/ContentError.h"

namespace {

// Builds small trees from JSON text with two leaf tasks of its own, ticks them bare or through a
// component, and compares what the leaves wrote down with the expected order of calls. The text
// goes through TreeAsset::Parse with the fixture's registry, so task types must be registered
// before a tree is loaded. Instantiate then makes a tree to tick by hand, or SetTree gives the
// asset to a component driven by Enable and frame steps. Leaves write through g_Journal, which the
// fixture points at its own journal.
std::vector<std::string>* g_Journal = nullptr;

// Answers Running `runs - 1` times, then its result (0 failure, 1 success); notes its life cycle.
class Scripted : public bt::Action {
public:
    void OnStart() override {
        // Refilled on each start, so a second run again takes `runs` updates, while a paused task
        // resumed without a start goes on from what is left.
        left = runs;
        Note("start");
    }
    bt::Status OnUpdate() override {
        Note("update");
        // With runs = 3, left goes to 2, 1, 0 over three updates: Running twice, then the result.
        // With runs at 1 or below the first update already gives the result.
        if (--left > 0) return bt::Status::Running;
        return succeed ? bt::Status::Success : bt::Status::Failure;
    }
    void OnEnd() override { Note("end"); }
    void OnBehaviorComplete() override { Note("complete"); }
    void Describe(bt::FieldBinder& b) override {
        b.Value("tag", tag);
        b.Value("runs", runs);
        b.Value("succeed", succeed);
        b.Shared("speed", speed);
    }
    void Note(const char* what) {
        if (g_Journal) g_Journal->push_back(tag + "." + what);
    }
    std::string tag = "?";
    int runs = 1;
    int left = 0;
    bool succeed = true;
    bt::SharedFloat speed;
};

// Links the Scripted task the tree names.
class Linker : public bt::Action {
public:
    void Describe(bt::FieldBinder& b) override { b.Link("other", other); }
    Scripted* other = nullptr;
};

class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        bt::RegisterBuiltInTasks(registry);
        registry.Register<Scripted>("Test.Scripted");
        registry.Register<Linker>("Test.Linker");
        g_Journal = &journal;
    }
    // The destructor body runs before the members are destroyed, so the pointer is cleared while
    // the journal still exists.
    ~TreeTest() override { g_Journal = nullptr; }

    std::shared_ptr<const bt::TreeAsset> Load(const std::string& text) {
        return bt::TreeAsset::Parse(text, "Trees/T.tree", registry);
    }
    // `extra` is spliced in straight after the name, so it must be empty or start with its own
    // comma, as in `,"restartOnComplete":true`. `root` is pasted in as raw JSON, which lets a test
    // pass a broken one.
    static std::string Tree(const std::string& root, const std::string& extra = "") {
        return R"({"format":"bt/1","name":"T")" + extra + R"(,"root":)" + root + "}";
    }
    static std::string Leaf(const std::string& tag, int runs, bool succeed) {
        return R"({"type":"Test.Scripted","fields":{"tag":")" + tag + R"(","runs":)" + std::to_string(runs) +
               R"(,"succeed":)" + (succeed ? "true" : "false") + "}}";
    }

    bt::TaskRegistry registry;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(TreeTest, ASequenceStopsAtTheFirstFailureAndASelectorAtTheFirstSuccess) {
    struct Case {
        const char* composite;
        bool first, second;
        bt::Status result;
        std::vector<std::string> updates;
    };
    // The updates tell an early stop from a full run where the result alone can't: a Selector
    // whose first child succeeds could answer Success even after running b, but the early stop
    // leaves "b.update" out.
    const Case cases[] = {
        {"bt.Sequence", true, true, bt::Status::Success, {"a.update", "b.update"}},
        {"bt.Sequence", false, true, bt::Status::Failure, {"a.update"}},
        {"bt.Selector", false, true, bt::Status::Success, {"a.update", "b.update"}},
        {"bt.Selector", true, false, bt::Status::Success, {"a.update"}},
        {"bt.Selector", false, false, bt::Status::Failure, {"a.update", "b.update"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        auto asset = Load(Tree(std::string(R"({"type":")") + c.composite + R"(","children":[)" +
                               Leaf("a", 1, c.first) + "," + Leaf("b", 1, c.second) + "]}"));
        auto tree = asset->Instantiate(nullptr);
        EXPECT_EQ(tree->root->Tick(), c.result) << c.composite << " " << c.first << c.second;
        std::vector<std::string> updates;
        for (const auto& line : journal)
            if (line.ends_with(".update")) updates.push_back(line);
        EXPECT_EQ(updates, c.updates) << c.composite << " " << c.first << c.second;
    }
}

TEST_F(TreeTest, ARunningChildIsTickedAgainWithoutRestartingAndAnEmptyCompositeAnswersAtOnce) {
    // Leaf a needs two updates. The first tick leaves it Running and does not reach b; the second
    // finishes a and, within that same tick, starts and finishes b.
    auto asset = Load(
        Tree(R"({"type":"bt.Sequence","children":[)" + Leaf("a", 2, true) + "," + Leaf("b", 1, true) + "]}"));
    auto tree = asset->Instantiate(nullptr);
    EXPECT_EQ(tree->root->Tick(), bt::Status::Running);
    EXPECT_EQ(tree->root->Tick(), bt::Status::Success);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.update", "a.update", "a.end", "b.start",
                                                 "b.update", "b.end"}));
    // With no children nothing can fail, so a Sequence succeeds, and nothing can succeed, so a
    // Selector fails. The first tree leaves `children` out and the second gives an empty list;
    // both load.
    EXPECT_EQ(Load(Tree(R"({"type":"bt.Sequence"})"))->Instantiate(nullptr)->root->Tick(),
              bt::Status::Success);
    EXPECT_EQ(Load(Tree(R"({"type":"bt.Selector","children":[]})"))->Instantiate(nullptr)->root->Tick(),
              bt::Status::Failure);
}

TEST_F(TreeTest, ABrokenTreeFailsItsLoadNamingTheFileAndThePlace) {
    // An opened Sequence with a sound first child and a trailing comma. Each case that uses it
    // adds the broken second child and the closing `]}`, which is why those messages name
    // root/children/1.
    const std::string seq = R"({"type":"bt.Sequence","children":[)" + Leaf("a", 1, true) + ",";
    struct Case {
        std::string text;
        std::string message;
    };
    // The first text is 25 bytes long and stops where the root's value should begin, so the error
    // is at byte 26, one past the end. The row about children inserts its member just after the
    // leaf's opening brace, so the JSON stays valid and the task's own rule is what fails.
    const Case cases[] = {
        {R"({"format":"bt/1", "root":)", "Trees/T.tree: invalid JSON at byte 26"},
        {R"({"format":"bt/2","root":{"type":"bt.Sequence"}})", "Trees/T.tree: format is not \"bt/1\""},
        {Tree(seq + R"({"type":"Game.Nothing"}]})"),
         "Trees/T.tree: root/children/1: the task \"Game.Nothing\" is not registered"},
        {Tree(seq + R"({"type":"Test.Scripted","fields":{"speeed":2}}]})"),
         "Trees/T.tree: root/children/1: the task \"Test.Scripted\" has no field \"speeed\""},
        {Tree(seq + R"({"type":"Test.Scripted","fields":{"runs":"two"}}]})"),
         "Trees/T.tree: root/children/1 (Test.Scripted): field 'runs' has the wrong kind"},
        {Tree(seq + R"({"type":"Test.Scripted","fields":{"runs":99999999999999999999}}]})"),
         "Trees/T.tree: root/children/1 (Test.Scripted): field 'runs' is not a whole number in its range"},
        {Tree(seq + R"({"type":"Test.Scripted","fields":{"runs":2.5}}]})"),
         "Trees/T.tree: root/children/1 (Test.Scripted): field 'runs' is not a whole number in its range"},
        {Tree(R"({"type":"bt.Sequence"})",
              R"(,"variables":[{"name":"S","type":"float"},{"name":"L","type":"Layer"}])"),
         "Trees/T.tree: variables/1: variable \"L\" has the unknown type \"Layer\""},
        {Tree(R"({"type":"bt.Sequence"})", R"(,"variables":[{"name":"S","type":"float","value":"fast"}])"),
         "Trees/T.tree: variables/0: variable \"S\""},
        {Tree(Leaf("a", 1, true).insert(1, R"("children":[],)")),
         "Trees/T.tree: root: the task \"Test.Scripted\" takes no children"},
        {Tree(R"({"type":"bt.Selector","abort":"Sometimes"})"), "Trees/T.tree: root: 'abort' is not None"},
        {Tree(R"({"type":"bt.Sequence","child":{}})"),
         "Trees/T.tree: root: the task has the unknown member \"child\""},
        {R"({"format":"bt/1"})", "Trees/T.tree: the tree has no root task"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.text);
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const engine::ContentError& e) {
            // A substring is enough, as some rows give just the start of the message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(TreeTest, ATaskLinksAnEarlierTaskOfItsTreeByIdAndABadLinkFailsTheLoad) {
    const std::string linked = R"({"type":"Test.Scripted","id":"first","fields":{"tag":"a"}})";
    auto asset = Load(Tree(R"({"type":"bt.Sequence","children":[)" + linked +
                           R"(,{"type":"Test.Linker","fields":{"other":{"task":"first"}}}]})"));
    auto tree = asset->Instantiate(nullptr);
    Scripted* first = nullptr;
    Linker* linker = nullptr;
    // Walks the instance just made and picks both tasks out by type, since the link has to point
    // into this instance and not into another made from the same asset.
    bt::ForEachTask(*tree->root, [&](bt::Task& task) {
        if (auto* s = dynamic_cast<Scripted*>(&task)) first = s;
        if (auto* l = dynamic_cast<Linker*>(&task)) linker = l;
    });
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->other, first) << "each instance links its own task";

    struct Case {
        std::string children;
        std::string message;
    };
    // In order: the linker stands before the task it names; the id belongs to a Sequence while the
    // field wants a Scripted; the field is a bare string in place of an object with `task`; two
    // tasks claim one id. A link can reach only a task that comes earlier in the tree.
    const Case cases[] = {
        {R"({"type":"Test.Linker","fields":{"other":{"task":"first"}}},)" + linked,
         "root/children/0 (Test.Linker): field 'other': no earlier task has the id 'first'"},
        {R"({"type":"bt.Sequence","id":"first"},{"type":"Test.Linker","fields":{"other":{"task":"first"}}})",
         "root/children/1 (Test.Linker): field 'other': the task 'first' is not of the kind it links"},
        {R"({"type":"Test.Linker","fields":{"other":"first"}})",
         "root/children/0 (Test.Linker): field 'other' links a task"},
        {linked + "," + linked, "root/children/1: the id \"first\" is given twice"},
    };
    for (const Case& c : cases) {
        try {
            Load(Tree(R"({"type":"bt.Sequence","children":[)" + c.children + "]}"));
            ADD_FAILURE() << "loaded: " << c.children;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(TreeTest, AFieldBoundToAVariableOfAnotherKindFailsTheLoad) {
    try {
        // `speed` is a SharedFloat while S is declared int. The kinds must match: the value 3 is
        // not converted, though a float could hold it.
        Load(Tree(R"({"type":"Test.Scripted","fields":{"speed":{"var":"S"}}})",
                  R"(,"variables":[{"name":"S","type":"int","value":3}])"));
        ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Trees/T.tree: root (Test.Scripted): field 'speed'"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(TreeTest, TheComponentTicksOnceAFrameAndPausingKeepsTheRunningTask) {
    enginetest::EngineHarness h;
    auto asset = Load(Tree(Leaf("a", 3, true)));
    auto& tree = h.world.CreateObject("Enemy").AddComponent<bt::TreeComponent>();
    tree.SetTree(asset);
    EXPECT_EQ(tree.ExecutionStatus(), bt::Status::Inactive);
    h.frames.Step();
    EXPECT_TRUE(journal.empty()) << "not ticked before Enable";

    tree.Enable();
    h.frames.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.update"}));
    // Passing true pauses: the leaf gets no end call and keeps its status and countdown, whereas
    // false, used in the next test, stops the tree.
    tree.Disable(true);
    h.frames.Step();
    h.frames.Step();
    EXPECT_EQ(journal.size(), 2u) << "a paused tree does not tick";
    EXPECT_EQ(tree.ExecutionStatus(), bt::Status::Running);
    tree.Enable();
    // The pause left the countdown at 2, so these two frames bring it to 1 and then 0. The
    // completion call follows the end call, once the whole tree is done.
    h.frames.Step();
    h.frames.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.update", "a.update", "a.update", "a.end",
                                                 "a.complete"}))
        << "resumed where it was, without a second start";
    EXPECT_EQ(tree.ExecutionStatus(), bt::Status::Success);
    h.frames.Step();
    EXPECT_EQ(journal.size(), 6u) << "a finished tree without restart stays finished";
}

TEST_F(TreeTest, StoppingEndsTheRunningTasksCompletesAllAndTheNextEnableStartsAnew) {
    enginetest::EngineHarness h;
    auto asset = Load(
        Tree(R"({"type":"bt.Sequence","children":[)" + Leaf("a", 1, true) + "," + Leaf("b", 5, true) + "]}"));
    auto& tree = h.world.CreateObject("Enemy").AddComponent<bt::TreeComponent>();
    tree.SetTree(asset);
    tree.Enable();
    h.frames.Step();
    // The frame finished a and gave b one of its five updates. Clearing here leaves the journal to
    // show what the stop alone causes.
    journal.clear();
    tree.Disable(false);
    // Just b is running, so just b is ended; a had its end call when it succeeded. The completion
    // call then goes to both in tree order, finished or not.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.end", "a.complete", "b.complete"}));
    EXPECT_EQ(tree.ExecutionStatus(), bt::Status::Inactive);
    journal.clear();
    tree.Enable();
    h.frames.Step();
    EXPECT_EQ(journal.front(), "a.start") << "the tree starts again from its root";
}

TEST_F(TreeTest, ATreeThatRestartsOnCompleteRunsAgainTheNextFrame) {
    enginetest::EngineHarness h;
    // The leaf fails on its one update, so this also shows that a failure counts as complete and
    // restarts the tree.
    auto asset = Load(Tree(Leaf("a", 1, false), R"(,"restartOnComplete":true)"));
    auto& tree = h.world.CreateObject("Enemy").AddComponent<bt::TreeComponent>();
    tree.SetTree(asset);
    tree.Enable();
    for (int i = 0; i < 3; ++i)
        h.frames.Step();
    // Three frames give three starts: a completed tree waits for the next frame, since running an
    // instant leaf again within the same tick would not end.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.start"), 3);
    EXPECT_EQ(tree.ExecutionStatus(), bt::Status::Running);
}

TEST_F(TreeTest, VariablesAreSharedByNameAndEachOwnerHasItsOwn) {
    enginetest::EngineHarness h;
    auto asset = Load(
        Tree(R"({"type":"Test.Scripted","fields":{"speed":{"var":"SeekSpeed"}}})",
             R"(,"variables":[{"name":"SeekSpeed","type":"float","value":3.5},)"
             R"({"name":"Target","type":"GameObject"},{"name":"Home","type":"Vector3","value":[1,2,3]}])"));
    auto& first = h.world.CreateObject("A").AddComponent<bt::TreeComponent>();
    auto& second = h.world.CreateObject("B").AddComponent<bt::TreeComponent>();
    first.SetTree(asset);
    second.SetTree(asset);
    EXPECT_TRUE(first.HasVariable("Target"));
    EXPECT_FALSE(first.HasVariable("Nothing"));
    EXPECT_EQ(first.GetVariable<engine::Vector3>("Home").z, 3.f);
    // The write goes to the first owner's variable by name. The task's `speed` is bound to that
    // variable and holds no copy, so it needs no rebinding.
    first.SetVariable<float>("SeekSpeed", 6.f);
    auto& task = dynamic_cast<Scripted&>(*first.Instance()->root);
    EXPECT_EQ(task.speed.Value(), 6.f) << "the task bound to the name sees the new value";
    EXPECT_EQ(second.GetVariable<float>("SeekSpeed"), 3.5f) << "another owner keeps the authored value";
    EXPECT_EQ(&task.Owner()->GetTransform(), &first.GetGameObject().GetTransform());
    EXPECT_THROW(first.GetVariable<int>("SeekSpeed"), std::invalid_argument);
}

TEST_F(TreeTest, AnOwnersTreeLiesInItsOwnMemoryAndWhatOutlivesTheTreeStaysUsable) {
    auto asset = Load(
        Tree(R"({"type":"bt.Sequence","children":[)" + Leaf("a", 1, true) + "," + Leaf("b", 1, true) + "]}",
             R"(,"variables":[{"name":"SeekSpeed","type":"float","value":3.5}])"));
    auto instance = asset->Instantiate(nullptr);
    const bt::TreeMemory* memory = instance->memory.get();
    ASSERT_NE(memory, nullptr);
    auto& root = dynamic_cast<bt::Composite&>(*instance->root);
    EXPECT_EQ(bt::TreeMemory::OriginOf(instance.get()), memory);
    EXPECT_EQ(bt::TreeMemory::OriginOf(&root), memory);
    for (const auto& child : root.Children())
        EXPECT_EQ(bt::TreeMemory::OriginOf(child.get()), memory);
    auto loose = std::make_unique<Scripted>();
    EXPECT_EQ(bt::TreeMemory::OriginOf(loose.get()), nullptr) << "a task made outside a tree is on the heap";

    // A variable kept past its tree, and a task of it, are still whole.
    std::shared_ptr<float> speed = instance->variables.Slot<float>("SeekSpeed");
    std::unique_ptr<bt::Task> kept = std::move(instance->root);
    // From here the instance is gone while a variable and the root live on. Both must stay usable,
    // so the memory behind them may not be freed with the instance.
    instance.reset();
    EXPECT_EQ(*speed, 3.5f);
    *speed = 4.f;
    EXPECT_EQ(dynamic_cast<bt::Composite&>(*kept).Children().size(), 2u);
    kept.reset();
    EXPECT_EQ(*speed, 4.f);

    // A second owner's tree takes its memory in one block as large as the first needed.
    auto second = asset->Instantiate(nullptr);
    EXPECT_GT(second->memory->Used(), 0u);
}

TEST_F(TreeTest, ATreesTasksKeepOneRunningStateWhetherTheTreeOrOneOfItsTasksIsTicked) {
    enginetest::EngineHarness h;
    auto asset = Load(
        Tree(R"({"type":"bt.Sequence","children":[)" + Leaf("a", 1, true) + "," + Leaf("b", 3, true) + "]}"));
    auto& tree = h.world.CreateObject("Enemy").AddComponent<bt::TreeComponent>();
    tree.SetTree(asset);
    tree.Enable();
    h.frames.Step();
    auto& root = dynamic_cast<bt::Composite&>(*tree.Instance()->root);
    bt::Task& a = *root.Children()[0];
    bt::Task& b = *root.Children()[1];
    EXPECT_EQ(a.LastStatus(), bt::Status::Success);
    EXPECT_EQ(b.LastStatus(), bt::Status::Running);
    // Ticking the root by hand is b's second update, after the one from the frame. The component's
    // next frame gives the third and last, so both ways of ticking must share one record of the
    // running child.
    EXPECT_EQ(root.Tick(), bt::Status::Running) << "the root resumes the running child";
    h.frames.Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.start", "a.update", "a.end", "b.start", "b.update", "b.update",
                                        "b.update", "b.end", "a.complete", "b.complete"}));
    EXPECT_EQ(tree.ExecutionStatus(), bt::Status::Success);
    EXPECT_EQ(root.LastStatus(), bt::Status::Success);

    // Aborting a task of a running tree ends its branch; the tree's next tick starts it anew.
    tree.Disable(false);
    tree.Enable();
    h.frames.Step();
    journal.clear();
    // Abort ends just the running branch: b gets its end call but no completion call, unlike
    // Disable(false).
    root.Abort();
    EXPECT_EQ(journal, (std::vector<std::string>{"b.end"}));
    EXPECT_EQ(b.LastStatus(), bt::Status::Inactive);
    h.frames.Step();
    // Index 0 is still the abort's "b.end", as the journal was not cleared in between.
    EXPECT_EQ(journal.at(1), "a.start");
}

TEST_F(TreeTest, TreeEventsReachTheirListenersUntilTheyAreRemoved) {
    enginetest::EngineHarness h;
    auto& tree = h.world.CreateObject("Enemy").AddComponent<bt::TreeComponent>();
    std::vector<int> got;
    int id = tree.ListenTreeEvent("BeingAttack", [&](const bt::TreeEventArgs& args) {
        got.push_back(args.empty() ? -1 : std::any_cast<int>(args[0]));
    });
    tree.ListenTreeEvent("Other", [&](const bt::TreeEventArgs&) { got.push_back(99); });
    tree.SendTreeEvent("BeingAttack", 7);
    tree.SendTreeEvent("BeingAttack");
    tree.UnlistenTreeEvent("BeingAttack", id);
    tree.SendTreeEvent("BeingAttack", 8);
    // The 8 was sent after the removal, and a 99 would mean that an event had reached a listener
    // of another name; neither may appear.
    EXPECT_EQ(got, (std::vector<int>{7, -1}));
}
