// The kept-entity skill controllers at 1/64 s: the ring's numbers and its turning on the moving squad,
// the 1021 summons re-made on new points, the 1003 summons topped up, the aura re-made in one frame, the
// disc count drawn anew, the ring handed to the evolution on its follow object, the evolutions that show
// the first evolution's entities, and the 1021 summons taken down with a consumed skill.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/EntityComponent.h"
#include "game/core/GameEntry.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/bullets/SummonDrones.h"
#include "game/skills/controllers/RoleSkillControllerKept.h"
#include "support/SkillControllerRig.h"

namespace game {
namespace keptcontrollertest {

using skilltest::ControllerRig;
using skilltest::kEvolutionRow;
using skilltest::kLevelRow;
using skilltest::Shot;

// A power of two is exact in a float, so 64 frames add up to one second without rounding drift.
constexpr float kFrame = 1.f / 64.f;
constexpr int kSecondLevelRow = 926002;

// The row is looked up in the tables at each call, so the rig must exist, and a second-level row
// must have been added, before this is used.
const DRNewSkillPPF* LevelRow(int id = kLevelRow) {
    return DataTableUtility::GetNewSkillByID(id);
}
const DRNewMaxSkillPPF* EvolutionRow() {
    return DataTableUtility::GetNewSkillEffectByID(kEvolutionRow);
}

// Returns copies in the order the shots were recorded, so a list taken earlier outlives a clearing
// of the rig's own.
std::vector<Shot> ShotsOf(const ControllerRig& rig, const std::string& name) {
    std::vector<Shot> out;
    for (const Shot& s : rig.shots)
        if (s.className == name) out.push_back(s);
    return out;
}

// Also false when there is no entity component at all, so a false alone does not prove that an
// entity was hidden.
bool Shown(int entityId) {
    fw::EntityComponent* entities = GameEntry::Entity();
    return entities != nullptr && entities->HasEntity(entityId);
}

// Degrees of yaw in [0, 360).
float Yaw(const engine::Transform& t) {
    // The shift keeps the remainder positive: -90 gives 270, while 90 becomes 450 and comes back
    // as 90.
    return std::fmod(t.EulerAngles().y + 360.f, 360.f);
}

TEST(KeptEntityController, TheRingSpreadsItsBladesInIntegerStepsAndShowsNothingForZero) {
    const struct {
        const char* count;
        std::vector<int> numbers;
    } cases[] = {{"4", {0, 90, 180, 270}}, {"7", {0, 51, 102, 153, 204, 255, 306}}, {"0", {}}};
    // The step is 360 / count in whole degrees. Seven blades get 51, not 51.43, so the last stands
    // at 306 and the gap back to the first is 54. A count of zero must not reach the division.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ControllerRig rig({{"SummonObjectCount", c.count}}, {}, kFrame);
        RoleSkillController_1014Level ring;
        ring.InitData(LevelRow(), true);
        EXPECT_EQ(rig.Numbers(), c.numbers);
        // The follow object is made even when no blade is shown.
        ASSERT_NE(ring.parent.Get(), nullptr);
        EXPECT_EQ(ring.parent->GetGameObject().Name(), "FollowPos1014");
        for (const Shot& s : rig.shots) {
            EXPECT_EQ(s.className, "Skill1014_Bullet");
            EXPECT_EQ(s.parent, ring.parent.Get());
        }
        EXPECT_EQ(ring.entityList.size(), c.numbers.size());
    }
}

TEST(KeptEntityController, TheRingTurnsAQuarterASecondAtSpeedNinetyAndFollowsTheMovingSquad) {
    ControllerRig rig({{"SummonObjectCount", "3"}, {"SummonObjectSpeed", "90"}}, {}, kFrame);
    RoleSkillController_1014Level ring;
    ring.InitData(LevelRow(), true);
    engine::Transform& squad = rig.Squad();
    // 64 frames of 1/64 s at 90 degrees a second make 90 degrees. The squad moves before each
    // update, so a ring that trailed by one frame would be 0.05 off, far beyond the tolerance of
    // 1e-4.
    for (int f = 0; f < 64; ++f) {
        squad.SetPosition(squad.Position() + engine::Vector3(0.05f, 0.f, 0.f));
        rig.h.Step();
        ring.OnUpdate(squad);
    }
    EXPECT_NEAR(Yaw(*ring.parent), 90.f, 1e-2f);
    const engine::Vector3 at = ring.parent->Position();
    EXPECT_NEAR(at.x, squad.Position().x, 1e-4f);
    EXPECT_NEAR(at.z, squad.Position().z, 1e-4f);
}

TEST(KeptEntityController,
     ALevelUpOfTheThousandTwentyFirstHidesItsSummonsAndHangsNewOnesOnPointsSpreadEvenly) {
    ControllerRig rig({{"SummonObjectCount", "2"}, {"BulletMaxRange", "2"}}, {}, kFrame);
    rig.h.tables.Add<DRNewSkillPPF>(kSecondLevelRow, {{"SkillSignID", "926"},
                                                      {"SkillLevel", "2"},
                                                      {"SkillEffectSourcesID", skilltest::kEffects},
                                                      {"SkillCD", "100"},
                                                      {"SummonObjectCount", "3"},
                                                      {"BulletMaxRange", "2"}});
    RoleSkillController_1021Level summons;
    summons.InitData(LevelRow(), true);
    rig.h.Step();
    const std::vector<Shot> before = ShotsOf(rig, "Skill1021_Sum");
    ASSERT_EQ(before.size(), 2u);
    // Cleared so that the next list holds only what the level-up shows; the first list is a copy
    // and keeps its parents for the comparison.
    rig.shots.clear();
    // The order of a level-up: the new row goes in first, InitControllerData reads the values from
    // it, and UpdateSkill then acts on them. Swapped, the update would still work with the old
    // count.
    summons.skillData = LevelRow(kSecondLevelRow);
    summons.InitControllerData();
    summons.UpdateSkill();
    rig.h.Step();
    const std::vector<Shot> after = ShotsOf(rig, "Skill1021_Sum");
    ASSERT_EQ(after.size(), 3u);
    ASSERT_EQ(summons.followPos.size(), 3u);
    const engine::Vector3 centre = summons.parent->Position();
    std::vector<float> angles;
    for (const Shot& s : after) {
        // The old points are compared by address only and never read, as they may no longer exist
        // after the level-up.
        EXPECT_NE(s.parent, before[0].parent);
        EXPECT_NE(s.parent, before[1].parent);
        const engine::Vector3 d = s.parent->Position() - centre;
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), 2.f, 1e-3f);
        angles.push_back(std::atan2(d.x, d.z) * 180.f / 3.14159265f);
    }
    // The angles jump from 180 to -180, so a plain difference can be negative: from 120 to -120 is
    // -240, and adding 720 before the remainder gives the true step of 120.
    for (size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(std::fmod(angles[i] - angles[i - 1] + 720.f, 360.f), 120.f, 1e-2f);
    const SkillHitTally::Kept& kept = SkillHitTally::AllKept().at(926);
    // The tally runs across both levels: 2 made first and 3 after, 2 of them hidden, which leaves
    // 3 live.
    EXPECT_EQ(kept.made, 5);
    EXPECT_EQ(kept.hidden, 2);
    EXPECT_EQ(kept.Live(), 3);
}

TEST(KeptEntityController, ALevelUpOfTheThousandThirdKeepsItsSummonsAndAddsTheMissingOne) {
    ControllerRig rig({{"SummonObjectCount", "2"}}, {}, kFrame);
    rig.h.tables.Add<DRNewSkillPPF>(kSecondLevelRow, {{"SkillSignID", "926"},
                                                      {"SkillLevel", "2"},
                                                      {"SkillEffectSourcesID", skilltest::kEffects},
                                                      {"SkillCD", "100"},
                                                      {"SummonObjectCount", "3"}});
    RoleSkillController_1003Level summons;
    summons.InitData(LevelRow(), true);
    rig.h.Step();
    // A copy, because the controller's own list grows in the level-up.
    const std::vector<int> before = summons.entityList;
    ASSERT_EQ(before.size(), 2u);
    summons.skillData = LevelRow(kSecondLevelRow);
    summons.InitControllerData();
    summons.UpdateSkill();
    rig.h.Step();
    ASSERT_EQ(summons.entityList.size(), 3u);
    // The same ids in the same places show that the first two were neither hidden and shown again
    // nor reordered; only the third is new.
    EXPECT_EQ(summons.entityList[0], before[0]);
    EXPECT_EQ(summons.entityList[1], before[1]);
    for (int id : summons.entityList)
        EXPECT_TRUE(Shown(id));
}

TEST(KeptEntityController, ALevelUpOfTheAuraHidesItAndShowsANewOneInTheSameFrame) {
    ControllerRig rig({}, {}, kFrame);
    RoleSkillController_1011Level aura;
    aura.InitData(LevelRow(), true);
    rig.h.Step();
    ASSERT_EQ(aura.entityList.size(), 1u);
    const int old = aura.entityList[0];
    EXPECT_TRUE(Shown(old));
    // No step is run between the update and the checks, so the old aura must be gone and the new
    // one listed by the time UpdateSkill returns.
    aura.InitControllerData();
    aura.UpdateSkill();
    ASSERT_EQ(aura.entityList.size(), 1u);
    EXPECT_NE(aura.entityList[0], old);
    EXPECT_FALSE(Shown(old));
    // One shot from the start and one from the level-up, as the record was not cleared in between.
    EXPECT_EQ(ShotsOf(rig, "Skill1011_Bullet").size(), 2u);
}

TEST(KeptEntityController, TheDiscsKeepEitherCountOfTheirListDrawnAnewAtEachLevelUp) {
    ControllerRig rig({{"BulletCount", "2,4"}}, {}, kFrame);
    // A fixed seed makes the draws repeat from run to run, so the test cannot fail by chance.
    engine::Random::Seed(3);
    RoleSkillController_1026Level discs;
    discs.InitData(LevelRow(), true);
    // Sizes are gathered over 13 draws, the first from InitData. Both counts must turn up and no
    // other: discs left over from an earlier draw would give sizes such as 6.
    std::set<size_t> sizes{discs.entityList.size()};
    for (int i = 0; i < 12; ++i) {
        discs.InitControllerData();
        discs.UpdateSkill();
        sizes.insert(discs.entityList.size());
    }
    EXPECT_EQ(sizes, (std::set<size_t>{2, 4}));
}

TEST(KeptEntityController, TheEvolutionOfTheRingTakesOverTheSameFollowObjectAndTheLevelRingGoes) {
    ControllerRig rig({{"SummonObjectCount", "3"}}, {{"SummonObjectCount", "5"}}, kFrame);
    RoleSkillController_1014Level ring;
    ring.InitData(LevelRow(), true);
    rig.h.Step();
    // The ids are copied first because UpdateMax empties the list, and they are needed later to
    // check that those blades are gone.
    const std::vector<int> old = ring.entityList;
    // The level ring gives up its blades before the evolution starts, but its follow object stays,
    // and the evolution finds that one instead of making a second.
    ring.UpdateMax();
    EXPECT_TRUE(ring.entityList.empty());
    RoleSkillController_1014Max01 evolved;
    evolved.InitData(LevelRow(), EvolutionRow());
    rig.h.Step();
    EXPECT_EQ(evolved.parent.Get(), ring.parent.Get());
    for (int id : old)
        EXPECT_FALSE(Shown(id));
    const std::vector<Shot> shots = ShotsOf(rig, "Skill1014_Bullet_Max01");
    // Five comes from the evolution's row; the level row's count of 3 no longer matters.
    ASSERT_EQ(shots.size(), 5u);
    for (const Shot& s : shots) {
        EXPECT_EQ(s.parent, ring.parent.Get());
        EXPECT_TRUE(s.evolution);
    }
}

TEST(KeptEntityController, TheEvolutionsWithoutAClassOfTheirOwnShowTheFirstEvolutionsEntities) {
    const struct {
        const char* name;
        // A plain function pointer is enough since the lambdas capture nothing; each case makes
        // its controller only once its own rig is up.
        std::unique_ptr<RoleSkillControllerBase> (*make)();
        const char* shows;
    } cases[] = {
        {"1011Max03",
         [] { return std::unique_ptr<RoleSkillControllerBase>(new RoleSkillController_1011Max03); },
         "Skill1011_Bullet_Max01"},
        {"1014Max03",
         [] { return std::unique_ptr<RoleSkillControllerBase>(new RoleSkillController_1014Max03); },
         "Skill1014_Bullet_Max01"},
        {"1023Max02",
         [] { return std::unique_ptr<RoleSkillControllerBase>(new RoleSkillController_1023Max02); },
         "Skill1023_Bullet_Max01"},
        {"1023Max03",
         [] { return std::unique_ptr<RoleSkillControllerBase>(new RoleSkillController_1023Max03); },
         "Skill1023_Bullet_Max01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both kinds of count are given so that one pair of rows serves every controller in the
        // table, whichever of the two it reads.
        ControllerRig rig({{"SummonObjectCount", "1"}, {"BulletCount", "1"}},
                          {{"SummonObjectCount", "2"}, {"BulletCount", "1"}}, kFrame);
        std::unique_ptr<RoleSkillControllerBase> controller = c.make();
        controller->InitData(LevelRow(), EvolutionRow());
        // Without this an evolution that showed nothing would pass, as the loop below would have
        // nothing to check.
        ASSERT_FALSE(rig.shots.empty());
        for (const Shot& s : rig.shots)
            EXPECT_EQ(s.className, c.shows);
    }
}

// The summons still hanging, shown, under the skill's points (a shot a summon fired may hang there too
// for its flight; it is not a summon).
int HangingSummons(const RoleSkillController_1021Level& summons) {
    int hanging = 0;
    // A point that has been destroyed reads as null and is skipped, so this may be called after
    // the skill is taken down. A child counts only if it is active along with all its parents and
    // carries the summon component, which the evolved summons are found by too.
    for (const engine::Ref<engine::Transform>& point : summons.followPos)
        if (const engine::Transform* p = point.Get())
            for (const engine::Transform* child : p->Children())
                if (child->GetGameObject().ActiveInTree() &&
                    child->GetGameObject().GetComponent<Skill1021_Sum>())
                    ++hanging;
    return hanging;
}

TEST(KeptEntityController, ACompoundConsumingTheEvolvedThousandTwentyFirstTakesItsSummonsDown) {
    // The range comes from the level row and the count from the evolution's, so the controller
    // needs both rows.
    ControllerRig rig({{"BulletMaxRange", "2"}}, {{"SummonObjectCount", "3"}}, kFrame);
    RoleSkillController_1021Max01 summons;
    summons.InitData(LevelRow(), EvolutionRow());
    rig.h.Step(2);
    ASSERT_EQ(ShotsOf(rig, "Skill1021_Sum_Max01").size(), 3u);
    ASSERT_EQ(HangingSummons(summons), 3);
    // Only the controller is told to go; its summons have no other reason to vanish in the two
    // frames that follow.
    summons.RemoveThisCtrl();
    rig.h.Step(2);
    EXPECT_EQ(HangingSummons(summons), 0);
    // The scene and the tally must agree: no summon hangs any more, and all 3 that were made are
    // booked as no longer live.
    const SkillHitTally::Kept& kept = SkillHitTally::AllKept().at(926);
    EXPECT_EQ(kept.made, 3);
    EXPECT_EQ(kept.Live(), 0);
}

} // namespace keptcontrollertest
} // namespace game
