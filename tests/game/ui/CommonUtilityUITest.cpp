// The interface helpers: locked-feature toasts, the order of the reward forms, per-hero red-dot ids,
// localized picture addresses and the analytics button table.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIFlyTextEventArgs.h"

namespace game {
namespace {

// Checks helpers that turn game data into ids, toasts, picture addresses and calls to open forms.
// The plain mappings are called directly; the others reach their services through global hooks,
// such as GameEntry's pointers, the reward form openers and the picture source. Fixtures put their
// own objects behind these hooks in the constructor and take them out in the destructor, so that
// no test sees another's. The local enumeration and the fake reward types work because the helpers
// accept types that the game does not define.
enum class DotKind { None = -1, LevelUp = 0, WeaponUp = 4 };

// Each hero has a block of 10000 starting at (id + 1) * 10000, and the kind's value is added: hero
// 0 with 4 gives 10004. None is -1, so for hero 2 it gives 30000 - 1 = 29999, just below the
// block.
TEST(CommonUtilityUITest, RedTagIdsNumberEachHerosDots) {
    EXPECT_EQ(CommonUtilityUI::RoleId2RedTagId(0, DotKind::WeaponUp), 10004);
    EXPECT_EQ(CommonUtilityUI::RoleId2RedTagId(2, DotKind::None), 29999);
    EXPECT_EQ(CommonUtilityUI::RoleId2RedTagId(1, DotKind::LevelUp), 20000);
}

TEST(CommonUtilityUITest, AnalyticsButtonPositionOfEachHero) {
    // The first six heroes count up from the first argument, 10 to 15, although their ids have
    // gaps. 1010 falls outside that run, and 1003 has no position and gives -1.
    const std::pair<int, int> cases[] = {{1001, 10}, {1002, 11}, {1004, 12}, {1006, 13},
                                         {1008, 14}, {1011, 15}, {1010, 87}, {1003, -1}};
    for (auto [roleId, expected] : cases)
        EXPECT_EQ(CommonUtilityUI::GetRoleId2Index(roleId, 10, 7), expected) << roleId;
}

// A running event component and a dictionary, reached through GameEntry; toasts are collected.
class Toasts : public ::testing::Test {
protected:
    Toasts() {
        auto& go = eng.GetWorld().CreateObject("GameFramework");
        events = &go.AddComponent<fw::EventComponent>();
        localization = &go.AddComponent<fw::LocalizationComponent>();
        GameEntry::SetEvent(events);
        GameEntry::SetLocalization(localization);
        localization->AddRawString("text_main_prompt_unlock1", "通关{0}解锁");
        localization->AddRawString("text_chip_unlock", "{0}级解锁");
        localization->AddRawString("text_main_prompt_unlock", "暂未解锁");
        events->Subscribe(UIFlyTextEventArgs::EventId(), fw::EventHandler::Of(this, &Toasts::OnToast));
    }
    // The engine owns both components and dies with this fixture, while GameEntry would keep the
    // bare pointers. Clearing them here, before the members are destroyed, keeps later tests from
    // reaching dead objects.
    ~Toasts() override {
        GameEntry::SetEvent(nullptr);
        GameEntry::SetLocalization(nullptr);
    }
    void OnToast(void*, const fw::GameEventArgs& e) {
        const auto& toast = static_cast<const UIFlyTextEventArgs&>(e);
        EXPECT_TRUE(toast.FlyActive);
        shown.push_back(toast.Content);
    }

    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    fw::EventComponent* events = nullptr;
    fw::LocalizationComponent* localization = nullptr;
    std::vector<std::string> shown;
};

TEST_F(Toasts, LockedFeatureToastFollowsTheUnlockCondition) {
    // Covers the shapes of a condition: {2, 3, 5} names stage 3-5, the single value 30 is a level,
    // and an empty list gives the general text. {1, 2} matches none of these and still sends a
    // toast, with empty content.
    CommonUtilityUI::FlyUI_UnLock_Text({2, 3, 5});
    CommonUtilityUI::FlyUI_UnLock_Text({30});
    CommonUtilityUI::FlyUI_UnLock_Text({});
    CommonUtilityUI::FlyUI_UnLock_Text({1, 2});
    EXPECT_TRUE(shown.empty()) << "toasts are queued to the next update";
    // Hands over the waiting events without running a frame. They arrive in the order they were
    // sent, so the four toasts can be compared as one list.
    events->DeliverQueued();
    EXPECT_EQ(shown, (std::vector<std::string>{"通关3-5解锁", "30级解锁", "暂未解锁", ""}));
}

// Carries just the two values that the reward code reads. ShowGetReward takes this unrelated type,
// so it finds the members by name, and renaming one here would break the build.
struct FakeEntry {
    int Type;
    int ID;
};
struct FakeRewardData {
    std::vector<std::shared_ptr<FakeEntry>> OriginUIItemInfos;
};

// Records which reward forms open, in order.
class RewardForms : public ::testing::Test {
protected:
    RewardForms() {
        // Replaces the code that opens the real forms, so no interface is needed. Each opener
        // notes its name and keeps what it was given for later checks.
        CommonUtilityUI::SetRewardFormOpeners({[this](const std::any& data) {
                                                   opened.push_back("common");
                                                   commonData = data;
                                               },
                                               [this](CommonUtilityUI::HeroRevealRequest request) {
                                                   opened.push_back("heroes");
                                                   reveal = std::move(request);
                                               }});
    }
    // The openers capture this fixture, so they must not stay installed after it is gone.
    ~RewardForms() override { CommonUtilityUI::ResetRewardFormOpeners(); }

    std::vector<std::string> opened;
    std::any commonData;
    CommonUtilityUI::HeroRevealRequest reveal;
};

TEST_F(RewardForms, WithoutHeroesOnlyTheCommonRewardFormOpens) {
    auto data = std::make_shared<FakeRewardData>();
    data->OriginUIItemInfos = {std::make_shared<FakeEntry>(FakeEntry{1, 1002}),
                               std::make_shared<FakeEntry>(FakeEntry{2, 3001})};
    CommonUtilityUI::ShowGetReward(data);
    EXPECT_EQ(opened, std::vector<std::string>{"common"});
    // Shared pointers compare by address, so this shows that the form gets the very object passed
    // in and not a copy of it.
    EXPECT_EQ(std::any_cast<std::shared_ptr<FakeRewardData>>(commonData), data);
}

TEST_F(RewardForms, HeroesArePresentedBeforeTheRewardList) {
    auto data = std::make_shared<FakeRewardData>();
    // Entries of type 3 are the heroes. The null entry must be skipped, and the ids keep the order
    // of the list: 1004 before 1001, not sorted.
    data->OriginUIItemInfos = {std::make_shared<FakeEntry>(FakeEntry{1, 1002}),
                               std::make_shared<FakeEntry>(FakeEntry{3, 1004}), nullptr,
                               std::make_shared<FakeEntry>(FakeEntry{3, 1001})};
    CommonUtilityUI::ShowGetReward(data);
    // The reward list has not opened yet. It waits for the callback, which the hero form is
    // expected to call when it is done.
    ASSERT_EQ(opened, std::vector<std::string>{"heroes"});
    EXPECT_EQ(reveal.RoleIds, (std::vector<int>{1004, 1001}));
    ASSERT_TRUE(reveal.CallBack);
    reveal.CallBack();
    EXPECT_EQ(opened, (std::vector<std::string>{"heroes", "common"}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<FakeRewardData>>(commonData), data);
}

// Pictures of the localized package: only some languages have their own variant.
class LocalizedPictures : public ::testing::Test {
protected:
    LocalizedPictures() {
        localization =
            &eng.GetWorld().CreateObject("GameFramework").AddComponent<fw::LocalizationComponent>();
        GameEntry::SetLocalization(localization);
        // Knows three pictures of one package and answers anything else with an empty address,
        // which is how the helper learns that a variant is missing.
        DataTableUtility::SetUiItemUrlSource(
            [](std::string_view package, std::string_view item) -> std::string {
                if (package != "Location") return {};
                for (const char* known : {"title_cn", "title_en", "title_tw"})
                    if (item == known) return "ui://Location/" + std::string(item);
                return {};
            });
    }
    // Both hooks are global, so the picture source and the localization pointer are taken out
    // before the engine that owns the component goes.
    ~LocalizedPictures() override {
        DataTableUtility::SetUiItemUrlSource({});
        GameEntry::SetLocalization(nullptr);
    }
    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    fw::LocalizationComponent* localization = nullptr;
};

TEST_F(LocalizedPictures, LanguageWithoutItsOwnPictureFallsBackToEnglish) {
    const std::pair<fw::Language, const char*> cases[] = {
        {fw::Language::ChineseSimplified, "ui://Location/title_cn"},
        {fw::Language::ChineseTraditional, "ui://Location/title_tw"},
        {fw::Language::English, "ui://Location/title_en"},
        {fw::Language::Korean, "ui://Location/title_en"},
        {fw::Language::German, "ui://Location/title_en"},
    };
    for (auto [language, expected] : cases) {
        localization->SetLanguage(language);
        EXPECT_EQ(CommonUtilityUI::GetLocalizationImgUrl("title"), expected) << static_cast<int>(language);
    }
    // Korean has a suffix of its own, so its English picture above comes from the fallback:
    // title_kr is looked for and not found, then title_en is used.
    EXPECT_EQ(CommonUtilityUI::LanguageSuffix(fw::Language::Korean), "_kr");
    // German is still set from the loop. Neither its own variant nor the English one exists, so
    // the fallback ends in an empty address.
    EXPECT_EQ(CommonUtilityUI::GetLocalizationImgUrl("missing"), "");
}

} // namespace
} // namespace game
