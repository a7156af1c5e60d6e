#pragma once
// The battle form's experience panel: the squad's battle level, one level-up choice at a time.
#include "game/ui/UIPanelLogicBase.h"

namespace game {

class BattleFormRoleExpPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnOpen() override;
    void OnUpdate(float elapseSeconds) override;
    void OnClose() override;

    void UpdateRoleExp();
    void UpdateRoleExp1();
    void UpdateUpGradingState() { m_IsUpGrading = false; }
    int CurrentLevel() const { return m_CurrentLevel; }

private:
    int m_CurrentLevel = 1;
    bool m_IsUpGrading = false;
    bool m_IsCanOpenSelectSkill = false;
};

} // namespace game
