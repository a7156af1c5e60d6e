// Floating combat text: the queues and their release, the numbers' text, and the screen's pools, items,
// placement and timelines.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameEntry.h"
#include "game/entity/FlyTextController.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// 1/64 is exact in binary, so adding frames builds up no rounding error and the frame numbers
// expected below are stable.
constexpr float Frame = 1.f / 64.f;

// Shown() holds one counter per kind, in the order of the enum values.
size_t KindIndex(FlyTextTypeEnum type) {
    return static_cast<size_t>(type);
}

// The lowest int is written as a subtraction because 2147483648 does not fit an int. Its magnitude
// does not fit either, so dropping the sign must not overflow. Thousands are cut, not rounded, and
// start at 10000.
TEST(FlyTextController, NumbersShowWithoutSignAndInThousandsAboveFourDigits) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{-10000, "10K"}, {-9999, "9999"}, {12345, "12K"}, {7, "7"}, {-2147483647 - 1, "2147483K"}};
    for (const auto& c : cases)
        EXPECT_EQ(FlyTextController::FormatValue(c.value), c.text) << c.value;
    FlyTextController texts(nullptr);
    texts.AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, 0);
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::RED, 1, 0);
    EXPECT_EQ(texts.QueuedCount(), 0) << "a heal or a hit of 0 shows nothing";
}

// The queue of one kind holds six, and the other fourteen hits are dropped. Each release takes one
// number of a kind, so six releases empty it.
TEST(FlyTextController, TwentyHitsInOneFrameShowSixNumbersOneTenthOfASecondApart) {
    FlyTextController texts(nullptr);
    for (int i = 1; i <= 20; ++i)
        texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, i);
    EXPECT_EQ(texts.Queued(FlyTextTypeEnum::REDUCE), 6);
    std::vector<int> releasedAt;
    for (int frame = 1; frame <= 64; ++frame) {
        // The counter before and after each update shows on which frame a number left.
        const int before = texts.Shown()[KindIndex(FlyTextTypeEnum::REDUCE)];
        texts.Update(Frame);
        if (texts.Shown()[KindIndex(FlyTextTypeEnum::REDUCE)] > before) releasedAt.push_back(frame);
    }
    // The timer passes 0.1 s on the seventh frame of 1/64 s and starts again from 0.
    EXPECT_EQ(releasedAt, (std::vector<int>{7, 14, 21, 28, 35, 42}));
    EXPECT_EQ(texts.QueuedCount(), 0);
}

// The critical number has waited only 0.06 s when the shared timer reaches 0.12 s, yet it leaves
// too. A timer for each kind would still hold it back.
TEST(FlyTextController, ADamageAndACriticalNumberLeaveInTheSameRelease) {
    FlyTextController texts(nullptr);
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, 5);
    texts.Update(0.06f);
    texts.AddFlyText(FlyTextTypeEnum::REDUCE_CRIT, FlyTextColorEnum::YELLOW, 1, 50);
    texts.Update(0.06f);
    EXPECT_EQ(texts.Shown()[KindIndex(FlyTextTypeEnum::REDUCE)], 1);
    EXPECT_EQ(texts.Shown()[KindIndex(FlyTextTypeEnum::REDUCE_CRIT)], 1) << "one timer for every kind";
    // Clear empties the queues and restarts the timer.
    texts.AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, 3);
    // 0.09 s before and after Clear would make 0.18 s and release the heal if the timer kept
    // running. Started again, it is still short of 0.1 s.
    texts.Update(0.09f);
    texts.Clear();
    texts.AddFlyText(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN, 1, 4);
    texts.Update(0.09f);
    EXPECT_EQ(texts.Shown()[KindIndex(FlyTextTypeEnum::ADD)], 0);
    EXPECT_EQ(texts.Queued(FlyTextTypeEnum::ADD), 1);
}

// A screen of combat text on a fresh engine, with the four pools of the start-up.
struct ScreenFixture : ::testing::Test {
    // The engine is declared first because the screen and the target are references into its
    // world.
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    FlyTextComponent& screen = engine.GetWorld().CreateObject("FlyText").AddComponent<FlyTextComponent>();
    engine::GameObject& target = engine.GetWorld().CreateObject("Hero");

    ScreenFixture() {
        // The second argument does not create items in advance: the critical pool, given 5, has
        // created only 3 after three shows.
        screen.CreateObjectPool(FlyTextTypeEnum::ADD, 10);
        screen.CreateObjectPool(FlyTextTypeEnum::REDUCE, 100);
        screen.CreateObjectPool(FlyTextTypeEnum::REDUCE_CRIT, 5);
        screen.CreateObjectPool(FlyTextTypeEnum::INVINCIBLE, 10);
    }
    FlyTextData Data(FlyTextTypeEnum type, FlyTextColorEnum color = FlyTextColorEnum::WHITE,
                     std::string text = "12") {
        FlyTextData data;
        data.FlyTextType = type;
        data.FlyTextColor = color;
        data.FlyText = std::move(text);
        data.TargetTrans = &target.GetTransform();
        return data;
    }
    // Runs whole frames until the time is covered, so it may go past it by up to one frame: 2.05 s
    // becomes 132 frames, or 2.0625 s.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += Frame)
            screen.Advance(Frame);
    }
};

TEST_F(ScreenFixture, AControllersTextsReachTheScreenAtTheirReleaseAndAMissAtOnce) {
    // Controllers find the screen through this global entry. It is set back to null at the end
    // because the screen lives only as long as the fixture.
    GameEntry::SetFlyText(&screen);
    FlyTextController texts(&target.GetTransform());
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::RED, 1, -10000);
    // The text form goes straight to the screen, while the number above waits for the controller's
    // timer.
    texts.AddFlyText(FlyTextTypeEnum::INVINCIBLE, FlyTextColorEnum::GOLD, 1, "Miss");
    EXPECT_EQ(screen.InUse(FlyTextTypeEnum::INVINCIBLE).size(), 1u) << "not queued";
    EXPECT_TRUE(screen.InUse(FlyTextTypeEnum::REDUCE).empty());
    texts.Update(0.11f);
    ASSERT_EQ(screen.InUse(FlyTextTypeEnum::REDUCE).size(), 1u);
    const FlyTextItemBase* number = screen.InUse(FlyTextTypeEnum::REDUCE)[0];
    EXPECT_EQ(number->Text()->Text(), "10K");
    EXPECT_EQ(number->ColorHex(), "#e33548");
    EXPECT_EQ(number->Data()->TargetTrans.Get(), &target.GetTransform());
    EXPECT_EQ(screen.Shown()[KindIndex(FlyTextTypeEnum::REDUCE)], 1);
    GameEntry::SetFlyText(nullptr);
}

// The ignored miss is not counted as shown either. Once the first has ended and left the list, the
// next one is accepted and the counter goes to 2.
TEST_F(ScreenFixture, ASecondMissWhileTheFirstShowsIsIgnored) {
    screen.ShowInvincibleFlyText(Data(FlyTextTypeEnum::INVINCIBLE, FlyTextColorEnum::GOLD, "Miss"));
    screen.ShowInvincibleFlyText(Data(FlyTextTypeEnum::INVINCIBLE, FlyTextColorEnum::GOLD, "Miss"));
    EXPECT_EQ(screen.InUse(FlyTextTypeEnum::INVINCIBLE).size(), 1u);
    EXPECT_EQ(screen.Shown()[KindIndex(FlyTextTypeEnum::INVINCIBLE)], 1);
    Run(2.05f); // the miss rises from 1.5 s to 2 s, then ends
    EXPECT_TRUE(screen.InUse(FlyTextTypeEnum::INVINCIBLE).empty());
    screen.ShowInvincibleFlyText(Data(FlyTextTypeEnum::INVINCIBLE, FlyTextColorEnum::GOLD, "Miss"));
    EXPECT_EQ(screen.Shown()[KindIndex(FlyTextTypeEnum::INVINCIBLE)], 2);
}

// The direction follows the parity of the index, not the side of the offset: index 1 lies to the
// left at -19 but drifts right. Some offsets appear twice, such as indexes 4 and 5, so the test
// reads the index and does not work it out from the position.
TEST_F(ScreenFixture, DamageNumbersScatterOverTenOffsetsDriftingLeftForEvenOnesAndRightForOdd) {
    const std::vector<std::pair<float, float>> expected = {{-53, 53}, {-19, 72}, {19, 72}, {53, 53},
                                                           {72, 19},  {72, 19},  {53, 53}, {19, 72},
                                                           {-19, 72}, {-53, 53}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(FlyTextComponent::ReducePoints()[i].x, expected[i].first) << i;
        EXPECT_EQ(FlyTextComponent::ReducePoints()[i].y, expected[i].second) << i;
    }
    // A main camera and a stage camera: numbers stand at the target's screen point plus their offset.
    engine::Camera& main = engine.GetWorld().CreateObject("Main").AddComponent<engine::Camera>();
    main.SetMain(true);
    // The target at the origin lies on the axis of this camera, so its screen point adds nothing
    // and the place equals the offset alone.
    main.GetTransform().SetPosition({0.f, 0.f, -10.f});
    engine::Camera& stage = engine.GetWorld().CreateObject("Stage").AddComponent<engine::Camera>();
    screen.SetStageCamera(&stage);
    std::vector<int> seen(10, 0);
    for (int n = 0; n < 200; ++n) {
        screen.ShowFlyText(Data(FlyTextTypeEnum::REDUCE));
        const FlyTextItemBase* item = screen.InUse(FlyTextTypeEnum::REDUCE).back();
        const int index = screen.ReducePointIndex();
        ++seen[static_cast<size_t>(index)];
        ASSERT_EQ(item->Data()->FlyDirection, index % 2 == 1 ? 1 : -1) << index;
        EXPECT_NEAR(item->PlaceX(), expected[static_cast<size_t>(index)].first, 0.5f) << index;
        EXPECT_NEAR(item->PlaceY(), expected[static_cast<size_t>(index)].second, 0.5f) << index;
        // Clears the number before the next draw, so the items go back to the pool during the 200
        // rounds.
        screen.HideAllFlyTextItems();
    }
    for (int count : seen)
        EXPECT_GT(count, 0) << "every offset is drawn";
    // The drift: 5 then 21 pixels the way of the offset, over the first half second.
    screen.ShowFlyText(Data(FlyTextTypeEnum::REDUCE));
    FlyTextItemBase* item = screen.InUse(FlyTextTypeEnum::REDUCE).back();
    const float dir = static_cast<float>(item->Data()->FlyDirection);
    Run(0.6f);
    // Measured from the item's own place, so the random offset drops out and only the direction
    // has to be known.
    EXPECT_NEAR(item->X() - item->PlaceX(), 21.f * dir, 1e-3f);
    EXPECT_NEAR(item->Y() - item->PlaceY(), -12.f, 1e-3f);
}

// The value 9 stands for a colour without a shade of its own and must fall back to black. The
// shade is checked on the item and on its text field, since both hold it.
TEST_F(ScreenFixture, EachColourHasItsShadeAndAnyOtherIsBlack) {
    const struct {
        int color;
        const char* hex;
    } cases[] = {{0, "#e33548"}, {1, "#5fcf79"}, {2, "#fda632"},
                 {3, "#FFFFFF"}, {4, "#fed133"}, {9, "#000000"}};
    for (const auto& c : cases) {
        screen.ShowFlyText(Data(FlyTextTypeEnum::ADD, static_cast<FlyTextColorEnum>(c.color)));
        const FlyTextItemBase* item = screen.InUse(FlyTextTypeEnum::ADD).back();
        EXPECT_EQ(item->ColorHex(), c.hex) << c.color;
        EXPECT_EQ(item->Text()->Color(), c.hex) << c.color;
    }
}

TEST_F(ScreenFixture, ItemsComeBackToTheirPoolAndAreMadeOnlyWhenNoneIsFree) {
    for (int i = 0; i < 3; ++i)
        screen.ShowFlyText(Data(FlyTextTypeEnum::REDUCE_CRIT));
    EXPECT_EQ(screen.GetPool(FlyTextTypeEnum::REDUCE_CRIT)->created, 3);
    Run(1.45f); // a critical number lasts 1.4 s
    EXPECT_TRUE(screen.InUse(FlyTextTypeEnum::REDUCE_CRIT).empty());
    // A finished item is hidden and kept, ready for the next show.
    EXPECT_FALSE(screen.GetPool(FlyTextTypeEnum::REDUCE_CRIT)->items[0]->Text()->Visible());
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 3; ++i)
            screen.ShowFlyText(Data(FlyTextTypeEnum::REDUCE_CRIT));
        screen.HideAllFlyTextItems();
    }
    // Fifteen more shows reuse the same three items, and the instance root has no extra children,
    // so none are left behind.
    EXPECT_EQ(screen.GetPool(FlyTextTypeEnum::REDUCE_CRIT)->created, 3);
    EXPECT_EQ(screen.InstanceRoot().ChildCount(), 3);
    // Disabled, nothing shows; a kind of no item class throws.
    screen.SetEnabled(false);
    screen.ShowFlyText(Data(FlyTextTypeEnum::ADD));
    EXPECT_TRUE(screen.InUse(FlyTextTypeEnum::ADD).empty());
    // The exception is caught by hand because its message is checked as well as its type.
    try {
        (void)screen.MakeItem(static_cast<FlyTextTypeEnum>(7));
        FAIL() << "no item of kind 7";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "找不到对应类型的飘字Item!");
    }
}

TEST_F(ScreenFixture, AHealRisesAndFadesOnItsTimeline) {
    screen.ShowFlyText(Data(FlyTextTypeEnum::ADD, FlyTextColorEnum::GREEN));
    FlyTextItemBase* item = screen.InUse(FlyTextTypeEnum::ADD).back();
    EXPECT_FLOAT_EQ(item->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(item->Scale(), 1.f);
    screen.Advance(0.25f);
    EXPECT_FLOAT_EQ(item->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(item->Scale(), 3.f);
    screen.Advance(0.2f);
    EXPECT_FLOAT_EQ(item->Scale(), 1.5f);
    EXPECT_FLOAT_EQ(item->Y() - item->PlaceY(), 0.f) << "the rise starts at 0.75 s";
    // This brings the time to 1.0 s, half of the 0.5 s rise. Easing out gives 1 - 0.5 x 0.5 = 0.75
    // of the 40, so 30. The large steps also show that the position depends on the time passed,
    // not on the number of frames.
    screen.Advance(0.3f + 0.25f);
    // Halfway through the rise, eased out: three quarters of 40.
    EXPECT_NEAR(item->Y() - item->PlaceY(), 30.f, 1e-3f);
    // At 1.26 s the rise is over, and the item leaves the list in the same advance.
    screen.Advance(0.26f);
    EXPECT_TRUE(screen.InUse(FlyTextTypeEnum::ADD).empty());
}

} // namespace
} // namespace game
