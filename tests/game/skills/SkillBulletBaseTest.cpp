// The skill bullet base on a test bullet: the penetration allowance, ageing and the lifetime, the range,
// look and spread, the one damage step with its record, its star bonus and its events, the evolution's
// bonus hit, and what a hide does to a delayed call of an earlier shot.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "game/base/Registries.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DRStarSkillLib.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillRegistration.h"
#include "game/skills/StarSkill.h"
#include "game/skills/bullets/RegionalSkillData.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "support/HeroHarness.h"
#include "support/HitRecorder.h"

namespace game {
namespace {

// The level row and the evolution row share this sign, which ties them to one skill.
constexpr int kSign = 900;
constexpr int kLevelRow = 900001;
constexpr int kEvolutionRow = 9001;
// A shipped effect row, for the bullet's asset.
constexpr int kEffect = 101005;

// A bullet that schedules a delayed hide of its own at every show, when asked to.
class TestBullet : public SkillBulletBase {
public:
    // Shared by every TestBullet and read at each show, so a test sets it before firing. The rig
    // puts it back to 0 at both ends, so no test inherits a pending hide.
    static float HideAfter;

protected:
    // The base shows the bullet first and the delayed call is scheduled after it, so the call
    // belongs to the current show.
    void OnShow(const std::any& userData) override {
        SkillBulletBase::OnShow(userData);
        if (HideAfter > 0.f) CallLater("HideSelf", HideAfter);
    }
};
float TestBullet::HideAfter = 0.f;

using combattest::HitRecorder;

// Lets a test end the battle at a moment of its choosing.
class FinishingMode : public battletest::TestMode {
public:
    void Finish() { SetBattleFinish(true); }
};

// One battle with one level row and one evolution row for the test bullet. The cells passed in
// shape those rows, so each test states only the columns it is about.
struct BulletRig {
    explicit BulletRig(tabletest::Cells level = {}, tabletest::Cells evolution = {}) {
        TestBullet::HideAfter = 0.f;
        h.entityLogics.Register<TestBullet>("GameMain.TestBullet");
        h.entityLogics.Register<HitRecorder>("GameMain.HitRecorder");
        // Sign, level and effect are overwritten whatever the caller passed, because the lookups
        // by row and the bullet's asset depend on them.
        level["SkillSignID"] = std::to_string(kSign);
        level["SkillLevel"] = "1";
        level["SkillEffectSourcesID"] = std::to_string(kEffect);
        // Defaults apply only where the caller gave no value. The lifetime of 100 keeps a bullet
        // from expiring in tests that are not about ageing.
        if (!level.count("BulletLifeTile")) level["BulletLifeTile"] = "100";
        if (!level.count("SkillDamageCoefficient")) level["SkillDamageCoefficient"] = "1";
        h.tables.Add<DRNewSkillPPF>(kLevelRow, level);
        evolution["SkillSignID"] = std::to_string(kSign);
        evolution["SkillSignName"] = "Max01";
        evolution["SkillEffectSourcesID"] = std::to_string(kEffect);
        h.tables.Add<DRNewMaxSkillPPF>(kEvolutionRow, evolution);
        auto made = std::make_unique<FinishingMode>();
        // The pointer is taken before ownership moves into the battle; afterwards the rig only
        // borrows the mode.
        mode = made.get();
        h.StartBattle(std::move(made));
        BattleUIManager::Instance().Init();
    }
    // The destructor body runs before the members are destroyed, so the battle UI is cleared while
    // the harness still exists.
    ~BulletRig() {
        BattleUIManager::Instance().Clear();
        TestBullet::HideAfter = 0.f;
    }

    static const DRNewSkillPPF* Level() { return DataTableUtility::GetNewSkillByID(kLevelRow); }
    static const DRNewMaxSkillPPF* Evolution() {
        return DataTableUtility::GetNewSkillEffectByID(kEvolutionRow);
    }
    // An evolved shot carries both rows, a plain one has null for the evolution. Without a parent
    // the shot starts from the zero vector. The pool may hand back a bullet used before, and the
    // result can be null, so callers check it.
    TestBullet* Fire(bool evolved = false, engine::Transform* parent = nullptr) {
        std::shared_ptr<SkillBulletDataLevel> record =
            parent != nullptr
                ? std::make_shared<SkillBulletDataLevel>(Level(), evolved ? Evolution() : nullptr, parent, 0)
                : std::make_shared<SkillBulletDataLevel>(Level(), evolved ? Evolution() : nullptr,
                                                         engine::Vector3(), 0);
        return h.Show<TestBullet>(record, EntityShow::ShowBulletEntity);
    }
    HitRecorder* AddEnemy(float hp, EnemyType type = EnemyType::NORMAL) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp));
        data->m_EnemyType = type;
        return h.AddEnemy<HitRecorder>(*mode, data);
    }
    // The squad's attack becomes the value (a fresh squad is shown as the battle's main role).
    PlayerSystem* SquadWithAttack(float attack) { return h.ShowHero(100000.f, 1, {}, attack); }
    static RoleSkillManager& Skills() { return *BattleManager::Instance().GetSkillManager(); }
    // Fixes the arguments the tests do not vary, so that cases differ in target, damage type and
    // effect value alone.
    static void Hit(SkillBulletBase& bullet, TargetableObject* target, DamageType type = DamageType::NONE,
                    float eff = 0.f, bool isMax = false) {
        bullet.ApplyDamage(target, isMax, false, true, true, eff, true, -1, type, EffectType::怪物死亡血渍);
    }

    herotest::HeroHarness h;
    FinishingMode* mode = nullptr;
};

TEST(SkillBulletBaseTest, ThePenetrationListSetsHowManyHitsEndTheBullet) {
    const struct {
        const char* list;
        // With -1 the bullet never ends, an empty list counts as 1, and 3 ends it on the third
        // hit, not after it.
        int endsAt; // 0: never within ten hits
    } cases[] = {{"-1", 0}, {"", 1}, {"1", 1}, {"3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("list [") + c.list + "]");
        BulletRig rig(tabletest::Cells{{"PenetrateCount", c.list}});
        TestBullet* bullet = rig.Fire();
        ASSERT_NE(bullet, nullptr);
        bullet->SetAttackRange(false, false);
        int endedAt = 0;
        // Stops at the first hit that hides the bullet; endedAt stays 0 if ten hits do not.
        for (int hit = 1; hit <= 10 && endedAt == 0; ++hit) {
            bullet->CheckMaxPenetrate();
            if (!bullet->Visible()) endedAt = hit;
        }
        EXPECT_EQ(endedAt, c.endsAt);
    }
    // Several entries are alternatives to draw from, not the ends of a range: "2,5" yields 2 or 5
    // and never 3 or 4. Forty draws make it very unlikely that one of them is missed.
    BulletRig rig(tabletest::Cells{{"PenetrateCount", "2,5"}});
    TestBullet* bullet = rig.Fire();
    ASSERT_NE(bullet, nullptr);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        bullet->GetMaxPenetrateCount(false);
        drawn.insert(bullet->maxPenetrateCount);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 5}));
}

TEST(SkillBulletBaseTest, ADeadSquadStopsAgeingAndAnEvolvedBulletExpiresByTheLevelLifetime) {
    BulletRig rig(tabletest::Cells{{"BulletLifeTile", "1"}});
    TestBullet* bullet = rig.Fire(true);
    ASSERT_NE(bullet, nullptr);
    // Thirty frames at 60 per second make 0.5 s; the tolerance of 0.02 leaves room for about one
    // frame.
    rig.h.Step(30);
    const float aged = bullet->m_lifeTime;
    EXPECT_NEAR(aged, 0.5f, 0.02f);
    auto lethal = std::make_shared<DamageInfo>();
    lethal->Damage = 10000000;
    lethal->DamageType = DamageType::REAL;
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    squad->ApplyDamage(lethal);
    ASSERT_TRUE(squad->IsDead());
    // Two more seconds would take the bullet well past its 1 s lifetime, so an unchanged age and a
    // visible bullet show that ageing stands still once the squad is dead.
    rig.h.Step(120);
    EXPECT_FLOAT_EQ(bullet->m_lifeTime, aged);
    EXPECT_TRUE(bullet->Visible());

    BulletRig alive(tabletest::Cells{{"BulletLifeTile", "1"}});
    TestBullet* evolved = alive.Fire(true);
    ASSERT_NE(evolved, nullptr);
    // 55 frames are about 0.92 s and the next 10 bring it to about 1.08 s, which brackets the
    // limit without depending on the exact frame.
    alive.h.Step(55);
    EXPECT_TRUE(evolved->Visible());
    alive.h.Step(10);
    EXPECT_FALSE(evolved->Visible()) << "past the level row's 1 s";
}

TEST(SkillBulletBaseTest, TheStarBonusRaisesHitsOnElitesAndBossesOnly) {
    BulletRig rig;
    // An attack of 52 makes the rounding visible: 52 * 1.2 = 62.4, and the expected 63 shows that
    // the damage is rounded up.
    rig.SquadWithAttack(52.f);
    rig.h.tables.Add<DRStarSkillLib>(6, {{"TypeID", "1005"}, {"Data", "0.2"}, {"Priority", "1"}});
    StarSkill& stars = *BattleManager::Instance().GetStarSkill();
    // The list is set first because CheckStarSkillData works out the active star data from it.
    stars.starSkillList = {6};
    stars.CheckStarSkillData();
    TestBullet* bullet = rig.Fire();
    ASSERT_NE(bullet, nullptr);
    const struct {
        EnemyType type;
        int damage;
    } cases[] = {{EnemyType::NORMAL, 52},
                 {EnemyType::SPECIAL, 52},
                 {EnemyType::ELITE, 63},
                 {EnemyType::BOSS, 63},
                 {EnemyType::ELITE_PLUSE, 63}};
    for (const auto& c : cases) {
        // Each case gets a fresh enemy, so its single recorded hit belongs to that case.
        HitRecorder* enemy = rig.AddEnemy(100000.f, c.type);
        ASSERT_NE(enemy, nullptr);
        rig.Hit(*bullet, enemy);
        ASSERT_EQ(enemy->hits.size(), 1u);
        EXPECT_EQ(enemy->hits[0].Damage, c.damage) << static_cast<int>(c.type);
    }
}

TEST(SkillBulletBaseTest, TheHitRecordTakesItsFlagsAndTheEffectValueOnlyForStunAndKnockBack) {
    BulletRig rig(tabletest::Cells{{"Crit", "0.25"}});
    TestBullet* bullet = rig.Fire();
    ASSERT_NE(bullet, nullptr);
    // The same effect value of 1.5 is passed each time: a stun puts it in dizzinessTime, a
    // knock-back in BackDis, and a plain hit drops it.
    const struct {
        DamageType type;
        float dizziness;
        float back;
    } cases[] = {{DamageType::眩晕, 1.5f, 0.f}, {DamageType::击退, 0.f, 1.5f}, {DamageType::NONE, 0.f, 0.f}};
    for (const auto& c : cases) {
        HitRecorder* enemy = rig.AddEnemy(100000.f);
        ASSERT_NE(enemy, nullptr);
        rig.Hit(*bullet, enemy, c.type, 1.5f);
        ASSERT_EQ(enemy->hits.size(), 1u);
        const DamageInfo& hit = enemy->hits[0];
        EXPECT_FLOAT_EQ(hit.dizzinessTime, c.dizziness);
        EXPECT_FLOAT_EQ(hit.BackDis, c.back);
        EXPECT_EQ(hit.DamageType, c.type);
        EXPECT_FLOAT_EQ(hit.skillCritRat, 0.25f);
        EXPECT_EQ(hit.HitEffectType, HitEffectType::BODY);
        EXPECT_EQ(hit.HitEffectId, SkillBulletBase::MonsterHitEffectId);
        // The hit is credited to the squad, not to the bullet.
        EXPECT_EQ(hit.Attacker(), BattleManager::Instance().GetMainRole());
    }
}

TEST(SkillBulletBaseTest, TheSizeCoefficientScalesTheRangeAndTheLookAndTheSpreadTurnsWithinItsDegrees) {
    BulletRig rig(tabletest::Cells{{"AttackRange", "2"}, {"ScaleCoefficient", "2"}, {"SkillTowards", "3"}});
    // Set before the range and scale are worked out, since both multiply by it: 2 * 1.5 = 3 in
    // each case.
    rig.Skills().m_tempBuffData.SkillScaleChangeCoefficient = 1.5f;
    TestBullet* bullet = rig.Fire();
    ASSERT_NE(bullet, nullptr);
    bullet->SetAttackRange(false, true);
    // The field keeps the row's own range; only the getter applies the size coefficient.
    // Multiplying the field too would count the coefficient twice.
    EXPECT_FLOAT_EQ(bullet->attackRange, 2.f);
    EXPECT_FLOAT_EQ(bullet->GetAttackRange(), 3.f);
    EXPECT_EQ(bullet->GetScale(), engine::Vector3(3.f, 3.f, 3.f));
    EXPECT_EQ(bullet->CachedTransform().LocalScale(), engine::Vector3(3.f, 3.f, 3.f));
    // With false the look returns to 1, leaving out the row's scale and the size coefficient
    // alike.
    bullet->SetScale(false);
    EXPECT_EQ(bullet->GetScale(), engine::Vector3(1.f, 1.f, 1.f));

    engine::GameObject& firePoint = rig.h.engine.GetWorld().CreateObject("FirePoint");
    firePoint.GetTransform().SetPosition({1.f, 2.f, 3.f});
    // Pitch and roll are given values so that the test can see them dropped; only the yaw of 90
    // carries over to the shot.
    firePoint.GetTransform().SetEulerAngles({20.f, 90.f, 10.f});
    TestBullet* shot = rig.Fire(false, &firePoint.GetTransform());
    ASSERT_NE(shot, nullptr);
    std::set<int> turns;
    for (int i = 0; i < 200; ++i) {
        shot->SetBulletByFirePos(false);
        EXPECT_EQ(shot->CachedTransform().Position(), engine::Vector3(1.f, 2.f, 3.f));
        const engine::Vector3 euler = shot->CachedTransform().EulerAngles();
        EXPECT_NEAR(euler.x, 0.f, 1e-3f);
        int turn = static_cast<int>(std::lround(euler.y)) - 90;
        // Brings the turn into -180 to 179 whichever way the angle is reported: a yaw of 87 gives
        // -3, then 537 % 360 = 177, and 177 - 180 = -3.
        turns.insert(((turn + 540) % 360) - 180);
    }
    // A spread of 3 draws whole degrees from -3 up to but not including 3, hence six values and no
    // 3.
    EXPECT_EQ(turns, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(SkillBulletBaseTest, HitsDropAfterTheFinishAndWhileCooldownsPauseAndTheEventsFrameTheHit) {
    BulletRig rig;
    TestBullet* bullet = rig.Fire();
    ASSERT_NE(bullet, nullptr);
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    HitRecorder* sturdy = rig.AddEnemy(100000.f);
    HitRecorder* frail = rig.AddEnemy(1.f);
    std::vector<size_t> hitsSeenAtAttack;
    int kills = 0;
    squad->attackEvent.Add([&](TargetableObject* target) {
        // The cast holds because this test fires at HitRecorder enemies only. The count is taken
        // inside the event, so a 0 means that the hit had not landed yet.
        hitsSeenAtAttack.push_back(static_cast<HitRecorder*>(target)->hits.size());
    });
    squad->attackDeath.Add([&] { ++kills; });

    // While cooldowns pause, the hit is dropped before the attack event, so neither list may grow.
    BattleManager::Instance().CDISPause = true;
    rig.Hit(*bullet, sturdy);
    BattleManager::Instance().CDISPause = false;
    EXPECT_TRUE(sturdy->hits.empty());
    EXPECT_TRUE(hitsSeenAtAttack.empty());

    rig.Hit(*bullet, sturdy);
    EXPECT_EQ(sturdy->hits.size(), 1u);
    EXPECT_EQ(hitsSeenAtAttack, (std::vector<size_t>{0})) << "the attack event comes before the hit";
    EXPECT_EQ(kills, 0);
    rig.Hit(*bullet, frail);
    EXPECT_TRUE(frail->IsDead());
    EXPECT_EQ(kills, 1);

    // Finished only now, because the earlier hits need a running battle; the sturdy enemy's count
    // must stay at 1.
    rig.mode->Finish();
    rig.Hit(*bullet, sturdy);
    EXPECT_EQ(sturdy->hits.size(), 1u) << "dropped after the finish";
}

TEST(SkillBulletBaseTest, AStrikeOnACorpseIsNoSecondKill) {
    BulletRig rig;
    rig.h.tables.Add<DRStarSkillLib>(1, {{"TypeID", "1002"}, {"Data", "10,0.2,0.5"}, {"Priority", "1"}});
    StarSkill& stars = *BattleManager::Instance().GetStarSkill();
    stars.starSkillList = {1};
    stars.CheckStarSkillData();
    // Connects the star skill to the kills; it needs the data prepared by the call before it.
    stars.AddStarSkillEvent(true);
    TestBullet* bullet = rig.Fire();
    ASSERT_NE(bullet, nullptr);
    HitRecorder* victim = rig.AddEnemy(1.f);
    // Starts at 9 so that this kill is the tenth, where the star skill gains its step of 0.2.
    BattleUIManager::Instance().KillEnemyNum = 9;
    rig.Hit(*bullet, victim);
    ASSERT_TRUE(victim->IsDead());
    EXPECT_EQ(BattleUIManager::Instance().KillEnemyNum, 10);
    // If the corpse counted as killed again, the bonus could be granted a second time and reach
    // 0.4 instead of 0.2.
    rig.Hit(*bullet, victim);
    EXPECT_EQ(victim->hits.size(), 1u) << "a dead enemy takes no hit";
    EXPECT_FLOAT_EQ(stars.skillAdd1002, 0.2f) << "one step at kill 10";
}

TEST(SkillBulletBaseTest, TheBonusHitAppliesTheEvolutionCoefficientTwiceAtCertainty) {
    BulletRig rig(tabletest::Cells{},
                  tabletest::Cells{{"EffectDamageCoefficient", "2"}, {"EffectDamageProbability", "1"}});
    rig.SquadWithAttack(100.f);
    TestBullet* bullet = rig.Fire(true);
    ASSERT_NE(bullet, nullptr);
    HitRecorder* enemy = rig.AddEnemy(100000.f);
    // A fixed seed keeps the random draws repeatable; the probability of 1 makes the bonus
    // certain.
    engine::Random::Seed(7);
    bullet->RandomApplyDamage(enemy);
    ASSERT_EQ(enemy->hits.size(), 1u);
    // 100 * 2 * 2 = 400: the evolution coefficient enters twice, while the level row's coefficient
    // of 1 changes nothing.
    EXPECT_EQ(enemy->hits[0].Damage, 400);
}

TEST(SkillBulletBaseTest, AHitOnWhatIsNoEnemyAndAShowWithoutARecordAreRefused) {
    BulletRig rig;
    TestBullet* bullet = rig.Fire();
    ASSERT_NE(bullet, nullptr);
    // A target that can take damage but is not an enemy, so the refusal rests on its kind and its
    // health stays at 100.
    TargetableObject* crate = rig.h.Spawn(combattest::Stats(100.f), {5.f, 0.f, 5.f});
    ASSERT_NE(crate, nullptr);
    rig.Hit(*bullet, crate);
    EXPECT_EQ(crate->CurHp(), 100);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "no enemy"));

    // A plain scene record has an asset to load but none of the rows a skill bullet needs.
    auto plain = std::make_shared<SceneEntityData>();
    plain->AssetName = "Placeholder/Burst";
    TestBullet* stray = rig.h.Show<TestBullet>(plain, EntityShow::ShowBulletEntity);
    // Either outcome is accepted, no bullet at all or a hidden one; what matters is that none
    // stays visible.
    EXPECT_TRUE(stray == nullptr || !stray->Visible());
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "without a skill bullet record"));
}

// A hide stops what the bullet hosts: the delayed hide of the first shot never reaches the second.
TEST(SkillBulletBaseTest, ADelayedHideOfAnEarlierShotNeverHidesTheBulletShownAgain) {
    BulletRig rig(tabletest::Cells{{"BulletLifeTile", "1"}});
    // The delayed hide is due at 2 s, after the 1 s lifetime has already hidden the first shot, so
    // it is still pending then.
    TestBullet::HideAfter = 2.f;
    TestBullet* first = rig.Fire();
    ASSERT_NE(first, nullptr);
    engine::TrailRenderer& trail = first->GetGameObject().AddComponent<engine::TrailRenderer>();
    rig.h.Step(65); // hidden by its lifetime at about 1 s
    ASSERT_FALSE(first->Visible());
    EXPECT_EQ(trail.ClearCount(), 1) << "the hide clears the trails";
    rig.h.Step(24); // 1.5 s
    // The second shot must schedule no hide of its own, or it could not be told from one left over
    // from the first.
    TestBullet::HideAfter = 0.f;
    TestBullet* second = rig.Fire();
    ASSERT_EQ(second, first) << "the pooled bullet is shown again";
    // 65 + 24 + 55 = 144 frames, or 2.4 s, is past the leftover hide at 2 s, yet the second shot
    // is only about 0.92 s old and within its own lifetime.
    rig.h.Step(55); // 2.5 s
    EXPECT_TRUE(second->Visible());
}

TEST(AreaSkillEffects, AreRegisteredByTheNamesTheirAssetsGiveAndKeepTheRecordHandedToThem) {
    engine::ComponentRegistry components;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    Registries registries{components, procedures, entityLogics, nullptr};
    skills::RegisterEntityClasses(registries);
    auto rocket = components.Create("GameMain.EffectRocket1004Control");
    auto storm = components.Create("GameMain.Effect10092");
    // The dynamic casts check the created classes, which is what makes the static cast further
    // down valid.
    ASSERT_NE(dynamic_cast<EffectRocket1004Control*>(rocket.get()), nullptr);
    ASSERT_NE(dynamic_cast<Effect10092*>(storm.get()), nullptr);

    auto record = std::make_shared<RegionalSkillData>();
    record->LifeTime = 3.f;
    record->AttackCount = 4;
    auto& effect = static_cast<Effect10092&>(*storm);
    EXPECT_EQ(effect.Data(), nullptr);
    effect.Init(record);
    // The effect holds the very record it was given, not a copy, so the pointers are compared.
    ASSERT_EQ(effect.Data(), record.get());
    EXPECT_EQ(effect.Data()->AttackCount, 4);
}

} // namespace
} // namespace game
