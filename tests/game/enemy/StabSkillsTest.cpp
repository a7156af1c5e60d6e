// Ground stabs on a fixture elite at 1/64 s a frame: nothing without a hero in reach, one stab every
// AttackRate seconds, the concentrated burst scattered round the target, the dysmorphism stabs in quick
// succession, and the stab entities that travel along the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Transform.h"
#include "game/enemy/skills/StabSkills.h"
#include "game/entity/DamageInfo.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace stabskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kStab = 30202;         // wait 0.3, every 0.5 s, radius 1.5, reach 20, 2 s
constexpr int kConcentrated = 30203; // wait 0.3, five stabs, radius 1, scatter 3, reach 20, 1 s
constexpr int kBossStab = 30204;     // wait 1, 0.1 s apart, four stabs, radius 1, scatter 3

TEST(StabSkillsTest, AStabAttackStabsEveryRateAtTheHeroAndNothingWithoutAHeroInReach) {
    // One row per hero placement; hits is also the number of stab effects expected, and 0
    // additionally demands that no warning was ever shown.
    struct Case {
        const char* what;
        engine::Vector3 hero;
        size_t hits;
    };
    // The reach is 20, so a hero 5 away is hit and one 30 away is not. Four hits follow from 2 s
    // of attacking at one stab per 0.5 s.
    for (const Case& c :
         {Case{"in reach", {0.f, 0.f, 5.f}, 4u}, Case{"beyond reach", {0.f, 0.f, 30.f}, 0u}}) {
        // A fresh rig for each row keeps hits and effects of the first row out of the second row's
        // counts.
        Rig rig({kStab});
        ASSERT_NE(rig.enemy, nullptr);
        Hero& hero = rig.PutHero(c.hero);
        auto& setUp = rig.SetUp<SetSkillStabAttackByEnemy>(kStab, &hero.GetGameObject());
        ASSERT_EQ(setUp.Tick(), bt::Status::Success) << c.what;
        EXPECT_FLOAT_EQ(setUp.AttackRate, 0.5f);
        auto& action = rig.Action<SkillStabAttack>();
        // The action works on the set-up node through this raw pointer, so the set-up is ticked
        // first and has to outlive the run.
        action.skillData = &setUp;
        // Holds the peak over all frames, since a count taken after the run would miss warnings
        // that had already gone.
        size_t warnings = 0;
        const int ended =
            rig.RunToEnd(action, 400, [&](int) { warnings = std::max(warnings, rig.Warnings().size()); });
        EXPECT_EQ(action.LastStatus(), bt::Status::Success) << c.what;
        // 2.5 s is 160 frames; the tolerance allows three frames either way.
        EXPECT_NEAR(ended / 64.f, 2.5f, 3.f / 64.f) << c.what << ": 2 s and the end clip's 0.5 s";
        // About 0.47 s more, so that hits landing after the action has ended are still counted.
        rig.h.Step(30);
        EXPECT_EQ(hero.hits.size(), c.hits) << c.what;
        if (c.hits == 0) {
            EXPECT_EQ(warnings, 0u) << c.what;
        }
        if (c.hits > 0) {
            EXPECT_EQ(rig.h.EffectsOf(enemyskillrig::kStabEffect).size(), c.hits) << "the mapped effect";
            EXPECT_EQ(hero.received[0], setUp.m_Damage) << "the template itself";
        }
    }
}

TEST(StabSkillsTest, AConcentratedStabWarnsFiveTimesAtOnceScatteredRoundTheTarget) {
    Rig rig({kConcentrated});
    const engine::Vector3 at{2.f, 0.f, 6.f};
    Hero& hero = rig.PutHero(at);
    auto& setUp = rig.SetUp<SetSkillConcentrateStabAttack>(kConcentrated, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    auto& action = rig.Action<SkillConcentrateStabAttack>();
    action.skillData = &setUp;
    int burst = 0;
    size_t most = 0;
    // The callback notes the first frame with stab points, 0 meaning none yet, and the peak number
    // of warnings. A peak of five proves they overlap, which the final total of points alone would
    // not.
    rig.RunToEnd(action, 400, [&](int frame) {
        if (burst == 0 && !setUp.StabPoints.empty()) burst = frame;
        most = std::max(most, rig.Warnings().size());
    });
    // 1 s is 64 frames, so the points appear on the frame after it.
    EXPECT_EQ(burst, 65) << "after the 1 s wind-up";
    EXPECT_EQ(most, 5u);
    ASSERT_EQ(setUp.StabPoints.size(), 5u);
    for (const engine::Vector3& p : setUp.StabPoints) {
        EXPECT_FLOAT_EQ(p.y, 0.f);
        // Scatter is measured on the ground plane only; the height is checked separately above.
        EXPECT_LE(std::hypot(p.x - at.x, p.z - at.z), 3.f);
    }
}

TEST(StabSkillsTest, TheDysmorphismStabsComeATenthOfASecondApartFromItsFirstTick) {
    Rig rig({kBossStab});
    Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
    auto& setUp = rig.SetUp<SetDysmorphismSkill_3>(kBossStab, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.SkillTime, 1.f) << "twice Skill_3_2";
    auto& action = rig.Action<DysmorphismSkill_3>();
    action.skillData = &setUp;
    std::vector<int> frames;
    rig.RunToEnd(action, 400, [&](int frame) {
        // Records one frame number per new point, so two points added in the same frame would get
        // equal entries and fail the spacing check. This relies on StabPoints only growing during
        // the run.
        while (frames.size() < setUp.StabPoints.size())
            frames.push_back(frame);
    });
    // Stops the test here on a wrong count, before the spacing is judged.
    ASSERT_EQ(frames.size(), 4u);
    // Each gap is measured from the first stab, so frame rounding does not add up. The last is due
    // 0.3 s later, 19.2 frames, and 18 to 20 pass.
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_NEAR((frames[i] - frames[0]) / 64.f, 0.1f * static_cast<float>(i), 1.5f / 64.f) << i;
}

TEST(StabSkillsTest, TheStabEntityHitsATenthAfterEachIntervalAndTheWarningEntityOnlyShows) {
    Rig rig({kStab});
    Hero& hero = rig.PutHero({0.f, 0.f, 1.f});
    auto damage = std::make_shared<DamageInfo>(rig.enemy);
    damage->Damage = 12;
    // Each entity gets its own data object, while both share the one damage object.
    auto make = [&] {
        auto data = std::make_shared<SkillSingleBaseData>();
        data->AssetName = "Role/Player/PlayerSystem";
        data->Speed = 1.f;
        data->MaxDistance = 0.6f;
        data->DamageIntervalTime = 0.5f;
        data->DamageRange1 = 3.f;
        data->DamageRange2 = 360.f;
        data->SkillDamageType = 1;
        data->TargetLayer = Constant::Layer::PlayerLayerMask();
        data->damageInfo = damage;
        return data;
    };
    auto data = make();
    auto* stab = rig.h.Show<SkillStabEntity>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(stab, nullptr);
    // The hit is due at 0.5 + 0.1 = 0.6 s, or 38.4 frames. Stopping at 32 and again at 40 brackets
    // it.
    rig.h.Step(32);
    EXPECT_TRUE(hero.hits.empty()) << "not before the tenth";
    rig.h.Step(8);
    EXPECT_EQ(hero.hits, std::vector<int>{12});

    auto* warner = rig.h.Show<SkillStabRangeShowEntity>(make(), EntityShow::ShowSingleSKill);
    ASSERT_NE(warner, nullptr);
    // As many frames as the stab needed to hit, so a warning entity that did damage on the same
    // timing would show up here.
    rig.h.Step(40);
    EXPECT_EQ(rig.h.EffectsOf(200156).size(), 1u);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "添加特效"));
    // The single hit is the earlier stab's, so this also shows that the stab did not strike a
    // second time.
    EXPECT_EQ(hero.hits.size(), 1u) << "the warning entity hits nothing";
}

} // namespace stabskillstest
} // namespace game
