// Delayed calls, cached waits, smooth turning routines, child lookup, the data-node default and the
// JSON helpers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/DataNodeComponent.h"
#include "framework/json/JsonError.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/core/utility/DataNodeExtention.h"
#include "game/core/utility/GeneralJsonHelper.h"
#include "game/core/utility/MappingJsonHelper.h"
#include "game/core/utility/NotSupportedError.h"
#include "game/core/utility/WaitHelper.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Adds nothing to Behaviour; it gives the tests a component on which to start routines.
class Host : public engine::Behaviour {};

// Members are built in the order they are declared: sink needs log, world comes from engine and
// host from world. Moving one above what it depends on would use an object that is not built yet.
struct World {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::World& world = engine.GetWorld();
    Host& host = world.CreateObject("host").AddComponent<Host>();
};

// Registers its timer component with GameEntry for the length of one test. The destructor body
// runs before the base class tears the engine down, so GameEntry is reset while the component
// still exists and later tests start without one.
struct TimerWorld : World {
    GameTimerComponent* timers = &world.CreateObject("Timers").AddComponent<GameTimerComponent>();
    TimerWorld() { GameEntry::SetGameTimer(timers); }
    ~TimerWorld() { GameEntry::SetGameTimer(nullptr); }
};

TEST(DelayedCalls, FireOnceAfterTheirTimeAndDestroyTheirTimer) {
    TimerWorld w;
    int calls = 0;
    auto timer = CommonUtility::DelayExecute(0.5f, [&] { ++calls; });
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->IsStarted());
    w.engine.Frames().StepFrames(29); // 0.4833 s (the timer first ticks in the frame after it was made)
    EXPECT_EQ(calls, 0);
    // Together that is 31 frames or about 0.5167 s, just past the delay, so the call has to come
    // within these two frames.
    w.engine.Frames().StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timer->IsDestroyed());
    // A further second shows that the call does not repeat and that the finished timer has left
    // the component's count.
    w.engine.Frames().StepFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.timers->TimerCount(), 0);
}

TEST(DelayedCalls, RealTimeRunsWhilePausedAndTheCallerMayCancel) {
    TimerWorld w;
    int scaled = 0, real = 0, cancelled = 0;
    CommonUtility::DelayExecute(0.1f, [&] { ++scaled; });
    CommonUtility::DelayExecute(
        0.1f, [&] { ++real; }, true);
    auto timer = CommonUtility::DelayExecute(
        0.1f, [&] { ++cancelled; }, true);
    CommonUtility::DelayExecute(0.1f, nullptr, true); // no action: only the timer's end
    // Cancelled before the first frame is stepped, so its action must never run although its 0.1 s
    // pass below.
    timer->Destroy();
    // With the time scale at 0 only real time moves on. Twenty frames are about 0.33 s, well over
    // the 0.1 s that the real-time call waits for.
    w.engine.Frames().SetTimeScale(0.f);
    w.engine.Frames().StepFrames(20);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(cancelled, 0);
    // The scaled call was held up, not dropped: once game time runs again it fires after its own
    // 0.1 s.
    w.engine.Frames().SetTimeScale(1.f);
    w.engine.Frames().StepFrames(20);
    EXPECT_EQ(scaled, 1);
}

TEST(DelayedCalls, WithoutTheTimerComponentNothingIsScheduled) {
    // The plain World registers no timer component, so DelayExecute has nowhere to put the timer.
    // It returns null and logs an error, which means callers must check the result before they use
    // it.
    World w;
    EXPECT_EQ(CommonUtility::DelayExecute(1.f, [] {}), nullptr);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Error, "DelayExecute"));
}

// Notes the frame number after each kind of wait. The routine keeps only a pointer to the vector,
// so the vector must live until the routine has run to its end.
engine::Routine WaitTwice(float t, std::vector<int>* frames) {
    co_await WaitHelper::WaitForSeconds(t);
    frames->push_back(engine::Time::FrameCount());
    co_await WaitHelper::WaitForRealSeconds(t);
    frames->push_back(engine::Time::FrameCount());
    // These two waits have no duration, so they are shared objects that are awaited directly, not
    // functions that look one up.
    co_await WaitHelper::WaitForFixedUpdate;
    co_await WaitHelper::WaitForEndOfFrame;
    frames->push_back(engine::Time::FrameCount());
}

TEST(CachedWaits, OneSharedObjectPerDurationThatRoutinesWaitOn) {
    // Compares addresses, since equal durations must give the very same object and not merely an
    // equal one.
    EXPECT_EQ(&WaitHelper::WaitForSeconds(0.5f), &WaitHelper::WaitForSeconds(0.5f));
    EXPECT_NE(&WaitHelper::WaitForSeconds(0.5f), &WaitHelper::WaitForSeconds(0.25f));
    EXPECT_EQ(&WaitHelper::WaitForRealSeconds(0.5f), &WaitHelper::WaitForRealSeconds(0.5f));
    // The two waits are of different types, so their addresses are compared as plain pointers. It
    // shows that equal durations in game time and real time do not share an entry.
    EXPECT_NE(static_cast<const void*>(&WaitHelper::WaitForRealSeconds(0.5f)),
              static_cast<const void*>(&WaitHelper::WaitForSeconds(0.5f)));
    EXPECT_FLOAT_EQ(WaitHelper::WaitForSeconds(0.75f).seconds, 0.75f);
    // The line above has already asked for 0.75, so the entry exists when the count is read and
    // asking again must not add to it.
    size_t cached = WaitHelper::CachedGameWaits();
    WaitHelper::WaitForSeconds(0.75f);
    EXPECT_EQ(WaitHelper::CachedGameWaits(), cached);

    World w;
    std::vector<int> frames;
    w.host.StartRoutine(WaitTwice(0.5f, &frames));
    w.engine.Frames().StepFrames(80);
    // 30 frames of 1/60 s each; the real-time wait counts from where the first ended; the physics
    // step and the end of the frame both come later in frame 60.
    EXPECT_EQ(frames, (std::vector<int>{30, 60, 60}));
}

TEST(SmoothTurns, TurnTowardsTheTargetAtTheirOwnHeightEasingOut) {
    World w;
    engine::Transform& t = w.world.CreateObject("turret").GetTransform();
    // The turret stands at height 3 and its target at 50. Seen from above the target lies straight
    // along +x, which is a turn of 90 degrees about y.
    t.SetPosition({0.f, 3.f, 0.f});
    // The target is above and to the right; only the horizontal direction counts.
    w.host.StartRoutine(CustomExtension::SmoothLookAtAroundY(t, {10.f, 50.f, 0.f}, 0.5f));
    // A new transform faces +z, so the gap to the goal starts at the full 90 degrees.
    float previousGap = 90.f;
    float firstStep = -1.f;
    // Thirty frames of 1/60 s are exactly the 0.5 s of the turn, so the loop ends on its last
    // frame.
    for (int i = 0; i < 30; ++i) {
        w.engine.Frames().Step();
        float gap = Quaternion::Angle(t.Rotation(), Quaternion::Euler(0.f, 90.f, 0.f));
        // The value -1 means that no step has been measured yet, so only the first pass sets it.
        if (firstStep < 0.f) firstStep = previousGap - gap;
        // The gap may shrink or stay but not grow; the small allowance covers rounding in the
        // angle between two quaternions.
        EXPECT_LE(gap, previousGap + 1e-3f);
        previousGap = gap;
    }
    EXPECT_NEAR(previousGap, 0.f, 0.05f);
    // One thirtieth of 90 degrees is 3, so the limit of 6 leaves room but still catches a turn
    // that jumps at the start.
    EXPECT_LT(firstStep, 6.f); // the first frame moves by only 1/30 of the way
    // A forward vector with no y part shows that the turret did not tilt, although the target is
    // 47 higher.
    EXPECT_NEAR(t.Forward().y, 0.f, 1e-5f);

    engine::Transform& wheel = w.world.CreateObject("wheel").GetTransform();
    Quaternion goal = Quaternion::Euler(30.f, 0.f, 0.f);
    // The turn takes 0.25 s or 15 frames, and the 20 frames stepped below leave five in which the
    // rotation must stay at the goal.
    w.host.StartRoutine(CustomExtension::SmoothRotate(wheel, goal, 0.25f));
    w.engine.Frames().StepFrames(20);
    EXPECT_NEAR(Quaternion::Angle(wheel.Rotation(), goal), 0.f, 0.05f);

    // A transform destroyed mid-turn ends the routine quietly.
    engine::GameObject& gone = w.world.CreateObject("gone");
    // The routine runs on host and not on the object it turns, so it outlives that object and has
    // to notice by itself that the transform is gone.
    w.host.StartRoutine(CustomExtension::SmoothLookAtAroundY(gone.GetTransform(), {0.f, 0.f, 5.f}, 1.f));
    engine::Object::Destroy(&gone);
    w.engine.Frames().StepFrames(5);
    EXPECT_FALSE(w.log.Contains(engine::LogLevel::Error, ""));
}

TEST(ChildLookup, FindsDepthFirstIncludingInactiveAndClearsChildren) {
    // The tree is root with the children a and b. Below a is a first object called target; b is
    // also called target and has the child hidden.
    World w;
    auto& root = w.world.CreateObject("root");
    auto& a = w.world.CreateObject("a", &root.GetTransform());
    auto& a1 = w.world.CreateObject("target", &a.GetTransform());
    auto& b = w.world.CreateObject("target", &root.GetTransform());
    auto& hidden = w.world.CreateObject("hidden", &b.GetTransform());
    // Makes hidden inactive through its parent, so finding it below shows that the search goes
    // into inactive branches.
    b.SetActive(false);

    // a1 lies deeper than b but is met first, because the search finishes the branch of a before
    // it looks at b. A search level by level would return b.
    EXPECT_EQ(CustomExtension::FindChildByName(&root.GetTransform(), "target"), &a1.GetTransform());
    EXPECT_EQ(CustomExtension::FindChildByName(&root.GetTransform(), "hidden"), &hidden.GetTransform());
    // The transform where the search starts is itself a candidate.
    EXPECT_EQ(CustomExtension::FindChildByName(&root.GetTransform(), "root"), &root.GetTransform());
    EXPECT_EQ(CustomExtension::FindChildByName(&root.GetTransform(), "none"), nullptr);
    EXPECT_EQ(CustomExtension::FindChildByName(nullptr, "root"), nullptr);

    CustomExtension::ClearAllChildren(&root.GetTransform());
    // Checked before another frame is stepped: the children have left the parent by the time the
    // call returns, so a caller may fill it again at once.
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_TRUE(b.IsDestroyed());
    EXPECT_FALSE(root.IsDestroyed());
    CustomExtension::ClearAllChildren(nullptr);
    w.engine.Frames().Step();

    // Clearing under an inactive parent wakes nothing up on the way out.
    std::vector<std::string> woke;
    // Notes the name of its object whenever it is enabled. log has to be set before that happens,
    // since OnEnable uses it without a check.
    struct Waker : engine::Behaviour {
        std::vector<std::string>* log = nullptr;
        void OnEnable() override { log->push_back(GetGameObject().Name()); }
    };
    auto& panel = w.world.CreateObject("panel");
    auto& item = w.world.CreateObject("item", &panel.GetTransform());
    // Has to come before the Waker is added: on an active item OnEnable could run before log is
    // set.
    panel.SetActive(false);
    item.AddComponent<Waker>().log = &woke;
    // An item that is merely detached from an inactive panel would become active as a root object
    // and get OnEnable, so the order of detaching, hiding and destroying matters here.
    CustomExtension::ClearAllChildren(&panel.GetTransform());
    w.engine.Frames().Step();
    EXPECT_TRUE(woke.empty());
    EXPECT_EQ(panel.GetTransform().ChildCount(), 0);
}

TEST(DataNodeDefaults, AFailedReadStoresTheDefault) {
    World w;
    auto& nodes = w.world.CreateObject("nodes").AddComponent<fw::DataNodeComponent>();
    // One value of the kind read below and one of another kind, so that both a hit and a mismatch
    // can be tested.
    nodes.SetData("Battle.Mode", 3);
    nodes.SetData("Battle.Name", std::string("spider"));

    EXPECT_EQ(DataNodeExtention::GetData(&nodes, "Battle.Mode", 0), 3);        // present
    EXPECT_EQ(DataNodeExtention::GetData(&nodes, "Battle.Stage", 1001), 1001); // missing: stored
    // Reads the node directly to show that the default was written to it and not just returned.
    EXPECT_EQ(nodes.GetData<int>("Battle.Stage"), 1001);
    EXPECT_EQ(DataNodeExtention::GetData(&nodes, "Battle.Stage", 7), 1001); // found the second time
    EXPECT_EQ(DataNodeExtention::GetData(&nodes, "Battle.Name", 5), 5);     // another kind: replaced
    EXPECT_EQ(nodes.GetData<int>("Battle.Name"), 5);
    // 1.5 has an exact float form, so it comes back unchanged as a double; a default such as 0.1
    // would come back slightly different.
    EXPECT_DOUBLE_EQ(DataNodeExtention::GetData(&nodes, "Speed", 1.5), 1.5); // doubles kept as floats
    EXPECT_DOUBLE_EQ(DataNodeExtention::GetData(&nodes, "Speed", 2.0), 1.5);
    EXPECT_EQ(DataNodeExtention::GetData(&nodes, "Title", std::string("无")), "无");
    // Without a component there is nowhere to store the default, so it is simply returned.
    EXPECT_EQ(DataNodeExtention::GetData<int>(nullptr, "Battle.Mode", 9), 9);
}

// Describes its fields both through Visit and through the to_json and from_json pair below, as
// both helpers are tested with it. A new field has to be added in all three under the same name,
// while the comparison picks it up by itself.
struct Loadout {
    int Level = 0;
    std::string Name;
    std::vector<int> Skills;
    template <class V> void Visit(V& v) {
        v("Level", Level);
        v("Name", Name);
        v("Skills", Skills);
    }
    bool operator==(const Loadout&) const = default;
};
// Found by the JSON library through the namespace of Loadout, so it has to stay in the same
// namespace as the type.
void to_json(nlohmann::json& j, const Loadout& l) {
    j = {{"Level", l.Level}, {"Name", l.Name}, {"Skills", l.Skills}};
}
void from_json(const nlohmann::json& j, Loadout& l) {
    // at throws when the key is missing, so an incomplete object is an error here and does not
    // leave the field at its default.
    j.at("Level").get_to(l.Level);
    j.at("Name").get_to(l.Name);
    j.at("Skills").get_to(l.Skills);
}

TEST(JsonHelpers, BothHelpersRoundTripValuesAndRefuseReadingByTypeName) {
    const Loadout loadout{12, "英雄", {1, 2, 3}};
    GeneralJsonHelper general;
    MappingJsonHelper mapping;
    EXPECT_EQ(general.ToJson(loadout), R"({"Level":12,"Name":"英雄","Skills":[1,2,3]})");
    EXPECT_EQ(general.ToObject<Loadout>(general.ToJson(loadout)), loadout);
    EXPECT_EQ(mapping.ToObject<Loadout>(mapping.ToJson(loadout)), loadout);
    EXPECT_EQ(general.ToJson(1.f), "1.0"); // the framework writer's conventions
    EXPECT_EQ(mapping.ToJson(std::map<std::string, int>{{"a", 1}}), R"({"a":1})");
    // A value of the wrong kind and, on the next line, text that breaks off both surface as
    // fw::JsonError, so callers have one type to catch.
    EXPECT_THROW(mapping.ToObject<Loadout>(R"({"Level":"high"})"), fw::JsonError);
    EXPECT_THROW(general.ToObject<Loadout>(R"({"Level":)"), fw::JsonError);

    const IJsonHelper* helpers[] = {&general, &mapping};
    for (const IJsonHelper* helper : helpers) {
        // The key b comes before a on purpose: the tree must keep the order of the text, and a
        // container that sorts its keys would write a first.
        auto tree = helper->ToObject(R"({"b":1,"a":[true,null]})");
        EXPECT_EQ(helper->ToJson(tree), R"({"b":1,"a":[true,null]})");
        EXPECT_THROW(helper->ToObject("{oops"), fw::JsonError);
        // Written out instead of EXPECT_THROW because the message is checked too. If nothing is
        // thrown, ADD_FAILURE records the failure; an exception of another type leaves the try
        // block uncaught here.
        try {
            helper->ToObject("Loadout", "{}");
            ADD_FAILURE() << "reading by type name must fail";
        } catch (const NotSupportedError& e) {
            EXPECT_STREQ(e.what(), "ToObject(Type objectType, string json)");
        }
    }
}

} // namespace
} // namespace game
