/*
 * Runs the panels shown for a hero the player does not own and for a skill's description. A pass
 * starts in RoleBottomArmsPanel::Refresh, which stores the hero and sets the buy button's state; a
 * tap then leads to BuyRole, which unlocks and chains the reveal form to the cultivation form, or
 * to OnJumpPanel, which jumps straight away or opens the JumpPanel list. Both jump routes go
 * through JumpPanel::JumpToForm, whose result decides whether the cultivation form closes. Each
 * panel has to be given its root before it can show anything, and child lookups may come back
 * null, so most uses are guarded.
 */
#include "game/ui/role/RoleLockPanels.h"

#include <any>
#include <string>

#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/ListView.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int SoundClick = 10001;
constexpr int SoundRefused = 10400;
constexpr int MallFormId = 236;
constexpr int DaricGiftFormId = 263;
constexpr int PermanentAdFormId = 264;
constexpr int SoundClosePanel = 50116;

// A missing SDK object counts as purchases switched off.
bool PurchaseSwitch() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->GetInpSwitch();
}

// Turns the table lookup's exception for an unknown hero into null, so callers can treat a missing
// row as a hero with no ways. The pointer refers to the table's own row, not to a copy.
const DRNewRoleBase* BaseRow(int roleId) {
    try {
        return &DataTableUtility::GetDRRoleBaseNew(roleId);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

// ---------------------------------------------------------------- ways to get

void JumpPanel::Init(uikit::GComponent* root) {
    // The root is stored before the null check; the other methods test m_Root again, so a layout
    // without this panel leaves them without effect on screen.
    m_Root = root;
    if (root == nullptr) return;
    SetText(root, "panel.title", LocalizedText("text_survival_channel"));
    SetText(root, "tip", LocalizedText("text_battle_2_continue"));
    childviews::OnClick(root, "bg", [this] { Close(); });
    m_OpenAni = childviews::TransitionOf(root, "OpenAni");
    m_List = At<uikit::ListView>(root, "panel.list");
    // Layouts differ in where the list sits: under "panel", or directly under the root.
    if (m_List == nullptr) m_List = At<uikit::ListView>(root, "list");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) {
            if (item == nullptr || index >= static_cast<int>(m_Ways.size())) return;
            const std::vector<int>& way = m_Ways[static_cast<size_t>(index)];
            // A way needs three numbers: the first picks the text key, the second is the form, the
            // third the area. For example {3, 236, 5} shows text_role_jump_3 and its click calls
            // JumpToForm(236, 5). Shorter entries are left unfilled.
            if (way.size() < 3) return;
            item->SetName("way_" + std::to_string(index));
            const std::string text = LocalizedText("text_role_jump_" + std::to_string(way[0]));
            SetText(item, "jump", text);
            SetText(item, "title", text);
            uikit::GObject* go = At<uikit::GObject>(item, "goto");
            // An item without a "goto" child becomes the click target itself.
            if (go == nullptr) go = item;
            // Conditions pair with ways by index, and their list may be shorter. The condition is
            // copied into the click handler, so the handler does not depend on the member lists,
            // which the next Open replaces.
            const std::vector<int> condition = index < static_cast<int>(m_UnlockConditional.size())
                                                   ? m_UnlockConditional[static_cast<size_t>(index)]
                                                   : std::vector<int>{};
            const bool hasCondition = index < static_cast<int>(m_UnlockConditional.size());
            go->SetClick([this, form = way[1], area = way[2], condition, hasCondition] {
                PlayFormSound(SoundClick);
                if (JumpToForm(form, area)) {
                    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm);
                    return;
                }
                // JumpToForm returns false both for a locked function and for a form that did not
                // open, so the lock is asked again here to choose the message. Without a targets
                // object the way is treated as locked.
                const IGetWayTargets* targets = IGetWayTargets::Current();
                if (targets != nullptr && targets->IsUnLockFunc(form)) {
                    // Unlocked, yet nothing opened: the player is told, and the hero screen stays.
                    CommonUtilityUI::FlyUIText(LocalizedText("text_role_jump_unavailable"));
                } else if (hasCondition) {
                    CommonUtilityUI::FlyUI_UnLock_Text(condition);
                }
            });
        });
    root->SetVisible(false);
}

// Copies the ways and conditions out of the hero's row before setting the item count, because the
// renderer reads them by index. A hero without a row gives an empty list.
void JumpPanel::Open(int roleId) {
    const DRNewRoleBase* row = BaseRow(roleId);
    m_Ways = row != nullptr ? row->GetWay() : std::vector<std::vector<int>>{};
    m_UnlockConditional = row != nullptr ? row->UnlockConditional() : std::vector<std::vector<int>>{};
    if (m_Root != nullptr) m_Root->SetVisible(true);
    // Cleared before Play, since the animation's end callback sets it back to true. With no
    // animation the panel can be closed at once.
    m_IsCanClose = m_OpenAni == nullptr;
    if (m_OpenAni != nullptr) m_OpenAni->Play([this] { m_IsCanClose = true; });
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_Ways.size()));
}

// A tap on the background while the opening animation runs is ignored, and its sound is skipped
// too.
void JumpPanel::Close() {
    if (!m_IsCanClose) return;
    PlayFormSound(SoundClosePanel);
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void JumpPanel::Hide() {
    // Resets the flag as well, because the hide may cut in before the opening animation has
    // reported its end.
    m_IsCanClose = true;
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

bool JumpPanel::IsOpen() const {
    return m_Root != nullptr && m_Root->Visible();
}

// The lock test comes first and covers the special forms too. After it the mall, the permanent ad
// form and the Daric pack branch off to the targets object, and any other number is used directly
// as a UIFormId with the area as its data.
bool JumpPanel::JumpToForm(int jumpType, int area) {
    IGetWayTargets* targets = IGetWayTargets::Current();
    if (targets == nullptr || !targets->IsUnLockFunc(jumpType)) return false;
    if (jumpType == MallFormId) {
        // The mall opens as a page of the menu, on the way's target, and only while purchases are on;
        // otherwise nothing opened and the jump did not happen.
        if (!PurchaseSwitch()) return false;
        // The target is set before the page opens, so that the page finds it in place.
        targets->SetMallTarget(area, 0);
        targets->OpenMenuPage(MenuPanelIndexEnum::Mall);
        return true;
    }
    // The permanent ad removal and the Daric pack open through the shop, which shows them its own way.
    if (jumpType == PermanentAdFormId) {
        targets->OpenPermanentAdForm(1);
        return true;
    }
    if (jumpType == DaricGiftFormId) {
        targets->OpenDaricGift(false);
        return true;
    }
    // An empty result from OpenUIForm means no form opened, which is reported as a failed jump.
    return UIExtension::OpenUIForm(GameEntry::UI(), static_cast<UIFormId>(jumpType), std::any(area))
        .has_value();
}

// ---------------------------------------------------------------- unlock offer

void RoleBottomArmsPanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_CtrlDiamond = childviews::ControllerOf(root, "diamond");
    m_BtnBuy = root->FindChild("buyBtn");
    m_CtrlBtnStatu = childviews::ControllerOf(m_BtnBuy, "statu");
    SetText(root, "buyBtn", LocalizedText("text_role_unlock_1"));
    if (m_BtnBuy != nullptr) m_BtnBuy->SetClick([this] { BuyRole(); });
    m_JumpBtn = root->FindChild("JumpBtn");
    if (m_JumpBtn != nullptr) m_JumpBtn->SetClick([this] { OnJumpPanel(); });
    m_JumpPanel.Init(At<uikit::GComponent>(root, "JumpPanel"));
}

// Must run before the buttons do anything: BuyRole and OnJumpPanel return early while m_Data is
// empty. The ways panel is hidden first, as its entries belong to the hero shown before.
void RoleBottomArmsPanel::Refresh(const VONewRoleInfo& data) {
    m_Data = data;
    m_JumpPanel.Hide();
    // Page 1 is for a hero with a diamond price, page 0 for one whose price is zero or less.
    childviews::SetPage(m_CtrlDiamond, data.RolePieceUnlock > 0 ? 1 : 0);
    SetText(m_Root, "title", LocalizedText("text_role_unlock_" + std::to_string(data.RoleId)));
    SetText(m_Root, "buyBtn", std::to_string(data.RolePieceUnlock));
    const int diamonds = ItemManager::Instance().GetItemNum(static_cast<int>(ItemIdEnum::Diamond));
    // Page 1 means affordable, and BuyRole reads this page back. With a price of 280, 300 diamonds
    // give page 1 and 250 give page 0. The page is as old as the last Refresh.
    childviews::SetPage(m_CtrlBtnStatu, diamonds >= data.RolePieceUnlock ? 1 : 0);
    SetText(m_Root, "JumpBtn", LocalizedText("text_role_unlock_" + std::to_string(data.RoleId) + "_2"));
}

void RoleBottomArmsPanel::BuyRole() {
    if (!m_Data) return;
    // Affordability is taken from the button's page, not counted again; a missing controller is
    // handled as not affordable. RoleUnlock below still has the last word.
    if (m_CtrlBtnStatu == nullptr || m_CtrlBtnStatu->SelectedIndex() == 0) {
        PlayFormSound(SoundRefused);
        return;
    }
    PlayFormSound(SoundClick);
    const int roleId = m_Data->RoleId;
    if (!NewRoleManager::Instance().RoleUnlock(roleId)) return;
    CommonUtilityUI::HeroRevealRequest request;
    request.RoleIds = {roleId};
    // Runs after the reveal form and captures just the hero id, so it does not rely on this panel
    // still existing. The list of unlocked heroes is read when the callback runs, not when the
    // purchase is made.
    request.CallBack = [roleId] {
        RoleEquipCultivateFormData data;
        data.RoleId = roleId;
        for (const VONewRoleInfo& role : NewRoleManager::Instance().GetUnlockRoleInfoList())
            data.RoleList.push_back(role.RoleId);
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, std::any(std::move(data)));
    };
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RecruitGetRoleForm, std::any(std::move(request)));
}

// Takes a shortcut when the hero has exactly one complete way: it jumps without showing the list.
// No way, several ways or an entry with fewer than three numbers open the panel instead.
void RoleBottomArmsPanel::OnJumpPanel() {
    if (!m_Data) return;
    PlayFormSound(SoundClick);
    const DRNewRoleBase* row = BaseRow(m_Data->RoleId);
    if (row == nullptr) return;
    const std::vector<std::vector<int>>& ways = row->GetWay();
    if (ways.size() != 1 || ways[0].size() < 3) {
        m_JumpPanel.Open(m_Data->RoleId);
        return;
    }
    const std::vector<int>& way = ways[0];
    if (m_JumpPanel.JumpToForm(way[1], way[2])) {
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm);
        return;
    }
    const IGetWayTargets* targets = IGetWayTargets::Current();
    // A condition is shown just for a locked function, and the first one is used because it pairs
    // with the single way.
    const bool locked = targets == nullptr || !targets->IsUnLockFunc(way[1]);
    if (locked && !row->UnlockConditional().empty())
        CommonUtilityUI::FlyUI_UnLock_Text(row->UnlockConditional().front());
}

// Opens a form directly, without the unlock test of JumpToForm and without reporting whether it
// opened. The mall still depends on the purchase switch and gets its menu page as data.
void RoleBottomArmsPanel::JumpForm(int jumpType) {
    if (jumpType == MallFormId) {
        if (PurchaseSwitch())
            UIExtension::OpenUIForm(GameEntry::UI(), static_cast<UIFormId>(jumpType),
                                    std::any(MenuPanelIndexEnum::Mall));
        return;
    }
    UIExtension::OpenUIForm(GameEntry::UI(), static_cast<UIFormId>(jumpType), std::any());
}

// ---------------------------------------------------------------- skill description

SkillDescribePanel::SkillDescribePanel(uikit::GComponent* root) : m_UiRoot(root) {
    if (root == nullptr) return;
    m_SkillList = At<uikit::ListView>(root, "skillDescribeList");
    if (m_SkillList != nullptr)
        m_SkillList->SetItemRenderer([this](int index, uikit::GObject* item) { RenderEntry(index, item); });
    if (uikit::GObject* bg = root->FindChild("bg")) bg->SetClick([this] { Close(); });
}

// Gathers the entries from three tables in a fixed order: levels, top form, buff form. The order
// matters because RenderEntry derives the level number from the position: the entry at index 0
// reads LV.1, the one at index 2 LV.3.
void SkillDescribePanel::ShowDescribePanel(int skillSingleId) {
    if (m_UiRoot != nullptr) m_UiRoot->SetVisible(true);
    SetText(m_UiRoot, "skillName", LocalizedText("title_level_" + std::to_string(skillSingleId)));
    for (const DRNewSkillPPF* row : DataTableUtility::GetAllSkillDataByID(skillSingleId))
        m_SkillInfos.push_back({row->Id(), skillSingleId, row->SkillLevel(), 0, row->BestValue()});
    for (const DRNewMaxSkillPPF* row : DataTableUtility::GetMaxSkillsBySignID(skillSingleId))
        m_SkillInfos.push_back({row->Id(), skillSingleId, 0, 1, row->BestValue()});
    for (const DRGlobalAttributeControlPPF* row : DataTableUtility::GetBuffSkillBySignID(skillSingleId))
        m_SkillInfos.push_back({row->Id(), skillSingleId, row->SkillLevel(), 2, row->BestValue()});
    if (m_SkillList != nullptr) m_SkillList->SetItemCount(static_cast<int>(m_SkillInfos.size()));
}

void SkillDescribePanel::RenderEntry(int index, uikit::GObject* item) {
    if (item == nullptr || index >= static_cast<int>(m_SkillInfos.size())) return;
    const Entry& entry = m_SkillInfos[static_cast<size_t>(index)];
    SetText(item, "skillLevel",
            entry.SkillType == 1 ? std::string("Max") : "LV." + std::to_string(index + 1));
    SetText(item, "Describe", LocalizedText("content_" + std::to_string(entry.SkillId) + "_1"));
}

void SkillDescribePanel::Close() {
    if (m_UiRoot != nullptr) m_UiRoot->SetVisible(false);
    // ShowDescribePanel appends to this list, so it is emptied here to keep one skill's entries
    // out of the next one's.
    m_SkillInfos.clear();
}

} // namespace game
