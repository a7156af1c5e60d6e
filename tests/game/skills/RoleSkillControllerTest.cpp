// The hero skill controllers at 60 frames a second: the cooldown cycle, the firing decision, the volley
// size and the three firing templates, driven by the squad's update through the skill pool.
#include <gtest/gtest.h>

#include <set>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "game/battle/BattleManager.h"
#include "support/SkillPoolHarness.h"

namespace game {
namespace {

using skilltest::SkillPoolHarness;
using tabletest::Cells;

// The owner written into the level 1 rows. `InitSkillPool({Hero})` finds the three skills through
// it, which is the way to own a skill from the start; `AddSkill` stands for a pick during battle.
constexpr int Hero = 9002;
// Six frames at 60 a second, so a volley of three is over well within half a second.
constexpr float Interval = 0.1f;

// `fires` goes up before the base decides, so a refused attempt counts too. A volley that starts
// at the pick doesn't pass through `SetFire`, which is how the tests tell it from one started by
// the cooldown.
struct Counting : RoleSkillControllerBase {
    void SetFire() override {
        ++fires;
        RoleSkillControllerBase::SetFire();
    }
    int fires = 0;
    int shots = 0;
};
struct TimedShots final : Counting {
    void OnUpdate(engine::Transform& player) override {
        // The base update goes first, so a volley that the cooldown starts can begin shooting in
        // the same frame.
        RoleSkillControllerBase::OnUpdate(player);
        TimedVolley(Interval, false, [this] { ++shots; });
    }
};
struct BurstShots final : Counting {
    void OnUpdate(engine::Transform& player) override {
        RoleSkillControllerBase::OnUpdate(player);
        // The callback adds the whole volley in one go. If it ran once per shot, a volley of three
        // would count nine.
        Burst([this] { shots += maxShootCount; });
    }
};
struct KeptShots final : RoleSkillKeptEntityController {
    // Only counts the call and adds no entity, so a test that needs something in `entityList` has
    // to put it there.
    void ShowKeptEntities() override { ++shows; }
    int shows = 0;
};

struct ControllerHarness : SkillPoolHarness {
    // Classes and rows are in place before the battle starts. Only sign 1910 gets a top level and
    // an evolution, whose id 19101 is the sign followed by the evolution's number.
    ControllerHarness() {
        RegisterLevel<TimedShots>(1910);
        RegisterLevel<BurstShots>(1911);
        RegisterLevel<KeptShots>(1912);
        RegisterEvolution<TimedShots>(1910, 1);
        for (int sign : {1910, 1911, 1912}) {
            AddLevel(sign, 1, {{"SkillCD", "1"}, {"BulletCount", "3"}, {"UseRoleID", std::to_string(Hero)}});
            AddLevel(sign, 2, {{"SkillCD", "2"}, {"BulletCount", "3"}});
        }
        AddLevel(1910, 3, {{"IsMaxLevel", "True"}});
        AddEvolution(1910, 1, {{"EffectCD", "4"}, {"BulletCount", "2"}});
        StartBattle();
    }
    // The cast is unchecked: T must be the class registered for that sign. Evolved skills are kept
    // in `m_MaxSkillDic` and are not found here.
    template <class T> T& Controller(int sign) { return static_cast<T&>(*Skills().m_SkillDict.At(sign)); }
    // Seconds at 60 frames a second.
    void Seconds(float s) { Step(static_cast<int>(s * 60.f + 0.5f)); }
};

TEST(SkillController, ATimedVolleyOwnedAtTheStartWaitsAFullCooldownAndOnePickedInBattleFiresAtOnce) {
    ControllerHarness h;
    h.Skills().InitSkillPool({Hero});
    auto& timed = h.Controller<TimedShots>(1910);
    h.Seconds(0.9f);
    EXPECT_EQ(timed.shots, 0);
    // At 1.5 s the volley begun at 1 s is complete and the next cooldown, due at 2 s, has not
    // fired.
    h.Seconds(0.6f);
    EXPECT_EQ(timed.fires, 1);
    EXPECT_EQ(timed.shots, 3) << "three shots one interval apart";
    EXPECT_FALSE(timed.isShoot);

    ControllerHarness picked;
    ASSERT_TRUE(picked.Skills().AddSkill(1910, 1));
    picked.Seconds(0.5f);
    EXPECT_EQ(picked.Controller<TimedShots>(1910).shots, 3);
    EXPECT_EQ(picked.Controller<TimedShots>(1910).fires, 0);
}

TEST(SkillController, ABurstShowsItsWholeVolleyInOneFrameAfterTheCooldownOrAtOnceWhenPicked) {
    ControllerHarness h;
    h.Skills().InitSkillPool({Hero});
    auto& burst = h.Controller<BurstShots>(1911);
    h.Seconds(0.9f);
    EXPECT_EQ(burst.shots, 0);
    h.Seconds(0.2f);
    EXPECT_EQ(burst.shots, 3);

    ControllerHarness picked;
    ASSERT_TRUE(picked.Skills().AddSkill(1911, 1));
    picked.Step();
    EXPECT_EQ(picked.Controller<BurstShots>(1911).shots, 3);
}

TEST(SkillController, KeptEntitiesAreShownAtSetUpAndAgainAfterALevelUp) {
    ControllerHarness h;
    h.Skills().InitSkillPool({Hero});
    auto& kept = h.Controller<KeptShots>(1912);
    EXPECT_EQ(kept.shows, 1);
    // Any id will do; it only stands for an entity of the old level that the level up must clear
    // away.
    kept.AddSkillEntity(424242);
    h.Skills().AddSkill(1912, 2);
    EXPECT_EQ(kept.shows, 2);
    EXPECT_TRUE(kept.entityList.empty()) << "the old entities go before the new ones are shown";
}

TEST(SkillController, APausedCooldownStandsStillWhileARunningVolleyGoesOn) {
    ControllerHarness h;
    ASSERT_TRUE(h.Skills().AddSkill(1910, 1));
    h.Skills().AddCDList(1910, false);
    auto& timed = h.Controller<TimedShots>(1910);
    // One frame first, so that the cooldown is compared at a value it has really reached.
    h.Step();
    const float elapsed = timed.timer_CD;
    const float icon = h.Skills().m_SkillCDDic->At(1910).nowCD;
    BattleManager::Instance().CDISPause = true;
    // Twice the cooldown of 1 s, so a pause that failed would show as a fire. The three shots come
    // from the volley begun at the pick.
    h.Seconds(2.f);
    EXPECT_FLOAT_EQ(timed.timer_CD, elapsed);
    EXPECT_FLOAT_EQ(h.Skills().m_SkillCDDic->At(1910).nowCD, icon);
    EXPECT_EQ(timed.shots, 3);
    EXPECT_EQ(timed.fires, 0);
    // The manager is a singleton, so the flag would carry over into later tests. The checks above
    // don't abort the test, so this line is reached even when one fails.
    BattleManager::Instance().CDISPause = false;
}

// A frame of about 0.0167 s holds the 0.005 s cooldown three times over, yet each frame fires once
// and the surplus is dropped, not carried over.
TEST(SkillController, AFrameLongerThanTheCooldownFiresOnceAndRestartsAtZero) {
    ControllerHarness h;
    h.AddLevel(1910, 4, {{"SkillCD", "0.005"}});
    ASSERT_TRUE(h.Skills().AddSkill(1910, 4));
    auto& timed = h.Controller<TimedShots>(1910);
    h.Step(10);
    EXPECT_EQ(timed.fires, 10);
    EXPECT_FLOAT_EQ(timed.timer_CD, 0.f);
}

TEST(SkillController, TheGlobalCooldownCoefficientScalesTheCooldownAndActsAtOnce) {
    ControllerHarness h;
    h.AddLevel(1911, 5, {{"SkillCD", "10"}});
    h.Skills().m_tempBuffData.GlobalCDCoefficient = 0.8f;
    ASSERT_TRUE(h.Skills().AddSkill(1911, 1));
    h.Skills().AddSkill(1911, 5);
    auto& burst = h.Controller<BurstShots>(1911);
    // Clears what the pick and the level up left, so the 8 s (10 s times 0.8) are measured from
    // here.
    burst.timer_CD = 0.f;
    h.Seconds(7.9f);
    EXPECT_EQ(burst.fires, 0);
    h.Seconds(0.2f);
    EXPECT_EQ(burst.fires, 1);
    // About 5.1 s have now passed since the last fire: too few for 8 s, enough for the 5 s that a
    // coefficient of 0.5 gives.
    h.Seconds(5.f);
    h.Skills().m_tempBuffData.GlobalCDCoefficient = 0.5f;
    h.Step();
    EXPECT_EQ(burst.fires, 2) << "five seconds elapsed reach the halved cooldown at once";
}

TEST(SkillController, TheVolleySizeComesFromTheBulletCountList) {
    struct Case {
        const char* counts;
        std::set<int> sizes;
    };
    // An empty list gives 0, one entry gives itself, and two entries give one or the other, never
    // a value between them. Three entries leave the size as it was, here the 9 set beforehand.
    const Case cases[] = {{"", {0}}, {"4", {4}}, {"2,6", {2, 6}}, {"3,5,7", {9}}};
    for (const Case& c : cases) {
        const DRNewSkillPPF row = tabletest::MakeRow<DRNewSkillPPF>(1, {{"BulletCount", c.counts}});
        RoleSkillControllerStub controller;
        // The controller only points to the row, which is declared before it and so outlives it.
        controller.skillData = &row;
        controller.maxShootCount = 9;
        std::set<int> seen;
        for (int draw = 0; draw < 64; ++draw) {
            controller.GetMaxBulletCount();
            seen.insert(controller.maxShootCount);
            EXPECT_EQ(controller.currentShootCount, 0);
        }
        EXPECT_EQ(seen, c.sizes) << c.counts;
    }
    RoleSkillControllerStub single;
    single.isShoot = true;
    single.maxShootCount = 0;
    EXPECT_TRUE(single.CheckMaxBulletCount()) << "an empty list's volley ends with its first shot";
    EXPECT_FALSE(single.isShoot);
}

TEST(SkillController, AHeroBoundSkillNeedsATargetAndPlaysItsAttackOnLayerOne) {
    ControllerHarness h;
    // ByRoleID is what binds a skill to a hero. Sign 1911 below has only a UseRoleID and therefore
    // fires without a target.
    h.AddLevel(1910, 6, {{"ByRoleID", "1001"}, {"BulletCount", "1"}});
    ASSERT_TRUE(h.Skills().AddSkill(1910, 6));
    auto& timed = h.Controller<TimedShots>(1910);
    engine::GameObject& model = h.engine.GetWorld().CreateObject("Player1001");
    engine::GameObject& muzzle = h.engine.GetWorld().CreateObject("FirePos");
    muzzle.GetTransform().SetParent(&model.GetTransform());
    auto& animator = model.AddComponent<engine::Animator>();
    // The model, muzzle and animator are wired by hand and `SetFire` is called directly, so the
    // firing decision is tested without the cooldown.
    timed.useRole = &model.GetTransform();
    timed.firePos = &muzzle.GetTransform();
    timed.useRoleAni = &animator;
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);

    squad->isHaveTarget = false;
    timed.SetFire();
    EXPECT_FALSE(timed.isShoot) << "no target, no volley";
    EXPECT_EQ(animator.CurrentState(1), "");
    squad->isHaveTarget = true;
    timed.SetFire();
    EXPECT_TRUE(timed.isShoot);
    EXPECT_EQ(animator.CurrentState(1), "Attack");

    ASSERT_TRUE(h.Skills().AddSkill(1911, 1));
    auto& unbound = h.Controller<BurstShots>(1911);
    squad->isHaveTarget = false;
    unbound.SetFire();
    EXPECT_TRUE(unbound.isShoot) << "a skill of no hero fires without a target";
}

TEST(SkillController, ALevelUpKeepsTheElapsedCooldownAndAnEvolutionRestartsIt) {
    ControllerHarness h;
    h.Skills().InitSkillPool({Hero});
    h.Seconds(0.5f);
    const float elapsed = h.Controller<TimedShots>(1910).timer_CD;
    // Makes sure there is elapsed time to keep; at zero, a level up that restarted the cooldown
    // would pass unnoticed.
    ASSERT_GT(elapsed, 0.4f);
    h.Skills().AddSkill(1910, 2);
    EXPECT_FLOAT_EQ(h.Controller<TimedShots>(1910).timer_CD, elapsed);
    EXPECT_FLOAT_EQ(h.Controller<TimedShots>(1910).GetMaxCD(), 2.f);
    // The evolution reads its own row: EffectCD gives the 4 s and BulletCount the volley of 2, in
    // place of the level's 2 s and 3.
    ASSERT_TRUE(h.Skills().AddSkill(19101));
    RoleSkillControllerBase& evolved = *h.Skills().m_MaxSkillDic.At(19101);
    EXPECT_FLOAT_EQ(evolved.timer_CD, 0.f);
    EXPECT_TRUE(evolved.isShoot) << "an evolution's first volley starts at once";
    EXPECT_FLOAT_EQ(evolved.GetMaxCD(), 4.f);
    EXPECT_EQ(evolved.maxShootCount, 2);
}

} // namespace
} // namespace game
