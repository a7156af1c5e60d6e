// The shared reward form: entries appear one by one on unscaled time and the form closes only after
// the last; the doubling and the extra offer append their copies marked 3 and reveal only those; the
// offer buttons show what pays for them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/LocalizationComponent.h"
#include "game/data/heroes/DRItem.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/CommonGetRewardForm.h"
#include "game/ui/PropItem.h"
#include "game/ui/RewardItemList.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The vip flag decides whether doubling copies the entry. PropSituation keeps its default 0, which
// tells originals from copies marked 3.
VOUIItemInfo Item(int id, long long num, bool vip = false) {
    VOUIItemInfo info(id, num, UIItemTypeEnum::OtherItem);
    info.IsVip = vip;
    return info;
}

// A statu of 1 offers the doubling, 2 the extra draw and 0 neither. The form works on this same
// shared object, so the tests read its changes back through their own pointer.
std::shared_ptr<CommonGetRewardFormData> Data(std::vector<VOUIItemInfo> items, int statu = 0) {
    auto data = std::make_shared<CommonGetRewardFormData>();
    data->OriginUIItemInfos = std::move(items);
    data->PanelStatu = statu;
    data->RewardSource = "测试奖励";
    return data;
}

struct RewardFormFixture : ::testing::Test {
    uitest::FormsHarness f;
    CommonGetRewardForm* form = nullptr;

    void SetUp() override { f.LoadShippedTable<DRItem>("Item"); }
    void Open(const std::shared_ptr<CommonGetRewardFormData>& data) {
        // The any must hold exactly this shared_ptr type, since any_cast does no conversions.
        form = f.Open<CommonGetRewardForm>(UIFormId::CommonGetRewardForm, std::any(data));
        ASSERT_NE(form, nullptr);
    }
    std::vector<bool> Visible() {
        std::vector<bool> shown;
        // One flag per cell in list order. A cell that does not exist counts as hidden, so the
        // result keeps the length of the list.
        for (PropItem* cell : form->CurrentPanel().Cells())
            shown.push_back(cell != nullptr && cell->Component()->Visible());
        return shown;
    }
};

TEST_F(RewardFormFixture, TapsBeforeTheLastItemHasAppearedDoNotCloseAndTheCallbackRunsOnClose) {
    int closed = 0;
    auto data = Data({Item(1001, 10), Item(1002, 5), Item(1010, 1)});
    // Counting the calls shows both that the early tap does not run the callback and that closing
    // runs it once.
    data->CallBack = [&] { ++closed; };
    Open(data);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false}));
    f.Seconds(0.25f);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false})) << "the first appears after 0.2 s";
    form->OnCloseClick();
    // Gives a wrongly accepted close a frame to take effect before the form is checked.
    f.h.Step();
    EXPECT_TRUE(f.IsOpen(UIFormId::CommonGetRewardForm));
    EXPECT_FALSE(form->CurrentPanel().IsAniOver());
    // Game time stopped: the reveal runs on unscaled time.
    f.h.engine.Frames().SetTimeScale(0.f);
    // This makes 0.55 s since opening, enough for all three entries although scaled time stands
    // still.
    f.Seconds(0.3f);
    f.h.engine.Frames().SetTimeScale(1.f);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(form->CurrentPanel().IsAniOver());
    EXPECT_TRUE(form->CurrentPanel().Tips()->Visible());
    EXPECT_EQ(closed, 0);
    form->OnCloseClick();
    f.h.Step();
    EXPECT_FALSE(f.IsOpen(UIFormId::CommonGetRewardForm));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(f.h.stage->LookupMisses().empty());
}

// The form refuses to close until IsAniOver is true, so a list without entries must also finish or
// it could not be dismissed. It does so between 0.15 s and 0.25 s, around the same 0.2 s delay as
// a first entry.
TEST_F(RewardFormFixture, AnEmptyListStillEndsItsRevealAfterTheDelay) {
    Open(Data({}));
    EXPECT_EQ(form->CurrentPanel().ItemList()->ItemCount(), 0);
    f.Seconds(0.15f);
    EXPECT_FALSE(form->CurrentPanel().IsAniOver());
    f.Seconds(0.1f);
    EXPECT_TRUE(form->CurrentPanel().IsAniOver());
}

TEST_F(RewardFormFixture, DoublingGrantsAndAppendsTheNonVipEntriesMarkedThreeAndRevealsOnlyThose) {
    auto data = Data({Item(1001, 10), Item(1002, 5, true), Item(1010, 2)}, 1);
    Open(data);
    f.Seconds(1.f);
    ASSERT_TRUE(form->CurrentPanel().IsAniOver());
    // With advertisements off the video succeeds at once and runs the doubling.
    form->OnDoubleClick();
    // These amounts come from the doubling alone. Opening the form grants nothing, so item 1001
    // stands at 10 and not at 20.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 10);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 0) << "the VIP part is not doubled";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 2);
    // Three originals plus two copies. The copies keep the order of the originals and skip the VIP
    // entry, so 1001 lands at index 3 and 1010 at index 4.
    ASSERT_EQ(data->OriginUIItemInfos.size(), 5u);
    EXPECT_EQ(data->OriginUIItemInfos[3].ID, 1001);
    EXPECT_EQ(data->OriginUIItemInfos[4].ID, 1010);
    EXPECT_EQ(data->OriginUIItemInfos[3].PropSituation, 3);
    EXPECT_EQ(data->OriginUIItemInfos[0].PropSituation, 0);
    // Back to 0, so the doubling is no longer on offer once taken.
    EXPECT_EQ(data->PanelStatu, 0);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true, false, false}))
        << "the old cells show at once, the copies wait for their reveal";
    // The reveal counts as unfinished again, which also holds back the closing tap until the
    // copies have appeared.
    EXPECT_FALSE(form->CurrentPanel().IsAniOver());
    f.Seconds(0.25f);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, true, true, false}));
    f.Seconds(0.2f);
    EXPECT_TRUE(form->CurrentPanel().IsAniOver());
}

TEST_F(RewardFormFixture, TheExtraOfferGrantsWhatItsActionMakesAndCountsItsUses) {
    struct Case {
        const char* name;
        int extraNum;
        const char* shown;
        int page;
    };
    const Case cases[] = {{"five left", 5, "text_shop_1_hint4", CommonGetRewardForm::PageAdsOrFree},
                          {"none left", 0, "text_shop_1_hint4", CommonGetRewardForm::PageNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = Data({Item(1001, 10)}, 2);
        data->ExtraNum = c.extraNum;
        // The action captures this counter by reference, so the form has to be closed before the
        // round ends and the counter goes out of scope.
        int made = 0;
        data->ExtraAction = [&] {
            ++made;
            return Item(1010, 3);
        };
        Open(data);
        EXPECT_EQ(form->ExtraNumText(), c.shown) << "without a table the hint is its key";
        EXPECT_EQ(CommonGetRewardForm::ButtonPage(form->ExtraButton()), c.page);
        form->OnExtraClick();
        // With no extras left the click does not reach the action, so nothing is made and the list
        // keeps its single entry.
        EXPECT_EQ(made, c.extraNum > 0 ? 1 : 0);
        EXPECT_EQ(data->OriginUIItemInfos.size(), c.extraNum > 0 ? 2u : 1u);
        EXPECT_EQ(data->ExtraNum, c.extraNum) << "the offering feature counts its extras";
        // Lets the reveal finish, since a close before that would be ignored and the form would
        // still be open in the next round.
        f.Seconds(1.f);
        form->OnCloseClick();
        f.h.Step();
    }
    // Three from the first case and none from the second. The action merely returns the item;
    // granting it is the form's part.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 3);
}

TEST_F(RewardFormFixture, TheHintCountsTheExtrasTakenOfFive) {
    // Added before InitBuiltinComponents, so that GameEntry can find it and the hint is formatted
    // instead of showing its key.
    fw::LocalizationComponent& localization = f.h.root->AddComponent<fw::LocalizationComponent>();
    GameEntry::InitBuiltinComponents();
    localization.AddRawString("text_shop_1_hint4", "额外奖励：{0}");
    // The number shown is five minus what is left: with 2 left, three have been taken and the hint
    // reads 3/5.
    const std::pair<int, const char*> cases[] = {
        {5, "额外奖励：0/5"}, {2, "额外奖励：3/5"}, {0, "额外奖励：5/5"}};
    for (const auto& [extraNum, shown] : cases) {
        auto data = Data({Item(1001, 1)}, 2);
        data->ExtraNum = extraNum;
        Open(data);
        EXPECT_EQ(form->ExtraNumText(), shown);
    }
}

TEST(CommonGetRewardFormButtons, TheOfferButtonsShowWhatPaysForThem) {
    struct Case {
        const char* name;
        bool adRemoval;
        int tickets;
        bool sdk;
        int page;
        bool noAds;
    };
    // The cases go down in priority: ad removal wins although two tickets are held, and a ticket
    // wins over an available video. Ad removal and video share a page, so the noAds mark is what
    // tells them apart.
    const Case cases[] = {
        {"ad removal", true, 2, true, CommonGetRewardForm::PageAdsOrFree, true},
        {"ticket", false, 1, true, CommonGetRewardForm::PageTicket, false},
        {"video", false, 0, true, CommonGetRewardForm::PageAdsOrFree, false},
        {"nothing", false, 0, false, CommonGetRewardForm::PageNoVideo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A harness for each case, because the SDK is chosen when it is built and one case's
        // tickets must not count in the next.
        uitest::FormsHarness g(c.sdk);
        g.LoadShippedTable<DRItem>("Item");
        g.SetAdRemoval(c.adRemoval);
        if (c.tickets > 0) ItemManager::Instance().AddItem(1010, c.tickets, "测试");
        for (int statu : {1, 2}) {
            auto data = Data({Item(1001, 1)}, statu);
            // Needed for statu 2, where 0 extras would put the button on PageNone whatever could
            // pay for it.
            data->ExtraNum = 5;
            auto* opened = g.Open<CommonGetRewardForm>(UIFormId::CommonGetRewardForm, std::any(data));
            ASSERT_NE(opened, nullptr);
            uikit::Button* button = statu == 1 ? opened->DoubleButton() : opened->ExtraButton();
            EXPECT_EQ(CommonGetRewardForm::ButtonPage(button), c.page) << statu;
            EXPECT_EQ(CommonGetRewardForm::NoAdsShown(button), c.noAds) << statu;
            // Even with nothing to pay with, the button stays on screen and shows its no-video
            // page.
            EXPECT_EQ(button->IsShown(), true) << statu;
        }
    }
}

TEST_F(RewardFormFixture, WithATicketTheDoublingWaitsForTheTicketChoice) {
    // Item 1010 is the ticket. Without one the same click doubles at once, as the video succeeds
    // immediately when advertisements are off.
    ItemManager::Instance().AddItem(1010, 1, "测试");
    auto data = Data({Item(1001, 4)}, 1);
    Open(data);
    ASSERT_EQ(CommonGetRewardForm::ButtonPage(form->DoubleButton()), CommonGetRewardForm::PageTicket);
    form->OnDoubleClick();
    f.h.Step(2);
    EXPECT_TRUE(f.IsOpen(UIFormId::AdsTicketForm));
    EXPECT_EQ(data->OriginUIItemInfos.size(), 1u) << "nothing before the choice";
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(RewardFormFixture, AnEmbeddedRewardListShowsEachRewardAsAnItemCell) {
    uikit::ListView list;
    // Set before the first Refresh, so that the list knows which cell to create for an entry.
    list.SetDefaultItem("ui://Ui_Common/RewardCell");
    RewardItemList rewards;
    rewards.Init(&list);
    rewards.Refresh(
        {VORewardInfo(VOItemInfo(1001, 5, false, false)), VORewardInfo(VOItemInfo(1010, 2, false, true))});
    ASSERT_EQ(list.ItemCount(), 2);
    PropItem* second = RewardItemList::CellOf(list.ChildAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Shown().ID, 1010);
    EXPECT_EQ(second->Shown().Number(), 2);
    EXPECT_FALSE(second->HasChange()) << "shown as both origin and new state";
    // The pointer form of any_cast returns null for another type instead of throwing, so a wrong
    // payload fails the check below.
    const auto* data = std::any_cast<VOUIItemInfo>(&list.ChildAt(0)->Data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ID, 1001);
    // A second Refresh replaces the list instead of adding to it: two cells become one, and the
    // first goes from 1001 to 1002.
    rewards.Refresh({VORewardInfo(VOItemInfo(1002, 7, false, false))});
    ASSERT_EQ(list.ItemCount(), 1);
    EXPECT_EQ(RewardItemList::CellOf(list.ChildAt(0))->Shown().ID, 1002);
}

} // namespace
} // namespace game
