/*
 * Exercises the life of objects and components in a world: hook order, activation, destruction,
 * searches, scene unloading and cloning. The tests build an EngineHarness, change its world
 * directly and step h.frames where an effect is due in a frame. Recorder components append lines
 * such as "A.OnEnable" to a Journal, so comparing the whole journal checks the order of the hooks
 * and the absence of extra ones. Object::Destroy works in two stages that the assertions keep
 * apart: handles read null at once, while hooks and the release of the object wait for the cleanup
 * in the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Camera.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace enginetest;

// Creation and enabling run inside AddComponent because the object is active; OnStart waits for
// the first frame.
TEST(ObjectLifecycle, HooksRunInOrderFromAddToCleanup) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    Recorder& r = go.AddComponent<Recorder>(&j, "A");
    EXPECT_EQ(j, (Journal{"A.OnCreate", "A.OnEnable"}));

    // -1 means not seen yet. The callback keeps the first frame count at which the recorder has
    // started, so 1 shows that OnStart ran in the first step, no later than the FrameHooks phase.
    int startFrame = -1;
    h.frames.OnPhase(Phase::FrameHooks, [&] {
        if (startFrame < 0 && r.HasStarted()) startFrame = h.frames.FrameCount();
    });
    h.frames.Step();
    EXPECT_EQ(startFrame, 1);
    EXPECT_EQ(j, (Journal{"A.OnCreate", "A.OnEnable", "A.OnStart", "A.OnFrameUpdate", "A.OnLateUpdate"}));

    j.clear();
    // One handle to the component and one to its object: destroying the object has to null both.
    Ref<Recorder> ref(r);
    Ref<GameObject> goRef(go);
    Object::Destroy(&go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(j.empty()) << "OnDisable/OnDestroy wait for cleanup";
    h.frames.Step();
    EXPECT_EQ(j, (Journal{"A.OnDisable", "A.OnDestroy"})) << "a destroyed behaviour is not updated";
    EXPECT_EQ(h.world.ObjectCount(), 0);
}

TEST(ObjectLifecycle, InactiveObjectDefersCreateUntilActivated) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    go.SetActive(false);
    // The object is already inactive here, so no hook runs, and stepping a frame does not make up
    // for it. SetActive(true) later runs OnCreate and OnEnable before it returns, without a step.
    go.AddComponent<Recorder>(&j, "A");
    h.frames.Step();
    EXPECT_TRUE(j.empty());
    go.SetActive(true);
    EXPECT_EQ(j, (Journal{"A.OnCreate", "A.OnEnable"}));
    go.SetActive(false);
    EXPECT_EQ(j.back(), "A.OnDisable");
}

TEST(ObjectLifecycle, DeactivatingParentDisablesActiveChildrenOnly) {
    EngineHarness h;
    Journal j;
    GameObject& parent = h.world.CreateObject("P");
    GameObject& child = h.world.CreateObject("C", &parent.GetTransform());
    GameObject& sleeping = h.world.CreateObject("S", &parent.GetTransform());
    parent.AddComponent<Recorder>(&j, "P");
    child.AddComponent<Recorder>(&j, "C");
    sleeping.SetActive(false);
    sleeping.AddComponent<Recorder>(&j, "S");
    // Drops the create and enable lines of P and C. S added none, as it was inactive when it got
    // its recorder.
    j.clear();

    // The parent's hook comes before the child's, here and on waking. S stays silent both times:
    // its own flag is off, so its state in the tree does not change.
    parent.SetActive(false);
    EXPECT_EQ(j, (Journal{"P.OnDisable", "C.OnDisable"}));
    // The child keeps its own flag and loses just its state in the tree, which is why waking the
    // parent is enough to bring it back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInTree());
    j.clear();
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"P.OnEnable", "C.OnEnable"}));
}

TEST(ObjectLifecycle, ActiveInTreeFollowsEveryParentThroughActivationReparentingAndClones) {
    EngineHarness h;
    GameObject& root = h.world.CreateObject("Root");
    GameObject& middle = h.world.CreateObject("Middle", &root.GetTransform());
    GameObject& leaf = h.world.CreateObject("Leaf", &middle.GetTransform());
    GameObject& asleep = h.world.CreateObject("Asleep", &leaf.GetTransform());
    asleep.SetActive(false);
    GameObject& other = h.world.CreateObject("Other");
    // Reads the four nested objects from the outermost inwards, so a row such as true, false,
    // false, false shows where activity stops.
    const auto tree = [&] {
        return std::vector<bool>{root.ActiveInTree(), middle.ActiveInTree(), leaf.ActiveInTree(),
                                 asleep.ActiveInTree()};
    };
    EXPECT_EQ(tree(), (std::vector<bool>{true, true, true, false}));

    root.SetActive(false);
    EXPECT_EQ(tree(), (std::vector<bool>{false, false, false, false}));
    middle.SetActive(false); // under an inactive parent: nothing changes in the tree
    // Waking the root stops at Middle, whose own flag was cleared in the meantime, so Leaf and
    // Asleep stay off below it.
    root.SetActive(true);
    EXPECT_EQ(tree(), (std::vector<bool>{true, false, false, false}));

    // Moving the leaf out from under the inactive middle wakes it (not its own inactive child).
    leaf.GetTransform().SetParent(&other.GetTransform());
    EXPECT_EQ(tree(), (std::vector<bool>{true, false, true, false}));
    asleep.SetActive(true);
    EXPECT_TRUE(asleep.ActiveInTree());
    // Other is two levels above Asleep, so the change has to travel through Leaf. Other stays
    // inactive for the rest of the test.
    other.SetActive(false);
    EXPECT_FALSE(asleep.ActiveInTree());
    // A null parent makes Leaf a root, which takes it and Asleep out from under the inactive
    // Other.
    leaf.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(leaf.ActiveInTree());
    EXPECT_TRUE(asleep.ActiveInTree());

    // A clone of a tree with an inactive inner object keeps it inactive, under an active or inactive parent.
    middle.SetActive(true);
    leaf.GetTransform().SetParent(&middle.GetTransform());
    asleep.SetActive(false);
    GameObject& copy = h.world.Instantiate(root);
    // The path starts below the copy, so it does not depend on the name the copy was given, and it
    // reaches inactive objects.
    Transform* copiedAsleep = copy.GetTransform().FindPath("Middle/Leaf/Asleep");
    ASSERT_NE(copiedAsleep, nullptr);
    EXPECT_TRUE(copiedAsleep->Parent()->GetGameObject().ActiveInTree());
    EXPECT_FALSE(copiedAsleep->GetGameObject().ActiveInTree());
    // Other is still inactive, so Leaf's clone is off in the tree although Leaf's own flag is on.
    GameObject& hidden = h.world.Instantiate(root, &other.GetTransform());
    EXPECT_FALSE(hidden.GetTransform().FindPath("Middle/Leaf")->GetGameObject().ActiveInTree());
}

TEST(ObjectLifecycle, DestroyingParentDestroysChildrenInMarkingOrder) {
    EngineHarness h;
    Journal j;
    GameObject& a = h.world.CreateObject("A");
    GameObject& b = h.world.CreateObject("B");
    GameObject& bChild = h.world.CreateObject("BC", &b.GetTransform());
    a.AddComponent<Recorder>(&j, "A");
    b.AddComponent<Recorder>(&j, "B");
    Ref<Recorder> childRec(bChild.AddComponent<Recorder>(&j, "BC"));
    j.clear();

    // B is marked before A although A was created first, so the journal tells marking order from
    // creation order. Within B's tree the parent gets both of its hooks before the child gets its
    // first.
    Object::Destroy(&b);
    Object::Destroy(&a);
    EXPECT_FALSE(childRec) << "children read as destroyed at once";
    EXPECT_EQ(b.GetTransform().ChildCount(), 1) << "memory stays until cleanup";
    // The cleanup in this step releases the objects, so a, b and bChild must not be used after it;
    // the test reads the journal and the count instead.
    h.frames.Step();
    EXPECT_EQ(j, (Journal{"B.OnDisable", "B.OnDestroy", "BC.OnDisable", "BC.OnDestroy", "A.OnDisable",
                          "A.OnDestroy"}));
    EXPECT_EQ(h.world.ObjectCount(), 0);
}

TEST(ObjectLifecycle, DestroyNowRunsHooksAtOnceAndOnlyOnce) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    go.AddComponent<Recorder>(&j, "A");
    j.clear();
    Object::DestroyNow(&go);
    EXPECT_EQ(j, (Journal{"A.OnDisable", "A.OnDestroy"}));
    // Gives the regular cleanup a chance to run the hooks again; the journal has to stay at two
    // lines.
    h.frames.Step();
    EXPECT_EQ(j.size(), 2u);
}

TEST(ObjectLifecycle, DelayedDestroyCountsScaledTime) {
    EngineHarness h;
    GameObject& go = h.world.CreateObject("A");
    Ref<GameObject> ref(go);
    Object::Destroy(&go, 0.5f);
    // With frames of 1/60 s the delay of 0.5 s takes 30 frames: 29 of them reach about 0.483 s,
    // and the next one completes the half second.
    h.frames.StepFrames(29);
    EXPECT_TRUE(ref);
    h.frames.StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST(ObjectLifecycle, RemovedComponentLeavesObjectAlive) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    Recorder& r = go.AddComponent<Recorder>(&j, "A");
    go.RemoveComponent(&r);
    // The lookup stops finding the component before any step; the component list is checked after
    // the step, when the cleanup has run.
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    h.frames.Step();
    EXPECT_EQ(go.Components().size(), 0u);
    EXPECT_FALSE(go.IsDestroyed());
}

TEST(ObjectLifecycle, DisabledBehaviourIsNotStartedOrUpdated) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    Recorder& r = go.AddComponent<Recorder>(&j, "A");
    // Disabled before the first frame, so OnEnable has already run but OnStart is still due. The
    // two frames that follow must not start it, and they must not be made up for later: after
    // enabling, one step gives the start and the first update, so updates is 1 and not 3.
    r.SetEnabled(false);
    EXPECT_EQ(j.back(), "A.OnDisable");
    h.frames.StepFrames(2);
    EXPECT_FALSE(r.HasStarted());
    r.SetEnabled(true);
    h.frames.Step();
    EXPECT_TRUE(r.HasStarted());
    EXPECT_EQ(r.updates, 1);
}

TEST(ObjectLifecycle, RefSurvivesItsEngineAsNull) {
    // Declared outside the inner block so that it outlives the engine and the object it points to.
    Ref<GameObject> ref;
    {
        EngineHarness h;
        ref = Ref<GameObject>(h.world.CreateObject("A"));
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
    EngineHarness again; // a new object may reuse the slot; the old handle stays null
    again.world.CreateObject("B");
    EXPECT_FALSE(ref);
}

TEST(ObjectLifecycle, EngineCurrentIsTheNewestLiveEngine) {
    // Holds only if no engine from an earlier test in this process is still alive.
    EXPECT_EQ(Engine::Current(), nullptr);
    // Held by pointer so that it can be ended inside the test, before the last check.
    auto outer = std::make_unique<EngineHarness>();
    {
        // The newer engine takes over while it lives; when the block ends, the outer one has to
        // become current again instead of null.
        EngineHarness inner;
        EXPECT_EQ(Engine::Current(), &inner.engine);
    }
    EXPECT_EQ(Engine::Current(), &outer->engine);
    outer.reset();
    EXPECT_EQ(Engine::Current(), nullptr);
}

// ---------------------------------------------------------------- finding

TEST(WorldFind, FindActiveSkipsInactiveAndSearchesDepthFirst) {
    EngineHarness h;
    GameObject& root1 = h.world.CreateObject("Root1");
    // The hidden Target comes first in the walk, so finding the other one shows that an inactive
    // object is passed over and does not end the search.
    GameObject& hidden = h.world.CreateObject("Target", &root1.GetTransform());
    hidden.SetActive(false);
    GameObject& root2 = h.world.CreateObject("Root2");
    GameObject& deep = h.world.CreateObject("Mid", &root2.GetTransform());
    GameObject& visible = h.world.CreateObject("Target", &deep.GetTransform());

    EXPECT_EQ(h.world.FindActive("Target"), &visible);
    // A path given to the world starts with the name of a root, while FindPath on a transform
    // starts below that transform.
    EXPECT_EQ(h.world.FindActive("Root2/Mid/Target"), &visible);
    EXPECT_EQ(h.world.FindActive("Root1/Target"), nullptr);
    visible.SetActive(false);
    EXPECT_EQ(h.world.FindActive("Target"), nullptr);
    EXPECT_EQ(root1.GetTransform().FindPath("Target"), &hidden.GetTransform())
        << "FindPath includes inactive";
}

TEST(WorldFind, TypedFindsAndCountsRespectActiveFilter) {
    EngineHarness h;
    GameObject& a = h.world.CreateObject("A");
    GameObject& b = h.world.CreateObject("B");
    Recorder& ra = a.AddComponent<Recorder>();
    Recorder& rb = b.AddComponent<Recorder>();
    a.SetActive(false);
    // A comes first but is inactive, so the plain search gives B's recorder. Passing true lets
    // inactive objects in, and then A's wins by order.
    EXPECT_EQ(h.world.FindFirst<Recorder>(), &rb);
    EXPECT_EQ(h.world.FindFirst<Recorder>(true), &ra);
    EXPECT_EQ(h.world.CountOf<Recorder>(), 1);
    EXPECT_EQ(h.world.CountOf<Recorder>(true), 2);
    // ra still exists but sits on an inactive object, so nothing is left for the plain search. No
    // step is needed for rb to drop out.
    Object::Destroy(&rb);
    EXPECT_EQ(h.world.FindFirst<Recorder>(), nullptr) << "a destroyed component is not found";
}

TEST(WorldFind, TagsAndChildSearchOrder) {
    EngineHarness h;
    GameObject& root = h.world.CreateObject("Root");
    GameObject& c1 = h.world.CreateObject("C1", &root.GetTransform());
    GameObject& c1a = h.world.CreateObject("C1a", &c1.GetTransform());
    GameObject& c2 = h.world.CreateObject("C2", &root.GetTransform());
    c1a.SetTag("Enemy");
    c2.SetTag("Enemy");
    Recorder& r0 = root.AddComponent<Recorder>();
    Recorder& r1a = c1a.AddComponent<Recorder>();
    Recorder& r2 = c2.AddComponent<Recorder>();
    // Done after tagging and adding components, so C2 would match each search by tag and type, and
    // its activity alone decides.
    c2.SetActive(false);

    EXPECT_EQ(h.world.FindWithTag("Enemy"), &c1a);
    EXPECT_EQ(h.world.FindAllWithTag("Enemy"), (std::vector<GameObject*>{&c1a}));
    EXPECT_EQ(root.FindAllInChildren<Recorder>(), (std::vector<Recorder*>{&r0, &r1a}));
    // C1a lies deeper than C2 and still comes first: a child's whole subtree is searched before
    // its next sibling.
    EXPECT_EQ(root.FindAllInChildren<Recorder>(true), (std::vector<Recorder*>{&r0, &r1a, &r2}));
    // The search upwards starts at the object itself. Once its own recorder is removed, it passes
    // C1, which has none, and reaches Root.
    EXPECT_EQ(c1a.FindInParents<Recorder>(), &r1a);
    c1a.RemoveComponent(&r1a);
    EXPECT_EQ(c1a.FindInParents<Recorder>(), &r0);
    EXPECT_EQ(c2.FindInParents<Recorder>(), &r0) << "the inactive object itself is skipped";
    EXPECT_EQ(c2.FindInParents<Recorder>(true), &r2);
}

TEST(WorldFind, SearchesByTagFollowEveryChangeOfTheTaggedObjects) {
    EngineHarness h;
    GameObject& a = h.world.CreateObject("A");
    GameObject& b = h.world.CreateObject("B");
    GameObject& a1 = h.world.CreateObject("A1", &a.GetTransform());
    GameObject& b1 = h.world.CreateObject("B1", &b.GetTransform());
    GameObject& b2 = h.world.CreateObject("B2", &b.GetTransform());
    using Names = std::vector<std::string>;
    // Checks the two searches against each other on each call: FindWithTag has to give the front
    // of the FindAllWithTag list, or null when the list is empty. Names are returned because they
    // read better in a failure than addresses.
    auto found = [&] {
        Names names;
        for (GameObject* go : h.world.FindAllWithTag("Obstructions"))
            names.push_back(go->Name());
        GameObject* first = h.world.FindWithTag("Obstructions");
        EXPECT_EQ(first != nullptr ? first->Name() : std::string(),
                  names.empty() ? std::string() : names.front())
            << "the first of the list";
        return names;
    };
    // Searches before anything is tagged, so an empty list kept from this call has to be replaced
    // in the first row.
    EXPECT_EQ(found(), Names{});
    // Each step changes the tree one way and is followed by a search; the searches in between keep
    // their list, so a change the list misses shows in the next row.
    const struct {
        const char* step;
        // Works on the live tree through references, so a row's change stays in place for the rows
        // after it.
        std::function<void()> change;
        // Names in depth-first order. After A moves under B2, for instance, A1 is found after B2,
        // where before it came first.
        Names expected;
    } rows[] = {
        {"tagged", [&] { b2.SetTag("Obstructions"); }, {"B2"}},
        {"a second one tagged", [&] { a1.SetTag("Obstructions"); }, {"A1", "B2"}},
        {"an untagged parent hidden", [&] { a.SetActive(false); }, {"B2"}},
        {"shown again", [&] { a.SetActive(true); }, {"A1", "B2"}},
        {"an untagged parent moved under a tagged one",
         [&] { a.GetTransform().SetParent(&b2.GetTransform()); },
         {"B2", "A1"}},
        {"a third one tagged", [&] { b1.SetTag("Obstructions"); }, {"B1", "B2", "A1"}},
        {"a child moved last", [&] { b1.GetTransform().SetAsLastSibling(); }, {"B2", "A1", "B1"}},
        {"one untagged", [&] { b1.SetTag("Untagged"); }, {"B2", "A1"}},
        {"a tagged object cloned", [&] { h.world.Instantiate(a1); }, {"B2", "A1", "A1(Clone)"}},
        {"a root moved first",
         [&] { h.world.FindAllWithTag("Obstructions").back()->GetTransform().SetAsFirstSibling(); },
         {"A1(Clone)", "B2", "A1"}},
        {"an untagged root destroyed with its tagged children", [&] { Object::Destroy(&b); }, {"A1(Clone)"}},
    };
    // The rows depend on their order. The last one destroys B and loses B2 as well as A1, because
    // an earlier row moved A beneath B2; the clone survives because it was made as a root of its
    // own. No frame is stepped, so destroyed objects have to leave the list at once.
    for (const auto& row : rows) {
        row.change();
        EXPECT_EQ(found(), row.expected) << row.step;
    }
}

// ---------------------------------------------------------------- scenes

TEST(WorldScenes, KeptObjectsSurviveUnloadAndOthersAreDestroyed) {
    EngineHarness h;
    Scene& menu = h.world.CreateScene("Menu");
    // New root objects go to the active scene, so this has to come before the objects are created
    // for the unload to concern them.
    h.world.SetActiveScene(menu);
    GameObject& kept = h.world.CreateObject("(singleton) GameMain.CoroutineManager");
    GameObject& child = h.world.CreateObject("Child", &kept.GetTransform());
    GameObject& temp = h.world.CreateObject("Temp");
    h.world.KeepAcrossSceneLoads(child); // applies to the root of the tree
    Ref<GameObject> keptRef(kept), tempRef(temp);

    // The unload nulls the handle to Temp before any step. The second call finds no scene of that
    // name and returns false.
    EXPECT_TRUE(h.world.UnloadScene("Menu"));
    EXPECT_FALSE(h.world.UnloadScene("Menu"));
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(tempRef);
    EXPECT_TRUE(h.world.LoadedSceneNames().empty());
    // Lets the cleanup release Temp, which leaves two objects: the kept root and its child.
    h.frames.Step();
    EXPECT_EQ(h.world.FindActive("(singleton) GameMain.CoroutineManager"), &kept);
    EXPECT_EQ(h.world.ObjectCount(), 2);
}

TEST(WorldScenes, ScenesListInLoadOrderAndFindsFollowIt) {
    EngineHarness h;
    Scene& a = h.world.CreateScene("A");
    Scene& b = h.world.CreateScene("B");
    // B's object is created first although A was loaded first, so finding A's shows that the
    // search follows load order and not creation order.
    h.world.SetActiveScene(b);
    GameObject& inB = h.world.CreateObject("X");
    h.world.SetActiveScene(a);
    GameObject& inA = h.world.CreateObject("X");
    EXPECT_EQ(h.world.LoadedSceneNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(h.world.FindActive("X"), &inA);
    EXPECT_EQ(inB.GetScene(), &b);
}

// ---------------------------------------------------------------- instantiate

struct Health : Behaviour {
    // Differs from the 42 set in the test, so a clone that was built anew instead of copied would
    // show.
    int hp = 10;
    std::vector<int> history;
};

TEST(Instantiate, DeepClonesTreeWithComponentsAndFreshIdentity) {
    EngineHarness h;
    GameObject& tmpl = h.world.CreateObject("Enemy");
    tmpl.SetLayer(5);
    tmpl.SetTag("Enemy");
    tmpl.GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    Health& hp = tmpl.AddComponent<Health>();
    hp.hp = 42;
    hp.history = {1, 2};
    hp.SetName("vital"); // a component's own name, apart from its object's
    GameObject& weapon = h.world.CreateObject("Weapon", &tmpl.GetTransform());
    weapon.SetActive(false);
    weapon.AddComponent<Camera>().SetFieldOfView(30);

    GameObject& copy = h.world.Instantiate(tmpl);
    // The suffix goes to the root of the clone alone; the child below keeps the plain name Weapon.
    EXPECT_EQ(copy.Name(), "Enemy(Clone)");
    EXPECT_NE(copy.InstanceId(), tmpl.InstanceId());
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.Tag(), "Enemy");
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    Health* chp = copy.GetComponent<Health>();
    ASSERT_NE(chp, nullptr);
    EXPECT_NE(chp, &hp);
    EXPECT_EQ(chp->hp, 42);
    EXPECT_EQ(chp->history, (std::vector<int>{1, 2}));
    EXPECT_EQ(chp->Name(), "vital");
    EXPECT_EQ(copy.GetTransform().Name(), "") << "a component without a name of its own";
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    GameObject& cw = copy.GetTransform().Child(0)->GetGameObject();
    EXPECT_EQ(cw.Name(), "Weapon");
    EXPECT_FALSE(cw.ActiveSelf());
    ASSERT_NE(cw.GetComponent<Camera>(), nullptr);
    EXPECT_FLOAT_EQ(cw.GetComponent<Camera>()->FieldOfView(), 30);

    // Changes the copy after the comparisons, so any state still shared with the template would
    // show in hp.
    chp->hp = 1;
    chp->SetName("");
    EXPECT_EQ(hp.hp, 42) << "the copy is independent";
    EXPECT_EQ(hp.Name(), "vital");
    EXPECT_EQ(chp->Name(), "");
}

TEST(Instantiate, CloneRunsHooksOnceTheTreeExistsAndPlacesUnderParent) {
    EngineHarness h;
    Journal j;
    GameObject& tmpl = h.world.CreateObject("T");
    tmpl.AddComponent<Recorder>(&j, "T");
    GameObject& holder = h.world.CreateObject("Holder");
    holder.GetTransform().SetPosition(Vector3(10, 0, 0));
    // Removes the lines of the template's own recorder, so what follows comes from the clone.
    j.clear();

    // The position is in world space even though a parent is given: with the holder at x = 10,
    // world x = 1 becomes local x = 1 - 10 = -9.
    GameObject& copy =
        h.world.Instantiate(tmpl, Vector3(1, 0, 0), Quaternion::Identity(), &holder.GetTransform());
    // The cloned recorder carries the same journal and label, so its hooks appear as T too, once
    // each.
    EXPECT_EQ(j, (Journal{"T.OnCreate", "T.OnEnable"}));
    EXPECT_EQ(copy.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(1, 0, 0));
    EXPECT_EQ(copy.GetTransform().LocalPosition(), Vector3(-9, 0, 0));
}

struct NotCopyable : Behaviour {
    // A unique_ptr member removes the implicit copy constructor, which is what makes this
    // component impossible to clone.
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

TEST(Instantiate, UncloneableComponentIsLoggedAndSkipped) {
    EngineHarness h;
    MemorySink sink;
    // Has to be in place before Instantiate, so that the error lands in the sink.
    ScopedSink scope(sink);
    GameObject& tmpl = h.world.CreateObject("T");
    tmpl.AddComponent<NotCopyable>();
    // The object itself is still cloned; the failure costs it one component and raises no
    // exception.
    GameObject& copy = h.world.Instantiate(tmpl);
    EXPECT_EQ(copy.GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "NotCopyable on 'T' cannot be cloned"));
}
