// A monster's hits, control effects and death: which control lets it move again, the defence
// durability, the buff immunities by kind, the phantom mark's heal, the stun and knock-back reactions,
// and when and how often its death is announced.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ObjectTemplate.h"
#include "engine/navigation/NavAgent.h"
#include "framework/EventHandler.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/entity/AnimController.h"
#include "game/entity/HPController.h"
#include "game/entity/PlayerSystem.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

// Rows of the tests' own: a freeze of 3 s, and a stun and a time stop that outlast every test.
constexpr int kFreeze = 92001;   // type 2, 3 s
constexpr int kStun = 92002;     // type 3
constexpr int kTimeStop = 92004; // type 19
// Shipped rows.
constexpr int kRose = 10007;      // type 10
constexpr int kPhantom = 10008;   // type 11, figure 10
constexpr int kParalysis = 10009; // type 23

// Puts the three control rows into the harness's tables. HitRig calls it before the battle starts,
// so the rows exist by the time a test adds a buff by id.
void AddControlRows(BattleHarness& h) {
    auto row = [&](int id, int type, const char* seconds, const char* figures = "0") {
        h.tables.Add<DRBuff>(id, {{"BuffType", std::to_string(type)},
                                  {"BuffSec", seconds},
                                  {"BuffFigureList", figures},
                                  {"BuffCategory", "DEBUFF"}});
    };
    row(kFreeze, 2, "3");
    row(kStun, 3, "100");
    row(kTimeStop, 19, "100");
}

// The data is built from bare stats instead of a monster row, so a test sets only the health and
// the kind it depends on.
std::shared_ptr<EnemyData> Data(float hp, EnemyType type = EnemyType::NORMAL) {
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp));
    data->m_EnemyType = type;
    return data;
}

// Defences are ignored so that Damage is the exact health lost: a hit of 5 on 100 leaves 95. No
// attacker is set; a test that needs one fills in attackObj itself.
std::shared_ptr<DamageInfo> Hit(int damage, DamageType type = DamageType::NORMAL) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->IgnoreDefenses = true;
    hit->DamageType = type;
    return hit;
}

// A normal monster that records the reactions the kinds would play, and its kind's deaths.
class Probe : public NormalEnemy {
public:
    // Records the requested clip without calling the base, so clips lists what was asked for, in
    // order, and the override itself starts no animation.
    void PlayAnimation(const std::string& aniName, float crossFadeTime) override {
        clips.push_back(aniName);
        (void)crossFadeTime;
    }
    // Keeps the speed passed on each call and does not move the monster, so the number of entries
    // is the number of pushes.
    void BackToAttack(float backDis) override { backs.push_back(backDis); }
    // A monster without an animation controller counts as not paused. A true result therefore also
    // shows that a controller exists, while a false one does not.
    bool AnimationPaused() const {
        AnimController* controller = m_AnimController.Get();
        return controller != nullptr && controller->IsPause();
    }

    std::vector<std::string> clips;
    std::vector<float> backs;
    int proDeads = 0;

protected:
    // Counts first, then runs the normal monster's death, so the rest of the death goes on as it
    // would without the probe.
    void ProDead(const std::shared_ptr<DamageInfo>& d) override {
        ++proDeads;
        NormalEnemy::ProDead(d);
    }
};

// One battle per rig: the rows, the probe's logic and the floor go in before StartBattle, and the
// death listener is added last. The listener captures this, so a rig must stay at its address
// while it is subscribed.
struct HitRig {
    HitRig() {
        AddControlRows(h);
        h.entityLogics.Register<Probe>("GameMain.Probe");
        // A floor to be born on: a normal monster born off every walkable area walks nowhere.
        engine::SceneTemplate floor;
        floor.name = "Floor";
        // A flat square of 100 by 100 units around the origin. With an agent radius of 0 its edges
        // are not drawn in.
        floor.navigation = nlohmann::json::parse(
            R"({"cellSize":0.5, "agentRadius":0, "areas":[{"area":0, "y":0, "polygon":[[-50,-50],[50,-50],[50,50],[-50,50]]}]})");
        h.engine.GetWorld().LoadScene(floor);
        mode = &h.StartBattle();
        h.events->Subscribe(BattleEnemyDeadResponseEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "deaths", [this](void*, const fw::GameEventArgs& e) {
                                deaths.push_back(
                                    static_cast<const BattleEnemyDeadResponseEventArgs&>(e).EnemyEntityId);
                            }));
    }
    template <class T = Probe> T* Add(std::shared_ptr<EnemyData> data) { return h.AddEnemy<T>(*mode, data); }
    // Counts repeats too, so a death announced twice for one entity gives 2 and fails a check for
    // 1.
    int DeathsOf(int id) const { return static_cast<int>(std::count(deaths.begin(), deaths.end(), id)); }

    BattleHarness h;
    TestMode* mode = nullptr;
    std::vector<int> deaths;
};

TEST(EnemyHitsTest, AControlLetsTheMonsterMoveAgainOnlyWhenNoOtherHoldsIt) {
    HitRig rig;
    // The ending control is only passed to IsCanResume and is never put on the monster; held lists
    // the others. The relation is not symmetric: a time stop ending under a stun resumes, a stun
    // ending under a time stop does not. The rose mark is no control, so its end answers true even
    // with three controls held.
    const struct {
        BuffType ending;
        std::vector<int> held;
        bool resumes;
    } cases[] = {
        {BuffType::冰冻, {}, true},
        {BuffType::冰冻, {kStun}, false},
        {BuffType::冰冻, {kTimeStop}, false},
        {BuffType::冰冻, {kParalysis}, false},
        {BuffType::眩晕, {kFreeze}, false},
        {BuffType::眩晕, {kTimeStop}, false},
        {BuffType::时间停止, {kStun}, true},
        {BuffType::时间停止, {kParalysis}, false},
        {BuffType::麻痹, {kStun}, false},
        {BuffType::麻痹, {kFreeze}, false},
        {BuffType::玫瑰印记, {kFreeze, kStun, kTimeStop}, true},
    };
    for (const auto& c : cases) {
        Probe* zombie = rig.Add(Data(100.f));
        for (int buff : c.held)
            zombie->AddBuff(nullptr, buff, 0.f);
        // Each case has its own new monster, so buffs from an earlier row cannot change the
        // answer.
        EXPECT_EQ(zombie->IsCanResume(c.ending), c.resumes)
            << engine::EnumName(c.ending) << " with " << c.held.size() << " held";
    }
}

TEST(EnemyHitsTest, AFreezeEndingWhileAStunStillHoldsTheZombieResumesNothing) {
    // Both passes run the same steps in a fresh rig; only the extra stun differs, so it alone
    // explains a different result.
    for (bool stunned : {false, true}) {
        HitRig rig;
        auto data = Data(100.f);
        data->AssetName = "Enemy/Normal_01"; // with its instanced model
        Probe* zombie = rig.Add(data);
        if (stunned) zombie->AddBuff(nullptr, kStun, 0.f);
        zombie->AddBuff(nullptr, kFreeze, 0.f);
        rig.h.Step();
        EXPECT_TRUE(zombie->AnimationPaused()) << "frozen";
        // 185 frames are about 3.08 s, a few frames beyond the freeze and far short of the stun's
        // 100 s. The 0 given to AddBuff leaves the length to the row.
        rig.h.Step(3 * 60 + 5); // the 3-s freeze ends
        EXPECT_EQ(zombie->AnimationPaused(), stunned) << (stunned ? "the stun still holds it" : "free again");
    }
}

TEST(EnemyHitsTest, DurabilityAbsorbsEveryHitWhileAPointIsLeftAndCarriesItsCountAcrossSpawns) {
    HitRig rig;
    Probe* zombie = rig.Add(Data(100.f));
    zombie->SetDefenseDurability(2);
    EXPECT_FALSE(zombie->IsCanKnockDown());
    rig.h.Step(); // the bar arrives
    DurabilityBarController* bar = zombie->GetDurabilityBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Segments(), 2);
    std::vector<int> points;
    // The state after hit i is stored at points[i - 1], so index 8 is the 9th hit and index 9 the
    // 10th.
    for (int i = 1; i <= 20; ++i) {
        zombie->ApplyDamage(Hit(5));
        points.push_back(zombie->DefenseDurability());
    }
    EXPECT_EQ(zombie->CurHp(), 100) << "20 hits cost no HP";
    EXPECT_EQ(points[8], 2);
    EXPECT_EQ(points[9], 1) << "the 10th removes a point";
    EXPECT_EQ(points[19], 0) << "the 20th removes the second and is still absorbed";
    EXPECT_TRUE(zombie->IsCanKnockDown());
    EXPECT_FALSE(bar->IsBackgroundShown()) << "the empty bar hides";
    zombie->ApplyDamage(Hit(5));
    EXPECT_EQ(zombie->CurHp(), 95) << "the 21st takes HP";

    Probe* brute = rig.Add(Data(100.f));
    brute->SetDefenseDurability(2);
    brute->ApplyDamage(Hit(5, DamageType::BOOM));
    EXPECT_EQ(brute->DefenseDurability(), 1) << "an explosion removes a point at once";
    // The health staying at 100 shows that the explosion left nothing on the hit counter. Had it
    // counted as one hit, the last point would go at the 9th of these and the 10th would cost 5
    // HP.
    for (int i = 0; i < 10; ++i)
        brute->ApplyDamage(Hit(5));
    EXPECT_EQ(brute->DefenseDurability(), 0);
    EXPECT_EQ(brute->CurHp(), 100);

    // The hit counter belongs to the pooled monster: 5 hits, a new spawn of the same instance, 5 more.
    Probe* first = rig.Add(Data(100.f));
    first->SetDefenseDurability(1);
    for (int i = 0; i < 5; ++i)
        first->ApplyDamage(Hit(5));
    // All three monsters go back to the pool, and three are spawned again, because the test does
    // not rely on which instance the pool returns first.
    std::vector<Probe*> hidden{zombie, brute, first};
    for (Probe* p : hidden)
        p->HideSelf(true);
    // Lets the hiding finish before new monsters are requested.
    rig.h.Step();
    std::vector<Probe*> again;
    for (int i = 0; i < 3; ++i)
        again.push_back(rig.Add(Data(100.f)));
    auto it = std::find(again.begin(), again.end(), first);
    ASSERT_NE(it, again.end()) << "the pool gives the instance back";
    // Setting the durability again restores the point but not the counter. A counter starting from
    // zero would stand at 5 after the next loop and leave the point in place.
    first->SetDefenseDurability(1);
    for (int i = 0; i < 5; ++i)
        first->ApplyDamage(Hit(5));
    EXPECT_EQ(first->DefenseDurability(), 0) << "5 hits plus 5 in the next life remove a point";
}

TEST(EnemyHitsTest, ElitesRefuseFreezeStunAndParalysisAndNormalMonstersTheRoseMark) {
    HitRig rig;
    const struct {
        EnemyType kind;
        int buff;
        bool held;
    } cases[] = {
        {EnemyType::ELITE, kFreeze, false},    {EnemyType::ELITE, kStun, false},
        {EnemyType::ELITE, kParalysis, false}, {EnemyType::BOSS, kFreeze, false},
        {EnemyType::ELITE, kRose, true},       {EnemyType::NORMAL, kRose, false},
        {EnemyType::SPECIAL, kRose, false},    {EnemyType::NORMAL, kFreeze, true},
        {EnemyType::NORMAL, kStun, true},
    };
    for (const auto& c : cases) {
        Probe* monster = rig.Add(Data(100.f, c.kind));
        monster->AddBuff(nullptr, c.buff, 0.f);
        // The kind is read back from the row because IsHaveBuff asks by type, whereas AddBuff
        // takes the row's id.
        const BuffType type = static_cast<BuffType>(DataTableUtility::GetDRBuff(c.buff).BuffType());
        EXPECT_EQ(monster->IsHaveBuff(type), c.held) << engine::EnumName(c.kind) << " " << c.buff;
    }
    Probe* elite = rig.Add(Data(100.f, EnemyType::ELITE));
    elite->AddBuff(nullptr, kFreeze, 0.f);
    // Passes for a monster without an agent as well; it only rules out an agent that the refused
    // freeze switched off.
    EXPECT_TRUE(elite->GetNavMeshAgent() == nullptr || elite->GetNavMeshAgent()->Enabled())
        << "it keeps moving";
}

TEST(EnemyHitsTest, APhantomMarkOfTenOnAHitOfTwoHundredHealsTheAttackerTwenty) {
    HitRig rig;
    PlayerSystem* hero = BattleManager::Instance().GetMainRole();
    ASSERT_NE(hero, nullptr);
    auto wound = std::make_shared<DamageInfo>();
    // The hero is wounded first so that 20 points of healing have room to show; the starting value
    // is read after the wound.
    wound->Damage = 100;
    hero->ReduceHP(wound);
    const int before = hero->CurHp();
    // 1000 HP let the monster survive the hit of 200, so the heal is seen apart from any death.
    Probe* zombie = rig.Add(Data(1000.f));
    zombie->AddBuff(nullptr, kPhantom, 0.f);
    auto hit = Hit(200);
    // The heal goes to the hit's attacker, so the hit has to name the hero. The mark's figure is a
    // percentage: 10% of 200 is 20.
    hit->attackObj = fw::EntityHandle<TargetableObject>(hero);
    zombie->ApplyDamage(hit);
    EXPECT_EQ(hero->CurHp(), before + 20);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Info, "魅影印记回血！！"));
}

TEST(EnemyHitsTest, AStunPlaysTheIdleClipWithTheAgentOffAndAKnockBackPushesForAFifteenthOfASecond) {
    HitRig rig;
    Probe* zombie = rig.Add(Data(1000.f));
    engine::NavAgent* agent = zombie->GetNavMeshAgent();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->Enabled());
    zombie->clips.clear(); // the birth and the idle state played theirs
    auto stun = Hit(1, DamageType::眩晕);
    stun->dizzinessTime = 1.f;
    zombie->ApplyDamage(stun);
    EXPECT_EQ(zombie->clips, std::vector<std::string>{"ZB001_Idle_1"});
    EXPECT_TRUE(zombie->IsDizziness());
    EXPECT_FALSE(agent->Enabled());
    EXPECT_NE(zombie->DizzinessEffectId(), 0) << "the stun effect follows it";
    // 66 frames are 1.1 s, just past the stun of 1 s.
    rig.h.Step(66);
    EXPECT_FALSE(zombie->IsDizziness());
    EXPECT_TRUE(agent->Enabled());

    auto push = Hit(1, DamageType::击退);
    push->BackDis = 3.f;
    zombie->ApplyDamage(push);
    // 20 frames are a third of a second, more than twice the push, so a push that failed to stop
    // would record far more than 9 entries.
    rig.h.Step(20);
    // Without this check an empty list would pass the speed loop below unnoticed. The expected
    // speed is 3 units over 0.15 s, or 20 per second.
    ASSERT_FALSE(zombie->backs.empty());
    EXPECT_NEAR(static_cast<int>(zombie->backs.size()), 9, 1) << "0.15 s of 1/60-s frames";
    for (float speed : zombie->backs)
        EXPECT_FLOAT_EQ(speed, 3.f / 0.15f);

    zombie->ApplyDamage(Hit(5000));
    // Cleared after the lethal hit so that clips played by the death are not mistaken for a stun
    // reaction.
    zombie->clips.clear();
    zombie->ApplyDamage(stun);
    EXPECT_TRUE(zombie->clips.empty()) << "a dead monster plays no stun";
}

TEST(EnemyHitsTest, DeathsAreAnnouncedOncePerSpawnExceptForCleanUpsAndScriptMonsters) {
    HitRig rig;
    enum class End { LethalHit, EnemyDie, Hide, CleanUp };
    const struct {
        End end;
        bool npc;
        int announced;
    } cases[] = {
        {End::LethalHit, false, 1}, {End::EnemyDie, false, 1}, {End::Hide, false, 1},
        {End::CleanUp, false, 0},   {End::LethalHit, true, 0}, {End::Hide, true, 0},
    };
    for (const auto& c : cases) {
        auto data = Data(10.f);
        Probe* zombie = rig.Add(data);
        // The kind of creation is changed after the spawn, through the data the monster shares
        // with the test, so the death has to read it when it happens.
        if (c.npc) data->m_BeCreateType = EnemyBeCreateType::NPC;
        const int id = zombie->Id();
        switch (c.end) {
        case End::LethalHit:
            zombie->ApplyDamage(Hit(50));
            break;
        case End::EnemyDie:
            zombie->EnemyDie();
            break;
        case End::Hide:
            zombie->HideSelf(false);
            break;
        case End::CleanUp:
            zombie->HideSelf(true);
            break;
        }
        // Four seconds give a delayed hide time to finish, and would also bring out a second
        // announcement.
        rig.h.Step(240);
        EXPECT_EQ(rig.DeathsOf(id), c.announced) << static_cast<int>(c.end) << " npc " << c.npc;
        EXPECT_FALSE(zombie->Available()) << "hidden in the end";
    }
}

TEST(EnemyHitsTest, AFrozenMonsterBreaksJustBeforeItsFreezeEndsAndATimeStoppedOneDiesNextFrame) {
    HitRig rig;
    Probe* frozen = rig.Add(Data(10.f));
    frozen->AddBuff(nullptr, kFreeze, 0.f);
    frozen->ApplyDamage(Hit(50));
    EXPECT_EQ(rig.DeathsOf(frozen->Id()), 0) << "not at once";
    int frames = 0;
    // The limit of 400 frames turns a death that never comes into a failed check instead of an
    // endless loop.
    while (rig.DeathsOf(frozen->Id()) == 0 && frames < 400) {
        rig.h.Step();
        ++frames;
    }
    // 2.9 s are 174 frames; the tolerance of 0.05 s allows 3 frames either way.
    EXPECT_NEAR(frames / 60.f, 2.9f, 0.05f) << "BuffSec 3 minus 0.1";
    EXPECT_EQ(frozen->proDeads, 1);

    Probe* stopped = rig.Add(Data(10.f));
    stopped->AddBuff(nullptr, kTimeStop, 0.f);
    stopped->ApplyDamage(Hit(50));
    EXPECT_EQ(rig.DeathsOf(stopped->Id()), 0);
    // The lethal hit has landed, yet the monster does not count as dead until the next step, so
    // code that runs in between still sees it alive.
    EXPECT_FALSE(stopped->IsDeaded()) << "the time stop postponed the death";
    rig.h.Step();
    EXPECT_EQ(rig.DeathsOf(stopped->Id()), 1) << "the next frame's death watch";
    EXPECT_EQ(stopped->proDeads, 0) << "without the kind's death";
}

TEST(EnemyHitsTest, EveryDeathHandlerRunsInsideTheDeathEvenWhenAnEarlierOneThrows) {
    HitRig rig;
    int counted = 0;
    // Subscribed after the rig's own listener and before the counting one. The rig's list would be
    // filled even if the throw ended the dispatch; only counted shows that later handlers still
    // run.
    rig.h.events->Subscribe(BattleEnemyDeadResponseEventArgs::EventId(),
                            fw::EventHandler::Bind(&rig, "drops", [](void*, const fw::GameEventArgs&) {
                                throw std::runtime_error("DRDropLib 7 不存在");
                            }));
    rig.h.events->Subscribe(
        BattleEnemyDeadResponseEventArgs::EventId(),
        fw::EventHandler::Bind(&counted, "count", [&](void*, const fw::GameEventArgs&) { ++counted; }));
    Probe* zombie = rig.Add(Data(10.f));
    zombie->ApplyDamage(Hit(50));
    // Checked before any step, so the handlers must have run during ApplyDamage and not from a
    // queue on a later frame.
    EXPECT_EQ(counted, 1) << "the second handler still counts the death, inside the hit";
    EXPECT_EQ(rig.DeathsOf(zombie->Id()), 1);
    rig.h.Step(10);
    EXPECT_FALSE(zombie->Available()) << "the monster is hidden all the same";
    // The exception does not reach the caller of ApplyDamage, but its text is still written to the
    // log.
    EXPECT_TRUE(rig.h.log.Contains("DRDropLib 7 不存在"));
}

} // namespace
} // namespace game
