// The hero page: the profession tabs, the owned and not-owned lists with their order and visibility,
// the entry animation of an opening, the taps into the hero cultivation form and the red dots.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GrowthFormsRig.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/role/RoleForm.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Stage.h"

namespace game {
namespace {

// The function unlocks and the first-purchase gift as a test sets them.
struct HeroListTargets : IGetWayTargets {
    bool IsUnlocked(GetWayFunction function) const override { return unlocked.contains(function); }
    int DailyMissionState(int) const override { return 0; }
    bool OpenChapterBattle(int) override { return false; }
    void OpenDailyMissionDetails(int) override {}
    void SetMallTarget(int, int) override {}
    void OpenMenuPage(MenuPanelIndexEnum) override {}
    // Gift ids other than 2001 answer false whatever the flag says, so firstGiftOnSale speaks for
    // that one gift.
    bool HasFirstGift(int giftId) const override { return giftId == 2001 && firstGiftOnSale; }

    // Membership means unlocked. A function left out of the set counts as locked, so an empty set
    // locks them all.
    std::set<GetWayFunction> unlocked;
    bool firstGiftOnSale = true;
};

// The SDK with its purchase switch as a test sets it.
struct HeroListSDK : SDKComponent {
    bool GetInpSwitch() const override { return on; }
    bool on = true;
};

// A rig for the hero page with settable unlocks and purchase switch. It records the red dots now
// bound and the data with which the cultivation form was opened, so the tests can judge taps and
// bindings without looking inside other forms.
struct HeroListRig : uitest::GrowthFormsRig {
    HeroListTargets targets;
    HeroListSDK* sdk = nullptr;
    // Red dots by id. Unbinding erases the entry, so the map holds what is bound at the moment and
    // not a history.
    std::map<int, uikit::GObject*> dots;
    // One entry per opening of the cultivation form, oldest first. Nothing clears it between taps,
    // which is why LastCultivate reads the back.
    std::vector<std::any> cultivateData;

    HeroListRig() {
        sdk = &f.h.root->AddComponent<HeroListSDK>();
        GameEntry::SetSDK(sdk);
        // With purchases on, these two unlocks put heroes 1002 and 1004 among the not-owned ones,
        // which the tab test counts on.
        targets.unlocked = {GetWayFunction::Vip, GetWayFunction::FirstCharge};
        RedTagBinding::SetHandlers(
            {[this](int id, uikit::GObject* obj) { dots[id] = obj; }, [this](int id) { dots.erase(id); }});
        // The event arrives for other forms too, so the asset name picks out the cultivation form.
        // The user data is copied, because the tests read it after the event has been handled.
        f.h.events->Subscribe(
            fw::FormOpenedEvent::EventId(),
            fw::EventHandler::Bind(this, "cultivate", [this](void*, const fw::GameEventArgs& e) {
                const auto& opened = static_cast<const fw::FormOpenedEvent&>(e);
                if (opened.UIFormAssetName.find("RoleEquipCultivateForm") != std::string::npos)
                    cultivateData.push_back(opened.UserData);
            }));
    }
    // The handlers are static and capture this rig. Left in place, they would write into a
    // destroyed map when a later test binds a dot.
    ~HeroListRig() { RedTagBinding::SetHandlers({}); }

    RoleForm* Open() { return f.Open<RoleForm>(UIFormId::RoleForm); }
    // Makes a hero owned, or just resets level and star if it already is, so a test can call it
    // again for the same hero. It writes to the manager's singleton and not to an open form: call
    // it before Open, or follow it with UpdateUI.
    static void Own(int roleId, int level, int star) {
        NewRoleManager& heroes = NewRoleManager::Instance();
        if (!heroes.IsRoleUnlock(roleId)) heroes.RoleUnlock(roleId, "测试");
        heroes.GetDBRoleInfo(roleId)->roleLevel = level;
        heroes.GetDBRoleInfo(roleId)->roleStar = star;
    }
    static std::vector<int> Ids(const std::vector<VONewRoleInfo>& list) {
        std::vector<int> ids;
        for (const VONewRoleInfo& role : list)
            ids.push_back(role.RoleId);
        return ids;
    }
    // A tap, and the frames the form it opens takes to show.
    bool Tap(const std::string& path) {
        const bool landed = f.h.stage->Click("RoleForm." + path);
        f.h.Step(2);
        return landed;
    }
    RoleEquipCultivateFormData LastCultivate() const {
        // Needs at least one recorded opening, since back() on an empty vector is undefined. A
        // payload of another type throws bad_any_cast and fails the test.
        return std::any_cast<RoleEquipCultivateFormData>(cultivateData.back());
    }
};

TEST(RoleFormTest, EachTabFiltersBothListsByItsProfession) {
    HeroListRig rig;
    RoleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* tab;
        // The filter is the profession NowType reports, the page is the tab bar's controller
        // index. They differ: btn4 filters by 1 but sits on page 3.
        int filter, page;
        std::vector<int> owned, locked;
    };
    // btn1 comes last on purpose: after three narrowed lists it must bring back the heroes of all
    // professions, 1001 as owned and 1002 and 1004 as not owned.
    const Case cases[] = {
        {"btn2", 2, 1, {}, {1002}},
        {"btn3", 3, 2, {}, {1004}},
        {"btn4", 1, 3, {1001}, {}},
        {"btn1", 0, 0, {1001}, {1002, 1004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(rig.Tap(std::string("tabBar.") + c.tab));
        EXPECT_EQ(form->NowType(), c.filter);
        EXPECT_EQ(form->UI->ComponentByPath("tabBar")->ControllerAt(0)->SelectedIndex(), c.page);
        EXPECT_EQ(HeroListRig::Ids(form->UnlockRoleInfoList()), c.owned);
        EXPECT_EQ(HeroListRig::Ids(form->LockRoleInfoList()), c.locked);
        // The title over the not-owned heroes follows the filtered list, so on btn4, where that
        // list is empty, it goes to page 0.
        EXPECT_EQ(form->UI->ComponentByPath("List")->GetController("titleShow")->SelectedIndex(),
                  c.locked.empty() ? 0 : 1);
    }
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(RoleFormTest, OwnedHeroesGoByLevelAndStarDescendingThenById) {
    HeroListRig rig;
    // All three share level 5, so the star decides first: 1002 has 3 and leads. 1001 and 1004 tie
    // on both and fall back to the smaller id.
    HeroListRig::Own(1001, 5, 2);
    HeroListRig::Own(1002, 5, 3);
    HeroListRig::Own(1004, 5, 2);
    RoleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(HeroListRig::Ids(form->UnlockRoleInfoList()), (std::vector<int>{1002, 1001, 1004}));
    auto* list = dynamic_cast<uikit::ListView*>(form->UI->FindByPath("List.unlockedList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->ChildAt(0)->Name(), "Role_1002");
    EXPECT_EQ(list->ChildAt(2)->Name(), "Role_1004");

    // Level outweighs star: at level 7 with one star, 1004 passes 1002 at level 5 with three.
    // UpdateUI rebuilds the lists from the changed data.
    HeroListRig::Own(1004, 7, 1);
    form->UpdateUI(0);
    EXPECT_EQ(HeroListRig::Ids(form->UnlockRoleInfoList()), (std::vector<int>{1004, 1002, 1001}));
}

TEST(RoleFormTest, HeroesNotOwnedShowOnlyWhenTheirOfferIsThere) {
    struct Case {
        const char* name;
        bool purchases;
        std::set<GetWayFunction> unlocked;
        bool giftOnSale;
        std::map<int, bool> shown;
    };
    // Ownership plays no part in this rule. 1001 is asked about too and follows DaricGift, even
    // with purchases off, while 1003 shows with purchases off and none of the listed functions
    // helping it.
    const Case cases[] = {
        {"purchases off hide the purchase heroes",
         false,
         {GetWayFunction::Vip, GetWayFunction::FirstCharge, GetWayFunction::OmegaGift},
         false,
         {{1002, false},
          {1004, false},
          {1005, false},
          {1007, false},
          {1009, false},
          {1010, false},
          {1018, false},
          {1001, false},
          {1003, true}}},
        {"the gift hero waits for its gift's function only",
         false,
         {GetWayFunction::DaricGift},
         false,
         {{1001, true}, {1002, false}}},
        {"purchases on show each hero with its function",
         true,
         {GetWayFunction::Vip, GetWayFunction::OmegaGift},
         true,
         {{1002, true},
          {1009, true},
          {1004, false},
          {1005, true},
          {1007, true},
          {1018, true},
          {1010, false}}},
        {"the first-gift hero once the gift is sold out",
         true,
         {GetWayFunction::FirstCharge},
         false,
         {{1010, true}, {1004, true}, {1002, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case keeps one case's switches out of the next. The assignments below
        // replace the constructor's defaults, and no form is opened because the rule is a static
        // function.
        HeroListRig rig;
        rig.sdk->on = c.purchases;
        rig.targets.unlocked = c.unlocked;
        rig.targets.firstGiftOnSale = c.giftOnSale;
        for (const auto& [roleId, shown] : c.shown)
            EXPECT_EQ(RoleForm::IsLockRoleShown(roleId), shown) << roleId;
    }
}

TEST(RoleFormTest, WithNoHeroToShowTheTitleHidesAndNoLockedDotIsBound) {
    HeroListRig rig;
    rig.sdk->on = false;
    RoleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->LockRoleInfoList().empty());
    EXPECT_EQ(form->UI->ComponentByPath("List")->GetController("titleShow")->SelectedIndex(), 0);
    const std::vector<int>& all = NewRoleManager::Instance().GetAllRoleId();
    ASSERT_EQ(all.front(), 1001);
    // The owned hero's list dot (index 0, kind 400) on its cell, and no kind 401 anywhere.
    ASSERT_EQ(rig.dots.size(), 1u);
    // Checked before the lookup below, because operator[] on a missing id would insert a null
    // object and the Path call would go through it.
    ASSERT_TRUE(rig.dots.contains(10400));
    EXPECT_EQ(rig.dots[10400]->Path(),
              form->UI->FindByPath("List.unlockedList.Role_1001.effect.effect")->Path());

    rig.sdk->on = true;
    // With purchases back on, the not-owned heroes have their offers again, yet the count of dots
    // must stay at one.
    form->UpdateUI(0);
    EXPECT_EQ(rig.dots.size(), 1u) << "a rebuild alone binds nothing new";
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RoleForm);
    rig.f.h.Step();
    EXPECT_TRUE(rig.dots.empty()) << "closing unbinds every dot";
}

TEST(RoleFormTest, TheEntryAnimationPlaysOnlyAtOpeningOneCellAfterAnother) {
    HeroListRig rig;
    // A second owned hero gives the list two cells, so their start times can be compared.
    HeroListRig::Own(1002, 3, 1);
    RoleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    auto* list = dynamic_cast<uikit::ListView*>(form->UI->FindByPath("List.unlockedList"));
    uikit::GObject* first = list->ChildAt(0);
    uikit::GObject* second = list->ChildAt(1);
    // The first cell fades in from 0.03 s, the second from 0.06 s.
    EXPECT_FLOAT_EQ(first->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(first->ScaleX(), 0.5f);
    int steps = 0;
    // Steps of 0.005 s are finer than the 0.03 s between cells, so the loop ends shortly after the
    // first cell starts, while the second is still waiting. The limit of 100 steps, half a second,
    // makes an animation that does not start fail below instead of hanging.
    while (first->Alpha() == 0.f && steps < 100) {
        rig.f.h.engine.Frames().Step(0.005f);
        ++steps;
    }
    EXPECT_GT(first->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(second->Alpha(), 0.f) << "the second cell waits 0.03 s longer";
    rig.f.Seconds(0.2f, 0.005f);
    EXPECT_FLOAT_EQ(first->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(second->ScaleX(), 1.f);

    ASSERT_TRUE(rig.Tap("tabBar.btn1"));
    // The cells are fetched by index again, since the tap rendered the list anew and the earlier
    // pointers need not be its cells.
    EXPECT_FLOAT_EQ(list->ChildAt(0)->Alpha(), 1.f) << "a tab tap re-renders at full scale and alpha";
    EXPECT_FLOAT_EQ(list->ChildAt(1)->ScaleX(), 1.f);
}

TEST(RoleFormTest, AnOwnedTapOpensCultivationOverTheFilteredHeroesAndALockedOneAPreview) {
    HeroListRig rig;
    HeroListRig::Own(1002, 3, 1);
    RoleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(rig.Tap("List.unlockedList.Role_1001"));
    ASSERT_EQ(rig.cultivateData.size(), 1u);
    EXPECT_EQ(rig.LastCultivate().RoleId, 1001);
    EXPECT_EQ(rig.LastCultivate().InterfaceSource, 0);
    // The list keeps the order shown on the page, level first, and not the order of ids: 1002 at
    // level 3 stands before 1001.
    EXPECT_EQ(rig.LastCultivate().RoleList, (std::vector<int>{1002, 1001}));
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RoleEquipCultivateForm);
    rig.f.h.Step();

    ASSERT_TRUE(rig.Tap("tabBar.btn2"));
    ASSERT_TRUE(rig.Tap("List.unlockedList.Role_1002"));
    EXPECT_EQ(rig.LastCultivate().RoleList, (std::vector<int>{1002})) << "only the heroes of the tab";
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RoleEquipCultivateForm);
    rig.f.h.Step();

    ASSERT_TRUE(rig.Tap("tabBar.btn3"));
    ASSERT_TRUE(rig.Tap("List.lockedList.Role_1004"));
    EXPECT_EQ(rig.LastCultivate().RoleId, 1004);
    // Source 2 marks the preview of a hero not owned, against 0 for an owned one above.
    EXPECT_EQ(rig.LastCultivate().InterfaceSource, 2);
    EXPECT_EQ(rig.LastCultivate().RoleList, (std::vector<int>{1004}));
}

} // namespace
} // namespace game
