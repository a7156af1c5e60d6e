#include <gtest/gtest.h>

#include "game/entity/FlyTextController.h"

using namespace game;

namespace {
size_t ShownAfter(FlyTextController& texts, int frames, float step = 0.05f) {
    for (int i = 0; i < frames; ++i)
        texts.Update(step);
    return texts.Shown().size();
}
} // namespace

TEST(FlyTextController, AfterAnyIdleTimeATextShowsAtOnceAndTheNextOfItsKindAnIntervalLater) {
    FlyTextController texts(nullptr);
    EXPECT_EQ(ShownAfter(texts, 100), 0u);
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, 5);
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, 6);
    EXPECT_EQ(ShownAfter(texts, 1), 1u);
    EXPECT_EQ(ShownAfter(texts, 1), 1u) << "0.05 s after the first";
    EXPECT_EQ(ShownAfter(texts, 1), 2u) << "0.1 s after the first";
    EXPECT_EQ(texts.Shown()[1].text, "6");
    // Idle again after a long pause, then a text of the same kind at once.
    EXPECT_EQ(ShownAfter(texts, 40), 2u);
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, 7);
    EXPECT_EQ(ShownAfter(texts, 1, 0.f), 3u) << "even in a frame of no time";
    // Cleared while a lane is still waiting: the next text shows at once.
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, 8);
    texts.Clear();
    texts.AddFlyText(FlyTextTypeEnum::REDUCE, FlyTextColorEnum::WHITE, 1, 9);
    EXPECT_EQ(ShownAfter(texts, 1, 0.f), 1u);
    EXPECT_EQ(texts.Shown()[0].text, "9");
}
