// What the red dots ask of the stores: a select box or a relic box key held.
#include <gtest/gtest.h>

#include "game/data/heroes/DRItem.h"
#include "game/entry/RedTagSources.h"
#include "game/heroes/ItemManager.h"
#include "support/HeroesHarness.h"

namespace game::heroestest {
namespace {

class RedDotAnswers : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        m_Tables.Add<DRItem>(91001, {{"ItemType", "21"}});
        // A relic box key, when the item table does not ship it.
        if (!m_Tables.Empty<DRItem>()->HasRow(6002)) m_Tables.Add<DRItem>(6002, {{"ItemType", "1"}});
        InitManagers();
        Deliver();
    }
    void Grant(int itemId, int count) {
        ItemManager::Instance().AddItem(itemId, count, "红点测试");
        Deliver();
    }
    RedTagSources ask;
};

TEST_F(RedDotAnswers, ASelectBoxHeldLightsItsDotUntilItIsUsedUp) {
    EXPECT_FALSE(ask.HasSelectBox());
    Grant(1001, 5); // coins are no select box
    EXPECT_FALSE(ask.HasSelectBox());
    Grant(91001, 1);
    EXPECT_TRUE(ask.HasSelectBox());
    ASSERT_TRUE(ItemManager::Instance().RemoveItem(91001, 1, "红点测试"));
    Deliver();
    EXPECT_FALSE(ask.HasSelectBox());
}

TEST_F(RedDotAnswers, ARelicBoxKeyHeldLightsItsDot) {
    EXPECT_FALSE(ask.HasRelicBoxKey());
    Grant(6002, 2);
    EXPECT_TRUE(ask.HasRelicBoxKey());
}

} // namespace
} // namespace game::heroestest
