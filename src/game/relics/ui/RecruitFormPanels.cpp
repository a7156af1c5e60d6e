/*
 * Connects the recruit form's panels to their layout: children are looked up by name once in
 * OnInitUI and kept as raw pointers, and SetInfo later writes into those that were found, so a
 * missing child costs just its part of the display. Clicks travel the other way as named
 * callbacks. A hero item raises "ItemClick" with its role id, and the card panel that owns the
 * item raises the same name again for its own listener. The card panel depends on order:
 * OnInitLogic creates the three hero items that OnOpen binds and SetInfo fills.
 */
#include "game/relics/ui/RecruitFormPanels.h"

#include <string>

#include "framework/Log.h"
#include "game/relics/RecruitManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

using childviews::At;

void RecruitFormRoleInfoItem::OnInitUI(uikit::GComponent* root) {
    m_Name = At<uikit::TextField>(root, "name");
    m_Location = At<uikit::Loader>(root, "location");
    if (auto* star = At<uikit::GComponent>(root, "star"); star != nullptr && star->ControllerCount() > 0)
        m_Star = star->ControllerAt(0);
    // The handler reads m_RoleId when the click comes, so it is set once and still reports the
    // hero of the latest SetInfo; before the first one it reports 0.
    root->SetClick([this] { ExecuteCallbackWithInt("ItemClick", m_RoleId); });
}

void RecruitFormRoleInfoItem::SetInfo(const VONewRoleInfo& role) {
    m_RoleId = role.RoleId;
    if (m_Name != nullptr) m_Name->SetText(role.RoleName);
    if (m_Location != nullptr) m_Location->SetUrl(role.RoleProfessionImage);
    if (m_Star != nullptr) m_Star->SetSelectedIndex(role.RoleStar);
}

void RecruitFormCardPanel::OnInitUI(uikit::GComponent* root) {
    m_Title = At<uikit::TextField>(root, "textTitle");
}

void RecruitFormCardPanel::OnInitLogic() {
    for (int i = 0; i < 3; ++i) {
        // The layout counts from 1, so i = 0 takes "roleInfo1" and i = 2 takes "roleInfo3".
        auto* item = At<uikit::GComponent>(Root(), "roleInfo" + std::to_string(i + 1));
        m_Roles[static_cast<size_t>(i)] = &AddPanel<RecruitFormRoleInfoItem>(item);
    }
}

void RecruitFormCardPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    for (RecruitFormRoleInfoItem* role : m_Roles)
        role->BindCallbackWithInt("ItemClick",
                                  [this](int roleId) { ExecuteCallbackWithInt("ItemClick", roleId); });
}

void RecruitFormCardPanel::SetInfo(const VORecruitCardInfo& card) {
    if (m_Title != nullptr)
        m_Title->SetText(LocalizedText("text_recruit_title_" + std::to_string(card.RecruitGroup)));
    const std::vector<VONewRoleInfo> heroes =
        RecruitManager::Instance().GetProbabilityUpRoleInfoList(card.RecruitGroup);
    // The loop below uses one index for both lists, so a shorter hero list would be read past its
    // end.
    if (heroes.size() != m_Roles.size()) {
        fw::Log::Error("招募角色数量配置数量不正确！");
        return;
    }
    for (size_t i = 0; i < m_Roles.size(); ++i)
        m_Roles[i]->SetInfo(heroes[i]);
}

void RecruitFormTabBar::OnInitUI(uikit::GComponent* root) {
    if (root->ControllerCount() > 0) m_Ctrl = root->ControllerAt(0);
    for (int k = 0; k < 2; ++k) {
        const std::string title = LocalizedText("text_recruit_title_" + std::to_string(k + 1));
        const std::string n = std::to_string(k + 1);
        childviews::SetText(root, "tabBtnDark" + n, title);
        childviews::SetText(root, "tabBtnLight" + n + ".title", title);
        // k is captured by value, which leaves each button with its own index, 0 or 1, after the
        // loop has ended.
        if (auto* tab = At<uikit::Button>(root, "tabBtnDark" + n)) tab->SetClick([this, k] { Click(k); });
    }
}

void RecruitFormTabBar::Click(int index) {
    // The page changes before the callback runs, so a listener finds the bar already on the new
    // tab.
    if (m_Ctrl != nullptr) m_Ctrl->SetSelectedIndex(index);
    ExecuteCallbackWithInt("OnTabClick", index);
}

void RecruitFormTopPanel::OnInitUI(uikit::GComponent* root) {
    m_Text1 = At<uikit::TextField>(root, "text1");
    m_Text2 = At<uikit::TextField>(root, "text2");
    if (auto* shop = At<uikit::Button>(root, "toShop")) shop->SetClick([this] { ExecuteCallback("ToShop"); });
}

void RecruitFormTopPanel::SetInfo(const VOItemInfo& goldInfo, const VOItemInfo& consumeInfo) {
    // The parameters are shown in reverse order: consumeInfo goes to "text1" and goldInfo to
    // "text2".
    if (m_Text1 != nullptr) m_Text1->SetText(UIExtension::GetString(static_cast<float>(consumeInfo.Num), 0));
    if (m_Text2 != nullptr) m_Text2->SetText(std::to_string(goldInfo.Num));
}

void RecruitFormConsumeItem::OnInitUI(uikit::GComponent* root) {
    m_Icon = At<uikit::Loader>(root, "icon");
    m_Amount = At<uikit::TextField>(root, "amount");
}

void RecruitFormConsumeItem::SetInfo(const VOItemInfo& item) {
    if (m_Icon != nullptr) m_Icon->SetUrl(item.Icon);
    if (m_Amount != nullptr) m_Amount->SetText(std::to_string(item.Num));
}

} // namespace game
