// The skill bullet record: the raw damage of a hit and the effect asset it picks.
#include <gtest/gtest.h>

#include "framework/SettingComponent.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "support/BattleHarness.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using tabletest::MakeRow;

// The result is cut toward zero, not rounded: 105 * 0.5 = 52.5 gives 52, where rounding half up
// would give 53. The second argument selects the evolution row and the third its continued damage
// factor.
TEST(SkillBulletRecord, TheRawDamageIsTruncatedInSinglePrecision) {
    combattest::CombatHarness h;
    const auto level = MakeRow<DRNewSkillPPF>(1, {{"SkillDamageCoefficient", "0.5"},
                                                  {"SkillContinuedDamageCoefficient", "0.25"},
                                                  {"SkillEffectSourcesID", "40001"}});
    const auto evolution = MakeRow<DRNewMaxSkillPPF>(2, {{"EffectDamageCoefficient", "2"},
                                                         {"EffectContinuedDamageContinuedTime", "0.1"},
                                                         {"SkillEffectSourcesID", "40001"}});
    SkillBulletDataLevel plain(&level, engine::Vector3(), 0);
    EXPECT_EQ(plain.CalculationDamage(105, false, false), 52);
    EXPECT_EQ(plain.CalculationDamage(105, false, true), 26);
    // Asking for the evolution does not fall back to the level row's 0.5. Without an evolution row
    // the base of 105 comes back unscaled.
    EXPECT_EQ(plain.CalculationDamage(105, true, false), 105) << "no evolution row leaves the factor out";
    SkillBulletDataLevel evolved(&level, &evolution, engine::Vector3(), 0);
    // The evolution's factor replaces the level's: 105 * 2 = 210, while both together would give
    // 105. Continued damage uses 0.1, so 10.5 becomes 10.
    EXPECT_EQ(evolved.CalculationDamage(105, true, false), 210);
    EXPECT_EQ(evolved.CalculationDamage(105, true, true), 10);
}

TEST(SkillBulletRecord, OneEffectIndexNamesTheEvolutionsAssetWhenItIsGiven) {
    combattest::CombatHarness h;
    const auto level = MakeRow<DRNewSkillPPF>(1, {{"SkillEffectSourcesID", "40001"}});
    const auto evolution = MakeRow<DRNewMaxSkillPPF>(2, {{"SkillEffectSourcesID", "500912"}});
    // The cast picks the constructor that takes a Transform, and a null one still gives a valid
    // record. Index 0 is read from the evolution's own list when that row is given.
    SkillBulletDataLevel plain(&level, static_cast<engine::Transform*>(nullptr), 0);
    SkillBulletDataLevel evolved(&level, &evolution, static_cast<engine::Transform*>(nullptr), 0);
    EXPECT_TRUE(plain.Valid());
    EXPECT_EQ(plain.AssetsName, "Placeholder/Loop");
    EXPECT_EQ(evolved.AssetsName, "Placeholder/Burst");
    EXPECT_LT(plain.Id(), 0);
    EXPECT_EQ(plain.Name, "Entity_" + std::to_string(plain.Id()));
}

TEST(SkillBulletRecord, ABattleAtLowQualityNamesTheLowAssets) {
    for (int quality : {0, 1, 2}) {
        battletest::BattleHarness h;
        auto& settings = h.root->AddComponent<fw::SettingComponent>();
        GameEntry::SetSetting(&settings);
        // Locals are destroyed in reverse order, so the global setting pointer is cleared before
        // the harness that owns the component goes away. Otherwise a later test could read a dead
        // component.
        struct Unset {
            ~Unset() { GameEntry::SetSetting(nullptr); }
        } unset;
        // Set before the battle starts, so the battle begins at this quality. Only level 0 adds
        // the _Low suffix; 1 and 2 share the plain asset.
        settings.SetInt("Setting.QualityLevel", quality);
        h.StartBattle();
        const auto level = MakeRow<DRNewSkillPPF>(1, {{"SkillEffectSourcesID", "40001"}});
        const auto evolution = MakeRow<DRNewMaxSkillPPF>(2, {{"SkillEffectSourcesID", "500912"}});
        SkillBulletDataLevel plain(&level, static_cast<engine::Transform*>(nullptr), 0);
        SkillBulletDataLevel evolved(&level, &evolution, static_cast<engine::Transform*>(nullptr), 0);
        EXPECT_EQ(plain.AssetsName, quality == 0 ? "Placeholder/Loop_Low" : "Placeholder/Loop") << quality;
        EXPECT_EQ(evolved.AssetsName, quality == 0 ? "Placeholder/Burst_Low" : "Placeholder/Burst")
            << quality;
    }
}

TEST(SkillBulletRecord, AnEffectIndexPastTheSourcesOrAMissingEffectRowShowsNoBullet) {
    combattest::CombatHarness h;
    // The list has two entries: index 0 is good, index 1 names an id without an effect row, and
    // index 2 is past the end.
    const auto level = MakeRow<DRNewSkillPPF>(1000001, {{"SkillEffectSourcesID", "40001,777777"}});
    SkillBulletDataLevel past(&level, engine::Vector3(), 2);
    EXPECT_FALSE(past.Valid());
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "NewSkillPPF row 1000001 has no effect index 2"));
    SkillBulletDataLevel missing(&level, engine::Vector3(), 1);
    // Both failures leave the record invalid, so the log text is what tells a short list from a
    // missing effect row.
    EXPECT_FALSE(missing.Valid());
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "row 1000001 effect index 1 names no effect row"));
}

} // namespace
} // namespace game
