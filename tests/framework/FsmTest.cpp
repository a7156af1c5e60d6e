/*
 * Checks the state machine by itself and as managed by FsmComponent. The states write each
 * callback into the log of their owner, so the tests compare the exact order of calls. Machines
 * are built from states they own, from states kept by the caller, or from a table shared by
 * several machines. Start must come before any change, changes take effect inside the call, and a
 * tick source or a running update pass can postpone when a machine is next updated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkEntry.h"
#include "framework/FsmComponent.h"

namespace {

struct Enemy {
    std::vector<std::string> log;
};
using EnemyFsm = fw::Fsm<Enemy>;

struct Chase;
struct Idle : fw::FsmState<Enemy> {
    int visits = 0;
    bool changeOnUpdate = false;
    void OnInit(EnemyFsm& f) override { f.Owner().log.push_back("Idle.Init"); }
    void OnEnter(EnemyFsm& f) override {
        ++visits;
        f.Owner().log.push_back("Idle.Enter");
    }
    // Defined below Chase, because comparing the current state with a Chase pointer needs the
    // complete type.
    void OnUpdate(EnemyFsm& f, float, float) override;
    void OnLeave(EnemyFsm& f, bool shutdown) override {
        // The exclamation mark tells a leave caused by shutdown from an ordinary change.
        f.Owner().log.push_back(shutdown ? "Idle.Leave!" : "Idle.Leave");
    }
    void OnDestroy(EnemyFsm& f) override { f.Owner().log.push_back("Idle.Destroy"); }
};
struct Chase : fw::FsmState<Enemy> {
    void OnEnter(EnemyFsm& f) override { f.Owner().log.push_back("Chase.Enter"); }
    void OnUpdate(EnemyFsm& f, float, float) override { f.Owner().log.push_back("Chase.Update"); }
    void OnLeave(EnemyFsm& f, bool shutdown) override {
        f.Owner().log.push_back(shutdown ? "Chase.Leave!" : "Chase.Leave");
    }
    void OnDestroy(EnemyFsm& f) override { f.Owner().log.push_back("Chase.Destroy"); }
    // Lets a test start a change through the state's own ChangeState instead of the machine's.
    void Back(EnemyFsm& f) { ChangeState<Idle>(f); }
};
void Idle::OnUpdate(EnemyFsm& f, float, float) {
    f.Owner().log.push_back("Idle.Update");
    if (!changeOnUpdate) return;
    ChangeState<Chase>(f);
    // The rest of this update goes on and sees the new state.
    f.Owner().log.push_back(f.CurrentState() == f.GetState<Chase>() ? "Idle.SeesChase" : "Idle.SeesIdle");
}

// Each call makes new state objects, whose ownership passes to the machine. The order, Idle then
// Chase, is also the order in which the tests expect them to be destroyed.
std::vector<std::unique_ptr<fw::FsmState<Enemy>>> States() {
    std::vector<std::unique_ptr<fw::FsmState<Enemy>>> states;
    states.push_back(std::make_unique<Idle>());
    states.push_back(std::make_unique<Chase>());
    return states;
}

TEST(FsmTest, ChangeFromUpdateLeavesAndEntersInTheCallAndTheUpdateGoesOn) {
    Enemy owner;
    EnemyFsm fsm("enemy", owner, States());
    // The constructor initialises the states before anything is started. Chase does not log
    // OnInit, so only Idle shows.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Idle.Init"}));
    fsm.Start<Idle>();
    fsm.GetState<Idle>()->changeOnUpdate = true;
    fsm.Update(0.1f, 0.1f);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Idle.Init", "Idle.Enter", "Idle.Update", "Idle.Leave",
                                                   "Chase.Enter", "Idle.SeesChase"}));
    // The 0.1 passed to the update that made the change is not credited to the new state; its time
    // starts at zero.
    EXPECT_EQ(fsm.CurrentStateTime(), 0.f);
    // This machine has no tick source, so the new state is updated by the very next call.
    fsm.Update(0.25f, 0.25f);
    EXPECT_EQ(owner.log.back(), "Chase.Update");
    EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), 0.25f);
}

// Start makes the first visit and Back the second. The count reaches 2 only if the machine goes
// back to the same Idle object.
TEST(FsmTest, StatesAreOneInstanceEachAndKeepTheirFieldsBetweenVisits) {
    Enemy owner;
    EnemyFsm fsm("enemy", owner, States());
    Idle* idle = fsm.GetState<Idle>();
    fsm.Start<Idle>();
    fsm.ChangeState<Chase>();
    fsm.GetState<Chase>()->Back(fsm);
    EXPECT_EQ(fsm.CurrentState(), idle);
    EXPECT_EQ(idle->visits, 2);
}

TEST(FsmTest, ContractViolationsThrow) {
    Enemy owner;
    EXPECT_THROW(EnemyFsm("empty", owner, std::vector<std::unique_ptr<fw::FsmState<Enemy>>>{}),
                 fw::FrameworkError);
    auto twice = States();
    // The list is now Idle, Chase, Idle. States are looked up by type, so a second Idle is
    // refused.
    twice.push_back(std::make_unique<Idle>());
    EXPECT_THROW(EnemyFsm("twice", owner, std::move(twice)), fw::FrameworkError);

    EnemyFsm fsm("enemy", owner, States());
    EXPECT_THROW(fsm.ChangeState<Chase>(), fw::FrameworkError); // not started
    fsm.Start<Idle>();
    EXPECT_THROW(fsm.Start<Chase>(), fw::FrameworkError); // already running
}

// Only the current state is left, with the flag set; then all states are destroyed in list order,
// including Idle, which was never entered. The machine's data goes too.
TEST(FsmTest, ShutdownLeavesWithTheShutdownFlagThenDestroysEveryState) {
    Enemy owner;
    EnemyFsm fsm("enemy", owner, States());
    fsm.Start<Chase>();
    fsm.SetData("hp", 10);
    owner.log.clear();
    fsm.Shutdown();
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Chase.Leave!", "Idle.Destroy", "Chase.Destroy"}));
    EXPECT_TRUE(fsm.IsDestroyed());
    EXPECT_FALSE(fsm.IsRunning());
    EXPECT_FALSE(fsm.HasData("hp"));
}

TEST(FsmTest, MachineDataIsNamedAndTyped) {
    Enemy owner;
    EnemyFsm fsm("enemy", owner, States());
    fsm.SetData("NeedUpdateResourceCount", 3);
    // The value does not fit in 32 bits, so it must be stored and read as int64_t.
    fsm.SetData("NeedUpdateResourceZipLength", int64_t{5000000000});
    // A string literal is stored as std::string and is read back as that type.
    fsm.SetData("LastProcedureType", "ProcedureMenu");
    EXPECT_EQ(*fsm.GetDataAs<int>("NeedUpdateResourceCount"), 3);
    EXPECT_EQ(*fsm.GetDataAs<int64_t>("NeedUpdateResourceZipLength"), 5000000000);
    EXPECT_EQ(*fsm.GetDataAs<std::string>("LastProcedureType"), "ProcedureMenu");
    // Asking for the wrong type gives null and does not throw, so callers must check before
    // dereferencing.
    EXPECT_EQ(fsm.GetDataAs<std::string>("NeedUpdateResourceCount"), nullptr);
    EXPECT_TRUE(fsm.RemoveData("NeedUpdateResourceCount"));
    EXPECT_FALSE(fsm.RemoveData("NeedUpdateResourceCount"));
    EXPECT_EQ(fsm.GetData("NeedUpdateResourceCount"), nullptr);
}

// The entry's update advances the tick. Chase is entered in tick 1, so the machine's update in
// that tick calls nothing; after tick 2 the same call reaches Chase.Update.
TEST(FsmTest, StateEnteredDuringAFrameworkFrameIsFirstUpdatedInTheNext) {
    auto entry = std::make_shared<fw::FrameworkEntry>();
    Enemy owner;
    EnemyFsm fsm("enemy", owner, States());
    fsm.SetTickSource(entry->TickSource());
    fsm.Start<Idle>();
    entry->Update(0.f, 0.f);  // tick 1
    fsm.ChangeState<Chase>(); // as if from an event handler in this frame
    owner.log.clear();
    fsm.Update(0.1f, 0.1f);
    EXPECT_TRUE(owner.log.empty());
    entry->Update(0.f, 0.f); // tick 2
    fsm.Update(0.1f, 0.1f);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Chase.Update"}));
}

// Only the machine named "a" acts: in its own update it destroys itself, creates and starts "c",
// and then still uses its machine reference. That works only if the component keeps a destroyed
// machine in memory until the pass is over.
struct SelfDestruct : fw::FsmState<Enemy> {
    fw::FsmComponent* machines = nullptr;
    void OnUpdate(EnemyFsm& f, float, float) override {
        f.Owner().log.push_back(f.Name() + ".Update");
        if (f.Name() == "a") {
            machines->DestroyFsm("a");
            std::vector<std::unique_ptr<fw::FsmState<Enemy>>> states;
            states.push_back(std::make_unique<SelfDestruct>());
            auto* made = machines->CreateFsm("c", f.Owner(), std::move(states));
            // The new state's pointer starts out null and is set before the machine is started.
            made->GetState<SelfDestruct>()->machines = machines;
            made->Start<SelfDestruct>();
            f.Owner().log.push_back(f.IsDestroyed() ? "a.destroyed" : "a.alive");
        }
    }
};

// In the first pass "a" runs and removes itself, "b" still gets its turn, and "c" is not updated
// although it already exists. In the second pass "b" runs before "c", in creation order.
TEST(FsmComponentTest, UpdatesInCreationOrderAndMachinesMadeOrDestroyedInThePassWait) {
    fw::FsmComponent machines;
    Enemy owner;
    for (const char* name : {"a", "b"}) {
        std::vector<std::unique_ptr<fw::FsmState<Enemy>>> states;
        states.push_back(std::make_unique<SelfDestruct>());
        auto* fsm = machines.CreateFsm(name, owner, std::move(states));
        fsm->GetState<SelfDestruct>()->machines = &machines;
        fsm->Start<SelfDestruct>();
    }
    std::vector<std::unique_ptr<fw::FsmState<Enemy>>> dup;
    dup.push_back(std::make_unique<Idle>());
    // A machine name can be used once per owner type while its machine exists.
    EXPECT_THROW(machines.CreateFsm("b", owner, std::move(dup)), fw::FrameworkError);

    machines.FrameworkUpdate(0.1f, 0.1f);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"a.Update", "a.destroyed", "b.Update"}));
    EXPECT_FALSE(machines.HasFsm("a"));
    EXPECT_TRUE(machines.HasFsm("b"));
    owner.log.clear();
    machines.FrameworkUpdate(0.1f, 0.1f);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"b.Update", "c.Update"}));
    ASSERT_NE(machines.GetFsm<Enemy>("c"), nullptr);
    // The owner type is part of the lookup, so the right name with another type gives null.
    EXPECT_EQ(machines.GetFsm<int>("c"), nullptr);
}

TEST(FsmComponentTest, OwnerKeptStatesOutliveEachMachineAndKeepTheirFields) {
    fw::FsmComponent machines;
    Enemy owner;
    Idle idle;
    Chase chase;
    // Raw pointers leave ownership with the caller: destroying the machine calls OnDestroy on the
    // states but must not delete them.
    const std::vector<fw::FsmState<Enemy>*> kept{&idle, &chase};
    for (int life = 0; life < 2; ++life) {
        auto* fsm = machines.CreateFsm("State_Zombie", owner, kept);
        EXPECT_EQ(fsm->GetState<Idle>(), &idle);
        fsm->Start<Idle>();
        // The name is free again at once, which lets the second round create a machine under it.
        EXPECT_TRUE(machines.DestroyFsm("State_Zombie"));
    }
    // The same objects served both machines; their fields went on from the first to the second.
    EXPECT_EQ(idle.visits, 2);
    EXPECT_EQ(std::count(owner.log.begin(), owner.log.end(), "Idle.Destroy"), 2);
    // A null entry is refused on creation and would otherwise only fail when the state is called.
    EXPECT_THROW(machines.CreateFsm("none", owner, std::vector<fw::FsmState<Enemy>*>{&idle, nullptr}),
                 fw::FrameworkError);
}

// One table of states serves many owners' machines: each machine keeps its own current state and calls
// the states with its own owner; the table's faults are the same as a list's.
TEST(FsmComponentTest, MachinesOverOneSharedTableKeepTheirOwnStatesAndOwners) {
    // The states, the table and the owners outlive the machines.
    Enemy first, second;
    Idle idle;
    Chase chase;
    // Each key must be the type of the state it points to, since states are found by type.
    const EnemyFsm::StateTable table{{typeid(Idle), &idle}, {typeid(Chase), &chase}};
    fw::FsmComponent machines;
    auto* a = machines.CreateFsm("State_A", first, table);
    auto* b = machines.CreateFsm("State_B", second, table);
    EXPECT_EQ(a->StateCount(), 2);
    EXPECT_EQ(a->GetState<Chase>(), &chase);
    a->Start<Idle>();
    b->Start<Chase>();
    a->Update(0.1f, 0.1f);
    b->Update(0.1f, 0.1f);
    EXPECT_EQ(a->CurrentState(), &idle);
    EXPECT_EQ(b->CurrentState(), &chase);
    EXPECT_EQ(first.log, (std::vector<std::string>{"Idle.Init", "Idle.Enter", "Idle.Update"}));
    // Idle.Init appears in both logs: shared states are initialised once for each machine, with
    // that machine's owner, even where the machine starts in Chase.
    EXPECT_EQ(second.log, (std::vector<std::string>{"Idle.Init", "Chase.Enter", "Chase.Update"}));
    EXPECT_TRUE(machines.DestroyFsm(b));
    EXPECT_EQ(second.log.back(), "Chase.Destroy");
    // Destroying the other machine called OnDestroy on the shared states, yet this one goes on
    // updating in Idle.
    a->Update(0.1f, 0.1f);
    EXPECT_EQ(first.log.back(), "Idle.Update");

    EXPECT_THROW(machines.CreateFsm("empty", first, EnemyFsm::StateTable{}), fw::FrameworkError);
    EXPECT_THROW(machines.CreateFsm("null", first, EnemyFsm::StateTable{{typeid(Idle), nullptr}}),
                 fw::FrameworkError);
    EXPECT_THROW(machines.CreateFsm("twice", first,
                                    EnemyFsm::StateTable{{typeid(Idle), &idle}, {typeid(Idle), &idle}}),
                 fw::FrameworkError);
    // One machine was destroyed and the three refused tables left nothing behind, so one of the
    // two remains.
    EXPECT_EQ(machines.Count(), 1);
}

} // namespace
