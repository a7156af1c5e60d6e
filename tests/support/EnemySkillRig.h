#pragma once
// An elite on a fixture model for the enemy skills' tests, with the stabber's clips the skills time
// themselves by
// ("Skill_1" 1 s, "Skill_2" 2 s, "Skill_3_2" 0.5 s, "Skill_3_3" 0.4 s, "Skill_4_2" 1 s, "Skill_4_3"
// 0.5 s), the fire point "Bip001 R Finger0" and a start child "ThrowStart", and a skill effect map of
// "Skill_4_2" and "Skill_3_2" (and "Skill_5_Tornado"), and a "RoarPoint". A rig may take another
// controller (the saw man's, with its "Skill_5" clips). Its own tree is stopped: the tests tick the skill's
// tasks themselves, at 1/64 s a frame. Heroes stand on the player layer and record their hits.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "behavior/TreeComponent.h"
#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/ShowSkillRange.h"
#include "game/entity/RoleBase.h"
#include "support/BattleHarness.h"
#include "support/FixtureAssets.h"
#include "support/SkillTargets.h"
#include "support/TestPaths.h"

namespace game::enemyskillrig {

using Hero = skilltest::Taker<RoleBase>;

constexpr int kMonster = 96010;
constexpr int kStabEffect = 300105;     // "Skill_4_2"
constexpr int kBossStabEffect = 300103; // "Skill_3_2"
constexpr int kTornadoEffect = 200154;  // "Skill_5_Tornado"
constexpr float kFrame = 1.f / 64.f;
constexpr const char* kStabberController = "Assets/GameMain/Animations/Controllers/Elite_Stabber.controller";
constexpr const char* kSawManController = "Assets/GameMain/Animations/Controllers/Boss_EleSawMan.controller";

inline std::string FixtureModel(const std::string& controller = kStabberController) {
    auto point = [](const char* name, std::vector<float> pos) {
        return nlohmann::json{{"name", name}, {"layer", "Enemy"}, {"pos", pos}};
    };
    const nlohmann::json effects = {{{"name", "Skill_4_2"}, {"id", kStabEffect}},
                                    {{"name", "Skill_3_2"}, {"id", kBossStabEffect}},
                                    {{"name", "Skill_5_Tornado"}, {"id", kTornadoEffect}}};
    const nlohmann::json model = {
        {"format", "prefab/1"},
        {"root",
         {{"name", "Fixture_Thrower"},
          {"layer", "Enemy"},
          {"components",
           {{{"type", "CapsuleCollider"},
             {"fields", {{"center", {0, 1, 0}}, {"radius", 0.5}, {"height", 2}}}},
            {{"type", "NavAgent"}, {"fields", {{"radius", 0.5}, {"height", 2}, {"speed", 2}}}},
            {{"type", "Animator"}, {"fields", {{"controller", controller}}}},
            {{"type", "BehaviorTree"}},
            {{"type", "GameMain.SkillEffectControl"}, {"fields", {{"SkillEffects", effects}}}}}},
          {"children",
           {{{"name", "Model"}, {"layer", "Enemy"}, {"components", {{{"type", "SkinnedMeshRenderer"}}}}},
            point("Bip001 R Finger0", {0.f, 1.5f, 1.f}),
            point("ThrowStart", {0.f, 1.f, 2.f}),
            point("RoarPoint", {0.f, 2.f, 0.5f})}}}}};
    return model.dump();
}

struct Rig {
    // The rows of the test (tests/data/enemy-skills) in place of the shipped ones, and an elite owning the
    // given skills at the origin facing +z, on the fixture model with the given controller. Files (path,
    // text) written after the fixture model may replace it or add its controller.
    explicit Rig(std::vector<int> skills, const std::string& controller = kStabberController)
        : Rig(std::move(skills), controller, {}) {}
    Rig(std::vector<int> skills, const std::vector<std::pair<std::string, std::string>>& files)
        : Rig(std::move(skills), kStabberController, files) {}
    Rig(std::vector<int> skills, const std::string& controller,
        const std::vector<std::pair<std::string, std::string>>& files) {
        assets.Write("Assets/GameMain/Prefabs/Enemy/Fixture_Thrower.prefab", FixtureModel(controller));
        for (const auto& [path, text] : files)
            assets.Write(path, text);
        h.tables.Empty<DRMonsterSkill>()->RemoveAllRows();
        heroestest::LoadTableText<DRMonsterSkill>(h.tables, std::filesystem::path(test_paths::TestData()) /
                                                                "enemy-skills" / "MonsterSkill.txt");
        std::string list;
        for (int id : skills)
            list += (list.empty() ? "" : ",") + std::to_string(id);
        h.AddMonster(kMonster, {{"ClassName", "EliteEnemy"},
                                {"AssetName", "Fixture_Thrower"},
                                {"MonsterType", "2"},
                                {"Hp", "1000"},
                                {"ShapeFactor", "1"},
                                {"Skill", list}});
        mode = &h.StartBattle(std::make_unique<battletest::TestMode>(), {0.f, 0.f, 60.f});
        auto data = std::make_shared<EnemyData>(kMonster);
        data->Attributes().Init(combattest::Stats(1000.f, 100.f));
        enemy = h.AddEnemy<EliteEnemy>(*mode, data);
        h.Step(2);
        if (enemy == nullptr) {
            for (const engine::MemorySink::Line& line : h.log.Lines())
                ADD_FAILURE() << "the fixture elite did not show: " << line.text;
            return;
        }
        if (bt::TreeComponent* tree = enemy->GetBTree()) tree->SetEnabled(false);
        Place({0.f, 0.f, 0.f}, 0.f);
    }
    void Place(const engine::Vector3& at, float yaw) {
        enemy->CachedTransform().SetPosition(at);
        enemy->CachedTransform().SetRotation(engine::Quaternion::Euler(0.f, yaw, 0.f));
    }
    Hero& PutHero(const engine::Vector3& at) {
        return skilltest::Put<Hero>(h.engine, Constant::Layer::PlayerLayerId(), at);
    }
    // A set-up task of the elite's for the skill, locked on the target.
    template <class T> T& SetUp(int skillId, engine::GameObject* target) {
        auto task = std::make_unique<T>();
        task->SetOwner(&enemy->GetGameObject());
        task->SkillId.SetValue(skillId);
        task->LockTarget.SetValue(engine::Ref<engine::GameObject>(target));
        task->OnLoad();
        T& made = *task;
        tasks.push_back(std::move(task));
        return made;
    }
    template <class T> T& Action() {
        auto task = std::make_unique<T>();
        task->SetOwner(&enemy->GetGameObject());
        T& made = *task;
        tasks.push_back(std::move(task));
        return made;
    }
    // Ticks the task once a frame, the frame first, until it leaves Running (at most the limit); the
    // frame it ended on, counting from 1.
    int RunToEnd(bt::Task& task, int limit, const std::function<void(int)>& each = {}) {
        for (int frame = 1; frame <= limit; ++frame) {
            h.Step();
            const bt::Status status = task.Tick();
            if (each) each(frame);
            if (status != bt::Status::Running) return frame;
        }
        return 0;
    }
    // The warning areas shown now.
    std::vector<ShowSkillRange*> Warnings() const {
        std::vector<ShowSkillRange*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* range = dynamic_cast<ShowSkillRange*>(entity->Logic());
                range != nullptr && range->Available())
                out.push_back(range);
        return out;
    }
    template <class T> std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic()); logic != nullptr && logic->Available())
                out.push_back(logic);
        return out;
    }

    battletest::BattleHarness h{kFrame};
    fixtureassets::FixtureAssets assets{h.engine, *h.resources, test_paths::SourceContent()};
    battletest::TestMode* mode = nullptr;
    EliteEnemy* enemy = nullptr;
    std::vector<std::unique_ptr<bt::Task>> tasks;
};

} // namespace game::enemyskillrig
