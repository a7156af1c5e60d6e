// The artillery barrage at 1/64 s a frame: the waves' times and places around the moving target, the
// barrage's end, a bomb's warning and three hits, the records the bombs share, and a target gone mid-way.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "behavior/Composites.h"
#include "behavior/TreeAsset.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/enemy/skills/ArtillerySkills.h"
#include "game/enemy/skills/EnemySkillTreeActions.h"
#include "game/enemy/skills/MissileSkills.h"
#include "game/enemy/skills/ShowSkillRange.h"
#include "game/enemy/tree/EnemyConditionals.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "support/EnemySkillRig.h"
#include "support/TestPaths.h"

namespace game {
namespace artilleryskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kBarrage = 30613; // 3 waves of 4 within 2, 1.5 s apart, a bomb's hits 0.3 s apart, radius 1
constexpr int kStacked = 30614; // 2 waves of 3 within 0, 0.5 s apart

// A bomb as first seen: the frame, where it stands, its record.
struct Bomb {
    int frame;
    engine::Vector3 at;
    DamageInfo* record;
};

struct Barrage {
    Rig rig;
    Hero* hero = nullptr;
    SetNavalArtilleryBombing* setUp = nullptr;
    SkillNavalArtilleryBombing* action = nullptr;
    std::map<int, Bomb> bombs;
    int barrageHidden = 0;

    explicit Barrage(int skill) : rig({skill}) {
        if (rig.enemy == nullptr) return;
        EnemySkillEntityTally::Reset();
        hero = &rig.PutHero({0.f, 0.f, 6.f});
        setUp = &rig.SetUp<SetNavalArtilleryBombing>(skill, &hero->GetGameObject());
        action = &rig.Action<SkillNavalArtilleryBombing>();
        action->skillData = setUp;
    }
    // Launches, then runs the frames, calling each after every frame.
    void Run(int frames, const std::function<void(int)>& each = {}) {
        ASSERT_EQ(setUp->Tick(), bt::Status::Success);
        ASSERT_EQ(action->Tick(), bt::Status::Success) << "the action only launches the barrage";
        for (int frame = 1; frame <= frames; ++frame) {
            rig.h.Step();
            for (SkillBombEntity* bomb : rig.Shown<SkillBombEntity>())
                if (!bombs.contains(bomb->Id()))
                    bombs[bomb->Id()] = {frame, bomb->CachedTransform().Position(),
                                         bomb->Data()->damageInfo.get()};
            if (barrageHidden == 0 && rig.Shown<SkillNavalArtilleryBombingEntity>().empty())
                barrageHidden = frame;
            if (each) each(frame);
        }
    }
    // The bombs by the frame they came.
    std::map<int, std::vector<Bomb>> Waves() const {
        std::map<int, std::vector<Bomb>> out;
        for (const auto& [id, bomb] : bombs)
            out[bomb.frame].push_back(bomb);
        return out;
    }
};

// Three waves of four at 0, 1.5 and 3 s, each within 2 of where the squad stands at that wave; the barrage
// is hidden at 4.5 s. A wave's bombs share one record, no two waves the same one, and none the template.
TEST(ArtillerySkillsTest,
     WavesFallAroundTheTargetEachIntervalOnOneRecordAWaveAndTheBarrageEndsAnIntervalAfter) {
    Barrage b(kBarrage);
    ASSERT_NE(b.rig.enemy, nullptr);
    const std::vector<engine::Vector3> stands{{0.f, 0.f, 6.f}, {5.f, 0.f, 6.f}, {5.f, 0.f, -4.f}};
    b.Run(6 * 64, [&](int frame) {
        if (frame == 64) b.hero->CachedTransform().SetPosition(stands[1]);
        if (frame == 2 * 64 + 32) b.hero->CachedTransform().SetPosition(stands[2]);
    });
    EXPECT_EQ(b.setUp->AttackNum, 3);
    EXPECT_EQ(b.setUp->AttackAreaNum, 4);
    EXPECT_FLOAT_EQ(b.setUp->BombBornRadius, 2.f);
    EXPECT_FLOAT_EQ(b.setUp->AttackIntervalTime, 1.5f);
    const auto waves = b.Waves();
    ASSERT_EQ(waves.size(), 3u);
    std::set<DamageInfo*> records;
    size_t i = 0;
    for (const auto& [frame, bombs] : waves) {
        EXPECT_NEAR((frame - 1) / 64.f, 1.5f * static_cast<float>(i), 1.5f / 64.f) << "wave " << i;
        ASSERT_EQ(bombs.size(), 4u) << "wave " << i;
        for (const Bomb& bomb : bombs) {
            EXPECT_LE(engine::Vector3::Distance(bomb.at, stands[i]), 2.f + 1e-4f) << "wave " << i;
            EXPECT_EQ(bomb.record, bombs.front().record) << "one record a wave";
        }
        records.insert(bombs.front().record);
        ++i;
    }
    EXPECT_EQ(records.size(), 3u) << "a copy for each wave";
    EXPECT_FALSE(records.contains(b.setUp->BombDamageInfo.get())) << "never the set-up task's template";
    EXPECT_NEAR(b.barrageHidden / 64.f, 4.5f, 2.f / 64.f);
    const auto& counts = EnemySkillEntityTally::All();
    EXPECT_EQ(counts.at("SkillBombEntity").shown, 12);
    EXPECT_EQ(counts.at("SkillBombEntity").ended, 12);
    EXPECT_EQ(counts.at("SkillNavalArtilleryBombingEntity").ended, 1);
}

// Radius 0 stacks a wave on the squad, an interval of 0.5 works like any other, and a bomb marks its area
// for 0.8 s, then hits 0.3 s apart, at 1.5, 1.8 and 2.1 s after it came, and hides after the third.
TEST(ArtillerySkillsTest, ABombMarksItsAreaThenHitsThreeTimesAndRadiusZeroStacksAWaveOnTheTarget) {
    Barrage b(kStacked);
    ASSERT_NE(b.rig.enemy, nullptr);
    std::vector<int> hitFrames;
    size_t hits = 0;
    b.Run(4 * 64, [&](int frame) {
        for (; hits < b.hero->hits.size(); ++hits)
            hitFrames.push_back(frame);
    });
    const auto waves = b.Waves();
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_NEAR((std::next(waves.begin())->first - waves.begin()->first) / 64.f, 0.5f, 1.5f / 64.f);
    for (const auto& [frame, bombs] : waves) {
        ASSERT_EQ(bombs.size(), 3u);
        for (const Bomb& bomb : bombs)
            EXPECT_NEAR(engine::Vector3::Distance(bomb.at, {0.f, 0.f, 6.f}), 0.f, 1e-4f) << "stacked";
    }
    // Each bomb hits 1.5, 1.8 and 2.1 s after it came (each wait ends on the first frame after it, so a
    // frame late at most per wait), the second wave's three 0.5 s after the first's.
    ASSERT_EQ(hitFrames.size(), 18u) << "six bombs, three hits each";
    std::map<int, int> hitsAt;
    for (int frame : hitFrames)
        ++hitsAt[frame];
    const int shown = waves.begin()->first;
    const std::vector<float> expected{1.5f, 1.8f, 2.0f, 2.1f, 2.3f, 2.6f};
    ASSERT_EQ(hitsAt.size(), expected.size());
    size_t k = 0;
    for (const auto& [frame, count] : hitsAt) {
        EXPECT_NEAR((frame - shown) / 64.f, expected[k], 4.5f / 64.f) << "hit " << k;
        EXPECT_EQ(count, 3) << "a wave's three bombs together, hit " << k;
        ++k;
    }
    EXPECT_TRUE(b.rig.Shown<SkillBombEntity>().empty()) << "hidden after the third hit";
}

// A barrage whose target is gone drops its next waves where the target last stood.
TEST(ArtillerySkillsTest, AWaveWhoseTargetIsGoneFallsOnTheTargetsLastPosition) {
    Barrage b(kStacked);
    ASSERT_NE(b.rig.enemy, nullptr);
    b.Run(64, [&](int frame) {
        if (frame == 10) {
            b.hero->CachedTransform().SetPosition({4.f, 0.f, 2.f});
            b.rig.h.Step();
            engine::Object::DestroyNow(&b.hero->GetGameObject());
        }
    });
    const auto waves = b.Waves();
    ASSERT_EQ(waves.size(), 2u);
    for (const Bomb& bomb : std::next(waves.begin())->second)
        EXPECT_NEAR(engine::Vector3::Distance(bomb.at, {4.f, 0.f, 2.f}), 0.f, 1e-4f);
}

// The salvos' and the barrage's tree of the test data loads, each action linked to its set-up task.
TEST(ArtillerySkillsTest, TheSalvoAndBarrageTreeLoadsWithEachActionLinkedToItsSetUp) {
    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    RegisterEnemyConditionals(tasks);
    RegisterEnemySkillTreeActions(tasks);
    RegisterMissileSkills(tasks);
    RegisterArtillerySkills(tasks);
    std::ifstream in(std::filesystem::path(test_paths::TestData()) / "enemy-skills" / "BossSalvos.tree");
    const std::string text(std::istreambuf_iterator<char>(in), {});
    auto asset = bt::TreeAsset::Parse(text, "BossSalvos.tree", tasks);
    ASSERT_TRUE(asset);
    Rig rig({kBarrage});
    ASSERT_NE(rig.enemy, nullptr);
    auto tree = asset->Instantiate(&rig.enemy->GetGameObject());
    int linked = 0;
    bt::ForEachTask(*tree->root, [&](bt::Task& task) {
        if (auto* a = dynamic_cast<SkillMissilesAction*>(&task)) linked += a->skillData != nullptr;
        if (auto* a = dynamic_cast<SkillNavalArtilleryBombing*>(&task)) linked += a->skillData != nullptr;
    });
    EXPECT_EQ(linked, 3);
}

} // namespace artilleryskillstest
} // namespace game
