// The sky strikes, mines and thrown bombs at 64 frames a second (so the time boundaries fall exactly):
// when an emitter drops its strikes and what they hit, when a mine arms and goes off, where a bomb
// lands, which enemy it rolls to and when it explodes, and the fuse a bomb keeps when it finds nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/bullets/Skill1008_Bullet.h"
#include "game/skills/bullets/Skill1025_Bullet.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

// Both rows are given SkillSignID 925 by the rig, and that is the key under which the hit tally
// stores their hits.
constexpr int kBulletsLevelRow = 925001;
constexpr int kBulletsEvolutionRow = 9251;
// Exact in binary, so 8 s are precisely 512 frames and a test can name the very frame of an
// explosion.
constexpr float kStep = 1.f / 64.f;
// Four shipped effect rows: every effect index the explosives use.
constexpr const char* kBulletsEffects = "101005,101005,101005,101005";

// A monster that keeps a copy of every hit record it takes.
class StrikeRecorder : public NormalEnemy {
public:
    // The copy is made before the base class handles the hit, so it holds the values as they were
    // sent, and a killing hit is recorded too.
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        hits.push_back(*damageInfo);
        NormalEnemy::ApplyDamage(damageInfo);
    }
    std::vector<DamageInfo> hits;
};

// Explosives whose touches a test hands in.
class TouchedMine : public Skill1025_Bullet {
public:
    // Hands a touch straight to the trigger handler, so the test sets its moment instead of
    // relying on the physics step.
    void Touch(engine::Collider& other) { OnTriggerEnter(other); }
};
class TouchedBomb : public Skill1025_Bullet_Mini {
public:
    void Touch(engine::Collider& other) { OnTriggerEnter(other); }
};
class TouchedMineOnATransform : public Skill1025_Bullet_Max01 {
public:
    void Touch(engine::Collider& other) { OnTriggerEnter(other); }
};

struct Show {
    std::string className;
    // The rig's frame counter at the moment the bullet was asked for.
    int frame = 0;
    engine::Vector3 point;
    // Kept to be compared, not followed: the enemy may be gone by the time the list is read.
    TargetableObject* target = nullptr;
};

// A battle with one hero and one skill, whose level and evolution rows a test fills in. It counts
// its own frames and notes every bullet asked for, so tests can check when and where something
// appeared even if the bullet is already hidden.
struct BurstRig {
    // The cells come by value because the constructor completes them. The classes are registered
    // and the rows added before the battle starts, so both are there when the first bullet or
    // enemy is shown.
    explicit BurstRig(tabletest::Cells level, tabletest::Cells evolution = {}) {
        h.entityLogics.Register<StrikeRecorder>("GameMain.StrikeRecorder");
        h.entityLogics.Register<TouchedMine>("GameMain.TouchedMine");
        h.entityLogics.Register<TouchedBomb>("GameMain.TouchedBomb");
        h.entityLogics.Register<TouchedMineOnATransform>("GameMain.TouchedMineOnATransform");
        level["SkillSignID"] = "925";
        level["SkillLevel"] = "1";
        level["SkillEffectSourcesID"] = kBulletsEffects;
        // Defaults fill only the gaps, so a cell given by the test wins. The coefficient of 1
        // makes a hit worth 100, and the long lifetime keeps fuses out of tests that do not set
        // one.
        if (!level.count("SkillDamageCoefficient")) level["SkillDamageCoefficient"] = "1";
        if (!level.count("BulletLifeTile")) level["BulletLifeTile"] = "100";
        h.tables.Add<DRNewSkillPPF>(kBulletsLevelRow, level);
        evolution["SkillSignID"] = "925";
        evolution["SkillSignName"] = "Max01";
        evolution["SkillEffectSourcesID"] = kBulletsEffects;
        if (!evolution.count("EffectDamageCoefficient")) evolution["EffectDamageCoefficient"] = "1";
        h.tables.Add<DRNewMaxSkillPPF>(kBulletsEvolutionRow, evolution);
        mode = &h.StartBattle();
        BattleUIManager::Instance().Init();
        // The hero's last value is the base of the damages checked below: a coefficient of 2 gives
        // 200 and one of 3 gives 300.
        h.ShowHero(100000.f, 1, {}, 100.f);
    }
    // The destructor's body runs before the members are destroyed, so the UI is cleared while the
    // harness still exists.
    ~BurstRig() { BattleUIManager::Instance().Clear(); }

    static const DRNewSkillPPF* Level() { return DataTableUtility::GetNewSkillByID(kBulletsLevelRow); }
    static const DRNewMaxSkillPPF* Evolution() {
        return DataTableUtility::GetNewSkillEffectByID(kBulletsEvolutionRow);
    }

    // Shows a bullet of class T from the record; the frame that shows it is update 1.
    template <class T> T* Fire(std::shared_ptr<SkillBulletDataLevel> record) {
        // The id is taken first because the entity is looked up by it after the frame. The result
        // is null if the entity is already gone or has another class, so callers test it before
        // use.
        const int id = record->Id();
        EntityExtension::Show<T>(EntityShow::ShowBulletEntity, record);
        Frames(1);
        fw::Entity* entity = h.entities->GetEntity(id);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so a bullet asked for during a step carries that step's
            // number and the first frame is 1.
            ++frame;
            h.engine.Frames().Step(kStep);
        }
    }
    // The default HP is far above the damage of a blast, so an enemy survives and its hits can be
    // counted. A test that wants a kill passes a low value.
    StrikeRecorder* AddEnemy(const engine::Vector3& at, EnemyType type = EnemyType::NORMAL,
                             float hp = 100000.f) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp));
        data->Position = at;
        data->m_EnemyType = type;
        StrikeRecorder* enemy = h.AddEnemy<StrikeRecorder>(*mode, data);
        // Mines react to the monster layers only, so the enemy has to be put on one.
        if (enemy != nullptr) combattest::OnLayer(enemy->CachedTransform(), Constant::Layer::EnemyLayerId());
        return enemy;
    }
    // Whether the entity of the id is shown now (a hidden one may be gone from the pool already).
    bool IsShown(int id) const {
        fw::Entity* entity = h.entities->GetEntity(id);
        return entity != nullptr && entity->Logic() != nullptr && entity->Logic()->Visible();
    }
    // Returns copies in the order shown, so the result stays valid while later frames add to the
    // list.
    std::vector<Show> ShowsOf(const std::string& className) const {
        std::vector<Show> out;
        for (const Show& s : shows)
            if (s.className == className) out.push_back(s);
        return out;
    }

    // Declared first and so destroyed last: the members below it go while the harness is still
    // whole.
    herotest::HeroHarness h;
    battletest::TestMode* mode = nullptr;
    int frame = 0;
    std::vector<Show> shows;
    // Built after the list it writes to and destroyed before it. It captures this, so a rig must
    // not be copied or moved.
    SkillBulletShowProbe probe{[this](std::string_view name, const SkillBulletDataLevel& record) {
        shows.push_back({std::string(name), frame, record.TargetPos, record.Target.Get()});
    }};
};

// ---------------------------------------------------------------- sky strikes

TEST(SkyStrike, AnEmitterDropsItsStrikesOneIntervalApartAndHidesInTheFrameOfTheLast) {
    BurstRig rig(tabletest::Cells{{"BulletCount", "5"}, {"SkillDamageRate", "0.3"}, {"AttackRange", "3"}});
    auto* emitter = rig.Fire<Skill1008_Bullet_Colse>(
        std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), engine::Vector3(2.f, 0.f, 2.f), 1));
    ASSERT_NE(emitter, nullptr);
    // Kept because the emitter's pointer must not be used once it is hidden; IsShown looks the
    // entity up anew by its id.
    const int emitterId = emitter->Id();
    EXPECT_FLOAT_EQ(emitter->CachedTransform().Position().y, 13.f) << "13 units above its point";
    int hiddenAt = 0;
    // The bound turns an emitter that does not hide into a failed comparison instead of an endless
    // loop.
    for (int i = 0; i < 120 && hiddenAt == 0; ++i) {
        rig.Frames(1);
        if (!rig.IsShown(emitterId)) hiddenAt = rig.frame;
    }
    const std::vector<Show> strikes = rig.ShowsOf("Skill1008_Bullet");
    ASSERT_EQ(strikes.size(), 5u);
    for (size_t i = 0; i < strikes.size(); ++i)
        EXPECT_EQ(strikes[i].frame, 20 * static_cast<int>(i + 1)) << "strike " << i;
    EXPECT_EQ(hiddenAt, strikes.back().frame);
}

TEST(SkyStrike, StrikesOnAnEmptyPointLandAroundItAndHurtNothing) {
    BurstRig rig(tabletest::Cells{{"BulletCount", "3"}, {"SkillDamageRate", "0.1"}, {"AttackRange", "2"}});
    // About 18 units from the strike point, far beyond the range of 2.
    StrikeRecorder* far = rig.AddEnemy({15.f, 0.f, 0.f});
    ASSERT_NE(far, nullptr);
    const engine::Vector3 point(-3.f, 0.f, 1.f);
    rig.Fire<Skill1008_Bullet_Colse>(std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), point, 1));
    // At 0.1 s apart a strike takes 7 frames, so three are down after about 21; the rest is
    // margin.
    rig.Frames(40);
    const std::vector<Show> strikes = rig.ShowsOf("Skill1008_Bullet");
    ASSERT_EQ(strikes.size(), 3u);
    for (const Show& s : strikes) {
        // With no enemy near, a strike carries no target and just a point, which lies within
        // AttackRange of the emitter's point and on the ground.
        EXPECT_EQ(s.target, nullptr);
        EXPECT_LE(engine::Vector3::Distance(s.point, point), 2.f + 1e-4f);
        EXPECT_FLOAT_EQ(s.point.y, 0.f);
    }
    EXPECT_TRUE(far->hits.empty());
}

TEST(SkyStrike, TheLevelAndFirstEvolutionStunForTheLevelsTimeAndTheThirdHitsTwicePlainAndRepeated) {
    // The hits expected on one enemy and the damage type they carry.
    const struct {
        const char* name;
        int hits;
        DamageType type;
    } cases[] = {{"level", 1, DamageType::眩晕},
                 {"first evolution", 1, DamageType::眩晕},
                 {"third evolution", 2, DamageType::NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level's 2.5 s and the evolution's 7 s differ so that the stun shows its source: even
        // the first evolution has to stun for the level's 2.5 s.
        BurstRig rig({{"BulletCount", "1"},
                      {"SkillDamageRate", "0.1"},
                      {"AttackRange", "3"},
                      {"SkillContinuedTime", "2.5"}},
                     {{"BulletCount", "1"},
                      {"EffectContinuedTime", "7"},
                      {"EffectDamageCoefficient", "2"},
                      {"EffectContinuedDamageContinuedTime", "3"},
                      {"EffectScaleCoefficient", "1"}});
        StrikeRecorder* enemy = rig.AddEnemy({1.f, 0.f, 0.f});
        ASSERT_NE(enemy, nullptr);
        const engine::Vector3 point(0.f, 0.f, 0.f);
        // The bullet class is chosen by the case's name, so a renamed case falls through to the
        // third evolution unless the name is changed here too.
        if (std::string(c.name) == "level")
            rig.Fire<Skill1008_Bullet_Colse>(
                std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), point, 1));
        else if (std::string(c.name) == "first evolution")
            rig.Fire<Skill1008_Bullet_Max_Colse>(
                std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), BurstRig::Evolution(), point, 1));
        else
            rig.Fire<Skill1008_Bullet_Max03_Colse>(
                std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), BurstRig::Evolution(), point, 1));
        // The single strike is due after 7 frames, so 20 leave time for it to land and for both
        // hits of the third evolution.
        rig.Frames(20);
        ASSERT_EQ(static_cast<int>(enemy->hits.size()), c.hits);
        for (const DamageInfo& hit : enemy->hits) {
            EXPECT_EQ(hit.DamageType, c.type);
            EXPECT_EQ(hit.effectType, EffectType::怪物死亡血渍);
            if (c.type == DamageType::眩晕) {
                EXPECT_FLOAT_EQ(hit.dizzinessTime, 2.5f);
            }
        }
        if (c.hits == 2) {
            // The base of 100 times EffectDamageCoefficient 2 gives 200; the second hit takes
            // EffectContinuedDamageContinuedTime 3 as its coefficient and gives 300. The order of
            // the two hits is part of the check.
            EXPECT_EQ(enemy->hits[0].Damage, 200) << "plain evolution damage";
            EXPECT_EQ(enemy->hits[1].Damage, 300) << "the repeated-hit coefficient";
        }
    }
}

// ---------------------------------------------------------------- mines

TEST(Mine, ATouchBeforeArmingDoesNothingAndTheNextMonsterTouchAfterItSetsItOff) {
    BurstRig rig(
        tabletest::Cells{{"SkillContinuedTime", "1"}, {"BulletLifeTile", "8"}, {"AttackRange", "2"}});
    StrikeRecorder* enemy = rig.AddEnemy({0.5f, 0.f, 0.f});
    ASSERT_NE(enemy, nullptr);
    engine::Collider* body = enemy->GetGameObject().FindInChildren<engine::Collider>(true);
    ASSERT_NE(body, nullptr);
    engine::GameObject& crate = rig.h.engine.GetWorld().CreateObject("Crate");
    // On the default layer, so its touch must be ignored even by an armed mine.
    crate.SetLayer(Constant::Layer::DefaultLayerId());
    auto& crateBody = crate.AddComponent<engine::SphereCollider>();
    auto* mine = rig.Fire<TouchedMine>(
        std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), engine::Vector3(0.f, 0.f, 0.f), 0));
    ASSERT_NE(mine, nullptr);
    const int mineId = mine->Id();
    // About 0.64 s after the mine was laid, short of the 1 s it needs to arm.
    rig.Frames(40);
    mine->Touch(*body);
    EXPECT_TRUE(mine->Visible()) << "not armed yet";
    // Now about 1.1 s have passed and the mine is armed. The crate comes first, because the
    // monster's touch ends the mine.
    rig.Frames(30);
    mine->Touch(crateBody);
    EXPECT_TRUE(mine->Visible()) << "only the monster layers set it off";
    mine->Touch(*body);
    // Asked by id, since the mine may have gone back to the pool and its pointer can no longer be
    // used.
    EXPECT_FALSE(rig.IsShown(mineId));
    ASSERT_EQ(rig.ShowsOf("Skill1025_Bullet_Boom").size(), 1u);
}

TEST(Mine, AnUntouchedMineExplodesWhenItsFuseRunsOutWithNoEnemyNear) {
    BurstRig rig(tabletest::Cells{{"SkillContinuedTime", "1"}, {"BulletLifeTile", "8"}});
    auto* mine = rig.Fire<Skill1025_Bullet>(
        std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), engine::Vector3(3.f, 0.f, 0.f), 0));
    ASSERT_NE(mine, nullptr);
    const int mineId = mine->Id();
    // The fuse of 8 s is 512 frames, counted from the frame after the one that showed the mine. So
    // 511 more must bring nothing, and the blast falls on frame 1 + 512 = 513.
    rig.Frames(511);
    EXPECT_TRUE(rig.ShowsOf("Skill1025_Bullet_Boom").empty());
    rig.Frames(1);
    const std::vector<Show> blasts = rig.ShowsOf("Skill1025_Bullet_Boom");
    ASSERT_EQ(blasts.size(), 1u) << "8 s after it was laid";
    EXPECT_EQ(blasts[0].frame, 513);
    // The blast appears where the mine lay, not at the squad.
    EXPECT_FLOAT_EQ(blasts[0].point.x, 3.f);
    EXPECT_FALSE(rig.IsShown(mineId));
}

TEST(Mine, ABlastHitsOnceWithTheRocketBlastEffectAndHidesTwoSecondsLater) {
    BurstRig rig(tabletest::Cells{{"AttackRange", "2"}});
    StrikeRecorder* near = rig.AddEnemy({1.f, 0.f, 0.f});
    StrikeRecorder* far = rig.AddEnemy({6.f, 0.f, 0.f});
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    auto* blast = rig.Fire<Skill1025_Bullet_Boom>(
        std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), engine::Vector3(0.f, 0.f, 0.f), 1));
    ASSERT_NE(blast, nullptr);
    const int blastId = blast->Id();
    // 1.875 s, just short of the 2 s the blast stays. The enemy inside it must still have been hit
    // once and not once a frame.
    rig.Frames(120);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(near->hits[0].effectType, EffectType::火箭弹死亡特效);
    EXPECT_EQ(near->hits[0].DamageType, DamageType::NONE);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(blast->Visible());
    // 130 frames make about 2.03 s, so the blast has to be gone.
    rig.Frames(10);
    EXPECT_FALSE(rig.IsShown(blastId));
}

TEST(Mine, TheBattleCountsEachSkillsHitsOnLiveEnemiesAndTheKillsAmongThem) {
    // Away from the squad, which would fight them itself.
    BurstRig rig(tabletest::Cells{{"AttackRange", "2"}});
    StrikeRecorder* strong = rig.AddEnemy({14.f, 0.f, 0.f});
    // One unit from the blast, like the strong one, but its 50 HP are less than the 100 of the
    // hit.
    StrikeRecorder* weak = rig.AddEnemy({16.f, 0.f, 0.f}, EnemyType::NORMAL, 50.f);
    ASSERT_TRUE(weak != nullptr && strong != nullptr);
    // Alive before the blast, so the kill in the tally belongs to the blast and to nothing
    // earlier.
    ASSERT_FALSE(weak->IsDead());
    rig.Fire<Skill1025_Bullet_Boom>(
        std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), engine::Vector3(15.f, 0.f, 0.f), 1));
    ASSERT_TRUE(weak->IsDead());
    // Filed under SkillSignID. The hit that kills counts as a hit too, so two enemies give 2 hits
    // and 1 kill.
    const auto& tally = SkillHitTally::All();
    ASSERT_EQ(tally.count(925), 1u);
    EXPECT_EQ(tally.at(925).hits, 2);
    EXPECT_EQ(tally.at(925).kills, 1);
}

// The shown bullets of class T.
template <class T> std::vector<T*> Shown(BurstRig& rig) {
    // An entity without logic is skipped, because a dynamic_cast of null gives null. Classes
    // derived from T are found as well.
    std::vector<T*> out;
    for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
        if (auto* logic = dynamic_cast<T*>(entity->Logic()); logic != nullptr && logic->Visible())
            out.push_back(logic);
    return out;
}

// The evolution's mine on a transform: laid 0.2 above the transform and turned as it is, armed after the
// evolution's EffectContinuedTime (not the level's SkillContinuedTime), set off by the level's fuse when
// nothing touches it; its blast stands where the mine stood and hits with the evolution's damage.
TEST(MineOnATransform, ItArmsAfterTheEvolutionsTimeAndItsBlastHitsWithTheEvolutionsValuesWhereItStood) {
    for (const bool touched : {true, false}) {
        // Arming needs 1 s by the evolution and 5 s by the level, so a touch after about 1.1 s
        // tells which one is used. Likewise the coefficient of 3 against the level's default of 1
        // tells whose damage is dealt.
        BurstRig rig({{"SkillContinuedTime", "5"}, {"BulletLifeTile", "8"}, {"AttackRange", "2"}},
                     {{"EffectContinuedTime", "1"},
                      {"EffectDamageCoefficient", "3"},
                      {"EffectScaleCoefficient", "1"}});
        // Half a unit from the spot where the mine is laid, well inside the blast's range of 2.
        StrikeRecorder* enemy = rig.AddEnemy({2.5f, 0.f, 3.f});
        ASSERT_NE(enemy, nullptr);
        engine::Collider* body = enemy->GetGameObject().FindInChildren<engine::Collider>(true);
        ASSERT_NE(body, nullptr);
        engine::Transform& spot = rig.h.engine.GetWorld().CreateObject("Spot").GetTransform();
        spot.SetPosition({2.f, 0.f, 3.f});
        // Turned by 90 degrees so that a mine ignoring the transform's rotation would be noticed.
        spot.SetEulerAngles({0.f, 90.f, 0.f});
        auto* mine = rig.Fire<TouchedMineOnATransform>(
            std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), BurstRig::Evolution(), &spot, 0));
        ASSERT_NE(mine, nullptr);
        const int mineId = mine->Id();
        // Remembered now, because the mine itself is gone when the blast's place is compared with
        // it.
        const engine::Vector3 laid = mine->CachedTransform().Position();
        EXPECT_NEAR((laid - engine::Vector3(2.f, 0.2f, 3.f)).Magnitude(), 0.f, 1e-4f);
        EXPECT_NEAR(mine->CachedTransform().EulerAngles().y, 90.f, 1e-3f);
        if (touched) {
            rig.Frames(40);
            mine->Touch(*body);
            EXPECT_TRUE(mine->Visible()) << "not armed within the evolution's second";
            rig.Frames(30);
            mine->Touch(*body);
            EXPECT_FALSE(rig.IsShown(mineId)) << "armed after it, long before the level's five seconds";
        } else {
            // The same count as for the plain mine: 8 s are 512 frames, so nothing may happen in
            // the first 511.
            rig.Frames(511);
            EXPECT_TRUE(rig.ShowsOf("Skill1025_Bullet_Boom_Max01").empty());
            rig.Frames(1);
            EXPECT_FALSE(rig.IsShown(mineId)) << "the level's fuse of 8 s";
        }
        ASSERT_EQ(rig.ShowsOf("Skill1025_Bullet_Boom_Max01").size(), 1u);
        // Gives the blast time to be shown and to strike.
        rig.Frames(2);
        const std::vector<Skill1025_Bullet_Boom_Max01*> blasts = Shown<Skill1025_Bullet_Boom_Max01>(rig);
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_NEAR((blasts[0]->CachedTransform().Position() - laid).Magnitude(), 0.f, 1e-4f);
        ASSERT_EQ(enemy->hits.size(), 1u);
        // The level's blast at the same point, for its damage.
        rig.Fire<Skill1025_Bullet_Boom>(std::make_shared<SkillBulletDataLevel>(BurstRig::Level(), laid, 1));
        ASSERT_EQ(enemy->hits.size(), 2u);
        // The level's blast does 100 and the evolution's 300. Comparing the two keeps the check
        // free of the hero's own values.
        EXPECT_EQ(enemy->hits[0].Damage, 3 * enemy->hits[1].Damage) << "the evolution's coefficient";
        EXPECT_EQ(enemy->hits[0].effectType, EffectType::火箭弹死亡特效);
        // 2 s are 128 frames, so the evolution's blast has run out.
        rig.Frames(130);
        EXPECT_TRUE(Shown<Skill1025_Bullet_Boom_Max01>(rig).empty()) << "hidden 2 s after its blast";
    }
}

// ---------------------------------------------------------------- thrown bombs

struct BombRig : BurstRig {
    explicit BombRig(tabletest::Cells level = {}, tabletest::Cells evolution = {})
        : BurstRig(With(std::move(level), {{"BulletMaxRange", "5"}, {"BulletLifeTile", "100"}}),
                   With(std::move(evolution), {{"BulletSpeed", "4"}, {"SummonObjectSpeed", "6"}})) {
        // Made after the base, which owns the world. The object is left at its starting place and
        // rotation, so a throw at angle 0 goes along z.
        facing = &h.engine.GetWorld().CreateObject("Facing").GetTransform();
    }
    // Static because it runs while the base is not yet built. Cells given by the test win: with
    // BulletLifeTile 8 passed in, 8 stays and only the missing range of 5 is added.
    static tabletest::Cells With(tabletest::Cells cells, const tabletest::Cells& defaults) {
        for (const auto& [k, v] : defaults)
            if (!cells.count(k)) cells[k] = v;
        return cells;
    }
    // The angle turns the throw away from the facing transform's forward direction, so facing has
    // to be set.
    TouchedBomb* Throw(int angle) {
        return Fire<TouchedBomb>(
            std::make_shared<SkillBulletDataLevel>(Level(), Evolution(), facing, angle, 2));
    }
    engine::Transform* facing = nullptr;
};

TEST(ThrownBomb, ItLandsItsThrowDistanceAheadAlongItsFanAngleAtGroundHeight) {
    BombRig rig;
    TouchedBomb* bomb = rig.Throw(30);
    ASSERT_NE(bomb, nullptr);
    // Long enough for the flight to be over, which the cleared isCast confirms.
    rig.Frames(40);
    EXPECT_FALSE(bomb->isCast);
    const engine::Vector3 at = bomb->CachedTransform().Position();
    // The throw goes 4 units, the evolution's BulletSpeed, and not the level's range of 5. At 30
    // degrees that is x = 4 x 0.5 = 2 and z = 4 x 0.866 = 3.46; the factor turns degrees into
    // radians.
    EXPECT_NEAR(at.x, 4.f * std::sin(30.f * 0.0174532924f), 1e-3f);
    EXPECT_NEAR(at.z, 4.f * std::cos(30.f * 0.0174532924f), 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 0.1f);
    // The rig holds no enemy, so the bomb stays where it landed and waits for its lifetime to end.
    EXPECT_FALSE(bomb->isFind) << "nothing within reach";
    EXPECT_TRUE(bomb->Visible());
}

TEST(ThrownBomb, ItRollsToAnEliteOrBossNearestAndToASeededOneAmongNormals) {
    {
        BombRig rig;
        rig.AddEnemy({2.f, 0.f, 4.f});
        StrikeRecorder* elite = rig.AddEnemy({-1.f, 0.f, 5.f}, EnemyType::ELITE);
        ASSERT_NE(elite, nullptr);
        TouchedBomb* bomb = rig.Throw(0);
        // By now the bomb has landed and chosen its enemy but has not yet gone off, so its fields
        // can be read.
        rig.Frames(34);
        ASSERT_TRUE(bomb->isFind);
        EXPECT_FLOAT_EQ(bomb->target.x, -1.f);
        EXPECT_FLOAT_EQ(bomb->target.z, 5.f);
        // Only x and z come from the enemy; the height is the bomb's own 0.1 above the ground,
        // though the enemy stands at 0.
        EXPECT_FLOAT_EQ(bomb->target.y, 0.1f);
    }
    std::vector<float> picks;
    for (int run = 0; run < 2; ++run) {
        BombRig rig;
        for (float x : {-2.f, 0.f, 2.f})
            rig.AddEnemy({x, 0.f, 6.f});
        // Seeded after the enemies are added, so their set-up cannot shift the draw that picks
        // one.
        engine::Random::Seed(42);
        TouchedBomb* bomb = rig.Throw(0);
        rig.Frames(34);
        ASSERT_TRUE(bomb->isFind);
        picks.push_back(bomb->target.x);
    }
    // Exact comparison is right here: both values are copies of an enemy's x, not results of a
    // calculation.
    EXPECT_EQ(picks[0], picks[1]) << "the same seed picks the same normal enemy";
}

TEST(ThrownBomb, ARollingBombExplodesWithinReachOfItsPointAndGoesOnWhenItsEnemyDies) {
    BombRig rig;
    // The bomb lands at z = 4, so this enemy is 3 units away from it.
    StrikeRecorder* elite = rig.AddEnemy({0.f, 0.f, 7.f}, EnemyType::ELITE);
    ASSERT_NE(elite, nullptr);
    TouchedBomb* bomb = rig.Throw(0);
    ASSERT_NE(bomb, nullptr);
    const int bombId = bomb->Id();
    int foundAt = 0;
    // Frame by frame, so the moment of the choice is known exactly; the limit of 60 ends the loop
    // if no choice is made.
    while (foundAt == 0 && rig.frame < 60) {
        rig.Frames(1);
        if (bomb->isFind) foundAt = rig.frame;
    }
    ASSERT_NE(foundAt, 0);
    // The bomb keeps the point it chose and not the enemy, so this death must neither stop it nor
    // turn it aside.
    elite->EnemyDie();
    rig.Frames(40);
    const std::vector<Show> blasts = rig.ShowsOf("Skill1025_Bullet_Mini_Boom");
    ASSERT_EQ(blasts.size(), 1u) << "it rolls on to the remembered point";
    const float seconds = static_cast<float>(blasts[0].frame - foundAt) * kStep;
    // It goes off 0.5 short of the point, so it rolls 2.5 units at 6 a second: about 0.417 s, or
    // 26.7 frames. The margin of one and a half frames covers the rounding to whole frames.
    EXPECT_NEAR(seconds, 2.5f / 6.f, 1.5f * kStep) << "3 units away at 6 a second, within 0.5";
    EXPECT_FALSE(rig.IsShown(bombId));
}

TEST(ThrownBomb, ABombThatFindsNothingExplodesWhenItsLifetimeRunsOutAndNoneOutlivesTheBattle) {
    {
        // In a block of its own, so this rig and its battle are gone before the second one is
        // built.
        BombRig rig(tabletest::Cells{{"BulletLifeTile", "8"}});
        TouchedBomb* bomb = rig.Throw(0);
        ASSERT_NE(bomb, nullptr);
        const int bombId = bomb->Id();
        // The lifetime runs from the show, flight included, so the explosion falls on frame 1 +
        // 512 = 513.
        rig.Frames(511);
        EXPECT_TRUE(rig.ShowsOf("Skill1025_Bullet_Mini_Boom").empty());
        rig.Frames(1);
        const std::vector<Show> blasts = rig.ShowsOf("Skill1025_Bullet_Mini_Boom");
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0].frame, 513);
        EXPECT_FALSE(rig.IsShown(bombId));
    }
    // The default lifetime of 100 s applies here, so the bomb cannot run out during the test and
    // can only be taken down by the end of the battle.
    BombRig rig;
    TouchedBomb* bomb = rig.Throw(0);
    rig.Frames(60);
    ASSERT_TRUE(bomb->Visible());
    const int id = bomb->Id();
    BattleManager::Instance().ClearBattle();
    rig.Frames(1);
    fw::Entity* still = rig.h.entities->GetEntity(id);
    // The entity may have left the pool already, so the null test has to come before the look at
    // its logic.
    EXPECT_TRUE(still == nullptr || !still->Logic()->Visible());
    // A bomb removed with the battle goes silently, without a blast.
    EXPECT_TRUE(rig.ShowsOf("Skill1025_Bullet_Mini_Boom").empty());
}

TEST(ThrownBomb, AMonsterTouchSetsItOffOnlyOnceItHasChosenAnEnemy) {
    BombRig rig;
    StrikeRecorder* enemy = rig.AddEnemy({0.f, 0.f, 6.f}, EnemyType::ELITE);
    ASSERT_NE(enemy, nullptr);
    engine::Collider* body = enemy->GetGameObject().FindInChildren<engine::Collider>(true);
    ASSERT_NE(body, nullptr);
    TouchedBomb* bomb = rig.Throw(0);
    ASSERT_NE(bomb, nullptr);
    const int bombId = bomb->Id();
    // Still in the air after 10 frames, so the touch has to be ignored.
    rig.Frames(10);
    bomb->Touch(*body);
    EXPECT_TRUE(bomb->Visible()) << "in flight";
    // The bomb has landed and chosen the elite 2 units ahead. It still has to roll about 1.5
    // units, or 16 frames, so the touch and not its arrival sets it off.
    rig.Frames(25);
    ASSERT_TRUE(bomb->isFind);
    bomb->Touch(*body);
    EXPECT_FALSE(rig.IsShown(bombId));
    // Exactly one blast: the touch must not add a second one to that of an arrival.
    EXPECT_EQ(rig.ShowsOf("Skill1025_Bullet_Mini_Boom").size(), 1u);
}

} // namespace
} // namespace game
