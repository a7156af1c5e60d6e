// An elite's skill branch as a tree runs it: a conditional picks the usable skill, the set-up task loads
// it, and the action shows the rectangle warning, hits the squad once when the warning is full and ends
// after the skill's time. The report's tally counts the cast and the hit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "behavior/Composites.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "engine/Time.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/ShowSkillRange.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"
#include "support/BattleHarness.h"

namespace game {
namespace elitetreetest {

// Writes the first usable skill of the enemy's registry into SkillId; fails when there is none.
class PickEnemySkill : public bt::Conditional {
public:
    void Describe(bt::FieldBinder& b) override { b.Shared("SkillId", SkillId); }
    bt::Status OnUpdate() override {
        Enemy* enemy = Owner() != nullptr ? Owner()->GetComponent<Enemy>() : nullptr;
        if (enemy == nullptr || enemy->GetSkillManager() == nullptr) return bt::Status::Failure;
        const std::vector<int> usable = enemy->GetSkillManager()->GetCanUseSKills();
        if (usable.empty()) return bt::Status::Failure;
        SkillId.SetValue(usable.front());
        return bt::Status::Success;
    }
    bt::SharedVar<int> SkillId;
};

class SetRectangleStrike : public EnemySkillBaseAction {};

// Uses the skill, shows its rectangle for WarningTime, then hits once; Success after the skill's time.
class RectangleStrike : public EnemySkillAction<SetRectangleStrike> {
public:
    void Describe(bt::FieldBinder& b) override {
        EnemySkillAction::Describe(b);
        b.Value("WarningTime", WarningTime);
    }
    void OnStart() override {
        skillData->GetSelf()->SetPlaySpeed(0.5f);
        m_Time = 0.f;
        m_Hit = false;
        Enemy* enemy = skillData->GetSelf();
        enemy->GetSkillManager()->UsedSkill(skillData->SkillId.Value());
        const std::vector<float>& range = skillData->DrSkillData->SkillRange();
        SkillUtility::ShowSkillRange(SkillDamageCountType::RECTANGLE, WarningTime,
                                     enemy->CachedTransform().Position(), range[0], range[1],
                                     enemy->CachedTransform().Forward());
    }
    bt::Status OnUpdate() override {
        m_Time += engine::Time::DeltaTime();
        if (!m_Hit && m_Time >= WarningTime) {
            m_Hit = true;
            const engine::Transform& self = skillData->GetSelf()->CachedTransform();
            skillData->SkillDamage(self, self.Position());
        }
        return m_Time > skillData->SkillTime ? bt::Status::Success : bt::Status::Running;
    }

    float WarningTime = 0.f;

private:
    float m_Time = 0.f;
    bool m_Hit = false;
};

std::string FixtureText() {
    std::ifstream in(std::filesystem::path(GAME_TEST_DATA_DIR) / "enemy-skills" / "EliteRectangle.tree");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int WarningAreasShown(battletest::BattleHarness& h) {
    int shown = 0;
    for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
        if (auto* range = dynamic_cast<ShowSkillRange*>(entity->Logic());
            range != nullptr && range->Available())
            ++shown;
    return shown;
}

TEST(EliteSkillTreeTest, TheEliteWarnsForHalfASecondThenHitsTheSquadOnceAndTheTallyCountsBoth) {
    battletest::BattleHarness h(1.f / 64.f);
    h.tables.Empty<DRMonsterSkill>()->RemoveAllRows();
    heroestest::LoadTableText<DRMonsterSkill>(h.tables, std::filesystem::path(GAME_TEST_DATA_DIR) /
                                                            "enemy-skills" / "MonsterSkill.txt");
    h.AddMonster(19080, {{"ClassName", "EliteEnemy"},
                         {"AssetName", "Normal_01"},
                         {"MonsterType", "3"},
                         {"Hp", "100"},
                         {"ShapeFactor", "1"},
                         {"Skill", "30011"}});
    auto& mode = h.StartBattle(std::make_unique<battletest::TestMode>(), {0.f, 0.f, 4.f});
    PlayerSystem* squad = mode.BattleRoleGroup()->GetMainRole();
    ASSERT_NE(squad, nullptr);
    auto data = std::make_shared<EnemyData>(19080);
    data->Attributes().Init(combattest::Stats(100.f, 100.f));
    data->AssetName = "Role/Player/PlayerSystem";
    EliteEnemy* elite = h.AddEnemy<EliteEnemy>(mode, data);
    ASSERT_NE(elite, nullptr);
    EnemySkillTally::Reset();

    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    tasks.Register<PickEnemySkill>("Test.PickEnemySkill");
    tasks.Register<SetRectangleStrike>("Test.SetRectangleStrike");
    tasks.Register<RectangleStrike>("Test.RectangleStrike");
    auto asset = bt::TreeAsset::Parse(FixtureText(), "EliteRectangle.tree", tasks);
    auto tree = asset->Instantiate(&elite->GetGameObject());
    SetRectangleStrike* setUp = nullptr;
    RectangleStrike* strike = nullptr;
    bt::ForEachTask(*tree->root, [&](bt::Task& task) {
        if (auto* s = dynamic_cast<SetRectangleStrike*>(&task)) setUp = s;
        if (auto* a = dynamic_cast<RectangleStrike*>(&task)) strike = a;
    });
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->skillData, setUp) << "linked by the tree";
    tree->variables.Set("LockTarget", engine::Ref<engine::GameObject>(&squad->GetGameObject()));

    const int hpBefore = squad->CurHp();
    std::vector<int> warnedFrames;
    int hitFrame = 0;
    bt::Status status = bt::Status::Running;
    for (int frame = 1; frame <= 200 && status == bt::Status::Running; ++frame) {
        // The elite stays put and faces the squad: only its skill is under test.
        elite->CachedTransform().SetPosition({});
        elite->CachedTransform().SetRotation(engine::Quaternion::identity);
        status = tree->root->Tick();
        h.Step();
        if (WarningAreasShown(h) > 0) warnedFrames.push_back(frame);
        if (hitFrame == 0 && squad->CurHp() < hpBefore) hitFrame = frame;
    }
    EXPECT_EQ(status, bt::Status::Success);
    ASSERT_FALSE(warnedFrames.empty());
    EXPECT_EQ(warnedFrames.size(), 31u) << "a warning of 0.5 s";
    EXPECT_EQ(hitFrame, warnedFrames.back() + 1) << "the hit comes as the warning is full";
    EXPECT_LT(squad->CurHp(), hpBefore);
    ASSERT_EQ(EnemySkillTally::All().size(), 1u);
    EXPECT_EQ(EnemySkillTally::All().at(30011).casts, 1);
    EXPECT_EQ(EnemySkillTally::All().at(30011).hits, 1);
    EXPECT_FLOAT_EQ(elite->RememberedAnimationSpeed(), 1.f) << "the end hook restores the play speed";

    // An action its tree leaves while it runs restores the play speed all the same.
    ASSERT_EQ(strike->Tick(), bt::Status::Running);
    EXPECT_FLOAT_EQ(elite->RememberedAnimationSpeed(), 0.5f);
    strike->Abort();
    EXPECT_FLOAT_EQ(elite->RememberedAnimationSpeed(), 1.f);
    EnemySkillTally::Reset();
}

} // namespace elitetreetest


} // namespace game
