// The weighted skill offer of a level-up, on a small pack: two skills with evolutions, a compound of
// one of them and a buff family, a second buff family, a hero-locked and a stage-locked skill. Then the
// shipped tables' first offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRNewSkillWeightPPF.h"
#include "game/heroes/NewRoleManager.h"
#include "support/SkillPoolHarness.h"

namespace game {
namespace {

using tabletest::Cells;

// Hero skill signs lie below 2000 and buff signs above it, and the first test tells them apart by
// that bound.
constexpr int SkillA = 1101;      // levels 1 to 3, evolution Max01
constexpr int SkillB = 1102;      // levels 1 and 2, evolution Max01
constexpr int Compound = 1150;    // of SkillA and BuffA
constexpr int HeroLocked = 1103;  // unlocked by hero 1004 in the team
constexpr int StageLocked = 1104; // unlocked by stage 1021
constexpr int BuffA = 2101;       // levels 1 and 2 (the top)
constexpr int BuffB = 2102;       // level 1

// The team in use set for a test's life.
struct TeamOf {
    explicit TeamOf(std::vector<int> slots)
        : team(const_cast<std::vector<int>&>(NewRoleManager::Instance().GetTeam(0))), saved(team) {
        team = std::move(slots);
    }
    // Runs even when an assertion leaves the test early, so the shared manager never carries this
    // team into the next test.
    ~TeamOf() { team = saved; }
    std::vector<int>& team;
    std::vector<int> saved;
};

struct PickHarness : skilltest::SkillPoolHarness {
    explicit PickHarness(int weightA = 1, int weightB = 1) {
        // The pack alone: the shipped skill rows stay out.
        Fresh<DRNewSkillPPF>();
        Fresh<DRNewMaxSkillPPF>();
        Fresh<DRGlobalAttributeControlPPF>();
        for (int sign : {SkillA, SkillB, Compound, HeroLocked, StageLocked})
            RegisterLevel(sign);
        RegisterEvolution(SkillA, 1);
        RegisterEvolution(SkillB, 1);
        AddLevel(SkillA, 1);
        AddLevel(SkillA, 2);
        AddLevel(SkillA, 3, {{"IsMaxLevel", "True"}});
        // The row at level 100 is the one offered for a skill that has reached its top, in place
        // of a next level.
        AddLevel(SkillA, 100);
        AddEvolution(SkillA, 1);
        AddLevel(SkillB, 1);
        AddLevel(SkillB, 2, {{"IsMaxLevel", "True"}});
        AddLevel(SkillB, 100);
        AddEvolution(SkillB, 1);
        // The compound's parts are named by sign: skill 1101 and buff family 2101.
        AddLevel(Compound, 1, {{"CompoundID", "1101,2101"}, {"IsMaxLevel", "True"}});
        AddLevel(HeroLocked, 1, {{"UlockRoleID", "1004"}});
        AddLevel(StageLocked, 1, {{"UnLockStageID", "1021"}});
        AddBuff(BuffA, 1, {{"SkillType", "2"}});
        AddBuff(BuffA, 2, {{"SkillType", "2"}, {"IsMax", "True"}});
        AddBuff(BuffB, 1, {{"SkillType", "2"}});
        heroestest::LoadShipped<DRChapterStage>(tables, "ChapterStage");
        Weights(SkillA, weightA, weightA, weightA);
        Weights(SkillB, weightB, weightB, weightB);
        for (int sign : {Compound, HeroLocked, StageLocked, BuffA, BuffB})
            Weights(sign, 1, 1, 1);
        // The tables are complete before the battle starts and the pool is built from them. No
        // heroes are passed, so no skill is owned at the start.
        StartBattle();
        Skills().InitSkillPool({});
        // Ten is more than the seven signs of the pack, so an offer holds every weighted candidate
        // and a missing one is not down to chance.
        Config().RandomSkillCountLimit = 10;
    }
    template <class T> void Fresh() {
        // The old table is removed before an empty one of the same row type takes its place.
        tables.component.DestroyTable<T>();
        tables.Empty<T>();
    }
    // The weight rows of a sign: a new skill (level 1), the next levels 2 and 3, and the top.
    void Weights(int sign, int low, int mid, int high) {
        for (int level = 1; level <= 3; ++level)
            tables.Add<DRNewSkillWeightPPF>(sign * 10 + level, {{"SkillSignID", std::to_string(sign)},
                                                                {"SkillLevel", std::to_string(level)},
                                                                {"Levellow", std::to_string(low)},
                                                                {"LevelMid", std::to_string(mid)}});
        tables.Add<DRNewSkillWeightPPF>(sign * 10 + 9, {{"SkillSignID", std::to_string(sign)},
                                                        {"IsLevelMax", "True"},
                                                        {"LevelHigh", std::to_string(high)}});
    }
    std::vector<int> Signs(const std::vector<VOGlobalSkillInfo>& offer) const {
        std::vector<int> out;
        for (const VOGlobalSkillInfo& skill : offer)
            out.push_back(skill.SignSkillId);
        return out;
    }
    bool Candidate(int sign) {
        // The candidate pool is rebuilt here, so the answer reflects what is owned and unlocked
        // now. Asking the pool instead of an offer keeps the random draw out of it.
        Skills().SkillIDList();
        return Skills().canUseSkillPool.Contains(sign);
    }
};

TEST(SkillPick, BuffSkillsJoinTheOffersFromTheFifthOwnedOrNot) {
    PickHarness h;
    ASSERT_TRUE(h.Skills().AddBuffSkill(BuffA, 1));
    for (int offer = 1; offer <= 4; ++offer) {
        // Each call counts as an offer, so these four calls are what makes the next one the fifth.
        const std::vector<int> signs = h.Signs(h.Skills().PickSkill());
        EXPECT_FALSE(signs.empty());
        EXPECT_TRUE(std::none_of(signs.begin(), signs.end(), [](int s) { return s >= 2000; })) << offer;
    }
    const std::vector<VOGlobalSkillInfo> fifth = h.Skills().PickSkill();
    std::map<int, int> levels;
    for (const VOGlobalSkillInfo& skill : fifth)
        levels[skill.SignSkillId] = skill.SkillLevel;
    // The count is checked before the level is read, because indexing the map would insert a
    // missing sign.
    EXPECT_EQ(levels.count(BuffA), 1u) << "the owned buff skill at its next level";
    EXPECT_EQ(levels[BuffA], 2);
    EXPECT_EQ(levels.count(BuffB), 1u) << "an unowned one";
    EXPECT_EQ(h.Skills().PickSkillIndex, 5);
}

TEST(SkillPick, ACompoundIsACandidateOnlyWithEveryPartAtItsTop) {
    const struct {
        const char* what;
        bool evolveA;
        bool buffAtTop;
        bool offered;
    } cases[] = {{"no part", false, false, false},
                 {"the skill evolved", true, false, false},
                 {"the buff at its top", false, true, false},
                 {"both", true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PickHarness h;
        if (c.evolveA) {
            // The skill goes to its top level first and then takes the evolution, whose id is the
            // sign times 10 plus 1, so 11011.
            ASSERT_TRUE(h.Skills().AddSkill(SkillA, 3));
            ASSERT_TRUE(h.Skills().AddSkill(SkillA * 10 + 1));
        }
        // The buff is owned at level 1 in each case, so the failing cases show that owning a part
        // is not enough.
        ASSERT_TRUE(h.Skills().AddBuffSkill(BuffA, 1));
        if (c.buffAtTop) {
            ASSERT_TRUE(h.Skills().AddBuffSkill(BuffA, 2));
        }
        EXPECT_EQ(h.Candidate(Compound), c.offered);
    }
}

TEST(SkillPick, LockedSkillsWaitForTheirHeroOrStage) {
    PickHarness h;
    EXPECT_FALSE(h.Candidate(HeroLocked));
    EXPECT_FALSE(h.Candidate(StageLocked)) << "stage 1021 is not passed";
    // An unlocked skill serves as the control: the pool is filled, so the two absences come from
    // the locks.
    EXPECT_TRUE(h.Candidate(SkillB));
    // The pool is not set up again after the team changes, so the lock must be judged afresh each
    // time the candidates are listed.
    TeamOf team({1004, 0, 0, 0, 0});
    EXPECT_TRUE(h.Candidate(HeroLocked)) << "its hero is in the team";
}

TEST(SkillPick, AnOwnedTopLevelSkillIsOfferedAsItsEvolutionRowFirst) {
    PickHarness h;
    ASSERT_TRUE(h.Skills().AddSkill(SkillB, 2));
    ASSERT_TRUE(h.Skills().AddSkill(SkillA, 1));
    for (int seed = 1; seed <= 5; ++seed) {
        // With equal weights, pure chance would put this skill first in all five offers at most
        // once in 32 tries. The fifth offer also lets in the buff skills, and the evolution row
        // still leads.
        engine::Random::Seed(static_cast<uint64_t>(seed));
        const std::vector<VOGlobalSkillInfo> offer = h.Skills().PickSkill();
        ASSERT_FALSE(offer.empty());
        EXPECT_EQ(offer[0].SignSkillId, SkillB);
        EXPECT_EQ(offer[0].SkillLevel, 100);
        // The row id is the sign times 1000 plus the level, so 1102 * 1000 + 100 = 1102100.
        EXPECT_EQ(offer[0].SkillId, SkillB * 1000 + 100);
        const auto a = std::find_if(offer.begin(), offer.end(),
                                    [](const VOGlobalSkillInfo& s) { return s.SignSkillId == SkillA; });
        ASSERT_NE(a, offer.end());
        EXPECT_EQ(a->SkillLevel, 2) << "an owned skill below its top at its next level";
    }
}

TEST(SkillPick, FewerWeightedCandidatesThanTheLimitGiveEachOnceAndNoWeightGivesNothing) {
    PickHarness h;
    const std::vector<int> signs = h.Signs(h.Skills().PickSkill());
    const std::set<int> unique(signs.begin(), signs.end());
    EXPECT_EQ(unique.size(), signs.size()) << "no repeats";
    // Ten draws are allowed but only two candidates exist, so a drawn skill has to leave the draw
    // and the offer ends early.
    EXPECT_EQ(unique, (std::set<int>{SkillA, SkillB})) << "the two unlocked hero skills, of ten draws";
    EXPECT_EQ(h.Skills().canUseSkillNum, 2) << "the candidates the last step found";
    EXPECT_EQ(h.Skills().PickSkillIndex, 1);
    h.Skills().PickSkill();
    EXPECT_EQ(h.Skills().PickSkillIndex, 2) << "a re-roll counts";

    // Only the two hero skills lose their weight. The other signs still have theirs but are
    // locked, incomplete or held back until the fifth offer, so nothing can be drawn.
    PickHarness none(0, 0);
    EXPECT_TRUE(none.Skills().PickSkill().empty());
}

TEST(SkillPick, AtALimitOfOneDrawsFollowTheWeights) {
    PickHarness h(1, 3);
    // With room for more than one, both skills would be in every offer and the weights would not
    // show.
    h.Config().RandomSkillCountLimit = 1;
    engine::Random::Seed(42);
    std::map<int, int> counts;
    constexpr int Offers = 4000;
    for (int i = 0; i < Offers; ++i) {
        h.Skills().PickSkillIndex = 0; // the buff skills stay out
        const std::vector<VOGlobalSkillInfo> offer = h.Skills().PickSkill();
        ASSERT_EQ(offer.size(), 1u);
        ++counts[offer[0].SignSkillId];
    }
    // Weights 1 and 3 give shares of 1/4 and 3/4. Over 4000 offers the standard deviation is about
    // 0.007, so the margin of 0.05 is wide, and the fixed seed keeps the result repeatable.
    EXPECT_NEAR(counts[SkillA] / static_cast<double>(Offers), 0.25, 0.05);
    EXPECT_NEAR(counts[SkillB] / static_cast<double>(Offers), 0.75, 0.05);
}

TEST(SkillPick, TheShippedFirstFourOffersOfHero1001NeverHoldTheBuffSkillOrTheCompound) {
    skilltest::SkillPoolHarness h;
    skills::RegisterClasses(h.registry);
    heroestest::LoadShipped<DRNewSkillWeightPPF>(h.tables, "NewSkillWeightPPF");
    heroestest::LoadShipped<DRChapterStage>(h.tables, "ChapterStage");
    TeamOf team({1001, 0, 0, 0, 0});
    h.StartBattle();
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        // The pool is set up again for each seed, so each of the 25 runs has to start over with
        // its own first four offers, 100 in all.
        h.Skills().InitSkillPool({1001});
        ASSERT_TRUE(h.Skills().m_SkillDict.Contains(1024)) << "the hero's own skill";
        // Seeding comes after the setup, so the offers draw from the start of the seed's sequence
        // whatever the setup used.
        engine::Random::Seed(seed);
        for (int offer = 1; offer <= 4; ++offer) {
            const std::vector<VOGlobalSkillInfo> skills = h.Skills().PickSkill();
            EXPECT_FALSE(skills.empty());
            for (const VOGlobalSkillInfo& skill : skills) {
                EXPECT_NE(skill.SignSkillId, 2001) << "offer " << offer;
                EXPECT_NE(skill.SignSkillId, 1027) << "offer " << offer;
            }
        }
    }
}

} // namespace
} // namespace game
