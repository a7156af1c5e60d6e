// The hero entity: its hit through the formula and the shields with the minimum-damage rule, the plain
// hit, the heal with the star-skill boost, the shield conversion, death with the takeover hook and the
// real-time hide, and the direction tip.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/WorldBar.h"
#include "game/data/heroes/DRStarSkillLib.h"
#include "game/data/sceneconfig/UIRoleMoveDirArgs.h"
#include "game/entity/BattleRoleDeadResponseEventArgs.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/FlyTextController.h"
#include "game/entity/ShieldData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/StarSkill.h"
#include "support/HeroHarness.h"

using namespace game;
using herotest::HeroHarness;

namespace {

// A seed whose next formula draw of an attack of 1 against no defence gives exactly want.
uint64_t SeedForFormula(int want) {
    // Tries seeds in turn until the formula's random spread lands on the wanted number. The probe
    // itself uses up the draw, so the caller has to plant the returned seed again right before its
    // hit.
    for (uint64_t seed = 1; seed < 1000; ++seed) {
        engine::Random::Seed(seed);
        if (DamageFormula::GetDamage(1, 0, 0, 0, 0) == want) return seed;
    }
    // Marks the test as failed but does not end it; the caller carries on with a seed of 0.
    ADD_FAILURE() << "no seed gives " << want;
    return 0;
}

std::shared_ptr<DamageInfo> Hit(int damage, DamageType type = DamageType::NONE) {
    // The hit has no attacker, so nothing but its damage and type can shape the result.
    auto info = std::make_shared<DamageInfo>(nullptr);
    info->Damage = damage;
    info->DamageType = type;
    return info;
}

std::shared_ptr<ShieldData> Shield(int amount, ShieldTypeEnum type = ShieldTypeEnum::COMMON) {
    auto shield = std::make_shared<ShieldData>();
    shield->type = type;
    // Maximum and current points start equal, so the shield is full when it is added.
    shield->numberMax = amount;
    shield->number = amount;
    return shield;
}

} // namespace

// The formula runs first, then the shields, then the minimum. With 5000 HP a thousandth is 5, and
// it replaces a remaining cost of exactly 1: 3 - 2 = 1 costs 5, while 3 - 1 = 2 costs 2. A
// remainder of 0 stays 0. REAL damage skips both the formula and the shields, which is why the
// shield of 40 is left whole.
TEST(HeroHit, TheFormulaTheShieldsAndTheThousandthRuleDecideTheCost) {
    struct Case {
        const char* what;
        int damage;
        DamageType type;
        int shield;
        int formulaResult; // the formula's draw (0 when the hit skips it)
        int cost;
        int shieldLeft;
    };
    const Case cases[] = {
        {"3 after the formula less a shield of 2 costs a thousandth", 1, DamageType::NONE, 2, 3, 5, 0},
        {"a REAL 1 costs a thousandth", 1, DamageType::REAL, 0, 0, 5, 0},
        {"a REAL 250 costs 250 past the shields", 250, DamageType::REAL, 40, 0, 250, 40},
        {"a hit the shields take whole costs nothing", 1, DamageType::NONE, 10, 3, 0, 7},
        {"a 2 costs 2", 1, DamageType::NONE, 1, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroHarness h;
        PlayerSystem* hero = h.ShowHero(5000.f);
        ASSERT_NE(hero, nullptr);
        if (c.shield > 0) hero->AddShield(Shield(c.shield));
        // Planted after the shield is added and directly before the hit, so the hit's formula gets
        // the first draw from this seed.
        if (c.formulaResult > 0) engine::Random::Seed(SeedForFormula(c.formulaResult));
        hero->ApplyDamage(Hit(c.damage, c.type));
        EXPECT_EQ(hero->CurHp(), 5000 - c.cost);
        EXPECT_EQ(static_cast<int>(hero->Shield()), c.shieldLeft);
        // Every case vibrates once, even the one where the shield takes the whole hit.
        EXPECT_EQ(h.Vibrations(), 1u);
    }
}

TEST(HeroHit, APlainHitOfNothingStillCostsOneAndInvincibilityVibratesInstead) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(1000.f);
    ASSERT_NE(hero, nullptr);
    auto hit = Hit(0);
    // DoHit raises a damage of 0 to 1 and writes it back into the caller's record, so the same
    // object reads 1 afterwards.
    hero->DoHit(hit);
    EXPECT_EQ(hero->CurHp(), 999);
    EXPECT_EQ(hit->Damage, 1);
    hero->SetInvincible(3.f);
    h.Step();
    hero->DoHit(Hit(50));
    EXPECT_EQ(hero->CurHp(), 999);
    // The count is for both hits together: the one that cost HP made no vibration, and the one
    // stopped by invincibility made the single one.
    EXPECT_EQ(h.Vibrations(), 1u);
}

TEST(HeroHit, TheDeathHookTakesTheFirstDeathOverAndTheSecondIsFinal) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(1000.f);
    ASSERT_NE(hero, nullptr);
    int deaths = 0;
    h.Listen(BattleRoleDeadResponseEventArgs::EventId(), [&](void*, const fw::GameEventArgs&) { ++deaths; });
    // The revive star skill: full HP, 3 s of invincibility, and it unhooks itself.
    DeathEventList::Id hook = 0;
    hook = hero->deathEvent.Add([&] {
        hero->AddHP(hero->MaxHp());
        hero->SetInvincible(3.f);
        // The handler leaves the list while that list is calling it, so the list must cope with a
        // removal in the middle of a call.
        hero->deathEvent.Remove(hook);
        // True tells the hero that the death has been taken over, so it is neither handled nor
        // announced.
        return true;
    });
    hero->ApplyDamage(Hit(1000, DamageType::REAL));
    // The death is dealt with in the frame update after the hit, so the checks have to wait for
    // one frame.
    h.Step();
    EXPECT_FALSE(hero->IsDeathHandled());
    EXPECT_TRUE(hero->IsActive());
    EXPECT_EQ(hero->CurHp(), 1000);
    EXPECT_EQ(deaths, 0);

    // 240 frames are 4 s, past the 3 s of invincibility. Without the wait the next hit would be
    // stopped.
    h.Step(240); // the invincibility runs out
    hero->ApplyDamage(Hit(5000, DamageType::REAL));
    h.Step();
    EXPECT_TRUE(hero->IsDeathHandled());
    EXPECT_FALSE(hero->IsActive());
    EXPECT_EQ(deaths, 1);
}

TEST(HeroHit, ADeadHeroIsHiddenAfterFiveSecondsOfRealTimeEvenWhileTheGameIsPaused) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(100.f);
    ASSERT_NE(hero, nullptr);
    // The id is kept because the entity is looked up after it may have been hidden, when the hero
    // pointer should no longer be used.
    const int id = hero->Id();
    hero->ApplyDamage(Hit(100, DamageType::REAL));
    // Scaled time stands still from here on, so only a timer on real time can reach the hide.
    h.engine.Frames().SetTimeScale(0.f);
    h.Step(4 * 60);
    EXPECT_NE(h.entities->GetEntity(id), nullptr);
    // 240 + 62 = 302 frames make 5.03 s, just past the five seconds.
    h.Step(62);
    EXPECT_EQ(h.entities->GetEntity(id), nullptr);
}

TEST(HeroHeal, TheHealBoostStarSkillRaisesTheShownHealAndHpStopsAtTheMaximum) {
    HeroHarness h;
    h.StartBattle();
    PlayerSystem* hero = BattleManager::Instance().GetMainRole();
    ASSERT_NE(hero, nullptr);
    h.tables.Add<DRStarSkillLib>(2, {{"TypeID", "1006"}, {"Data", "0.2"}, {"Priority", "1"}});
    StarSkill& stars = *BattleManager::Instance().GetStarSkill();
    stars.starSkillList = {2};
    // Reads the list assigned above, so it has to run after the assignment for the boost to count.
    stars.CheckStarSkillData();
    // Leaves only 50 HP to regain, less than the heal, so the clamp at the maximum is reached.
    hero->ApplyDamage(Hit(50, DamageType::REAL));
    hero->AddHP(100);
    EXPECT_EQ(hero->CurHp(), hero->MaxHp());
    h.Step(2);
    const std::vector<std::string> heals = hero->GetFlyTextController()->QueuedTexts(FlyTextTypeEnum::ADD);
    ASSERT_FALSE(heals.empty());
    // 100 * 1.2 = 120. The text shows the boosted heal and not the 50 HP that were really
    // regained.
    EXPECT_EQ(heals.back(), "120");
}

TEST(HeroShield, DecayAndFrostShieldsReadTheirNumbersAsPercentagesOfTheMaximum) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(2000.f);
    ASSERT_NE(hero, nullptr);
    hero->AddShield(Shield(10, ShieldTypeEnum::DECAY));
    // 10 is read as 10 percent of the maximum 2000, which gives 200 points.
    EXPECT_EQ(static_cast<int>(hero->Shield()), 200);
    auto frost = Shield(0, ShieldTypeEnum::FROST);
    // Maximum and number are set far apart to show which of them is converted: 5 percent of 2000
    // turns the number into 100, while 999 is left as it was.
    frost->numberMax = 999;
    frost->number = 5;
    hero->AddShield(frost);
    EXPECT_EQ(frost->number, 100);
    EXPECT_EQ(frost->numberMax, 999);
}

TEST(HeroDirectionTip, ShowsAfterThreeStillSecondsAndClosesAfterOneAndAHalfOfJoystick) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(1000.f);
    ASSERT_NE(hero, nullptr);
    std::vector<BattleRoleForwardTipsEnum> tips;
    h.Listen(UIRoleMoveDirArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
        tips.push_back(static_cast<const UIRoleMoveDirArgs&>(e).eventType);
    });
    hero->StopMove();
    // 170 frames are 2.83 s, short of the three seconds; the 20 after them bring it to 3.17 s.
    h.Step(170);
    EXPECT_TRUE(tips.empty());
    h.Step(20);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], BattleRoleForwardTipsEnum::SHOW_DIR);
    hero->IsInputMove = true;
    // 95 frames are 1.58 s of held input, just over the one and a half seconds. The count of two
    // also shows that the first tip was not sent again.
    h.Step(95);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1], BattleRoleForwardTipsEnum::CLOSE_DIR);
}

TEST(HeroActivation, AnInactiveHeroSkipsItsHpCheckWhileItsBuffsGoOn) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(100.f);
    ASSERT_NE(hero, nullptr);
    hero->SetActivate(false);
    // The HP reaches 0 while the hero is inactive, and three frames pass without the death being
    // handled.
    hero->ConsumeHP(100);
    h.Step(3);
    EXPECT_FALSE(hero->IsDeathHandled());
    hero->SetActivate(true);
    // The missed death is not lost: the first frame after reactivation finds the HP at 0 and
    // handles it.
    h.Step();
    EXPECT_TRUE(hero->IsDeathHandled());
}

TEST(HeroBar, TheHeroBarHangsOverTheHeroAndFollowsItsHpAndShield) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(1000.f);
    ASSERT_NE(hero, nullptr);
    h.Step(2); // the bar loads
    HPController* bar = hero->HpBarController();
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->GetTransform().LocalPosition().y, 2.f, 1e-4f);
    hero->AddShield(Shield(300));
    // REAL damage goes past the shield, so the HP drops to 600 while the shield keeps its 300.
    hero->ApplyDamage(Hit(400, DamageType::REAL));
    EXPECT_EQ(bar->MaxHp(), 1000);
    EXPECT_EQ(bar->Hp(), 600);
    EXPECT_EQ(bar->Shield(), 300);
    EXPECT_FLOAT_EQ(bar->BarFill(), 0.6f);
    // What a window draws: the bar over the hero, its fill and the shield after it.
    const std::vector<engine::WorldBar*> drawn = h.engine.GetWorld().FindAll<engine::WorldBar>();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0]->BarFill(), 0.6f);
    // The shield is measured against the maximum HP, 300 / 1000 = 0.3, and is drawn after the HP
    // fill of 0.6.
    EXPECT_FLOAT_EQ(drawn[0]->BarExtraFill(), 0.3f);
    // The anchor is a world position, so the hero's own height is added to the bar's local offset
    // of 2.
    EXPECT_NEAR(drawn[0]->BarAnchor().y, hero->CachedTransform().Position().y + 2.f, 1e-4f);
    hero->ShowHp(false);
    EXPECT_FALSE(bar->IsShown());
    // A hidden bar drops out of the search, so a window that draws what it finds needs no check of
    // its own.
    EXPECT_TRUE(h.engine.GetWorld().FindAll<engine::WorldBar>().empty());
}
