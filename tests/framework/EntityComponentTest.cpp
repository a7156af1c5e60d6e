// The entity manager: shows complete a frame after they are asked for, hidden instances are reused per
// group and asset with their logic, attached children follow their parent, and handles forget a show
// once it has ended.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "framework/entity/EntityHandle.h"
#include "framework/events/EntityHiddenEvent.h"
#include "framework/events/EntityShowFailedEvent.h"
#include "framework/events/EntityShownEvent.h"

namespace {

constexpr const char* kBox = "Assets/GameMain/Entities/Box.prefab";
constexpr const char* kBall = "Assets/GameMain/Entities/Ball.prefab";

// Points at the running fixture's trace, or is null. The logics are created by the entity
// component, so they have no other way to reach the fixture.
std::vector<std::string>* g_Trace = nullptr;

// A logic that writes its hooks as "{id}.{hook}" and counts its updates.
class TraceLogic : public fw::EntityLogic {
public:
    // The id is read at the time of the call, so a reused instance writes under the entity it
    // currently shows.
    void Note(const std::string& what) {
        if (g_Trace) g_Trace->push_back(std::to_string(EntityId()) + "." + what);
    }
    // The count tells a reused logic from a new one: it stays at 1 when a kept instance is shown
    // again.
    void OnInit(const std::any& ud) override {
        fw::EntityLogic::OnInit(ud);
        ++inits;
        Note("init");
    }
    void OnShow(const std::any& ud) override {
        fw::EntityLogic::OnShow(ud);
        // The pointer form of any_cast gives null for another type where the reference form would
        // throw, so shownWith then keeps its earlier value.
        if (const int* v = std::any_cast<int>(&ud)) shownWith = *v;
        Note("show");
    }
    void OnHide(bool isShutdown, const std::any& ud) override {
        fw::EntityLogic::OnHide(isShutdown, ud);
        Note(isShutdown ? "hide(shutdown)" : "hide");
    }
    void OnRecycle() override { Note("recycle"); }
    void OnAttachTo(fw::EntityLogic& parent, engine::Transform* at, const std::any& ud) override {
        fw::EntityLogic::OnAttachTo(parent, at, ud);
        Note("attachTo " + std::to_string(parent.EntityId()));
    }
    void OnAttached(fw::EntityLogic& child, engine::Transform* at, const std::any& ud) override {
        fw::EntityLogic::OnAttached(child, at, ud);
        Note("attached " + std::to_string(child.EntityId()));
    }
    void OnDetachFrom(fw::EntityLogic& parent, const std::any& ud) override {
        fw::EntityLogic::OnDetachFrom(parent, ud);
        Note("detachFrom " + std::to_string(parent.EntityId()));
    }
    void OnUpdate(float, float) override { Note("update"); }

    int inits = 0;
    int shownWith = 0;
};

// Behaves the same but is a distinct class, which is what makes a kept instance unsuitable for a
// show that asks for it.
class OtherLogic : public TraceLogic {};

// Process id and counter together make the directory unique, both between test processes running
// side by side and between fixtures in one process.
std::filesystem::path MakeContent() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("fw-entities-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "Assets/GameMain/Entities");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before an engine can read it. The child Lid is the attach point used by the attachment test.
    std::ofstream(dir / kBox) << R"({"format":"prefab/1","root":{"name":"Box","children":[{"name":"Lid"}]}})";
    std::ofstream(dir / kBall) << R"({"format":"prefab/1","root":{"name":"Ball"}})";
    return dir;
}

engine::Services At(const std::filesystem::path& content) {
    engine::Services s;
    s.contentRoot = content;
    // Lies inside the content directory, so the fixture's single remove_all clears it too.
    s.dataRoot = content / "data";
    return s;
}

// Hook notes and delivered events go into one trace, so a test can check their order relative to
// each other and not just their presence.
class EntityComponentTest : public ::testing::Test {
protected:
    EntityComponentTest() {
        g_Trace = &trace;
        // The component types are registered before the root object gets them, and the event
        // component is kept because Record subscribes through it.
        fw::RegisterFrameworkComponents(eng.Components());
        entry = fw::FrameworkEntry::ForEngine(eng);
        eng.GetWorld().CreateScene("GameMain");
        root = &eng.GetWorld().CreateObject("GameFramework");
        events = &root->AddComponent<fw::EventComponent>();
        root->AddComponent<fw::ResourceComponent>();
        entities = &root->AddComponent<fw::EntityComponent>();
        // The order of these two calls matters: entities are updated group by group in the order
        // the groups were added, Enemy before Effect.
        entities->AddEntityGroup("Enemy");
        entities->AddEntityGroup("Effect");
        Record<fw::EntityShownEvent>(
            [](const fw::EntityShownEvent& e) { return "shown " + std::to_string(e.ShownEntity->Id()); });
        // Takes the id and group name from the event itself, because it arrives after the hide,
        // when the entity can no longer be looked up by its id.
        Record<fw::EntityHiddenEvent>([](const fw::EntityHiddenEvent& e) {
            return "hidden " + std::to_string(e.EntityId) + " " + e.EntityGroupName;
        });
        Record<fw::EntityShowFailedEvent>([](const fw::EntityShowFailedEvent& e) {
            return "failed " + std::to_string(e.EntityId) + ": " + e.ErrorMessage;
        });
    }
    ~EntityComponentTest() override {
        // The trace is the last member and so is destroyed before the engine. Clearing the pointer
        // first keeps a hook that runs during the engine's teardown from writing into a dead
        // vector.
        g_Trace = nullptr;
        std::filesystem::remove_all(content);
    }

    // The handler is identified by this fixture and the event's name, so subscriptions for
    // different events stay distinct. The cast holds because the handler is registered under E's
    // own id. The lambda keeps its own copy of describe, as it runs long after this call returns.
    template <class E, class F> void Record(F describe) {
        events->Subscribe(
            E::EventId(),
            fw::EventHandler::Bind(this, E::EventName, [this, describe](void*, const fw::GameEventArgs& e) {
                trace.push_back(describe(static_cast<const E&>(e)));
            }));
    }
    // Only asks for the entity; the instance appears once a frame has been stepped. The number is
    // wrapped as an int, the type OnShow looks for.
    template <class T = TraceLogic>
    void Show(int id, const char* asset = kBox, const char* group = "Enemy", int userData = 0) {
        entities->ShowEntity<T>(id, asset, group, 80, std::any(userData));
    }
    // Gives null both when the id is not shown and when its logic is of another class, so tests
    // assert on the pointer before using it.
    template <class T = TraceLogic> T* Logic(int id) {
        fw::Entity* entity = entities->GetEntity(id);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
    void Step(int frames = 1) { eng.Frames().StepFrames(frames); }
    // Hands over the lines and leaves the trace empty, so an expectation covers just what happened
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    // Members are built in this order and destroyed in reverse. The sink is in place before the
    // engine starts and until it has gone, and content must exist before eng, whose initializer
    // reads it.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    std::filesystem::path content = MakeContent();
    engine::Engine eng{engine::FrameConfig{}, At(content)};
    std::shared_ptr<fw::FrameworkEntry> entry;
    engine::GameObject* root = nullptr;
    fw::EventComponent* events = nullptr;
    fw::EntityComponent* entities = nullptr;
    std::vector<std::string> trace;
};

TEST_F(EntityComponentTest, AShowCompletesInTheNextFrameAndItsEventComesTheFrameAfter) {
    Show(-1, kBox, "Enemy", 7);
    // Between the request and the next frame the id counts as loading and not as present, yet it
    // is already taken.
    EXPECT_TRUE(entities->IsLoadingEntity(-1));
    EXPECT_FALSE(entities->HasEntity(-1));
    EXPECT_THROW(Show(-1), fw::FrameworkError) << "an id still loading";

    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"-1.init", "-1.show", "-1.update"}))
        << "a shown entity is updated in the frame it appears";
    ASSERT_TRUE(entities->HasEntity(-1));
    EXPECT_FALSE(entities->IsLoadingEntity(-1));
    TraceLogic* logic = Logic(-1);
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->shownWith, 7);
    EXPECT_TRUE(logic->Available());
    EXPECT_EQ(logic->Name(), "Box");
    EXPECT_EQ(logic->GetTransform().Parent()->GetGameObject().Name(), "Entity Group - Enemy");
    EXPECT_THROW(Show(-1), fw::FrameworkError) << "an id already shown";

    Step();
    // The event was queued when the entity appeared and is delivered a frame later, ahead of that
    // frame's updates.
    EXPECT_EQ(Take(), (std::vector<std::string>{"shown -1", "-1.update"}));
}

TEST_F(EntityComponentTest, AHiddenInstanceIsReusedForTheSameAssetAndGroupWithItsLogic) {
    Show(-1);
    Step();
    TraceLogic* first = Logic(-1);
    // The handle is tied to this showing of the entity, not merely to the logic's address, which
    // stays valid after the hide.
    fw::EntityHandle<TraceLogic> handle(first);
    EXPECT_TRUE(handle.IsAlive());
    Take();

    entities->HideEntity(-1);
    // No frame is stepped in between: the hide and recycle hooks run inside HideEntity, while the
    // hidden event waits in the queue.
    EXPECT_EQ(Take(), (std::vector<std::string>{"-1.hide", "-1.recycle"}));
    EXPECT_FALSE(entities->HasEntity(-1));
    EXPECT_FALSE(handle.IsAlive());
    // The kept object is switched off but not destroyed, so first may still be used here.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(entities->GetEntityGroup("Enemy")->PooledCount(kBox), 1);

    Show(-2);                    // same asset, same group: the kept instance
    Show(-3, kBox, "Effect");    // another group: a new instance
    Show<OtherLogic>(-4, kBall); // another asset: a new instance
    Step();
    EXPECT_EQ(Logic(-2), first);
    EXPECT_EQ(first->inits, 1) << "a kept logic gets no second OnInit";
    EXPECT_NE(Logic(-3), first);
    EXPECT_FALSE(handle.IsAlive()) << "the instance shows another entity now";
    // Three phases show in one frame: first the events queued earlier, then the shows in the order
    // asked for, then the updates. The updates go by group, so -4 in Enemy comes before -3 in
    // Effect. There is no -2.init because that logic was kept.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"shown -1", "hidden -1 Enemy", "-2.show", "-3.init", "-3.show",
                                        "-4.init", "-4.show", "-2.update", "-4.update", "-3.update"}));

    // Holds the object and not the logic, because the next show removes the logic that first
    // points at; first must not be used after that frame.
    engine::GameObject* instance = &first->GetGameObject();
    entities->HideEntity(-2);
    Show<OtherLogic>(-5); // the kept instance, but a logic of another class
    Step();
    OtherLogic* replaced = Logic<OtherLogic>(-5);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(&replaced->GetGameObject(), instance);
    // The new logic has its own OnInit even though the object under it is reused.
    EXPECT_EQ(replaced->inits, 1);
    EXPECT_EQ(instance->GetComponents<fw::EntityLogic>().size(), 1u) << "the old logic is gone";
}

TEST_F(EntityComponentTest, AMissingAssetOrGroupFailsTheShowAndAHideWhileLoadingCancelsIt) {
    Show(-1, "Assets/GameMain/Entities/Nope.prefab");
    // An unknown group is reported through the failure event like a missing asset; the call itself
    // does not throw.
    Show(-2, kBox, "NoSuchGroup");
    Show(-3);
    // Cancels the load without leaving a mark: the trace expected below has no line for -3,
    // neither a hook nor an event.
    entities->HideEntity(-3);
    EXPECT_FALSE(entities->IsLoadingEntity(-3));
    // An id neither shown nor loading is a caller's error and throws at once.
    EXPECT_THROW(entities->HideEntity(-9), fw::FrameworkError);
    // Failures arrive as queued events, so one frame more than the load needs is stepped before
    // looking at the trace.
    Step(2);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"failed -1: asset not found: Assets/GameMain/Entities/Nope.prefab",
                                        "failed -2: Entity group 'NoSuchGroup' is not exist."}));
    EXPECT_TRUE(entities->GetAllLoadedEntities().empty());
    // This asset exists; the error comes from -2, whose group is missing.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Show entity failure, asset name '" + std::string(kBox)));
}

TEST_F(EntityComponentTest, AnAttachedChildFollowsItsParentAndIsHiddenBeforeIt) {
    Show(-1);
    Show(-2, kBall, "Effect");
    Step();
    engine::Transform* lid = Logic(-1)->GetTransform().FindPath("Lid");
    // Drops the lines of the two shows so that the next expectation holds just the attachment.
    Take();
    entities->AttachEntity(-2, -1, lid);
    // The child is told first, then the parent, and both hooks run inside AttachEntity without a
    // frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"-2.attachTo -1", "-1.attached -2"}));
    EXPECT_EQ(Logic(-2)->GetTransform().Parent(), lid);
    EXPECT_EQ(entities->GetParentEntity(-2)->Id(), -1);
    ASSERT_EQ(entities->GetChildEntities(-1).size(), 1u);
    // An entity cannot be its own parent, which would make the chain of parents endless.
    EXPECT_THROW(entities->AttachEntity(-1, -1), fw::FrameworkError);

    // The reference is taken before the hide because Logic(-2) gives null afterwards. The object
    // itself lives on as a kept instance.
    engine::GameObject& child = Logic(-2)->GetGameObject();
    entities->HideEntity(-1);
    // Hiding the parent takes its child along: -2 is detached, hidden and recycled in full before
    // the parent's own hide begins.
    EXPECT_EQ(Take(), (std::vector<std::string>{"-2.detachFrom -1", "-2.hide", "-2.recycle", "-1.hide",
                                                "-1.recycle"}));
    // Left under Lid, the kept Ball would stay tied to an instance that another entity may use
    // next.
    EXPECT_EQ(child.GetTransform().Parent()->GetGameObject().Name(), "Entity Group - Effect")
        << "a hidden child goes back under its group";
}

// The logic keeps its transform from the first ask; a copy made with its object keeps none of it.
TEST_F(EntityComponentTest, ALogicCopiedWithItsObjectAnswersTheCopysTransform) {
    struct PlainLogic : fw::EntityLogic {};
    engine::GameObject& original = eng.GetWorld().CreateObject("Original");
    PlainLogic& logic = original.AddComponent<PlainLogic>();
    // This first ask fills the original's cache before the copy is made; without it there would be
    // no stored transform that the copy could wrongly take over.
    ASSERT_EQ(&logic.CachedTransform(), &original.GetTransform());
    engine::GameObject& copy = eng.GetWorld().Instantiate(original);
    auto* copied = copy.GetComponent<PlainLogic>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(&copied->CachedTransform(), &copy.GetTransform());
    EXPECT_EQ(&logic.CachedTransform(), &original.GetTransform());
}

// The entity asked for first sits in the group added second, so show order and update order differ
// and the trace can tell them apart.
TEST_F(EntityComponentTest, ShownEntitiesUpdateByGroupThenShowOrderAndHiddenOnesDoNot) {
    Show(-1, kBall, "Effect");
    Show(-2);
    Show(-3);
    Step();
    entities->HideEntity(-3);
    Take();
    Step();
    // The events keep the order in which they were queued, so the hide of -3 follows the three
    // shows. After them Enemy's -2 updates before Effect's -1, though -1 was shown earlier.
    EXPECT_EQ(Take(), (std::vector<std::string>{"shown -1", "shown -2", "shown -3", "hidden -3 Enemy",
                                                "-2.update", "-1.update"}));
}

TEST_F(EntityComponentTest, ShutdownHidesEverythingWithoutEventsAndDropsTheKeptInstances) {
    Show(-1);
    Show(-2);
    Show(-3);
    Step();
    // Puts one instance among the kept ones, so the shutdown meets both shown and kept instances.
    entities->HideEntity(-2);
    Take();
    entities->FrameworkShutdown();
    // The entity hidden earlier gets no second hide. The other two go in show order, with the
    // shutdown flag set.
    EXPECT_EQ(Take(), (std::vector<std::string>{"-1.hide(shutdown)", "-1.recycle", "-3.hide(shutdown)",
                                                "-3.recycle"}));
    // Covers the instance kept from -2 as well as the two hidden by the shutdown.
    EXPECT_EQ(entities->GetEntityGroup("Enemy")->PooledCount(), 0);
    Step();
    // The event component was not shut down, so what was queued before still arrives; the hides of
    // -1 and -3 add no events.
    EXPECT_EQ(Take(), (std::vector<std::string>{"shown -1", "shown -2", "shown -3", "hidden -2 Enemy"}))
        << "only the hide before the shutdown";
}

TEST(EntityComponentLoadTest, TheAuthoredGroupsAreMadeInOrder) {
    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    fw::RegisterFrameworkComponents(eng.Components());
    auto entry = fw::FrameworkEntry::ForEngine(eng);
    engine::GameObject& root = eng.GetWorld().CreateObject("GameFramework");
    // The component is created detached and gets its fields in Attach, the way authored data
    // reaches it, unlike the fixture, which adds its groups by calls.
    auto made = eng.Components().Create("EntityComponent");
    // The repeated name is reported as an error but does not stop the load: the first Player keeps
    // its place and the second is skipped.
    const nlohmann::json fields = {{"groups", {"Player", "Enemy", "Player"}}};
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    auto& entities = static_cast<fw::EntityComponent&>(root.Attach(std::move(made), &fields));
    std::vector<std::string> names;
    for (fw::EntityGroup* group : entities.GetAllEntityGroups())
        names.push_back(group->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Player", "Enemy"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Entity group \"Player\" is listed twice."));

    auto bad = eng.Components().Create("EntityComponent");
    // A group entry that is not a string makes the attachment throw, unlike a repeated name, which
    // is just logged.
    const nlohmann::json badFields = {{"groups", {"Player", 3}}};
    EXPECT_THROW(root.Attach(std::move(bad), &badFields), std::exception);
}

} // namespace
