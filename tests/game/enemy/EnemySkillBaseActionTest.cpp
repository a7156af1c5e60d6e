// The set-up task of an enemy skill: what it loads when it starts (and when it fails), its damage
// template, the standard hit's shapes and offsets, the guard and obstruction branches, and the check of a
// row's OtherParams against the positions a set-up class reads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

#include "game/core/Constant.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/entity/BuffData.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/RoleBase.h"
#include "game/entity/SkillManager.h"
#include "support/BattleHarness.h"
#include "support/SkillTargets.h"
#include "support/TestPaths.h"

namespace game {
namespace setuptest {

using battletest::TestMode;
using Hero = skilltest::Taker<RoleBase>;
using Guard = skilltest::Taker<TargetableObject>;

// Runs the enemy skill set-up task inside a battle and watches what its hit does to recording
// targets. SetUpRig replaces the skill table with test rows, adds a monster row and an enemy
// holding three skills, and makes that enemy the action's owner. Start sets the skill id and ticks
// the action once, which loads the row and builds the damage template; Hit then strikes from the
// origin with that template. A test therefore calls Start before Hit, and places its targets and
// lock target between the two. The last test drives subclasses that declare which parameters they
// read.
constexpr int Monster = 19079;
constexpr int RectangleSkill = 30011; // [8, 3], OtherParams "0.5", "2"
constexpr int SectorSkill = 30012;    // [4, 90]
constexpr int NoRangeSkill = 30013;   // range type 0

// The test rows of the enemy skills in place of the shipped ones.
void LoadTestSkillRows(tabletest::Tables& tables) {
    // The table is emptied before the load, so the ids the tests use can only resolve to the test
    // rows.
    tables.Empty<DRMonsterSkill>()->RemoveAllRows();
    heroestest::LoadTableText<DRMonsterSkill>(tables, std::filesystem::path(test_paths::TestData()) /
                                                          "enemy-skills" / "MonsterSkill.txt");
}

// One enemy with an attack of 153 and three skills of different range. The mode and the behaviour
// type are arguments because the guard and obstruction branches depend on the battle the enemy is
// in.
struct SetUpRig {
    explicit SetUpRig(BattleModeEnum modeKind = BattleModeEnum::CHAPTER, int behaviour = 0) {
        LoadTestSkillRows(h.tables);
        h.tables.Add<DRMonsterBase>(Monster, {{"ClassName", "NormalEnemy"},
                                              {"AssetName", "Normal_01"},
                                              {"BehaviorType", std::to_string(behaviour)},
                                              {"MonsterType", "1"},
                                              {"Hp", "100"},
                                              {"ShapeFactor", "1"},
                                              {"Skill", "30011,30012,30013"}});
        // The battle starts at (60, 0, 60), far outside the 8 to 10 units that the hits reach from
        // the origin, so the targets a test places are the ones that matter.
        mode = &h.StartBattle(std::make_unique<TestMode>(modeKind), {60.f, 0.f, 60.f});
        auto data = std::make_shared<EnemyData>(Monster);
        // The attack of 153 is the source of the expected numbers below: 229 is 150 % of it, and
        // 847 is 1000 less 153.
        data->Attributes().Init(combattest::Stats(100.f, 153.f));
        data->AssetName = "Role/Player/PlayerSystem";
        enemy = h.AddEnemy(*mode, data);
        for (int id : {RectangleSkill, SectorSkill, NoRangeSkill})
            enemy->AddSkill(id);
        // The owner has to be set before the first tick, since the action finds the caster and its
        // skills through it.
        action.SetOwner(&enemy->GetGameObject());
    }
    bt::Status Start(int skillId) {
        // The id goes in before the tick, because the tick looks the skill up by it. Calling Start
        // again with another id rebuilds the same action for that skill.
        action.SkillId.SetValue(skillId);
        return action.Tick();
    }
    Hero& PutHero(const engine::Vector3& at) {
        return skilltest::Put<Hero>(h.engine, Constant::Layer::PlayerLayerId(), at);
    }
    // At the origin facing +z, wherever its first frame took it.
    void Hit() {
        // The targets' coordinates are written relative to this pose, so it is restored right
        // before the strike; a turned or moved enemy would shift the rectangle and the sector away
        // from them.
        enemy->CachedTransform().SetPosition({});
        enemy->CachedTransform().SetRotation(engine::Quaternion::identity);
        action.SkillDamage(enemy->CachedTransform(), enemy->CachedTransform().Position());
    }

    // A frame of 1/64 s is a power of two, so frame times add up without rounding error.
    battletest::BattleHarness h{1.f / 64.f};
    TestMode* mode = nullptr;
    NormalEnemy* enemy = nullptr;
    EnemySkillBaseAction action;
};

TEST(EnemySkillBaseActionTest, TheStartBuildsTheTemplateFromTheRowAndTheCastersAttack) {
    SetUpRig rig;
    ASSERT_NE(rig.enemy, nullptr);
    EXPECT_EQ(rig.Start(RectangleSkill), bt::Status::Success);
    ASSERT_NE(rig.action.m_Damage, nullptr);
    EXPECT_EQ(rig.action.m_Damage->Damage, 229) << "153 x 150 %, truncated";
    EXPECT_FLOAT_EQ(rig.action.SkillTime, 1.5f);
    EXPECT_EQ(rig.action.TargetLayer, Constant::Layer::PlayerLayerMask());
    EXPECT_FLOAT_EQ(rig.action.SkillReleaseDis_Min(), 3.f);
    EXPECT_FLOAT_EQ(rig.action.SkillReleaseDis_Max(), 8.f);
    EXPECT_EQ(rig.action.GetDrSkillApplyObjectTypes(), std::vector<int>{5});
    ASSERT_NE(rig.action.m_Damage->BuffList, nullptr);
    EXPECT_EQ(rig.action.m_Damage->BuffList->size(), 1u);

    // A skill the enemy does not hold fails the task: its action must not run on this cast's fields.
    rig.h.log.Clear();
    EXPECT_EQ(rig.Start(999), bt::Status::Failure);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "没有999的数据"));
}

TEST(EnemySkillBaseActionTest, TheStandardHitReachesTheRowsRectangleOrSectorWithACopyOfTheTemplate) {
    SetUpRig rig;
    ASSERT_EQ(rig.Start(RectangleSkill), bt::Status::Success);
    // The rectangle runs 8 ahead and 3 to each side, its far corners included.
    Hero& inside = rig.PutHero({2.9f, 0.f, 7.9f});
    Hero& aside = rig.PutHero({-2.9f, 0.f, 6.f});
    // Only the length rules this one out: it stands on the axis but 0.1 past the 8 units. The next
    // hero fails on width alone, 3.9 against 3, and the last one on both.
    Hero& beyond = rig.PutHero({0.f, 0.f, 8.1f});
    Hero& wider = rig.PutHero({3.9f, 0.f, 8.f});
    Hero& further = rig.PutHero({3.9f, 0.f, 9.9f});
    rig.Hit();
    EXPECT_EQ(inside.hits, std::vector<int>{229});
    EXPECT_EQ(aside.hits, std::vector<int>{229});
    EXPECT_TRUE(beyond.hits.empty());
    EXPECT_TRUE(wider.hits.empty());
    ASSERT_EQ(inside.received.size(), 1u);
    EXPECT_NE(inside.received[0], rig.action.m_Damage) << "a copy";
    inside.received[0]->BuffList.reset();
    EXPECT_EQ(rig.action.m_Damage->BuffList->size(), 1u) << "the template's buffs unchanged";

    // Offsets [2, 1]: 10 ahead and 4 to each side.
    const std::array<float, 2> offsets{2.f, 1.f};
    // This calls the action directly with the pose the last Hit left. No frame runs in between, so
    // the enemy still stands at the origin.
    rig.action.SkillDamage(rig.enemy->CachedTransform(), rig.enemy->CachedTransform().Position(), offsets);
    EXPECT_EQ(wider.hits, std::vector<int>{229});
    // This hero needs both offsets at once: 9.9 is within 8 + 2 and 3.9 is within 3 + 1.
    EXPECT_EQ(further.hits, std::vector<int>{229});
    EXPECT_EQ(beyond.hits, std::vector<int>{229});

    ASSERT_EQ(rig.Start(SectorSkill), bt::Status::Success);
    // Gives a point 3 units from the origin, turned from +z toward +x; at(0) is (0, 0, 3). The
    // distance stays within the sector's radius of 4, so only the angle decides.
    const auto at = [](float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180.f;
        return engine::Vector3{3.f * std::sin(r), 0.f, 3.f * std::cos(r)};
    };
    // A 90-degree sector opens 45 degrees to each side, so 44 lies just inside it and -46 just
    // outside.
    Hero& within = rig.PutHero(at(44.f));
    Hero& outside = rig.PutHero(at(-46.f));
    rig.Hit();
    EXPECT_EQ(within.hits, std::vector<int>{153});
    EXPECT_TRUE(outside.hits.empty());

    ASSERT_EQ(rig.Start(NoRangeSkill), bt::Status::Success);
    // One unit straight ahead would fall inside either of the two earlier shapes, so a miss here
    // comes from the range type.
    Hero& close = rig.PutHero({0.f, 0.f, 1.f});
    rig.Hit();
    EXPECT_TRUE(close.hits.empty()) << "range type 0 hits nothing";
}

TEST(EnemySkillBaseActionTest, AHitWithoutARowLogsAndDamagesNothing) {
    SetUpRig rig;
    Hero& close = rig.PutHero({0.f, 0.f, 1.f});
    // This action has neither an owner nor a tick behind it, so it holds no row when it is asked
    // to hit. It must log the id it was given and return before any area test reaches the hero one
    // unit ahead.
    EnemySkillBaseAction lonely;
    lonely.SkillId.SetValue(9);
    lonely.SkillDamage(rig.enemy->CachedTransform(), {});
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "数据表没有 SkillId = 9 的数据"));
    EXPECT_TRUE(close.hits.empty());
}

TEST(EnemySkillBaseActionTest, AStoryGuardTakesThePlainAttackAndNoAreaTestFollows) {
    SetUpRig rig(BattleModeEnum::STORY, 1);
    ASSERT_EQ(rig.Start(RectangleSkill), bt::Status::Success);
    // The guard stands 30 ahead on the default layer, out of the rectangle's 8 units and off the
    // player layer. Only the lock target can lead the hit to it.
    Guard& guard = skilltest::Put<Guard>(rig.h.engine, Constant::Layer::DefaultLayerId(), {0.f, 0.f, 30.f});
    guard.GetGameObject().SetTag("GuardAttackTarget");
    rig.action.LockTarget.SetValue(engine::Ref<engine::GameObject>(&guard.GetGameObject()));
    // The hero stands inside the rectangle, so it would record a hit if the area test still ran
    // after the guard was struck.
    Hero& inside = rig.PutHero({0.f, 0.f, 4.f});
    rig.Hit();
    // The guard takes the attack of 153 itself, not the skill's 229.
    EXPECT_EQ(guard.hits, std::vector<int>{153});
    EXPECT_TRUE(inside.hits.empty());
}

TEST(EnemySkillBaseActionTest, AMiniGunObstructionTakesTheAttackThroughItsDamageControlAndNothingElseIsHit) {
    SetUpRig rig(BattleModeEnum::MINIGUN);
    ASSERT_EQ(rig.Start(RectangleSkill), bt::Status::Success);
    engine::GameObject& wall = rig.h.engine.GetWorld().CreateObject("Wall");
    wall.SetTag("Obstructions");
    engine::GameObject& part = rig.h.engine.GetWorld().CreateObject("Bricks");
    // The tag and the lock target are on the parent while the DamageControl sits on the child, so
    // the hit has to search below the locked object to find it.
    part.GetTransform().SetParent(&wall.GetTransform());
    DamageControl& control = part.AddComponent<DamageControl>();
    control.hpNum = 1000.f;
    rig.action.LockTarget.SetValue(engine::Ref<engine::GameObject>(&wall));
    Hero& inside = rig.PutHero({0.f, 0.f, 4.f});
    rig.Hit();
    // 1000 less the plain attack of 153; the skill's 150 % isn't applied to an obstruction.
    EXPECT_FLOAT_EQ(control.hpNum, 847.f);
    EXPECT_TRUE(inside.hits.empty());
}

// A set-up class that reads the positions it is given.
template <SkillParamKind... Kinds> class Reads : public EnemySkillBaseAction {
public:
    // The order of the template arguments is the contract: argument i is the kind expected at
    // position i of OtherParams.
    std::span<const SkillParamKind> OtherParamKinds() const override { return kinds; }
    // Static storage keeps the span returned above valid beyond the call.
    static constexpr std::array<SkillParamKind, sizeof...(Kinds)> kinds{Kinds...};
};

TEST(EnemySkillBaseActionTest, ARowsOtherParamsAreHeldToThePositionsTheClassReads) {
    SetUpRig rig;
    // The row holds "0.5" and "2", which fit a float followed by an integer, so the set-up
    // succeeds and both values can be read by position.
    Reads<SkillParamKind::Float, SkillParamKind::Int> fits;
    fits.SetOwner(&rig.enemy->GetGameObject());
    fits.SkillId.SetValue(RectangleSkill);
    EXPECT_EQ(fits.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(fits.ParamFloat(0), 0.5f);
    EXPECT_EQ(fits.ParamInt(1), 2);

    // Each Reads instantiation is a class of its own, so the cases hold them through a pointer to
    // the base.
    struct Case {
        std::unique_ptr<EnemySkillBaseAction> action;
        const char* fault;
    };
    // Positions count from 0. Three kinds against two values leave position 2 missing, and an
    // integer at position 0 meets "0.5".
    Case cases[] = {
        {std::make_unique<Reads<SkillParamKind::Float, SkillParamKind::Int, SkillParamKind::Float>>(),
         "MonsterSkill row 30011, column OtherParams, position 2: missing"},
        {std::make_unique<Reads<SkillParamKind::Int>>(),
         "MonsterSkill row 30011, column OtherParams, position 0: \"0.5\" is not an integer"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The log is cleared for each case so that a message from the previous one can't satisfy
        // this one.
        rig.h.log.Clear();
        c.action->SetOwner(&rig.enemy->GetGameObject());
        c.action->SkillId.SetValue(RectangleSkill);
        EXPECT_EQ(c.action->Tick(), bt::Status::Failure);
        EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, c.fault));
    }
}

} // namespace setuptest
} // namespace game
