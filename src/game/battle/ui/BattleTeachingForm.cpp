/*
 * Sets up the pages of a full-screen explanation once in OnInit, then picks one per opening in
 * OnOpen and UpdateUI. A press on any of the five pages reaches OnBtnClick through the callback
 * BindFunc registers, so the form ends the same way whichever page shows. The copy of the open
 * data in m_FormData carries the action from the opening to that press.
 */
#include "game/battle/ui/BattleTeachingForm.h"

#include <functional>

#include "framework/Log.h"
#include "game/battle/ui/BattleTeachingFormPanels.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Transition.h"

namespace game {

namespace {

uikit::GComponent* ChildCom(uikit::GComponent* ui, const char* name) {
    uikit::GObject* child = ui->Child(name);
    return child != nullptr ? child->AsCom() : nullptr;
}

} // namespace

void BattleTeachingForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_RisingStarPanel = &AddPanel<BattleTeachingFormRisingStarPanel>(ChildCom(UI, "panelRisingStar"));
    m_SkillPanel = &AddPanel<BattleTeachingFormSkillPanel>(ChildCom(UI, "panelSkill"));
    m_SpiderPanel = &AddPanel<BattleTeachingFormHowPlaySpiderPanel>(ChildCom(UI, "panelHowToPlaySpider"));
    m_MiniGunPanel = &AddPanel<BattleTeachingFormHowPlayMiniGunPanel>(ChildCom(UI, "panelHowToPlayMiniGun"));
    m_MonsterTipPanel = &AddPanel<BattleTeachingFormMonsterTipPanel>(ChildCom(UI, "panelMonsterTip"));
    m_CtrlShow = UI->ControllerAt(0);
}

void BattleTeachingForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // The pointer form of any_cast gives null, without throwing, for an empty or differently typed
    // value. A default BattleTeachingFormData then replaces what an earlier opening left,
    // including its action.
    const auto* data = std::any_cast<BattleTeachingFormData>(&userData);
    if (data == nullptr)
        fw::Log::Warning("BattleTeachingForm: opened without its data; the button only closes it");
    m_FormData = data != nullptr ? *data : BattleTeachingFormData{};
    m_ShowMode = m_FormData.ShowMode;
    UpdateUI();
}

void BattleTeachingForm::BindFunc() {
    UIPanelLogicBase* panels[] = {m_RisingStarPanel, m_SkillPanel, m_SpiderPanel, m_MiniGunPanel,
                                  m_MonsterTipPanel};
    for (UIPanelLogicBase* panel : panels)
        if (panel != nullptr) panel->BindCallback("BtnClick", [this] { OnBtnClick(); });
}

void BattleTeachingForm::UpdateUI() {
    // A mode outside the controller's pages leaves the page as it was, while m_ShowMode keeps the
    // requested value for ButtonPage.
    if (m_CtrlShow != nullptr && m_ShowMode >= 0 && m_ShowMode < m_CtrlShow->PageCount())
        m_CtrlShow->SetSelectedIndex(m_ShowMode);
    if (m_ShowMode != BattleTeachingFormData::MonsterTipPage) return;
    if (m_MonsterTipPanel != nullptr) m_MonsterTipPanel->SetInfo(m_FormData.ImageId);
    // An index of 4 needs at least five transitions, hence the strict comparison.
    if (UI != nullptr && UI->TransitionCount() > MonsterTipTransition)
        UI->TransitionAt(MonsterTipTransition)->Play();
}

void BattleTeachingForm::OnBtnClick() {
    // Taken out first: the action may open the form again.
    std::function<void()> action = std::move(m_FormData.CompleteAction);
    // A moved-from std::function holds an unspecified value, so it is emptied explicitly before
    // the action runs.
    m_FormData.CompleteAction = nullptr;
    if (action) action();
    Close();
}

BattleTeachingFormButtonPage* BattleTeachingForm::ButtonPage() const {
    // Modes 0 and 1 have no named constant; mode 2, like the monster tip, ends in the default.
    switch (m_ShowMode) {
    case 0:
        return m_RisingStarPanel;
    case 1:
        return m_SkillPanel;
    case BattleTeachingFormData::MiniGunPage:
        return m_MiniGunPanel;
    case BattleTeachingFormData::SpiderPage:
        return m_SpiderPanel;
    default:
        return nullptr;
    }
}

} // namespace game
