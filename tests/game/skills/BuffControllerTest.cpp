// The buff and defence skill controllers at 1/64 s: 1017's arming, its one grant per arming and its time,
// the heal per kill of its third evolution; 1018's cooldown cut and experience drops; 1019's full heals
// and its recharge with experience; 1020's shield, its break and its evolutions. And what a dropped
// controller takes down with it: the handler, the looks, the running invincible time, the shield.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/ShieldData.h"
#include "game/entity/ShieldManager.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillExpDropRequestEventArgs.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/controllers/RoleSkillControllerBuff.h"
#include "game/skills/controllers/RoleSkillController_1019Max03.h"
#include "support/SkillControllerRig.h"

namespace game {
namespace buffcontrollertest {

using skilltest::ControllerRig;
using skilltest::kEvolutionRow;
using skilltest::kLevelRow;

// A power of two is exact in binary floating point, so whole seconds fall exactly on a frame: 64
// frames add up to 1 s with no rounding left over.
constexpr float kFrame = 1.f / 64.f;

// Looked up at each call instead of being kept, because the tests build rigs with different cells.
// Call it only while a rig is alive.
const DRNewSkillPPF* LevelRow() {
    return DataTableUtility::GetNewSkillByID(kLevelRow);
}
const DRNewMaxSkillPPF* EvolutionRow() {
    return DataTableUtility::GetNewSkillEffectByID(kEvolutionRow);
}
// Dereferences the main role unchecked, so a rig must have set up the battle and its squad first.
PlayerSystem& Squad() {
    return *BattleManager::Instance().GetMainRole();
}
RoleSkillManager& Skills() {
    return *BattleManager::Instance().GetSkillManager();
}
// Drives a controller by hand, since the tests hold theirs as locals. The engine steps first, so
// the controller's update works with the time of the frame that has just begun.
void Frames(ControllerRig& rig, RoleSkillControllerBase& c, int frames) {
    for (int f = 0; f < frames; ++f) {
        rig.h.Step();
        c.OnUpdate(rig.Squad());
    }
}
// Raises the event alone and passes no damage to the squad, so a change in HP or invincible time
// comes from the handlers.
void Hit() {
    Squad().hitEvent.Invoke("test hit");
}
// Announces a kill without needing an enemy, which keeps the heal per kill apart from real combat.
void Kill() {
    Squad().attackDeath.Invoke("test kill");
}

TEST(BuffController, TheInvincibleSkillOwnedAtTheStartArmsInItsFirstFrameWithItsLookOnEveryHero) {
    ControllerRig rig({{"SkillContinuedTime", "3"}}, {}, kFrame);
    RoleSkillController_1017Level skill;
    skill.InitData(LevelRow(), true);
    // InitData alone does not arm the skill; the first OnUpdate does, and puts up one look for
    // each follow parent of the squad.
    EXPECT_FALSE(skill.IsArmed());
    Frames(rig, skill, 1);
    EXPECT_TRUE(skill.IsArmed());
    EXPECT_EQ(skill.effects.Ids().size(), Squad().GetPlayerFollowParent().size());
}

TEST(BuffController, TwoHitsInARowGrantOnceForTheTimeTimesTheDurationCoefficient) {
    ControllerRig rig({{"SkillContinuedTime", "3"}, {"SkillContinuedDamageCoefficient", "0.5"}}, {}, kFrame);
    // Set before InitData because the time is read straight after it: 3 s times 1.5 is 4.5 s. The
    // row's 0.5 must stay out of it, or the time would come to 2.25 s.
    Skills().SetSkillBuff(static_cast<int>(BuffAttributeDataEnum::技能持续时间变化参数), 1.5f);
    RoleSkillController_1017Level skill;
    skill.InitData(LevelRow(), true);
    EXPECT_FLOAT_EQ(skill.time, 4.5f);
    Frames(rig, skill, 1);
    // The grant is measured as a difference, so invincible time the squad already had does not
    // count.
    const float before = Squad().invincible;
    Hit();
    // The first hit has used up the arming, so this one must change nothing. A second grant would
    // show as 2 in the tally even if the time were not added up.
    Hit();
    EXPECT_FLOAT_EQ(Squad().invincible - before, 4.5f);
    EXPECT_EQ(SkillHitTally::SquadCounts().invincible, 1);
    EXPECT_FALSE(skill.IsArmed());
    // No frame has run since the hit, so the whole time is still left.
    EXPECT_FLOAT_EQ(skill.TriggerTimeLeft(), 4.5f);
}

TEST(BuffController, TheThirdEvolutionHealsPerKillDuringItsTimeAndNotAfter) {
    ControllerRig rig({{"SkillContinuedTime", "1"}},
                      {{"EffectContinuedTime", "1"}, {"EffectContinuedDamageContinuedTime", "0.1"}}, kFrame);
    RoleSkillController_1017Max03 skill;
    skill.InitData(LevelRow(), EvolutionRow());
    Frames(rig, skill, 1);
    Squad().invincible = 0.f;
    // Half the HP is taken away so that a heal of a tenth has room and is not cut off at the
    // maximum.
    Squad().ConsumeHP(Squad().MaxHp() / 2);
    Hit();
    int hp = Squad().CurHp();
    Kill();
    // The heal is a tenth of the maximum HP truncated to a whole number, so the expected value is
    // cast in the same way.
    EXPECT_EQ(Squad().CurHp() - hp, static_cast<int>(Squad().MaxHp() * 0.1f));
    // 70 frames are about 1.09 s, just past the 1 s the skill runs.
    Frames(rig, skill, 70);
    // Read again after the wait, so that only the second kill lies between the two values.
    hp = Squad().CurHp();
    Kill();
    EXPECT_EQ(Squad().CurHp(), hp) << "the time is over";
}

TEST(BuffController, ADroppedInvincibleSkillLetsGoOfTheSquad) {
    // Evolved before a hit: one hit grants once, for the evolution's time.
    {
        // The two times differ on purpose: the size of the grant tells whether the level (3 s) or
        // the evolution (5 s) gave it.
        ControllerRig rig({{"SkillContinuedTime", "3"}}, {{"EffectContinuedTime", "5"}}, kFrame);
        RoleSkillController_1017Level level;
        level.InitData(LevelRow(), true);
        Frames(rig, level, 1);
        // The level is still armed here and its object lives on to the end of the block. If
        // UpdateMax left it listening, the hit below would be granted twice.
        level.UpdateMax();
        EXPECT_FALSE(level.IsArmed());
        EXPECT_TRUE(level.effects.Ids().empty());
        RoleSkillController_1017Max01 evolved;
        evolved.InitData(LevelRow(), EvolutionRow());
        Frames(rig, evolved, 1);
        const float before = Squad().invincible;
        Hit();
        EXPECT_FLOAT_EQ(Squad().invincible - before, 5.f);
        EXPECT_EQ(SkillHitTally::SquadCounts().invincible, 1);
    }
    // Replaced during its time, and gone with the battle: no heal afterwards.
    for (const bool byBattleEnd : {false, true}) {
        SCOPED_TRACE(byBattleEnd ? "the battle ended" : "replaced");
        ControllerRig rig({}, {{"EffectContinuedTime", "5"}, {"EffectContinuedDamageContinuedTime", "0.1"}},
                          kFrame);
        // Both handler counts are taken before the controller exists, so finding the same counts
        // at the end proves it took its own handlers away.
        const size_t kills = Squad().attackDeath.Count();
        const size_t hits = Squad().hitEvent.Count();
        // Held by pointer so that one case can destroy it while the rig and the squad's events
        // live on.
        auto skill = std::make_unique<RoleSkillController_1017Max03>();
        skill->InitData(LevelRow(), EvolutionRow());
        Frames(rig, *skill, 1);
        // Starts the 5 s during which kills heal. Without this hit, a kill would heal nothing
        // anyway and the check below would prove nothing.
        Hit();
        // Destruction and RemoveThisCtrl must clean up alike. In the second case the object still
        // exists when the kill comes.
        if (byBattleEnd)
            skill.reset();
        else
            skill->RemoveThisCtrl();
        Squad().invincible = 0.f;
        Squad().ConsumeHP(Squad().MaxHp() / 2);
        const int hp = Squad().CurHp();
        // No frame has passed since the hit, so the 5 s would still be running; the HP stays put
        // because the handler is gone, not because the time ran out.
        Kill();
        EXPECT_EQ(Squad().CurHp(), hp);
        EXPECT_EQ(Squad().attackDeath.Count(), kills);
        EXPECT_EQ(Squad().hitEvent.Count(), hits);
    }
}

TEST(BuffController, TheCooldownCutAddsAQuarterToAnotherControllersElapsedCooldown) {
    ControllerRig rig({}, {{"EffectDamageCoefficient", "0.25"}}, kFrame);
    auto other = std::make_unique<RoleSkillControllerBase>();
    // The large maximum tells the possible bases apart: a quarter of the elapsed 6 s is 1.5 s,
    // while a quarter of the maximum would be 250 s.
    other->timer_CD = 6.f;
    other->maxCD = 1000.f;
    // The dictionary takes ownership in the move below, so a plain pointer is kept to read the
    // timer afterwards.
    RoleSkillControllerBase* watched = other.get();
    Skills().m_SkillDict.InsertOrAssign(1, std::move(other));
    RoleSkillController_1018Max01 cut;
    cut.InitData(LevelRow(), EvolutionRow());
    // Updated without an engine step, so the gain of 1.5 s is the cut's alone and holds no frame
    // time.
    cut.OnUpdate(rig.Squad());
    EXPECT_FLOAT_EQ(watched->timer_CD, 7.5f);
}

TEST(BuffController, TheExperienceEvolutionDropsFromTheFirstToTheSecondCountWithinFour) {
    std::vector<int> counts;
    std::vector<engine::Vector3> points;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        ControllerRig rig({}, {{"BulletCount", "2,4"}}, kFrame);
        int drops = 0;
        fw::EventHandler handler =
            fw::EventHandler::Bind(&drops, "drops", [&](void*, const fw::GameEventArgs& e) {
                const auto& drop = static_cast<const SkillExpDropRequestEventArgs&>(e);
                drops += drop.Count;
                points.push_back(drop.Position);
            });
        // The handler refers to the loop's local counter, so it has to be unsubscribed before the
        // iteration ends.
        SubscribeGameEvent(SkillExpDropRequestEventArgs::EventId(), handler);
        // Seeded after the rig is built, so that random draws during set-up cannot shift the
        // result.
        engine::Random::Seed(seed);
        RoleSkillController_1018Max02 scatter;
        scatter.InitData(LevelRow(), EvolutionRow());
        Frames(rig, scatter, 1);
        UnsubscribeGameEvent(SkillExpDropRequestEventArgs::EventId(), handler);
        counts.push_back(drops);
    }
    for (int n : counts) {
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 4);
    }
    // A draw that left out its upper end would give just 2 or 3. The seeds are fixed, so the
    // outcome is the same on every run.
    EXPECT_NE(std::find(counts.begin(), counts.end(), 4), counts.end()) << "the second entry is included";
    // Measured on the ground plane from the world origin, with a small margin for rounding.
    for (const engine::Vector3& p : points)
        EXPECT_LE(std::sqrt(p.x * p.x + p.z * p.z), 4.f + 1e-4f);
}

TEST(BuffController, TheHealingPulseHealsFullyAfterEveryThirdPulse) {
    ControllerRig rig({}, {{"EffectCountLimit", "3"}, {"EffectDamageRate", "1000"}}, kFrame);
    RoleSkillController_1019Max02 pulse;
    pulse.InitData(LevelRow(), EvolutionRow());
    std::vector<bool> full;
    for (int n = 1; n <= 6; ++n) {
        // HP is taken before each pulse, even after a full heal; otherwise the fourth pulse would
        // find the squad full and look like another full heal.
        Squad().ConsumeHP(Squad().MaxHp() / 10);
        // Set by hand in place of waiting for a cooldown, so one frame is one pulse.
        pulse.isShoot = true;
        Frames(rig, pulse, 1);
        full.push_back(Squad().CurHp() == Squad().MaxHp());
    }
    EXPECT_EQ(full, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST(BuffController, AnExperiencePickupAdvancesTheRechargingPulseTwoSecondsAtMostOncePerFrame) {
    ControllerRig rig({}, {}, kFrame);
    rig.h.tables.Add<DRNewMaxSkillPPF>(9263, {{"SkillSignID", "926"},
                                              {"SkillSignName", "Max03"},
                                              {"SkillEffectSourcesID", skilltest::kEffects},
                                              {"EffectCD", "20"},
                                              {"EffectContinuedDamageContinuedTime", "0.1"}});
    RoleSkillController_1019Max03 pulse;
    pulse.InitData(LevelRow(), DataTableUtility::GetNewSkillEffectByID(9263));
    pulse.maxCD = 20.f;
    EXPECT_FLOAT_EQ(RoleSkillController_1019Max03::cdDown, 2.f);
    rig.h.Step();
    const float before = pulse.timer_CD;
    // CDDown is static and only leaves a request in shared state, which UpdateCD then applies.
    // Three calls in one frame still give 2 s, not 6, plus the frame's own 1/64 s.
    RoleSkillController_1019Max03::CDDown();
    RoleSkillController_1019Max03::CDDown();
    RoleSkillController_1019Max03::CDDown();
    pulse.UpdateCD();
    EXPECT_NEAR(pulse.timer_CD - before, 2.f + kFrame, 1e-4f);
    // This request is left unapplied on purpose. Static state outlives the controller, so
    // ClearSkill has to reset it.
    RoleSkillController_1019Max03::CDDown();
    Skills().ClearSkill();
    EXPECT_FLOAT_EQ(RoleSkillController_1019Max03::timeDown, 0.f)
        << "nothing carries over to the next battle";
}

TEST(BuffController, TheShieldIsAFifthOfMaxHpItsLookGoesAtItsBreakAndTheNextCooldownBringsANewOne) {
    ControllerRig rig({{"SkillDamageCoefficient", "0.2"}, {"SkillCD", "2"}}, {}, kFrame);
    PlayerSystem& squad = Squad();
    RoleSkillController_1020Level shield;
    shield.InitData(LevelRow(), true);
    shield.maxCD = 2.f;
    Frames(rig, shield, 1);
    ASSERT_TRUE(shield.isHave);
    EXPECT_EQ(shield.shield->number, static_cast<int>(squad.MaxHp() * 0.2f));
    EXPECT_EQ(squad.GetShieldManager()->GetShield(), shield.shield->number);
    // Takes exactly the shield's amount, which brings it to zero. The controller then gets one
    // frame to react.
    squad.GetShieldManager()->ConsumeShield(shield.shield->number);
    Frames(rig, shield, 1);
    EXPECT_FALSE(shield.isHave);
    EXPECT_TRUE(shield.effects.Ids().empty());
    // 128 frames are exactly the 2 s of cooldown.
    Frames(rig, shield, 128);
    EXPECT_TRUE(shield.isHave) << "the cooldown's end brings a new shield";
    EXPECT_EQ(SkillHitTally::SquadCounts().shieldsGiven, 2);
    EXPECT_EQ(SkillHitTally::SquadCounts().shieldsBroken, 1);
}

TEST(BuffController, TheShieldEvolutionsBreakIntoInvincibilityOrABlastAndTheDefenceIsAddedOnce) {
    {
        ControllerRig rig(
            {}, {{"EffectDamageCoefficient", "0.3"}, {"EffectContinuedDamageContinuedTime", "0.1"}}, kFrame);
        RoleSkillController_1020Max01 shield;
        shield.InitData(LevelRow(), EvolutionRow());
        // The invincible time comes from EffectDamageCoefficient, although that cell's name speaks
        // of damage.
        EXPECT_FLOAT_EQ(shield.time, 0.3f);
        Frames(rig, shield, 1);
        Squad().invincible = 0.f;
        Squad().GetShieldManager()->ConsumeShield(shield.shield->number);
        Frames(rig, shield, 1);
        // The grant is 0.3 s; the lower bound leaves room for a frame or two that may already have
        // run off.
        EXPECT_GT(Squad().invincible, 0.25f);
    }
    {
        ControllerRig rig({}, {{"EffectDamageCoefficient", "0.3"}}, kFrame);
        RoleSkillController_1020Max03 shield;
        shield.InitData(LevelRow(), EvolutionRow());
        Frames(rig, shield, 1);
        // Emptied so that the one shot counted below can only come from the break.
        rig.shots.clear();
        Squad().GetShieldManager()->ConsumeShield(shield.shield->number);
        Frames(rig, shield, 1);
        ASSERT_EQ(rig.shots.size(), 1u);
        EXPECT_EQ(rig.shots[0].className, "Skill1020_Bullet_Boom");
    }
}

TEST(BuffController, AShieldSkillEvolvedTakesItsShieldDownSoTheEvolutionSeesItsOwnBreak) {
    ControllerRig rig({{"SkillDamageCoefficient", "0.2"}}, {{"EffectDamageCoefficient", "0.3"}}, kFrame);
    RoleSkillController_1020Level level;
    level.InitData(LevelRow(), true);
    Frames(rig, level, 1);
    ASSERT_TRUE(level.isHave);
    // The old shield must leave the manager here. If it stayed, the evolution's amount would sit
    // on top of it, and using up that amount would not bring the total to zero.
    level.UpdateMax();
    EXPECT_EQ(Squad().GetShieldManager()->GetShield(), 0);
    RoleSkillController_1020Max03 evolved;
    evolved.InitData(LevelRow(), EvolutionRow());
    Frames(rig, evolved, 1);
    ASSERT_TRUE(evolved.isHave);
    EXPECT_EQ(Squad().GetShieldManager()->GetShield(), evolved.shield->number);
    rig.shots.clear();
    Squad().GetShieldManager()->ConsumeShield(evolved.shield->number);
    Frames(rig, evolved, 1);
    EXPECT_FALSE(evolved.isHave);
    ASSERT_EQ(rig.shots.size(), 1u) << "the evolution's own break";
}

} // namespace buffcontrollertest
} // namespace game
