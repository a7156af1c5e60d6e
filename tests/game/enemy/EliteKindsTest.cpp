// The elite kinds' own mechanics on their shipped models: the big man's car door, the boomer's exploding
// death, the arsonist's fire, the smoker's fog, the witcher's limit, the dust spider's split, the
// priestess's hands and the effects the other kinds' clips show.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "behavior/Composites.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/core/CoroutineManager.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/BattleBossWarningRequestEventArgs.h"
#include "game/enemy/BattleEnemyCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/EliteKinds.h"
#include "game/enemy/SpecialKinds.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/Buff.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/skills/ResidueBase.h"
#include "support/BattleHarness.h"

namespace game {
namespace elitekindstest {

using battletest::BattleHarness;
using battletest::TestMode;

// Row id the rigs use unless a test passes its own. The Rig constructor adds a row under it, built
// from that test's class, asset and skills.
constexpr int kMonster = 93020;

// One battle with its own tables, world and squad, for one test or one case of it. The loops below
// build a new Rig for each case, so effects and residues left by one case are not counted in the
// next.
struct Rig {
    // The row's further cells (a tree's reach, say) come in more.
    Rig(const char* className, const char* asset, const char* skills = "0", const char* attack = "50",
        int monster = kMonster, tabletest::Cells more = {})
        : monster(monster) {
        // merge leaves a key that more already holds, so a caller's cell wins over the default
        // written here: BombRig passes MonsterType 2 and the 3 below is dropped. The merged cells
        // are used only if the table has no row for this monster yet.
        more.merge(tabletest::Cells{{"ClassName", className},
                                    {"AssetName", asset},
                                    {"MonsterType", "3"},
                                    {"Hp", "1000"},
                                    {"Attack", attack},
                                    {"MoveSpeed1", "3"},
                                    {"ShapeFactor", "1"},
                                    {"DamageDistance", "3"},
                                    {"Skill", skills}});
        // A monster the shipped tables hold (a dust spider the split map names) plays as shipped.
        if (!h.tables.Empty<DRMonsterBase>()->HasRow(monster)) h.AddMonster(monster, more);
        // The harness takes ownership of the mode, so the pointer kept here is good for as long as
        // h lives. The squad starts at z = 1, which the bomb distances below count from: 1 + 5
        // puts a bomb 5 units away.
        mode = &h.StartBattle(std::make_unique<TestMode>(), {0.f, 0.f, 1.f});
    }
    // Shows an enemy of class T on the rig's row and puts it into the battle, then runs one frame
    // so that a test meets it after its first update. The result can be null, which is left to the
    // test to assert. splitCount matters to the dust spiders, where 2 is the largest size.
    template <class T> T* Add(float hp = 1000.f, float runSpeed = 3.f, int splitCount = 2) {
        auto data = std::make_shared<EnemyData>(monster);
        data->m_SplitCount = splitCount;
        VOAttributeInfo stats = combattest::Stats(hp, 40.f);
        // The run speed is set on top of the common stats because the big man's test expects the
        // seek speed to be twice it: 3 becomes 6.
        stats.SetFloatValue(AttributeTypeEnum::RUN_SPEED, runSpeed);
        data->Attributes().Init(stats);
        T* enemy = h.AddEnemy<T>(*mode, data);
        h.Step();
        return enemy;
    }
    // The residues of the row shown and still there.
    int Residues(int residueId) {
        int count = 0;
        // A loaded entity may be of any kind, and the cast gives null for those that are no
        // residue. Available() is asked before the data is read, so a residue already hidden is
        // not counted.
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* residue = dynamic_cast<ResidueBase*>(entity->Logic()); residue && residue->Available())
                count += residue->Data()->TypeId == residueId ? 1 : 0;
        return count;
    }
    PlayerSystem* Squad() { return mode->BattleRoleGroup()->GetMainRole(); }
    // A walkable floor of 60 x 60 around the origin, for monsters that seek.
    void Floor() {
        engine::SceneTemplate scene;
        scene.name = "Floor";
        // The polygon reaches 30 units each way, so a squad moved to z = 20 still stands on
        // walkable ground and a monster at the origin has a path to it.
        scene.navigation = nlohmann::json::parse(
            R"({"cellSize":0.5, "agentRadius":0, "areas":[{"area":0, "y":0, "polygon":[[-30,-30],[30,-30],[30,30],[-30,30]]}]})");
        h.engine.GetWorld().LoadScene(scene);
    }
    int monster;
    // A frame of 1/64 s is exact in binary floating point, so frame times add up without drift:
    // Step(64) is one second and Step(32) half of one. The frame counts in the tests rest on this.
    BattleHarness h{1.f / 64.f};
    TestMode* mode = nullptr;
};

// A new hit that passes the defenses, so the HP lost is the damage given unless the kind itself
// changes it. Each call makes its own object, because a kind may write to the hit it gets, as the
// dust spider does with HitEffectId.
std::shared_ptr<DamageInfo> Hit(int damage) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->IgnoreDefenses = true;
    return hit;
}

// A tree that only declares the seek speed, as the big man's does.
std::shared_ptr<const bt::TreeAsset> SeekTree() {
    // Both statics are built on the first call and shared by later ones. The registry comes first
    // because the parse below needs the built-in task types to resolve bt.Sequence.
    static bt::TaskRegistry tasks = [] {
        bt::TaskRegistry r;
        bt::RegisterBuiltInTasks(r);
        return r;
    }();
    // SeekSpeed starts at 0 and the root has no children, so the tree itself does nothing. A value
    // of 6 found in it later can only have been written by the big man.
    static std::shared_ptr<const bt::TreeAsset> asset = bt::TreeAsset::Parse(
        R"({"format":"bt/1","name":"Seek","variables":[{"name":"SeekSpeed","type":"float","value":0}],
            "root":{"type":"bt.Sequence"}})",
        "Seek", tasks);
    return asset;
}

// Traced from 1000 HP: a lowered door lets the full 100 through (900), a raised one takes 40 of it
// (840), lowered again it costs 100 (740), raised again 60 (680).
TEST(EliteKindsTest, TheBigMansRaisedDoorTakesItsShareOfEachHitItMeetsRaisedAndNoneOnceLowered) {
    Rig rig("Elite_BigMan", "Elite_BigMan");
    auto* man = rig.Add<Elite_BigMan>();
    ASSERT_NE(man, nullptr);
    EXPECT_FLOAT_EQ(man->CachedTransform().LocalScale().x, 1.5f);
    man->ShieldVisible(false);
    // The HP stays above 500 through all four steps. At half HP the door is lost, as the next test
    // shows, and the last step could then no longer raise it.
    const struct {
        bool raised;
        int hpAfter;
    } steps[] = {{false, 900}, {true, 840}, {false, 740}, {true, 680}};
    for (const auto& step : steps) {
        if (step.raised)
            man->OpenShield();
        else
            man->ShieldVisible(false);
        man->ApplyDamage(Hit(100));
        EXPECT_EQ(man->CurHp(), step.hpAfter) << (step.raised ? "raised" : "lowered");
    }
}

TEST(EliteKindsTest, TheBigMansDoorLooksWornFromSeventyPercentAndIsLostAtHalfWithTheSeekSpeedDoubled) {
    Rig rig("Elite_BigMan", "Elite_BigMan");
    auto* man = rig.Add<Elite_BigMan>(1000.f, 3.f);
    // The test tree replaces the one the man was shown with, so that SeekSpeed is there to be
    // written and no task of a shipped tree moves the door in between.
    man->GetBTree()->SetTree(SeekTree());
    ASSERT_TRUE(man->FullShield() != nullptr && man->HalfShield() != nullptr);
    EXPECT_TRUE(man->FullShield()->Enabled());
    EXPECT_FALSE(man->HalfShield()->Enabled());
    // ConsumeHP takes HP without a hit, so the door has no share in it and 1000 falls to 700
    // exactly. The hit of 10 that follows is what brings the HP below the mark.
    man->ConsumeHP(300); // exactly 70 %
    // Finding a target outside a wander (the false) raises the door, which the next line asserts.
    // The wear below is thus tested on a raised door.
    man->FindTarget(&rig.mode->BattleRoleGroup()->GetMainRole()->GetGameObject(), false);
    ASSERT_TRUE(man->IsShieldRaised());
    man->ApplyDamage(Hit(10));
    EXPECT_TRUE(man->IsHalfWorn());
    EXPECT_TRUE(man->HalfShield()->Enabled());
    EXPECT_FALSE(man->FullShield()->Enabled());
    EXPECT_TRUE(man->IsBeShield());

    // The amount is worked out from the HP at hand because the raised door kept part of the last
    // hit. This lands on 500 whatever that part was.
    man->ConsumeHP(man->CurHp() - 500); // exactly 50 %
    ASSERT_EQ(man->CurHp(), 500) << "the door's share is the hit's alone";
    man->ApplyDamage(Hit(10));
    EXPECT_FALSE(man->IsBeShield());
    EXPECT_FALSE(man->IsShieldRaised());
    // Losing the door writes twice the run speed into the tree's variable: 2 x 3 = 6.
    EXPECT_FLOAT_EQ(man->GetBTree()->GetVariable<float>("SeekSpeed"), 6.f);
    man->OpenShield();
    EXPECT_FALSE(man->IsShieldRaised()) << "a lost door stays down";
    const int before = man->CurHp();
    // With the door gone the full 100 comes off, where a raised door would have let 60 through.
    man->ApplyDamage(Hit(100));
    EXPECT_EQ(man->CurHp(), before - 100);
}

TEST(EliteKindsTest, TheBigMansDoorGoesDownForEverySkill) {
    Rig rig("Elite_BigMan", "Elite_BigMan", "30011");
    auto* man = rig.Add<Elite_BigMan>();
    man->OpenShield();
    ASSERT_TRUE(man->IsShieldRaised());
    man->GetSkillManager()->GetSkillDataByID(30011)->Number = 6.f;
    // No frame is stepped between the call and the check below, so it is UseSkill itself that
    // lowers the door and not a later update.
    EXPECT_FLOAT_EQ(man->UseSkill(30011, {}, "Skill_1"), 1.25f);
    EXPECT_FALSE(man->IsShieldRaised());
}

TEST(EliteKindsTest, ABoomerWhoseExplosionIsReadyDiesOnItsExplosionClipAndBlastsTheSquad) {
    // Skill 30042 in the list is what makes the explosion available. With the default list of "0"
    // the boomer dies the common way, as the next test shows.
    Rig rig("Elite_Boomer", "Elite_Boomer", "30042");
    auto* boomer = rig.Add<Elite_Boomer>();
    ASSERT_NE(boomer, nullptr);
    PlayerSystem* squad = rig.mode->BattleRoleGroup()->GetMainRole();
    const int squadHp = squad->CurHp();
    // 5000 is far beyond the 1000 HP, so one hit kills. The boomer then enters its special death
    // with the clip's full 1.6 s still to run, since no frame has passed.
    boomer->ApplyDamage(Hit(5000));
    EXPECT_TRUE(boomer->IsSpecialDying());
    EXPECT_FLOAT_EQ(boomer->Skill2TimeLeft(), 1.6f);
    // The clip's event is sent by hand, so the blast comes now and not 1.2 s into the clip. The
    // frame after it lets the hide take hold and the effects show.
    boomer->PlayEffect_Event("Skill_2");
    rig.h.Step();
    EXPECT_FALSE(boomer->Available()) << "hidden by its explosion";
    // trunc(200 x 0.01 x 50), to which the squad's own damage formula adds 0 to 5.
    EXPECT_GE(squadHp - squad->CurHp(), 100);
    EXPECT_LE(squadHp - squad->CurHp(), 105);
    int rings = 0;
    for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
        if (auto* residue = dynamic_cast<ResidueBase*>(entity->Logic()); residue && residue->Available())
            rings += residue->Data()->TypeId == 2006 ? 1 : 0;
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(rig.h.EffectsOf(300131).size(), 1u);
    EXPECT_EQ(rig.h.EffectsOf(300133).size(), 1u);
}

// An exploding boomer's tree plays its explosion clip, whose event at 1.2 s blasts and hides it; a body
// whose clip never gets there (its tree stopped) goes once the clip's 1.6 s have passed, unexploded.
TEST(EliteKindsTest,
     ABoomerWithoutItsExplosionSkillDiesTheCommonWayAndAnExplodingOneGoesAtItsClipsBlastOrEnd) {
    {
        Rig rig("Elite_Boomer", "Elite_Boomer");
        auto* boomer = rig.Add<Elite_Boomer>();
        boomer->ApplyDamage(Hit(5000));
        EXPECT_FALSE(boomer->IsSpecialDying());
        EXPECT_TRUE(boomer->IsDeaded());
    }
    // Each case stops just short of the expected end and then runs 4 frames past it: 76 + 4 = 80
    // frames is 1.25 s, beyond the blast at 1.2 s, and 100 + 4 = 104 is 1.625 s, beyond the clip's
    // 1.6 s.
    const struct {
        bool treeRuns;
        int framesKept; // at 1/64 s: to 1.1875 s and 1.5625 s
        int blasts;
    } cases[] = {{true, 76, 1}, {false, 100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.treeRuns ? "the tree plays the clip" : "the tree stopped");
        Rig rig("Elite_Boomer", "Elite_Boomer", "30042");
        auto* boomer = rig.Add<Elite_Boomer>();
        // With the tree disabled nobody starts the explosion clip, so its event cannot come and
        // the body's time limit is the one way left for it to go.
        if (!c.treeRuns) boomer->GetBTree()->Disable();
        boomer->ApplyDamage(Hit(5000));
        rig.h.Step(c.framesKept);
        EXPECT_TRUE(boomer->Available());
        rig.h.Step(4);
        EXPECT_FALSE(boomer->Available());
        // The blast's effect shows a frame after it is asked for, so one more frame runs before
        // the count.
        rig.h.Step();
        EXPECT_EQ(rig.h.EffectsOf(300131).size(), static_cast<size_t>(c.blasts));
    }
}

// A boomer's body goes back to the pool in the middle of its explosion clip (its 1.6 s ran out first). The
// next boomer shown on that body, still waiting to be put into play, starts from the body's first state:
// the previous boomer's explosion does not go off on it and hide it before it was ever counted in play.
TEST(EliteKindsTest, ABoomerShownOnABodyHiddenMidExplosionDoesNotExplodeWhileItWaits) {
    Rig rig("Elite_Boomer", "Elite_Boomer", "30042");
    auto* first = rig.Add<Elite_Boomer>();
    ASSERT_NE(first, nullptr);
    engine::Animator* body = first->GetAnimator();
    ASSERT_NE(body, nullptr);
    body->Play("Skill_2", 0, 0.5f); // 0.8 s in, 0.4 s before the blast
    // The body is hidden while its animator is still in Skill_2, and the frame after lets it go
    // back to the pool in that state.
    first->HideSelf(true);
    rig.h.Step();
    auto data = std::make_shared<EnemyData>(rig.monster);
    data->Attributes().Init(combattest::Stats(1000.f, 40.f));
    // Shown through the harness and not through Add, so the boomer is not put into play. That is
    // the waiting state this test is about.
    auto* next = rig.h.Show<Elite_Boomer>(data);
    // The test proves something only if the pool hands back the same object. On a fresh one there
    // would be no old clip to carry over.
    ASSERT_EQ(next, first) << "the hidden body is reused";
    EXPECT_NE(next->GetAnimator()->CurrentState(), "Skill_2");
    // 64 frames are 1 s, well past the 0.4 s that the old clip still had before its blast, so a
    // clip left running would have gone off by now.
    rig.h.Step(64);
    EXPECT_TRUE(next->Available()) << "still waiting to be put into play";
    EXPECT_TRUE(rig.h.EffectsOf(300131).empty());
}

// The boomer's shipped tree casts from its skill list, which holds its explosion too: the explosion is
// never picked while it lives, so it is ready when the boomer dies.
TEST(EliteKindsTest, ABoomersTreeCastsItsOtherSkillBesideTheSquadAndKeepsTheExplosionForItsDeath) {
    Rig rig("Elite_Boomer", "Elite_Boomer", "30042,30100", "50", kMonster,
            {{"AttackDistance", "2"}, {"SensingRange", "15"}});
    auto* boomer = rig.Add<Elite_Boomer>();
    ASSERT_NE(boomer, nullptr);
    ASSERT_NE(boomer->GetBTree()->Tree(), nullptr) << "the boomer's tree";
    // The tally is static and outlives a test, so it is cleared before the casts that count and
    // again at the end for whichever test runs next.
    EnemySkillTally::Reset();
    rig.h.Step(64 * 4);
    const auto& casts = EnemySkillTally::All();
    ASSERT_TRUE(casts.contains(30100)) << "the squad stands within both skills' reach";
    EXPECT_GE(casts.at(30100).casts, 1);
    EXPECT_FALSE(casts.contains(30042));
    // The explosion is still usable after four seconds of casting. The special death depends on
    // this, as the hit below shows.
    EXPECT_TRUE(boomer->GetSkillManager()->IsCanUsedSkill(30042, 0.f));
    boomer->ApplyDamage(Hit(5000));
    EXPECT_TRUE(boomer->IsSpecialDying());
    // The dying boomer tells its tree through this variable which clip to play, and the tree's
    // death branch then brings the clip's blast event.
    EXPECT_EQ(boomer->GetBTree()->GetVariable<std::string>("DieAnimName"), "Skill_2");
    EnemySkillTally::Reset();
}

// A monster born beyond its tree's sight (15) of a squad that stands still idles until the battle has run
// 30 s, then comes for the squad all the same.
TEST(EliteKindsTest, AMonsterBornBeyondItsSightComesForTheSquadOnceTheBattleHasRunThirtySeconds) {
    // A template lambda, so both kinds run through the same steps. The kind cannot be deduced from
    // the arguments, hence the explicit operator() calls below. A failed ASSERT leaves the lambda
    // only, and the next kind is still tested.
    auto check = [&]<class T>(const char* className, const char* asset) {
        SCOPED_TRACE(className);
        Rig rig(className, asset, "0", "50", kMonster, {{"AttackDistance", "2"}, {"SensingRange", "15"}});
        BattleTimerManager& clock = BattleTimerManager::Instance();
        clock.Init();
        clock.StartPassTime();
        // The clock is a singleton that other tests use too. The destructor resets it even when an
        // ASSERT returns early.
        struct Reset {
            ~Reset() {
                BattleTimerManager::Instance().Init(); // the clock back to 0 for the next test
                BattleTimerManager::Instance().Clear();
            }
        } reset;
        rig.Floor();
        T* monster = rig.Add<T>();
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(monster->GetBTree()->Tree(), nullptr) << "the shipped tree of its kind";
        engine::Transform& squad = rig.Squad()->GetGameObject().GetTransform();
        // 20 units away is beyond the SensingRange of 15, so the monster cannot start by sight.
        squad.SetPosition({0.f, 0.f, 20.f});
        auto away = [&] { return (squad.Position() - monster->CachedTransform().Position()).Magnitude(); };
        rig.h.Step(64 * 3);
        EXPECT_NEAR(away(), 20.f, 0.1f) << "out of sight before 30 s: it idles";
        // The clock is moved on 30 s in one call, which spares 1920 frames. The battle itself has
        // run only a few seconds.
        clock.Update(30.f, 30.f);
        rig.h.Step(64 * 3);
        // At a run speed of 3 the monster can cover about 9 units in these 3 s, from 20 down to
        // 11, so 15 leaves it time to turn and get going.
        EXPECT_LT(away(), 15.f) << "it seeks the squad after 30 s";
    };
    check.template operator()<Elite_Boomer>("Elite_Boomer", "Elite_Boomer");
    check.template operator()<Special_Juggernaut>("Special_Juggernaut", "Special_Juggernaut_01");
}

TEST(EliteKindsTest, AnArsonistLeavesFireOnlyWhileBurningAndExplodesAtDeathEitherWay) {
    for (bool burning : {false, true}) {
        Rig rig("Elite_Arsonist", "Elite_Arsonist");
        auto* arsonist = rig.Add<Elite_Arsonist>();
        ASSERT_NE(arsonist, nullptr);
        // The flag is set directly, so the same clip event is tried with and without the burning
        // and nothing else differs between the two runs.
        arsonist->isSelfCombustion = burning;
        arsonist->PlayEffect_Event("AddResidue");
        rig.h.Step();
        EXPECT_EQ(rig.Residues(Elite_Arsonist::FireResidue), burning ? 1 : 0);
        EXPECT_EQ(rig.h.EffectsOf(300204).size(), burning ? 1u : 0u);
        // Read just before the killing hit, so HP that the fire may have cost earlier is not taken
        // for the blast's.
        const int squadHp = rig.Squad()->CurHp();
        arsonist->ApplyDamage(Hit(5000));
        rig.h.Step();
        EXPECT_EQ(rig.h.EffectsOf(400121).size(), 1u) << "burning " << burning;
        EXPECT_LT(rig.Squad()->CurHp(), squadHp) << "the blast reaches the squad within its damage distance";
        EXPECT_FALSE(arsonist->Available()) << "the body goes at once";
    }
}

TEST(EliteKindsTest, ASmokerInItsFogPhaseMayUseNoSkillAndLeavesFogEachTimeASecondHasPassed) {
    Rig rig("Elite_Smoker", "Elite_Smoker");
    auto* smoker = rig.Add<Elite_Smoker>();
    ASSERT_NE(smoker, nullptr);
    EXPECT_FLOAT_EQ(smoker->CachedTransform().LocalScale().x, 1.2f);
    // Two seconds outside the phase would be enough for two fogs if the timer ran without it.
    rig.h.Step(128);
    EXPECT_EQ(rig.Residues(Elite_Smoker::FogResidue), 0) << "no fog before the phase";
    smoker->StartSkillOne(3.f);
    EXPECT_FALSE(smoker->IsCanUsedSkill);
    // Frames counted from the start of the phase: 66 is 1.03 s with one fog, 66 + 65 = 131 is 2.05
    // s with two, and 131 + 63 = 194 is 3.03 s, just past the phase's 3 s.
    rig.h.Step(66); // just over 1 s, and the frame the fog shows in
    EXPECT_EQ(rig.Residues(Elite_Smoker::FogResidue), 1);
    rig.h.Step(65);
    EXPECT_EQ(rig.Residues(Elite_Smoker::FogResidue), 2);
    EXPECT_FALSE(smoker->IsCanUsedSkill);
    rig.h.Step(63);
    EXPECT_TRUE(smoker->IsCanUsedSkill) << "the phase is over at 3 s";
}

// The team in use set for a test's life: two heroes, whom the squad stands for as one role.
struct TwoHeroTeam {
    // The team is changed in place through a reference into the role manager. team is declared
    // before saved, so the reference is bound before saved copies through it, and the body
    // overwrites the team only after that copy.
    TwoHeroTeam() : team(const_cast<std::vector<int>&>(NewRoleManager::Instance().GetTeam(0))), saved(team) {
        team = {1001, 1002};
    }
    // Runs on an early return from a failed ASSERT as well, so later tests find the team as it
    // was.
    ~TwoHeroTeam() { team = saved; }
    std::vector<int>& team;
    std::vector<int> saved;
};

TEST(EliteKindsTest, AWitcherWhoseLimitIsReadyLaysItsBuffOnTheSquadOnceAndLiftsItAtDeath) {
    // Declared outside the loop, so each rig's squad starts with two heroes and the old team
    // returns after the last rig is gone.
    TwoHeroTeam team;
    for (bool ready : {true, false}) {
        Rig rig("Elite_Witcher", "Elite_Witcher", ready ? "30053" : "0");
        auto* witcher = rig.Add<Elite_Witcher>();
        ASSERT_NE(witcher, nullptr);
        auto limited = [&rig] {
            for (const auto& buff : rig.Squad()->GetBattleBuffManager()->Buffs())
                if (buff->BuffId() == 30053) return true;
            return false;
        };
        EXPECT_EQ(limited(), ready);
        // Two heroes stand behind the squad, yet the count is 1: the buff is laid per role and not
        // per hero.
        EXPECT_EQ(witcher->LimitedRoles(), ready ? 1u : 0u) << "the squad is one role, limited once";
        witcher->ApplyDamage(Hit(5000));
        rig.h.Step();
        EXPECT_FALSE(limited());
    }
}

// Records what a dying spider asks of the battle: the children to create, the change in the kill
// target and the boss warnings. It must be built before the killing hit, and it must stay where it
// was built, since its handlers hold its address.
struct SplitWatch {
    explicit SplitWatch(Rig& rig) {
        rig.h.events->Subscribe(
            BattleEnemyCreateRequestEventArgs::EventId(),
            fw::EventHandler::Bind(this, "split", [this](void*, const fw::GameEventArgs& e) {
                // The shared pointer keeps the child's data readable after the event is over.
                children.push_back(static_cast<const BattleEnemyCreateRequestEventArgs&>(e).EnemyData);
            }));
        rig.h.events->Subscribe(
            BattleEnemyTargetNumUpdateRequestEventArgs::EventId(),
            fw::EventHandler::Bind(this, "target", [this](void*, const fw::GameEventArgs& e) {
                // The changes are summed, so a total of 2 stands for one request of 2 as well as
                // for two requests of 1.
                targets += static_cast<const BattleEnemyTargetNumUpdateRequestEventArgs&>(e).ChangeNumber;
            }));
        rig.h.events->Subscribe(
            BattleBossWarningRequestEventArgs::EventId(),
            fw::EventHandler::Bind(this, "warning", [this](void*, const fw::GameEventArgs& e) {
                warnings.push_back(static_cast<const BattleBossWarningRequestEventArgs&>(e).MonsterId);
            }));
    }
    std::vector<std::shared_ptr<EnemyData>> children;
    int targets = 0;
    std::vector<int> warnings;
};

// The split goes down a chain of rows: 32010 gives 20200 here, and the test at the end of the file
// takes 20200 on to 20100.
constexpr int kSpider = 32010;
constexpr int kSpiderChild = 20200;

Rig SpiderRig(const char* skills) {
    // The Rig is returned straight from the expression, so it is built in the caller's variable
    // without a move and pointers into it stay good.
    return Rig("Elite_DustSpider", "Elite_DustSpider", skills, "50", kSpider);
}

TEST(EliteKindsTest, ADustSpiderSplitsIntoTwoChildrenAtHalfItsHpAtOneSharedPointAndRaisesTheTargetByTwo) {
    Rig rig("Elite_DustSpider", "Elite_DustSpider", "30061,30062", "50", kSpider);
    SplitWatch watch(rig);
    // The odd 1001 shows the rounding: half of it is 500.5 and each child gets 500.
    auto* spider = rig.Add<Elite_DustSpider>(1001.f);
    ASSERT_NE(spider, nullptr);
    // The handle is taken before the death because the pool may give the same object to a child.
    // It tells this showing of the spider from a later one, which the raw pointer cannot.
    const fw::EntityHandle<Elite_DustSpider> body(spider);
    spider->ApplyDamage(Hit(5000));
    rig.h.Step();
    ASSERT_EQ(watch.children.size(), 2u);
    // The expected HP goes through the same constructor as a child's, so the battle's difficulty
    // changes both alike and the test needs no fixed number.
    const EnemyData half(kSpiderChild, 500, 500); // 1001 / 2, then the battle's difficulty
    for (const auto& child : watch.children) {
        EXPECT_EQ(child->MonsterId(), kSpiderChild);
        EXPECT_FLOAT_EQ(child->Attributes().GetMaxHP(), half.Attributes().GetMaxHP());
        EXPECT_EQ(child->m_SplitCount, 1);
        EXPECT_EQ(child->m_BronType, EnemyBronType::SPLITOUT);
        EXPECT_EQ(child->m_BeCreateType, EnemyBeCreateType::TRIGGER);
    }
    EXPECT_EQ(watch.children[0]->Position, watch.children[1]->Position);
    EXPECT_EQ(watch.targets, 2);
    EXPECT_EQ(rig.Residues(2006), 1) << "the largest spider's burst";
    EXPECT_EQ(rig.h.EffectsOf(300140).size(), 1u);
    EXPECT_EQ(rig.h.EffectsOf(300141).size(), 1u);
    rig.h.Step();
    EXPECT_FALSE(body.IsAlive()) << "a spider that can split leaves no body";
    // The children, shown from the pool (one of them on the spider's own object), come on stage.
    int children = 0;
    // The children are of the special kind and not the elite one, so the cast passes over other
    // entities. The row id then rules out special spiders that did not come from this split.
    for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
        if (auto* child = dynamic_cast<Special_DustSpider*>(entity->Logic());
            child != nullptr && child->Available() && child->MonsterId() == kSpiderChild) {
            // Coming into play is the moment a warning could be raised, so the children are added
            // by hand and a frame runs before the warnings are counted.
            rig.mode->Enemies().AddEnemy(child);
            ++children;
        }
    rig.h.Step();
    EXPECT_EQ(children, 2);
    EXPECT_EQ(std::count(watch.warnings.begin(), watch.warnings.end(), kSpiderChild), 0)
        << "a child of a split raises no warning";
}

TEST(EliteKindsTest,
     TheSmallestDustSpiderKeepsItsBodyAndLeavesTheSmallRingAndOneWithoutItsSplitSkillMakesNoChildren) {
    {
        Rig rig = SpiderRig("30061,30062");
        SplitWatch watch(rig);
        // Split count 0 is the smallest size. The split skill is in the list, so the size alone
        // keeps it from splitting.
        auto* spider = rig.Add<Elite_DustSpider>(1000.f, 3.f, 0);
        spider->ApplyDamage(Hit(5000));
        rig.h.Step();
        EXPECT_TRUE(watch.children.empty()) << "size 0 does not split";
        EXPECT_EQ(rig.Residues(2008), 1);
        EXPECT_TRUE(spider->Available()) << "the smallest keeps its body for the common death";
    }
    // The reverse case: the spider has the default split count of 2, but 30061 is missing from its
    // skills. It asks for no children and no change of the target, yet it still bursts and its
    // body goes.
    Rig rig = SpiderRig("30062");
    SplitWatch watch(rig);
    auto* spider = rig.Add<Elite_DustSpider>();
    spider->ApplyDamage(Hit(5000));
    rig.h.Step();
    EXPECT_TRUE(watch.children.empty());
    EXPECT_EQ(watch.targets, 0);
    EXPECT_TRUE(rig.h.EffectsOf(300140).empty()) << "no split effect without the split";
    EXPECT_EQ(rig.h.EffectsOf(300141).size(), 1u) << "it still bursts";
    EXPECT_FALSE(spider->Available());
}

TEST(EliteKindsTest, AboutOneInFiveOfADustSpidersSparkHitsShowsNoSpark) {
    Rig rig = SpiderRig("0");
    // HP far beyond what 1000 hits of 1 could take, so the spider cannot die partway through the
    // count.
    auto* spider = rig.Add<Elite_DustSpider>(1.0e9f);
    // A fixed seed makes the run repeatable, so the bounds below cannot fail by chance from one
    // run to the next.
    engine::Random::Seed(42);
    int dropped = 0;
    for (int i = 0; i < 1000; ++i) {
        auto hit = Hit(1);
        // The two spark ids take turns, and each hit must come out either without an effect or
        // with 20011.
        hit->HitEffectId = i % 2 == 0 ? 20010 : 20003;
        spider->OnHit(hit);
        EXPECT_TRUE(hit->HitEffectId == 0 || hit->HitEffectId == 20011) << hit->HitEffectId;
        dropped += hit->HitEffectId == 0 ? 1 : 0;
    }
    // One in five of 1000 is 200, with a standard deviation of about 12.6. The bounds of 170 and
    // 230 therefore allow some 2.4 deviations each way.
    EXPECT_GE(dropped, 170);
    EXPECT_LE(dropped, 230);
}

TEST(EliteKindsTest, ADustSpiderIsSizedByItsSplitCount) {
    // The agent's radius doubles with each size, 0.175, 0.35 and 0.7. The model's scale does not
    // follow it: the smallest has a model of its own, enlarged 2.5 times.
    const struct {
        int splitCount;
        float agentRadius;
        float modelScale;
        const char* model;
    } cases[] = {{0, 0.175f, 2.5f, "Elite_DustSpider_01_1_lod1"},
                 {1, 0.35f, 1.f, "Elite_DustSpider_01_2_lod1"},
                 {2, 0.7f, 1.f, "Elite_DustSpider_01_lod1"}};
    for (const auto& c : cases) {
        Rig rig = SpiderRig("0");
        auto* spider = rig.Add<Elite_DustSpider>(1000.f, 3.f, c.splitCount);
        EXPECT_FLOAT_EQ(spider->GetNavMeshAgent()->Radius(), c.agentRadius);
        engine::Transform* all = CustomExtension::FindChildByName(&spider->CachedTransform(), "All");
        ASSERT_NE(all, nullptr);
        EXPECT_FLOAT_EQ(all->LocalScale().x, c.modelScale);
        // The size variants lie side by side under "All". Each must be active exactly when it is
        // the case's model, so a variant left on from another size fails too.
        for (engine::Transform* model : all->Children())
            EXPECT_EQ(model->GetGameObject().ActiveSelf(), model->GetGameObject().Name() == c.model)
                << "split count " << c.splitCount << ", " << model->GetGameObject().Name();
    }
}

TEST(EliteKindsTest, APriestessGlowsForEachMappedSkillAndSkipsASkillWithoutAClip) {
    Rig rig("Elite_Priestess", "Elite_Priestess", "30100,30103,30011");
    auto* priestess = rig.Add<Elite_Priestess>();
    ASSERT_NE(priestess, nullptr);
    rig.h.Step(4); // the glows load
    ASSERT_NE(priestess->RightGlow(), nullptr) << "Skill_1 glows on the right hand";
    ASSERT_NE(priestess->LeftGlow(), nullptr) << "Skill_4 glows on the left hand";
    // The glows are loaded by now but tied to the renderer: showing it is what sets them playing.
    priestess->ShowRenderer(true);
    EXPECT_TRUE(priestess->LeftGlow()->IsPlaying());
    // The cast's event puts out the glow on the casting hand and shows the cast effect. The
    // Skill_4_1 event below lights the same glow again, with no frame needed in between.
    priestess->PlayEffect_Event("Skill_4");
    rig.h.Step();
    EXPECT_FALSE(priestess->LeftGlow()->GetGameObject().ActiveSelf());
    EXPECT_EQ(rig.h.EffectsOf(300174).size(), 1u) << "the cast mapped to Skill_4_1";
    priestess->PlayEffect_Event("Skill_4_1");
    EXPECT_TRUE(priestess->LeftGlow()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(priestess->LeftGlow()->IsPlaying());
    priestess->PlayEffect_Event("Skill_1");
    EXPECT_FALSE(priestess->RightGlow()->GetGameObject().ActiveSelf());
}

// The effects the simpler kinds' clips call for: each event and the effects that show.
struct ClipEffects {
    const char* clip;
    std::vector<int> effects;
};

// Plays each clip event on a fresh enemy and checks both sides: the effects listed must show once
// each, and the others known here must not show. The kind's name serves as class and asset alike.
template <class Kind> void ExpectClipEffects(const char* kind, const std::vector<ClipEffects>& cases) {
    for (const ClipEffects& c : cases) {
        Rig rig(kind, kind);
        auto* elite = rig.Add<Kind>();
        ASSERT_NE(elite, nullptr);
        elite->PlayEffect_Event(c.clip);
        rig.h.Step();
        for (int effect : c.effects)
            EXPECT_EQ(rig.h.EffectsOf(effect).size(), 1u) << kind << " " << c.clip << " " << effect;
        // Holds the effects named by the cases of all three kinds, plus 300151, which no case
        // expects. A clip that shows another clip's or another kind's effect is caught this way.
        for (int other : {300101, 300102, 300104, 300106, 300120, 300121, 300122, 300150, 300151}) {
            if (std::find(c.effects.begin(), c.effects.end(), other) == c.effects.end()) {
                EXPECT_TRUE(rig.h.EffectsOf(other).empty()) << kind << " " << c.clip << " " << other;
            }
        }
    }
}

// Skill_9 stands for an event the kind has no effect for: its empty list demands that none of the
// known effects appear.
TEST(EliteKindsTest, TheClipsOfTheHunterTheMechManAndTheTankShowTheirEffects) {
    ExpectClipEffects<Elite_Hunter>("Elite_Hunter", {{"Skill_1_1", {300120}},
                                                     {"Skill_1_3", {300120}},
                                                     {"Skill_2", {300121}},
                                                     {"Skill_2(1)", {300122}},
                                                     {"Skill_9", {}}});
    ExpectClipEffects<Elite_MechMan>("Elite_MechMan", {{"Skill_1", {300150}}, {"Skill_9", {}}});
    ExpectClipEffects<Elite_Tank>(
        "Elite_Tank",
        {{"Skill_1", {300101}}, {"Skill_1(1)", {300106}}, {"Skill_2", {300102, 300104}}, {"Skill_9", {}}});
}

TEST(EliteKindsTest, AnAddedAnimationEventFiresOnceAtItsShareOfTheClipAndCleaningRemovesEveryEvent) {
    Rig rig("Elite_Tank", "Elite_Tank");
    auto* tank = rig.Add<Elite_Tank>();
    engine::Animator* animator = tank->GetAnimator();
    ASSERT_NE(animator, nullptr);
    // The fourth argument is a share of the clip and not a time: 0.5 is stored as 0.8 s on this
    // clip of 1.6 s.
    EXPECT_TRUE(tank->AddAnimationEvent(animator, "Skill_2", "PlayEffect_Event", 0.5f, 0, 0.f, ""));
    EXPECT_FALSE(tank->AddAnimationEvent(animator, "Skill_2", "PlayEffect_Event", 0.5f, 0, 0.f, ""))
        << "the same event once";
    // A clip name the animator does not have is refused with false and adds nothing.
    EXPECT_FALSE(tank->AddAnimationEvent(animator, "Skill_9", "PlayEffect_Event", 0.5f, 0, 0.f, ""));
    const engine::AnimationClipInfo* clip = animator->Controller()->FindClip("Skill_2");
    // One event came with the clip and one was added. The refused repeat has left no third.
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_FLOAT_EQ(clip->events.back().time, 0.8f);
    EXPECT_EQ(clip->events.back().stringValue, "Skill_2") << "an empty text becomes the clip's name";
    tank->CleanAllEvent();
    for (const engine::AnimationClipInfo& c : animator->Clips())
        EXPECT_TRUE(c.events.empty()) << c.name;
    // Another tank's clips keep theirs.
    auto* other = rig.Add<Elite_Tank>();
    // This tank is shown after the cleaning, so had the events been stripped from clips the tanks
    // share, they would be missing here.
    EXPECT_FALSE(other->GetAnimator()->Controller()->FindClip("Skill_2")->events.empty());
}

// ---- The bombs and the dust spider ----

constexpr int kBomb = 93030;
constexpr int kFreezeBuff = 93101;   // type 2
constexpr int kTimeStopBuff = 93104; // type 19

// A special kind on stage and in play, as its tree's birth step leaves it.
template <class T> T* OnStage(Rig& rig, float hp = 1000.f) {
    // Add leaves the enemy inactive for its tree's birth step to finish. The two calls below do
    // that step's work, so a test can start without waiting for a tree. A null goes back to the
    // test to assert.
    T* enemy = rig.Add<T>(hp);
    if (enemy == nullptr) return nullptr;
    enemy->SetActive(true);
    enemy->ShowRenderer(true);
    return enemy;
}

// Runs a bomb class on the Special_Dog_01 asset, which is enough for the tests that drive the bomb
// by direct calls. The test of the shipped trees below names the bombs' own assets.
Rig BombRig(const char* className, const char* skills = "20021") {
    return Rig(className, "Special_Dog_01", skills, "50", kBomb, {{"MonsterType", "2"}});
}

// Must run before a test calls AddBuff with these ids, since it adds their rows. The 100 s length
// outlasts the frames a test runs, so a buff ends only when the test removes it.
void AddControlBuffs(Rig& rig) {
    for (auto [id, type] : {std::pair{kFreezeBuff, 2}, std::pair{kTimeStopBuff, 19}})
        rig.h.tables.Add<DRBuff>(id, {{"BuffType", std::to_string(type)},
                                      {"BuffSec", "100"},
                                      {"BuffFigureList", "0"},
                                      {"BuffCategory", "DEBUFF"}});
}

// A find while wandering lights nothing; the first find outside a wander lights the fuse and its flame;
// later finds change nothing.
TEST(BombKindsTest, ABombShellsFuseStartsAtItsFirstFindOutsideAWanderOnly) {
    Rig rig = BombRig("Special_BombShell");
    auto* bomb = OnStage<Special_BombShell>(rig);
    ASSERT_NE(bomb, nullptr);
    engine::GameObject& squad = rig.Squad()->GetGameObject();
    // The second argument says whether the find comes during a wander. True here must leave the
    // fuse unlit, and the two calls with false below light it once.
    bomb->FindTarget(&squad, true);
    rig.h.Step();
    EXPECT_FALSE(bomb->IsFuseStarted());
    EXPECT_TRUE(rig.h.EffectsOf(400122).empty());
    EXPECT_EQ(rig.h.EffectsOf(400125).size(), 1u) << "the idle glow from the show";
    bomb->FindTarget(&squad, false);
    bomb->FindTarget(&squad, false);
    rig.h.Step();
    EXPECT_TRUE(bomb->IsFuseStarted());
    EXPECT_EQ(rig.h.EffectsOf(400122).size(), 1u);
}

// A target found far away: the bomb goes off 18.3 s later where it stands, without a warning, and the
// squad out of its reach is not hurt.
TEST(BombKindsTest, ABombShellWithAFarTargetGoesOffWhereItStandsEighteenPointThreeSecondsLater) {
    Rig rig = BombRig("Special_BombShell");
    auto* bomb = OnStage<Special_BombShell>(rig);
    ASSERT_NE(bomb, nullptr);
    // 19 units from the squad at z = 1, so neither the warning distance of 6 nor the blast can
    // reach it.
    bomb->CachedTransform().SetPosition({0.f, 0.f, 20.f});
    const int hp = rig.Squad()->CurHp();
    bomb->FindTarget(&rig.Squad()->GetGameObject(), false);
    int frames = 0;
    // The cap of 25 s makes a fuse that does not fire fail the check below, where the loop would
    // otherwise not end.
    while (bomb->Available() && frames < 64 * 25) {
        rig.h.Step();
        ++frames;
    }
    // 18.3 s is about 1171 frames. The two frames of tolerance cover the rounding to whole frames
    // at the start and the end.
    EXPECT_NEAR(static_cast<float>(frames) / 64.f, 18.3f, 2.f / 64.f);
    EXPECT_FALSE(bomb->IsWarningShown());
    rig.h.Step();
    const auto blasts = rig.h.EffectsOf(400121);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0]->CachedTransform().Position().z, 20.f, 0.01f);
    EXPECT_EQ(rig.Squad()->CurHp(), hp);
}

// The warning shows once the target is within 6 units, and not while the bomb is frozen or time-stopped.
TEST(BombKindsTest, ABombShellWarnsWithinSixUnitsUnlessFrozenOrTimeStopped) {
    struct Case {
        float distance;
        int buff;
        bool warned;
    };
    for (const Case& c : {Case{5.f, 0, true}, Case{5.f, kFreezeBuff, false}, Case{5.f, kTimeStopBuff, false},
                          Case{7.f, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.distance) + " " + std::to_string(c.buff));
        Rig rig = BombRig("Special_BombShell");
        AddControlBuffs(rig);
        auto* bomb = OnStage<Special_BombShell>(rig);
        ASSERT_NE(bomb, nullptr);
        bomb->CachedTransform().SetPosition({0.f, 0.f, 1.f + c.distance});
        // The buff is laid before the find, so it is already in force on the first frame that
        // could show the warning.
        if (c.buff != 0) bomb->AddBuff(nullptr, c.buff, 100.f);
        bomb->FindTarget(&rig.Squad()->GetGameObject(), false);
        rig.h.Step(10);
        EXPECT_EQ(bomb->IsWarningShown(), c.warned);
    }
}

// Killed before its time it explodes at once on the squad beside it, a hit of its skill row's; the fuse
// dies with the hide, so nothing goes off later.
TEST(BombKindsTest, ABombShellKilledEarlyExplodesAtOnceAndItsFuseStops) {
    Rig rig = BombRig("Special_BombShell");
    // Clears the static tally at both ends, so the one hit counted below comes from this test and
    // none is left for the next, even after a failed ASSERT.
    struct Tally {
        Tally() { EnemySkillTally::Reset(); }
        ~Tally() { EnemySkillTally::Reset(); }
    } tally;
    auto* bomb = OnStage<Special_BombShell>(rig);
    ASSERT_NE(bomb, nullptr);
    const int hp = rig.Squad()->CurHp();
    bomb->FindTarget(&rig.Squad()->GetGameObject(), false);
    // One second into the fuse, which leaves about 17.3 s of it. The 20 s stepped after the death
    // are long enough for a fuse still running to go off.
    rig.h.Step(64);
    bomb->ApplyDamage(Hit(100000));
    EXPECT_FALSE(bomb->Available());
    EXPECT_LT(rig.Squad()->CurHp(), hp) << "the squad within the blast is hurt";
    ASSERT_EQ(EnemySkillTally::All().count(20021), 1u);
    EXPECT_EQ(EnemySkillTally::All().at(20021).hits, 1);
    rig.h.Step(64 * 20);
    EXPECT_TRUE(rig.h.EffectsOf(400121).empty()) << "the one blast is over and no other came";
}

// Frozen the bomb falls silent; thawed, the sound it had plays again.
TEST(BombKindsTest, AThawedBombShellPlaysItsSoundAgain) {
    Rig rig = BombRig("Special_BombShell");
    // The sound checks need real sound rows: without a sound playing, FindSoundId would have no
    // serial to give.
    rig.h.UseShippedSounds();
    AddControlBuffs(rig);
    auto* bomb = OnStage<Special_BombShell>(rig);
    ASSERT_NE(bomb, nullptr);
    bomb->CachedTransform().SetPosition({0.f, 0.f, 20.f});
    bomb->FindTarget(&rig.Squad()->GetGameObject(), false);
    const std::optional<int> found = bomb->FindSoundId();
    ASSERT_TRUE(found.has_value());
    bomb->AddBuff(nullptr, kFreezeBuff, 100.f);
    rig.h.Step(16);
    // Any state but Playing will do, so the test does not fix whether the frozen sound is paused
    // or stopped.
    EXPECT_NE(rig.h.sound->GetSoundState(*found), fw::SoundComponent::SoundState::Playing);
    bomb->RemoveBuff(kFreezeBuff);
    rig.h.Step(16);
    ASSERT_TRUE(bomb->FindSoundId().has_value());
    // A new serial proves that the sound was started afresh and the old one was not simply
    // resumed.
    EXPECT_NE(*bomb->FindSoundId(), *found) << "played again under a new serial";
}

TEST(BombKindsTest, ABombDestructBlowsUpTwoUnitsAheadOfItself) {
    Rig rig = BombRig("Special_BombDestruct", "0");
    auto* bomb = OnStage<Special_BombDestruct>(rig);
    ASSERT_NE(bomb, nullptr);
    // A place away from the origin tells the possible mistakes apart: the blast is due at z = 5 +
    // 2 = 7, not at the bomb's own 5 nor 2 units from the origin.
    bomb->CachedTransform().SetPosition({5.f, 0.f, 5.f});
    bomb->CachedTransform().SetRotation(engine::Quaternion::Identity()); // facing +z
    bomb->ApplyDamage(Hit(100000));
    EXPECT_FALSE(bomb->Available());
    rig.h.Step();
    const auto blasts = rig.h.EffectsOf(400121);
    ASSERT_EQ(blasts.size(), 1u);
    const engine::Vector3 at = blasts[0]->CachedTransform().Position();
    EXPECT_NEAR(at.x, 5.f, 1e-4f);
    EXPECT_NEAR(at.z, 7.f, 1e-4f);
}

// On their shipped models and trees, born out of sight (15) of a squad that stands still, each kind comes
// for it once the battle has run 30 s: the bomb shell lights its fuse only when it sees the squad, never
// while wandering to it; the bomb destruct blows itself up beside the squad; the spider strikes it.
TEST(BombKindsTest, TheShippedTreesLightTheShellInSightOnlyBlowTheDestructUpAndLetTheSpiderStrike) {
    auto check = [&]<class T>(const char* className, const char* asset, const char* skills) {
        SCOPED_TRACE(className);
        Rig rig(className, asset, skills, "50", kBomb,
                {{"MonsterType", "2"}, {"AttackDistance", "2"}, {"SensingRange", "15"}});
        BattleTimerManager& clock = BattleTimerManager::Instance();
        clock.Init();
        clock.StartPassTime();
        struct Reset {
            ~Reset() {
                BattleTimerManager::Instance().Init();
                BattleTimerManager::Instance().Clear();
            }
        } reset;
        rig.Floor();
        T* monster = rig.Add<T>();
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(monster->GetBTree()->Tree(), nullptr) << "the shipped tree of its kind";
        engine::Transform& squad = rig.Squad()->GetGameObject().GetTransform();
        squad.SetPosition({0.f, 0.f, 20.f});
        const int hp = rig.Squad()->CurHp();
        auto away = [&] { return (squad.Position() - monster->CachedTransform().Position()).Magnitude(); };
        // Three seconds out of sight with the clock still short of 30 s, then the jump that sends
        // the monster out.
        rig.h.Step(64 * 3);
        clock.Update(30.f, 30.f);
        bool litOutOfSight = false;
        // Ends once the monster is within 2.5 units or is gone, and after 20 s at the latest. At a
        // run speed of 3 the 17.5 units take about 6 s.
        for (int frame = 0; frame < 64 * 20 && monster->Available() && away() > 2.5f; ++frame) {
            // The constexpr test keeps IsFuseStarted out of the builds for the other kinds, which
            // need not have it. 15.5 in place of 15 leaves half a unit, so a fuse lit right at the
            // edge of sight is not counted as lit too early.
            if constexpr (std::is_same_v<T, Special_BombShell>)
                litOutOfSight = litOutOfSight || (away() > 15.5f && monster->IsFuseStarted());
            rig.h.Step();
        }
        EXPECT_LE(away(), 2.5f) << "it came for the squad";
        EXPECT_FALSE(litOutOfSight) << "a find while wandering lights nothing";
        // Time beside the squad for the kind to act: the destruct to blow up, the spider to
        // strike. The shell's fuse was lit only on the last part of the way and still has long to
        // burn.
        rig.h.Step(64 * 3);
        if constexpr (std::is_same_v<T, Special_BombShell>) {
            EXPECT_TRUE(monster->IsFuseStarted()) << "the squad in sight lights the fuse";
            EXPECT_TRUE(monster->Available()) << "the fuse burns 18.3 s";
        } else if constexpr (std::is_same_v<T, Special_BombDestruct>) {
            EXPECT_FALSE(monster->Available()) << "it blew itself up";
            EXPECT_LT(rig.Squad()->CurHp(), hp);
        } else {
            EXPECT_TRUE(monster->Available());
            EXPECT_LT(rig.Squad()->CurHp(), hp) << "its strikes";
        }
    };
    check.template operator()<Special_BombShell>("Special_BombShell", "Special_BombShell_01", "20021");
    check.template operator()<Special_BombDestruct>("Special_BombDestruct", "Special_BombDestruct_01", "0");
    check.template operator()<Special_DustSpider>("Special_DustSpider", "Special_DustSpider_01", "30062");
}

constexpr int kMiddleSpider = 20200;
constexpr int kSmallSpider = 20100;

// A middle spider killed on the ground splits 0.6 to 0.9 s after its death, after its body went: two
// small spiders of the mapped kind with half its max HP each, at full HP, at one point; the kill target
// grows by 2. Killed in the air it sends no split, bursts with 100513 at scale 1 and breaks its body; a
// small one killed in the air bursts without breaking.
TEST(DustSpiderKindTest, AMiddleSpiderOnTheGroundSplitsLaterAndInTheAirOnlyBursts) {
    struct Case {
        const char* what;
        bool inAir;
        int splitCount;
        bool splits;
        bool broken;
    };
    // splits and broken are separate columns because they do not go together: the middle spider
    // breaks its body in the air as well, where it sends no split.
    const Case cases[] = {
        {"middle on the ground", false, 1, true, true},
        {"middle in the air", true, 1, false, true},
        {"small in the air", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig("Special_DustSpider", "Special_Dog_01", "30061,30062", "50", kMiddleSpider,
                {{"MonsterType", "2"}});
        CoroutineManager::Instance(); // the battle's routine hosts, started with the next frame
        SplitWatch watch(rig);
        auto* spider = OnStage<Special_DustSpider>(rig, 1001.f);
        ASSERT_NE(spider, nullptr);
        // Set after the spider is on stage, in place of the default 2 that Add gave it. The death
        // must therefore read the count when it happens and not a copy from the show.
        spider->GetEnemyData()->m_SplitCount = c.splitCount;
        spider->IsInAir = c.inAir;
        spider->ApplyDamage(Hit(100000));
        rig.h.Step();
        EXPECT_EQ(rig.h.EffectsOf(c.inAir ? 100513 : 300140).size(), 1u);
        if (c.inAir) {
            EXPECT_FLOAT_EQ(rig.h.EffectsOf(100513)[0]->CachedTransform().LocalScale().x, 1.f);
        }
        EXPECT_EQ(rig.h.EffectsOf(300142).size(), c.broken ? 1u : 0u);
        EXPECT_TRUE(watch.children.empty()) << "nothing before 0.6 s";
        // With the frame already run this is 33 frames, 0.52 s, still short of the earliest split
        // at 0.6 s. The 26 further frames make 59, or 0.92 s, past the latest at 0.9 s.
        rig.h.Step(32); // 0.5 s after the death
        EXPECT_TRUE(watch.children.empty());
        rig.h.Step(26); // 0.9 s
        if (!c.splits) {
            EXPECT_TRUE(watch.children.empty());
            EXPECT_EQ(watch.targets, 0);
            // The spiders killed in the air end here, checked after the full 0.9 s so that a late
            // split would have been seen.
            continue;
        }
        ASSERT_EQ(watch.children.size(), 2u);
        const EnemyData half(kSmallSpider, 500, 500);
        for (const auto& child : watch.children) {
            EXPECT_EQ(child->MonsterId(), kSmallSpider);
            EXPECT_FLOAT_EQ(child->Attributes().GetMaxHP(), half.Attributes().GetMaxHP());
            // The children start at full health: their current HP is their own halved maximum, not
            // what the killed spider had left.
            EXPECT_FLOAT_EQ(child->Attributes().GetHP(), child->Attributes().GetMaxHP());
            EXPECT_EQ(child->m_SplitCount, 0);
            EXPECT_EQ(child->m_BronType, EnemyBronType::SPLITOUT);
        }
        EXPECT_EQ(watch.children[0]->Position, watch.children[1]->Position);
        EXPECT_EQ(watch.targets, 2);
    }
}

} // namespace elitekindstest
} // namespace game
