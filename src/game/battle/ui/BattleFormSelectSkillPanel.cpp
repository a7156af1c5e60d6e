#include "game/battle/ui/BattleFormSelectSkillPanel.h"

#include <memory>

#include "framework/BaseComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleSelectSkillEventArgs.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"

namespace game {

void BattleFormSelectSkillPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    m_Level = 1;
    m_Shown = false;
    SetVisible(false);
}

void BattleFormSelectSkillPanel::ShowSelectSkill(int level, const std::vector<VOGlobalSkillInfo>& offers,
                                                 BattleModeEnum stageType, int stageId) {
    (void)stageType;
    (void)stageId;
    // No choice screen yet: the level passes without a skill.
    m_Level = level;
    m_LevelSkills = offers;
    ExecuteCallback("CheckNextOpen");
}

void BattleFormSelectSkillPanel::ShowMaxSkill(const std::vector<int>& signIds) {
    (void)signIds;
}

void BattleFormSelectSkillPanel::Take(size_t index) {
    if (index >= m_LevelSkills.size()) return;
    FireGameEvent(
        this, BattleSelectSkillEventArgs::Create(std::make_shared<VOGlobalSkillInfo>(m_LevelSkills[index])));
    Close();
}

void BattleFormSelectSkillPanel::Close() {
    m_Shown = false;
    m_LevelSkills.clear();
    SetVisible(false);
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    if (props == nullptr || m_Level == props->GetNowLevel())
        if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    ExecuteCallback("CheckNextOpen");
}

} // namespace game
