// The treatment, the defence durability and the summon of the support enemies, at 1/64 s a frame: who
// among the enemies nearby is treated, what a treatment gives, the durability points of the nearest, and
// the summon's target count and one monster a frame around the caster.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "behavior/Composites.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"

#include "engine/Transform.h"
#include "framework/EventComponent.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/skills/FixedIdSkills.h"
#include "game/enemy/skills/SupportSkills.h"
#include "game/enemy/skills/VolleySkills.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "support/EnemySkillRig.h"
#include "support/TestPaths.h"

namespace game {
namespace supportskillstest {

using enemyskillrig::Rig;

constexpr int kTreatment = 30504;  // within 10, 30 %, at most 2
constexpr int kDurability = 30505; // within 10, 3 points, at most 3
constexpr int kSummon = 30506;     // 5 of monster 10010 within 4
constexpr int kNoHealBuff = 97007; // a buff of type 7: no healing

struct Field {
    Field() : rig({kTreatment, kDurability, kSummon}) {
        rig.h.tables.Add<DRBuff>(kNoHealBuff,
                                 {{"BuffType", "7"}, {"BuffSec", "99"}, {"BuffCategory", "DEBUFF"}});
    }
    // A normal enemy of 1000 HP at that HP, z ahead of the caster.
    NormalEnemy* Normal(float z, int hp = 200) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(1000.f));
        data->Position = {0.f, 0.f, z};
        NormalEnemy* enemy = rig.h.AddEnemy(*rig.mode, data);
        if (enemy != nullptr) enemy->GetObjectData()->ConsumeHP(1000 - hp);
        return enemy;
    }
    Rig rig;
};

// [the caster itself (an elite), A (no healing), B, C, D] nearest first.
struct Crowd {
    explicit Crowd(Field& f) : a(f.Normal(1.f)), b(f.Normal(2.f)), c(f.Normal(3.f)), d(f.Normal(4.f)) {
        a->AddBuff(a, kNoHealBuff, 0.f);
    }
    NormalEnemy* a;
    NormalEnemy* b;
    NormalEnemy* c;
    NormalEnemy* d;
};

bt::Status Treat(Field& f, bool addHp, bool addSpeed) {
    auto& setUp = f.rig.SetUp<SetSkill_Treatment>(kTreatment, nullptr);
    setUp.IsAddHp.SetValue(addHp);
    setUp.IsAddSpeed.SetValue(addSpeed);
    EXPECT_EQ(setUp.Tick(), bt::Status::Success);
    auto& action = f.rig.Action<Skill_Treatment>();
    action.skillData = &setUp;
    return action.Tick();
}

TEST(SupportSkillsTest, TreatmentHealsTheNearestNormalEnemiesThatMayBeHealedUpToItsCount) {
    Field f;
    ASSERT_NE(f.rig.enemy, nullptr);
    Crowd crowd(f);
    ASSERT_NE(crowd.d, nullptr);
    EXPECT_EQ(Treat(f, true, false), bt::Status::Success);
    EXPECT_EQ(crowd.a->CurHp(), 200) << "A may not be healed: skipped and not counted";
    EXPECT_EQ(crowd.b->CurHp(), 500) << "30 % of 1000 on 200";
    EXPECT_EQ(crowd.c->CurHp(), 500);
    EXPECT_EQ(crowd.d->CurHp(), 200) << "the count of 2 is reached before D";
    EXPECT_EQ(f.rig.enemy->CurHp(), f.rig.enemy->MaxHp() * 1) << "the elite is no normal enemy";
    EXPECT_TRUE(crowd.b->IsCanKnockDown() == crowd.d->IsCanKnockDown()) << "no speed change asked";
}

TEST(SupportSkillsTest, TreatmentWithoutHealingCountsEveryNormalEnemyAndLocksTheirKnockDown) {
    Field f;
    ASSERT_NE(f.rig.enemy, nullptr);
    Crowd crowd(f);
    ASSERT_NE(crowd.d, nullptr);
    crowd.a->SetEnemyCanKnockDown(true);
    crowd.c->SetEnemyCanKnockDown(true);
    EXPECT_EQ(Treat(f, false, true), bt::Status::Success);
    EXPECT_FALSE(crowd.a->IsCanKnockDown()) << "the no-healing buff excludes nobody";
    EXPECT_FALSE(crowd.b->IsCanKnockDown());
    EXPECT_TRUE(crowd.c->IsCanKnockDown()) << "the count of 2 was reached by A and B";
    EXPECT_EQ(crowd.a->CurHp(), 200);
    EXPECT_EQ(crowd.b->CurHp(), 200) << "no healing asked";
}

TEST(SupportSkillsTest, ATreatmentWithNobodyInRangeSucceeds) {
    Field f;
    ASSERT_NE(f.rig.enemy, nullptr);
    NormalEnemy* far = f.Normal(12.f);
    EXPECT_EQ(Treat(f, true, false), bt::Status::Success);
    EXPECT_EQ(far->CurHp(), 200);
}

// A set-up whose row is gone fails, and its action does not run on the values of the cast before.
TEST(SupportSkillsTest, ASupportSetUpWithoutItsRowFailsAndItsActionDoesNotRun) {
    Field f;
    ASSERT_NE(f.rig.enemy, nullptr);
    NormalEnemy* near = f.Normal(1.f);
    auto& setUp = f.rig.SetUp<SetSkill_Treatment>(kTreatment, nullptr);
    setUp.IsAddHp.SetValue(true);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    setUp.SkillId.SetValue(30599);
    EXPECT_EQ(setUp.Tick(), bt::Status::Failure);
    EXPECT_TRUE(f.rig.h.log.Contains(engine::LogLevel::Warning, "DrSkillData 为空"));
    auto& action = f.rig.Action<Skill_Treatment>();
    action.skillData = &setUp;
    EXPECT_EQ(action.Tick(), bt::Status::Failure);
    EXPECT_EQ(near->CurHp(), 200) << "no heal on the earlier cast's values";
    auto& durability = f.rig.SetUp<SetSkill_AddDefDurability>(30599, nullptr);
    EXPECT_EQ(durability.Tick(), bt::Status::Failure);
    auto& give = f.rig.Action<Skill_AddDefDurability>();
    give.skillData = &durability;
    EXPECT_EQ(give.Tick(), bt::Status::Failure);
    EXPECT_EQ(near->DefenseDurability(), 0);
}

TEST(SupportSkillsTest, DefenceDurabilityGoesToTheNearestNormalEnemiesUpToItsCount) {
    Field f;
    ASSERT_NE(f.rig.enemy, nullptr);
    std::vector<NormalEnemy*> normals{f.Normal(4.f), f.Normal(1.f), f.Normal(3.f), f.Normal(2.f)};
    auto& setUp = f.rig.SetUp<SetSkill_AddDefDurability>(kDurability, nullptr);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    auto& action = f.rig.Action<Skill_AddDefDurability>();
    action.skillData = &setUp;
    EXPECT_EQ(action.Tick(), bt::Status::Success);
    EXPECT_EQ(normals[0]->DefenseDurability(), 0) << "the farthest of four";
    for (size_t i = 1; i < normals.size(); ++i)
        EXPECT_EQ(normals[i]->DefenseDurability(), 3) << "#" << i;
    f.rig.h.Step();
    EXPECT_EQ(f.rig.h.EffectsOf(Skill_AddDefDurability::CasterEffect).size(), 1u);
}

// The target count rises by 5 before the first monster shows; then one a frame, each within 4 of where
// the caster stands at that frame.
TEST(SupportSkillsTest, ASummonRaisesTheTargetCountFirstThenShowsOneMonsterAFrameAroundTheCaster) {
    Field f;
    ASSERT_NE(f.rig.enemy, nullptr);
    int raised = 0;
    size_t shownWhenRaised = 99;
    auto normals = [&] { return f.rig.Shown<NormalEnemy>().size(); };
    f.rig.h.events->Subscribe(
        BattleEnemyTargetNumUpdateRequestEventArgs::EventId(),
        fw::EventHandler::Bind(this, "target", [&](void*, const fw::GameEventArgs& e) {
            raised += static_cast<const BattleEnemyTargetNumUpdateRequestEventArgs&>(e).ChangeNumber;
            shownWhenRaised = normals();
        }));
    auto& summon = f.rig.SetUp<SkillSummonMonster>(kSummon, nullptr);
    EXPECT_EQ(summon.Tick(), bt::Status::Success);
    EXPECT_EQ(summon.m_CreateEnemyNum, 5);
    EXPECT_EQ(summon.m_EnemyId, 10010);
    // The caster walks 20 a frame, so each monster stands by where the caster was as it was called.
    std::vector<size_t> perFrame;
    std::vector<engine::Vector3> casterAt{engine::Vector3{}};
    for (int frame = 1; frame <= 8; ++frame) {
        casterAt.push_back({20.f * static_cast<float>(frame), 0.f, 0.f});
        f.rig.Place(casterAt.back(), 0.f);
        f.rig.h.Step();
        perFrame.push_back(normals());
    }
    EXPECT_EQ(raised, 5);
    EXPECT_EQ(shownWhenRaised, 0u);
    EXPECT_EQ(perFrame.back(), 5u);
    for (size_t i = 1; i < perFrame.size(); ++i)
        EXPECT_LE(perFrame[i] - perFrame[i - 1], 1u) << "one a frame, frame " << i;
    std::vector<size_t> byWhere;
    for (NormalEnemy* n : f.rig.Shown<NormalEnemy>()) {
        size_t nearest = casterAt.size();
        for (size_t i = 0; i < casterAt.size(); ++i)
            if ((n->CachedTransform().Position() - casterAt[i]).Magnitude() <= 4.f + 1e-3f) nearest = i;
        EXPECT_LT(nearest, casterAt.size()) << "within 4 of the caster as it was called";
        byWhere.push_back(nearest);
    }
    std::sort(byWhere.begin(), byWhere.end());
    EXPECT_EQ(std::unique(byWhere.begin(), byWhere.end()) - byWhere.begin(), 5) << "each on its own frame";
}

// The fixture tree names every task of these skills as a tree does: each is registered, each action is
// linked to its set-up task, and the treatment's switches come from the tree's variables.
TEST(SupportSkillsTest, TheSupportAndVolleyTasksLoadFromATreeLinkedToTheirSetUps) {
    Field f;
    ASSERT_NE(f.rig.enemy, nullptr);
    std::ifstream in(std::filesystem::path(test_paths::TestData()) / "enemy-skills" /
                     "SupportAndVolleys.tree");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    RegisterVolleySkills(tasks);
    RegisterFixedIdSkills(tasks);
    RegisterSupportSkills(tasks);
    auto asset = bt::TreeAsset::Parse(text, "SupportAndVolleys.tree", tasks);
    auto tree = asset->Instantiate(&f.rig.enemy->GetGameObject());
    SetSkill_Treatment* setUp = nullptr;
    Skill_Treatment* treat = nullptr;
    SkillFireNegotiationPlus* plus = nullptr;
    int kinds = 0;
    bt::ForEachTask(*tree->root, [&](bt::Task& task) {
        if (auto* s = dynamic_cast<SetSkill_Treatment*>(&task)) setUp = s;
        if (auto* a = dynamic_cast<Skill_Treatment*>(&task)) treat = a;
        if (auto* p = dynamic_cast<SkillFireNegotiationPlus*>(&task)) plus = p;
        kinds += dynamic_cast<EnemySkillBaseAction*>(&task) != nullptr ? 1 : 0;
    });
    ASSERT_NE(treat, nullptr);
    EXPECT_EQ(treat->skillData, setUp);
    ASSERT_NE(plus, nullptr);
    EXPECT_NE(plus->skillData, nullptr);
    EXPECT_TRUE(setUp->IsAddHp.Value());
    EXPECT_FALSE(setUp->IsAddSpeed.Value());
    EXPECT_EQ(kinds, 8) << "four set-ups, the summon, the fireman's base and the two clip-timed fixed ids";
}

} // namespace supportskillstest
} // namespace game
