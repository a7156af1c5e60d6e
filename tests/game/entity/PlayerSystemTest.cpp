// The hero squad: the follow ring, contact damage paced by the hit flash, heal over time, the timed
// attribute changes, facing in the runaway mode, and the joystick motion with the camera yaw.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Renderer.h"
#include "game/data/CameraPosType.h"
#include "game/entity/RoleMotionController.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/skills/RoleSkillManager.h"
#include "support/HeroHarness.h"

using namespace game;
using herotest::HeroHarness;

namespace {

// Euler yaw in degrees, not normalised, so a caller comparing it with a range of 0 to 360 has to
// wrap it first.
float Yaw(const engine::Transform& t) {
    return t.EulerAngles().y;
}

} // namespace

TEST(SquadRing, OneHeroSitsAtTheCentreAndFiveStandEvenlyRound) {
    HeroHarness h;
    PlayerSystem* squad = h.ShowHero(1000.f);
    ASSERT_NE(squad, nullptr);
    // With a single hero the ring has no radius: its one point lies on the squad's own position
    // instead of 0.7 in front of it.
    squad->BuildFollowRing({1001});
    ASSERT_EQ(squad->GetPlayerFollowParent().size(), 1u);
    EXPECT_LT(squad->GetPlayerFollowParent()[0]->LocalPosition().Magnitude(), 1e-4f);

    HeroHarness h5;
    PlayerSystem* five = h5.ShowHero(1000.f);
    ASSERT_NE(five, nullptr);
    five->BuildFollowRing({1001, 1002, 1003, 1004, 1005});
    // A fatal check, because the loop below indexes five points and would read past the end of a
    // shorter list.
    ASSERT_EQ(five->GetPlayerFollowParent().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const engine::Transform& point = *five->GetPlayerFollowParent()[static_cast<size_t>(i)];
        // Five heroes stand 360 / 5 = 72 degrees apart, so index 3 must read 216. Adding 360
        // before the fmod brings a yaw reported as -144 to that same 216.
        EXPECT_NEAR(std::fmod(Yaw(point) + 360.f, 360.f), 72.f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(point.LocalPosition().Magnitude(), 0.7f, 1e-4f) << i;
    }
    EXPECT_NEAR(five->GetPlayerFollowParent()[0]->LocalPosition().z, 0.7f, 1e-4f); // the first straight ahead
}

TEST(SquadContact, TwoTouchingMonstersGiveOneHitPerTriggerAttackTime) {
    HeroHarness h;
    // Both trigger settings are written before StartBattle, so the battle and its squad are set up
    // with them already in place.
    h.Config().TriggerAttackTime = 0.5f;
    h.Config().TriggerAttackRange = 1.2f;
    battletest::TestMode& mode = h.StartBattle();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    const int start = squad->CurHp();
    // Two monsters beside the squad, hitting for 30 and 70 (no defence, no crit); each show is a frame.
    for (float attack : {30.f, 70.f}) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f, attack));
        data->AssetName = "Enemy/Normal_01";
        // Half a unit away is well inside the trigger range of 1.2, so both monsters touch the
        // squad from the frame they are shown.
        data->Position = engine::Vector3(0.5f, 0.f, 0.f);
        ASSERT_NE(h.AddEnemy(mode, data), nullptr);
    }
    // Read after both monsters are in. If the second had landed its 70 as well, the loss would be
    // at least 100, so the upper bound of 35 proves that the pause opened by the first hit covers
    // every monster and not just the one that struck.
    const int afterFirst = squad->CurHp();
    EXPECT_GE(start - afterFirst, 30); // the first monster's attack, plus the formula's spread
    EXPECT_LE(start - afterFirst, 35);
    // This flag is the pause itself: a hit clears it, and no contact damage lands while it is
    // down.
    EXPECT_FALSE(squad->IsCanTrigger);
    h.Step(20); // 0.33 s: still paused
    EXPECT_EQ(squad->CurHp(), afterFirst);
    // 20 + 15 frames make 0.58 s since the first hit. Only a drop is checked, as either monster
    // may be the one to land the next hit.
    h.Step(15); // past 0.5 s: one more hit
    EXPECT_LT(squad->CurHp(), afterFirst);
}

TEST(SquadHealOverTime, FivePercentEveryFifteenSecondsAndNothingWhileTheBuffIsZero) {
    HeroHarness h;
    h.StartBattle();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    squad->ConsumeHP(500);
    // 16 s is longer than one heal interval, so an unchanged 500 shows that a zero ratio gives no
    // heal at all.
    h.Step(16 * 60);
    EXPECT_EQ(squad->CurHp(), 500);
    BattleManager::Instance().GetSkillManager()->m_tempBuffData.RestoreRatio = 0.05f;
    // The interval counts from when the ratio becomes positive. Time spent at zero is not
    // credited, otherwise the 16 s already gone would bring a heal within these 14 s.
    h.Step(14 * 60);
    EXPECT_EQ(squad->CurHp(), 500);
    h.Step(2 * 60);
    // The heal is a share of the maximum: 0.05 * 1000 = 50. Five percent of the current 500 would
    // give only 525.
    EXPECT_EQ(squad->CurHp(), 550);
}

TEST(SquadAttributes, ATimedMaximumHpRaiseHealsTheDifferenceAndIsTakenBack) {
    HeroHarness h;
    PlayerSystem* squad = h.ShowHero(1000.f);
    ASSERT_NE(squad, nullptr);
    // Adds 0.2 of the maximum for 10 s: 1000 becomes 1200, and the current HP rises by the same
    // 200, so a full squad stays full.
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::MAX_HP_MULTIPLE), 0.2f, 10.f);
    EXPECT_EQ(squad->MaxHp(), 1200);
    EXPECT_EQ(squad->CurHp(), 1200);
    h.Step(9 * 60);
    EXPECT_EQ(squad->MaxHp(), 1200);
    // 11 s have passed in all, one more than the duration, so the raise is gone.
    h.Step(2 * 60);
    EXPECT_EQ(squad->MaxHp(), 1000);

    // Taken after the raise has ended, so the comparison below depends only on the refused call
    // and not on what the end of the raise did to the current HP.
    const int hp = squad->CurHp();
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::HP), 500.f, 0.f); // not an accepted kind
    EXPECT_EQ(squad->CurHp(), hp);
}

TEST(SquadAttributes, ATimedCritRateRaiseIsTakenBackAndAHiddenSquadDropsItsTakeBack) {
    HeroHarness h;
    PlayerSystem* squad = h.ShowHero(1000.f);
    ASSERT_NE(squad, nullptr);
    const float before = squad->GetRoleData()->CritRate();
    // CRIT_RATE is added as it is, not multiplied: the rate grows by 0.3 for 2 s and then returns
    // to its old value.
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::CRIT_RATE), 0.3f, 2.f);
    EXPECT_FLOAT_EQ(squad->GetRoleData()->CritRate(), before + 0.3f);
    h.Step(3 * 60);
    EXPECT_FLOAT_EQ(squad->GetRoleData()->CritRate(), before);

    // This shared pointer keeps the data readable once the squad is hidden; asking the hidden
    // squad for it would rest on an entity that has left play.
    const std::shared_ptr<RoleData> data = squad->GetRoleData();
    squad->AddAttribute(static_cast<int>(AttributeTypeEnum::CRIT_RATE), 0.3f, 2.f);
    // Hidden while the 2 s are still running, so the take-back is pending at this point and the 3
    // s below pass its due time.
    squad->HideSelf();
    h.Step(3 * 60);
    EXPECT_FLOAT_EQ(data->CritRate(), before + 0.3f) << "the take-back never runs on the hidden squad";
}

TEST(SquadFacing, InTheRunawayModeTheHeroesFaceTheJoystickEvenWithAnEnemyNear) {
    HeroHarness h;
    battletest::TestMode& mode =
        h.StartBattle(std::make_unique<battletest::TestMode>(BattleModeEnum::RUNAWAY));
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    squad->BuildFollowRing({1001});
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
    data->AssetName = "Enemy/Normal_01";
    // Turning to this enemy would give a forward of (-1, 0, 0) with z near 0, so the z of 1
    // expected below can come only from the stick.
    data->Position = engine::Vector3(-5.f, 0.f, 0.f); // to the west
    ASSERT_NE(h.AddEnemy(mode, data), nullptr);
    // The stick is given both as an axis to be polled and as a move event, so that code reading
    // either one sees the same direction.
    h.joystick->SetAxis(0.f, 1.f); // north
    h.input->OnMove().Invoke("test", engine::Vector2(0.f, 1.f));
    // Two seconds leave time for a gradual turn to finish before the forward is compared.
    h.Step(120);
    const engine::Transform& point = *squad->GetPlayerFollowParent()[0];
    EXPECT_NEAR(point.Forward().z, 1.f, 1e-2f);
}

TEST(SquadMotion, TheStickTurnedByTheCameraYawMovesTheSquadAndReleasingStopsIt) {
    HeroHarness h;
    h.StartBattle();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    // A placement whose yaw offset is 90.
    for (int t = 0; t <= 7; ++t) {
        // The placement is looked up by its offset instead of being named, so the test does not
        // depend on which type the config gives 90 degrees. If several match, the last one stays
        // set.
        const auto type = static_cast<CameraPosType>(t);
        if (h.config->BattleConfigInfo()->GetYAngleOffset(type) == 90)
            BattleManager::Instance().SetCameraPosType(type);
    }
    // Stops the test when no placement has that offset, since the expected direction below holds
    // only for 90 degrees.
    ASSERT_EQ(RoleMotionController::CameraYawOffset(), 90.f);
    // The base value is set first and the final attributes are computed from it next; in the other
    // order the final speed would still come from the old base.
    squad->Attributes()->BaseAttr().Set(AttributeTypeEnum::MOVE_SPEED, 5.f);
    squad->Attributes()->CalculateFinalAttrData();
    const engine::Vector3 start = squad->CachedTransform().Position();
    // Stick north is (0, 1). Turned by the yaw of 90 it becomes +x, which is why x has to grow
    // while z stays put.
    h.joystick->SetAxis(0.f, 1.f);
    h.Step(30);
    const engine::Vector3 moved = squad->CachedTransform().Position() - start;
    EXPECT_GT(moved.x, 0.5f);
    EXPECT_NEAR(moved.z, 0.f, 0.05f);

    h.joystick->SetAxis(0.f, 0.f);
    // One frame lets the squad see the released stick; the position it is held to is taken only
    // after that.
    h.Step();
    const engine::Vector3 stopped = squad->CachedTransform().Position();
    h.Step(10);
    EXPECT_NEAR((squad->CachedTransform().Position() - stopped).Magnitude(), 0.f, 1e-4f);

    // A diagonal is no faster than straight.
    h.joystick->SetAxis(1.f, 1.f);
    // The raw stick (1, 1) has a length of about 1.41, so without a limit the squad would cover 41
    // percent more ground in the same 30 frames than in the straight run.
    const engine::Vector3 before = squad->CachedTransform().Position();
    h.Step(30);
    const float diagonal = (squad->CachedTransform().Position() - before).Magnitude();
    EXPECT_NEAR(diagonal, moved.Magnitude(), 0.05f);

    // A hero that may not move stays.
    squad->IsCanMove = false;
    // The stick is still held at (1, 1), so the cleared flag alone keeps the squad in place.
    const engine::Vector3 held = squad->CachedTransform().Position();
    h.Step(30);
    EXPECT_NEAR((squad->CachedTransform().Position() - held).Magnitude(), 0.f, 1e-4f);
}
