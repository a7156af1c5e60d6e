// The finish form on screen: the base texts and pages by mode and result, the experience bar over the
// levels gained, the ad-removal banner, the follow-up after the celebration, the pause and the sound
// while it is open, and how it leaves or plays again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/SoundExtension.h"
#include "game/database/events/DBPermanentAdFreeGiftEvent.h"
#include "game/entity/BattleTimerManager.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/FinishRig.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ProgressBar.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {
namespace {

using finishtest::Cell;
using finishtest::FinishRig;
using finishtest::Stage;
using Result = BattleFinishResultEnum;
using Mode = BattleModeEnum;

std::string TextOf(FinishForm& form, const char* path) {
    auto* text = dynamic_cast<uikit::TextField*>(form.UI->ChildByPath(path));
    return text != nullptr ? text->Text() : "<none>";
}

// Collects the notification types in the order they arrive, from its construction on, so it has to
// exist before the click under test. The handler captures this, so the object must not be copied
// or moved.
struct Notifications {
    std::vector<UINotifyType> seen;
    explicit Notifications(FinishRig& rig) {
        rig.f.h.events->Subscribe(
            UINotifyEventArgs::EventId(),
            fw::EventHandler::Bind(&seen, "notify", [this](void*, const fw::GameEventArgs& e) {
                seen.push_back(static_cast<const UINotifyEventArgs&>(e).NotifyType);
            }));
    }
};

TEST(FinishFormTest, ASpiderFinishShowsTheSweepTipsForTwoRealSecondsAndLongBattlesReadFifteenMinutes) {
    FinishRig rig;
    BattleTimerManager& timer = BattleTimerManager::Instance();
    timer.Init();
    timer.StartPassTime();
    // Sixteen minutes of battle, one more than the form shows: the text stops at 15:00.
    timer.Update(16 * 60.f, 16 * 60.f);
    BattleUIManager::Instance().KillEnemyNum = 45;
    FinishForm* form = rig.Open(Mode::SPIDER, Result::MISSION_SUCESS, Stage(1011, 1, {Cell(1001, 10)}));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(*form, "time"), "15:00");
    EXPECT_EQ(TextOf(*form, "enemyNum.text"), "45");
    uikit::GObject* tips = form->UI->Child("MoppingUpTips");
    EXPECT_TRUE(tips->Visible());
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused()) << "the form pauses the game once open";
    // The game is paused by now, so the tips can disappear between 1.9 s and 2.1 s only if they
    // run on unscaled time.
    rig.Seconds(1.9f);
    EXPECT_TRUE(tips->Visible());
    rig.Seconds(0.2f);
    EXPECT_FALSE(tips->Visible());
}

TEST(FinishFormTest, DefeatsWithoutRewardsShowThePlainDefeatAndChapterDefeatsTheirRewards) {
    struct Case {
        Mode mode;
        int page;
        const char* opening;
    };
    // All five modes get the same stage and the same result, so the difference in page and opening
    // animation comes from the mode alone.
    const Case cases[] = {{Mode::SPIDER, FinishForm::PageDefeat, "OpenAni_1"},
                          {Mode::STORY, FinishForm::PageDefeat, "OpenAni_1"},
                          {Mode::MINIGUN, FinishForm::PageDefeat, "OpenAni_1"},
                          {Mode::RUNAWAY, FinishForm::PageDefeat, "OpenAni_1"},
                          {Mode::CHAPTER, FinishForm::PageDefeatRewards, "OpenAni_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.mode));
        FinishRig rig;
        FinishForm* form = rig.Open(c.mode, Result::ROLE_ALL_DEAD, Stage(1011, 3, {}, {Cell(1001, 20)}));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Page(), c.page);
        EXPECT_TRUE(form->UI->GetTransition(c.opening)->IsPlaying());
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

TEST(FinishFormTest, TheTrialHidesTheKillsShowsTheLayerAndItsChallengeButtonLeaves) {
    FinishRig rig;
    Notifications notes(rig);
    rig.StartTrialLand(1);
    FinishForm* form = rig.Open(Mode::ROADOFTRIAL, Result::ROLE_ALL_DEAD, Stage(1011, 1, {}));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->UI->Child("enemyNum")->Visible());
    EXPECT_EQ(form->UI->GetController("trialLand")->SelectedIndex(), 1);
    EXPECT_TRUE(form->UI->Child("trialLandLayer")->IsShown());
    // In the trial this button asks for the menu, where a chapter's asks for a rechallenge. The
    // form stays open after it.
    form->UI->Child("ChallengeAgainButton")->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(notes.seen, (std::vector<UINotifyType>{UINotifyType::BackToMenu}));
    EXPECT_TRUE(form->IsExitBattle());
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::FinishForm)) << "the battle procedure closes it on its way out";
    // A second way out is tried after the first. The count of notifications stays at one because
    // the form already knows that it is leaving.
    form->UI->Child("ContinueBtn")->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(notes.seen.size(), 1u) << "leaving is asked once";
}

TEST(FinishFormTest, ChallengeAgainRestartsClosesAndGivesTheGameItsSpeedAndSoundBack) {
    struct Case {
        const char* name;
        bool playerMuted;
    };
    for (const Case& c : {Case{"sound on", false}, Case{"sound muted by the player", true}}) {
        SCOPED_TRACE(c.name);
        FinishRig rig;
        Notifications notes(rig);
        // The stored setting and the three sound groups are brought into line before the form
        // opens, as they would be for a player with this choice.
        rig.setting->SetBool(SettingManager::SoundMutedKey, c.playerMuted);
        for (const char* group : {"Sound", "EnvSound", "ZombieSound"})
            SoundExtension::Mute(*rig.sound, group, c.playerMuted);
        FinishForm* form = rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 3, {}));
        ASSERT_NE(form, nullptr);
        // Holds in both cases while the form is open. Closing must then restore the player's
        // choice and not simply unmute: the second case has to stay silent.
        EXPECT_TRUE(SoundExtension::IsMuted(*rig.sound, "Sound"));
        form->UI->Child("ChallengeAgainButton")->FireClick();
        rig.f.h.Step();
        EXPECT_EQ(notes.seen, (std::vector<UINotifyType>{UINotifyType::Rechallenge}));
        EXPECT_FALSE(rig.f.IsOpen(UIFormId::FinishForm));
        EXPECT_FALSE(GameEntry::Base()->IsGamePaused());
        for (const char* group : {"Sound", "EnvSound", "ZombieSound"})
            EXPECT_EQ(SoundExtension::IsMuted(*rig.sound, group), c.playerMuted) << group;
    }
}

TEST(FinishFormTest, TwoLevelsGainedFillTheBarTwiceBeforeTheLastFillAndCountTheLevelUp) {
    FinishRig rig;
    // 350 experience from level 1: 100 to level 2, 200 to level 3, 50 of 300 left.
    FinishForm* form =
        rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 3, {Cell(4001, 350)}, {}, 0));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->UpLevel(), 2);
    auto* bar = dynamic_cast<uikit::ProgressBar*>(form->UI->ChildByPath("ExpPanel.ExpProgress"));
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> levels;
    int fullFills = 0;
    bool wasFull = false;
    // Samples six seconds in steps of 0.01 s. A level is noted when the text changes, and empty
    // text is skipped.
    for (int i = 0; i < 600; ++i) {
        rig.f.h.engine.Frames().Step(0.01f);
        const std::string level = TextOf(*form, "ExpPanel.LevelText");
        if (!level.empty() && (levels.empty() || levels.back() != level)) levels.push_back(level);
        const bool full = bar->Value() >= bar->Max() - 1e-6;
        // Counts the moment the bar becomes full, not the frames it stays full, so a bar that
        // rests at its end counts once. The small tolerance allows for rounding.
        if (full && !wasFull) ++fullFills;
        wasFull = full;
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(fullFills, 2);
    // 50 of 300 is a sixth of the way, measured from the bar's lowest shown value and not from
    // zero.
    EXPECT_NEAR(bar->Value(), form->MinProgressValue() + form->MaxProgressValue() * 50 / 300, 1e-4);
    EXPECT_EQ(TextOf(*form, "ExpPanel.ExpAddText"), "+350");
    EXPECT_EQ(TextOf(*form, "ExpPanel.ExpNumText"), "50/300");
}

TEST(FinishFormTest, AdRemovalBoughtFromTheBannerGivesTheDoubleAtOnce) {
    FinishRig rig;
    VipManager::Instance().GetDBData()->CurrentVipId = 10002;
    VipManager::Instance().GetDBData()->CurrentVipGrade = 1;
    // This manager is shared beyond the test, so the unlock is switched off again on the last
    // line.
    FunctionUnlockManager::Instance().SetIsPermanentAdFreeGiftUnlock(true);
    FinishForm* form = rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 1, {Cell(1001, 100)}));
    ASSERT_NE(form, nullptr);
    rig.Seconds(1.5f);
    EXPECT_TRUE(form->UI->Child("SkipBtn")->Visible());
    // Ad removal is in force before the event announces it, so a handler that checks it finds it
    // already set. The step after the event lets it be delivered before the checks.
    rig.f.SetAdRemoval(true);
    rig.f.h.events->Fire(nullptr, DBPermanentAdFreeGiftEvent::Create(DBResponseResultEnum::SUCCESS, ""));
    rig.f.h.Step();
    EXPECT_FALSE(form->UI->Child("SkipBtn")->Visible());
    EXPECT_TRUE(form->IsGetDoubleReward());
    // The newest grant must be the doubled reward of stage 1011, given without a press on the
    // double button.
    EXPECT_EQ(form->Grants().back().label, "关卡1011双倍奖励");
    FunctionUnlockManager::Instance().SetIsPermanentAdFreeGiftUnlock(false);
}

TEST(FinishFormTest, WithoutTheLastCelebrationEffectTheDoubleButtonAndThenReceiveStillShow) {
    std::string rows = uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIEffect.txt");
    const std::string shipped = "\t10037\t结算烟花3\tUI/FinishFire3";
    // Stops the test if the shipped row has changed. Without a match the replacement below would
    // throw.
    ASSERT_NE(rows.find(shipped), std::string::npos);
    // Swaps the path of one effect for one that does not exist and leaves its id and name, so the
    // table still has the row but the effect cannot load.
    rows.replace(rows.find(shipped), shipped.size(), "\t10037\t结算烟花3\tUI/NotThere");
    FinishRig rig(rows);
    FinishForm* form = rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 1, {Cell(1001, 100)}));
    ASSERT_NE(form, nullptr);
    uikit::GObject* receive = form->UI->Child("Receive");
    // At 0.7 s the double button is up and Receive is still hidden, and at 1.7 s both have had
    // their turn. The missing third effect must not hold up that sequence, while the first one
    // plays once as usual.
    rig.Seconds(0.7f);
    EXPECT_EQ(form->EffFire(2), nullptr);
    ASSERT_NE(form->EffFire(0), nullptr);
    EXPECT_EQ(form->EffFire(0)->PlayCount(), 1);
    EXPECT_TRUE(form->DoubleButton()->Visible());
    EXPECT_FALSE(receive->Visible());
    rig.Seconds(1.f);
    EXPECT_TRUE(receive->Visible());
}

} // namespace
} // namespace game
