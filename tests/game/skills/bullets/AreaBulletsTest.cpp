// The area bullets: flame emitters and their cone, whirlwinds and their knock-back, the sword-light
// field, the squad's aura, the sweeping slash and the shotgun box, stepped at 1/64 s so interval and
// lifetime boundaries fall exactly. Enemies stand on the enemy layer with an Enemy that records its hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/LineRenderer.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/DRGameEffect.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/skills/bullets/Cyclone_Bullet.h"
#include "game/skills/bullets/FlameEmitter_Bullet.h"
#include "game/skills/bullets/Laser_Bullet.h"
#include "game/skills/bullets/ShotGun_Bullet.h"
#include "game/skills/bullets/Skill1030_Bullet.h"
#include "game/skills/bullets/Skill4002_Bullet.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SwordLight_BulletEffect.h"
#include "support/HeroHarness.h"
#include "support/HitRecorder.h"

namespace game {
namespace {

// A power of two, so adding it up in float loses nothing: 16 steps make exactly 0.25 and 64 make
// exactly 1. The frame counts in the tests rest on this, and a step such as 1/60 would shift them.
constexpr float kStep = 1.f / 64.f;
// Written into both rows of the rig, so the level row and the evolution row belong to the same
// skill.
constexpr int kAreaSign = 990;
constexpr int kAreaLevelRow = 990101;
constexpr int kAreaEvolutionRow = 99011;
// A shipped effect row without a collider, for the bullets' asset.
constexpr int kAreaEffect = 101005;
constexpr float kRadToDeg = 57.29578f;

using combattest::HitRecorder;
using combattest::OnLayer;

// Yaw runs from north (+z) towards east (+x), as the transforms' headings do: 0 gives (0, 0,
// distance) and 90 gives (distance, 0, 0). The height stays 0. At 29 degrees and distance 5 the
// point is about (2.42, 0, 4.37).
engine::Vector3 AtYaw(float degrees, float distance) {
    const float r = degrees / kRadToDeg;
    return {std::sin(r) * distance, 0.f, std::cos(r) * distance};
}

// One battle with a level row, an evolution row and a fire point at the origin. The tests that
// loop over cases build a new rig in each round, so enemies and recorded hits never pass from one
// case to the next.
struct AreaRig {
    explicit AreaRig(tabletest::Cells level = {}, tabletest::Cells evolution = {}) {
        h.entityLogics.Register<HitRecorder>("GameMain.HitRecorder");
        // Plain assignment overrides whatever the test passed, while try_emplace below keeps the
        // test's own cell and fills in a default only when it is absent. A test can thus choose
        // its effect or lifetime, but not the skill sign or level that tie the rows together.
        level["SkillSignID"] = std::to_string(kAreaSign);
        level["SkillLevel"] = "1";
        level.try_emplace("SkillEffectSourcesID", std::to_string(kAreaEffect));
        level.try_emplace("BulletLifeTile", "100");
        level.try_emplace("SkillDamageCoefficient", "1");
        level.try_emplace("AttackRange", "10");
        h.tables.Add<DRNewSkillPPF>(kAreaLevelRow, level);
        evolution["SkillSignID"] = std::to_string(kAreaSign);
        // The name stays the same even when a Max02 or Max03 class is fired: the class comes from
        // the template argument of Fire, not from this cell.
        evolution["SkillSignName"] = "Max01";
        evolution["SkillEffectSourcesID"] = std::to_string(kAreaEffect);
        evolution.try_emplace("EffectScaleCoefficient", "1");
        evolution.try_emplace("EffectDamageCoefficient", "1");
        h.tables.Add<DRNewMaxSkillPPF>(kAreaEvolutionRow, evolution);
        mode = &h.StartBattle();
        BattleUIManager::Instance().Init();
        firePoint = &h.engine.GetWorld().CreateObject("FirePoint").GetTransform();
    }
    // The managers are singletons that outlive the rig, so the pause flag is reset here as well. A
    // test that stops at a failed ASSERT while cooldowns are paused would otherwise leave the next
    // test paused. This body runs before the harness member is destroyed.
    ~AreaRig() {
        BattleUIManager::Instance().Clear();
        BattleManager::Instance().CDISPause = false;
    }

    static const DRNewSkillPPF* Level() { return DataTableUtility::GetNewSkillByID(kAreaLevelRow); }
    static const DRNewMaxSkillPPF* Evolution() {
        return DataTableUtility::GetNewSkillEffectByID(kAreaEvolutionRow);
    }
    static PlayerSystem* Squad() { return BattleManager::Instance().GetMainRole(); }

    // Shows the bullet from the fire point (with the evolution row when evolved) and steps the frame it
    // is shown in.
    template <class T> T* Fire(bool evolved = false, int skillNum = 0, engine::Transform* parent = nullptr) {
        // A null evolution row marks the shot as a level one. The evolved flag and the class T are
        // chosen separately, so a caller firing an evolved class has to pass true itself.
        auto record = std::make_shared<SkillBulletDataLevel>(
            Level(), evolved ? Evolution() : nullptr, parent != nullptr ? parent : firePoint, skillNum, 0);
        // Kept from the record before the show, because the entity is found again by this id
        // afterwards.
        const int id = record->Id();
        EntityExtension::Show<T>(EntityShow::ShowBulletEntity, record);
        // This frame already ages the bullet and runs its timers, so counts start at one: Fire
        // followed by Step(15) makes 16 frames, or 0.25 s.
        Step();
        fw::Entity* entity = h.entities->GetEntity(id);
        // Null when no entity has the id or when its logic is not a T, which is why the tests
        // assert on the result before using it.
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
    HitRecorder* AddEnemy(const engine::Vector3& at) {
        // The health is far above the damage dealt here, so an enemy lasts through a whole test
        // and goes on recording hits.
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(1e9f));
        data->Position = at;
        HitRecorder* enemy = h.AddEnemy<HitRecorder>(*mode, data);
        // The area searches go by layer, so an enemy left on another layer would not be found. The
        // test of the default layer moves one back on purpose.
        if (enemy != nullptr) OnLayer(enemy->CachedTransform(), Constant::Layer::EnemyLayerId());
        return enemy;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            h.engine.Frames().Step(kStep);
    }
    // Steps until the first hit on the enemy, at most the limit; the frames stepped, 0 when none hit.
    int FramesToFirstHit(const HitRecorder& enemy, int limit) {
        // Hits are looked at only after a step, so an enemy that was struck before the call gives
        // 1 whether or not that frame struck it. Callers check for earlier hits first.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!enemy.hits.empty()) return frame;
        }
        return 0;
    }

    // The harness owns the engine and its world, so the fire point and the mode below are plain
    // pointers that are good only while the rig lives.
    herotest::HeroHarness h;
    battletest::TestMode* mode = nullptr;
    engine::Transform* firePoint = nullptr;
};

TEST(AreaBulletsTest, AFlameConeOfSixtyDegreesBurnsAtTwentyNineNotAtThirtyOneOrBehind) {
    // The angle is the full width of the cone, 30 degrees to each side of the heading, so 29 and
    // 31 lie one degree inside and outside its edge. Reach is the rig's default of 10, so the
    // enemies at 5 differ by angle alone.
    AreaRig rig({{"SkillRangeAngle", "60"}, {"SkillDamageRate", "0.25"}, {"SkillContinuedTime", "5"}});
    const struct {
        float yaw;
        bool burnt;
    } cases[] = {{29.f, true}, {-29.f, true}, {31.f, false}, {-31.f, false}, {180.f, false}};
    std::vector<HitRecorder*> enemies;
    for (const auto& c : cases)
        enemies.push_back(rig.AddEnemy(AtYaw(c.yaw, 5.f)));
    auto* emitter = rig.Fire<FlameEmitter_Bullet>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_FLOAT_EQ(emitter->attAngle, 60.f);
    // With the show frame this makes 17 frames, about 0.27 s: past the first interval of 0.25 s
    // and well short of the second at 0.5 s, so a burnt enemy has exactly one hit.
    rig.Step(16);
    for (size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE("yaw " + std::to_string(cases[i].yaw));
        ASSERT_NE(enemies[i], nullptr);
        EXPECT_EQ(enemies[i]->hits.size(), cases[i].burnt ? 1u : 0u);
    }
    // Flames carry no knock-back and leave the hit effect on, whereas the whirlwind, the
    // sword-light field and the aura turn it off.
    EXPECT_EQ(enemies[0]->hits[0].DamageType, DamageType::NONE);
    EXPECT_TRUE(enemies[0]->hits[0].isPlayeHitEff);
}

TEST(AreaBulletsTest, AnEvolvedEmitterSearchesAroundTheSquadAndMeasuresItsConeFromItself) {
    // The emitter stands 8 east of the squad looking west, with a reach of 3: an enemy 1 west of the
    // squad is 9 from the emitter but straight ahead of it.
    const tabletest::Cells level{{"AttackRange", "3"},
                                 {"SkillRangeAngle", "30"},
                                 {"SkillDamageRate", "0.25"},
                                 {"SkillContinuedTime", "5"}};
    // The angle, interval and duration match the level row, so the differing results come from
    // where the search is centred. The evolution row sets no reach, only the default scale of 1.
    const tabletest::Cells evolution{
        {"EffectDamageAngle", "30"}, {"EffectDamageRate", "0.25"}, {"EffectContinuedTime", "5"}};
    const struct {
        const char* name;
        bool evolved;
        std::function<FlameEmitter_Bullet*(AreaRig&)> fire;
    } cases[] = {
        {"level", false, [](AreaRig& r) { return r.Fire<FlameEmitter_Bullet>(false); }},
        {"Max01", true, [](AreaRig& r) { return r.Fire<FlameEmitter_BulletMax01>(true); }},
        {"Max02", true, [](AreaRig& r) { return r.Fire<FlameEmitter_BulletMax02>(true); }},
        {"Max03", true, [](AreaRig& r) { return r.Fire<FlameEmitter_BulletMax03>(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaRig rig(level, evolution);
        rig.firePoint->SetPosition({8.f, 0.f, 0.f});
        rig.firePoint->SetEulerAngles({0.f, -90.f, 0.f});
        // Searching around itself, the level emitter finds this enemy 9 away, beyond its reach of
        // 3. The evolved ones search around the squad, where it is 1 away, and then measure the
        // angle from the emitter, where it is dead ahead.
        HitRecorder* nearSquad = rig.AddEnemy({-1.f, 0.f, 0.f});
        HitRecorder* besideEmitter = rig.AddEnemy({8.f, 0.f, -2.f}); // in reach, outside the cone
        ASSERT_NE(nearSquad, nullptr);
        ASSERT_NE(besideEmitter, nullptr);
        ASSERT_NE(c.fire(rig), nullptr);
        rig.Step(16);
        EXPECT_EQ(nearSquad->hits.size(), c.evolved ? 1u : 0u);
        EXPECT_TRUE(besideEmitter->hits.empty());
    }
}

TEST(AreaBulletsTest, EmittersFollowTheirFirePointAndTheThirdEvolutionPointsSkillNumDegreesOff) {
    AreaRig rig({{"SkillContinuedTime", "5"}}, {{"EffectContinuedTime", "5"}});
    // Both get the same skillNum of 25 and the same fire point. Only the third evolution adds it
    // to the heading: 40 + 25 = 65, while the level emitter stays at 40.
    auto* level = rig.Fire<FlameEmitter_Bullet>(false, 25);
    auto* fanned = rig.Fire<FlameEmitter_BulletMax03>(true, 25);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(fanned, nullptr);
    // Moved after both are shown, so the checks below see the emitters following the fire point
    // rather than merely starting at it.
    rig.firePoint->SetPosition({3.f, 1.f, -2.f});
    rig.firePoint->SetEulerAngles({0.f, 40.f, 0.f});
    rig.Step();
    for (FlameEmitter_Bullet* emitter :
         {static_cast<FlameEmitter_Bullet*>(level), static_cast<FlameEmitter_Bullet*>(fanned)})
        EXPECT_EQ(emitter->CachedTransform().Position(), engine::Vector3(3.f, 1.f, -2.f));
    EXPECT_NEAR(level->CachedTransform().EulerAngles().y, 40.f, 1e-3f);
    EXPECT_NEAR(fanned->CachedTransform().EulerAngles().y, 65.f, 1e-3f);
}

TEST(AreaBulletsTest, WhileCooldownsArePausedAnEmitterNeitherMovesBurnsNorAges) {
    AreaRig rig({{"SkillRangeAngle", "90"}, {"SkillDamageRate", "0.25"}, {"SkillContinuedTime", "1"}});
    HitRecorder* enemy = rig.AddEnemy({0.f, 0.f, 3.f});
    ASSERT_NE(enemy, nullptr);
    auto* emitter = rig.Fire<FlameEmitter_Bullet>();
    ASSERT_NE(emitter, nullptr);
    // Nine frames with the show frame, so about 0.14 s of both lifetime and timer have run: short
    // of the first burn at 0.25 s, and neither value is zero, so a reset during the pause would
    // show.
    rig.Step(8);
    const float aged = emitter->m_lifeTime;
    const float timer = emitter->m_TempDamageTimer;
    BattleManager::Instance().CDISPause = true;
    rig.firePoint->SetPosition({5.f, 0.f, 0.f});
    // Two seconds, twice the emitter's lifetime and eight burn intervals, so ageing or burning
    // during the pause could not go unnoticed.
    rig.Step(128);
    EXPECT_TRUE(emitter->Visible());
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_FLOAT_EQ(emitter->m_lifeTime, aged);
    EXPECT_FLOAT_EQ(emitter->m_TempDamageTimer, timer);
    EXPECT_EQ(emitter->CachedTransform().Position(), engine::Vector3());

    BattleManager::Instance().CDISPause = false;
    // The fire point goes back before the emitter starts following again. From (5, 0, 0) the enemy
    // would lie about 59 degrees off the heading, outside the 45 degrees to each side.
    rig.firePoint->SetPosition({});
    int frames = 0;
    // The frame limit ends the loop even if the emitter never hides; the count check then reports
    // it.
    while (emitter->Visible() && frames < 200) {
        rig.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 65 - 9) << "the show frame and 8 more aged it: it hides at its 65th ageing, past 1 s";
    // The 65 frames of ageing hold four whole intervals of 16 frames, and the 128 paused ones add
    // none.
    EXPECT_EQ(enemy->hits.size(), 4u);
    EXPECT_FLOAT_EQ(emitter->m_TempDamageTimer, 0.f) << "a hidden emitter restarts its timer";
}

TEST(AreaBulletsTest, AWhirlwindKnocksBackByItsRowsPushAndRunsAtItsRowsSpeed) {
    // For whirlwinds the angle columns hold the knock-back distance: SkillRangeAngle 3 on the
    // level row and EffectDamageAngle 7 on the evolution row. The values differ so that reading
    // the wrong row is caught.
    const tabletest::Cells level{{"AttackRange", "2"},     {"SkillDamageRate", "0.5"},
                                 {"SkillRangeAngle", "3"}, {"BulletSpeed", "2"},
                                 {"BulletLifeTile", "10"}, {"SkillDamageCoefficient", "1"}};
    const tabletest::Cells evolution{
        {"EffectDamageRate", "0.5"}, {"EffectDamageAngle", "7"}, {"BulletSpeed", "4"}};
    const struct {
        const char* name;
        float push;
        float speed;
        std::function<Cyclone_Bullet*(AreaRig&)> fire;
    } cases[] = {
        {"level", 3.f, 2.f, [](AreaRig& r) { return r.Fire<Cyclone_Bullet>(false); }},
        {"Max01", 7.f, 4.f, [](AreaRig& r) { return r.Fire<CycloneMax01_Bullet>(true); }},
        {"Max02", 7.f, 4.f, [](AreaRig& r) { return r.Fire<CycloneMax02_Bullet>(true); }},
        {"Max03", 7.f, 4.f, [](AreaRig& r) { return r.Fire<CycloneMax03_Bullet>(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaRig rig(level, evolution);
        rig.firePoint->SetEulerAngles({0.f, 90.f, 0.f});
        HitRecorder* enemy = rig.AddEnemy({0.f, 0.f, 1.f});
        ASSERT_NE(enemy, nullptr);
        Cyclone_Bullet* whirlwind = c.fire(rig);
        ASSERT_NE(whirlwind, nullptr);
        const engine::Vector3 start = rig.firePoint->Position();
        // The 32nd frame completes the interval of 0.5 s, so the first hit has just landed. In
        // that time the level whirlwind covers 2 x 0.5 = 1 and the evolved ones 4 x 0.5 = 2.
        rig.Step(31); // with the show frame, 0.5 s
        // The distance and the x offset must both equal speed times time, which leaves no room for
        // movement along another axis.
        EXPECT_NEAR((whirlwind->CachedTransform().Position() - start).Magnitude(), c.speed * 0.5f, 1e-3f);
        EXPECT_NEAR(whirlwind->CachedTransform().Position().x - start.x, c.speed * 0.5f, 1e-3f) << "east";
        ASSERT_EQ(enemy->hits.size(), 1u);
        EXPECT_EQ(enemy->hits[0].DamageType, DamageType::击退);
        EXPECT_FLOAT_EQ(enemy->hits[0].BackDis, c.push);
        EXPECT_FALSE(enemy->hits[0].isPlayeHitEff);
    }
}

TEST(AreaBulletsTest, AWhirlwindHiddenMidIntervalCarriesItsTimerIntoItsNextShow) {
    // Speed 0 keeps the whirlwind in place, so the enemy placed 1 away later stays within its
    // reach of 2 and only the timer decides when it is hit.
    AreaRig rig(
        {{"AttackRange", "2"}, {"SkillDamageRate", "0.5"}, {"SkillRangeAngle", "1"}, {"BulletSpeed", "0"}});
    auto* whirlwind = rig.Fire<Cyclone_Bullet>();
    ASSERT_NE(whirlwind, nullptr);
    const int firstFrame = 1; // the frame it was shown in already ticked its timer
    rig.Step(16 - firstFrame);
    EXPECT_FLOAT_EQ(whirlwind->m_TempDamageTimer, 0.25f);
    // Hiding clears the lifetime but keeps the damage timer at 0.25 s, half of the 0.5 s interval.
    // Clearing the timer as well would delay the next show's first hit from the 16th frame to the
    // 32nd.
    whirlwind->HideSelf();
    rig.Step();
    ASSERT_FALSE(whirlwind->Visible());
    EXPECT_FLOAT_EQ(whirlwind->m_lifeTime, 0.f);

    // Added after the hide, so a recorded hit can only come from the second show.
    HitRecorder* enemy = rig.AddEnemy({0.f, 0.f, 1.f});
    ASSERT_NE(enemy, nullptr);
    auto* again = rig.Fire<Cyclone_Bullet>();
    ASSERT_EQ(again, whirlwind) << "the pool hands the same whirlwind out again";
    // Fire has already stepped one frame. A hit within it counts as frame 1; otherwise that frame
    // is added to those stepped here, 15 + 1 = 16, and 0.25 + 16/64 reaches the interval of 0.5 s.
    const int frames = enemy->hits.empty() ? rig.FramesToFirstHit(*enemy, 64) + firstFrame : firstFrame;
    EXPECT_EQ(frames, 16) << "0.25 s into its new show, not 0.5 s";
}

TEST(AreaBulletsTest, TheSwordLightFieldStaysWhereTheSquadWasAndCutsWithTheContinuedDamageUntilItsDuration) {
    // The squad's attack is 10: the level field cuts for 10 x 2, the evolved one for 10 x 3.
    const tabletest::Cells level{{"AttackRange", "2"},
                                 {"SkillDamageRate", "0.25"},
                                 {"SkillContinuedTime", "1"},
                                 {"SkillContinuedDamageCoefficient", "2"}};
    // The evolved field takes its damage factor from EffectContinuedDamageContinuedTime, although
    // the name reads like a duration. EffectContinuedTime is what ends it. The rig's default
    // lifetime of 100 plays no part for either field.
    const tabletest::Cells evolution{{"EffectDamageRate", "0.5"},
                                     {"EffectContinuedTime", "2"},
                                     {"EffectContinuedDamageContinuedTime", "3"}};
    const struct {
        const char* name;
        bool evolved;
        size_t hits;
        int damage;
        // The field hides on reaching its duration, in frame 64 for 1 s and frame 128 for 2 s, one
        // frame earlier than an emitter, which has to pass it. Both rows give four hits: 1 / 0.25
        // and 2 / 0.5.
        int hidesAt; // frames after the show frame
    } cases[] = {{"level", false, 4, 20, 63}, {"evolved", true, 4, 30, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaRig rig(level, evolution);
        // The fire point stays at the origin, 5 from the enemy and out of reach, so hits prove
        // that the field was laid at the squad's position. The later move to -4 leaves the squad 9
        // from the enemy, where a following field would miss.
        AreaRig::Squad()->CachedTransform().SetPosition({4.f, 0.f, 0.f});
        HitRecorder* enemy = rig.AddEnemy({5.f, 0.f, 0.f});
        ASSERT_NE(enemy, nullptr);
        SwordLight_BulletEffect* field =
            c.evolved ? rig.Fire<SwordLightMax_BulletEffect>(true) : rig.Fire<SwordLight_BulletEffect>(false);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->CachedTransform().Position(), engine::Vector3(4.f, 0.f, 0.f));
        AreaRig::Squad()->CachedTransform().SetPosition({-4.f, 0.f, 0.f});
        int frames = 0;
        while (field->Visible() && frames < 400) {
            rig.Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.hidesAt);
        EXPECT_EQ(field->CachedTransform().Position(), engine::Vector3(4.f, 0.f, 0.f))
            << "it does not follow";
        ASSERT_EQ(enemy->hits.size(), c.hits);
        EXPECT_EQ(enemy->hits[0].Damage, c.damage);
        EXPECT_FALSE(enemy->hits[0].isPlayeHitEff);
    }
}

TEST(AreaBulletsTest, TheAuraWalksWithTheSquadAndHitsQuietlyOnceMoreThanItsIntervalHasPassed) {
    // The lifetime of 0.1 s is set far below the time stepped here, so an aura that obeyed it
    // would be gone before its first hit.
    AreaRig rig({{"AttackRange", "2"}, {"SkillDamageRate", "0.25"}, {"BulletLifeTile", "0.1"}});
    HitRecorder* enemy = rig.AddEnemy({6.f, 0.f, 0.f});
    ASSERT_NE(enemy, nullptr);
    auto* aura = rig.Fire<Skill4002_Bullet>();
    ASSERT_NE(aura, nullptr);
    AreaRig::Squad()->CachedTransform().SetPosition({5.f, 0.f, 0.f});
    // The 16th frame brings the timer to exactly 0.25 s. The aura compares strictly, so the hit
    // comes with the 17th frame, unlike the whirlwind's, which falls on the exact interval.
    rig.Step(15);
    EXPECT_EQ(aura->CachedTransform().Position(), engine::Vector3(5.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(aura->shootIntervel_timer, 0.25f);
    EXPECT_TRUE(enemy->hits.empty()) << "0.25 s is not more than the interval";
    rig.Step();
    ASSERT_EQ(enemy->hits.size(), 1u);
    const DamageInfo& hit = enemy->hits[0];
    EXPECT_FALSE(hit.isPlayeHitEff);
    EXPECT_FALSE(hit.isPlayeText);
    EXPECT_FALSE(hit.isPlayeHitSound);
    rig.Step(64);
    EXPECT_TRUE(aura->Visible()) << "no lifetime: its controller ends it";
}

TEST(AreaBulletsTest, TheSlashStrikesEveryEnemyWithinOneOfTheSquadWhateverItsDirection) {
    // The squad faces north; the level sector is 60 degrees wide around that facing, the evolved one
    // around the slash's own heading (east here).
    const tabletest::Cells level{{"AttackRange", "5"},
                                 {"SkillRangeAngle", "60"},
                                 {"BulletSpeed", "2"},
                                 {"SkillDamageCoefficient", "1"}};
    // The coefficient of 5 is there to be ignored: the squad's attack of 10 times the level
    // coefficient of 1 gives the expected 10, where this one would give 50.
    const tabletest::Cells evolution{
        {"EffectDamageAngle", "60"}, {"BulletSpeed", "6"}, {"EffectDamageCoefficient", "5"}};
    const struct {
        const char* name;
        bool evolved;
        float push;
        // Half of the 60 degrees lies to each side. Around north that takes in yaws 0 and 20;
        // around east it takes in 90 but not 135, which is 45 off.
        std::vector<float> struckAtTwo; // yaws of the enemies 2 from the squad that are struck
    } cases[] = {{"level", false, 2.f, {0.f, 20.f}}, {"evolved", true, 6.f, {90.f}}};
    const float yaws[] = {0.f, 20.f, 90.f, 135.f, 180.f, 270.f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaRig rig(level, evolution);
        engine::Transform& facing = *AreaRig::Squad()->GetPlayerForward();
        std::vector<HitRecorder*> close, far;
        for (float yaw : yaws) {
            // Each direction has one enemy inside the radius of 1, where direction does not count,
            // and one at 2, where the sector decides.
            close.push_back(rig.AddEnemy(AtYaw(yaw, 0.9f)));
            far.push_back(rig.AddEnemy(AtYaw(yaw, 2.f)));
        }
        engine::GameObject& parent = rig.h.engine.GetWorld().CreateObject("SlashParent");
        parent.GetTransform().SetEulerAngles({0.f, c.evolved ? 90.f : 0.f, 0.f});
        // The slash stands 1 ahead of its parent: over the squad for the evolved one.
        parent.GetTransform().SetPosition({c.evolved ? -1.f : 0.f, 0.f, 0.f});
        // The level expectations hold only while the squad faces north, so that is checked before
        // the slash is fired.
        ASSERT_NEAR(facing.Forward().z, 1.f, 1e-5f);
        // The cast gives both branches of the conditional a common pointer type; two sibling class
        // pointers would not compile.
        SweepingSlash* slash = c.evolved ? static_cast<SweepingSlash*>(rig.Fire<Skill1030_Bullet_Max01>(
                                               true, 0, &parent.GetTransform()))
                                         : rig.Fire<Skill1030_Bullet>(false, 0, &parent.GetTransform());
        ASSERT_NE(slash, nullptr);
        // No further step is needed before these checks, as the strike lands in the frame the
        // slash is shown in.
        for (size_t i = 0; i < std::size(yaws); ++i) {
            SCOPED_TRACE("yaw " + std::to_string(yaws[i]));
            ASSERT_EQ(close[i]->hits.size(), 1u) << "within 1 of the squad";
            EXPECT_EQ(close[i]->hits[0].DamageType, DamageType::击退);
            EXPECT_FLOAT_EQ(close[i]->hits[0].BackDis, c.push);
            EXPECT_EQ(close[i]->hits[0].hitSoundID, SweepingSlash::HitSoundId);
            EXPECT_EQ(close[i]->hits[0].Damage, 10) << "the level damage, evolved or not";
            const bool struck =
                std::find(c.struckAtTwo.begin(), c.struckAtTwo.end(), yaws[i]) != c.struckAtTwo.end();
            EXPECT_EQ(far[i]->hits.size(), struck ? 1u : 0u);
        }
        rig.Step(64);
        EXPECT_EQ(close[0]->hits.size(), 1u) << "one strike, then it only lingers";
    }
}

TEST(AreaBulletsTest, TheShotgunBoxRunsAlongTheHeadingTurnedBySkillNumAndStopsAtItsReach) {
    // Reach 6, width 2; the enemies' bodies have a radius of 0.5.
    const tabletest::Cells level{
        {"AttackRange", "2"}, {"BulletMaxRange", "6"}, {"BulletSpeed", "1.5"}, {"SkillTowards", "0"}};
    const struct {
        const char* name;
        int skillNum;
        engine::Vector3 at;
        bool struck;
    } cases[] = {
        {"ahead", 0, {3.f, 0.f, 0.f}, true},
        {"touching the far end", 0, {6.4f, 0.f, 0.f}, true},
        {"wholly 0.1 beyond the reach", 0, {6.6f, 0.f, 0.f}, false},
        {"beside the heading", 0, {0.f, 0.f, 3.f}, false},
        {"behind", 0, {-3.f, 0.f, 0.f}, false},
        {"turned 90 degrees", 90, {0.f, 0.f, -3.f}, true},
        {"turned 90 degrees, the old heading", 90, {3.f, 0.f, 0.f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AreaRig rig(level);
        rig.firePoint->SetEulerAngles({0.f, 90.f, 0.f});
        HitRecorder* enemy = rig.AddEnemy(c.at);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(rig.Fire<ShotGun_Bullet>(false, c.skillNum), nullptr);
        ASSERT_EQ(enemy->hits.size(), c.struck ? 1u : 0u);
        if (c.struck) {
            EXPECT_EQ(enemy->hits[0].DamageType, DamageType::击退);
            EXPECT_FLOAT_EQ(enemy->hits[0].BackDis, 1.5f);
        }
    }
    // The evolution row brings its own knock-back of 4 but no range, so the enemy at 6.6 must
    // still be missed while the one at 5 is struck.
    AreaRig rig(level, {{"BulletSpeed", "4"}, {"BulletTowards", "0"}, {"EffectScaleCoefficient", "1"}});
    rig.firePoint->SetEulerAngles({0.f, 90.f, 0.f});
    HitRecorder* far = rig.AddEnemy({6.6f, 0.f, 0.f});
    HitRecorder* ahead = rig.AddEnemy({5.f, 0.f, 0.f});
    ASSERT_NE(rig.Fire<ShotGun_Max01Bullet>(true), nullptr);
    EXPECT_TRUE(far->hits.empty()) << "the evolved box keeps the level reach";
    ASSERT_EQ(ahead->hits.size(), 1u);
    EXPECT_FLOAT_EQ(ahead->hits[0].BackDis, 4.f);
}

// An area member, shown from the fire point at the squad, facing north.
struct Member {
    const char* name;
    // Each entry fixes the class together with the matching evolved flag, and returns the common
    // base so that one loop can run them all.
    std::function<SkillBulletBase*(AreaRig&)> fire;
};

TEST(AreaBulletsTest, AColliderOnTheDefaultLayerOrWithoutAnEnemyPassesEveryAreaMemberUnharmed) {
    // Speed 0 holds the whirlwinds at the origin, so the colliders 2 ahead stay within the reach
    // of 3 for each member.
    const tabletest::Cells level{{"AttackRange", "3"},
                                 {"SkillRangeAngle", "90"},
                                 {"SkillDamageRate", "0.25"},
                                 {"SkillContinuedTime", "5"},
                                 {"BulletMaxRange", "3"},
                                 {"BulletSpeed", "0"},
                                 {"SkillContinuedDamageCoefficient", "1"}};
    const tabletest::Cells evolution{{"EffectDamageAngle", "90"},
                                     {"EffectDamageRate", "0.25"},
                                     {"EffectContinuedTime", "5"},
                                     {"BulletSpeed", "0"}};
    const Member members[] = {
        {"FlameEmitter_Bullet", [](AreaRig& r) { return r.Fire<FlameEmitter_Bullet>(false); }},
        {"FlameEmitter_BulletMax01", [](AreaRig& r) { return r.Fire<FlameEmitter_BulletMax01>(true); }},
        {"Cyclone_Bullet", [](AreaRig& r) { return r.Fire<Cyclone_Bullet>(false); }},
        {"CycloneMax01_Bullet", [](AreaRig& r) { return r.Fire<CycloneMax01_Bullet>(true); }},
        {"SwordLight_BulletEffect", [](AreaRig& r) { return r.Fire<SwordLight_BulletEffect>(false); }},
        {"SwordLightMax_BulletEffect", [](AreaRig& r) { return r.Fire<SwordLightMax_BulletEffect>(true); }},
        {"Skill4002_Bullet", [](AreaRig& r) { return r.Fire<Skill4002_Bullet>(false); }},
        {"Skill1030_Bullet", [](AreaRig& r) { return r.Fire<Skill1030_Bullet>(false); }},
        {"Skill1030_Bullet_Max01", [](AreaRig& r) { return r.Fire<Skill1030_Bullet_Max01>(true); }},
        {"ShotGun_Bullet", [](AreaRig& r) { return r.Fire<ShotGun_Bullet>(false); }},
        {"ShotGun_Max01Bullet", [](AreaRig& r) { return r.Fire<ShotGun_Max01Bullet>(true); }},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        AreaRig rig(level, evolution);
        const engine::Vector3 ahead(0.f, 0.f, 2.f);
        HitRecorder* enemy = rig.AddEnemy(ahead);
        // Three colliders share one spot: an enemy as the control, an enemy moved off the enemy
        // layer, and a target on that layer without an Enemy. The control shows that the spot
        // really is covered, so a miss on the others comes from the filter.
        HitRecorder* onDefault = rig.AddEnemy(ahead);
        TargetableObject* noEnemy = rig.h.Spawn(combattest::Stats(1000.f), ahead);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(onDefault, nullptr);
        ASSERT_NE(noEnemy, nullptr);
        OnLayer(onDefault->CachedTransform(), Constant::Layer::DefaultLayerId());
        OnLayer(noEnemy->CachedTransform(), Constant::Layer::EnemyLayerId());
        // Cleared after the set-up, so the counts below cover just the shot and its frames.
        rig.h.log.Clear();
        ASSERT_NE(m.fire(rig), nullptr);
        // With the show frame, 21 frames or about 0.33 s: one interval of 0.25 s but not two, so
        // members that tick and members that strike once both give exactly one hit.
        rig.Step(20);
        EXPECT_EQ(enemy->hits.size(), 1u) << "an enemy in the same place is hurt";
        EXPECT_TRUE(onDefault->hits.empty());
        EXPECT_EQ(noEnemy->GetObjectData()->Hp(), 1000);
        EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Warning), 0u);
        EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Error), 0u);
    }
}

// A laser's effect row on the shipped laser asset.
constexpr int kLaserEffect = 990109;

TEST(AreaBulletsTest, ALaserOfOneSecondDrawsFromTheSquadToItsTargetAndHidesAtItsSixtyFifthUpdate) {
    AreaRig rig({{"BulletLifeTile", "1"}, {"SkillEffectSourcesID", std::to_string(kLaserEffect)}});
    // The level row already names this effect id, and the row has to be in place before the laser
    // is shown, since its asset is found through it.
    rig.h.tables.Add<DRGameEffect>(kLaserEffect,
                                   {{"AssetName", "Skill/Laser"}, {"LowAssetName", "Skill/Laser"}});
    AreaRig::Squad()->CachedTransform().SetPosition({1.f, 0.f, 2.f});
    // A laser's record carries a target point instead of a parent transform, so it is built here
    // rather than through Fire.
    auto record = std::make_shared<SkillBulletDataLevel>(AreaRig::Level(), engine::Vector3(4.f, 0.f, 6.f), 0);
    const int id = record->Id();
    EntityExtension::Show<Laser_Bullet>(EntityShow::ShowBulletEntity, record);
    rig.Step();
    fw::Entity* entity = rig.h.entities->GetEntity(id);
    ASSERT_NE(entity, nullptr) << ::testing::PrintToString(rig.h.log.TextsAt(engine::LogLevel::Error));
    auto* laser = dynamic_cast<Laser_Bullet*>(entity->Logic());
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(laser->line_render, nullptr);
    EXPECT_EQ(laser->CachedTransform().Position(), engine::Vector3(1.f, 1.f, 2.f));
    rig.Step();
    // The laser stands 1 above the squad, yet its line starts at the squad's own position. The far
    // end is the target raised by 1, from (4, 0, 6) to (4, 1, 6), and the end object sits there
    // too.
    EXPECT_EQ(laser->line_render->GetPoint(0), engine::Vector3(1.f, 0.f, 2.f));
    EXPECT_EQ(laser->line_render->GetPoint(1), engine::Vector3(4.f, 1.f, 6.f));
    engine::Transform* end = laser->CachedTransform().Child(0)->Child(0);
    EXPECT_EQ(end->Position(), engine::Vector3(4.f, 1.f, 6.f));

    int updates = 2; // the show frame and the one after
    while (laser->Visible() && updates < 200) {
        rig.Step();
        ++updates;
    }
    // After 64 updates the age is exactly 1 s, which is not yet past the lifetime. Ageing twice a
    // frame would hide the laser at the 33rd.
    EXPECT_EQ(updates, 65) << "one ageing a frame: past 1 s at the 65th, not the 33rd";
    // Hiding puts the line's end and the end object back to zero, so a reused laser does not start
    // out pointing at its last target.
    EXPECT_EQ(laser->line_render->GetPoint(1), engine::Vector3());
    EXPECT_EQ(end->Position(), engine::Vector3());
}

TEST(AreaBulletsTest, ALaserWhoseAssetLacksItsLineLogsTheAssetAndClassAndHides) {
    // The rig's default effect stays in place here, and its asset has no line renderer.
    AreaRig rig(tabletest::Cells{{"BulletLifeTile", "1"}});
    rig.h.log.Clear();
    auto record = std::make_shared<SkillBulletDataLevel>(AreaRig::Level(), engine::Vector3(4.f, 0.f, 6.f), 0);
    const int id = record->Id();
    EntityExtension::Show<Laser_Bullet>(EntityShow::ShowBulletEntity, record);
    rig.Step();
    fw::Entity* entity = rig.h.entities->GetEntity(id);
    // The entity may be gone or merely hidden; either will do, and the log checks below tell why
    // it failed.
    EXPECT_TRUE(entity == nullptr || !entity->Logic()->Visible());
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "class Laser_Bullet"));
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "Placeholder/Burst"));
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "has no line renderer"));
}

} // namespace
} // namespace game
