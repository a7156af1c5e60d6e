// The least enemy: its hit, its death announced at once, its data from the monster row, its crossing of
// off-mesh links, and the enemy manager's lists, activation, queries and kill counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/World.h"
#include "engine/navigation/NavAgent.h"
#include "framework/EventHandler.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/core/CoroutineManager.h"
#include "game/data/DRBuff.h"
#include "game/enemy/AgentLinkMover.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/ShieldData.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

// Follows enemies through a battle from creation to death, and across a navigation link. PlainData
// and PlainHit build enemies and hits with plain numbers, so health can be worked out by hand. The
// enemy tests subscribe to events and compare what arrives at once with what needs a Step, as some
// events are raised inside the call and others are queued. The manager test drives queries and
// activation over positioned enemies. The link tests share LinkRig, which walks an enemy to the
// edge of a drop and leaves it waiting there.
constexpr int kTimeStopBuff = 91901; // a time stop (type 19) for these tests

// Attack is 0 and defence defaults to 0, so only the health and what a test adds decide the
// outcome.
std::shared_ptr<EnemyData> PlainData(float hp, const engine::Vector3& at = {}, float defense = 0.f) {
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp, 0.f, defense));
    data->Position = at;
    return data;
}

// Ignoring defences makes the loss exactly the damage given, less what a shield takes. A skill id
// of 0 keeps the hit out of the damage report.
std::shared_ptr<DamageInfo> PlainHit(int damage, int skillId = 0) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->IgnoreDefenses = true;
    hit->SkillId = skillId;
    return hit;
}

TEST(EnemyTest, ADeathReachesItsHandlersBeforeTheKillingCallReturns) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    std::vector<int> deaths;
    engine::Vector3 deathAt;
    h.events->Subscribe(BattleEnemyDeadResponseEventArgs::EventId(),
                        fw::EventHandler::Bind(&deaths, "deaths", [&](void*, const fw::GameEventArgs& e) {
                            const auto& dead = static_cast<const BattleEnemyDeadResponseEventArgs&>(e);
                            deaths.push_back(dead.EnemyEntityId);
                            deathAt = dead.EnemyDeadPos;
                            EXPECT_EQ(dead.Type, 0);
                        }));
    NormalEnemy* zombie = h.AddEnemy(mode, PlainData(50.f, {2.f, 0.f, 3.f}));
    ASSERT_NE(zombie, nullptr);
    // 50 less 30 leaves 20, so the first hit kills nobody and the second, also 30, is the lethal
    // one.
    zombie->ApplyDamage(PlainHit(30));
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(zombie->CurHp(), 20);
    zombie->ApplyDamage(PlainHit(30));
    ASSERT_EQ(deaths, std::vector<int>{zombie->Id()}) << "announced inside the lethal hit";
    EXPECT_EQ(deathAt, (engine::Vector3{2.f, 0.f, 3.f}));
    // Find gives a null pointer for a type without kills, so the check falls back to 0 and fails
    // cleanly instead of dereferencing null.
    EXPECT_EQ(mode.Enemies().KillCounts().Find(EnemyType::NORMAL)
                  ? *mode.Enemies().KillCounts().Find(EnemyType::NORMAL)
                  : 0,
              1)
        << "the enemy manager counted the kill at once";
    zombie->ApplyDamage(PlainHit(30)); // a dead enemy takes no more hits
    h.Step(10);
    EXPECT_FALSE(zombie->Available()) << "hidden a moment after its death";
    EXPECT_EQ(deaths.size(), 1u) << "once per show";

    // An enemy a mode's script made never announces its death; a clean-up hide announces nothing.
    auto npcData = PlainData(10.f);
    NormalEnemy* npc = h.AddEnemy(mode, npcData);
    // The type is changed after the enemy is in play but before the lethal hit; the enemy shares
    // this data object, so it sees the change when it dies.
    npcData->m_BeCreateType = EnemyBeCreateType::NPC;
    npc->ApplyDamage(PlainHit(10));
    NormalEnemy* walker = h.AddEnemy(mode, PlainData(10.f));
    walker->HideSelf(true);
    EXPECT_EQ(deaths.size(), 1u);

    int statistics = 0;
    h.events->Subscribe(StatisticsEnemyEvent::EventId(),
                        fw::EventHandler::Bind(&statistics, "kills", [&](void*, const fw::GameEventArgs& e) {
                            const auto& kills = static_cast<const StatisticsEnemyEvent&>(e);
                            // The count is still 1 although three normal enemies are gone: neither
                            // the scripted one's death nor the walker's hide was added.
                            EXPECT_EQ(*kills.KillEnemyDic.Find(EnemyType::NORMAL), 1);
                            EXPECT_TRUE(kills.ParamList.empty());
                            ++statistics;
                        }));
    mode.BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
    // The statistics are read after a frame, unlike the deaths above, which were checked right
    // after the hit.
    h.Step();
    EXPECT_EQ(statistics, 1) << "the finish announces the kills";
}

TEST(EnemyTest, AHitGoesThroughTheShieldsThenTheHPAndReportsAHeroSkillsDamage) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    std::vector<int> reported;
    h.events->Subscribe(BattleReportRecordDamageRequestEvent::EventId(),
                        fw::EventHandler::Bind(&reported, "report", [&](void*, const fw::GameEventArgs& e) {
                            const auto& report = static_cast<const BattleReportRecordDamageRequestEvent&>(e);
                            EXPECT_EQ(report.SkillId, 1001001);
                            reported.push_back(report.Damage);
                        }));
    NormalEnemy* zombie = h.AddEnemy(mode, PlainData(100.f, {}, 8.f));
    auto shield = std::make_shared<ShieldData>();
    // The shield holds 10 points, so a hit of 25 leaves 15 for the health: 100 becomes 85.
    shield->numberMax = 10;
    shield->number = 10;
    zombie->AddShield(shield);
    zombie->ApplyDamage(PlainHit(25, 1001001));
    EXPECT_EQ(zombie->CurHp(), 85) << "the shield took 10 of 25";
    auto real = PlainHit(20);
    real->DamageType = DamageType::REAL;
    zombie->ApplyDamage(real);
    EXPECT_EQ(zombie->CurHp(), 65) << "real damage skips the formula and the shields";
    auto formula = PlainHit(20);
    // Only this hit goes through the defence formula. 20 less 8 is 12, and up to 5 is added on
    // top, so the loss lies between 12 and 17 and is checked as a range.
    formula->IgnoreDefenses = false;
    zombie->ApplyDamage(formula);
    EXPECT_GE(zombie->CurHp(), 65 - 17) << "20 - 8 defence plus at most 5";
    EXPECT_LE(zombie->CurHp(), 65 - 12);
    h.Step();
    // One entry, although three hits landed: the real and the formula hit carry skill id 0. The
    // amount is the 15 that got past the shield, not the 25 dealt.
    EXPECT_EQ(reported, std::vector<int>{15}) << "queued, after the shields, for a skill id above 0";
    FlyTextController* texts = zombie->GetFlyTextController();
    ASSERT_NE(texts, nullptr);
    // 30 frames are 0.5 s, enough for three numbers at 0.1 s each, so the queue must be empty
    // afterwards.
    h.Step(30); // one number of a kind every 0.1 s
    EXPECT_EQ(texts->Shown()[static_cast<size_t>(FlyTextTypeEnum::REDUCE)], 3);
    EXPECT_EQ(texts->QueuedCount(), 0);
    // The sign is dropped and the value is cut to whole thousands.
    EXPECT_EQ(FlyTextController::FormatValue(-123456), "123K");
}

TEST(EnemyTest, EveryShippedMonsterComesFromItsRowAsAClassTheRegistryKnowsWithItsPrefab) {
    BattleHarness h;
    const auto* table = h.tables.component.GetDataTable<DRMonsterBase>();
    ASSERT_NE(table, nullptr);
    // Walks the whole table, so a row added later with an unknown class or a missing prefab fails
    // here, with the class or asset name in the message.
    for (const DRMonsterBase* row : table->Rows()) {
        EnemyData data(row->Id());
        EXPECT_EQ(data.ClassName, row->ClassName());
        EXPECT_EQ(data.AssetName, "Enemy/" + row->AssetName());
        EXPECT_EQ(static_cast<int>(data.m_EnemyType), row->MonsterType());
        EXPECT_EQ(data.MaxHp(), row->Hp());
        EXPECT_EQ(data.Hp(), row->Hp());
        EXPECT_NE(EntityExtension::FindLogicClass(data.ClassName), nullptr) << data.ClassName;
        EXPECT_TRUE(
            h.engine.Assets().Exists(EntityExtension::AssetPath(EntityAssetKind::Entity, data.AssetName)))
            << data.AssetName;
    }
    EXPECT_THROW(EnemyData(424242), std::exception) << "a monster without its row";

    TestMode& mode = h.StartBattle();
    auto boss = std::make_shared<EnemyData>(10040);
    boss->Position = {3.f, 0.f, 0.f};
    mode.Enemies().CreateSingleEnemy(boss);
    // The entity is looked up only after a frame has run, which gives the requested show time to
    // finish.
    h.Step();
    fw::Entity* entity = h.entities->GetEntity(boss->Id());
    ASSERT_NE(entity, nullptr);
    auto* shown = dynamic_cast<BossEnemy*>(entity->Logic());
    ASSERT_NE(shown, nullptr) << "\"GameMain.\" + the row's class";
    EXPECT_EQ(shown->GetGameObject().Layer(), h.engine.Layers().IndexOf("Boss"));
    EXPECT_EQ(shown->SkinnedMeshes().size(), 1u);
    ASSERT_NE(shown->GetAgentLinkMover(), nullptr);
    // The mover has to point back at the very enemy it sits on, since it moves that enemy across
    // links.
    EXPECT_EQ(shown->GetAgentLinkMover()->enemy.Get(), shown);
}

TEST(EnemyManagerTest, QueriesActivationAndBirthGroups) {
    BattleHarness h;
    CoroutineManager::Instance(); // the routine hosts, as the start scene has them
    TestMode& mode = h.StartBattle();
    BattleEnemyManagerBase& enemies = mode.Enemies();
    // An unknown birth group creates nothing: the call answers 0 and logs the name it couldn't
    // find.
    EXPECT_EQ(enemies.CreateEnemyByGroup("Group9", 3, PlainData(10.f)), 0);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "不存在这个出生点：Group9"));
    EXPECT_EQ(enemies.GetEnemyPoints({}).Size(), 0u)
        << "an empty type list answers nothing, the update goes on";
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "获取怪物的位置中所需怪物类型不正确！"));

    // Five elites around the squad at the origin, and a normal one nearer than all of them.
    std::vector<Enemy*> elites;
    // The distances are out of order on purpose, so the nearest three (2, 4 and 5) are found at
    // indices 1, 3 and 4. A query that took the first three would fail.
    for (float d : {9.f, 2.f, 7.f, 4.f, 5.f}) {
        auto data = PlainData(10.f, {d, 0.f, 0.f});
        data->m_EnemyType = EnemyType::ELITE;
        elites.push_back(h.AddEnemy(mode, data));
    }
    // At distance 1 this enemy would win on distance alone, so its absence from the three points
    // shows that the type filter works.
    h.AddEnemy(mode, PlainData(10.f, {1.f, 0.f, 0.f}));
    auto points = enemies.GetEnemyPoints({EnemyType::ELITE});
    ASSERT_EQ(points.Size(), 3u) << "the three nearest";
    EXPECT_TRUE(points.Contains(elites[1]->Id()));
    EXPECT_TRUE(points.Contains(elites[3]->Id()));
    EXPECT_TRUE(points.Contains(elites[4]->Id()));
    // The elite at exactly 5 is left out, and the normal one counts because no type is asked for.
    EXPECT_EQ(enemies.GetEnemyBySight({}, 5.f).size(), 3u) << "strictly within the radius: 1, 2 and 4";
    EXPECT_EQ(enemies.GetValidEnemyBySightCount({}, 5.f), 3);
    // An airborne enemy stays within the radius but no longer counts as valid, which takes the 3
    // down to 2.
    elites[1]->IsInAir = true;
    EXPECT_EQ(enemies.GetValidEnemyBySightCount({}, 5.f), 2);

    // Twelve waiting enemies: one is put into play at once, then five a frame.
    for (int i = 0; i < 12; ++i) {
        // The z values from 20 to 31 mark these twelve; the loop below picks them out by z, as the
        // earlier enemies all stand at z 0.
        auto data = PlainData(10.f, {0.f, 0.f, 20.f + i});
        // Shown directly instead of through the harness helper, so they are loaded without being
        // put into play and can be handed to the manager as waiting enemies.
        EntityExtension::Show<NormalEnemy>(EntityShow::ShowEnemy, data);
    }
    h.Step();
    for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
        if (auto* enemy = dynamic_cast<NormalEnemy*>(entity->Logic());
            enemy && enemy->CachedTransform().Position().z >= 20.f)
            enemies.AddEnemy(enemy);
    ASSERT_EQ(enemies.CreatedEnemies().size(), 12u);
    // The six enemies from the queries are in play already, so the counts below are taken relative
    // to this one.
    const size_t before = enemies.ActiveEnemyCount();
    enemies.ActivationEnemy(12);
    std::vector<size_t> active{enemies.ActiveEnemyCount() - before};
    for (int i = 0; i < 3; ++i) {
        h.Step();
        active.push_back(enemies.ActiveEnemyCount() - before);
    }
    // One at once, then 1 + 5 = 6 and 6 + 5 = 11; the last frame has a single enemy left and stops
    // at 12.
    EXPECT_EQ(active, (std::vector<size_t>{1, 6, 11, 12}));
    EXPECT_TRUE(enemies.CreatedEnemies().empty());

    enemies.ClearAllActiveEnemy();
    for (Enemy* enemy : enemies.ActiveEnemies())
        EXPECT_TRUE(enemy->IsDead()) << "every active enemy dies";
}

// A floor at height 0 and a ledge 3 units below, joined by a drop from (9, 0, 0) to (13, -3, 0).
struct LinkRig {
    // Ends with the agent standing on the link's start at (9, 0, 0), the state both crossing tests
    // begin from. The scene and the buff row are loaded before the battle starts.
    LinkRig() {
        engine::SceneTemplate scene;
        scene.name = "Drop";
        scene.navigation = nlohmann::json::parse(R"({"cellSize":0.25, "agentRadius":0, "areas":[
            {"area":0, "y":0, "polygon":[[-10,-10],[10,-10],[10,10],[-10,10]]},
            {"area":0, "y":-3, "polygon":[[12,-5],[20,-5],[20,5],[12,5]]}],
            "links":[{"start":[9,0,0], "end":[13,-3,0]}]})");
        h.engine.GetWorld().LoadScene(scene);
        h.tables.Add<DRBuff>(kTimeStopBuff,
                             {{"BuffType", "19"}, {"BuffSec", "100"}, {"BuffCategory", "DEBUFF"}});
        // A spider battle: the zombie's state machine idles and leaves the agent to the test.
        mode = &h.StartBattle(std::make_unique<TestMode>(BattleModeEnum::SPIDER), {-9.f, 0.f, -9.f});
        auto data = std::make_shared<EnemyData>(10010);
        data->Position = {6.f, 0.f, 0.f};
        data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        mode->Enemies().CreateSingleEnemy(data);
        // The entity must be shown before the next line can look it up and use its logic.
        h.Step();
        zombie = dynamic_cast<NormalEnemy*>(h.entities->GetEntity(data->Id())->Logic());
        mode->Enemies().AddEnemy(zombie);
        h.Step(); // born at the end of the frame
        agent = zombie->GetGameObject().GetComponent<engine::NavAgent>();
        agent->Warp({6.f, 0.f, 0.f});
        // With automatic crossing off, the agent stops at the link and waits for the
        // AgentLinkMover instead of walking over by itself.
        agent->SetAutoCrossLinks(false);
        // The ledge shares no edge with the floor, so the path to this point has to use the link.
        agent->SetDestination({16.f, -3.f, 0.f});
        // The way from x 6 to x 9 takes 1.5 s, or 90 frames; the other 30 are margin, and the
        // agent waits at the link through them.
        h.Step(120); // 3 units at 2 a second to the drop
    }
    BattleHarness h;
    TestMode* mode = nullptr;
    NormalEnemy* zombie = nullptr;
    engine::NavAgent* agent = nullptr;
};

TEST(AgentLinkMoverTest, AParabolaThreeDownTakesHalfASecondAndPeaksAQuarterOfTheDrop) {
    LinkRig rig;
    ASSERT_TRUE(rig.agent->IsOnLink());
    AgentLinkMover* mover = rig.zombie->GetAgentLinkMover();
    ASSERT_NE(mover, nullptr);
    int started = 0;
    int completed = 0;
    mover->StartHandlers().push_back([&] { ++started; });
    mover->CompleteHandlers().push_back([&] { ++completed; });
    rig.zombie->AgentLinKMove(OffMeshLinkMoveMethod::Parabola);
    // The turn toward the end (0.1 s) goes first, in place.
    int turning = 0;
    // The position equals the link's start exactly for as long as the enemy turns in place. The
    // limit of 60 frames ends the loop if the crossing doesn't begin.
    while (rig.zombie->CachedTransform().Position() == engine::Vector3(9.f, 0.f, 0.f) && turning < 60) {
        rig.h.Step();
        ++turning;
    }
    int crossing = 0;
    float peak = 0.f;
    while (rig.agent->IsOnLink() && crossing < 120) {
        const engine::Vector3 at = rig.zombie->CachedTransform().Position();
        // The straight line between the link's ends, falling 3 over 4 units of x: at x 11 it is at
        // -1.5. The arc's height is measured above this line, not above the floor.
        const float line = -3.f * (at.x - 9.f) / 4.f;
        peak = std::max(peak, at.y - line);
        rig.h.Step();
        ++crossing;
    }
    EXPECT_NEAR(turning, 6, 1);
    EXPECT_NEAR(crossing, 30, 1) << "0.5 s of 1/60-s frames";
    // A quarter of the 3-unit drop, reached near the middle of the crossing.
    EXPECT_NEAR(peak, 0.75f, 1e-3f);
    // The link is completed at its end, and the agent walks on from there in the same frame.
    const engine::Vector3 after = rig.zombie->CachedTransform().Position();
    EXPECT_FLOAT_EQ(after.y, -3.f);
    // The frame that completes the link also walks on at 2 units a second, hence 2/60 past the end
    // at 13.
    EXPECT_NEAR(after.x, 13.f + 2.f / 60.f, 1e-4f);
    // The rig had switched this off, so finding it on shows that the mover sets it at the end of
    // the crossing.
    EXPECT_TRUE(rig.agent->AutoCrossLinks()) << "the agent is handed back";
    EXPECT_TRUE(rig.agent->RotateWithMovement());
    EXPECT_EQ(started, 1) << "the crossing's start is raised once, after the turn";
    EXPECT_EQ(completed, 1);
}

TEST(AgentLinkMoverTest, ACurveInterpolatesItsSortedKeysAndACopyReadsTheSameKeys) {
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::GameObject& object = engine.GetWorld().CreateObject("Mover");
    auto& mover = object.AddComponent<AgentLinkMover>();
    EXPECT_FLOAT_EQ(mover.CurveAt(0.5f), 0.f) << "no keys";
    // The keys are given in reverse order. Once sorted they run from (0, 0) to (1, 2), so 0.5
    // reads 1 and 0.25 reads 0.5.
    mover.Load(nlohmann::json::parse(R"({"curve": [[1, 2], [0, 0]]})"));
    EXPECT_FLOAT_EQ(mover.CurveAt(0.5f), 1.f);
    EXPECT_FLOAT_EQ(mover.CurveAt(2.f), 2.f) << "past the last key";
    // The copy is made before the list is emptied below, so a copy that shared its keys with the
    // original would read 0 at the end.
    const AgentLinkMover copy(mover);
    EXPECT_FLOAT_EQ(copy.CurveAt(0.25f), 0.5f);
    mover.Load(nlohmann::json::parse(R"({"curve": []})"));
    EXPECT_FLOAT_EQ(mover.CurveAt(0.5f), 0.f) << "an empty list clears the keys";
    EXPECT_FLOAT_EQ(copy.CurveAt(0.25f), 0.5f) << "the copy keeps the keys it was made with";
}

TEST(AgentLinkMoverTest, ATimeStopFreezesTheCrossingWhereItStands) {
    LinkRig rig;
    rig.zombie->AgentLinKMove(OffMeshLinkMoveMethod::Parabola);
    // About 6 frames go to the turn and 10 to the crossing, roughly a third of its 30 frames.
    rig.h.Step(16); // turned, and part of the way
    const engine::Vector3 halfway = rig.zombie->CachedTransform().Position();
    ASSERT_GT(halfway.x, 9.f);
    rig.zombie->AddBuff(nullptr, kTimeStopBuff, 0.f);
    // Some 20 frames of crossing remain, so 30 would finish it if the time stop didn't hold; an
    // unchanged position therefore proves the freeze.
    rig.h.Step(30);
    EXPECT_EQ(rig.zombie->CachedTransform().Position(), halfway);
    EXPECT_TRUE(rig.agent->IsOnLink());
    rig.zombie->RemoveBuff(kTimeStopBuff);
    // 40 frames cover what was left of the crossing with room to spare.
    rig.h.Step(40);
    EXPECT_FALSE(rig.agent->IsOnLink()) << "it goes on from where it stood";

    // This enemy is made from plain data and has no link mover, so the move request ends in a
    // warning instead of a crossing.
    NormalEnemy* bare = rig.h.AddEnemy(*rig.mode, PlainData(10.f));
    bare->AgentLinKMove(OffMeshLinkMoveMethod::Teleport);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "没有AgentLinkMover组件"));
}

} // namespace
} // namespace game
