/*
 * Runs two small procedures through fw::ProcedureComponent and a FrameworkEntry and compares the
 * recorded calls. The registry maps names to classes, the component creates the named procedures
 * on StartProcedures, and entry->Update then drives the current one. Every procedure call worth
 * checking goes through Note into the fixture's log. Registry, entry and names have to be set up
 * before the start, which SetUp does for all tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureComponent.h"

namespace {

// Procedures are created from their registered names and get no pointer to the fixture, so they
// reach its log through this global. It is set only between SetUp and TearDown.
std::vector<std::string>* g_Log = nullptr;
// The component outlives TearDown: its last shutdown is not recorded.
void Note(const std::string& what) {
    if (g_Log) g_Log->push_back(what);
}

struct ProcedureSplash;
// Stays current until a test sets ready, and then changes to ProcedureSplash in its next update.
struct ProcedureLaunch : fw::ProcedureBase {
    bool ready = false;
    void OnInit(fw::ProcedureFsm&) override { Note("Launch.Init"); }
    void OnEnter(fw::ProcedureFsm&) override { Note("Launch.Enter"); }
    void OnUpdate(fw::ProcedureFsm& fsm, float, float) override;
    void OnLeave(fw::ProcedureFsm& fsm, bool isShutdown) override {
        // Stored in the state machine and not in the procedure, so it can still be read after the
        // change.
        fsm.SetData("LastProcedureType", "ProcedureLaunch");
        Note(isShutdown ? "Launch.Leave(shutdown)" : "Launch.Leave");
    }
};
// Has no OnInit of its own, so its creation leaves no trace in the log.
struct ProcedureSplash : fw::ProcedureBase {
    void OnEnter(fw::ProcedureFsm&) override { Note("Splash.Enter"); }
    void OnUpdate(fw::ProcedureFsm&, float, float) override { Note("Splash.Update"); }
    void OnLeave(fw::ProcedureFsm&, bool isShutdown) override {
        Note(isShutdown ? "Splash.Leave(shutdown)" : "Splash.Leave");
    }
};
// Defined down here because ChangeState needs the complete ProcedureSplash type.
void ProcedureLaunch::OnUpdate(fw::ProcedureFsm& fsm, float, float) {
    Note("Launch.Update");
    if (ready) ChangeState<ProcedureSplash>(fsm);
}

class ProcedureTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Log = &log;
        // These strings are the keys for SetProcedureNames and also the names that appear in the
        // log and in CurrentProcedureName.
        registry.Register<ProcedureLaunch>("GameMain.ProcedureLaunch");
        registry.Register<ProcedureSplash>("GameMain.ProcedureSplash");
        entry->SetProcedureRegistry(&registry);
        entry->Register(procedures);
        // The list says which procedures to create, and the second argument which of them to enter
        // first.
        procedures.SetProcedureNames({"GameMain.ProcedureLaunch", "GameMain.ProcedureSplash"},
                                     "GameMain.ProcedureLaunch");
    }
    void TearDown() override {
        entry->Unregister(procedures);
        // Later notes are dropped, so they cannot reach the log of a fixture that no longer
        // exists.
        g_Log = nullptr;
    }
    std::vector<std::string> log;
    fw::ClassRegistry<fw::ProcedureBase> registry;
    std::shared_ptr<fw::FrameworkEntry> entry = std::make_shared<fw::FrameworkEntry>();
    fw::ProcedureComponent procedures;
};

TEST_F(ProcedureTest, StartMakesEveryProcedureByNameAndEntersTheEntrance) {
    procedures.StartProcedures();
    EXPECT_EQ(log, (std::vector<std::string>{"Launch.Init", "Launch.Enter"}));
    // ProcedureSplash was created as well, though only the entrance has been entered.
    EXPECT_TRUE(procedures.HasProcedure<ProcedureSplash>());
    EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<ProcedureLaunch>());
    EXPECT_EQ(procedures.CurrentProcedureName(), "GameMain.ProcedureLaunch");
}

TEST_F(ProcedureTest, ChangeIsLoggedWithBothRegisteredNames) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    procedures.StartProcedures();
    // The change happens inside the next update, when OnUpdate sees the flag.
    procedures.GetProcedure<ProcedureLaunch>()->ready = true;
    entry->Update(0.1f, 0.1f);
    EXPECT_EQ(procedures.CurrentProcedureName(), "GameMain.ProcedureSplash");
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Debug,
                              "Procedure change: GameMain.ProcedureLaunch -> GameMain.ProcedureSplash"));
    // Written by ProcedureLaunch::OnLeave, so this also shows that the old procedure was left
    // properly.
    EXPECT_EQ(*procedures.Machine()->GetDataAs<std::string>("LastProcedureType"), "ProcedureLaunch");
}

TEST_F(ProcedureTest, ProcedureEnteredOutsideItsUpdateIsFirstUpdatedInTheNextFrame) {
    procedures.StartProcedures();
    entry->Update(0.1f, 0.1f);
    log.clear();
    // As an event handler in the next frame's event step would: change before the procedure's update.
    auto handler = entry->AddLoader(
        "change", [&](float, float) { procedures.Machine()->ChangeState<ProcedureSplash>(); });
    // The loader runs before the procedure step, so ProcedureLaunch is left without an update in
    // this frame, and ProcedureSplash is entered but not yet updated.
    entry->Update(0.1f, 0.1f);
    // Without this the next frame would change to ProcedureSplash once more.
    entry->RemoveLoader(handler);
    EXPECT_EQ(log, (std::vector<std::string>{"Launch.Leave", "Splash.Enter"}));
    entry->Update(0.1f, 0.1f);
    EXPECT_EQ(log.back(), "Splash.Update");
}

TEST_F(ProcedureTest, UnknownClassIsLoggedAndAMissingEntranceStartsNothing) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    // Replaces the names from SetUp. The second class was never registered, and it is also the
    // entrance.
    procedures.SetProcedureNames({"GameMain.ProcedureLaunch", "GameMain.ProcedureNope"},
                                 "GameMain.ProcedureNope");
    procedures.StartProcedures();
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "GameMain.ProcedureNope"));
    // A known procedure in the list is not used as a substitute for the missing entrance.
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    EXPECT_EQ(procedures.CurrentProcedureName(), "");
}

TEST_F(ProcedureTest, ShutdownLeavesTheCurrentProcedureWithTheShutdownFlag) {
    procedures.StartProcedures();
    entry->CarryOutShutdown(fw::ShutdownType::None);
    // The shutdown goes through the same OnLeave as a normal change and differs only in the flag.
    EXPECT_EQ(log.back(), "Launch.Leave(shutdown)");
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    // A new start makes new procedure objects and runs the chain from the entrance again.
    log.clear();
    procedures.StartProcedures();
    EXPECT_EQ(log, (std::vector<std::string>{"Launch.Init", "Launch.Enter"}));
}

} // namespace
