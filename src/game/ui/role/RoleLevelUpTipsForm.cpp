/*
 * Fills the confirmation from a private copy of the opener's data, taken in OnOpen and kept in
 * m_Data until the next opening. CheckData decides whether UpdateUI may run, and UpdateUI and its
 * helpers rely on m_Data being non-null after it. The cost cells are made on demand:
 * UpdateConsumeList sets the item count and the list's renderer builds and fills a wrapper for a
 * cell. Confirming runs the opener's action and then closes; cancelling plays a sound and closes
 * without running it.
 */
#include "game/ui/role/RoleLevelUpTipsForm.h"

#include <string>

#include "framework/Log.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/role/RolePopupParts.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {

constexpr int SoundCancel = 30205;
// These values are compared with the data's ShowType, which is also used directly as the
// controller's page index, so they must stay in step with the page order of the layout.
constexpr int ShowSkillUnlocked = 1;
constexpr int ShowSkillUpgraded = 2;

} // namespace

void RoleLevelUpFormConsumeItem::OnInitUI(uikit::GComponent* root) {
    m_Icon = childviews::At<uikit::Loader>(root, "icon");
    m_Text = childviews::At<uikit::TextField>(root, "text");
}

// The held count is not capped at the needed one, so a player with more than enough sees the full
// amount before the slash.
std::string RoleLevelUpFormConsumeItem::CountText(int held, int needed) {
    return UIExtension::GetString(held) + "/" + UIExtension::GetString(needed);
}

// Num of the passed item is the amount needed; the amount held is asked of the item manager at
// this moment, so a shown cell does not follow later changes until it is filled again.
void RoleLevelUpFormConsumeItem::SetInfo(const VOItemInfo& itemInfo) {
    if (m_Icon != nullptr) m_Icon->SetUrl(itemInfo.Icon);
    if (m_Text != nullptr)
        m_Text->SetText(CountText(ItemManager::Instance().GetItemNum(itemInfo.Id), itemInfo.Num));
}

void RoleLevelUpSuccessTipsSkillItem::OnInitUI(uikit::GComponent* root) {
    m_SkillIcon = childviews::At<uikit::Loader>(root, "SkillIcon");
    m_SkillLevelText = childviews::At<uikit::TextField>(root, "SkillLevelText");
    m_SkillNameText = childviews::At<uikit::TextField>(root, "SkillNameText");
}

void RoleLevelUpTipsForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    childviews::SetText(UI, "titleCom.TitleText", LocalizedText("text_role_1_btn_levelup"));
    childviews::SetText(UI, "CancelBtn.CancelText", LocalizedText("text_roleupgrade_btn_cancel"));
    childviews::SetText(UI, "SureBtn.SureText", LocalizedText("text_roleupgrade_btn_OK"));
    m_SkillTitle = childviews::At<uikit::TextField>(UI, "skilltitle");
    m_BattleText = childviews::At<uikit::TextField>(UI, "BattleText.BattleText");
    m_BattleNum1Text = childviews::At<uikit::TextField>(UI, "BattleText.BattleNum1Text");
    m_BattleNum2Text = childviews::At<uikit::TextField>(UI, "BattleText.BattleNum2Text");
    m_CostList = childviews::At<uikit::ListView>(UI, "CostList");
    m_CancelBtn = childviews::At<uikit::Button>(UI, "CancelBtn");
    m_SureBtn = childviews::At<uikit::Button>(UI, "SureBtn");
    m_Ctrl = UI->ControllerAt(0);
    // A path missing from the layout is skipped, and the other cells still get their panels.
    for (const char* path : {"UnlockSkill", "SkillUpgrade.Item1", "SkillUpgrade.Item2"})
        if (auto* item = childviews::At<uikit::GComponent>(UI, path))
            AddPanel<RoleLevelUpSuccessTipsSkillItem>(item);
    if (m_CancelBtn != nullptr) m_CancelBtn->SetClick([this] { OnBtnCancelClick(); });
    if (m_SureBtn != nullptr) m_SureBtn->SetClick([this] { OnBtnConfirmClick(); });
    if (m_CostList != nullptr)
        m_CostList->SetItemRenderer([this](int i, uikit::GObject* item) { OnConsumeItemRender(i, item); });
}

void RoleLevelUpTipsForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    PlayOpenAni();
    const auto* data = std::any_cast<RoleLevelUpTipsFormData>(&userData);
    // Copies the data because the pointer refers into the caller's std::any. With another type or
    // no data m_Data becomes null, which also drops the data of the previous opening.
    m_Data = data != nullptr ? std::make_shared<RoleLevelUpTipsFormData>(*data) : nullptr;
    if (CheckData()) UpdateUI();
    CheckGuide();
}

void RoleLevelUpTipsForm::PlayOpenAni() {
    childviews::PlayTransition(UI, "OpenAni");
    childviews::PlayTransition(childviews::At<uikit::GComponent>(UI, "BattleText"), "OpenAni");
    childviews::PlayTransition(childviews::At<uikit::GComponent>(UI, "SkillUpgrade"), "OpenAni");
}

// Only missing data stops the form from being filled. A wrong number of combat power values is
// logged but still returns true.
bool RoleLevelUpTipsForm::CheckData() {
    if (m_Data == nullptr) {
        fw::Log::Error("界面数据为空！");
        return false;
    }
    if (m_Data->RoleCEList.size() != 2) {
        fw::Log::Error("战斗力列表数据不对！");
        // The page and the cost still show; the combat power needs both values.
    }
    return true;
}

void RoleLevelUpTipsForm::UpdateUI() {
    // Any other show type, such as 0, still selects its page but leaves the skill title's text as
    // it was.
    if (m_Ctrl != nullptr) m_Ctrl->SetSelectedIndex(m_Data->ShowType);
    if (m_SkillTitle != nullptr) {
        if (m_Data->ShowType == ShowSkillUpgraded) {
            m_SkillTitle->SetText(LocalizedText("text_role_4_info_skilltitle"));
        } else if (m_Data->ShowType == ShowSkillUnlocked) {
            m_SkillTitle->SetText(LocalizedText("text_roleupgrade_SkillunlockSuccess"));
        }
    }
    UpdateCE();
    UpdateSkillUI();
    UpdateConsumeList();
}

void RoleLevelUpTipsForm::UpdateCE() {
    if (m_BattleText != nullptr) m_BattleText->SetText(LocalizedText("text_role_1_title_combat"));
    // Needs index 0 (now) and 1 (after the step). With one value both number fields keep their
    // earlier text; with three, CheckData has logged an error but the first two are shown.
    if (m_Data->RoleCEList.size() < 2) return;
    if (m_BattleNum1Text != nullptr) m_BattleNum1Text->SetText(std::to_string(m_Data->RoleCEList[0]));
    if (m_BattleNum2Text != nullptr) m_BattleNum2Text->SetText(std::to_string(m_Data->RoleCEList[1]));
}

void RoleLevelUpTipsForm::UpdateConsumeList() {
    if (m_CostList == nullptr) return;
    // The wrappers belong to m_ConsumeItems and each render appends one, so those of the last
    // opening are dropped before the list is told its new count.
    m_ConsumeItems.clear();
    m_CostList->SetItemCount(static_cast<int>(m_Data->ConsumeItemInfoList.size()));
}

void RoleLevelUpTipsForm::OnConsumeItemRender(int index, uikit::GObject* item) {
    // The renderer can only index the cost list while data is present; an index outside it leaves
    // the cell untouched.
    if (m_Data == nullptr || item == nullptr || item->AsCom() == nullptr || index < 0 ||
        static_cast<size_t>(index) >= m_Data->ConsumeItemInfoList.size())
        return;
    m_ConsumeItems.push_back(UIPanelLogicBase::Make<RoleLevelUpFormConsumeItem>(item->AsCom()));
    m_ConsumeItems.back()->SetInfo(m_Data->ConsumeItemInfoList[static_cast<size_t>(index)]);
}

void RoleLevelUpTipsForm::OnBtnConfirmClick() {
    // The action may open other forms; it runs with this form's data held.
    const std::shared_ptr<RoleLevelUpTipsFormData> data = m_Data;
    // An empty std::function would throw when called, so an opener that sets no action just gets
    // the form closed. The action runs before Close, while this form is still open.
    if (data != nullptr && data->ConfirmAction) data->ConfirmAction();
    Close();
}

void RoleLevelUpTipsForm::OnBtnCancelClick() {
    PlayFormSound(SoundCancel);
    Close();
}

} // namespace game
