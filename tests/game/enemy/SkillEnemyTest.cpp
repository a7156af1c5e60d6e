// The skill monsters' own rules: the lethal-hit guard and the free hits, a skill released by its clip,
// heals refused under a healing ban, the pauses of freezing, and the elites' bar, ring and warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behavior/Composites.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"
#include "engine/Renderer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/core/CoroutineManager.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/BattleBossHpUptadeEventArgs.h"
#include "game/enemy/BattleBossWarningRequestEventArgs.h"
#include "game/enemy/BattleCameraFollowBossRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/tree/EnemyNavActions.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/ShieldData.h"
#include "game/entity/SkillManager.h"
#include "support/BattleHarness.h"
#include "support/BossEntries.h"

namespace game {
namespace skillenemytest {

using battletest::BattleHarness;
using battletest::BossEntries;
using battletest::TestMode;

// A monster row of the tests' own on the big man's model (its clip "Skill_1" lasts 1.25 s), with the
// timed skill 30011 (trigger 6, duration 1.5).
constexpr int kMonster = 93010;
constexpr int kHealBan = 93001;    // buff type 7
constexpr int kStagnation = 93002; // buff type 21

// A skill monster whose kind may keep it at 10 HP.
class Guarded : public SkillEnemy {
public:
    // Answering true makes a lethal hit leave 10 HP; the test sets it just before the blow, so
    // that earlier damage is taken as usual.
    bool IsCanChangeState() override { return guard; }
    bool guard = false;
};

// One battle with a single kind of skill monster and counters for the events its fights raise. The
// rows go into the tables before StartBattle and the monsters are added after it. The handlers
// capture this, so a Rig must stay where it was built.
struct Rig {
    explicit Rig(const char* className = "EliteEnemy") {
        h.AddMonster(kMonster, {{"ClassName", className},
                                {"AssetName", "Elite_BigMan"},
                                {"MonsterType", "3"},
                                {"Hp", "100"},
                                {"ShapeFactor", "1"},
                                {"Skill", "30011"}});
        for (auto [id, type] : {std::pair{kHealBan, 7}, std::pair{kStagnation, 21}})
            h.tables.Add<DRBuff>(id, {{"BuffType", std::to_string(type)},
                                      {"BuffSec", "100"},
                                      {"BuffFigureList", "0"},
                                      {"BuffCategory", "DEBUFF"}});
        mode = &h.StartBattle();
        h.events->Subscribe(
            BattleEnemyDeadResponseEventArgs::EventId(),
            fw::EventHandler::Bind(this, "deaths", [this](void*, const fw::GameEventArgs&) { ++deaths; }));
        h.events->Subscribe(
            BattleReportRecordDamageRequestEvent::EventId(),
            fw::EventHandler::Bind(this, "reports", [this](void*, const fw::GameEventArgs&) { ++reports; }));
        h.events->Subscribe(
            BattleBossHpUptadeEventArgs::EventId(),
            fw::EventHandler::Bind(this, "hp", [this](void*, const fw::GameEventArgs&) { ++hpUpdates; }));
        h.events->Subscribe(
            BattleBossWarningRequestEventArgs::EventId(),
            fw::EventHandler::Bind(this, "warnings", [this](void*, const fw::GameEventArgs& e) {
                warnings.push_back(static_cast<const BattleBossWarningRequestEventArgs&>(e).MonsterId);
            }));
    }
    std::shared_ptr<EnemyData> Data(float hp) {
        auto data = std::make_shared<EnemyData>(kMonster);
        data->Attributes().Init(combattest::Stats(hp));
        return data;
    }
    template <class T = EliteEnemy> T* Add(float hp) { return Add<T>(Data(hp)); }
    // The data is prepared before it is passed here: tests set the free hits, the birth type and
    // the position on it first. The frame that follows lets the monster become active before the
    // caller touches it.
    template <class T = EliteEnemy> T* Add(std::shared_ptr<EnemyData> data) {
        T* enemy = h.AddEnemy<T>(*mode, std::move(data));
        h.Step();
        return enemy;
    }
    int EffectsOf(int effectId) { return static_cast<int>(h.EffectsOf(effectId).size()); }

    BattleHarness h{1.f / 64.f};
    TestMode* mode = nullptr;
    int deaths = 0;
    int reports = 0;
    int hpUpdates = 0;
    std::vector<int> warnings;
};

// Defences are ignored so that the damage arrives as given and the HP left can be worked out by
// subtraction; a test of defence has to switch that off.
std::shared_ptr<DamageInfo> Hit(int damage, int skillId = 7) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->IgnoreDefenses = true;
    hit->SkillId = skillId;
    return hit;
}

// Each case builds its own rig, since the counters add up over a rig's life and one death would
// show in the next case.
TEST(SkillEnemyTest, ALethalHitKillsOnceUnlessTheKindKeepsTheMonsterAtTenHp) {
    struct Case {
        float hp;
        int hit;
        bool guard;
        float injuryFree;
        int hpAfter;
        int deaths;
        int reports;
    };
    // The guard sets the HP to 10 even when the monster had less: 5 HP end as 10. In the last row
    // a hit equal to the whole HP, at an injury-free rate of 0.4, leaves 2 HP; it is reported but
    // kills nothing, while a held hit is not reported at all.
    const Case cases[] = {
        {50.f, 80, false, 0.f, 0, 1, 1},
        {50.f, 80, true, 0.f, 10, 0, 0},
        {5.f, 80, true, 0.f, 10, 0, 0},
        {20.f, 20, false, 0.4f, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " HP, hit " << c.hit << ", guard " << c.guard);
        Rig rig;
        auto* enemy = rig.Add<Guarded>(100.f);
        ASSERT_NE(enemy, nullptr);
        enemy->ConsumeHP(100 - static_cast<int>(c.hp));
        ASSERT_TRUE(enemy->IsActive());
        enemy->guard = c.guard;
        enemy->SetInjuryFreeRate(c.injuryFree);
        auto hit = Hit(c.hit);
        // The hit carries the healing ban, so its absence afterwards shows that a held hit ends
        // before its buffs are given.
        hit->BuffList = BuffUtility::GetBuffDataList({kHealBan}, nullptr);
        const int texts = enemy->GetFlyTextController()->QueuedCount();
        enemy->ApplyDamage(hit);
        // A frame passes before the counters are read, so that events delivered with the next
        // update are counted too.
        rig.h.Step();
        EXPECT_EQ(enemy->CurHp(), c.hpAfter);
        EXPECT_EQ(rig.deaths, c.deaths);
        EXPECT_EQ(rig.reports, c.reports);
        if (c.guard) {
            EXPECT_EQ(enemy->GetFlyTextController()->QueuedCount(), texts) << "no fly text";
            EXPECT_FALSE(enemy->IsHaveBuff(BuffType::禁疗)) << "no buffs from the held hit";
        }
    }
}

TEST(SkillEnemyTest, AFreeHitIsAbsorbedWholeExceptForTheUnabsorbableSkillAndARealHitSkipsTheShields) {
    Rig rig;
    auto data = rig.Data(100.f);
    data->InjuryFreeNum = 1;
    auto* enemy = rig.Add<SkillEnemy>(data);
    enemy->ApplyDamage(Hit(30));
    EXPECT_EQ(enemy->CurHp(), 100) << "the free hit";
    enemy->ApplyDamage(Hit(30));
    EXPECT_EQ(enemy->CurHp(), 70);

    auto other = rig.Data(100.f);
    other->InjuryFreeNum = 1;
    auto* second = rig.Add<SkillEnemy>(other);
    // This skill id goes past the free hits: the same 30 damage costs HP at once although the
    // monster was given one.
    second->ApplyDamage(Hit(30, -999999));
    EXPECT_EQ(second->CurHp(), 70) << "never absorbed";

    auto armoured = rig.Data(100.f);
    // With 1000 defence and a 50-point shield, either alone would change the result of a 30-point
    // hit.
    armoured->Attributes().Init(combattest::Stats(100.f, 0.f, 1000.f));
    auto* third = rig.Add<SkillEnemy>(armoured);
    auto shield = std::make_shared<ShieldData>();
    shield->numberMax = 50;
    shield->number = 50;
    third->AddShield(shield);
    auto real = Hit(30);
    // Defences count again for this hit, so only its real damage type can explain the full loss of
    // 30 HP.
    real->IgnoreDefenses = false;
    real->DamageType = DamageType::REAL;
    third->ApplyDamage(real);
    EXPECT_EQ(third->CurHp(), 70) << "no defence, no shield";
}

TEST(SkillEnemyTest, ASkillIsReleasedByItsClipOnlyWhenReadyAndRestartsItsCooldown) {
    Rig rig;
    auto* enemy = rig.Add<SkillEnemy>(100.f);
    ASSERT_NE(enemy->GetAnimator(), nullptr);
    SkillData* skill = enemy->GetSkillManager()->GetSkillDataByID(30011);
    ASSERT_NE(skill, nullptr);
    // The counter has to reach the trigger of 6. Releasing sets it to minus the duration, -1.5, so
    // the way back takes 1.5 + 6 = 7.5 s.
    skill->Number = 6.f; // ready
    EXPECT_FLOAT_EQ(enemy->UseSkill(30011, {}, "Skill_1"), 1.25f);
    EXPECT_EQ(enemy->CurrentSkillId(), 30011);
    EXPECT_EQ(enemy->GetAnimator()->CurrentState(), "Skill_1");
    EXPECT_FLOAT_EQ(skill->Number, -1.5f) << "the next release waits its duration and its trigger";
    EXPECT_FLOAT_EQ(enemy->UseSkill(30011, {}, "Skill_1"), 0.f) << "cooling down";
    EXPECT_EQ(enemy->CurrentSkillId(), 30011);
    // 7 * 64 + 32 = 480 frames of 1/64 s, just enough to climb from -1.5 back to 6.
    rig.h.Step(7 * 64 + 32); // 7.5 s
    // 0 also comes back when the skill is released on an unknown clip, so the result alone does
    // not tell a refusal; the counter, back at -1.5, does.
    EXPECT_FLOAT_EQ(enemy->UseSkill(30011, {}, "NoSuchClip"), 0.f) << "released, on a clip it lacks";
    EXPECT_FLOAT_EQ(skill->Number, -1.5f);
    EXPECT_FLOAT_EQ(enemy->UseSkill(12345, {}, "Skill_1"), 0.f) << "a skill it does not hold";
}

TEST(SkillEnemyTest, AHealUnderAHealingBanOrStagnationChangesNothingAndOtherwiseReachesTheBossDisplay) {
    // Each ban gets a fresh rig, so that the second buff is tried without the first. The heal
    // leaves 60 HP and sends no display update; the loss of 40 sends none either.
    for (int ban : {kHealBan, kStagnation}) {
        Rig rig;
        auto* enemy = rig.Add<SkillEnemy>(100.f);
        enemy->ConsumeHP(40);
        enemy->AddBuff(nullptr, ban, 0.f);
        enemy->AddHP(20);
        rig.h.Step();
        EXPECT_EQ(enemy->CurHp(), 60);
        EXPECT_EQ(rig.hpUpdates, 0);
    }
    Rig rig;
    auto* enemy = rig.Add<SkillEnemy>(100.f);
    enemy->ConsumeHP(40);
    // 60 + 20.5 reads as 80, since the fraction does not show in the HP. The single update comes
    // from the heal.
    enemy->AddHP(20.5f);
    rig.h.Step();
    EXPECT_EQ(enemy->CurHp(), 80);
    EXPECT_EQ(rig.hpUpdates, 1);
}

// Frozen acts on two things that would otherwise go on separately: the animator's speed drops to 0
// and the behaviour tree pauses. Both must come back on thawing.
TEST(SkillEnemyTest, FreezingStopsTheAnimatorAndPausesTheTreeAndThawingRestoresTheSpeed) {
    Rig rig;
    auto* enemy = rig.Add<SkillEnemy>(100.f);
    bt::TreeComponent* tree = enemy->GetBTree();
    ASSERT_NE(tree, nullptr);
    // Static, so that the registry and the parsed asset outlive the rig whose tree component uses
    // them.
    static bt::TaskRegistry tasks = [] {
        bt::TaskRegistry r;
        bt::RegisterBuiltInTasks(r);
        return r;
    }();
    static std::shared_ptr<const bt::TreeAsset> asset = bt::TreeAsset::Parse(
        R"({"format":"bt/1","name":"Idle","root":{"type":"bt.Sequence"}})", "Idle", tasks);
    tree->SetTree(asset);
    tree->Enable();
    // 1.5 differs from the usual speed of 1, so a thaw that merely reset the animator would show
    // up here.
    enemy->SetPlaySpeed(1.5f);
    enemy->Frozen(true);
    EXPECT_FLOAT_EQ(enemy->GetAnimator()->Speed(), 0.f);
    EXPECT_TRUE(tree->IsPaused());
    enemy->Frozen(false);
    EXPECT_FLOAT_EQ(enemy->GetAnimator()->Speed(), 1.5f);
    EXPECT_FALSE(tree->IsPaused());
}

TEST(SkillEnemyTest, AnEliteBarStaysHiddenUntilTheEliteComesOnStage) {
    Rig rig;
    auto data = rig.Data(100.f);
    // A trigger-made elite waits: Show creates the entity, but it joins the battle through
    // AddEnemy further down. Between the two its bar exists and stays hidden.
    data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
    auto* elite = rig.h.Show<EliteEnemy>(data);
    ASSERT_NE(elite, nullptr);
    rig.h.Step(2);
    ASSERT_NE(elite->GetHpBar(), nullptr) << "the bar has loaded";
    EXPECT_FALSE(elite->IsActive());
    EXPECT_FALSE(elite->GetHpBar()->IsShown());
    rig.mode->Enemies().AddEnemy(elite);
    rig.h.Step(); // its tree brings it on stage; the warning and the ring follow on the next frame
    EXPECT_TRUE(elite->IsActive());
    EXPECT_TRUE(elite->GetHpBar()->IsShown());
    EXPECT_EQ(elite->GetNavMeshAgent()->AvoidancePriority(), 30);
    rig.h.Step();
    EXPECT_EQ(rig.warnings, std::vector<int>{kMonster});
    EXPECT_EQ(rig.EffectsOf(30004), 1) << "the ring";
}

TEST(SkillEnemyTest, AnEliteBornBySplittingGetsItsRingButNoWarning) {
    Rig rig;
    auto data = rig.Data(100.f);
    // The birth type takes away the warning alone: the ring effect 30004 appears as it does for
    // the elite of the test above.
    data->m_BronType = EnemyBronType::SPLITOUT;
    rig.Add(data);
    rig.h.Step(); // the ring of the tree's first tick
    EXPECT_TRUE(rig.warnings.empty());
    EXPECT_EQ(rig.EffectsOf(30004), 1);
}

// A test mode whose battle can be marked finished.
class FinishableMode : public TestMode {
public:
    using BattleModeBase::SetBattleFinish;
    using TestMode::TestMode;
};

// The boss counterpart of Rig: one boss of 1000 HP in a battle of the chosen mode. The monster row
// comes first, since the data is made from it, and the battle starts after both. The boss itself
// enters with Add.
struct BossRig {
    BossRig(BattleModeEnum mode, bool timeline) {
        h.AddMonster(kMonster, {{"ClassName", "BossEnemy"},
                                {"AssetName", "Boss_EleSawMan"},
                                {"MonsterType", "4"},
                                {"IsShowTimeLine", timeline ? "True" : "False"},
                                {"Hp", "1000"},
                                {"ShapeFactor", "1"}});
        // Made before the battle: a road-of-trial battle would scale it by a trial layer.
        data = std::make_shared<EnemyData>(kMonster);
        data->Attributes().Init(combattest::Stats(1000.f));
        // The member is reached through this because the parameter has the same name. The cast
        // down holds because the battle is started with a FinishableMode made on this very line.
        this->mode = static_cast<FinishableMode*>(&h.StartBattle(std::make_unique<FinishableMode>(mode)));
        h.events->Subscribe(BattleBossHpUptadeEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "hp", [this](void*, const fw::GameEventArgs& e) {
                                // IsAddHp is true for a heal and false for the updates sent on
                                // showing and on a hit, so the order of the list tells what
                                // happened.
                                displays.push_back(
                                    static_cast<const BattleBossHpUptadeEventArgs&>(e).IsAddHp);
                            }));
        h.events->Subscribe(BattleCameraFollowBossRequestEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "camera", [this](void*, const fw::GameEventArgs&) {
                                ++cameraFollows;
                            }));
    }
    BossEnemy* Add() {
        BossEnemy* boss = h.AddEnemy<BossEnemy>(*mode, data);
        h.Step(4); // its tree asks for the entrance, the entrance answers, the tree brings it on stage
        return boss;
    }
    // A model with no skinned mesh would give true, so the check that expects false also proves
    // that there are meshes to switch.
    bool MeshesOn(BossEnemy& boss) {
        for (engine::SkinnedMeshRenderer* mesh :
             boss.GetGameObject().FindAllInChildren<engine::SkinnedMeshRenderer>(true))
            if (!mesh->Enabled()) return false;
        return true;
    }
    BattleHarness h{1.f / 64.f};
    BossEntries entries{*h.events};
    FinishableMode* mode = nullptr;
    std::shared_ptr<EnemyData> data;
    std::vector<bool> displays;
    int cameraFollows = 0;
};

// The bar is left out for the chapter boss with a timeline. Where a timeline boss has a bar,
// ShowRenderer(false) hides that bar and leaves the meshes on; where it has none, the call
// switches the meshes themselves.
TEST(SkillEnemyTest, AChapterBossWithATimelineHasNoBarAndRunawayAndTrialBossesKeepTheirBarsAndRenderers) {
    {
        BossRig rig(BattleModeEnum::CHAPTER, true);
        BossEnemy* boss = rig.Add();
        EXPECT_EQ(boss->GetHpBar(), nullptr);
        EXPECT_EQ(boss->GetNavMeshAgent()->AvoidancePriority(), 10);
        boss->ShowRenderer(false);
        EXPECT_FALSE(rig.MeshesOn(*boss));
        boss->ShowRenderer(true);
        EXPECT_TRUE(rig.MeshesOn(*boss));
    }
    {
        BossRig rig(BattleModeEnum::CHAPTER, false);
        EXPECT_NE(rig.Add()->GetHpBar(), nullptr) << "no timeline: a bar";
    }
    for (BattleModeEnum mode : {BattleModeEnum::RUNAWAY, BattleModeEnum::ROADOFTRIAL}) {
        BossRig rig(mode, true);
        BossEnemy* boss = rig.Add();
        ASSERT_NE(boss->GetHpBar(), nullptr);
        boss->ShowRenderer(false);
        EXPECT_TRUE(rig.MeshesOn(*boss)) << "the renderers stay as they are";
        EXPECT_FALSE(boss->GetHpBar()->IsShown());
    }
}

TEST(SkillEnemyTest, ARoadOfTrialBossReportsOnlyItsHealsToTheBossDisplay) {
    for (BattleModeEnum mode : {BattleModeEnum::CHAPTER, BattleModeEnum::ROADOFTRIAL}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BossRig rig(mode, true);
        BossEnemy* boss = rig.Add();
        rig.h.Step();
        // Whatever the entrance sent to the display is dropped, so the list holds just the results
        // of the three calls below.
        rig.displays.clear();
        boss->ShowRenderer(true);
        // The boss goes from 1000 to 900 and then to 950 HP, so the heal has room and is not cut
        // off at the maximum.
        boss->ApplyDamage(Hit(100));
        boss->AddHP(50);
        rig.h.Step();
        if (mode == BattleModeEnum::ROADOFTRIAL)
            EXPECT_EQ(rig.displays, std::vector<bool>{true}) << "nothing when shown or hit";
        else
            EXPECT_EQ(rig.displays, (std::vector<bool>{false, false, true})) << "shown, hit, healed";
    }
}

TEST(SkillEnemyTest, TheCameraFollowsABossThatDiesOnlyAfterTheBattleHasFinishedOutsideRunawayAndTrial) {
    const struct {
        BattleModeEnum mode;
        bool finished;
        int follows;
    } cases[] = {{BattleModeEnum::CHAPTER, false, 0},
                 {BattleModeEnum::CHAPTER, true, 1},
                 {BattleModeEnum::RUNAWAY, true, 0},
                 {BattleModeEnum::ROADOFTRIAL, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << ", finished " << c.finished);
        BossRig rig(c.mode, true);
        BossEnemy* boss = rig.Add();
        // The flag has to stand before the blow, because it is the boss's death that depends on
        // it.
        rig.mode->SetBattleFinish(c.finished);
        boss->ApplyDamage(Hit(5000));
        rig.h.Step();
        EXPECT_TRUE(boss->IsDeaded());
        EXPECT_EQ(rig.cameraFollows, c.follows);
    }
}

TEST(SkillEnemyTreeMoves, TheWormSurfacesWithoutASquadWhereItIsAndStillStrikesItsNeighbours) {
    Rig rig;
    auto wormData = rig.Data(100.f);
    wormData->Attributes().Init(combattest::Stats(100.f, 30.f));
    wormData->Position = {0.f, 0.f, 20.f};
    EliteEnemy* worm = rig.Add(wormData);
    auto nearData = rig.Data(100.f);
    nearData->Position = {0.f, 0.f, 23.f};
    EliteEnemy* neighbour = rig.Add(nearData);
    // With no main role there is no squad to surface at, so the move must leave both the worm's
    // place and its point alone.
    rig.mode->BattleRoleGroup()->SetMainRole(nullptr);
    const engine::Vector3 untouched{-7.f, 0.f, -7.f};
    SandwormMove surface;
    surface.SetOwner(&worm->GetGameObject());
    surface.MoveType = 2;
    surface.AnimationName = "Skill_1";
    surface.Move_point.SetValue(untouched);
    // The worm starts in a state that can be neither selected nor hurt, so that the end state
    // shows the move gives both back.
    worm->SetFightState(FightStateEnum::NO_SELECTED_AND_NO_HURT);
    const engine::Vector3 at = worm->CachedTransform().Position();
    // The first tick already deals the blow to the neighbour 3 units away; the later ticks wait
    // for the clip.
    bt::Status status = surface.Tick();
    EXPECT_EQ(worm->CachedTransform().Position(), at) << "no squad to come up at";
    EXPECT_EQ(surface.Move_point.Value(), untouched);
    EXPECT_LT(neighbour->CurHp(), 100) << "the surfacing blow";
    // The 1.25 s clip lasts 80 steps of 1/64 s. The cap of 400 ends the test if the move stays
    // running.
    for (int tick = 0; tick < 400 && status == bt::Status::Running; ++tick)
        status = surface.Tick();
    EXPECT_EQ(status, bt::Status::Success) << "the clip played out";
    EXPECT_EQ(worm->fightStateEnum, FightStateEnum::SELECTED_AND_HURT);
}

} // namespace skillenemytest
} // namespace game

namespace game {
namespace skillenemytest {

// The reborn bosses shown, in order.
std::vector<BossEnemy*> RebornBosses(BattleHarness& h) {
    // A boss that died but is still shown may also be in the list, so a caller looking for a later
    // rebirth has to leave out the dead ones.
    std::vector<BossEnemy*> bosses;
    for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
        if (auto* boss = dynamic_cast<BossEnemy*>(entity->Logic());
            boss != nullptr && boss->Available() && boss->GetEnemyData() && boss->GetEnemyData()->m_IsRebirth)
            bosses.push_back(boss);
    return bosses;
}

// Each rebirth adds the dead boss's values to fresh row values: maximum HP plus the whole of its
// maximum HP, and attack plus four times its attack. The second boss follows from the first and
// the third from the second, so the growth builds up.
TEST(SkillEnemyTest, ARunawayBossIsReborn4Point3SecondsAfterEachDeathStrongerByItsPredecessorsValues) {
    BossRig rig(BattleModeEnum::RUNAWAY, true);
    CoroutineManager::Instance(); // the battle's routine hosts, as the start scene has them
    rig.data->Attributes().Init(combattest::Stats(1000.f, 25.f));
    int targets = 0;
    rig.h.events->Subscribe(
        BattleEnemyTargetNumUpdateRequestEventArgs::EventId(),
        fw::EventHandler::Bind(&rig, "target", [&targets](void*, const fw::GameEventArgs& e) {
            targets += static_cast<const BattleEnemyTargetNumUpdateRequestEventArgs&>(e).ChangeNumber;
        }));
    BossEnemy* boss = rig.Add();
    // Moved to a place of the test's own, so that the new boss's position shows it was taken from
    // where the old one died.
    boss->CachedTransform().SetPosition({3.f, 0.f, 2.f});
    // Made while the runaway battle is running, as the reborn boss's data is, so it gives the same
    // base values.
    const EnemyData fresh(kMonster);
    const int baseMaxHp = static_cast<int>(fresh.Attributes().GetMaxHP());
    const float baseAttack = fresh.Attributes().GetAttack();
    boss->ApplyDamage(Hit(5000));
    // 4.3 s is 275.2 frames: 274 frames are just short of it, and 12 more, 286 in all, are past it
    // with some frames left for the show.
    rig.h.Step(274); // 4.28 s
    EXPECT_TRUE(RebornBosses(rig.h).empty());
    rig.h.Step(12); // the routine's moment, then the show
    std::vector<BossEnemy*> reborn = RebornBosses(rig.h);
    ASSERT_EQ(reborn.size(), 1u);
    BossEnemy* second = reborn.front();
    EXPECT_EQ(second->MaxHp(), baseMaxHp + 1000);
    EXPECT_EQ(second->CurHp(), baseMaxHp + 1000);
    EXPECT_FLOAT_EQ(second->Attributes()->GetAttack(), baseAttack + 100.f);
    EXPECT_NEAR(second->CachedTransform().Position().x, 3.f, 1e-4f);
    EXPECT_NEAR(second->CachedTransform().Position().z, 2.f, 1e-4f);
    EXPECT_EQ(second->GetEnemyData()->m_EnemyType, EnemyType::BOSS);
    EXPECT_EQ(rig.h.EffectsOf(200001).size(), 1u) << "the reborn boss rages";
    EXPECT_EQ(targets, 1);

    // Born as a battle's boss is: its tree asks for the entrance, and once answered brings it on stage.
    second->EnemyToBeBorn();
    rig.h.Step(4);
    ASSERT_TRUE(second->IsActive());
    const float secondAttack = second->Attributes()->GetAttack();
    // The handle stands for this one show of the entity, not for the object, so it still tells the
    // second boss apart after the pool has reused its object.
    const fw::EntityHandle<BossEnemy> secondShow(second);
    second->ApplyDamage(Hit(1000000));
    rig.h.Step(290);
    // The third may stand on the second's own object, which the pool handed on once its corpse went.
    BossEnemy* third = nullptr;
    for (BossEnemy* boss : RebornBosses(rig.h))
        if (!secondShow.IsShowOf(boss) && !boss->IsDeaded()) third = boss;
    ASSERT_NE(third, nullptr);
    // The second's maximum was the base + 1000, and that whole sum is added to the base.
    EXPECT_EQ(third->MaxHp(), baseMaxHp + baseMaxHp + 1000) << "again, from the second's values";
    EXPECT_FLOAT_EQ(third->Attributes()->GetAttack(), baseAttack + 4.f * secondAttack);
    EXPECT_EQ(targets, 2);
}

TEST(SkillEnemyTest, ABossOutsideTheRunawayIsNotReborn) {
    BossRig rig(BattleModeEnum::CHAPTER, true);
    BossEnemy* boss = rig.Add();
    boss->ApplyDamage(Hit(5000));
    // 300 frames are 4.69 s, longer than the 4.3 s a runaway boss needs.
    rig.h.Step(300);
    EXPECT_TRUE(RebornBosses(rig.h).empty());
}

TEST(SkillEnemyTreeMoves, TheWormBurrowsForAHeroAtLeastOneAwayAndFailsWithoutOne) {
    struct Case {
        const char* what;
        engine::Vector3 wormAt;
        bt::Status result;
    } cases[] = {{"a hero 5 away is picked", {0.f, 0.f, 5.f}, bt::Status::Success},
                 {"every hero within 1: the last point stays", {0.f, 0.f, 0.5f}, bt::Status::Failure}};
    // The worm is placed relative to the squad, which stands near the origin: at z = 5 a hero is
    // far enough away, at 0.5 none is.
    for (const Case& c : cases) {
        Rig rig;
        auto data = rig.Data(100.f);
        data->Position = c.wormAt;
        EliteEnemy* worm = rig.Add(data);
        const engine::Vector3 untouched{-7.f, 0.f, -7.f};
        SandwormMove burrow;
        burrow.SetOwner(&worm->GetGameObject());
        burrow.MoveType = 1;
        burrow.Move_point.SetValue(untouched);
        EXPECT_EQ(burrow.Tick(), c.result) << c.what;
        EXPECT_FALSE(worm->GetNavMeshAgent()->Enabled()) << c.what;
        const engine::Vector3 point = burrow.Move_point.Value();
        // Which hero is picked is left open, so the test asks for the distance rule alone; on
        // failure the point must keep the value it had.
        if (c.result == bt::Status::Success)
            EXPECT_GE(engine::Vector3::Distance(point, worm->CachedTransform().Position()), 1.f) << c.what;
        else
            EXPECT_EQ(point, untouched) << c.what;
    }
}

} // namespace skillenemytest
} // namespace game

namespace game {
namespace skillenemytest {

// Counts its ticks and keeps running.
class CountTicks : public bt::Action {
public:
    bt::Status OnUpdate() override {
        ++ticks;
        return bt::Status::Running;
    }
    // Static because the tree makes its own instances from the registry and the test has no hold
    // on them; a test has to set it back to 0 first.
    static inline int ticks = 0;
};

TEST(SkillEnemyTest, AMonsterRunsTheTreeItsBehaviourTypeNamesFromItsFirstLife) {
    Rig rig;
    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    tasks.Register<CountTicks>("Test.CountTicks");
    std::vector<std::string> asked;
    // The library is one shared instance, so this loader serves each monster made until it is
    // replaced. It captures by reference and notes the path it is asked for.
    EnemyTreeLibrary::Instance().Set([&](const std::string& path) {
        asked.push_back(path);
        return bt::TreeAsset::Parse(R"({"format":"bt/1", "name":"Count", "root":{"type":"Test.CountTicks"}})",
                                    path, tasks);
    });
    CountTicks::ticks = 0;
    constexpr int kTreeMonster = kMonster + 1;
    rig.h.AddMonster(kTreeMonster, {{"ClassName", "EliteEnemy"},
                                    {"AssetName", "Elite_BigMan"},
                                    {"BehaviorType", "2"},
                                    {"MonsterType", "3"},
                                    {"Hp", "100"},
                                    {"ShapeFactor", "1"},
                                    {"Skill", "30011"}});
    auto data = std::make_shared<EnemyData>(kTreeMonster);
    data->Attributes().Init(combattest::Stats(100.f));
    EliteEnemy* elite = rig.Add(data);
    ASSERT_NE(elite, nullptr);
    EXPECT_EQ(asked, std::vector<std::string>{"Assets/GameMain/BehaviorTrees/Elite_BigMan.tree"});
    ASSERT_NE(elite->GetBTree(), nullptr);
    EXPECT_EQ(elite->GetBTree()->ExecutionStatus(), bt::Status::Running) << "given, then started";
    const int before = CountTicks::ticks;
    rig.h.Step(3);
    EXPECT_EQ(CountTicks::ticks - before, 3);
    EnemyTreeLibrary::Instance().Set(nullptr); // its loader holds this test's tasks
}

TEST(SkillEnemyTest, AMonsterCastingSkillsWithoutATreeLogsItsRowAndModelAndStaysOffStage) {
    Rig rig;
    constexpr int kTreeless = kMonster + 2;
    rig.h.AddMonster(kTreeless, {{"ClassName", "EliteEnemy"},
                                 {"AssetName", "Elite_BigMan"},
                                 {"BehaviorType", "0"},
                                 {"MonsterType", "3"},
                                 {"Hp", "100"},
                                 {"ShapeFactor", "1"},
                                 {"Skill", "30011"}});
    engine::MemorySink log;
    // The sink is in place before the monster is added, since the missing tree is logged at its
    // birth.
    engine::ScopedSink sink(log);
    auto data = std::make_shared<EnemyData>(kTreeless);
    data->Attributes().Init(combattest::Stats(100.f));
    EliteEnemy* elite = rig.Add(data);
    ASSERT_NE(elite, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "MonsterBase row 93012: the model Elite_BigMan gives no "
                             "tree for BehaviorType 0"))
        << "the row and the model named";
    rig.h.Step(10);
    EXPECT_FALSE(elite->IsBorn) << "nothing brings it on stage";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "named once, at its birth";
}

} // namespace skillenemytest
} // namespace game
