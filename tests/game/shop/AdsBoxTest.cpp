// The menu scene's advertisement box over the shipped scene, forms and random-box table, on a hand-set
// clock: the boxes a day brings and the cool-down between them, the box out at a start, the camera's
// zoom onto the box with the box panel (form 242) and back, and the opening that grants a draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "../menu/MenuFormRig.h"
#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/data/DRGameBasic.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/database/DBRecordClock.h"
#include "game/shop/AdsBox.h"
#include "game/shop/AdsRewardManager.h"
#include "game/shop/CommonGetRewardForm.h"
#include "game/shop/ui/AdsForm.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/TableTestFixture.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"

namespace game {
namespace {

using fw::DateTime;

// The next 05:00 after the moment.
DateTime NextFive(DateTime now) {
    // Takes 05:00 of the same calendar day first. At 10:00 on 2 March that has passed, so the
    // result is 05:00 on 3 March; at 03:00 it is still ahead and is returned as it is.
    DateTime five = now.Date().AddHours(5);
    // The comparison is strict: at exactly 05:00 the result is the next day's, so that moment
    // already belongs to the new day. The result is later than the moment given in every case.
    return five > now ? five : five.AddDays(1);
}

// The order of the members matters: f refers into menu, so menu has to be built before it. The
// time in now moves when a test sets it; running frames with Seconds leaves it alone.
struct AdsBoxRig {
    menutest::MenuFormRig menu;
    uitest::FormsHarness& f = menu.f;
    DateTime now{2026, 3, 2, 10, 0, 0};
    // Read before the constructor's body changes the flag, so the destructor can put the old value
    // back. The flag belongs to a shared manager and would otherwise carry over into other tests.
    bool wasUnlocked = FunctionUnlockManager::Instance().IsAdBoxUnlock();
    AdsBox* box = nullptr;
    engine::Transform* camera = nullptr;

    explicit AdsBoxRig(bool unlocked = true) {
        // Both sources are lambdas over this rig and read now at each call, so setting now moves
        // the time and the next reset together. They are set before the manager's Init, and the
        // destructor removes them because they would outlive the rig.
        DBRecordClock::SetSources([this] { return now; }, [this] { return NextFive(now); });
        fw::DataTable<DRGameBasic>* basic = GameEntry::DataTable()->GetDataTable<DRGameBasic>();
        if (basic == nullptr) basic = GameEntry::DataTable()->CreateTable<DRGameBasic>();
        // A quota of 3 boxes and a cool-down of 1800 seconds. The counts and times expected in the
        // tests below follow from these two values.
        EXPECT_TRUE(basic->AddRowText(
            tabletest::RowText<DRGameBasic>(10000, {{"AdBoxTime", "3"}, {"AdBoxRefresh", "1800"}}), nullptr));
        f.LoadShippedTable<DRAdsReward>("AdsReward");
        f.LoadShippedHeroTables();
        FunctionUnlockManager::Instance().SetIsAdBoxUnlock(unlocked);
        AdsRewardManager::Instance().Init();
        f.h.Step();
    }
    ~AdsBoxRig() {
        FunctionUnlockManager::Instance().SetIsAdBoxUnlock(wasUnlocked);
        DBRecordClock::SetSources({}, {});
    }

    // The shipped menu scene, started.
    void LoadScene() {
        // The asserts return from this method, not from the calling test, so box and camera can
        // still be null after a failure here.
        engine::World& world = f.h.engine.GetWorld();
        world.LoadScene(*f.h.engine.Assets().LoadScene("Assets/GameMain/Scenes/MainUIAnimTest.scene"));
        f.h.Step();
        engine::GameObject* object = world.FindActive("AdsBox");
        ASSERT_NE(object, nullptr);
        box = object->GetComponent<AdsBox>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(world.FindActive("Main Camera"), nullptr);
        camera = &world.FindActive("Main Camera")->GetTransform();
    }
    // The game stops (the menu scene goes) and starts again.
    void Stop() {
        ASSERT_TRUE(f.h.engine.GetWorld().UnloadScene("MainUIAnimTest"));
        f.h.Step();
        // The component went with the scene, so the pointer is dropped until the next LoadScene
        // finds the new one.
        box = nullptr;
    }
    void Start() {
        // The manager is initialised before the scene is loaded, in the same order as at the rig's
        // first start, so the box component finds the restored state when it starts.
        AdsRewardManager::Instance().Init();
        LoadScene();
    }
    bool Shown() const { return box->m_Box.Get() != nullptr && box->m_Box->ActiveSelf(); }
    bool Shown(const engine::Ref<engine::GameObject>& part) const {
        return part.Get() != nullptr && part->ActiveSelf();
    }
    // The once-a-second tick at the moment, and the delivery of what it fired.
    void Tick(DateTime at) {
        // The clock is set before the update, so the update works with the new moment. The step
        // comes after it to deliver the events.
        now = at;
        AdsRewardManager::Instance().Update();
        f.h.Step();
    }
    void Notify(UINotifyType type, std::vector<std::any> params = {}) {
        f.h.events->Fire(nullptr, UINotifyEventArgs::Create(type, params));
        f.h.Step();
    }
    AdsForm* Panel() { return dynamic_cast<AdsForm*>(UIExtension::GetUIForm(f.h.ui, UIFormId::AdsForm)); }
    // Zooms onto the box, waits for the panel and leaves it by its way back.
    void TakeAway() {
        // Each wait of 1.3 seconds is just longer than the camera's move of 1.25. With a shorter
        // first wait the panel would not be open yet and the assert would stop here.
        Notify(UINotifyType::AdsBoxCameraLensZoom, {std::any(true)});
        f.Seconds(1.3f);
        AdsForm* panel = Panel();
        ASSERT_NE(panel, nullptr);
        panel->OnBtnReturn();
        f.h.Step();
        f.Seconds(1.3f);
    }
};

TEST(AdsBoxTest, ADayBringsTheResetBoxAndThreeMoreEachACoolDownAfterThePreviousWasTakenAway) {
    AdsBoxRig rig;
    rig.LoadScene();
    int shown = 0;
    std::vector<DateTime> outAt;
    // Six rounds of 1800 seconds each, from 10:00. Boxes are out at 10:00, 10:30, 11:00 and 11:30;
    // the rounds at 12:00 and 12:30 find none, as the quota of three is used up and the first box
    // did not count against it.
    for (int i = 0; i < 6; ++i) {
        if (rig.Shown()) {
            ++shown;
            outAt.push_back(rig.now);
            rig.TakeAway();
            ASSERT_FALSE(rig.Shown());
        }
        // Just before the cool-down ends nothing comes.
        rig.Tick(rig.now.AddSeconds(1799));
        EXPECT_FALSE(rig.Shown());
        rig.Tick(rig.now.AddSeconds(1));
    }
    EXPECT_EQ(shown, 4);
    ASSERT_EQ(outAt.size(), 4u);
    EXPECT_EQ(outAt[3], DateTime(2026, 3, 2, 11, 30, 0));
    EXPECT_EQ(AdsRewardManager::Instance().AdBoxTime(), 0);
    EXPECT_FALSE(AdsRewardManager::Instance().IsRefreshBox());

    // Exactly the moment of the reset, not a second later. The quota is back at 3 with a box
    // already out, so the reset box again takes nothing from it.
    rig.Tick(DateTime(2026, 3, 3, 5, 0, 0));
    EXPECT_TRUE(rig.Shown()) << "the next day's reset box";
    EXPECT_TRUE(rig.Shown(rig.box->m_BoxStandbyEffect));
    EXPECT_EQ(AdsRewardManager::Instance().AdBoxTime(), 3);
}

TEST(AdsBoxTest, WhileTheBoxIsLockedNoneShowsEvenPastTheReset) {
    AdsBoxRig rig(false);
    rig.LoadScene();
    EXPECT_FALSE(rig.Shown()) << "a new player's box is out, but locked it stays hidden";
    rig.Tick(DateTime(2026, 3, 3, 6, 0, 0));
    EXPECT_FALSE(rig.Shown());
    rig.f.Seconds(5.f);
    EXPECT_EQ(rig.box->m_AdsBox->CurrentState(), "Idle") << "no shake either";
}

TEST(AdsBoxTest, ABoxOutAtARestartShowsAtOnceAndOneThatWasDueIsNotKept) {
    AdsBoxRig rig;
    rig.LoadScene();
    ASSERT_TRUE(rig.Shown());
    // The box is still out when the game stops. Showing it again costs nothing: the quota is 3
    // before and after the restart.
    rig.Stop();
    rig.Start();
    EXPECT_TRUE(rig.Shown());
    EXPECT_TRUE(rig.Shown(rig.box->m_BoxStandbyEffect));
    EXPECT_FALSE(rig.Shown(rig.box->m_BoxOpenEffect));
    EXPECT_EQ(AdsRewardManager::Instance().AdBoxTime(), 3);

    // A box comes due while the menu is away and the game stops before the scene takes it: the start's
    // own tick takes another unit of the quota for the box it shows.
    rig.TakeAway();
    rig.Stop();
    rig.now = rig.now.AddSeconds(1800);
    // Updates the manager directly, since Tick would also step the harness. The box falls due at
    // 10:30 with no scene loaded, which leaves m_IsCanRefresh set and takes the quota from 3 to 2;
    // the start below takes it to 1.
    AdsRewardManager::Instance().Update();
    ASSERT_TRUE(AdsRewardManager::Instance().m_IsCanRefresh);
    EXPECT_EQ(AdsRewardManager::Instance().AdBoxTime(), 2);
    rig.Start();
    EXPECT_TRUE(rig.Shown());
    EXPECT_EQ(AdsRewardManager::Instance().AdBoxTime(), 1);
    EXPECT_TRUE(AdsRewardManager::Instance().IsRefreshBox());
    EXPECT_FALSE(AdsRewardManager::Instance().m_IsCanRefresh);
}

TEST(AdsBoxTest, TheBoxShakesEveryFourSecondsFromTwoUntilTheOpeningStarts) {
    AdsBoxRig rig;
    rig.LoadScene();
    engine::Animator& animator = *rig.box->m_AdsBox;
    // The checks stand on both sides of the changes, counted from the scene's start: idle at 1.9
    // seconds, shaking at 2.1, idle again at 3.1 and shaking at 6.1.
    rig.f.Seconds(1.9f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    rig.f.Seconds(0.2f);
    EXPECT_EQ(animator.CurrentState(), "Shake");
    rig.f.Seconds(1.f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    rig.f.Seconds(3.f);
    EXPECT_EQ(animator.CurrentState(), "Shake");
    // Lets the second shake run out, so the opening starts from rest at 7.1 seconds.
    rig.f.Seconds(1.f);
    rig.Notify(UINotifyType::OpenAdsBox);
    EXPECT_TRUE(rig.box->IsStartOpen());
    rig.f.Seconds(0.1f);
    EXPECT_EQ(animator.CurrentState(), "Open");
    // Asks for a shake directly, without waiting for the next one due at 10 seconds. The trigger
    // must stay unset, so that no shake is left waiting behind the opening.
    rig.box->PlayShake();
    EXPECT_FALSE(animator.GetTrigger("Click")) << "no shake once the opening has started";
}

TEST(AdsBoxTest, ZoomingInHidesTheMenuAndOpensThePanelWhenTheCameraArrives) {
    AdsBoxRig rig;
    rig.menu.OpenMenu();
    rig.LoadScene();
    // A copy of the position, taken before the zoom. A reference could follow the camera and would
    // make the comparison after the way back worthless.
    const engine::Vector3 rest = rig.camera->Position();
    rig.Notify(UINotifyType::AdsBoxCameraLensZoom, {std::any(true)});
    EXPECT_TRUE(rig.box->IsOpen());
    EXPECT_FALSE(rig.menu.menu->UI->Visible());
    // The two waits put the arrival at 1.25 seconds between them: 1.2 is too early and 1.3 is past
    // it.
    rig.f.Seconds(1.2f);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsForm)) << "not before the camera's move of 1.25 s ends";
    rig.f.Seconds(0.1f);
    ASSERT_TRUE(rig.f.IsOpen(UIFormId::AdsForm));
    // m_Now holds the place near the box where the zoom ends. Position and angle are compared with
    // a small tolerance because the camera gets there by computed steps.
    const engine::Transform* near = rig.box->m_Now.Get();
    ASSERT_NE(near, nullptr);
    EXPECT_LT((rig.camera->Position() - near->Position()).Magnitude(), 0.001f);
    EXPECT_LT(engine::Quaternion::Angle(rig.camera->Rotation(), near->Rotation()), 0.1f);
    // A second zoom in while zoomed changes nothing.
    rig.Notify(UINotifyType::AdsBoxCameraLensZoom, {std::any(true)});
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::AdsForm));

    AdsForm* panel = rig.Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->State(), nullptr);
    EXPECT_EQ(panel->State()->SelectedIndex(), 0);
    // The way back: the panel's state turns to leaving, the box goes and its cool-down starts at once.
    auto* back = dynamic_cast<uikit::Button*>(panel->UI->FindByPath("btnReturn"));
    ASSERT_NE(back, nullptr);
    back->FireClick();
    // Checked before the step, so the state has to change within the click itself. What the box
    // does is checked after the step.
    EXPECT_EQ(panel->State()->SelectedIndex(), 1);
    rig.f.h.Step();
    EXPECT_FALSE(rig.box->IsOpen());
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(AdsRewardManager::Instance().IsRefreshBox());
    EXPECT_EQ(AdsRewardManager::Instance().AdBoxRefresh(), rig.now.AddSeconds(1800));
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::AdsForm)) << "the panel stays while the camera goes back";
    rig.f.Seconds(1.3f);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsForm));
    EXPECT_LT((rig.camera->Position() - rest).Magnitude(), 0.001f);
    EXPECT_TRUE(rig.menu.menu->UI->Visible()) << "the menu is back";
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(AdsBoxTest, TheOpeningGrantsADrawOfTheMenuBoxAndClosingTheRewardsTurnsTheCameraBack) {
    AdsBoxRig rig;
    rig.LoadScene();
    rig.Notify(UINotifyType::AdsBoxCameraLensZoom, {std::any(true)});
    rig.f.Seconds(1.3f);
    ASSERT_TRUE(rig.f.IsOpen(UIFormId::AdsForm));

    rig.Notify(UINotifyType::OpenAdsBox);
    // The opening clip sends two events: BoxOpen within the first 0.6 seconds swaps the standby
    // effect for the open one, and BoxOpenOk within the next second ends that effect. The reward
    // form is still absent between the two.
    rig.f.Seconds(0.6f);
    EXPECT_FALSE(rig.Shown(rig.box->m_BoxStandbyEffect)) << "the clip's BoxOpen came";
    EXPECT_TRUE(rig.Shown(rig.box->m_BoxOpenEffect));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::CommonGetRewardForm));
    rig.f.Seconds(1.f);
    EXPECT_FALSE(rig.Shown(rig.box->m_BoxOpenEffect)) << "and at its end BoxOpenOk";
    EXPECT_EQ(rig.box->m_AdsBox->CurrentState(), "Opened");
    auto* rewards =
        dynamic_cast<CommonGetRewardForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::CommonGetRewardForm));
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(rewards->Data(), nullptr);
    ASSERT_EQ(rewards->Data()->NewUIItemInfos.size(), 1u);
    const VOUIItemInfo& granted = rewards->Data()->NewUIItemInfos[0];
    // The expected log line is built from the item the form shows, since the draw is random. It
    // ties the two together: what the player sees is what was granted.
    EXPECT_TRUE(rig.f.h.log.Contains(engine::LogLevel::Debug, "道具获得：id=" + std::to_string(granted.ID) +
                                                                  " num=" + std::to_string(granted.Number()) +
                                                                  " 来源：广告随机宝箱获得"));
    EXPECT_TRUE(rig.box->IsStartOpen());

    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::CommonGetRewardForm);
    // Two steps, so that both the close and the zoom back that it fires have time to arrive.
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.box->IsStartOpen());
    EXPECT_FALSE(rig.box->IsOpen()) << "the close fired the zoom back";
    EXPECT_FALSE(rig.Shown());
    // The panel outlasts the reward form and goes when the camera has returned, as it does on the
    // way back without an opening.
    rig.f.Seconds(1.3f);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsForm));
}

TEST(AdsBoxTest, TheBoxPanelReportsItsOfferWhenARewardedVideoCanBeShown) {
    AdsBoxRig rig;
    ASSERT_NE(rig.f.sdk, nullptr);
    // The offer is reported when a video can be shown, so the test makes sure of that first.
    // Otherwise a count of zero below would say nothing about the panel.
    ASSERT_TRUE(rig.f.sdk->HasRewardedVideo());
    AdsForm* panel = rig.f.Open<AdsForm>(UIFormId::AdsForm);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->State()->SelectedIndex(), 0);
    const std::vector<std::string> debug = rig.f.h.log.TextsAt(engine::LogLevel::Debug);
    // Counts the debug lines that begin with the text, as find has to return 0, and expects
    // exactly one, so a panel that reported its offer twice would fail too.
    EXPECT_EQ(
        std::count_if(debug.begin(), debug.end(),
                      [](const std::string& t) { return t.find("Adshow: type 3, placement 广告宝箱") == 0; }),
        1);
    // The play button has no action: the panel stays, nothing is granted.
    auto* play = dynamic_cast<uikit::Button*>(panel->UI->FindByPath("btnPlay"));
    ASSERT_NE(play, nullptr);
    play->FireClick();
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::AdsForm));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::CommonGetRewardForm));
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

} // namespace
} // namespace game
