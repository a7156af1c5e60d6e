/*
 * Tests a fixed, ordered list of improvement kinds against the check given to the constructor and
 * shows the first ones that pass as list rows. OnInitUI has to run before OnInitLogic, which fills
 * the widgets it found and picks the tips. Each row then carries its own jump target as data, so a
 * click reads the row and not the tip list. Widgets that were not found are skipped.
 */
#include "game/battle/ui/FinishFormDefeatTipsPanel.h"

#include <string>

#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/heroes/NewRoleManager.h"
#include "game/shop/AdOffer.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

void FinishFormDefeatTipsPanel::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    m_TextTitle = dynamic_cast<uikit::TextField*>(root->Child("BattleTipsText"));
    m_List = dynamic_cast<uikit::ListView*>(root->Child("List"));
    trans = root->TransitionAt(0);
}

void FinishFormDefeatTipsPanel::OnInitLogic() {
    if (m_TextTitle != nullptr) m_TextTitle->SetText(LocalizedText("text_battle_3_improveway"));
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
    // Both lists are emptied first, so running this again does not add the tips twice.
    m_TotalFormSkipInfoList.clear();
    // The order is the priority, since picking stops at MaxTips. With the default check GetRelic
    // always passes and so fills a place left over: if only UpStar passes among the others, the
    // tips are UpStar and GetRelic; if UpLevel, UpStar and UpSkill pass, GetRelic is not reached.
    for (FailTitleType kind :
         {FailTitleType::UpLevel, FailTitleType::UpStar, FailTitleType::UpSkill, FailTitleType::WeaponUpLevel,
          FailTitleType::WeaponUpStar, FailTitleType::GetRelic})
        m_TotalFormSkipInfoList.emplace_back(kind);
    m_NowFormSkipInfoList.clear();
    for (const FormSkipInfo& tip : m_TotalFormSkipInfoList) {
        if (static_cast<int>(m_NowFormSkipInfoList.size()) >= MaxTips) break;
        if (m_Check(tip.FailTitle)) m_NowFormSkipInfoList.push_back(tip);
    }
    // Set last because OnItemRender reads m_NowFormSkipInfoList and leaves a row untouched when
    // its index is beyond that list.
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_NowFormSkipInfoList.size()));
}

bool FinishFormDefeatTipsPanel::CanImprove(FailTitleType kind) {
    // Answered before the heroes are looked at, so it holds even with no hero in a team.
    if (kind == FailTitleType::GetRelic) return true;
    const NewRoleManager& roles = NewRoleManager::Instance();
    auto passes = [&](int roleId) {
        // The manager's calls need a message to write to; only the result code counts here, and
        // the text is dropped.
        std::string msg;
        switch (kind) {
        case FailTitleType::UpLevel:
            return roles.IsCanRoleLevelUp(roleId);
        case FailTitleType::UpStar:
            return roles.IsCanRoleStarUp(roleId, msg) == RoleTryUpResultEnum::Success;
        case FailTitleType::UpSkill:
            return roles.IsCanRoleBreakThrough(roleId, msg) == RoleTryUpResultEnum::Success;
        case FailTitleType::WeaponUpLevel:
            return roles.IsCanWeaponLevelUp(roleId, msg) == RoleTryUpResultEnum::Success;
        case FailTitleType::WeaponUpStar:
            return roles.IsCanWeaponStarUp(roleId, msg) == RoleTryUpResultEnum::Success;
        default:
            return false;
        }
    };
    for (const VONewRoleInfo& role : roles.GetAllInTeamRoleInfoList())
        if (passes(role.RoleId)) return true;
    return false;
}

void FinishFormDefeatTipsPanel::PlayAni() {
    if (trans != nullptr) trans->Play();
}

void FinishFormDefeatTipsPanel::OnItemRender(int index, uikit::GObject* item) {
    auto* row = item != nullptr ? item->AsCom() : nullptr;
    if (row == nullptr || index < 0 || static_cast<size_t>(index) >= m_NowFormSkipInfoList.size()) return;
    const FormSkipInfo& tip = m_NowFormSkipInfoList[static_cast<size_t>(index)];
    if (auto* text = dynamic_cast<uikit::TextField*>(row->Child("TipsText"))) text->SetText(tip.Title);
    if (auto* icon = dynamic_cast<uikit::Loader*>(row->Child("TipsIcon"))) icon->SetUrl(tip.Icon);
    // Only the second row gets the other background, which sets it apart from the first and third.
    if (uikit::Controller* bg = row->GetController("bgCtrl")) bg->SetSelectedIndex(index == 1 ? 1 : 0);
    row->SetData(std::any(tip.TargetType));
    row->SetClick([this, row] { OnItemClick(row); });
}

void FinishFormDefeatTipsPanel::OnItemClick(uikit::GObject* item) {
    PlayFormSound(ClickSound);
    // The pointer form of any_cast gives null when the row holds no int, so such a row, like one
    // with target 0, plays the click sound and does nothing more.
    const int* target = item != nullptr ? std::any_cast<int>(&item->Data()) : nullptr;
    if (target == nullptr || *target == 0) return;
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::BackToMenu,
                                                  {std::any(static_cast<FormSkipTargetType>(*target))}));
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::FinishForm);
}

} // namespace game
