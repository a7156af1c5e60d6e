/*
 * Runs an engine with four framework components frame by frame and checks when events, procedure
 * changes, restarts and quits take effect. The fixture registers two procedures, then loads a
 * start scene whose root object carries the components. Procedures and test handlers append to one
 * trace, reached through a file-wide pointer and stamped with the frame number, so a test can
 * compare a whole run with a list of strings. Shutdowns are requested on the entry and carried out
 * by a later part of the frame loop; a restart loads the scene through the same function as the
 * first start. The last test reads component fields with no engine at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FsmComponent.h"
#include "framework/ObjectPoolComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/ReferencePool.h"
#include "framework/RegisterFrameworkComponents.h"

namespace {

// What happened, with the frame it happened in.
std::vector<std::string>* g_Trace = nullptr;
// The frame number is read at the moment of the call, so a handler that runs in frame 3 with value
// 7 leaves "3 Go 7".
void Trace(const std::string& what) {
    // The engine (and its procedures) outlive TearDown: the last shutdown is not traced.
    if (g_Trace) g_Trace->push_back(std::to_string(engine::Time::FrameCount()) + " " + what);
}

// Instances come from the ReferencePool, which may hand out a used one, so Create must set value
// each time.
struct GoEvent final : fw::GameEventArgs {
    static constexpr const char* EventName = "Test.GoEvent";
    int Id() const override { return fw::EventIdOf<GoEvent>(); }
    int value = 0;
    static GoEvent* Create(int v) {
        auto* e = fw::ReferencePool::Acquire<GoEvent>();
        e->value = v;
        return e;
    }
};

struct ProcedureMenu;
struct ProcedureLaunch : fw::ProcedureBase {
    void OnEnter(fw::ProcedureFsm&) override { Trace("Launch.Enter"); }
    void OnUpdate(fw::ProcedureFsm&, float, float) override { Trace("Launch.Update"); }
    void OnLeave(fw::ProcedureFsm&, bool isShutdown) override {
        Trace(isShutdown ? "Launch.Leave(shutdown)" : "Launch.Leave");
    }
};
struct ProcedureMenu : fw::ProcedureBase {
    void OnEnter(fw::ProcedureFsm&) override { Trace("Menu.Enter"); }
    void OnUpdate(fw::ProcedureFsm&, float, float) override { Trace("Menu.Update"); }
};

class FrameworkEntryTest : public ::testing::Test {
protected:
    // The order matters: the component names and both procedures are registered, and the entry has
    // its registry and restart handler, before the scene is loaded from them.
    void SetUp() override {
        g_Trace = &trace;
        // With the Log policy an exception from a module update ends up in the log, which the
        // throwing-module test relies on.
        engine::SetExceptionPolicy(engine::ExceptionPolicy::Log);
        fw::RegisterFrameworkComponents(eng.Components());
        registry.Register<ProcedureLaunch>("GameMain.ProcedureLaunch");
        registry.Register<ProcedureMenu>("GameMain.ProcedureMenu");
        entry = fw::FrameworkEntry::ForEngine(eng);
        entry->SetProcedureRegistry(&registry);
        entry->SetRestartHandler([this] { LoadStartScene(); });
        LoadStartScene();
    }
    // The pointer is file-wide while the vector belongs to one fixture, so it must not stay set
    // after the test.
    void TearDown() override { g_Trace = nullptr; }

    // What the start scene carries: the framework root object with its components and their fields.
    void LoadStartScene() {
        eng.GetWorld().CreateScene("GameMain");
        engine::GameObject& root = eng.GetWorld().CreateObject("GameFramework");
        const nlohmann::json procedureFields = {
            {"availableProcedures", {"GameMain.ProcedureLaunch", "GameMain.ProcedureMenu"}},
            {"entranceProcedure", "GameMain.ProcedureLaunch"}};
        // The list fixes the order in which the components are attached. A failed ASSERT_NE inside
        // the loop returns from this function only, not from the test that called it.
        for (const char* name : {"BaseComponent", "EventComponent", "FsmComponent", "ProcedureComponent"}) {
            auto component = eng.Components().Create(name);
            ASSERT_NE(component, nullptr) << name;
            // Only the procedure component gets authored values; the others receive an empty
            // object and keep their defaults.
            const nlohmann::json fields =
                std::string(name) == "ProcedureComponent" ? procedureFields : nlohmann::json::object();
            root.Attach(std::move(component), &fields);
        }
    }
    // Looked up on every call and not cached, because a restart loads the scene again with newly
    // created components. The dereference needs the component to be attached.
    fw::EventComponent& Events() { return *entry->Get<fw::EventComponent>(); }
    fw::ProcedureComponent& Procedures() { return *entry->Get<fw::ProcedureComponent>(); }

    // Declared before the engine, so it is destroyed after it.
    std::vector<std::string> trace;
    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    fw::ClassRegistry<fw::ProcedureBase> registry;
    std::shared_ptr<fw::FrameworkEntry> entry;
};

// Get finds a component by its own class and also through the FrameworkComponent base. The object
// pool's class was registered, but the start scene does not attach one, so its lookup gives null.
TEST_F(FrameworkEntryTest, ComponentsRegisterThemselvesByClass) {
    EXPECT_EQ(fw::FrameworkEntry::Current(), entry.get());
    EXPECT_NE(entry->Get<fw::EventComponent>(), nullptr);
    EXPECT_NE(entry->Get<fw::FrameworkComponent>(), nullptr);
    EXPECT_EQ(entry->Get<fw::ObjectPoolComponent>(), nullptr);
    // The twenty names, registered in the framework's order (after the engine's own components).
    std::vector<std::string_view> names;
    for (std::string_view n : eng.Components().Names()) {
        if (std::find(fw::kFrameworkComponentNames.begin(), fw::kFrameworkComponentNames.end(), n) !=
            fw::kFrameworkComponentNames.end())
            names.push_back(n);
    }
    // Filtering kept the registration order, so this equality checks the order as well as the
    // presence of the names.
    EXPECT_EQ(names, std::vector<std::string_view>(fw::kFrameworkComponentNames.begin(),
                                                   fw::kFrameworkComponentNames.end()));
}

// Fire only queues. The event is fired late in frame 2, after that frame's procedure update, and
// is handed out in frame 3 ahead of Launch.Update. Frame 1 shows an Enter without an Update.
TEST_F(FrameworkEntryTest, QueuedEventArrivesInTheNextFrameBeforeTheProcedureUpdate) {
    eng.Frames().Step(); // frame 1: the entrance procedure is entered in the per-frame hooks
    Events().Subscribe(fw::EventIdOf<GoEvent>(),
                       fw::EventHandler::Bind(this, "go", [](void*, const fw::GameEventArgs& e) {
                           Trace("Go " + std::to_string(static_cast<const GoEvent&>(e).value));
                       }));
    // The hook runs in every frame, so the frame check keeps it to a single event.
    eng.Frames().OnPhase(engine::Phase::Late, [this] {
        if (engine::Time::FrameCount() == 2) Events().Fire(nullptr, GoEvent::Create(7));
    });
    eng.Frames().StepFrames(2);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"1 Launch.Enter", "2 Launch.Update", "3 Go 7", "3 Launch.Update"}));
}

TEST_F(FrameworkEntryTest, FireNowDeliversInsideTheCall) {
    eng.Frames().Step();
    int seen = 0;
    Events().Subscribe(fw::EventIdOf<GoEvent>(),
                       fw::EventHandler::Bind(this, "go", [&](void*, const fw::GameEventArgs&) { ++seen; }));
    // No frame is stepped between this call and the check, so the handler must have run before
    // FireNow returned.
    Events().FireNow(nullptr, GoEvent::Create(1));
    EXPECT_EQ(seen, 1);
}

// The event is queued between frames 1 and 2 and delivered in frame 2. ChangeState runs Leave and
// Enter before it returns, which puts both between "handler" and "handler done". Menu then gets no
// update in frame 2, although the event came before the procedure update; its first is in frame 3.
TEST_F(FrameworkEntryTest, ProcedureChangedInAHandlerEntersThereAndUpdatesFromTheNextFrame) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    eng.Frames().Step();
    Events().Subscribe(fw::EventIdOf<GoEvent>(),
                       fw::EventHandler::Bind(this, "go", [this](void*, const fw::GameEventArgs&) {
                           Trace("handler");
                           Procedures().Machine()->ChangeState<ProcedureMenu>();
                           Trace("handler done");
                       }));
    Events().Fire(nullptr, GoEvent::Create(1));
    eng.Frames().StepFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 Launch.Enter", "2 handler", "2 Launch.Leave",
                                               "2 Menu.Enter", "2 handler done", "3 Menu.Update"}));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Debug,
                              "Procedure change: GameMain.ProcedureLaunch -> GameMain.ProcedureMenu"));
}

// A module whose update fails every frame, and one that counts its updates.
struct FailingModule final : fw::FrameworkComponent {
    int updates = 0;
    void FrameworkUpdate(float, float) override {
        // Counted before the throw, so the count shows that the module is called again in the next
        // frame despite having failed.
        ++updates;
        throw std::runtime_error("no cache");
    }
};
struct CountingModule final : fw::FrameworkComponent {
    int updates = 0;
    void FrameworkUpdate(float, float) override { ++updates; }
};

TEST_F(FrameworkEntryTest, AModuleUpdateThatThrowsIsLoggedUnderItsClassAndTheOthersStillRun) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    // The modules are added while the engine is already set up, and both are updated from the very
    // next frame.
    engine::GameObject& holder = eng.GetWorld().CreateObject("Modules");
    FailingModule& failing = holder.AddComponent<FailingModule>();
    CountingModule& counting = holder.AddComponent<CountingModule>();
    eng.Frames().StepFrames(2);
    EXPECT_EQ(failing.updates, 2);
    EXPECT_EQ(counting.updates, 2);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "FailingModule.FrameworkUpdate: no cache"));
    // The failing module does not disturb the procedures either: the trace is that of an ordinary
    // two-frame run.
    EXPECT_EQ(trace, (std::vector<std::string>{"1 Launch.Enter", "2 Launch.Update"}));
}

// Event and restart are both requested late in frame 2. The procedure leaves with the shutdown
// flag in that same frame, the reloaded scene enters Launch in frame 3, and its first update
// follows in frame 4.
TEST_F(FrameworkEntryTest, RestartRunsTheEntranceAgainAndDropsQueuedEvents) {
    eng.Frames().Step();
    int delivered = 0;
    Events().Subscribe(
        fw::EventIdOf<GoEvent>(),
        fw::EventHandler::Bind(this, "go", [&](void*, const fw::GameEventArgs&) { ++delivered; }));
    // Empties the pool first, so that the one GoEvent counted at the end can only be the dropped
    // one.
    fw::ReferencePool::ClearAll();
    eng.Frames().OnPhase(engine::Phase::Late, [this] {
        if (engine::Time::FrameCount() != 2) return;
        Events().Fire(nullptr, GoEvent::Create(1));
        entry->Shutdown(fw::ShutdownType::Restart);
        // Shutdown only records the request; inside the hook the old modules are still in place.
        EXPECT_TRUE(entry->ShutdownPending());
    });
    // Drops "1 Launch.Enter", so the expected list starts at frame 2.
    trace.clear();
    eng.Frames().StepFrames(3);

    EXPECT_EQ(entry->RestartCount(), 1);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(fw::ReferencePool::PooledCount<GoEvent>(), 1u); // dropped, and back in the pool
    // The subscription went with the old event component, so code that needs it must subscribe
    // again after a restart.
    EXPECT_EQ(Events().HandlerCount(fw::EventIdOf<GoEvent>()), 0);
    // Four modules and not eight: the old ones left the entry before the new ones joined.
    EXPECT_EQ(entry->Modules().size(), 4u);
    EXPECT_EQ(Procedures().CurrentProcedureName(), "GameMain.ProcedureLaunch");
    EXPECT_EQ(trace, (std::vector<std::string>{"2 Launch.Update", "2 Launch.Leave(shutdown)",
                                               "3 Launch.Enter", "4 Launch.Update"}));
}

TEST_F(FrameworkEntryTest, QuitShutsDownAndAsksTheLoopToEnd) {
    eng.Frames().Step();
    entry->Shutdown(fw::ShutdownType::Quit);
    entry->Shutdown(fw::ShutdownType::None); // the stronger request stays
    // The request waits for the frame loop, so nothing is visible until the next Step.
    EXPECT_FALSE(entry->QuitRequested());
    eng.Frames().Step();
    EXPECT_TRUE(entry->QuitRequested());
    EXPECT_EQ(Procedures().CurrentProcedure(), nullptr);
}

// The component keeps its own speed while paused. Speed 2 gives scale 2, pausing gives 0, the
// direct write of 3 is overwritten on resume by the kept 2, and the reset ends at 1.
TEST_F(FrameworkEntryTest, GameSpeedDrivesTheEngineTimeScaleAndPauseRestoresIt) {
    fw::BaseComponent& base = *entry->Get<fw::BaseComponent>();
    base.SetGameSpeed(2.f);
    EXPECT_EQ(engine::Time::TimeScale(), 2.f);
    base.PauseGame();
    EXPECT_TRUE(base.IsGamePaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    engine::Time::SetTimeScale(3.f); // a direct write is lost at resume
    base.ResumeGame();
    EXPECT_EQ(base.GameSpeed(), 2.f);
    EXPECT_EQ(engine::Time::TimeScale(), 2.f);
    // This also leaves the static time scale at its normal value when the test ends.
    base.ResetNormalGameSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST(BaseComponentTest, AuthoredFieldsAreRead) {
    fw::BaseComponent base;
    base.Load(
        {{"GameSpeed", 0.5}, {"FrameRate", 30}, {"EditorResourceMode", true}, {"EditorLanguage", "English"}});
    EXPECT_EQ(base.GameSpeed(), 0.5f);
    EXPECT_EQ(base.FrameRate(), 30);
    EXPECT_TRUE(base.EditorResourceMode());
    EXPECT_EQ(base.EditorLanguage(), "English");
    // A fresh component has the flag off, which proves that the true above came from the loaded
    // fields.
    EXPECT_FALSE(fw::BaseComponent().EditorResourceMode());
    // A value of the wrong JSON type is an error and does not fall back to the default.
    EXPECT_THROW(base.Load({{"FrameRate", "fast"}}), std::runtime_error);
}

} // namespace
