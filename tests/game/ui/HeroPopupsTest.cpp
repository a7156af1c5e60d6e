// The hero screens' pop-ups over the shipped forms and hero tables: the star-up result with its
// staggered banners and star skill, the floating gain labels, the breakthrough rewards' claim, the
// breakthrough confirmation and result, the weapon gallery's marks and the weapon star-up result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFormsRig.h"
#include "game/data/heroes/DRStarSkillLib.h"
#include "game/database/events/DBReceiveBreakthroughRewardEvent.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/VOAttributeInfo.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/role/BreakthroughRewardForm.h"
#include "game/ui/role/RoleLevelUpSuccessTipsForm.h"
#include "game/ui/role/RoleLevelUpSuccessTipsFormData.h"
#include "game/ui/role/RoleLevelUpTipsForm.h"
#include "game/ui/role/UpPropertyEffectController.h"
#include "game/ui/role/UpgradeSuccessTipsForm.h"
#include "game/ui/role/UpgradeSuccessTipsFormData.h"
#include "game/ui/role/WeaponStarUpSuccessTipsForm.h"
#include "game/ui/role/WeaponUpgradeGalleryData.h"
#include "game/ui/role/WeaponUpgradeGalleryForm.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace heropopups_test {

// Adds to the shared rig the star skill table and a record of the fly texts sent, so a test can
// see that a refusal was answered with one.
struct PopupsRig : uitest::GrowthFormsRig {
    std::vector<std::string> flown;

    PopupsRig() {
        f.LoadShippedTable<DRStarSkillLib>("StarSkillLib");
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
    }
    // Steps of 0.01 s, so times are met to the hundredth.
    void Wait(float s) { f.Seconds(s); }
};

// A missing node, a node of another type or a null root gives a marker with the path. Several
// tests expect an empty text, and without the marker a renamed node would satisfy them.
std::string Text(uikit::GComponent* root, const char* path) {
    auto* text = root != nullptr ? dynamic_cast<uikit::TextField*>(root->FindByPath(path)) : nullptr;
    return text != nullptr ? text->Text() : "<missing " + std::string(path) + ">";
}
// Pages start at 0, so -1 stands for a missing component or controller and cannot match an
// expected page.
int Page(uikit::GComponent* com, const char* controller) {
    uikit::Controller* c = com != nullptr ? com->GetController(controller) : nullptr;
    return c != nullptr ? c->SelectedIndex() : -1;
}
// A missing cell comes back as null, which Text and Page accept, so it shows up as a failed
// comparison. Calls made directly on the result need the item count checked first.
uikit::GComponent* Cell(uikit::ListView* list, int i) {
    uikit::GObject* cell = list != nullptr ? list->FindChildAt(i) : nullptr;
    return cell != nullptr ? cell->AsCom() : nullptr;
}
// Defence is optional and 0 by default, so two bags built without it do not differ there.
VOAttributeInfo Bag(float attack, float attackSpeed, float hp, float defense = 0.f) {
    VOAttributeInfo bag;
    bag.SetFloatValue(AttributeTypeEnum::ATTACK, attack);
    bag.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, attackSpeed);
    bag.SetFloatValue(AttributeTypeEnum::HP, hp);
    bag.SetFloatValue(AttributeTypeEnum::DEFENSE, defense);
    return bag;
}
std::vector<std::string> Titles(const std::vector<rolepopup::PropertyRow>& rows) {
    std::vector<std::string> titles;
    for (const auto& row : rows)
        titles.push_back(row.title);
    return titles;
}
// Hero 1001 at level 5, star 1, and the same hero at the new star (whose row's factor scales attack and
// HP) with the old level cap: attack and HP rise, the level cap and the attack speed stay.
std::vector<VONewRoleInfo> StarStepOfAttackAndHp(int newStar) {
    VONewRoleInfo before(1001, 5, 1, 1, 1, 1);
    VONewRoleInfo after = before;
    after.RoleStar = newStar;
    // The factor is doubled by hand rather than looked up, so attack and HP rise even when newStar
    // equals the old star 1, as in one case of the skill test. Copying the record first keeps the
    // other fields equal, the level cap among them.
    after.RoleStarFactor = before.RoleStarFactor * 2.f;
    // The forms take the pair by position: the hero before, then the hero after.
    return {before, after};
}

// ---- Star-up result ----

TEST(HeroPopupsTest, AHeroStarUpOfAttackAndHpShowsTwoBannersAttackFirstTheSecondCountingFromAThirdOfASecond) {
    PopupsRig rig;
    UpgradeSuccessTipsFormData data{
        .RoleId = 1001, .IsRole = true, .VORoleInfos = StarStepOfAttackAndHp(2), .VOWeaponInfos = {}};
    auto* form = rig.f.Open<UpgradeSuccessTipsForm>(UIFormId::UpgradeSuccessTipsForm, data);
    ASSERT_NE(form, nullptr);
    // Only the two values raised by the doubled factor get a row. The row order is also the banner
    // order, so index 1 below is HP.
    EXPECT_EQ(Titles(form->Rows()),
              (std::vector<std::string>{"text_role_attribute_attack", "text_role_attribute_hp"}));
    uikit::ListView* list = form->PropertyBannerList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemCount(), 2);
    uikit::GComponent* second = Cell(list, 1);
    EXPECT_TRUE(Cell(list, 0)->Visible());
    EXPECT_FALSE(second->Visible());
    // The old value is written when the form opens, while the new one stays empty until its count
    // starts.
    EXPECT_EQ(Text(second, "original"), rolepopup::FloatText(form->Rows()[1].original));
    rig.Wait(0.08f);
    EXPECT_FALSE(second->Visible()) << "the second banner waits 0.1 s";
    rig.Wait(0.04f);
    EXPECT_TRUE(second->Visible());
    rig.Wait(0.2f); // 0.32 s
    // The marker for missing nodes is not empty, so this also proves that the field exists.
    EXPECT_EQ(Text(second, "now"), "") << "its count starts 0.35 s after opening";
    rig.Wait(0.05f);
    EXPECT_NE(Text(second, "now"), "");
    rig.Wait(1.f);
    EXPECT_EQ(Text(second, "now"), std::to_string(static_cast<int>(form->Rows()[1].now)));
    EXPECT_EQ(Page(form->UI->ComponentByPath("qualityStarBanner"), "Ani"), 2);
}

TEST(HeroPopupsTest, TheNewStarsSkillShowsOnlyWhenItsStarRowNamesOne) {
    struct Case {
        int newStar;
        bool shown;
        std::string skill;
    };
    // Hero 1001's star 2 at phase 0 unlocks star skill 1; its star 1 unlocks none.
    for (const Case& c : {Case{2, true, "star_skill_des_1"}, Case{1, false, ""}}) {
        // Each case gets its own rig, so no open form or leftover event of the earlier case takes
        // part.
        PopupsRig rig;
        UpgradeSuccessTipsFormData data{.RoleId = 1001,
                                        .IsRole = true,
                                        .VORoleInfos = StarStepOfAttackAndHp(c.newStar),
                                        .VOWeaponInfos = {}};
        auto* form = rig.f.Open<UpgradeSuccessTipsForm>(UIFormId::UpgradeSuccessTipsForm, data);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->UI->FindByPath("Unluck")->Visible(), c.shown) << c.newStar;
        EXPECT_EQ(form->UI->FindByPath("StarData")->Visible(), c.shown) << c.newStar;
        if (c.shown) {
            EXPECT_EQ(Text(form->UI, "Unluck"), "text_role_unlock_1：");
            EXPECT_EQ(Text(form->UI, "StarData"), c.skill);
        }
    }
}

TEST(HeroPopupsTest, AStarStepListsOnlyTheChangedValuesInTheirOrder) {
    // Cap 10 to 12, attack speed 0.5 to 0.4 and HP 100 to 101 each give a row, attack 5 to 5 gives
    // none. A fall counts as well as a rise, and an HP step of 1 is enough, unlike in the
    // breakthrough result below.
    const auto rows = UpgradeSuccessTipsForm::PromoteRows(10, 12, Bag(5, 0.5f, 100), Bag(5, 0.4f, 101));
    EXPECT_EQ(Titles(rows),
              (std::vector<std::string>{"text_role_3_info_levellimt", "text_role_attribute_attackspeed",
                                        "text_role_attribute_hp"}));
    EXPECT_TRUE(UpgradeSuccessTipsForm::PromoteRows(10, 10, Bag(5, 1, 100), Bag(5, 1, 100)).empty());
}

TEST(HeroPopupsTest, AStarUpWithoutTheRecordsBeforeAndAfterLogsAndShowsNoBanner) {
    PopupsRig rig;
    // One record is given where two are needed, so the form must not index the second. It still
    // opens, with a log entry and no rows.
    UpgradeSuccessTipsFormData data{
        .RoleId = 1001, .IsRole = true, .VORoleInfos = {VONewRoleInfo(1001)}, .VOWeaponInfos = {}};
    auto* form = rig.f.Open<UpgradeSuccessTipsForm>(UIFormId::UpgradeSuccessTipsForm, data);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Rows().empty());
    EXPECT_TRUE(
        rig.f.h.log.Contains("UpgradeSuccessTipsForm: a hero star-up needs the hero before and after"));
}

// ---- Floating gain labels ----

TEST(HeroPopupsTest, GainsOfHpZeroAttackAndDefenceGiveTwoLabelsAttackFirstTruncated) {
    // The newer bag comes first. Attack gives 112.7 - 100 = 12.7, cut to 12, defence gives 13 - 10
    // = 3, and HP at 50 on both sides gives no label.
    const auto gains = UpPropertyEffectController::Gains(Bag(112.7f, 1, 50, 13), Bag(100, 1, 50, 10));
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[0].Upkey, "text_role_point_attack");
    EXPECT_EQ(gains[0].UpValue, "  +  12");
    EXPECT_EQ(gains[1].Upkey, "text_role_point_defense");
    EXPECT_EQ(gains[1].UpValue, "  +  3");
}

TEST(HeroPopupsTest, AGainLabelStaysTwoSecondsAndRemoveAllTakesLabelsAwayAtOnce) {
    PopupsRig rig;
    // The controller gets the panel as a raw pointer and nothing else here holds it, so this
    // shared pointer has to live through the whole test.
    auto panel = std::make_shared<uikit::GComponent>();
    UpPropertyEffectController effects;
    effects.AddUpEffect(panel.get(), {10, 20}, Bag(112.7f, 1, 50, 13), Bag(100, 1, 50, 10), false);
    EXPECT_EQ(panel->ChildCount(), 0) << "no label unless it is an upgrade";

    effects.AddUpEffect(panel.get(), {10, 20}, Bag(112.7f, 1, 50, 13), Bag(100, 1, 50, 10), true);
    // One call makes one child of the panel, and the two gains are lines in the list inside it.
    ASSERT_EQ(panel->ChildCount(), 1);
    auto* lines = dynamic_cast<uikit::ListView*>(panel->ChildAt(0)->AsCom()->FindByPath("PropertyEffect"));
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->ItemCount(), 2);
    // A line joins the key and the value exactly as Gains returns them, the two leading spaces
    // included.
    EXPECT_EQ(Text(Cell(lines, 0), "UpKey"), "text_role_point_attack  +  12");
    EXPECT_EQ(Text(Cell(lines, 1), "UpKey"), "text_role_point_defense  +  3");
    EXPECT_EQ(panel->ChildAt(0)->X(), 10.f);
    rig.Wait(1.95f);
    EXPECT_EQ(panel->ChildCount(), 1);
    rig.Wait(0.1f);
    EXPECT_EQ(panel->ChildCount(), 0) << "removed 2 s after it appeared";
    EXPECT_TRUE(effects.Labels().empty());

    // Only HP differs here, 2 against 1, so each of these calls makes a label with a single gain.
    effects.AddUpEffect(panel.get(), {0, 0}, Bag(1, 1, 2), Bag(1, 1, 1), true);
    rig.Wait(1.f);
    effects.AddUpEffect(panel.get(), {0, 0}, Bag(1, 1, 2), Bag(1, 1, 1), true);
    EXPECT_EQ(panel->ChildCount(), 2);
    effects.RemoveAllEffect();
    EXPECT_EQ(panel->ChildCount(), 0);
    effects.AddUpEffect(panel.get(), {0, 0}, Bag(1, 1, 2), Bag(1, 1, 1), true);
    // The first of the removed labels was due to go 2 s after it appeared, which falls inside this
    // wait (1 s + 1.5 s = 2.5 s). The label added last is due only at 3 s, so it must still be
    // there.
    rig.Wait(1.5f);
    EXPECT_EQ(panel->ChildCount(), 1) << "the first labels' pending removals take nothing else away";
}

// ---- Breakthrough rewards ----

TEST(HeroPopupsTest, AClaimTakesEveryClaimableRewardAndClosesAndReopenedTheFormListensOnce) {
    PopupsRig rig;
    NewRoleManager& roles = NewRoleManager::Instance();
    // Two activations make the first two rewards claimable and leave the third unearned, which are
    // pages 1 and 2 below; page 0 appears once a reward has been claimed.
    roles.ActivateBreakthroughReward(1001);
    roles.ActivateBreakthroughReward(1001);
    // The stock and the listener count are taken before the form opens, so the later checks are
    // differences and do not depend on what was already held or subscribed.
    const int points = ItemManager::Instance().GetItemNum(NewRoleManager::BreakthroughRewardItem);
    const int listenersBefore = rig.f.h.events->Count(DBReceiveBreakthroughRewardEvent::EventId());
    auto* form = rig.f.Open<BreakthroughRewardForm>(UIFormId::BreakthroughRewardForm,
                                                    roles.GetRoleBreakthroughRewardInfo(1001));
    ASSERT_NE(form, nullptr);
    uikit::ListView* list = form->RewardList();
    ASSERT_EQ(list->ItemCount(), 9);
    EXPECT_EQ(Page(Cell(list, 0), "receiveStatus"), 1);
    EXPECT_EQ(Page(Cell(list, 1), "receiveStatus"), 1);
    EXPECT_EQ(Page(Cell(list, 2), "receiveStatus"), 2);
    EXPECT_EQ(Text(Cell(list, 0), "num"), "1");
    EXPECT_EQ(Text(Cell(list, 0), "content"), "text_role_2_info_rewards");

    Cell(list, 2)->FireClick();
    rig.f.h.Step(2); // the answer, then its toast
    EXPECT_EQ(rig.flown, std::vector<std::string>{""}) << "a reward not yet earned is refused";
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::BreakthroughRewardForm));

    // A click on one claimable cell claims both: each gives 1, so the stock grows by 2 although
    // the first cell was never clicked.
    Cell(list, 1)->FireClick();
    rig.f.h.Step();
    rig.f.h.Step();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(NewRoleManager::BreakthroughRewardItem), points + 2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::BreakthroughRewardForm));
    // Closing has to give back the form's subscription; otherwise each reopening would add a
    // listener and one claim would be handled several times.
    EXPECT_EQ(rig.f.h.events->Count(DBReceiveBreakthroughRewardEvent::EventId()), listenersBefore);

    // The record is fetched again because the claim changed it, and the pointer is replaced
    // because the old one belongs to a closed form.
    form = rig.f.Open<BreakthroughRewardForm>(UIFormId::BreakthroughRewardForm,
                                              roles.GetRoleBreakthroughRewardInfo(1001));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(rig.f.h.events->Count(DBReceiveBreakthroughRewardEvent::EventId()), listenersBefore + 1);
    EXPECT_EQ(Page(Cell(form->RewardList(), 0), "receiveStatus"), 0);
}

TEST(HeroPopupsTest, ARewardRecordWithoutStoredStatesReadsEveryRewardNotYetEarned) {
    PopupsRig rig;
    // The record is built from the hero id alone, so the form cannot rely on a stored state being
    // there for each of the nine entries.
    auto* form =
        rig.f.Open<BreakthroughRewardForm>(UIFormId::BreakthroughRewardForm, VOBreakthroughRewardInfo(1001));
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Page(Cell(form->RewardList(), i), "receiveStatus"), 2) << i;
}

// ---- Breakthrough confirmation ----

TEST(HeroPopupsTest,
     TheConfirmationShowsTheCombatPowersAndHeldCountsInTheCompactFormAndConfirmRunsTheAction) {
    PopupsRig rig;
    // Adding the difference brings the stock to exactly 12500 whatever was held before. In the
    // compact form that is 12500 / 1000 = 12.5, cut to 12K, while the needed 10000 stays in plain
    // digits.
    ItemManager::Instance().AddItem(2001, 12500 - ItemManager::Instance().GetItemNum(2001), "测试");
    int confirmed = 0;
    // The action counts its runs through a reference to a local. The same data serves both
    // openings, first for cancel and then for confirm, so only the second may raise the count.
    RoleLevelUpTipsFormData data{.ShowType = 2,
                                 .RoleCEList = {120, 150},
                                 .ConsumeItemInfoList = {VOItemInfo(2001, 10000)},
                                 .ConfirmAction = [&confirmed] { ++confirmed; }};
    auto* form = rig.f.Open<RoleLevelUpTipsForm>(UIFormId::RoleLevelUpTipsForm, data);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form->UI, "BattleText.BattleNum1Text"), "120");
    EXPECT_EQ(Text(form->UI, "BattleText.BattleNum2Text"), "150");
    EXPECT_EQ(Text(form->UI, "skilltitle"), "text_role_4_info_skilltitle");
    ASSERT_EQ(form->CostList()->ItemCount(), 1);
    EXPECT_EQ(Text(Cell(form->CostList(), 0), "text"), "12K/10000");

    form->CancelBtn()->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleLevelUpTipsForm));

    form = rig.f.Open<RoleLevelUpTipsForm>(UIFormId::RoleLevelUpTipsForm, data);
    form->SureBtn()->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleLevelUpTipsForm));
}

TEST(HeroPopupsTest, AConfirmationWithoutBothCombatPowersLogsAndStillShowsTheCost) {
    PopupsRig rig;
    // An empty std::function throws when called, so the form has to test the action before running
    // it. The single combat power also shows that the cost list is filled in spite of the logged
    // error.
    RoleLevelUpTipsFormData data{.ShowType = 0,
                                 .RoleCEList = {120},
                                 .ConsumeItemInfoList = {VOItemInfo(2001, 10)},
                                 .ConfirmAction = {}};
    auto* form = rig.f.Open<RoleLevelUpTipsForm>(UIFormId::RoleLevelUpTipsForm, data);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(rig.f.h.log.Contains("战斗力列表数据不对！"));
    EXPECT_EQ(form->CostList()->ItemCount(), 1);
    form->SureBtn()->FireClick();
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleLevelUpTipsForm)) << "confirming without an action only closes";
}

// ---- Breakthrough result ----

TEST(HeroPopupsTest, TheResultListsALevelCapRiseAboveOneAnyAttackChangeAndHpOrSpeedChangesAboveOne) {
    struct Case {
        const char* what;
        int capAfter;
        VOAttributeInfo now;
        std::vector<std::string> titles;
    };
    // The thresholds are strict: a cap going from 10 to 11 or HP from 100 to 101 is left out,
    // while 10 to 20 and 100 to 102 are listed. Attack has no such threshold, so 10 to 10.5
    // counts. Apart from the last case, one value changes at a time, which keeps the rules apart.
    const VOAttributeInfo was = Bag(10, 1, 100);
    const Case cases[] = {
        {"cap +1", 11, Bag(10, 1, 100), {}},
        {"cap +10", 20, Bag(10, 1, 100), {"text_role_3_info_levellimt"}},
        {"attack +0.5", 10, Bag(10.5f, 1, 100), {"text_role_attribute_attack"}},
        {"HP +1", 10, Bag(10, 1, 101), {}},
        {"HP +2, speed +1.5",
         10,
         Bag(10, 2.5f, 102),
         {"text_role_attribute_attackspeed", "text_role_attribute_hp"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Titles(RoleLevelUpSuccessTipsForm::ChangedRows(10, c.capAfter, was, c.now)), c.titles)
            << c.what;
}

TEST(HeroPopupsTest, TheThirdResultRowShowsAtAFifthOfASecondAndCountsFromPointFourFive) {
    PopupsRig rig;
    std::vector<VONewRoleInfo> roles = StarStepOfAttackAndHp(2);
    // Raising the cap by 10 puts it over the threshold of this form, so it takes the first row and
    // HP becomes the third, the one watched here.
    roles[1].RoleMaxLevel = roles[0].RoleMaxLevel + 10;
    auto* form = rig.f.Open<RoleLevelUpSuccessTipsForm>(
        UIFormId::RoleLevelUpSuccessTipsForm,
        RoleLevelUpSuccessTipsFormData{.ShowType = 1, .VORoleInfoList = roles});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(Titles(form->Rows()),
              (std::vector<std::string>{"text_role_3_info_levellimt", "text_role_attribute_attack",
                                        "text_role_attribute_hp"}));
    EXPECT_EQ(Page(form->UI->ComponentByPath("mainPanel"), "showType"), 1);
    uikit::GComponent* third = Cell(form->PropertyList(), 2);
    rig.Wait(0.18f);
    EXPECT_FALSE(third->Visible());
    rig.Wait(0.04f);
    EXPECT_TRUE(third->Visible());
    rig.Wait(0.21f); // 0.43 s
    EXPECT_EQ(Text(third, "now"), "");
    rig.Wait(0.04f);
    EXPECT_NE(Text(third, "now"), "");
    rig.Wait(1.f);
    EXPECT_EQ(Text(third, "now"), std::to_string(static_cast<int>(form->Rows()[2].now)));
    // The dotted path goes into a nested component: the close button is a child of mainPanel, not
    // of the form's root.
    form->UI->FindByPath("mainPanel.close")->FireClick();
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleLevelUpSuccessTipsForm));
}

// ---- Weapon gallery and star-up result ----

TEST(HeroPopupsTest, TheGalleryMarksTheLookTheWeaponWearsAndLocksTheStarsNotReached) {
    struct Case {
        int weaponStar;
        // The weapon wears the highest entry star it has reached. Star 4 reaches 0, 1 and 3, so
        // index 2 is worn and only index 3, star 5, is locked. Star 2 reaches 0 and 1, so index 1
        // is worn and indexes 2 and 3 are locked.
        std::vector<int> equipped, locked;
    };
    // Entries stand for stars 0, 1, 3 and 5.
    const Case cases[] = {
        {4, {0, 0, 1, 0}, {0, 0, 0, 1}}, {0, {1, 0, 0, 0}, {0, 1, 1, 1}}, {2, {0, 1, 0, 0}, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        PopupsRig rig;
        VONewWeaponInfo weapon(1001);
        weapon.WeaponStar = c.weaponStar;
        auto* form = rig.f.Open<WeaponUpgradeGalleryForm>(
            UIFormId::WeaponUpgradeGallery,
            WeaponUpgradeGalleryData{.VoNewWeaponInfo = weapon, .roleId = 1001});
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->WeaponList()->ItemCount(), 4);
        std::vector<int> equipped, locked, sizes;
        for (int i = 0; i < 4; ++i) {
            equipped.push_back(Page(Cell(form->WeaponList(), i), "EquipCtrl"));
            locked.push_back(Page(Cell(form->WeaponList(), i), "UnlockCtrl"));
            sizes.push_back(Page(Cell(form->WeaponList(), i), "ColorAndSizeCtrl"));
        }
        EXPECT_EQ(equipped, c.equipped) << "weapon star " << c.weaponStar;
        EXPECT_EQ(locked, c.locked) << "weapon star " << c.weaponStar;
        // The size page goes by position alone and is the same for the three weapon stars.
        EXPECT_EQ(sizes, (std::vector<int>{0, 1, 2, 3}));
    }
}

TEST(HeroPopupsTest, AnEntrysUnlockTipsLightUpToItsStarAndATapShowsItsDetails) {
    PopupsRig rig;
    auto* form = rig.f.Open<WeaponUpgradeGalleryForm>(
        UIFormId::WeaponUpgradeGallery,
        WeaponUpgradeGalleryData{.VoNewWeaponInfo = VONewWeaponInfo(1001), .roleId = 1001});
    ASSERT_NE(form, nullptr);
    // Row n belongs to gallery entry n and has its first n tips lit, so the entry for star 0
    // lights none and the one for star 5 lights all three.
    const std::vector<std::vector<int>> lit = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    for (int entry = 0; entry < 4; ++entry) {
        uikit::ListView* tips = form->Entry(entry)->Details()->UnlockTipsList();
        std::vector<int> pages;
        for (int i = 0; i < 3; ++i)
            pages.push_back(Page(Cell(tips, i), "UnlockCtrl"));
        EXPECT_EQ(pages, lit[static_cast<size_t>(entry)]) << "entry " << entry;
    }
    // The key ends in the weapon id and a star; the second tip stands for star 3.
    EXPECT_EQ(Text(Cell(form->Entry(1)->Details()->UnlockTipsList(), 1), "text"), "text_sp_weapon_1001_3");
    uikit::GComponent* first = Cell(form->WeaponList(), 1);
    EXPECT_EQ(Page(first, "ShowDetailsCtrl"), 0);
    first->FireClick();
    EXPECT_EQ(Page(first, "ShowDetailsCtrl"), 1);
    EXPECT_EQ(Text(first, "WeaponText"), "text_name_weapon_1001");
}

TEST(HeroPopupsTest, TheWeaponStarUpResultCountsToTheNewLevelCapFromTheOldOne) {
    PopupsRig rig;
    VONewWeaponInfo weapon(1001, 1, 2, 0);
    auto* form = rig.f.Open<WeaponStarUpSuccessTipsForm>(
        UIFormId::WeaponStarUpSuccessTipsForm,
        WeaponStarUpSuccessTipsFormData{.RoleId = 1001, .BeforeLvLimit = 6, .WeaponInfo = weapon});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form->UI, "PropertyItem.original"), "6");
    // The new value stays empty until the count begins, and a second later it has reached the cap
    // held by the weapon record.
    EXPECT_EQ(Text(form->UI, "PropertyItem.now"), "");
    EXPECT_EQ(Page(form->UI->ComponentByPath("StarBanner"), "Ani"), 2);
    rig.Wait(1.f);
    EXPECT_EQ(Text(form->UI, "PropertyItem.now"), std::to_string(weapon.WeaponMaxLevel));

    // The form is closed and a step run before it is opened again, so the second opening starts
    // from its own data.
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::WeaponStarUpSuccessTipsForm);
    rig.f.h.Step();
    rig.f.Open<WeaponStarUpSuccessTipsForm>(
        UIFormId::WeaponStarUpSuccessTipsForm,
        WeaponStarUpSuccessTipsFormData{.RoleId = 1001, .BeforeLvLimit = 6, .WeaponInfo = std::nullopt});
    EXPECT_TRUE(rig.f.h.log.Contains("界面武器数据为空！"));
}

} // namespace heropopups_test
} // namespace game
