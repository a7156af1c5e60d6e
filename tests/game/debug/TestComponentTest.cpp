// The debug switches and the test tools: the keyboard shortcuts act only with the master switch, the
// game-speed steps stay within 0.2 and 1, and the stage and monster entries check the procedure.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/animation/InstancedAnimation.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/GameEntry.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/EffectManager.h"
#include "game/entry/TestComponent.h"
#include "support/BattleHarness.h"
#include "support/CombatHarness.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

// Feeds simulated key strokes to TestComponent inside a battle harness and reads the effects back
// from the battle managers, the enemies and the global time scale. TestRig sets up the components,
// tables and managers; its StartBattle fills the field, and its Press runs one stroke through
// HandleKeys. The managers and the time scale are shared by the process, so the rig resets them
// when it is built and cleans up again when it is destroyed. This constant is the effect by which
// the tests count the enemies dressed by the Z key.
constexpr int kDressEffect = 10201;

struct TestRig {
    battletest::BattleHarness h;
    // Owned by the harness's root object, so the pointer is good for as long as h lives.
    TestComponent* test = nullptr;
    engine::Input input{nullptr};

    TestRig() {
        h.root->AddComponent<fw::BaseComponent>();
        test = &h.root->AddComponent<TestComponent>();
        h.root->AddComponent<GameEntry>();
        // The two dress-up buffs of the X key (two types that show nothing).
        h.tables.Add<DRBuff>(40104, {{"BuffType", "17"}, {"BuffSec", "9"}, {"BuffCategory", "BUFF"}});
        h.tables.Add<DRBuff>(40105, {{"BuffType", "18"}, {"BuffSec", "9"}, {"BuffCategory", "BUFF"}});
        // This manager records what the keys ask of it, and those lists outlive a test; the
        // expectations on them need an empty start.
        BattleAirDropManager::Instance().Clear();
        BattleSkillStopTimeManager::Instance().Init();
        engine::Time::SetTimeScale(1.f);
    }
    // A destructor's body runs before the members are destroyed, so the battle is cleared while
    // the harness and its world still exist.
    ~TestRig() {
        BattleManager::Instance().ClearBattle();
        engine::Time::SetTimeScale(1.f);
    }
    // Starts a battle with the squad shown and `normals` normal enemies 1 unit apart in front of it.
    BattleEnemyManagerBase& StartBattle(int normals) {
        battletest::TestMode& mode = h.StartBattle();
        for (int i = 0; i < normals; ++i) {
            auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
            // Different distances give the enemies a definite order from nearest to farthest: the
            // first is at z 1, the twelfth at z 12.
            data->Position = engine::Vector3{0.f, 0.f, float(i + 1)};
            data->AssetName = "Enemy/Normal_01";
            h.AddEnemy(mode, data);
        }
        h.Step();
        return mode.Enemies();
    }
    // Held keys go down in an earlier frame of their own, so that in the handled frame they count
    // as held and not as newly pressed. All keys are released at the end, which lets the next call
    // press the same key again.
    void Press(std::vector<std::string> keys, std::vector<std::string> held = {}) {
        engine::InputFrame hold;
        hold.keysDown = held;
        if (!held.empty()) input.Apply(hold);
        engine::InputFrame frame;
        frame.keysDown = std::move(keys);
        input.Apply(frame);
        test->HandleKeys(input);
        engine::InputFrame up;
        // Copied from the frame because keys was moved into it and can no longer be relied on.
        up.keysUp = frame.keysDown;
        up.keysUp.insert(up.keysUp.end(), held.begin(), held.end());
        input.Apply(up);
    }
};

const std::vector<std::string> kEveryBattleKey = {
    "K", "C", "F1", "H", "J", "Alpha1", "A", "D", "V", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Z", "X"};

// Every key goes down in a single frame, and each check after it covers something one of those
// keys would change with the switch on.
TEST(TestComponentTest, WithTheMasterSwitchOffNoKeyDoesAnything) {
    TestRig rig;
    ASSERT_FALSE(rig.test->IsTestData) << "the shipped settings keep the test data off";
    // With this second switch on, the master switch is the one thing left to hold back A and D.
    rig.test->IsCanChangeGameSpeed = true;
    auto& enemies = rig.StartBattle(3);
    // A value in the middle of the range, so that a step in either direction would show.
    engine::Time::SetTimeScale(0.5f);
    PlayerSystem* role = BattleManager::Instance().GetMainRole();
    ASSERT_NE(role, nullptr);
    const int hp = role->CurHp();

    rig.Press(kEveryBattleKey);
    rig.test->OnFrameUpdate(); // the per-frame path checks the switch too

    EXPECT_EQ(role->CurHp(), hp);
    EXPECT_EQ(enemies.ActiveEnemyCount(), 3u);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_TRUE(rig.input.CursorVisible());
    EXPECT_TRUE(BattleAirDropManager::Instance().StartedStrategies.empty());
    EXPECT_TRUE(BattleAirDropManager::Instance().UsedItems.empty());
    EXPECT_EQ(BattleAirDropManager::Instance().MainCopyRequests, 0);
    EXPECT_FALSE(BattleSkillStopTimeManager::Instance().IsRoleTimeStopped());
    // Effects are looked for after a step, so that one asked for by a key would have had time to
    // appear.
    rig.h.Step();
    EXPECT_TRUE(rig.h.EffectsOf(kDressEffect).empty());
}

// The order of the presses matters: the heal needs a living hero, so H comes before K, and the key
// that kills all enemies comes last because the earlier checks read them.
TEST(TestComponentTest, WithTheMasterSwitchOnTheBattleKeysAct) {
    TestRig rig;
    rig.test->IsTestData = true;
    // Two more than the limit of 10, so that the farthest enemy must stay undressed.
    auto& enemies = rig.StartBattle(12);
    // Taken before any key is pressed; the list runs from nearest to farthest, which is why front
    // and back can stand for the two ends.
    auto enemyList = enemies.GetEnemyBySight(engine::Vector3{}, 1000.f);

    rig.Press({"Z"});
    rig.h.Step();
    EXPECT_EQ(rig.h.EffectsOf(kDressEffect).size(), 10u) << "only the 10 nearest normal enemies";
    // The cast holds because StartBattle puts nothing but normal enemies on the field.
    auto* nearest = static_cast<NormalEnemy*>(enemyList.front());
    auto* farthest = static_cast<NormalEnemy*>(enemyList.back());
    EXPECT_EQ(nearest->DefenseDurability(), 5);
    EXPECT_EQ(nearest->AnimInstancing()->variantIndex, 1);
    EXPECT_EQ(nearest->AnimInstancing()->varArrayIndex, 0);
    EXPECT_EQ(farthest->AnimInstancing()->variantIndex, 0);

    rig.Press({"X"});
    EXPECT_EQ(nearest->AnimInstancing()->varArrayIndex, 1);
    EXPECT_FALSE(nearest->IsCanKnockDown());
    const auto& buffs = nearest->GetBattleBuffManager()->Buffs();
    // Asserted, since the two lines after it index into the list.
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs[0]->BuffId(), 40104);
    EXPECT_EQ(buffs[1]->BuffId(), 40105);

    rig.Press({"V"});
    auto& stop = BattleSkillStopTimeManager::Instance();
    EXPECT_TRUE(stop.IsRoleTimeStopped());
    EXPECT_EQ(stop.RoleStopBuffId(), 11901);
    // No step has run since the press, so the full 5 seconds are still left.
    EXPECT_FLOAT_EQ(stop.RoleStopTimeLeft(), 5.f);
    EXPECT_EQ(stop.RoleStopCaster(), enemyList.front());

    // Five keys in one frame must all act, so handling one may not end the handling of the others.
    // The used items are expected in the order 6, then 9.
    rig.Press({"C", "J", "Alpha6", "Alpha9", "F1"});
    EXPECT_EQ(BattleAirDropManager::Instance().StartedStrategies, std::vector<int>{1001});
    EXPECT_EQ(BattleAirDropManager::Instance().MainCopyRequests, 1);
    EXPECT_EQ(
        BattleAirDropManager::Instance().UsedItems,
        (std::vector<AirDropItemTypeEnum>{AirDropItemTypeEnum::FROZON, AirDropItemTypeEnum::TEAM_STRENGTH}));
    EXPECT_FALSE(rig.input.CursorVisible());

    PlayerSystem* role = BattleManager::Instance().GetMainRole();
    ASSERT_NE(role, nullptr);
    auto hit = std::make_shared<DamageInfo>();
    // Damage of one less than the maximum leaves exactly 1 point, so the heal has nearly the whole
    // bar to fill.
    hit->Damage = role->MaxHp() - 1;
    role->ReduceHP(hit);
    EXPECT_EQ(role->CurHp(), 1);
    rig.Press({"H"});
    EXPECT_EQ(role->CurHp(), role->MaxHp()) << "a heal of 10,000 or more fills the squad";
    rig.Press({"K"});
    EXPECT_TRUE(role->IsDead());
    rig.Press({"Alpha1"});
    for (Enemy* enemy : enemies.ActiveEnemies())
        EXPECT_TRUE(enemy->IsDead()) << "every active enemy dies";
    rig.h.Step(200); // they die in their next update, sink for 3 s and are hidden
    EXPECT_EQ(enemies.ActiveEnemyCount(), 0u);
}

TEST(TestComponentTest, GameSpeedStepsStopAtOneAndAtATenth) {
    struct Case {
        float from;
        bool raise;
        float to;
    };
    // A step is 0.1. Raising 0.95 would give 1.05 and is cut to 1; lowering 0.25 would give 0.15
    // and is held at 0.2. A value already below the limit is left alone: 0.1 stays 0.1 and is not
    // lifted to 0.2.
    const std::vector<Case> cases = {{0.95f, true, 1.f},  {0.25f, false, 0.2f}, {1.f, true, 1.f},
                                     {0.2f, false, 0.2f}, {0.5f, true, 0.6f},   {0.5f, false, 0.4f},
                                     {0.1f, false, 0.1f}};
    for (const Case& c : cases) {
        float got = c.raise ? TestComponent::RaiseTimeScale(c.from) : TestComponent::LowerTimeScale(c.from);
        // Compared with a tolerance because steps of 0.1 are not exact in binary.
        EXPECT_NEAR(got, c.to, 1e-6f) << c.from << (c.raise ? " A" : " D");
    }

    TestRig rig;
    rig.test->IsTestData = true;
    engine::Time::SetTimeScale(0.95f);
    rig.Press({"A"});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.95f) << "A and D need their own switch";
    rig.test->IsCanChangeGameSpeed = true;
    rig.Press({"A"});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    engine::Time::SetTimeScale(0.25f);
    rig.Press({"D"});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
}

TEST(TestComponentTest, StageAndMonsterEntriesOutsideTheirProcedureLogAndDoNothing) {
    TestRig rig;
    // Setting up the rig may log errors of its own, so the two refused calls are measured as a
    // difference.
    const size_t errorsBefore = rig.h.log.Count(engine::LogLevel::Error);
    rig.test->EnterStage(0);
    rig.test->TestEnterStage(1011);
    EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Error), errorsBefore + 2);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "当前不是主流程，操作失败！"));
    // A refused entry must not be remembered as the last stage entered.
    EXPECT_EQ(rig.test->m_LastEnteredStageId, 0);

    rig.test->CreateMonster(4010);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "只能在战斗中创建怪物"));
    EXPECT_EQ(rig.test->TEST_STAGE_ID, 900001);
}

// The neighbours 10010 and 10040 must keep their normal size, so the doubling has to depend on the
// exact id.
TEST(TestComponentTest, ATestMonsterIsMadeOfItsOwnMonsterAndOnlyType4010IsDoubleSized) {
    const struct {
        int monster;
        float scale;
    } cases[] = {{10010, 1.f}, {4010, 2.f}, {10040, 1.f}};
    TestRig rig; // the shipped monsters
    // The row for 4010 is added here; the other two ids come from the loaded monsters.
    rig.h.tables.Add<DRMonsterBase>(4010, {{"AssetName", "TestMonster"}});
    for (const auto& c : cases) {
        const auto data = TestComponent::TestMonsterData(c.monster);
        EXPECT_EQ(data->MonsterId(), c.monster);
        EXPECT_EQ(data->Name, "TestMonster_" + std::to_string(c.monster));
        EXPECT_FLOAT_EQ(data->Height, 2.f);
        EXPECT_FLOAT_EQ(data->Scale.x, c.scale) << c.monster;
        EXPECT_FLOAT_EQ(data->Scale.y, c.scale) << c.monster;
        EXPECT_FLOAT_EQ(data->Scale.z, c.scale) << c.monster;
    }
}

TEST(TestComponentTest, HeroInvincibilityNeedsTheMasterSwitch) {
    TestRig rig;
    // Each row holds the invincible switch, the master switch and the expected answer, which is
    // true only when both are on.
    const bool table[4][3] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& row : table) {
        rig.test->IsRoleInvincible = row[0];
        rig.test->IsTestData = row[1];
        // Asked right after the fields change and without a frame in between, so the answer must
        // come from their present values.
        EXPECT_EQ(rig.test->IsRoleInvincibleActive(), row[2]) << row[0] << row[1];
    }
}

TEST(TestComponentTest, StartingCopiesTheGuideSwitchIntoTheGuideManager) {
    // Set to the opposite of the component's own switch; otherwise the copy made at the start
    // would leave no trace.
    NewGuideManager::Instance().IsEnableGuide = true;
    TestRig rig;
    ASSERT_FALSE(rig.test->IsGuide);
    rig.h.engine.Frames().StepFrames(1);
    EXPECT_FALSE(NewGuideManager::Instance().IsEnableGuide);
}

} // namespace
} // namespace game
