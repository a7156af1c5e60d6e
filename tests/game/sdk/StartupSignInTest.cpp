// The real start-up over the off-device publisher platform: the preparation waits for the platform's
// sign-in, which the SDK component receives through the scene object the platform posts to, and the
// test data of the debug switches is laid down in its fixed order.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FakePublisherPlatform.h"
#include "engine/PlatformBridge.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/SettingComponent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/events/DBPlayerExpUpdateEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/TestComponent.h"
#include "game/entry/procedures/ProcedurePrepare.h"
#include "game/heroes/NewRoleManager.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "support/StartupHarness.h"

namespace game {
namespace {

// Compared with the harness's current procedure name as a plain string, so it must match the
// registered name exactly, namespace prefix included.
constexpr const char* kPrepare = "GameMain.ProcedurePrepare";

// The harness is declared before the platform reference because members are initialised in that
// order and the reference binds to a member of the harness. The constructor loads the start scene,
// so the tests can reach the GameEntry components before they step a frame.
struct PlatformStartup {
    test::StartupHarness h;
    engine::FakePublisherPlatform& platform = h.platform;

    PlatformStartup() { h.LoadStartScene(); }
    // Looks the procedure up on each call and gives null while there is no procedure component.
    static ProcedurePrepare* Prepare() {
        fw::ProcedureComponent* procedures = GameEntry::Procedure();
        return procedures ? procedures->GetProcedure<ProcedurePrepare>() : nullptr;
    }
    // A missing procedure counts as not signed in, so this can be polled from a frame loop at any
    // point of the start-up.
    bool SignedIn() {
        ProcedurePrepare* p = Prepare();
        return p != nullptr && p->m_IsPrepareComplete;
    }
};

TEST(StartupSignInTest, ThePlatformSignInALittleLaterCompletesThePreparation) {
    PlatformStartup run;
    ASSERT_TRUE(run.h.RunUntilIn(kPrepare, 1200));
    ASSERT_EQ(run.platform.CallCount(DrumvelMobileAndroid::BrimleaClass, DrumvelMobileAndroid::SdkInitMethod),
              1u);
    EXPECT_FALSE(run.SignedIn()) << "the answer comes a frame after the request";
    int frames = 0;
    // The cap of 5 keeps a missing answer from hanging the test. If the flag rises on the second
    // step, frames ends at 2 and passes; if it never rises, frames ends at 5 and both checks below
    // fail.
    while (!run.SignedIn() && frames < 5) {
        run.h.engine->Frames().StepFrames(1);
        ++frames;
    }
    EXPECT_TRUE(run.SignedIn());
    EXPECT_LE(frames, 3);
    // The first sign-in ever counted asks for the cloud save of a Corvane build.
    EXPECT_EQ(GameEntry::SDK()->m_DownloadRequests, 1);
    EXPECT_EQ(run.platform.CallCount(DrumvelMobileAndroid::GoogleGameManagerClass, "loadGame"), 1u);
    EXPECT_TRUE(run.h.engine->Frames().RunUntil([&] { return run.h.Current() != kPrepare; }, 600))
        << "start-up leaves the preparation once the sign-in came";
}

TEST(StartupSignInTest, ASecondSuccessfulSignInCountsNothingMore) {
    PlatformStartup run;
    ASSERT_TRUE(run.h.RunUntilIn(kPrepare, 1200));
    // The first sign-in has to be through before the next one is posted, or the counts below would
    // not describe a repeat.
    ASSERT_TRUE(run.h.engine->Frames().RunUntil([&] { return run.SignedIn(); }, 10));
    // Posted by hand with a delay of 1, followed by three steps, so the message has arrived before
    // the counts are read.
    run.platform.ScheduleMessage(1, "DrumvelMobile", "loginGame",
                                 engine::FakePublisherPlatform::SignInPayload(200));
    run.h.engine->Frames().StepFrames(3);
    fw::SettingComponent* setting = GameEntry::Setting();
    ASSERT_NE(setting, nullptr);
    // The default of 0 makes a key that was never written fail the check.
    EXPECT_EQ(setting->GetInt(ProcedurePrepare::LoginCountKey, 0), 1) << "one sign-in counted";
    EXPECT_EQ(GameEntry::SDK()->m_DownloadRequests, 1) << "the cloud asked for once";
}

TEST(StartupSignInTest, AFailedSignInKeepsTheStartUpOnThePreparation) {
    PlatformStartup run;
    // Set before any frame is run, since the platform answers soon after the preparation's
    // request.
    run.platform.SetSignInCode(403);
    ASSERT_TRUE(run.h.RunUntilIn(kPrepare, 1200));
    // Thirty frames is ten times what the successful case is allowed, so a flag still down means
    // refusal and not a late answer.
    run.h.engine->Frames().StepFrames(30);
    EXPECT_FALSE(run.SignedIn());
    EXPECT_EQ(run.h.Current(), kPrepare);
    EXPECT_TRUE(run.h.Logged(engine::LogLevel::Warning, "登录失败"));
}

TEST(StartupSignInTest, InTheMenuTheTestStageEntryOpensTheReadyBattleForm) {
    PlatformStartup run;
    ASSERT_TRUE(run.h.RunUntilIn(TestComponent::MenuProcedureName, 1500));
    TestComponent* test = GameEntry::Test();
    ASSERT_NE(test, nullptr);
    test->EnterStage(1011);
    EXPECT_EQ(test->m_LastEnteredStageId, 1011);
    // The form is polled for up to 60 frames, as it need not be open when EnterStage returns.
    EXPECT_TRUE(run.h.engine->Frames().RunUntil(
        [] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MenuReadyBattleForm); }, 60));

    // The shipped tables have no test stage: the entry says so and opens nothing new.
    test->EnterStage(0);
    // A refused entry leaves the last entered stage at 1011, the value from the successful call.
    EXPECT_EQ(test->m_LastEnteredStageId, 1011);
    EXPECT_TRUE(run.h.Logged(engine::LogLevel::Error, "Test stage 900001 cannot be entered"));
    test->CreateMonster(1001);
    EXPECT_TRUE(run.h.Logged(engine::LogLevel::Error, "只能在战斗中创建怪物"));
}

// Records the order in which the start-up's test data reached the managers.
struct TestDataLog {
    std::vector<std::string> order;
    // Both handlers are bound to this object's address, so the log must stay where it was built
    // while it is subscribed.
    fw::EventHandler roles = fw::EventHandler::Of(this, &TestDataLog::OnRole);
    fw::EventHandler exp = fw::EventHandler::Of(this, &TestDataLog::OnExp);
    void OnRole(void*, const fw::GameEventArgs&) {
        // A run of role unlocks is folded into one entry: role, role, exp, role is kept as role,
        // exp, role.
        if (order.empty() || order.back() != "role") order.push_back("role");
    }
    void OnExp(void*, const fw::GameEventArgs&) {
        // The functions are unlocked right before the experience that comes with them.
        order.push_back(FunctionUnlockManager::Instance().IsTrialLandShopUnlock() ? "functions+exp" : "exp");
    }
};

TEST(StartupSignInTest, WithTheTestDataOnTheHeroesComeBeforeTheFunctions) {
    PlatformStartup run;
    TestComponent* test = GameEntry::Test();
    ASSERT_NE(test, nullptr);
    test->IsTestData = true;
    test->IsUnlockAllRoles = true;
    test->IsUnlockAllFunction = true;
    TestDataLog log;
    fw::EventComponent* events = GameEntry::Event();
    ASSERT_NE(events, nullptr);
    // Subscribed before the first frame is run, so that no unlock made during start-up is missed.
    events->Subscribe(DBRoleUnlockEvent::EventId(), log.roles);
    events->Subscribe(DBPlayerExpUpdateEvent::EventId(), log.exp);

    ASSERT_TRUE(run.h.RunUntilIn(kPrepare, 1200));
    run.h.engine->Frames().RunUntil([&] { return run.SignedIn(); }, 10);
    run.h.engine->Frames().StepFrames(2);
    // The log is destroyed before the harness, so the event component must let go of its handlers
    // first.
    events->Unsubscribe(DBRoleUnlockEvent::EventId(), log.roles);
    events->Unsubscribe(DBPlayerExpUpdateEvent::EventId(), log.exp);

    // Stops the test here on an empty log, because front() below needs an element.
    ASSERT_FALSE(log.order.empty());
    EXPECT_EQ(log.order.front(), "role");
    EXPECT_NE(std::find(log.order.begin(), log.order.end(), "functions+exp"), log.order.end());
    auto firstRole = std::find(log.order.begin(), log.order.end(), "role");
    auto firstFunctions = std::find(log.order.begin(), log.order.end(), "functions+exp");
    // Compares positions: role at 0 and functions+exp at 1 passes. Had functions+exp been absent,
    // find would give end() and this would still hold, which is why its presence is checked
    // separately above.
    EXPECT_LT(firstRole, firstFunctions);
    for (const DRNewRoleBase* row : DataTableUtility::GetDRRoleBaseCanUse(GameEntry::GameConfig()))
        EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(row->Id())) << row->Id();
    FunctionUnlockManager& f = FunctionUnlockManager::Instance();
    // The log watches the trial land shop alone as its marker, so the other functions are
    // confirmed here.
    EXPECT_TRUE(f.IsFirstChargeUnlock() && f.IsRelicUnlock() && f.IsShopUnlock() && f.IsRoleUnlock() &&
                f.IsWeaponUnlock() && f.IsHardModeUnlock() && f.IsAdBoxUnlock() && f.IsAdShopUnlock() &&
                f.IsAdventureUnlock() && f.IsSigninUnlock() && f.IsTaskUnlock() && f.IsVipUnlock() &&
                f.IsTrialLandShopUnlock());
}

} // namespace
} // namespace game
