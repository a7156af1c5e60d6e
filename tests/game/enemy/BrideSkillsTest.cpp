// The bride's mirrors at 1/64 s a frame: where a cast raises them, the bride's phantom look until the
// last is broken, hits on a mirror before and after it becomes active, her sinking, and the ghost's
// contact.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Transform.h"
#include "framework/EventComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/enemy/BossKinds.h"
#include "game/enemy/Mirror.h"
#include "game/enemy/skills/BrideSkills.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/ShieldData.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/BattleTipEventArgs.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace brideskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kMirrors = 30507; // 3 mirrors, SkillTime 1
constexpr int kBride = 97041;

bool HasBuff(const TargetableObject& target, int buffId) {
    const BattleBuffManager* buffs = target.GetBattleBuffManager();
    if (buffs == nullptr) return false;
    for (const auto& buff : buffs->Buffs())
        if (buff->BuffId() == buffId) return true;
    return false;
}

std::shared_ptr<DamageInfo> Real(int damage) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->DamageType = DamageType::REAL;
    return hit;
}

TEST(BrideSkillsTest, MirrorsStandSevenFromTheBrideOnTheArcHerTreeIsTunedOn) {
    struct Case {
        int count;
        std::vector<float> angles;
    };
    for (const Case& c :
         {Case{3, {-10.f, -65.f, -120.f}}, Case{4, {-10.f, -51.f, -92.f, -133.f}}, Case{1, {-10.f}}})
        for (int i = 0; i < c.count; ++i) {
            const engine::Vector3 offset = SkillNetherMagicMirror::MirrorOffset(i, c.count);
            EXPECT_NEAR(offset.Magnitude(), 7.f, 1e-4f) << c.count << " #" << i;
            EXPECT_NEAR(CommonUtility::AngleSigned(engine::Vector3::right, offset, engine::Vector3::up),
                        c.angles[static_cast<size_t>(i)], 0.01f)
                << c.count << " #" << i;
        }
}

struct BrideField {
    BrideField() : rig({kMirrors}) {
        rig.h.AddMonster(kBride, {{"ClassName", "Boss_Bride"},
                                  {"AssetName", "Boss_Bride"},
                                  {"BehaviorType", "0"},
                                  {"MonsterType", "4"},
                                  {"Hp", "1000"},
                                  {"ShapeFactor", "1"},
                                  {"Skill", std::to_string(kMirrors)}});
        auto data = std::make_shared<EnemyData>(kBride);
        data->Attributes().Init(combattest::Stats(1000.f, 40.f));
        data->Position = {0.f, 0.f, 20.f};
        bride = rig.h.AddEnemy<Boss_Bride>(*rig.mode, data);
        rig.h.Step(2);
        if (bride == nullptr) return;
        bride->ShowRenderer(true);
        rig.h.events->Subscribe(
            BattleTipEventArgs::EventId(),
            fw::EventHandler::Bind(this, "tips", [this](void*, const fw::GameEventArgs& e) {
                const auto& tip = static_cast<const BattleTipEventArgs&>(e);
                tips.push_back(tip.TipContent + "/" + std::to_string(tip.Time));
            }));
    }
    template <class T> T& Task() {
        auto task = std::make_unique<T>();
        task->SetOwner(&bride->GetGameObject());
        T& made = *task;
        rig.tasks.push_back(std::move(task));
        return made;
    }
    // The set-up and the action of the mirror skill, started.
    SkillNetherMagicMirror& Cast() {
        auto& setUp = Task<SetSkillNetherMagicMirror>();
        setUp.SkillId.SetValue(kMirrors);
        EXPECT_EQ(setUp.Tick(), bt::Status::Success);
        auto& action = Task<SkillNetherMagicMirror>();
        action.skillData = &setUp;
        EXPECT_EQ(action.Tick(), bt::Status::Running);
        rig.h.Step(2);
        return action;
    }
    std::vector<Mirror*> Mirrors() { return rig.Shown<Mirror>(); }

    Rig rig;
    Boss_Bride* bride = nullptr;
    std::vector<std::string> tips;
};

// A cast of 3: three mirrors 7 from her, her phantom look, the tip; a mirror inactive for its first second
// takes no hit, then a REAL 50 takes 50 HP past its shield; the buff reaches her while they stand; the
// first broken leaves her mirrored, the last brings her main look back without the buff, and the action
// succeeds on its next period.
TEST(BrideSkillsTest, TheBrideStaysAPhantomUntilHerLastMirrorBreaks) {
    BrideField f;
    ASSERT_NE(f.bride, nullptr);
    MirrorTally::Reset();
    SkillNetherMagicMirror& action = f.Cast();
    std::vector<Mirror*> mirrors = f.Mirrors();
    ASSERT_EQ(mirrors.size(), 3u);
    for (Mirror* mirror : mirrors) {
        EXPECT_NEAR(
            (mirror->CachedTransform().Position() - f.bride->CachedTransform().Position()).Magnitude(), 7.f,
            1e-3f);
        EXPECT_EQ(mirror->Creator(), f.bride);
        EXPECT_EQ(mirror->GetEnemyType(), EnemyType::OTHER);
    }
    EXPECT_EQ(f.bride->GetMirrorCount(), 3);
    EXPECT_FALSE(f.bride->IsCanSelected);
    EXPECT_EQ(f.tips, std::vector<std::string>{"text_Tips_3002/5.000000"});
    Mirror& first = *mirrors[0];
    const int full = first.CurHp();
    first.ApplyDamage(Real(50));
    EXPECT_EQ(first.CurHp(), full) << "not yet active";
    f.rig.h.Step(64);
    ASSERT_TRUE(first.IsActive());
    auto shield = std::make_shared<ShieldData>();
    shield->numberMax = shield->number = 100;
    shield->lifeDuration = 99.f;
    first.AddShield(shield);
    const float shieldBefore = first.Shield();
    first.ApplyDamage(Real(50));
    EXPECT_EQ(first.CurHp(), full - 50);
    EXPECT_FLOAT_EQ(first.Shield(), shieldBefore) << "a REAL hit leaves the shield";
    EXPECT_TRUE(HasBuff(*f.bride, Boss_Bride::MirrorBuff));
    first.ApplyDamage(Real(full));
    f.rig.h.Step();
    EXPECT_EQ(f.bride->GetMirrorCount(), 2);
    EXPECT_FALSE(f.bride->IsCanSelected) << "one broken of three: still a phantom";
    EXPECT_EQ(action.Tick(), bt::Status::Running);
    for (size_t i = 1; i < 3; ++i)
        mirrors[i]->ApplyDamage(Real(full));
    f.rig.h.Step(2);
    EXPECT_EQ(f.bride->GetMirrorCount(), 0);
    EXPECT_TRUE(f.bride->IsCanSelected);
    EXPECT_FALSE(HasBuff(*f.bride, Boss_Bride::MirrorBuff));
    EXPECT_TRUE(f.Mirrors().empty());
    bt::Status status = bt::Status::Running;
    for (int frame = 0; frame < 70 && status == bt::Status::Running; ++frame) {
        f.rig.h.Step();
        status = action.Tick();
    }
    EXPECT_EQ(status, bt::Status::Success);
    EXPECT_EQ(MirrorTally::All().at(kBride).raised, 3);
    EXPECT_EQ(MirrorTally::All().at(kBride).broken, 3);
}

// SkillTime 1 at 1/64 s: hideBrideTime grows one frame step a period, so she sinks (to -3, inactive)
// after 45 periods, while the mirrors stand.
TEST(BrideSkillsTest, TheBrideSinksAfterSeventyHundredthsOfASecondOfPeriodSteps) {
    BrideField f;
    ASSERT_NE(f.bride, nullptr);
    SkillNetherMagicMirror& action = f.Cast();
    auto& setUp = *action.skillData;
    ASSERT_FLOAT_EQ(setUp.SkillTime, 1.f);
    int periods = 0;
    float last = 0.f;
    for (int frame = 0; frame < 64 * 50 && !setUp.isPaused; ++frame) {
        f.rig.h.Step();
        ASSERT_EQ(action.Tick(), bt::Status::Running);
        if (action.hideBrideTime != last) {
            ++periods;
            last = action.hideBrideTime;
        }
    }
    EXPECT_TRUE(setUp.isPaused);
    EXPECT_EQ(periods, 45);
    EXPECT_FLOAT_EQ(f.bride->CachedTransform().Position().y, -3.f);
    EXPECT_FALSE(f.bride->IsActive());
}

// A ghost idles half a second, then touches two heroes in one contact test: both are hurt by its value
// and it hides once.
TEST(BrideSkillsTest, AGhostTouchingTwoHeroesHurtsBothAndHidesOnce) {
    Rig rig({kMirrors});
    ASSERT_NE(rig.enemy, nullptr);
    // A ghost vanishes when the team has nobody: one hero in the team for this test, then the team back.
    auto& team = const_cast<std::vector<int>&>(NewRoleManager::Instance().GetTeam(0));
    const std::vector<int> saved = team;
    team.assign({1001});
    struct Restore {
        std::vector<int>& team;
        std::vector<int> saved;
        ~Restore() { team = saved; }
    } restore{team, saved};
    Hero& left = rig.PutHero({-0.5f, 0.f, 10.f});
    Hero& right = rig.PutHero({0.5f, 0.f, 10.f});
    auto data = std::make_shared<SkillGhostData>();
    data->AssetName = "Skill/Ghost";
    data->Position = {0.f, 0.f, 10.f};
    data->TargetLayer = Constant::Layer::PlayerLayerMask();
    data->DamageValue = 33;
    auto* ghost = rig.h.Show<SkillGhost>(data, EntityShow::ShowSkillGhost);
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(ghost->BaseData(), nullptr);
    int hidden = 0;
    for (int frame = 1; frame <= 80 && hidden == 0; ++frame) {
        rig.h.Step();
        if (!ghost->Available()) hidden = frame;
    }
    EXPECT_EQ(left.hits, std::vector<int>{33});
    EXPECT_EQ(right.hits, std::vector<int>{33});
    EXPECT_NEAR(hidden / 64.f, 0.5f + 3.f / 64.f, 3.f / 64.f) << "the first contact test after its wait";
    rig.h.Step();
    EXPECT_EQ(rig.h.EffectsOf(SkillGhost::DieEffect).size(), 1u);
}

} // namespace brideskillstest
} // namespace game
