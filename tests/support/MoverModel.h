#pragma once
// The fixture elite of the enemy skills' rig on a boss's movement and ray clips ("Skill_2_2_1" 0.5 s,
// "Skill_2_2" 0.6 s, "Skill_2_3" 1.1 s, "Skill_3_1" 1 s, "Skill_3_2" 1.6 s, "Skill_3_3" 0.4 s,
// "Skill_6_2" 1 s, "Skill_6_3" 1.5 s), with two models, an after-image trail, the bones "eyes_bone" and
// "RaySweepingPoint", and the ray effects mapped ("SkillRaySweeping" 200204, "SkillRaySweeping_Boom"
// 200205, "Skill_3" 200206).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/EnemySkillRig.h"

namespace game::movermodel {

constexpr const char* kController = "Assets/GameMain/Animations/Controllers/Fixture_Mover.controller";
constexpr int kBeamEffect = 200204;
constexpr int kBoomEffect = 200205;
constexpr int kTrailEffect = 200206;

inline std::vector<std::pair<std::string, std::string>> Files() {
    const std::vector<std::pair<const char*, float>> clips = {
        {"Idle", 1.5f},      {"Skill_2_2_1", 0.5f}, {"Skill_2_2", 0.6f},
        {"Skill_2_3", 1.1f}, {"Skill_3_1", 1.f},    {"Skill_3_2", 1.6f},
        {"Skill_3_3", 0.4f}, {"Skill_6_2", 1.f},    {"Skill_6_3", 1.5f}};
    nlohmann::json clipList = nlohmann::json::array();
    nlohmann::json states = nlohmann::json::array();
    for (const auto& [name, length] : clips) {
        clipList.push_back({{"name", name}, {"length", length}, {"loop", false}});
        states.push_back({{"name", name}, {"clip", name}});
    }
    const nlohmann::json controller = {
        {"format", "animctl/1"},
        {"parameters", nlohmann::json::array()},
        {"clips", clipList},
        {"layers", {{{"name", "Base"}, {"default", "Idle"}, {"states", states}}}}};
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
    return {{kController, controller.dump()},
            {"Assets/GameMain/Prefabs/Enemy/Fixture_Thrower.prefab", model.dump()}};
}

} // namespace game::movermodel
