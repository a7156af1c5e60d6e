// The plain projectiles: a bullet's penetrations and flight limits, the shared hit's instant kill, its
// attack position, the conditions and marks of its buff list and buff-less records, the line that hits
// after it hid (and not after the battle cleared), and the line whose target is gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/data/DRBuff.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BuffData.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/ShieldData.h"
#include "game/entity/ShieldManager.h"
#include "game/skills/bullets/BulletBase.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;

// Each call makes its own record and its own DamageInfo, so what a hit writes into one does not
// reach another. Life, speed and flight limits are left to the test.
std::shared_ptr<BulletNormalData> PlainRecord(int damage) {
    auto data = std::make_shared<BulletNormalData>(1);
    data->AssetName = "Skill/Bullet1001";
    data->Damage = std::make_shared<DamageInfo>();
    data->Damage->Damage = damage;
    data->TargetMask = Constant::Layer::MonsterLayerMask();
    return data;
}

// Buff rows of the conditions and marks a record's hit looks at.
constexpr int kColdPursuit = 910301; // below 30 % HP the effect damage
constexpr int kWeakPoint = 910302;   // against a shield the effect damage
// the damage becomes 99999, if the record has a buff list
constexpr int kFrozenVulnerable = 910303;
constexpr int kRose = 910304; // half as much again per mark

// Both tests that use these ids call this before they make a BuffData or add a buff with them. The
// figures matter to the expected numbers: 30 is the health percentage of the cold pursuit, 50 the
// percentage added per rose mark.
void AddConditionBuffs(BulletFamilyRig& rig) {
    const struct {
        int id;
        const char* type;
        const char* figure;
    } rows[] = {{kColdPursuit, "17", "30"},
                {kWeakPoint, "18", "0"},
                {kFrozenVulnerable, "22", "0"},
                {kRose, "10", "50"}};
    for (const auto& row : rows)
        rig.h.tables.Add<DRBuff>(row.id, {{"BuffType", row.type},
                                          {"BuffStorey", "1"},
                                          {"BuffFigureList", row.figure},
                                          {"BuffSec", "100"},
                                          {"BuffCategory", "DEBUFF"}});
}

// A bullet standing at the origin whose hits are made by hand.
BulletEntity* StandingBullet(BulletFamilyRig& rig) {
    // No speed, place or target is set, and the life of 100 s outlasts the tests, so the bullet is
    // still there for each hit made by hand.
    auto data = PlainRecord(10);
    data->LifeTime = 100.f;
    return rig.h.Show<BulletEntity>(data, EntityShow::ShowBulletEntity);
}

// The kill threshold the worn relics give a hero, set directly.
struct RelicThreshold : RoleBase {
    // The member pointer is named through the derived class, which gives access to the protected
    // member, but its type belongs to RoleBase. It can therefore be applied to any role, although
    // no RelicThreshold object exists.
    static void Set(RoleBase& role, float value) {
        role.*(&RelicThreshold::m_RelicKillMonsterPercent) = value;
    }
};

void SetHpRatio(TargetableObject& target, float ratio) {
    // Takes health off the current value, so the result is the wanted ratio only for a target at
    // full health: 0.15 removes 85 % of the maximum, 1 removes nothing. It changes the attributes
    // directly and is not counted in Hits().
    target.GetObjectData()->Attributes().AddHP(-(1.f - ratio) * static_cast<float>(target.MaxHp()));
}

TEST(PlainBullets, ABulletHidesOnTheHitThatUsesUpItsPenetrations) {
    const struct {
        int penetrate;
        // The count is the number of enemies struck, the last of them included. Zero does not mean
        // unlimited: it ends the bullet at its first hit, just as 1 does.
        int hits;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.penetrate);
        BulletFamilyRig rig;
        std::vector<TargetDummy*> row;
        // Five enemies in line, more than the largest penetration count, so that a bullet that
        // failed to hide would be seen in the hits.
        for (float z : {2.f, 4.f, 6.f, 8.f, 10.f})
            row.push_back(rig.AddEnemy({0.f, 0.f, z}));
        auto data = PlainRecord(10);
        data->Position = {0.f, 1.f, 0.f};
        data->LifeTime = 10.f;
        // Speed is the distance of one update: 200 steps cover up to 20 units, well past the last
        // enemy at 10. They take only about 3 s of the 10 s life, so its end is not what hides the
        // bullet.
        data->Speed = 0.1f;
        data->PenetrateNumber = c.penetrate;
        ShowBulletEntity(data);
        rig.Step();
        // Shown through the game's own function, which hands back no bullet here, so the entity is
        // looked up by the record's id after a step.
        fw::Entity* entity = rig.h.entities->GetEntity(data->Id());
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->GetEntityGroup()->Name(), "Bullet");
        EXPECT_EQ(entity->EntityAssetName(),
                  EntityExtension::AssetPath(EntityAssetKind::Effect, "Skill/Bullet1001"));
        auto* bullet = dynamic_cast<BulletEntity*>(entity->Logic());
        ASSERT_NE(bullet, nullptr);
        rig.Step(200);
        int hits = 0;
        for (TargetDummy* enemy : row)
            hits += enemy->Hits();
        EXPECT_EQ(hits, c.hits);
        EXPECT_FALSE(bullet->Visible());
    }
}

TEST(PlainBullets, WithoutAFlightLimitABulletFliesItsWholeLifeAndWithoutAFollowDistanceNeverTurns) {
    BulletFamilyRig rig;
    TargetDummy* aside = rig.AddEnemy({3.f, 0.f, 1.f});
    ASSERT_NE(aside, nullptr);
    auto data = PlainRecord(10);
    data->Position = {0.f, 1.f, 0.f};
    data->LifeTime = 1.f;
    data->Speed = 0.05f;
    // Zero turns each limit off: no end by distance, and no turning towards the target although
    // one is set to the side.
    data->MaxFlyDistance = 0.f;
    data->FollowDistance = 0.f;
    data->Target = aside;
    auto* bullet = rig.h.Show<BulletEntity>(data, EntityShow::ShowBulletEntity);
    ASSERT_NE(bullet, nullptr);
    // 60 updates of 0.05 are about 3 units in 0.94 s. The 8 steps that follow take it past 64
    // updates, the end of its 1 s.
    rig.Step(60);
    ASSERT_TRUE(bullet->Visible());
    EXPECT_NEAR(bullet->CachedTransform().Position().x, 0.f, 1e-4f) << "never turned";
    EXPECT_GT(bullet->CachedTransform().Position().z, 2.5f);
    rig.Step(8);
    EXPECT_FALSE(bullet->Visible()) << "its life of 1 s ended";
    // A limit of 1 ends it after 1 of flight.
    auto limited = PlainRecord(10);
    limited->Position = {0.f, 1.f, 0.f};
    limited->LifeTime = 10.f;
    // 1 unit at 0.05 an update takes 20 updates. The 25 steps below are about 0.4 s of a 10 s
    // life, so only the flight limit can have ended it.
    limited->Speed = 0.05f;
    limited->MaxFlyDistance = 1.f;
    auto* shortFlight = rig.h.Show<BulletEntity>(limited, EntityShow::ShowBulletEntity);
    ASSERT_NE(shortFlight, nullptr);
    rig.Step(25);
    EXPECT_FALSE(shortFlight->Visible());
}

TEST(PlainBullets, AHitSetsTheAttackPositionUnlessTheRecordIsABoomAndABuffLessRecordKeepsItsDamage) {
    BulletFamilyRig rig;
    TargetDummy* target = rig.AddEnemy({3.f, 0.f, 4.f});
    ASSERT_NE(target, nullptr);
    auto data = PlainRecord(25);
    data->Position = {0.f, 2.f, 0.f};
    data->LifeTime = 5.f;
    auto* bullet = rig.h.Show<BulletEntity>(data, EntityShow::ShowBulletEntity);
    ASSERT_NE(bullet, nullptr);
    auto plain = std::make_shared<DamageInfo>();
    plain->Damage = 25;
    bullet->HitTargetableObject(target, plain);
    // The position has the target's x and z but the bullet's height: target (3, 0, 4) and bullet
    // at height 2 give (3, 2, 4).
    EXPECT_TRUE(plain->attackObjPos == engine::Vector3(3.f, 2.f, 4.f));
    ASSERT_EQ(target->Hits(), 1);
    EXPECT_EQ(target->hits[0], 25) << "no buff list: no bonus of any kind";
    auto boom = std::make_shared<DamageInfo>();
    boom->DamageType = DamageType::BOOM;
    // A boom brings its own centre, which the hit must leave alone. The hit itself still counts,
    // as the total at the end shows.
    boom->attackObjPos = {7.f, 7.f, 7.f};
    bullet->HitTargetableObject(target, boom);
    EXPECT_TRUE(boom->attackObjPos == engine::Vector3(7.f, 7.f, 7.f));
    // A missing target or a missing record makes the call do nothing, so the total stays at the
    // two real hits.
    bullet->HitTargetableObject(nullptr, plain);
    bullet->HitTargetableObject(target, nullptr);
    EXPECT_EQ(target->Hits(), 2);
}

TEST(PlainBullets, AnAttackersRelicThresholdKillsANormalAtOrBelowItAndMarksTheRecordForEveryLaterNormal) {
    const struct {
        const char* name;
        EnemyType type;
        float hpRatio;
        bool killed;
        // The mark depends on the health alone, the kill also on the type. An elite at 15 %
        // therefore takes its plain 10 but still marks the record.
        bool marked;
    } cases[] = {
        {"normal at 15 %", EnemyType::NORMAL, 0.15f, true, true},
        {"special at 15 %", EnemyType::SPECIAL, 0.15f, true, true},
        {"elite at 15 %", EnemyType::ELITE, 0.15f, false, true},
        {"boss at 15 %", EnemyType::BOSS, 0.15f, false, true},
        {"normal at 25 %", EnemyType::NORMAL, 0.25f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulletFamilyRig rig;
        PlayerSystem* squad = rig.Squad();
        ASSERT_NE(squad, nullptr);
        RelicThreshold::Set(*squad, 0.2f);
        TargetDummy* target = rig.AddEnemy({2.f, 0.f, 0.f}, c.type);
        TargetDummy* later = rig.AddEnemy({4.f, 0.f, 0.f});
        ASSERT_TRUE(target != nullptr && later != nullptr);
        SetHpRatio(*target, c.hpRatio);
        BulletEntity* bullet = StandingBullet(rig);
        ASSERT_NE(bullet, nullptr);
        // The squad is the attacker of this record; the threshold of 0.2 set on it above is what
        // the target's health ratio is held against.
        auto damage = std::make_shared<DamageInfo>(squad);
        damage->Damage = 10;
        bullet->HitTargetableObject(target, damage);
        ASSERT_EQ(target->Hits(), 1);
        // The kill is dealt as damage of five times the maximum health, through the same hit and
        // counted like any other.
        EXPECT_EQ(target->hits[0], c.killed ? 5 * target->MaxHp() : 10);
        EXPECT_EQ(damage->HitEffectId, c.killed ? BulletBase::SecKillEffectId : 0);
        EXPECT_EQ(damage->IsSecKill, c.marked);
        // The same record on a normal at full health.
        bullet->HitTargetableObject(later, damage);
        ASSERT_EQ(later->Hits(), 1);
        // The mark stays on the shared record, so a normal at full health dies of it too. Code
        // that reuses a DamageInfo for several targets passes the kill on to later ones.
        EXPECT_EQ(later->hits[0], c.marked ? 5 * later->MaxHp() : 10);
    }
    // Without a relic the threshold is 0: nothing is marked, however low the target.
    BulletFamilyRig rig;
    TargetDummy* low = rig.AddEnemy({2.f, 0.f, 0.f});
    ASSERT_NE(low, nullptr);
    // 1 % is still above a threshold of 0, so a hero without a relic kills nobody outright.
    SetHpRatio(*low, 0.01f);
    auto damage = std::make_shared<DamageInfo>(rig.Squad());
    damage->Damage = 10;
    StandingBullet(rig)->HitTargetableObject(low, damage);
    EXPECT_FALSE(damage->IsSecKill);
    EXPECT_EQ(low->hits.at(0), 10);
}

TEST(PlainBullets,
     AHitTakesTheWeakPointAndColdPursuitOffTheRecordAtOnceAndGivesTheEffectDamageWhereTheyHold) {
    const struct {
        const char* name;
        bool shielded;
        float hpRatio;
        // The effect damage takes the place of the plain damage: 50, not 10 + 50. The cold pursuit
        // holds at 20 % because that is below its 30 %.
        int damage;
    } cases[] = {
        {"shielded, healthy: the weak point", true, 1.f, 50},
        {"low, no shield: the cold pursuit", false, 0.2f, 50},
        {"healthy, no shield: neither", false, 1.f, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BulletFamilyRig rig;
        AddConditionBuffs(rig);
        TargetDummy* target = rig.AddEnemy({2.f, 0.f, 0.f});
        ASSERT_NE(target, nullptr);
        if (c.shielded) {
            auto shield = std::make_shared<ShieldData>();
            // Sets the maximum and the current amount together, so the shield is full when the hit
            // looks for it.
            shield->numberMax = shield->number = 100;
            target->GetShieldManager()->AddShield(shield);
        }
        SetHpRatio(*target, c.hpRatio);
        auto damage = std::make_shared<DamageInfo>();
        damage->Damage = 10;
        damage->EffectDamage = 50;
        // The two conditions are only asked about by the hit, while the rose is a buff to be put
        // on the target. The hit edits this list itself, so a later hit with the same record would
        // no longer find the conditions.
        damage->BuffList = std::make_shared<BuffDataList>(BuffDataList{
            std::make_shared<BuffData>(kWeakPoint, nullptr),
            std::make_shared<BuffData>(kColdPursuit, nullptr), std::make_shared<BuffData>(kRose, nullptr)});
        StandingBullet(rig)->HitTargetableObject(target, damage);
        ASSERT_EQ(target->Hits(), 1);
        EXPECT_EQ(target->hits[0], c.damage);
        // Checked in each row, also where neither condition held: they leave the list whether or
        // not they gave the effect damage.
        ASSERT_EQ(damage->BuffList->size(), 1u) << "both conditions left the list, the other request stays";
        EXPECT_EQ(damage->BuffList->front()->BuffId, kRose);
    }
}

TEST(PlainBullets, RoseMarksAddTheirBonusUpToThreeAndFrozenVulnerabilityTakes99999ButNotWithoutABuffList) {
    const struct {
        int roses;
        bool frozen;
        bool withList;
        // Each mark adds 50 % of the damage, up to three: 100 becomes 150 with one and 250 with
        // three or five. Frozen vulnerability does not add to this but replaces the result, so two
        // marks with it give 99999 and not 200.
        int damage;
    } cases[] = {
        {1, false, true, 150},  {3, false, true, 250}, {5, false, true, 250},
        {2, true, true, 99999}, {5, true, false, 100}, {0, true, true, 99999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.roses << " roses, frozen " << c.frozen << ", list " << c.withList);
        BulletFamilyRig rig;
        AddConditionBuffs(rig);
        // Normal enemies take no rose marks.
        TargetDummy* target = rig.AddEnemy({2.f, 0.f, 0.f}, EnemyType::ELITE);
        ASSERT_NE(target, nullptr);
        for (int i = 0; i < c.roses; ++i)
            target->AddBuff(nullptr, kRose, 0.f);
        if (c.frozen) target->AddBuff(nullptr, kFrozenVulnerable, 0.f);
        // All five marks are really on the target, so the limit of three lies in the bonus and not
        // in how many marks can be held.
        ASSERT_EQ(target->GetBattleBuffManager()->GetBuffEffectStorey(BuffEffectEnum::玫瑰印记), c.roses);
        auto damage = std::make_shared<DamageInfo>();
        damage->Damage = 100;
        // An empty list is enough to turn the bonuses on. Without a list even five marks and the
        // frozen buff leave the damage at 100.
        if (c.withList) damage->BuffList = std::make_shared<BuffDataList>();
        StandingBullet(rig)->HitTargetableObject(target, damage);
        ASSERT_EQ(target->Hits(), 1);
        EXPECT_EQ(target->hits[0], c.damage);
    }
}

TEST(PlainBullets, ALineHitsItsTargetsInTurnAfterItHidAndNotOnceTheBattleCleared) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "running");
        BulletFamilyRig rig;
        CoroutineManager::Instance();
        rig.Step();
        TargetDummy* first = rig.AddEnemy({1.f, 0.f, 0.f});
        TargetDummy* second = rig.AddEnemy({2.f, 0.f, 0.f});
        ASSERT_TRUE(first != nullptr && second != nullptr);
        auto data = PlainRecord(5);
        data->AssetName = "Skill/Line";
        // 0.1 s is over within 7 updates, so after the first 8 steps the line is hidden while its
        // second target is still waiting for its hit.
        data->LifeTime = 0.1f;
        data->TargetList = {first, second};
        auto* line = rig.h.Show<BulletLinePenetrate>(data, EntityShow::ShowBulletEntity);
        ASSERT_NE(line, nullptr);
        rig.Step(8);
        EXPECT_FALSE(line->Visible());
        EXPECT_EQ(first->Hits(), 1) << "the first at once";
        EXPECT_EQ(second->Hits(), 0);
        // The hits still to come run as a battle coroutine of the manager, not in the line's own
        // update. That is why they outlive the line, and why stopping the battle's coroutines is
        // what cancels them.
        if (cleared) CoroutineManager::Instance()->StopBattleCoroutines();
        rig.Step(8);
        EXPECT_EQ(second->Hits(), cleared ? 0 : 1);
    }
}

TEST(PlainBullets, ALineWhoseTargetIsGoneDeactivatesAtOnceAndItsHitAtLifesEndFindsNothing) {
    BulletFamilyRig rig;
    engine::Transform& muzzle = rig.FirePoint();
    // The record has a muzzle and a damage but no target, which stands for a target that was gone
    // before the line was shown.
    auto data = std::make_shared<BulletLineRenderData>(1);
    data->AssetName = "Skill/Line";
    data->LifeTime = 0.25f;
    data->GunFireTransform = &muzzle;
    data->Damage = std::make_shared<DamageInfo>();
    auto* line = rig.h.Show<BulletLineRender>(data, EntityShow::ShowBulletEntity);
    ASSERT_NE(line, nullptr);
    // Only the game object is switched off at the show; the entity stays until its life of 0.25 s,
    // 16 updates, has run out. The 20 steps go past that point, where the final hit must cope with
    // having no target.
    EXPECT_FALSE(line->GetGameObject().ActiveSelf());
    rig.Step(20);
    EXPECT_FALSE(line->Visible()) << "its life still ends";
}

} // namespace
} // namespace game
