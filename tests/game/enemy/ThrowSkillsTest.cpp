// The thrown enemy skills on a fixture elite at 1/64 s a frame: the aimed lob's release and end by the
// clip, its view cone, its per-tick turn, its aim point out of reach and its frame-based warning; the
// damage kind of lobs and plain throws; the plain throw's start point; the fan's directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "behavior/Composites.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/enemy/skills/ThrowSkills.h"
#include "game/entity/DamageInfo.h"
#include "game/skills/ResidueBase.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace throwskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kLob = 30201; // reach 15, a full circle of 2, 100 % of an attack of 100

// The rig of the lob tests, loaded with the one row they share. A test ticks the set-up to Success
// before it ticks the action, since the action reads its values through skillData.
struct LobRig : Rig {
    LobRig() : Rig({kLob}) {}
    // Fills in by hand the fields that a tree's JSON would give. T lets a test put another set-up
    // type on the same row and target.
    template <class T = SetSkillThrowStone> T& Lob(Hero& hero) {
        T& setUp = Rig::SetUp<T>(kLob, &hero.GetGameObject());
        setUp.AssetName = "Role/Player/PlayerSystem";
        setUp.ClassName = "SkillThrowBallEntity";
        setUp.MoveSpeed = 10.f;
        return setUp;
    }
    template <class T> T& SetUp(int id, engine::GameObject* target) { return Rig::SetUp<T>(id, target); }
    // Links the action to its set-up by address, as a tree does through a task reference, so the
    // set-up has to stay alive for as long as the action is ticked.
    SkillThrowBall& LobAction(SetSkillThrowBallBase& setUp) {
        auto& action = Rig::Action<SkillThrowBall>();
        action.skillData = &setUp;
        return action;
    }
    // Degrees from +z towards +x, hence atan2(x, z) and not the usual (y, x) order: a forward of
    // (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    float Yaw() const {
        const engine::Vector3 f = enemy->CachedTransform().Forward();
        return std::atan2(f.x, f.z) * 180.f / 3.14159265f;
    }
};

TEST(ThrowSkillsTest, AnAimedLobReleasesAtItsShareOfTheClipAndEndsWithTheClip) {
    LobRig rig;
    ASSERT_NE(rig.enemy, nullptr);
    Hero& hero = rig.PutHero({0.f, 0.f, 8.f});
    SetSkillThrowStone& setUp = rig.Lob(hero);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.SkillTime, 2.f) << "the length of Skill_2";
    EXPECT_FLOAT_EQ(setUp.RollForwardTime, 1.47f);
    SkillThrowBall& action = rig.LobAction(setUp);
    int released = 0;
    // m_IsDamage marks the release, and the test for 0 keeps the first frame it is seen. At 64
    // frames a second 1.47 s is 94.08 frames, so tick 94 is still short and 95 releases; 2 s is
    // exactly 128. The limit of 300 leaves room beyond both.
    const int ended = rig.RunToEnd(action, 300, [&](int frame) {
        if (action.m_IsDamage && released == 0) released = frame;
    });
    EXPECT_EQ(released, 95) << "the first tick at or after 1.47 s";
    EXPECT_EQ(ended, 128) << "the first tick at or after 2 s";
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
}

TEST(ThrowSkillsTest, TheLobAimsAtTheTargetOnlyInsideItsConeAndReach) {
    struct Case {
        const char* what;
        engine::Vector3 hero;
        float rotaSpeed;
        engine::Vector3 aim;
    };
    // A point 20 away at 30 degrees, about (10, 17.3): past the row's reach of 15 but within the
    // cone.
    const float s30 = 20.f * std::sin(30.f * 3.14159265f / 180.f);
    const float c30 = 20.f * std::cos(30.f * 3.14159265f / 180.f);
    // The first hero stands at 90 degrees. The second case sets the turn speed to 0, so the enemy
    // still faces +z at release and the aim is (0, 0, 20), not the hero's own place. The third
    // hero is about 20.6 degrees off and 8.5 away, which a turn of 6 a tick closes long before the
    // release.
    const Case cases[] = {
        {"outside the cone: no turn, straight ahead at its distance",
         {10.f, 0.f, 0.f},
         6.f,
         {0.f, 0.f, 10.f}},
        {"inside the cone, beyond reach: straight ahead at 20", {s30, 0.f, c30}, 0.f, {0.f, 0.f, 20.f}},
        {"inside cone and reach: at the target", {3.f, 0.f, 8.f}, 6.f, {3.f, 0.f, 8.f}},
    };
    for (const Case& c : cases) {
        LobRig rig;
        Hero& hero = rig.PutHero(c.hero);
        SetSkillThrowStone& setUp = rig.Lob(hero);
        setUp.RotaSpeed = c.rotaSpeed;
        ASSERT_EQ(setUp.Tick(), bt::Status::Success) << c.what;
        SkillThrowBall& action = rig.LobAction(setUp);
        // Ticks just until the release. If none came within 200 frames, the loop would stop and
        // the check for one thrown entity would fail.
        for (int frame = 0; frame < 200 && !action.m_IsDamage; ++frame) {
            rig.h.Step();
            action.Tick();
        }
        // What a tick throws is shown on the following frame, so one more step is needed before it
        // can be found.
        rig.h.Step();
        auto thrown = rig.Shown<SkillThrowBallEntity>();
        ASSERT_EQ(thrown.size(), 1u) << c.what;
        const engine::Vector3 aim = thrown[0]->Data()->TargetPos;
        EXPECT_NEAR(aim.x, c.aim.x, 1e-3f) << c.what;
        EXPECT_NEAR(aim.z, c.aim.z, 1e-3f) << c.what;
    }
}

TEST(ThrowSkillsTest, TheLobTurnsAtMostItsSpeedATickWhateverTheFrameTime) {
    LobRig rig;
    // 50 degrees is no multiple of 6, so the last tick has to turn by less than the full speed. A
    // turn without that limit would reach 54 on the ninth tick and swing about the target
    // afterwards.
    const float a = 50.f * 3.14159265f / 180.f;
    Hero& hero = rig.PutHero({5.f * std::sin(a), 0.f, 5.f * std::cos(a)});
    SetSkillThrowStone& setUp = rig.Lob(hero);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    SkillThrowBall& action = rig.LobAction(setUp);
    std::vector<float> yaws;
    for (int tick = 0; tick < 10; ++tick) {
        rig.h.Step();
        action.Tick();
        yaws.push_back(rig.Yaw());
    }
    // A whole 6 degrees after a single frame: a speed scaled by the frame time would give 6 / 64,
    // about 0.09.
    EXPECT_NEAR(yaws[0], 6.f, 1e-3f);
    EXPECT_NEAR(yaws[7], 48.f, 1e-3f) << "8 x 6";
    EXPECT_NEAR(yaws[8], 50.f, 1e-2f) << "the ninth tick closes the last 2 degrees";
    EXPECT_NEAR(yaws[9], 50.f, 1e-2f);
}

TEST(ThrowSkillsTest, TheLobsWarningLastsTheArcsFlightAtThisFrameRateAndItHitsAsABlast) {
    LobRig rig;
    // The fire point stands 1.5 up and 1 ahead: a hero 8 from it straight ahead.
    const float z = 1.f + std::sqrt(64.f - 2.25f);
    // z is about 8.86: 7.86 ahead of the fire point and 1.5 below it, which makes the straight
    // distance 8.
    Hero& hero = rig.PutHero({0.f, 0.f, z});
    SetSkillThrowStone& setUp = rig.Lob(hero);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    SkillThrowBall& action = rig.LobAction(setUp);
    for (int frame = 0; frame < 200 && !action.m_IsDamage; ++frame) {
        rig.h.Step();
        action.Tick();
    }
    ASSERT_TRUE(action.m_IsDamage);
    rig.h.Step();
    auto warnings = rig.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    // The expected time is 0.125 s, which is not the distance over MoveSpeed: 8 / 10 would give
    // 0.8 s.
    EXPECT_NEAR(warnings[0]->RangeData()->CompleteTime, 8.f / 64.f, 1e-4f) << "8 frames of flight at 1/64 s";
    ASSERT_NE(setUp.Damage, nullptr);
    EXPECT_EQ(setUp.Damage->DamageType, DamageType::BOOM) << "the template itself";
    auto thrown = rig.Shown<SkillThrowBallEntity>();
    ASSERT_EQ(thrown.size(), 1u);
    // Compares pointers: the ball carries the set-up's own record, so the kind written there is
    // the kind the hero receives.
    EXPECT_EQ(thrown[0]->Data()->damageInfo, setUp.Damage);
    // The action is no longer ticked here; the ball flies on and hits by the frame steps alone.
    while (thrown[0]->Available())
        rig.h.Step();
    ASSERT_EQ(hero.received.size(), 1u);
    EXPECT_EQ(hero.received[0]->DamageType, DamageType::BOOM);
}

TEST(ThrowSkillsTest, APlainThrowKeepsItsKindAndStartsWhereTheEnemyStoodWhenItsTreeFirstLoadedIt) {
    LobRig rig;
    Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
    // The enemy is placed before the set-up is made and moved to the origin before its tick. The
    // two places differ in x and z, so the throw shows which of them was kept.
    rig.Place({4.f, 0.f, -2.f}, 0.f);
    auto& setUp = rig.SetUp<SetSkillCommonThrowByEnemy>(kLob, &hero.GetGameObject());
    setUp.AssetName = "Role/Player/PlayerSystem";
    setUp.ClassName = "SkillThrowBallEntity";
    setUp.MoveSpeed = 10.f;
    // Already set before any tick, so the start point comes from loading the task.
    EXPECT_FLOAT_EQ(setUp.StartPos.x, 4.f);
    rig.Place({0.f, 0.f, 0.f}, 0.f);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    auto& action = rig.Action<SkillCommonThrow>();
    action.skillData = &setUp;
    // Unlike the lob, the plain throw succeeds on its first tick and does not wait for a clip.
    EXPECT_EQ(action.Tick(), bt::Status::Success);
    rig.h.Step();
    auto thrown = rig.Shown<SkillThrowBallEntity>();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_FLOAT_EQ(thrown[0]->Data()->Position.x, 4.f);
    EXPECT_FLOAT_EQ(thrown[0]->Data()->Position.z, -2.f);
    EXPECT_TRUE(rig.Warnings().empty()) << "no warning";
    EXPECT_EQ(setUp.Damage->DamageType, DamageType::NONE) << "the template's own kind";

    // With a start child it throws from there.
    auto& fromChild = rig.SetUp<SetSkillCommonThrowByEnemy>(kLob, &hero.GetGameObject());
    fromChild.StartPosName = " ThrowStart ";
    // SetUp loaded the task while the name was still unset, so it is loaded again to look the
    // child up. The spaces around the name must not keep the child from being found.
    fromChild.OnLoad();
    ASSERT_NE(fromChild.StartObj.Get(), nullptr);
}

// The step is the angle over the count, not over the count less one: 90 / 3 = 30 from -45 gives
// -45, -15 and 15, and nothing flies along the right edge at 45. For a full circle this keeps the
// first and last object from sharing one direction.
TEST(ThrowSkillsTest, AFanSpreadsItsObjectsOverItsAngleFromTheLeftEdge) {
    struct Case {
        float angle;
        int count;
        std::vector<float> yaws;
    };
    for (const Case& c : {Case{360.f, 4, {-180.f, -90.f, 0.f, 90.f}}, Case{90.f, 3, {-45.f, -15.f, 15.f}}}) {
        LobRig rig;
        Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
        auto& setUp = rig.SetUp<SetCommonSkillThrow>(kLob, &hero.GetGameObject());
        setUp.ClassName = "SkillThrowBallEntity";
        setUp.AssetPathName = "Role/Player/PlayerSystem";
        setUp.EffectAngle = c.angle;
        setUp.EffectDirCount = c.count;
        setUp.Speed = 5.f;
        setUp.MaxDistance = 5.f;
        ASSERT_EQ(setUp.Tick(), bt::Status::Success);
        auto& action = rig.Action<CommonSkillThrow>();
        action.skillData = &setUp;
        EXPECT_EQ(action.Tick(), bt::Status::Success);
        rig.h.Step();
        auto thrown = rig.Shown<SkillThrowBallEntity>();
        // Must hold before the loop below indexes the expected yaws by the same i.
        ASSERT_EQ(thrown.size(), c.yaws.size()) << c.angle;
        std::vector<float> yaws;
        for (SkillThrowBallEntity* one : thrown) {
            const engine::Vector3 f = one->Data()->Rotation * engine::Vector3::forward;
            float yaw = std::atan2(f.x, f.z) * 180.f / 3.14159265f;
            // Straight back can come out of atan2 as 180 or -180 depending on rounding. Folding it
            // to -180 gives it one value, which sorts first as in the expected list.
            if (yaw > 179.f) yaw -= 360.f;
            yaws.push_back(yaw);
            EXPECT_EQ(one->Data()->damageInfo, thrown[0]->Data()->damageInfo) << "one record for the fan";
        }
        // The order in which the entities are listed is not relied on; the expected yaws are
        // ascending too.
        std::sort(yaws.begin(), yaws.end());
        for (size_t i = 0; i < yaws.size(); ++i)
            EXPECT_NEAR(yaws[i], c.yaws[i], 1e-2f) << c.angle << " #" << i;
    }
}

TEST(ThrowSkillsTest, ATreeLinksTheActionToItsSetUpTaskThroughTheirVariable) {
    LobRig rig;
    Hero& hero = rig.PutHero({0.f, 0.f, 8.f});
    // Both registrations come before the parse, because the text names the built-in bt.Sequence as
    // well as the throw tasks.
    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    RegisterThrowSkills(tasks);
    // The set-up carries the id "Stone", and the action's skillData refers to that id. LockTarget
    // is a tree variable, filled in after the tree is instantiated.
    const char* text =
        R"({"format":"bt/1","name":"Lob","variables":[{"name":"LockTarget","type":"GameObject"}],
        "root":{"type":"bt.Sequence","children":[
          {"type":"GameMain.SetSkillThrowStone","id":"Stone","fields":{"SkillId":30201,"LockTarget":{"var":"LockTarget"},
            "AssetName":"Role/Player/PlayerSystem","ClassName":"SkillThrowBallEntity",
            "MoveSpeed":10}},
          {"type":"GameMain.SkillThrowStone","fields":{"skillData":{"task":"Stone"}}}]}})";
    auto asset = bt::TreeAsset::Parse(text, "Lob.tree", tasks);
    auto tree = asset->Instantiate(&rig.enemy->GetGameObject());
    tree->variables.Set("LockTarget", engine::Ref<engine::GameObject>(&hero.GetGameObject()));
    SetSkillThrowStone* setUp = nullptr;
    SkillThrowStone* action = nullptr;
    bt::ForEachTask(*tree->root, [&](bt::Task& task) {
        if (auto* s = dynamic_cast<SetSkillThrowStone*>(&task)) setUp = s;
        if (auto* a = dynamic_cast<SkillThrowStone*>(&task)) action = a;
    });
    ASSERT_NE(setUp, nullptr);
    ASSERT_NE(action, nullptr);
    EXPECT_NE(setUp->StartObj.Get(), nullptr) << "the fire point, found when the tree loaded the task";
    rig.h.Step();
    // One tick of the root runs both children: the set-up succeeds at once, and the sequence goes
    // on to the action, which is Running.
    EXPECT_EQ(tree->root->Tick(), bt::Status::Running);
    EXPECT_EQ(action->skillData, setUp);
    EXPECT_FLOAT_EQ(setUp->SkillTime, 2.f);
}

TEST(ThrowSkillsTest, ThePoisonBottleUsesItsOwnRowArcsAtTheTargetAndWaitsOutTheSkill) {
    Rig rig({3005});
    Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
    // The id passed is 0, yet the set-up succeeds on the single row the rig holds, 3005, because
    // its tick writes its own row into SkillId.
    auto& setUp = rig.SetUp<SetSkillNeurotoxin>(0, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_EQ(setUp.SkillId.Value(), SetSkillNeurotoxin::SkillRow);
    ASSERT_NE(setUp.damageInfo, nullptr);
    auto& action = rig.Action<SkillNeurotoxin>();
    action.skillData = &setUp;
    const int ended = rig.RunToEnd(action, 300, [&](int frame) {
        if (frame != 1) return;
        auto bottles = rig.Shown<SkillBottleEntity>();
        ASSERT_EQ(bottles.size(), 0u) << "shown on the next frame";
    });
    // 1.5 s is 96 frames. At frame 96 the count equals the limit and still runs, so 97 is the
    // first frame past it; the aimed lob, by contrast, ends on the very tick that reaches its
    // time.
    EXPECT_EQ(ended, 97) << "Running while the count is within the row's 1.5 s";
    // The bottle is given the row's shape but no ranges: its harm is the pool it leaves.
    EXPECT_TRUE(hero.hits.empty());
    int pools = 0;
    // Residues of other types are left out of the count, and one without data is skipped before
    // its TypeId is read.
    for (ResidueBase* residue : rig.Shown<ResidueBase>())
        pools += residue->Data() && residue->Data()->TypeId == 1001 ? 1 : 0;
    EXPECT_EQ(pools, 1) << "the bottle's pool where it landed";
}

} // namespace throwskillstest
} // namespace game
