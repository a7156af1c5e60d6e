#pragma once
// The fixture elite of the enemy skills' rig on the saw man's clips ("Skill_2_2_1" 0.8 s, "Skill_2_2"
// 0.6 s, "Skill_2_3" 1.1 s, "Skill_3_1" 1.2 s, "Skill_3_2" 0.8 s, "Skill_6_3" 1.5 s), with two models, an
// after-image trail, the bones "eyes_bone" and "RaySweepingPoint", and the ray effects mapped
// ("SkillRaySweeping" 200207, "SkillRaySweeping_Boom" 200208, "Skill_3" 200209).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/EnemySkillRig.h"

namespace game::movermodel {

// The saw man's shipped clips (a test's own controller file is not read by the animators).
constexpr const char* kController = "Assets/GameMain/Animations/Controllers/Boss_EleSawMan.controller";
constexpr int kBeamEffect = 200207;
constexpr int kBoomEffect = 200208;
constexpr int kTrailEffect = 200209;

inline std::vector<std::pair<std::string, std::string>> Files() {
    nlohmann::json model = nlohmann::json::parse(enemyskillrig::FixtureModel());
    nlohmann::json& root = model["root"];
    for (nlohmann::json& component : root["components"]) {
        if (component["type"] == "Animator") component["fields"]["controller"] = kController;
        if (component["type"] == "GameMain.SkillEffectControl")
            component["fields"]["SkillEffects"] = {{{"name", "SkillRaySweeping"}, {"id", kBeamEffect}},
                                                   {{"name", "SkillRaySweeping_Boom"}, {"id", kBoomEffect}},
                                                   {{"name", "Skill_3"}, {"id", kTrailEffect}}};
    }
    root["components"].push_back({{"type", "GameMain.EffectMotionGhost"}});
    root["children"].push_back(
        {{"name", "Model2"}, {"layer", "Enemy"}, {"components", {{{"type", "SkinnedMeshRenderer"}}}}});
    root["children"].push_back({{"name", "eyes_bone"}, {"layer", "Enemy"}, {"pos", {0.f, 2.f, 0.3f}}});
    root["children"].push_back(
        {{"name", "RaySweepingPoint"}, {"layer", "Enemy"}, {"pos", {0.f, 1.8f, 0.5f}}});
    return {{"Assets/GameMain/Prefabs/Enemy/Fixture_Thrower.prefab", model.dump()}};
}

} // namespace game::movermodel
