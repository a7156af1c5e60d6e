// Battle experience and levels, the drop rolls, and the pickups: arming, flight in unscaled time,
// collection and what each kind grants.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/battle/spawn/PickupEntities.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRFightExp.h"
#include "game/enemy/SkillEnemy.h"
#include "game/skills/RoleSkillManager.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

// A hit-recording enemy of each kind the bomb is tested on.
template <class Base> class Recording : public Base {
public:
    // Records the hit before handing it to Base, so the entry holds the values as they were sent,
    // whatever Base then does with them. The frame number lets a test work out how long after some
    // event the hit came.
    void ApplyDamage(const std::shared_ptr<DamageInfo>& hit) override {
        hits.push_back(
            {hit->SkillId, hit->Damage, hit->isPlayeHitEff, hit->isPlayeText, engine::Time::FrameCount()});
        Base::ApplyDamage(hit);
    }
    struct Hit {
        int skillId, damage;
        bool hitEffect, text;
        int frame;
    };
    std::vector<Hit> hits;
};

// A magnet that counts its collections.
class CountingMagnet : public ExpMagnet {
public:
    void HideRewardEntity() override {
        ++collections;
        ExpMagnet::HideRewardEntity();
    }
    int collections = 0;
};

// A running battle with a curve of three levels that take 10, 15 and 20 experience.
struct PropRig : herotest::HeroHarness {
    PropRig() {
        tables.Add<DRFightExp>(1, {{"MaxExp", "10"}})
            .Add<DRFightExp>(2, {{"MaxExp", "15"}})
            .Add<DRFightExp>(3, {{"MaxExp", "20"}});
        mode = &StartBattle();
    }
    // The time scale is global and would carry over into the next test; resetting it here also
    // covers a test that leaves early on a failed ASSERT.
    ~PropRig() { engine::Time::SetTimeScale(1.f); }
    PropSystem& Props() { return *BattleManager::Instance().GetPropSystem(); }
    RoleSkillManager& Skills() { return *BattleManager::Instance().GetSkillManager(); }
    PlayerSystem& Squad() { return *BattleManager::Instance().GetMainRole(); }
    template <class Logic, class Data> Logic* Pickup(const engine::Vector3& at) {
        auto data = std::make_shared<Data>();
        data->Position = at;
        return Show<Logic>(data, EntityShow::ShowPropEntity);
    }
    // ExpData is built here from two arguments, while Pickup creates its Data with none, so a ball
    // has its own method.
    ExpEntity* Ball(const engine::Vector3& at) {
        auto data = std::make_shared<ExpData>(5, 0);
        data->Position = at;
        return Show<ExpEntity>(data, EntityShow::ShowPropEntity);
    }
    std::vector<UINotifyType> Notified() { return notified; }
    // Records only what is delivered after this call, in order of arrival, so a test calls it
    // before the action it wants to watch.
    void ListenNotifications() {
        Listen(UINotifyEventArgs::EventId(), [this](void*, const fw::GameEventArgs& e) {
            notified.push_back(static_cast<const UINotifyEventArgs&>(e).NotifyType);
        });
    }
    std::vector<UINotifyType> notified;
    battletest::TestMode* mode = nullptr;
};

TEST(PropSystemTest, ExperienceRaisesLevelsAlongTheCurveAndKeepsGrowingAtTheTop) {
    PropRig rig;
    PropSystem& props = rig.Props();
    props.InitExp();
    EXPECT_EQ(props.GetNowLevel(), 1);
    EXPECT_EQ(props.MaxExp(), 10);
    // 27 pays 10 for level 1 and 15 for level 2, which leaves 2 at level 3.
    props.AddExp(27);
    EXPECT_EQ(props.GetNowLevel(), 3) << "two levels in one gain";
    EXPECT_EQ(props.NowExp(), 2);
    EXPECT_EQ(props.MaxExp(), 20);
    // There is no row 4, so the level stays and the experience piles up: 2 + 40 = 42, and 42 of 20
    // is 210 percent.
    props.AddExp(40);
    EXPECT_EQ(props.GetNowLevel(), 3) << "the highest level";
    EXPECT_FLOAT_EQ(props.GetExpRatio(), 210.f);
    // One request for each AddExp call, not for each level gained.
    EXPECT_EQ(BattleManager::Instance().GetSkillManager()->CDDownRequests, 2);
    props.ClearExp();
    EXPECT_EQ(props.GetNowLevel(), 1);
}

TEST(PropSystemTest, WithoutACurveExperienceRaisesNothingAndTheRatioStaysZero) {
    PropRig rig;
    rig.ListenNotifications();
    // InitExp has not been called, so the system stands at level 0 although the tables hold the
    // curve. The gain is still announced once.
    rig.Props().AddExp(5);
    EXPECT_EQ(rig.Props().GetNowLevel(), 0);
    EXPECT_FLOAT_EQ(rig.Props().GetExpRatio(), 0.f);
    rig.Step();
    EXPECT_EQ(rig.Notified(), std::vector<UINotifyType>{UINotifyType::UpdateRoleExpPercentage});
}

// The notifications the drops send, and the kill statistics the interface asks for, arrive a frame
// after they are sent.
TEST(PropSystemTest, TheExperienceChestAndKillNotificationsArriveAFrameLater) {
    PropRig rig;
    rig.ListenNotifications();
    int statistics = 0;
    rig.Listen(StatisticsEnemyEvent::EventId(), [&](void*, const fw::GameEventArgs&) { ++statistics; });
    rig.Props().InitExp();
    NormalEnemy* zombie = rig.AddEnemy(*rig.mode, combattest::DataWith<EnemyData>(combattest::Stats(10.f)));
    zombie->EnemyDie();
    BoxMagnet* box = rig.Pickup<BoxMagnet, BoxData>({30.f, 0.5f, 0.f});
    // Lets whatever the enemy's death and the shows have sent arrive first, so that after the
    // clear the list holds only the three sends below.
    rig.Step(2);
    rig.notified.clear();
    FireGameEvent(nullptr, UINotifyEventArgs::Create(UINotifyType::StatisticsForKills, {}));
    rig.Props().AddExp(0);
    EXPECT_EQ(rig.Skills().CDDownRequests, 1) << "a gain of nothing still reaches the skill";
    box->HideRewardEntity();
    EXPECT_TRUE(rig.Notified().empty()) << "nothing inside the calls";
    rig.Step();
    EXPECT_EQ(rig.Notified(), (std::vector<UINotifyType>{UINotifyType::StatisticsForKills,
                                                         UINotifyType::UpdateRoleExpPercentage,
                                                         UINotifyType::OpenBattleChest}));
    // Two hops of one frame each: the first step delivers the notification, whose handling sends
    // the statistics event, and the second step delivers that.
    EXPECT_EQ(statistics, 0);
    rig.Step();
    EXPECT_EQ(statistics, 1) << "the kill statistics the notification asked for";
}

TEST(PropSystemTest, DropsFollowTheirChancesAndElitesDropTheirCertainPickups) {
    struct Case {
        int magnet;
        size_t magnets;
    };
    for (const Case& c : {Case{10000, 20}, Case{0, 0}}) {
        PropRig rig;
        // With the other chances at 0 only magnets can fall, so PropCount must equal the number of
        // magnets. At 10000 each of the 20 rolls succeeds and at 0 none does, so the result does
        // not hang on the random numbers.
        rig.Config().ExpBallFall = 0.f;
        rig.Config().HpBallProbability = 0;
        rig.Config().BoomProbability = 0;
        rig.Config().MagnetProbability = c.magnet;
        for (int i = 0; i < 20; ++i)
            rig.Props().DropProp({0.f, 0.f, 10.f});
        const auto* magnets = rig.Props().GetPropByType()->Find(DropItemTypeEnum::吸铁石);
        EXPECT_EQ(magnets ? magnets->size() : 0u, c.magnets) << c.magnet;
        EXPECT_EQ(rig.Props().PropCount(), static_cast<int>(c.magnets));
        if (magnets)
            for (const engine::Vector3& p : *magnets) {
                // Measured on the ground only, since the pickup's height of 0.5 would lengthen the
                // distance. A drop lands in a ring 3 to 4 from the point, with 1e-4 allowed for
                // rounding.
                const float d =
                    (engine::Vector3(p.x, 0.f, p.z) - engine::Vector3(0.f, 0.f, 10.f)).Magnitude();
                EXPECT_TRUE(d >= 3.f - 1e-4f && d <= 4.f + 1e-4f) << d;
                EXPECT_FLOAT_EQ(p.y, 0.5f);
            }
    }
    struct Elite {
        EnemyType type;
        bool isBox;
        std::vector<DropItemTypeEnum> kinds;
    };
    using K = DropItemTypeEnum;
    for (const Elite& c :
         {Elite{EnemyType::ELITE, false, {K::医疗包}}, Elite{EnemyType::ELITE, true, {K::医疗包, K::宝箱}},
          Elite{EnemyType::ELITE_PLUSE, true, {K::吸铁石, K::医疗包, K::宝箱}},
          Elite{EnemyType::NORMAL, true, {}}}) {
        PropRig rig;
        rig.Props().DropPropByEnemyType(c.type, {}, c.isBox);
        // Kinds are gathered in the order the registry walks them and the vectors are compared
        // element by element, so the expected lists must keep that order. A kind left without
        // points does not count.
        std::vector<DropItemTypeEnum> kinds;
        for (const auto& [kind, points] : *rig.Props().GetPropByType())
            if (!points.empty()) kinds.push_back(kind);
        EXPECT_EQ(kinds, c.kinds) << "an elite dying in the last wave (no box) drops only a health ball";
    }
}

TEST(PropSystemTest, ABallShownJustBeforeAMagnetIsCollectedIsNotPulled) {
    PropRig rig;
    ExpMagnet* magnet = rig.Pickup<ExpMagnet, ExpMagnetData>({0.f, 0.5f, 30.f});
    ExpEntity* early = rig.Ball({8.f, 0.5f, 0.f});
    // When the magnet is collected, the early ball has been out 58 frames and the late one 18.
    // Arming takes about half a second, so only the early one can react to the pull; the late one
    // arms during the last 30 frames, when the pull must already be over.
    rig.Step(40);
    ExpEntity* late = rig.Ball({-8.f, 0.5f, 0.f});
    rig.Step(18); // 0.3 s
    magnet->HideRewardEntity();
    rig.Step(30);
    // The early ball may already have reached the squad and vanished, so either state proves the
    // pull.
    EXPECT_TRUE(!early->Visible() || early->IsMove()) << "armed: pulled";
    EXPECT_TRUE(late->Visible());
    EXPECT_FALSE(late->IsMove()) << "not armed during the pull: it waits for the squad's own range";
    EXPECT_FLOAT_EQ(PropBase::Exp_TriggerDistance, 2.f);
}

TEST(PropSystemTest, ThePickupRangeCoefficientWidensWherePickupsStartFlying) {
    struct Case {
        bool ball;
        float distance;
        bool flies;
    };
    // The coefficient of 2 doubles both ranges: 1.5 becomes 3 for a health ball and 2 becomes 4
    // for an experience ball. Each case lies 0.1 inside or outside its limit.
    for (const Case& c : {Case{false, 2.9f, true}, Case{false, 3.1f, false}, Case{true, 3.9f, true},
                          Case{true, 4.1f, false}}) {
        PropRig rig;
        rig.Skills().SetSkillBuff(10, 2.f);
        PropBase* pickup = c.ball ? static_cast<PropBase*>(rig.Ball({c.distance, 0.f, 0.f}))
                                  : rig.Pickup<HpBall, HpBallData>({c.distance, 0.f, 0.f});
        rig.Step(31);
        EXPECT_EQ(pickup->IsMove(), c.flies) << (c.ball ? "ball at " : "health ball at ") << c.distance;
    }
}

TEST(PropSystemTest, AtTimeScaleZeroFlyingPickupsKeepTheirSpeedWhileArmingWaits) {
    PropRig rig;
    rig.Skills().SetSkillBuff(10, 10.f); // a health ball flies from 15
    HpBall* flying = rig.Pickup<HpBall, HpBallData>({12.f, 0.f, 0.f});
    rig.Step(31);
    ASSERT_TRUE(flying->IsMove());
    // At 0.2 it is already within reach of the squad, so arming is the one thing that holds it
    // back.
    HpBall* waiting = rig.Pickup<HpBall, HpBallData>({0.2f, 0.f, 0.f});
    engine::Time::SetTimeScale(0.f);
    const float before = flying->CachedTransform().Position().x;
    rig.Step(12);
    // 20 units a second over 12 frames of unscaled time makes 4 units; in game time it would be 0.
    EXPECT_NEAR(before - flying->CachedTransform().Position().x, 12.f * 20.f / 60.f, 1e-3f);
    EXPECT_TRUE(waiting->Visible()) << "not armed while game time stands";
    EXPECT_FALSE(waiting->IsTrigget());
}

TEST(PropSystemTest, AHealthBallHealsAFifthOfTheSquadsMaximum) {
    PropRig rig;
    rig.Squad().AddHP(-500);
    ASSERT_EQ(rig.Squad().CurHp(), 500);
    HpBall* ball = rig.Pickup<HpBall, HpBallData>({0.2f, 0.f, 0.f});
    // The ball was shown directly and not dropped, so the test registers its place by hand, at the
    // same point, for the collection to remove.
    rig.Props().AddPropPos(DropItemTypeEnum::医疗包, {0.2f, 0.f, 0.f});
    rig.Step(31);
    EXPECT_FALSE(ball->Visible()) << "collected";
    EXPECT_EQ(rig.Squad().CurHp(), 700);
    EXPECT_EQ(rig.Props().PropCount(), 0) << "its place left the registry";
}

TEST(PropSystemTest, TheBombsBlastHitsNormalAndSpecialEnemiesAfterItsDelay) {
    PropRig rig;
    auto normal = std::make_shared<EnemyData>(10010);
    normal->Position = {2.f, 0.f, 0.f};
    auto special = std::make_shared<EnemyData>(10020);
    special->Position = {-2.f, 0.f, 0.f};
    special->m_EnemyType = EnemyType::SPECIAL;
    auto elite = std::make_shared<EnemyData>(10030);
    elite->Position = {0.f, 0.f, 2.f};
    auto* a = rig.AddEnemy<Recording<NormalEnemy>>(*rig.mode, normal);
    auto* b = rig.AddEnemy<Recording<NormalEnemy>>(*rig.mode, special);
    auto* c = rig.AddEnemy<Recording<EliteEnemy>>(*rig.mode, elite);
    ASSERT_TRUE(a && b && c);
    // The bomb lies far from the enemies, which stand 2 from the origin, and it is collected by a
    // direct call, so neither arming nor flight enters the timing.
    BoomMagnet* bomb = rig.Pickup<BoomMagnet, BoomData>({0.f, 0.f, 30.f});
    const int collected = engine::Time::FrameCount();
    bomb->HideRewardEntity();
    rig.Step(80);
    const int attack = rig.Squad().GetObjectData()->Attack();
    for (auto* enemy : {a, b}) {
        ASSERT_EQ(enemy->hits.size(), 1u);
        const auto& hit = enemy->hits.front();
        EXPECT_EQ(hit.skillId, -999999);
        EXPECT_EQ(hit.damage, attack * 1000);
        EXPECT_FALSE(hit.hitEffect);
        EXPECT_FALSE(hit.text);
        const float after = static_cast<float>(hit.frame - collected) / 60.f;
        EXPECT_NEAR(after, rig.Config().BoomAttackTime + 0.4f, 3.f / 60.f);
    }
    EXPECT_TRUE(c->hits.empty()) << "elites are spared";
}

TEST(PropSystemTest, AMagnetWithinReachThroughItsPullIsCollectedOnce) {
    PropRig rig;
    auto* magnet = rig.Pickup<CountingMagnet, ExpMagnetData>({0.3f, 0.f, 0.f});
    ASSERT_NE(magnet, nullptr);
    float highest = 0.f;
    // Single steps let the test see the pull: the shared trigger distance jumps to 99999 for a
    // short while and is back at 2 by the end, so one reading after the loop would miss it. The
    // magnet stays within reach throughout and must not be collected again on later frames.
    for (int i = 0; i < 45; ++i) {
        rig.Step();
        highest = std::max(highest, PropBase::Exp_TriggerDistance);
    }
    EXPECT_EQ(magnet->collections, 1);
    EXPECT_FLOAT_EQ(highest, 99999.f);
    EXPECT_FLOAT_EQ(PropBase::Exp_TriggerDistance, 2.f);
    EXPECT_FALSE(magnet->Visible());
}

} // namespace
} // namespace game
