#include "game/core/Constant.h"

#include <gtest/gtest.h>

#include "engine/AssetDatabase.h"
#include "engine/Layers.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

TEST(ConstantTest, IsInLayerMaskTestsTheBitOfEveryLayerIncludingTheSignBit) {
    struct Case {
        int layer;
        int mask;
        bool in;
    };
    const int bits8and9 = (1 << 8) | (1 << 9);
    const int signBit = static_cast<int>(0x80000000u);
    const Case cases[] = {
        {8, bits8and9, true}, {9, bits8and9, true}, {10, bits8and9, false},
        {0, 1, true},         {31, signBit, true},  {31, -1, true},
        {30, signBit, false}, {-1, -1, false},      {32, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constant::Layer::IsInLayerMask(c.layer, c.mask), c.in) << c.layer << " in " << c.mask;
    }
}

TEST(ConstantTest, LayerIdsAndMasksComeFromTheStartScenesLayerTable) {
    test::EntryHarness h;
    auto scene = h.engine.Assets().LoadScene(test::EntryHarness::StartScene);
    h.engine.Layers().Apply(scene->layers);
    Constant::Layer::Refresh();
    EXPECT_EQ(Constant::Layer::DefaultLayerId(), 0);
    EXPECT_EQ(Constant::Layer::UILayerId(), 5);
    EXPECT_EQ(Constant::Layer::EnemyLayerId(), 9);
    EXPECT_EQ(Constant::Layer::BossLayerId(), 11);
    EXPECT_EQ(Constant::Layer::EnvRigidbodyLayerId(), 15);
    EXPECT_EQ(Constant::Layer::MonsterLayerMask(), (1 << 9) | (1 << 10) | (1 << 11));
    EXPECT_EQ(Constant::Layer::BeBombLayerMask(), Constant::Layer::MonsterLayerMask());
    EXPECT_EQ(Constant::Layer::BeInjureLayerMask(), 1);
    EXPECT_EQ(Constant::Layer::PlayerLayerMask(), 1 << 12);
    EXPECT_TRUE(
        Constant::Layer::IsInLayerMask(Constant::Layer::EliteLayerId(), Constant::Layer::MonsterLayerMask()));
    EXPECT_FALSE(Constant::Layer::IsInLayerMask(Constant::Layer::PlayerLayerId(),
                                                Constant::Layer::MonsterLayerMask()));
}

TEST(ConstantTest, UnknownLayerNamesGiveNoIdAndAnEmptyMask) {
    engine::Engine bare{engine::FrameConfig{}, engine::Services{}};
    Constant::Layer::Refresh();
    EXPECT_EQ(Constant::Layer::BossLayerId(), -1);
    EXPECT_EQ(Constant::Layer::MonsterLayerMask(), 0);
    EXPECT_EQ(Constant::Layer::DefaultLayerId(), 0);
}

} // namespace
} // namespace game
