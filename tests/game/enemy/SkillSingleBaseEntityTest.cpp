// The enemy skills' own objects: the straight, arc and follow moves, when their effect fires, the end once
// move and effect are over, a move type no entity knows, and the class named by a skill's parameters.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "support/CombatHarness.h"

namespace game {
namespace singleentitytest {

using combattest::CombatHarness;

// Counts its effects and its move-over calls; its effect is over once it fired.
template <SkillMoveType Move, SkillDamageType Damage> class Probe : public SkillSingleBaseEntity {
public:
    SkillMoveType MoveType() const override { return Move; }
    game::SkillDamageType DamageType() const override { return Damage; }
    bool IsShowSkillRange() const override { return false; }
    // Counts the strike, then calls SkillOver at once, so the effect half of the entity's end is
    // done with the first strike. What is left to wait for is the move, so the tests can read the
    // move's timing from the frame the entity hides on.
    void OnApplySkill() override {
        ++applied;
        SkillOver();
    }
    int applied = 0;
    int moveOvers = 0;

protected:
    // Clears both counters and sets MoveOverFunc before the base show runs, so whatever that show
    // triggers is counted for this life. Done after it, a move-over from the show itself would be
    // lost or wiped.
    void OnShow(const std::any& userData) override {
        applied = 0;
        moveOvers = 0;
        MoveOverFunc = [this] { ++moveOvers; };
        SkillSingleBaseEntity::OnShow(userData);
    }
};
using Straight = Probe<SkillMoveType::STRAIGHT_LINE, SkillDamageType::MOVEEND>;
using Interval = Probe<SkillMoveType::STRAIGHT_LINE, SkillDamageType::TIMEINTERVAL>;
using Arc = Probe<SkillMoveType::BEZIER_CURVE, SkillDamageType::MOVEEND>;
using Follow = Probe<SkillMoveType::FOLLOW_MOVE, SkillDamageType::NONE>;
using Unknown = Probe<static_cast<SkillMoveType>(5), SkillDamageType::NONE>;

// Leaves the limits of the move unset: a test adds MaxDistance, MoveTime or TargetTrans to choose
// how its move ends.
std::shared_ptr<SkillSingleBaseData> Data(float speed) {
    auto data = std::make_shared<SkillSingleBaseData>();
    data->AssetName = "Role/Player/PlayerSystem";
    data->Speed = speed;
    return data;
}

// Steps until the entity hides (at most the limit); the frame it hid on, counting its show as frame 1.
template <class T> int FramesUntilHidden(CombatHarness& h, T& entity, int limit) {
    // Starts at 2 because the show was frame 1. The result 0 means the entity was still there at
    // the limit, and no real frame number can equal it.
    for (int frame = 2; frame <= limit; ++frame) {
        h.Step();
        if (!entity.Available()) return frame;
    }
    return 0;
}

TEST(SkillSingleBaseEntityTest, AStraightMoveEndsOnTheFrameItsDistanceOrTimeIsReachedStillMoving) {
    // A step of 1/64 s has an exact binary value, so summed times carry no rounding error and a
    // limit can be tied to one frame.
    CombatHarness h(1.f / 64.f);
    auto data = Data(10.f);
    data->MaxDistance = 5.f;
    Straight* entity = h.Show<Straight>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetEntity()->GetEntityGroup()->Name(), "Skill");
    // At frame 31 the move has gone 31/64 s x 10 = 4.84, short of 5. Frame 32 makes 0.5 s x 10 = 5
    // exactly, and an exact hit already ends the move.
    h.Step(30);
    EXPECT_FALSE(entity->IsEndMove()) << "frame 31";
    h.Step();
    EXPECT_TRUE(entity->IsEndMove()) << "frame 32";
    EXPECT_FLOAT_EQ(entity->CachedTransform().Position().z, 5.f) << "it moved on that frame too";
    EXPECT_EQ(entity->moveOvers, 1);
    EXPECT_EQ(entity->applied, 1);
    // The strike came on the frame the move ended, but the entity was not checked for hiding until
    // one frame later.
    h.Step();
    EXPECT_FALSE(entity->Available());

    // Shown again for 2 s, it counts its time afresh.
    auto again = Data(1.f);
    again->MoveTime = 2.f;
    Straight* second = h.Show<Straight>(again, EntityShow::ShowSingleSKill);
    ASSERT_NE(second, nullptr);
    // The show and 126 steps make frame 127. The limit of 2 s is 128 frames of 1/64 s, so time
    // left over from the first show would end this move too early.
    h.Step(126);
    EXPECT_FALSE(second->IsEndMove());
    h.Step();
    EXPECT_TRUE(second->IsEndMove()) << "frame 128";
    EXPECT_EQ(second->moveOvers, 1);
}

TEST(SkillSingleBaseEntityTest, AnArcAdvancesAFixedStepAFrameAndLandsOnItsLastStep) {
    CombatHarness h(1.f / 64.f);
    // The arc's height is picked at random. The seed makes the run repeatable, while the checks
    // below accept the range from 2.4 to 3.6, which is 0.4 to 0.6 of the distance 6.
    engine::Random::Seed(79);
    auto data = Data(12.f);
    data->MaxDistance = 6.f;
    // A height of 0 leaves the choice to the show, which writes the picked value back into this
    // same data object.
    data->BezierHight = 0.f;
    Arc* arc = h.Show<Arc>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(arc, nullptr);
    EXPECT_FLOAT_EQ(arc->ProgressStep(), 0.2f);
    EXPECT_GE(arc->CenterPoint().y, 2.4f);
    EXPECT_LE(arc->CenterPoint().y, 3.6f);
    EXPECT_FLOAT_EQ(arc->CenterPoint().z, 3.f);
    EXPECT_FLOAT_EQ(data->BezierHight, arc->CenterPoint().y) << "the picked height is kept";
    // The progress grows by 0.2 a frame, the show included: 0.8 on frame 4 and 1 on frame 5, where
    // the arc lands on z = 6.
    h.Step(3);
    EXPECT_FALSE(arc->IsEndMove()) << "frame 4";
    h.Step();
    EXPECT_TRUE(arc->IsEndMove()) << "frame 5";
    EXPECT_FLOAT_EQ(arc->CachedTransform().Position().z, 6.f);
    EXPECT_EQ(arc->moveOvers, 0) << "an arc calls no move-over";

    // A step that would round to nothing still lands it, in 100 frames.
    auto slow = Data(0.01f);
    slow->MaxDistance = 6.f;
    Arc* crawl = h.Show<Arc>(slow, EntityShow::ShowSingleSKill);
    ASSERT_NE(crawl, nullptr);
    EXPECT_FLOAT_EQ(crawl->ProgressStep(), 0.01f);
    // The show and 98 steps are 99 frames of 0.01, one step short of the whole arc.
    h.Step(98);
    EXPECT_FALSE(crawl->IsEndMove());
    h.Step();
    EXPECT_TRUE(crawl->IsEndMove()) << "frame 100";
}

TEST(SkillSingleBaseEntityTest, AFollowerCloseToItsTargetCallsItsMoveOverEveryFrameUntilHidden) {
    CombatHarness h(1.f / 64.f);
    engine::GameObject& target = h.engine.GetWorld().CreateObject("Target");
    target.GetTransform().SetPosition({0.f, 0.f, 0.5f});
    auto data = Data(3.f);
    data->RotaSpeed = 10.f;
    data->TargetTrans = engine::Ref<engine::Transform>(&target.GetTransform());
    Follow* follower = h.Show<Follow>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(follower, nullptr);
    // The show already made one call, so nine steps bring the count to ten. Being near the target
    // does not end the move, so the follower goes on until it is hidden from outside.
    h.Step(9);
    EXPECT_EQ(follower->moveOvers, 10);
    EntityExtension::HideEntity(follower);
    h.Step(5);
    EXPECT_EQ(follower->moveOvers, 10);
}

TEST(SkillSingleBaseEntityTest, IntervalEffectsFireWhileMovingAndNoneAfterTheMoveEnds) {
    CombatHarness h(1.f / 64.f);
    auto data = Data(1.f);
    // 1.6 s is 102.4 frames of 1/64 s, so the first frame at or past the limit is 103. Strikes
    // fall at 0.5, 1 and 1.5 s, and the next at 2 s would come too late. The first strike already
    // calls SkillOver, yet neither the move nor the later strikes stop for it.
    data->MoveTime = 1.6f;
    data->DamageIntervalTime = 0.5f;
    Interval* entity = h.Show<Interval>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(FramesUntilHidden(h, *entity, 200), 103) << "its move ends at 1.6 s";
    EXPECT_EQ(entity->applied, 3);
}

// An interval longer than the move would never strike, and an entity that ends with its strike would
// never hide: it strikes once where the move ends. The entities of the skill route are counted as they
// show and hide; others are not.
TEST(SkillSingleBaseEntityTest, AnIntervalEntityWhoseMoveEndsBeforeItsIntervalStrikesOnceThereAndHides) {
    CombatHarness h(1.f / 64.f);
    // The tally is static and outlives a single test, so it is emptied before the counts below can
    // mean anything.
    EnemySkillEntityTally::Reset();
    auto data = Data(10.f);
    data->MaxDistance = 5.f;
    // The move covers 5 at speed 10 in 0.5 s, half of this interval, so no strike can come from
    // the interval itself.
    data->DamageIntervalTime = 1.f;
    Interval* entity = h.Show<Interval>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(entity, nullptr);
    ASSERT_EQ(EnemySkillEntityTally::All().size(), 1u);
    const std::string name = EnemySkillEntityTally::All().begin()->first;
    EXPECT_NE(name.find("Probe"), std::string::npos) << name;
    EXPECT_EQ(EnemySkillEntityTally::All().at(name).ended, 0);
    EXPECT_EQ(FramesUntilHidden(h, *entity, 100), 32) << "its move ends at 0.5 s";
    EXPECT_EQ(entity->applied, 1);
    EXPECT_EQ(EnemySkillEntityTally::All().at(name).shown, 1);
    EXPECT_EQ(EnemySkillEntityTally::All().at(name).ended, 1);

    auto other = Data(1.f);
    other->MoveTime = 0.1f;
    // The same class is shown through another route. The tally must still hold one name, which
    // shows that the route decides what is counted and not the class.
    ASSERT_NE(h.Show<Straight>(other, EntityShow::ShowEnemy), nullptr);
    EXPECT_EQ(EnemySkillEntityTally::All().size(), 1u) << "not a skill entity's route";
}

TEST(SkillSingleBaseEntityTest, AMoveTypeNoEntityKnowsFailsTheShowNamingTheClass) {
    CombatHarness h(1.f / 64.f);
    Unknown* entity = h.Show<Unknown>(Data(1.f), EntityShow::ShowSingleSKill);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "Probe"));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "move type 5"));
    // Both outcomes are accepted: no entity returned, or one that is no longer available. What is
    // fixed is the logged error with the class and the number.
    EXPECT_TRUE(entity == nullptr || !entity->Available());
}

TEST(SkillSingleBaseEntityTest, ASkillNamesItsEntityClassAndAnUnknownNameShowsNothing) {
    CombatHarness h(1.f / 64.f);
    auto data = Data(6.f);
    data->MaxDistance = 3.f;
    ShowSingleSkillByName("SkillGreenVenomEntity", data);
    h.Step();
    // Showing by name returns nothing here, so the entity is looked up by the id of its data after
    // a step. The cast of its logic then proves which class the name led to.
    fw::Entity* shown = h.entities->GetEntity(data->Id());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(dynamic_cast<SkillGreenVenomEntity*>(shown->Logic()), nullptr);

    auto lost = Data(6.f);
    ShowSingleSkillByName("SkillNoSuchEntity", lost);
    h.Step();
    EXPECT_EQ(h.entities->GetEntity(lost->Id()), nullptr);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "SkillNoSuchEntity"));
}

} // namespace singleentitytest
} // namespace game
