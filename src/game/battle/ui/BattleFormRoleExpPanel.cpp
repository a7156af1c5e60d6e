#include "game/battle/ui/BattleFormRoleExpPanel.h"

#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"

namespace game {

namespace {

int BattleLevel() {
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    return props != nullptr ? props->GetNowLevel() : 1;
}

} // namespace

void BattleFormRoleExpPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    m_CurrentLevel = 1;
    m_IsUpGrading = false;
    m_IsCanOpenSelectSkill = false;
}

void BattleFormRoleExpPanel::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    if (!m_IsCanOpenSelectSkill) return;
    m_IsCanOpenSelectSkill = false;
    ExecuteCallbackWithInt("ShowSelectSkill", m_CurrentLevel);
}

void BattleFormRoleExpPanel::OnClose() {
    UIPanelLogicBase::OnClose();
    m_CurrentLevel = 1;
}

void BattleFormRoleExpPanel::UpdateRoleExp() {
    if (m_IsUpGrading || m_CurrentLevel >= BattleLevel()) return;
    ++m_CurrentLevel;
    m_IsUpGrading = true;
    m_IsCanOpenSelectSkill = true;
}

void BattleFormRoleExpPanel::UpdateRoleExp1() {
    m_CurrentLevel = BattleLevel();
}

} // namespace game
