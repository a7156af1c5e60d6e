#include "game/skills/RoleSkillManager.h"

#include <algorithm>

#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleSelectSkillEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"

namespace game {

namespace {
fw::EventHandler SelectHandler(RoleSkillManager* skills) {
    return fw::EventHandler::Of(skills, &RoleSkillManager::OnSelectSkill);
}
} // namespace

RoleSkillManager::RoleSkillManager() = default;

RoleSkillManager::~RoleSkillManager() {
    UnsubscribeEvents();
}

void RoleSkillManager::SubscribeEvents() {
    SubscribeGameEvent(BattleSelectSkillEventArgs::EventId(), SelectHandler(this));
    m_Subscribed = true;
}

void RoleSkillManager::UnsubscribeEvents() {
    if (!m_Subscribed) return;
    UnsubscribeGameEvent(BattleSelectSkillEventArgs::EventId(), SelectHandler(this));
    m_Subscribed = false;
}

void RoleSkillManager::OnSelectSkill(void*, const fw::GameEventArgs& e) {
    const auto& select = static_cast<const BattleSelectSkillEventArgs&>(e);
    if (!select.skillInfo) return;
    const VOGlobalSkillInfo& skill = *select.skillInfo;
    SelectedSkills.push_back(skill);
    switch (skill.SkillType) {
    case 0:
        AddSkill(skill.SignSkillId, skill.SkillLevel);
        break;
    case 1:
        AddSkill(skill.SkillId);
        break;
    case 2:
        AddBuffSkill(skill.SignSkillId, skill.SkillLevel);
        break;
    default:
        break;
    }
}

void RoleSkillManager::InitSkillPool(const std::vector<int>& roleIds) {
    (void)roleIds;
}

std::vector<VOGlobalSkillInfo> RoleSkillManager::PickSkill() {
    return {};
}

void RoleSkillManager::ClearSkill() {
    m_SkillDict.Clear();
    m_MaxSkillDic.Clear();
}

void RoleSkillManager::Update(engine::Transform& transform) {
    (void)transform;
}

float RoleSkillManager::GetSkillBuff(int kind) const {
    auto it = m_SkillBuffs.find(kind);
    if (it != m_SkillBuffs.end()) return it->second;
    // The coefficient kinds: prop effect, experience gain, pickup range, experience drop chance.
    const bool coefficient = kind == 4 || kind == 8 || kind == 10 || kind == 12;
    return coefficient ? 1.f : 0.f;
}

void RoleSkillManager::AddComSkill(int signId) {
    if (std::find(m_ComSkillSigns.begin(), m_ComSkillSigns.end(), signId) == m_ComSkillSigns.end())
        m_ComSkillSigns.push_back(signId);
}

void RoleSkillController_1019Max03::CDDown() {
    if (RoleSkillManager* skills = BattleManager::Instance().GetSkillManager()) ++skills->CDDownRequests;
}

bool RoleSkillManager::AddSkill(int id, int level) {
    const DRNewSkillPPF* row = DataTableUtility::GetNewSkillBySignIDAndSkillLevel(id, level);
    if (row == nullptr) return false;
    auto controller = std::make_shared<RoleSkillLevelController>();
    controller->skillData = row;
    m_SkillDict[row->SkillSignID()] = std::move(controller);
    return true;
}

bool RoleSkillManager::AddBuffSkill(int id, int level) {
    const DRGlobalAttributeControlPPF* row =
        DataTableUtility::GetGlobalAttributeControlySignIdAndLevel(id, level);
    if (row == nullptr) return false;
    m_GlobalBuffDic[row->SkillSignID()] = row;
    return true;
}

bool RoleSkillManager::AddSkill(int id) {
    const DRNewMaxSkillPPF* row = DataTableUtility::GetNewSkillEffectByID(id);
    if (row == nullptr) return false;
    auto controller = std::make_shared<RoleMaxSkillController>();
    controller->maxSkilldata = row;
    m_MaxSkillDic[id] = std::move(controller);
    return true;
}

} // namespace game
