#include "game/enemy/skills/EnemySkillData.h"

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "framework/Log.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/entity/SkillManager.h"

namespace game {

int SkillEffectControl::GetEffectIDbySkillName(const std::string& skillName) const {
    for (const auto& [name, id] : Effects)
        if (name == skillName) return id;
    return 0;
}

void SkillEffectControl::Load(const nlohmann::json& fields) {
    Effects.clear();
    if (!fields.is_object()) return;
    auto it = fields.find("SkillEffects");
    if (it == fields.end()) return;
    if (!it->is_array()) throw engine::ContentError("SkillEffects: a list of skill effects expected");
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto id = entry.is_object() ? entry.find("id") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || id == entry.end() ||
            !id->is_number_integer())
            throw engine::ContentError("SkillEffects/" + std::to_string(i) + ": a name and an id expected");
        Effects.emplace_back(name->get<std::string>(), id->get<int>());
    }
}

void EnemySkillBaseAction::OnStart() {
    engine::GameObject* owner = Owner();
    m_Enemy = owner != nullptr ? owner->GetComponent<Enemy>() : nullptr;
    m_SkillData = nullptr;
    m_MonsterSkill = nullptr;
    m_DamageInfo.reset();
    if (m_Enemy == nullptr) return;
    const int id = SkillId.Value();
    SkillManager* skills = m_Enemy->GetSkillManager();
    m_SkillData = skills != nullptr ? skills->GetSkillDataByID(id) : nullptr;
    if (m_SkillData == nullptr) {
        fw::Log::Warning("没有{0}的数据", id);
        return;
    }
    m_MonsterSkill = DataTableUtility::LenientRow<DRMonsterSkill>(id);
    m_DamageInfo = std::make_shared<DamageInfo>(m_Enemy);
    m_DamageInfo->SkillId = id;
}

bt::Status EnemySkillBaseAction::OnUpdate() {
    return m_Enemy != nullptr || m_SkillData != nullptr ? bt::Status::Success : bt::Status::Failure;
}

} // namespace game
