// The battle chests: the reward count by defeats and its cap per battle, the composition of a chest's
// slots and their shuffle, the skill levels a chest offers, and the logged weighted draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/core/Log.h"
#include "game/battle/spawn/BattleChestManager.h"
#include "game/data/battle/DRBattleChest.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

using tabletest::Cells;

// Stage 99011 names chest 77 in its BattleChestId cell, so initialising for the stage is what
// leads the manager to the chest row.
constexpr int kStage = 99011;
constexpr int kChest = 77;
constexpr int kHeroSign = 9901;
constexpr int kBuffSign = 9902;

// A chest manager whose owned skills the test gives, and whose shuffle keys it may script.
class ScriptedChests : public BattleChestManager {
public:
    std::vector<VOGlobalSkillInfo> owned;
    // Handed out in turn and begun again when the list runs out. While the list is empty the
    // manager's own random draw is used.
    std::vector<int> keys;

protected:
    std::vector<VOGlobalSkillInfo> OwnedSkills() const override { return owned; }
    int DrawShuffleKey() override {
        if (keys.empty()) return BattleChestManager::DrawShuffleKey();
        const int key = keys[m_Next % keys.size()];
        ++m_Next;
        return key;
    }

private:
    // Neither Start nor a change of keys sets this back, so a new list is read from m_Next modulo
    // its size, not necessarily from its front.
    size_t m_Next = 0;
};

// The constructor only fills the tables. The manager is initialised by Start, which leaves a test
// room to set the limits, the owned skills and the shuffle keys first.
struct ChestRig : herotest::HeroHarness {
    // A given column replaces the default of that name and the others stay: {"SelectWeight",
    // "0,0,10"} makes every reward an item while BattleChestNum is still "1,3,5".
    explicit ChestRig(Cells chest = {}) {
        // A LoseType row is a defeat threshold followed by one weight for each BattleChestNum
        // entry, so [2,0,100,0] can only give 3. ItemGroup rows hold id, number and weight;
        // DropItem rows hold id and number. With the whole weight on one entry, the reward count
        // does not depend on the seed.
        Cells cells{{"SelectWeight", "40,30,30"},
                    {"BattleChestNum", "1,3,5"},
                    {"LoseType", "[0,100,0,0][2,0,100,0][5,0,0,100]"},
                    {"SkillWeight", "100,50"},
                    {"BattleItemWeight", "10,10,5"},
                    {"ItemGroup", "[3001,50,60][3002,5,40]"},
                    {"DropItem", "[4001,20][4002,2]"}};
        for (auto& [column, value] : chest)
            cells[column] = value;
        tables.Add<DRChapterStage>(kStage, {{"BattleChestId", std::to_string(kChest)}});
        tables.Add<DRBattleChest>(kChest, cells);
        // A hero skill of five levels (the fifth its top) and its evolution, and a buff skill of three.
        for (int level = 1; level <= 5; ++level)
            tables.Add<DRNewSkillPPF>(HeroRow(level), {{"SkillSignID", std::to_string(kHeroSign)},
                                                       {"SkillLevel", std::to_string(level)},
                                                       {"IsMaxLevel", level == 5 ? "True" : "False"}});
        // The evolution shares the sign of the ordinary levels and stands at level 100, well past
        // the top level 5, so it is found by sign and level and not by counting up.
        tables.Add<DRNewSkillPPF>(HeroRow(100),
                                  {{"SkillSignID", std::to_string(kHeroSign)}, {"SkillLevel", "100"}});
        for (int level = 1; level <= 3; ++level)
            tables.Add<DRGlobalAttributeControlPPF>(BuffRow(level),
                                                    {{"SkillSignID", std::to_string(kBuffSign)},
                                                     {"SkillLevel", std::to_string(level)},
                                                     {"IsMax", level == 3 ? "True" : "False"}});
        // The draws that a test does not script repeat from run to run.
        engine::Random::Seed(42);
    }
    // Hero rows take 990001 to 990005 and 990100, buff rows 991001 to 991003, so an id in a failed
    // expectation tells which skill and level it belongs to.
    static int HeroRow(int level) { return 990000 + level; }
    static int BuffRow(int level) { return 991000 + level; }
    static VOGlobalSkillInfo Hero(int level) {
        return VOGlobalSkillInfo(HeroRow(level), kHeroSign, level, 0, 0);
    }
    // The fourth argument is the skill type, 2 here and 0 for the hero skill; it comes back as
    // SkillType in the chest slot.
    static VOGlobalSkillInfo Buff(int level) {
        return VOGlobalSkillInfo(BuffRow(level), kBuffSign, level, 2, 0);
    }

    // Tests call this again between cases, because Init also empties the slots and puts the limit
    // counters back to zero.
    void Start(int failCount = 0, int stageMode = 0) {
        VOStageInfo stage;
        stage.StageId = kStage;
        stage.FailCount = failCount;
        stage.StageMode = stageMode;
        chests.Init(stage);
    }
    void Limits(int three, int five) {
        Config().LIMIT_BATTLE_CHEST_DROP_NUM_3 = three;
        Config().LIMIT_BATTLE_CHEST_DROP_NUM_5 = five;
    }
    // Rewards and fillers share one slot list, so a kind has to be counted together with its
    // reward flag.
    int Count(ChestItemType type, bool reward) const {
        const auto& slots = chests.ChestItems();
        return static_cast<int>(std::count_if(slots.begin(), slots.end(), [&](const ChestItemInfo& s) {
            return s.ChestItemType == type && s.IsReward == reward;
        }));
    }

    ScriptedChests chests;
};

TEST(BattleChestTest, TheLoseTypeRowFollowsTheDefeatsExceptOnADailyMissionStage) {
    ChestRig rig;
    struct Case {
        int failCount;
        int stageMode;
        int count; // rows 0, 1, 2 give 1, 3, 5
    };
    // A row applies once the defeats exceed its threshold: 5 defeats are not above 5 and stay on
    // row 1, which gives 3, while 6 reach row 2 and give 5. With stage mode 1 the same 6 defeats
    // fall back to row 0 and give 1.
    for (const Case c : {Case{0, 0, 1}, Case{3, 0, 3}, Case{5, 0, 3}, Case{6, 0, 5}, Case{6, 1, 1}}) {
        rig.Start(c.failCount, c.stageMode);
        EXPECT_EQ(rig.chests.GetDropNum(rig.chests.GetChestRewardByFailCount()), c.count)
            << "defeats " << c.failCount << ", stage mode " << c.stageMode;
    }
}

TEST(BattleChestTest, BigChestsStopOnceACounterHasReachedItsLimit) {
    ChestRig rig;
    struct Case {
        int limit3, limit5;
        std::vector<int> drawn, given;
    };
    // Either counter at its limit turns both sizes into 1. With limits 2 and 1, one chest of five
    // uses up the second limit, so a following 3 is cut to 1 as well. A limit of 0 counts as
    // reached from the start, hence {3, 5} gives {1, 1}.
    for (const Case& c :
         {Case{2, 1, {3, 3, 3}, {3, 3, 1}}, Case{2, 1, {5, 5}, {5, 1}}, Case{2, 1, {5, 3}, {5, 1}},
          Case{0, 1, {3, 5}, {1, 1}}, Case{2, 1, {1, 1, 1, 3}, {1, 1, 1, 3}}}) {
        rig.Limits(c.limit3, c.limit5);
        rig.Start();
        std::vector<int> given;
        for (int drawn : c.drawn)
            given.push_back(rig.chests.LimitDropNum(drawn));
        EXPECT_EQ(given, c.given) << "limits " << c.limit3 << ", " << c.limit5;
    }
    // A chest of one reward never moves a counter.
    rig.Limits(2, 1);
    rig.Start();
    rig.chests.LimitDropNum(1);
    EXPECT_EQ(rig.chests.LimitDropNum3(), 0);
    EXPECT_EQ(rig.chests.LimitDropNum5(), 0);
}

TEST(BattleChestTest, FillersAreAThirdSkillsAThirdPickupsAndTheRestItems) {
    ChestRig rig;
    // Six owned skills, each below the top level, cover the largest case of five skill fillers, so
    // none of them has to be replaced by an item.
    rig.chests.owned = {ChestRig::Hero(1), ChestRig::Hero(2), ChestRig::Hero(3),
                        ChestRig::Hero(4), ChestRig::Hero(1), ChestRig::Hero(2)};
    struct Case {
        int rewards, skill, pickup, item;
    };
    // Thirds are rounded down and the items take the remainder: 3 rewards leave 13 slots, 13 / 3
    // is 4 skills and 4 pickups, and 13 - 8 leaves 5 items.
    for (const Case c : {Case{1, 5, 5, 5}, Case{3, 4, 4, 5}, Case{5, 3, 3, 5}}) {
        rig.Start();
        rig.chests.GetBattleChestShowItems(BattleChestManager::WheelSlots - c.rewards);
        EXPECT_EQ(rig.Count(ChestItemType::Skill, false), c.skill) << c.rewards << " rewards";
        EXPECT_EQ(rig.Count(ChestItemType::BattleDrop, false), c.pickup) << c.rewards << " rewards";
        EXPECT_EQ(rig.Count(ChestItemType::OtherItem, false), c.item) << c.rewards << " rewards";
        for (const ChestItemInfo& slot : rig.chests.ChestItems()) {
            // Pickup ids run from 1 to 3, one for each weight in BattleItemWeight. Only pickups
            // carry a number; the other fillers are for show and hold 0.
            if (slot.ChestItemType == ChestItemType::BattleDrop) {
                EXPECT_GE(slot.ChestItemId, 1);
                EXPECT_LE(slot.ChestItemId, 3);
                EXPECT_EQ(slot.ChestItemNum, 1);
            } else {
                EXPECT_EQ(slot.ChestItemNum, 0);
            }
        }
    }
}

TEST(BattleChestTest, AShuffledChestHasEverySlotAndExactlyItsRewardsAndEqualKeysKeepTheirOrder) {
    // Every reward an item, so every reward makes a slot.
    for (const char* loseType : {"[0,100,0,0]", "[0,0,100,0]", "[0,0,0,100]"}) {
        ChestRig rig(Cells{{"SelectWeight", "0,0,10"}, {"LoseType", loseType}});
        // The limit for five must be at least 1, or the third LoseType would be cut to a single
        // reward.
        rig.Limits(3, 1);
        rig.Start();
        int dropNum = -1;
        const std::vector<ChestItemInfo> slots = rig.chests.GetBattleChestRewards(16, dropNum);
        EXPECT_EQ(slots.size(), 16u) << loseType;
        EXPECT_EQ(
            std::count_if(slots.begin(), slots.end(), [](const ChestItemInfo& s) { return s.IsReward; }),
            dropNum)
            << loseType;
        ASSERT_EQ(rig.chests.BuiltChests().size(), 1u);
        EXPECT_EQ(rig.chests.BuiltChests()[0].rewards, dropNum);
        // The tally covers rewards only. The chest also holds item fillers, yet the item count
        // equals dropNum.
        EXPECT_EQ(rig.chests.BuiltChests()[0].item, dropNum);
    }
    // Equal keys: the rewards stay in front; keys falling from slot to slot: they go to the back.
    ChestRig rig(Cells{{"SelectWeight", "0,0,10"}, {"LoseType", "[0,0,100,0]"}});
    rig.Limits(3, 1);
    // One key for all slots makes every comparison a tie, so the rewards keep the front places
    // only if the sort is stable.
    rig.chests.keys = {7};
    rig.Start();
    int dropNum = 0;
    std::vector<ChestItemInfo> slots = rig.chests.GetBattleChestRewards(16, dropNum);
    ASSERT_EQ(dropNum, 3);
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i].IsReward, i < 3) << "slot " << i;
    rig.chests.keys.clear();
    // Sixteen keys, 99 down to 84, one for each slot. The first chest used sixteen draws, so
    // m_Next is at 16 and 16 % 16 starts this list at 99. Sorting upwards then sends the three
    // rewards, holding 99, 98 and 97, to slots 13 to 15.
    for (int k = 99; k > 83; --k)
        rig.chests.keys.push_back(k);
    rig.Start();
    slots = rig.chests.GetBattleChestRewards(16, dropNum);
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i].IsReward, i >= 13) << "slot " << i;
}

TEST(BattleChestTest, SkillRewardsOfferTheNextLevelsNotYetInTheChest) {
    ChestRig rig(Cells{{"SelectWeight", "10,0,0"}});
    // Gives each slot as type:id:level, in the order the rewards were dealt, since DealDropRewards
    // does not shuffle. Start empties the chest first, so one call's offers cannot block those of
    // the next.
    auto offered = [&](std::vector<VOGlobalSkillInfo> owned, int rewards) {
        rig.chests.owned = std::move(owned);
        rig.Start();
        rig.chests.DealDropRewards(rewards);
        std::vector<std::string> out;
        for (const ChestItemInfo& s : rig.chests.ChestItems())
            out.push_back(std::to_string(static_cast<int>(s.ChestItemType)) + ":" +
                          std::to_string(s.ChestItemId) + ":" + std::to_string(s.SkillLevel) +
                          (s.IsReward ? "" : " filler"));
        return out;
    };
    const std::string hero4 = "0:" + std::to_string(ChestRig::HeroRow(4)) + ":4";
    const std::string hero5 = "0:" + std::to_string(ChestRig::HeroRow(5)) + ":5";
    const std::string evolved = "0:" + std::to_string(ChestRig::HeroRow(100)) + ":100";
    const std::string buff2 = "0:" + std::to_string(ChestRig::BuffRow(2)) + ":2";
    const std::string buff3 = "0:" + std::to_string(ChestRig::BuffRow(3)) + ":3";
    // The second reward takes the first into account: level 4 is already in the chest, so the
    // skill moves on to level 5 instead of offering 4 twice.
    EXPECT_EQ(offered({ChestRig::Hero(3)}, 2), (std::vector<std::string>{hero4, hero5}));
    // At its top level the skill offers its evolution, and nothing of it once the evolution is in.
    const std::vector<std::string> top = offered({ChestRig::Hero(5)}, 2);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], evolved);
    // The prefix fits both DropItem ids, 4001 and 4002, because the choice between them is random.
    EXPECT_EQ(top[1].substr(0, 5), "2:400");
    EXPECT_EQ(offered({ChestRig::Buff(1)}, 2), (std::vector<std::string>{buff2, buff3}));
    // These read the chest left by the last call of offered, the one for the buff skill, so they
    // must stay behind it.
    EXPECT_EQ(rig.chests.ChestItems()[0].SkillType, 2);
    EXPECT_EQ(rig.chests.ChestItems()[0].SkillSignId, kBuffSign);
}

TEST(BattleChestTest, WithOnlyEvolvedOrTopSkillsRewardsAndSkillFillersBecomeFallbackItems) {
    // A single DropItem row leaves the fallback no choice, which lets the whole slot text be
    // compared.
    ChestRig rig(Cells{{"SelectWeight", "10,0,0"}, {"DropItem", "[4001,20]"}});
    // Neither skill has a next level to offer: the first is of type 1 and its sign has no rows in
    // the tables, the second is at its top level 3.
    rig.chests.owned = {VOGlobalSkillInfo(5001, 9903, 0, 1, 0), ChestRig::Buff(3)};
    rig.Start();
    rig.chests.DealDropRewards(2);
    // Six fillers split into two skills, two pickups and two items, with the skills first. That
    // puts the replaced skill fillers in slots 2 and 3, right behind the two rewards.
    rig.chests.GetBattleChestShowItems(6);
    std::vector<std::string> slots;
    for (const ChestItemInfo& s : rig.chests.ChestItems())
        slots.push_back(std::to_string(static_cast<int>(s.ChestItemType)) + ":" +
                        std::to_string(s.ChestItemId) + "x" + std::to_string(s.ChestItemNum) +
                        (s.IsReward ? " reward" : ""));
    ASSERT_EQ(slots.size(), 8u);
    // A fallback reward carries the number from its DropItem row, 20, while a fallback filler
    // carries 0. The last four slots are drawn at random and are not compared.
    EXPECT_EQ(std::vector<std::string>(slots.begin(), slots.begin() + 4),
              (std::vector<std::string>{"2:4001x20 reward", "2:4001x20 reward", "2:4001x0", "2:4001x0"}));
}

TEST(BattleChestTest, SelectWeightOnItemsOnlyMakesEveryRewardAnItemGroupItem) {
    ChestRig rig(Cells{{"SelectWeight", "0,0,10"}});
    rig.Start();
    // Five rewards from a group of two items must repeat an id, so items, unlike skill levels, may
    // occur more than once in a chest.
    rig.chests.DealDropRewards(5);
    ASSERT_EQ(rig.chests.ChestItems().size(), 5u);
    for (const ChestItemInfo& s : rig.chests.ChestItems()) {
        EXPECT_EQ(s.ChestItemType, ChestItemType::OtherItem);
        EXPECT_TRUE((s.ChestItemId == 3001 && s.ChestItemNum == 50) ||
                    (s.ChestItemId == 3002 && s.ChestItemNum == 5))
            << s.ChestItemId << "x" << s.ChestItemNum;
    }
}

TEST(BattleChestTest, TheWeightedDrawWalksTheWeightsAndLogsThemWithTheRoll) {
    // The sink is declared before its scope object and so outlives it; both must be in place
    // before the first draw.
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    struct Case {
        int r, index;
    };
    // The running sums are 10, 10 and 15, and the first sum not below the roll wins. Roll 10 still
    // gives index 0, and 11 passes over index 1, whose weight of 0 adds nothing. Rolls go from 1
    // up to the total.
    for (const Case c : {Case{10, 0}, Case{11, 2}, Case{15, 2}})
        EXPECT_EQ(BattleChestManager::GetWeightIndex({10, 0, 5}, c.r), c.index) << "r " << c.r;
    // The text is matched literally, with the comma after the last weight and the full-width
    // punctuation.
    EXPECT_TRUE(sink.Contains("权重数：[10,0,5,],权重总和：15,随机权重值：10"));
    EXPECT_TRUE(sink.Contains("得到的权重索引：0"));
    EXPECT_TRUE(sink.Contains("得到的权重索引：2"));
}

} // namespace
} // namespace game
