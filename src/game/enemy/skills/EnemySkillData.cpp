/*
 * Reads a model's skill-to-effect list from its authored JSON into Effects and answers lookups
 * from it, scanning in authored order so that the first entry of a repeated name wins.
 */
#include "game/enemy/skills/EnemySkillData.h"

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"

namespace game {

int SkillEffectControl::GetEffectIDbySkillName(const std::string& skillName) const {
    for (const auto& [name, id] : Effects)
        if (name == skillName) return id;
    return 0;
}

void SkillEffectControl::Load(const nlohmann::json& fields) {
    // Cleared before the checks, so fields without a SkillEffects list leave an empty map, not the
    // entries of the previous load.
    Effects.clear();
    if (!fields.is_object()) return;
    auto it = fields.find("SkillEffects");
    if (it == fields.end()) return;
    if (!it->is_array()) throw engine::ContentError("SkillEffects: a list of skill effects expected");
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto id = entry.is_object() ? entry.find("id") : entry.end();
        // An id written as 3.0 is refused too, since it parses as a float.
        if (!entry.is_object() || name == entry.end() || !name->is_string() || id == entry.end() ||
            !id->is_number_integer())
            throw engine::ContentError("SkillEffects/" + std::to_string(i) + ": a name and an id expected");
        Effects.emplace_back(name->get<std::string>(), id->get<int>());
    }
}

} // namespace game
