// The item-collect animation: money, diamonds and the task item fly as pooled fliers to their targets
// once the targets' effects have loaded, everything else flies to the backpack one entry after another.
#include <gtest/gtest.h>

#include <vector>

#include "framework/DataTableComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DRUIEffect.h"
#include "game/data/DataTableExtension.h"
#include "game/data/heroes/DRItem.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/PropCollectAnimEventArgs.h"
#include "game/ui/PropCollectAnimForm.h"
#include "game/ui/UIExtension.h"
#include "support/DBTestSupport.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"

namespace game {
namespace {

// form stays null until Open has run, so a test calls Open before Fly or any look at the form.
struct PropCollectAnimFixture : ::testing::Test {
    uitest::UIHarness h;
    PropCollectAnimForm* form = nullptr;

    // Returns void because the ASSERT macros leave by a plain return. With withEffects false
    // neither the effect component nor its rows exist, which gives a form whose targets never
    // register.
    void Open(bool withEffects = true) {
        if (withEffects) {
            h.root->AddComponent<UIEffectComponent>();
            GameEntry::InitCustomComponents();
            auto* table = GameEntry::DataTable()->CreateTable<DRUIEffect>();
            const std::string error = DataTableExtension::ParseText(
                *table, "UIEffect",
                uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIEffect.txt"));
            ASSERT_TRUE(error.empty()) << error;
        }
        ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, UIFormId::PropCollectAnimForm).has_value());
        // The frames let the form open and its effects load, so a test finds the targets already
        // registered.
        h.Step(3);
        form =
            dynamic_cast<PropCollectAnimForm*>(UIExtension::GetUIForm(h.ui, UIFormId::PropCollectAnimForm));
        ASSERT_NE(form, nullptr);
    }

    // Sends all ids in one event, each as five of the item from the same start point. The step
    // afterwards lets the form act on it before the test looks.
    void Fly(const std::vector<int>& ids, float x = 100.f, float y = 1500.f) {
        std::vector<VOPropCollectAnimInfo> data;
        for (int id : ids)
            data.emplace_back(VOUIItemInfo(id, 5, UIItemTypeEnum::OtherItem), engine::Vector2(x, y));
        h.events->Fire(nullptr, PropCollectAnimEventArgs::Create(data));
        h.Step();
    }
    // Adding 0.5 before the cast rounds to the nearest count: 1.3 / 0.01 may come out just under
    // 130 and would otherwise lose a frame.
    void Seconds(float s, float dt = 0.01f) {
        const int steps = static_cast<int>(s / dt + 0.5f);
        for (int i = 0; i < steps; ++i)
            h.engine.Frames().Step(dt);
    }
};

TEST_F(PropCollectAnimFixture, TheTargetsRegisterWhenTheirEffectsHaveLoaded) {
    Open();
    EXPECT_TRUE(form->HasTarget(1001));
    EXPECT_TRUE(form->HasTarget(1002));
    EXPECT_TRUE(form->HasTarget(4002));
    EXPECT_FALSE(form->HasTarget(3001));
    EXPECT_NE(form->ExpEffect(), nullptr);
    EXPECT_EQ(form->Target(1001)->TargetObj, form->Target(1002)->TargetObj) << "one counter for both";
    EXPECT_NE(form->Target(1001)->TargetImg, form->Target(1002)->TargetImg);
    // Money and diamonds need a counter object apart from their icon; the task item's icon is its
    // own counter, so both pointers are the same.
    EXPECT_EQ(form->Target(4002)->TargetObj, form->Target(4002)->TargetImg);
    EXPECT_FALSE(form->UI->Touchable());
    EXPECT_TRUE(h.stage->LookupMisses().empty());
}

TEST_F(PropCollectAnimFixture, WithoutLoadedTargetsEveryEntryFliesToTheBackpack) {
    Open(false);
    Fly({1001, 1002});
    EXPECT_TRUE(form->Fliers().empty());
    EXPECT_EQ(form->BackpackFliers().size(), 2u);
}

TEST_F(PropCollectAnimFixture, TheCountersShowTheItemsHeld) {
    // The store saves every grant: into this test's own save folder, never the working folder.
    dbtest::ScopedSaveFolder saves(h.data / "saves");
    Open();
    auto* items = GameEntry::DataTable()->CreateTable<DRItem>();
    const std::string error = DataTableExtension::ParseText(
        *items, "Item", uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/Item.txt"));
    ASSERT_TRUE(error.empty()) << error;
    ItemManager::Instance().AddItem(1001, 12345, "test");
    ItemManager::Instance().AddItem(1002, 77, "test");
    // Only money flies, yet both texts are checked: one flight refreshes the two counters of the
    // shared object.
    Fly({1001});
    EXPECT_EQ(form->MoneyText(), UIExtension::GetString(12345.f, 0));
    EXPECT_EQ(form->DiamondText(), "77");
}

TEST_F(PropCollectAnimFixture, IconsArriveATenthAndAFiftiethApartAndTheArrivalFiresOncePerFlight) {
    Open();
    Fly({1002});
    ASSERT_EQ(form->Fliers().size(), 1u);
    PropCollectAnimItem& flier = *form->Fliers()[0];
    int arrivals = 0;
    flier.AddOnArrival([&](int id) {
        EXPECT_EQ(id, 1002);
        ++arrivals;
    });
    uikit::GComponent* root = flier.Root();
    ASSERT_GE(root->ChildCount(), 3);
    const std::string icon = dynamic_cast<uikit::Loader*>(root->ChildAt(0))->Url();
    EXPECT_NE(icon, "");
    EXPECT_NE(h.stage->Packages().ItemByUrl(icon), nullptr) << "the icon is an item of the icon package";
    // -1 marks an icon not yet seen to land; the loop writes the time of the first frame that
    // finds it hidden and leaves it alone afterwards.
    std::vector<float> arrived(static_cast<size_t>(root->ChildCount()), -1.f);
    float t = 0.f;
    while (t < 2.f) {
        // Frames of 5 ms keep the measured times well inside the 0.02 s tolerance below.
        h.engine.Frames().Step(0.005f);
        t += 0.005f;
        for (int i = 0; i < root->ChildCount(); ++i)
            if (arrived[static_cast<size_t>(i)] < 0.f && !root->ChildAt(i)->Visible())
                arrived[static_cast<size_t>(i)] = t;
    }
    // The spacing 0.12 s is a tenth plus a fiftieth, so icon 0 lands at 1 s, icon 1 at 1.12 s and
    // icon 2 at 1.24 s.
    for (int i = 0; i < root->ChildCount(); ++i)
        EXPECT_NEAR(arrived[static_cast<size_t>(i)], 1.f + 0.12f * static_cast<float>(i), 0.02f)
            << "icon " << i;
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(flier.Complete());
    EXPECT_FALSE(root->Visible());
}

TEST_F(PropCollectAnimFixture, TwoMoneyFlightsTakeTwoFliersAndTheCounterFadesOnlyAfterTheLater) {
    Open();
    uikit::GObject* counter = form->MoneyCounter();
    EXPECT_FALSE(counter->Visible());
    Fly({1001});
    EXPECT_TRUE(counter->Visible());
    Seconds(0.5f);
    Fly({1001});
    ASSERT_EQ(form->Fliers().size(), 2u) << "a running flier is not reused";
    // Three icons: the last lands after 1.24 s, three pulses of 0.12 s follow.
    Seconds(1.3f);
    EXPECT_TRUE(form->Fliers()[0]->Complete());
    EXPECT_FALSE(form->Fliers()[1]->Complete());
    // About 2.0 s after the first flight began. The second began at 0.5 s and needs 1.24 + 0.36 =
    // 1.6 s, so it runs until about 2.1 s and must keep the counter up.
    Seconds(0.2f);
    EXPECT_TRUE(counter->Visible());
    EXPECT_FLOAT_EQ(counter->Alpha(), 1.f) << "the earlier flight does not fade the counter";
    Seconds(0.5f);
    EXPECT_TRUE(form->Fliers()[1]->Complete());
    EXPECT_FALSE(counter->Visible());
    // The fade ends with the counter hidden and its alpha back at 1, or the next flight would show
    // a transparent counter.
    EXPECT_FLOAT_EQ(counter->Alpha(), 1.f);
    Fly({1002});
    EXPECT_EQ(form->Fliers().size(), 2u) << "completed fliers are reused";
}

TEST_F(PropCollectAnimFixture, ItemsWithoutATargetFlyToTheBackpackAFifthOfASecondApart) {
    Open();
    // Of the four ids only 1001 has a registered target, so one takes a flier and three go to the
    // backpack.
    Fly({3001, 1001, 3002, 3007});
    EXPECT_EQ(form->Fliers().size(), 1u);
    const auto& pack = form->BackpackFliers();
    ASSERT_EQ(pack.size(), 3u);
    EXPECT_TRUE(form->Backpack()->Visible());
    // Alpha tells waiting from flying: 0 before an entry's turn, 1 once it has started.
    auto alphas = [&] {
        std::vector<float> out;
        for (auto* com : pack)
            out.push_back(com->Alpha());
        return out;
    };
    // The entries start at 0, 0.2 and 0.4 s. The looks at 0.1, 0.3 and 0.5 s fall between the
    // starts and so find one, two and three under way.
    Seconds(0.1f);
    EXPECT_EQ(alphas(), (std::vector<float>{1.f, 0.f, 0.f}));
    Seconds(0.2f);
    EXPECT_EQ(alphas(), (std::vector<float>{1.f, 1.f, 0.f}));
    Seconds(0.2f);
    EXPECT_EQ(alphas(), (std::vector<float>{1.f, 1.f, 1.f}));
    // Now at 1.1 s: the first landed at 1.0 s, while the third, started at 0.4 s, flies until 1.4
    // s and keeps the backpack shown.
    Seconds(0.6f);
    EXPECT_FALSE(pack[0]->Visible()) << "the first arrives after 1 s";
    EXPECT_TRUE(pack[2]->Visible());
    EXPECT_TRUE(form->Backpack()->Visible());
    Seconds(1.f);
    for (auto* com : pack)
        EXPECT_FALSE(com->Visible());
    EXPECT_FALSE(form->Backpack()->Visible()) << "the backpack fades once the last has landed";
    Fly({3001});
    EXPECT_EQ(form->BackpackFliers().size(), 3u) << "hidden backpack fliers are reused";
}

} // namespace
} // namespace game
