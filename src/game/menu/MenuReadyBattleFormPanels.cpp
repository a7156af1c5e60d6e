/*
 * Fills the sub-panels of the ready-battle screen and turns clicks on them into named callbacks.
 * Each panel looks up its UI children once in OnInitUI; later SetInfo calls store the new data and
 * then push counts, texts and controller pages into those children. Lists draw through renderers
 * that read the stored vectors back by index, so the data has to be in place before the item count
 * is set. Hero presses in the team and library panels travel from the role cell to the panel and
 * on to whoever bound the callback, while a reward press opens its detail form directly. The
 * library panel also sorts its heroes and enlarges the cell nearest a focus point on each scroll.
 */
#include "game/menu/MenuReadyBattleFormPanels.h"

#include <algorithm>
#include <cmath>

#include "framework/text/Text.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game {

namespace {

// Monster kinds of the monster table that show the boss mark.
constexpr int EliteMonsterType = 3;
constexpr int BossMonsterType = 4;

// dynamic_cast on a null pointer gives null, so a child that is absent or of another type is
// skipped and callers can pass the result of Child() unchecked.
void SetText(uikit::GObject* field, const std::string& text) {
    if (auto* t = dynamic_cast<uikit::TextField*>(field)) t->SetText(text);
}

void SetUrl(uikit::GObject* loader, const std::string& url) {
    if (auto* l = dynamic_cast<uikit::Loader*>(loader)) l->SetUrl(url);
}

std::string MonsterIconUrl(int monsterId) {
    const std::string item = fw::Text::Format("icon_monster_{0}_01", monsterId);
    uikit::Stage* stage = uikit::Stage::Current();
    std::string url = stage != nullptr
                          ? stage->Packages().ItemUrl(Constant::UIPackageName::Icon_Monster, item)
                          : std::string();
    return url.empty() ? "ui://" + std::string(Constant::UIPackageName::Icon_Monster) + "/" + item : url;
}

// A monster without a table row gets kind 0, which matches neither marked kind, so it is drawn
// without the boss mark.
int MonsterType(int monsterId) {
    const DRMonsterBase* row = DataTableUtility::LenientRow<DRMonsterBase>(monsterId);
    return row != nullptr ? row->MonsterType() : 0;
}

} // namespace

// ---- Title ----

void MenuReadyBattleFormTitlePanel::OnInitUI(uikit::GComponent* root) {
    SetUrl(root->Child("ReadyImage"), CommonUtilityUI::GetLocalizationImgUrl("ReadyBattle_img_biaoti"));
    SetText(root->Child("StageNameText"), LocalizedText("text_chapter_1_title_formation"));
    m_TitleText = dynamic_cast<uikit::TextField*>(root->Child("TitleText"));
}

void MenuReadyBattleFormTitlePanel::SetInfo(const VOStageInfo& stage) {
    // The field was cast in OnInitUI and stays null when the layout has no such text, hence the
    // check.
    if (m_TitleText != nullptr) m_TitleText->SetText(stage.StageName);
}

// ---- Bottom buttons ----

void MenuReadyBattleFormBottomPanel::OnInitUI(uikit::GComponent* root) {
    if (uikit::GComponent* battle = root->ComponentByPath("BattleBtn")) {
        if (auto* effect = dynamic_cast<uikit::GGraph*>(battle->Child("effect")))
            UIExtension::AddFlowLightEffect(*effect, 0.f);
        SetText(battle->Child("BtnText"), LocalizedText("text_main_btn_battle"));
        SetText(battle->Child("Btn2Text"), LocalizedText("text_main_btn_startbattle_station"));
        SetUrl(battle->Child("BattleImg"), CommonUtilityUI::GetLocalizationImgUrl("Menu_battleBtn"));
        // The panel decides nothing here. It only fires a callback by name, so the string must
        // match the one its owner binds; the same holds for the two team buttons below.
        battle->SetClick([this] { ExecuteCallback("BtnBattleClick"); });
    }
    if (uikit::GComponent* last = root->ComponentByPath("LastTeamBtn")) {
        SetText(last->Child("BtnText"), LocalizedText("text_dailymission_btn_previous"));
        last->SetClick([this] { ExecuteCallback("BtnLastTeamClick"); });
    }
    if (uikit::GComponent* next = root->ComponentByPath("NextTeamBtn")) {
        SetText(next->Child("BtnText"), LocalizedText("text_main_btn_nextchapter_next"));
        next->SetClick([this] { ExecuteCallback("BtnNextTeamClick"); });
    }
    m_BtnShowCtrl = root->GetController("BtnShowCtrl");
}

void MenuReadyBattleFormBottomPanel::SetInfo(int page) {
    if (m_BtnShowCtrl != nullptr) m_BtnShowCtrl->SetSelectedIndex(page);
}

// ---- Monsters ----

void MenuReadyBattleFormEnemyItem::Draw(uikit::GComponent& item, int monsterId) {
    SetUrl(item.ChildByPath("MonsterItem.icon.icon"), MonsterIconUrl(monsterId));
    SetText(item.Child("CallText"), LocalizedText("text_chapter_1_title_boss"));
    // A page is set for both outcomes, so an item drawn earlier for a boss loses the mark when it
    // is drawn again for an ordinary monster. Kinds 3 and 4 give page 1, anything else page 0.
    const int type = MonsterType(monsterId);
    if (uikit::Controller* ctrl = item.GetController("MonsterItemCtrl"))
        ctrl->SetSelectedIndex(type == BossMonsterType || type == EliteMonsterType ? 1 : 0);
}

void MenuReadyBattleFormMonsterDetailPanel::OnInitUI(uikit::GComponent* root) {
    SetText(root->ChildByPath("EnemyItem.CallText"), LocalizedText("text_chapter_1_title_boss"));
}

void MenuReadyBattleFormMonsterDetailPanel::SetInfo(int monsterId) {
    SetUrl(m_UIRoot->ChildByPath("EnemyItem.MonsterItem.icon.icon"), MonsterIconUrl(monsterId));
    SetText(m_UIRoot->Child("MonsterNameText"),
            LocalizedText("text_name_monster_" + std::to_string(monsterId)));
    SetText(m_UIRoot->Child("MonsterIntroductionText"),
            LocalizedText("text_des_monster_" + std::to_string(monsterId)));
}

void MenuReadyBattleFormMonsterPanel::OnInitUI(uikit::GComponent* root) {
    SetText(root->Child("MonsterTitleText"), LocalizedText("text_chapter_1_title_monster"));
    m_MonsterList = dynamic_cast<uikit::ListView*>(root->Child("MonsterList"));
    m_MonsterInfoCtrl = root->GetController("MonsterInfoCtrl");
    m_PowerText = dynamic_cast<uikit::TextField*>(root->ChildByPath("CombatPower.NumText"));
    if (uikit::GComponent* boss = root->ComponentByPath("BossInfo"))
        m_Detail = &AddPanel<MenuReadyBattleFormMonsterDetailPanel>(boss);
    // The renderer captures this and reads m_MonsterIdList at draw time rather than holding a
    // copy, so a later SetInfo needs no new renderer. The index check covers a draw asked for
    // beyond the current ids.
    if (m_MonsterList != nullptr)
        m_MonsterList->SetItemRenderer([this](int index, uikit::GObject* item) {
            if (auto* com = item->AsCom(); com != nullptr && index < static_cast<int>(m_MonsterIdList.size()))
                MenuReadyBattleFormEnemyItem::Draw(*com, m_MonsterIdList[static_cast<size_t>(index)]);
        });
}

void MenuReadyBattleFormMonsterPanel::SetInfo(const std::vector<int>& monsterIdList,
                                              const std::string& powerNum) {
    // Stored before the count is set, so that a draw started by SetItemCount already sees the new
    // ids.
    m_MonsterIdList = monsterIdList;
    if (m_MonsterList != nullptr) m_MonsterList->SetItemCount(static_cast<int>(m_MonsterIdList.size()));
    if (m_MonsterInfoCtrl != nullptr) m_MonsterInfoCtrl->SetSelectedIndex(1);
    if (m_PowerText != nullptr) m_PowerText->SetText(powerNum);
}

// The overload for a single monster: it fills the detail panel and switches to page 0, whereas the
// list overload uses page 1. The power text is shared by both.
void MenuReadyBattleFormMonsterPanel::SetInfo(int monsterId, const std::string& powerNum) {
    m_MonsterId = monsterId;
    if (m_Detail != nullptr) m_Detail->SetInfo(monsterId);
    if (m_MonsterInfoCtrl != nullptr) m_MonsterInfoCtrl->SetSelectedIndex(0);
    if (m_PowerText != nullptr) m_PowerText->SetText(powerNum);
}

// ---- Rewards ----

void MenuReadyBattleFormRewardsPanel::OnInitUI(uikit::GComponent* root) {
    SetText(root->Child("RewardsTitleText"), LocalizedText("text_chapter_1_title_rewards"));
    m_RewardsList = dynamic_cast<uikit::ListView*>(root->Child("RewardsList"));
    if (m_RewardsList != nullptr)
        m_RewardsList->SetItemRenderer([this](int index, uikit::GObject* item) { DrawItem(index, item); });
}

void MenuReadyBattleFormRewardsPanel::SetInfo(const VOStageInfo& stage, bool showNumber) {
    // The flag and the records are both read by DrawItem, so they are set ahead of the item count.
    m_ShowNumber = showNumber;
    m_VOItemInfos = stage.RewardCommon;
    if (m_RewardsList != nullptr) m_RewardsList->SetItemCount(static_cast<int>(m_VOItemInfos.size()));
}

void MenuReadyBattleFormRewardsPanel::DrawItem(int index, uikit::GObject* item) {
    uikit::GComponent* com = item->AsCom();
    if (com == nullptr || index >= static_cast<int>(m_VOItemInfos.size())) return;
    // A local copy, since Refresh takes its address as well as its value. The cell wrapper is
    // local too, so whatever the click needs must be stored on the item itself.
    const VOUIItemInfo info = m_VOItemInfos[static_cast<size_t>(index)];
    PropItem cell;
    cell.Init(com);
    cell.Refresh(info, &info, info.PropSituation);
    cell.SetShowNumber(m_ShowNumber);
    // The record the cell shows goes with the item, for the click.
    item->SetData(info);
    item->SetClick([this, item] {
        // The record is read from the item at click time, so the click follows the last draw. The
        // pointer form of any_cast returns null on a type mismatch instead of throwing, and the
        // press is then ignored.
        if (const auto* shown = std::any_cast<VOUIItemInfo>(&item->Data())) OnItemClick(*shown);
    });
}

// A hero opens the cultivate form with a list holding just that hero, another item opens the prop
// form, and any other type does nothing.
void MenuReadyBattleFormRewardsPanel::OnItemClick(const VOUIItemInfo& item) {
    if (item.Type == UIItemTypeEnum::Role) {
        RoleEquipCultivateFormData data;
        data.InterfaceSource = 2;
        data.RoleId = item.ID;
        data.RoleList = {item.ID};
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, std::any(data));
    } else if (item.Type == UIItemTypeEnum::OtherItem) {
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PropInfoForm, std::any(item));
    }
}

// ---- Title of the hero team ----

void MenuReadyBattleFormTeamTitlePanel::OnInitUI(uikit::GComponent* root) {
    SetText(root->Child("TeamTitleText"), LocalizedText("text_chapter_1_title_role"));
    m_PowerText = dynamic_cast<uikit::TextField*>(root->ChildByPath("CombatPower.NumText"));
    m_TeamTitleCtrl = root->GetController("TeamTitleCtrl");
    m_TeamTagCtrl = root->GetController("TeamTagCtrl");
    if (uikit::GComponent* power = root->ComponentByPath("CombatPower"))
        m_CombatPowerCtrl = power->GetController("CombatPowerCtrl");
    m_TipsText = dynamic_cast<uikit::TextField*>(root->Child("TipsText"));
}

void MenuReadyBattleFormTeamTitlePanel::SetInfo(int mode, int curTeamIndex, int teamBattlePower,
                                                bool isLessTargetBattlePower) {
    // Mode 1 is the story layout, the one for which the tag and the tip text are changed below. In
    // other modes both keep what they had.
    if (m_TeamTitleCtrl != nullptr) m_TeamTitleCtrl->SetSelectedIndex(mode);
    // Only the story's two teams have a tag.
    if (m_TeamTagCtrl != nullptr && mode == 1) m_TeamTagCtrl->SetSelectedIndex(curTeamIndex - 1);
    if (m_PowerText != nullptr)
        m_PowerText->SetText(UIExtension::GetString(static_cast<float>(teamBattlePower), 0));
    if (m_CombatPowerCtrl != nullptr) m_CombatPowerCtrl->SetSelectedIndex(isLessTargetBattlePower ? 1 : 0);
    // Story teams are numbered from 1 while the pages start at 0, so team 1 gives 0 and the guard
    // tip, and team 2 gives 1 and the collection tip.
    if (mode == 1 && m_TipsText != nullptr)
        m_TipsText->SetText(LocalizedText(curTeamIndex - 1 == 0 ? "text_GuardTips" : "text_collectiontips"));
}

// ---- Role cells ----

MenuReadyBattleFormRoleItem& MenuReadyBattleFormRoleCells::For(uikit::GObject* child) {
    // Operator[] adds an empty entry for a child not seen before, and the cell is built into that
    // entry. Later draws of the same child object get the same cell back, so its state and
    // bindings outlive a redraw.
    auto& cell = m_Cells[child];
    if (!cell) cell = UIPanelLogicBase::Make<MenuReadyBattleFormRoleItem>(child->AsCom());
    return *cell;
}

// ---- Hero team ----

void MenuReadyBattleFormTeamPanel::OnInitUI(uikit::GComponent* root) {
    m_RoleSelectList = dynamic_cast<uikit::ListView*>(root->Child("RoleSelectList"));
    m_TipsText = root->Child("TipsText");
    SetText(m_TipsText, LocalizedText("text_chapter_1_ruicut_tips"));
    if (m_RoleSelectList != nullptr)
        m_RoleSelectList->SetItemRenderer([this](int index, uikit::GObject* item) { DrawItem(index, item); });
}

void MenuReadyBattleFormTeamPanel::SetInfo(std::vector<std::optional<VONewRoleInfo>> roleInfoList,
                                           bool isShowTips, GetRoleTopModeFunc getRoleTopModeFunc,
                                           IsRecommendFunc recommendFunc) {
    // m_BattleRoleLimited is not touched here; the slots drawn by this call use the limit from the
    // last ResetOrder or the initial one.
    m_RoleInfoList = std::move(roleInfoList);
    m_IsShowTips = isShowTips;
    m_GetRoleTopModeFunc = std::move(getRoleTopModeFunc);
    m_IsRecommendFunc = std::move(recommendFunc);
    UpdateUI();
}

void MenuReadyBattleFormTeamPanel::ResetOrder(std::vector<std::optional<VONewRoleInfo>> roleInfoList,
                                              int battleRoleLimited) {
    // Replaces only the heroes and the slot limit. The tip flag and the two functions given to
    // SetInfo stay in force.
    m_RoleInfoList = std::move(roleInfoList);
    m_BattleRoleLimited = battleRoleLimited;
    UpdateUI();
}

void MenuReadyBattleFormTeamPanel::UpdateUI() {
    // The count includes empty entries, so a slot without a hero still gets a cell.
    if (m_RoleSelectList != nullptr) m_RoleSelectList->SetItemCount(static_cast<int>(m_RoleInfoList.size()));
    if (m_TipsText != nullptr) m_TipsText->SetVisible(m_IsShowTips);
}

void MenuReadyBattleFormTeamPanel::DrawItem(int index, uikit::GObject* item) {
    if (item->AsCom() == nullptr || index >= static_cast<int>(m_RoleInfoList.size())) return;
    item->SetName("Role_" + std::to_string(index));
    const std::optional<VONewRoleInfo>& role = m_RoleInfoList[static_cast<size_t>(index)];
    MenuReadyBattleFormRoleItem& cell = m_Cells.For(item);
    const bool hasRole = role.has_value();
    // The hero test comes first because role-> on an empty optional is undefined, and the function
    // test because calling an empty std::function throws.
    const bool recommended = hasRole && m_IsRecommendFunc && m_IsRecommendFunc(role->RoleId);
    // An empty slot falls back to 1, the value for a hero who is not the captain.
    const int topMode = hasRole && m_GetRoleTopModeFunc ? m_GetRoleTopModeFunc(role->RoleId) : 1;
    // Slots count from 0 and the limit from 1. With a limit of 3, indexes 0 to 2 are usable and 3
    // onward are locked, being passed to the cell as disabled.
    const bool usable = m_BattleRoleLimited >= index + 1;
    cell.BindCallbackWithInt("ItemClick",
                             [this](int roleId) { ExecuteCallbackWithInt("ItemClick", roleId); });
    cell.BindCallbackWithInt("RoleLongTap",
                             [this](int roleId) { ExecuteCallbackWithInt("RoleLongTap", roleId); });
    cell.SetInfo(index, hasRole, recommended, topMode, role, !usable, usable);
}

// Returns null for a slot outside the children the list currently has. Otherwise it goes through
// the same cache as DrawItem, so the caller gets the very cell that was drawn.
MenuReadyBattleFormRoleItem* MenuReadyBattleFormTeamPanel::Cell(int slot) {
    if (m_RoleSelectList == nullptr || slot < 0 || slot >= m_RoleSelectList->ChildCount()) return nullptr;
    return &m_Cells.For(m_RoleSelectList->ChildAt(slot));
}

// ---- Hero library ----

void MenuReadyBattleFormRoleLibPanel::OnInitUI(uikit::GComponent* root) {
    m_RoleLibList = dynamic_cast<uikit::ListView*>(root->Child("RoleLibList"));
    SetText(root->Child("TipsText"), LocalizedText("text_chapter_1_info_lackrole"));
    m_TipsCtrl = root->GetController("TipsCtrl");
    for (const char* slider : {"actionDistance", "touchDragSensitivity"})
        if (uikit::GObject* s = root->Child(slider)) s->SetVisible(false);
    if (m_RoleLibList != nullptr) {
        m_RoleLibList->SetItemRenderer([this](int index, uikit::GObject* item) { DrawItem(index, item); });
        // The cell scales depend on the scroll position, so they are worked out again on each
        // scroll.
        m_RoleLibList->AddScrollHandler([this] { DoSpecialEffect(); });
    }
}

void MenuReadyBattleFormRoleLibPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    // Arms a one-time scroll reset that the next UpdateUI carries out.
    m_Open = true;
}

void MenuReadyBattleFormRoleLibPanel::SetInfo(std::vector<VONewRoleInfo> roleInfoList,
                                              std::optional<std::vector<int>> disableRoleIdList,
                                              IsRecommendFunc checkIsRecommend) {
    // All three inputs must be stored before SortData, which compares by them; drawing then reads
    // them again.
    m_RoleInfoList = std::move(roleInfoList);
    m_DisableRoleIdList = std::move(disableRoleIdList);
    m_CheckIsRecommend = std::move(checkIsRecommend);
    SortData();
    UpdateUI();
}

// An absent list means that no hero is disabled, the same as an empty one.
bool MenuReadyBattleFormRoleLibPanel::IsDisabled(int roleId) const {
    return m_DisableRoleIdList && std::find(m_DisableRoleIdList->begin(), m_DisableRoleIdList->end(),
                                            roleId) != m_DisableRoleIdList->end();
}

// Recommended heroes come first, then enabled before disabled, then higher level first. A
// recommended but disabled hero of level 5 therefore precedes an enabled level 80 hero who is not
// recommended. The stable sort keeps the incoming order of full ties, and the recommend function
// must answer alike for the same hero throughout the sort.
void MenuReadyBattleFormRoleLibPanel::SortData() {
    std::stable_sort(m_RoleInfoList.begin(), m_RoleInfoList.end(),
                     [this](const VONewRoleInfo& a, const VONewRoleInfo& b) {
                         const bool ra = m_CheckIsRecommend && m_CheckIsRecommend(a.RoleId);
                         const bool rb = m_CheckIsRecommend && m_CheckIsRecommend(b.RoleId);
                         if (ra != rb) return ra;
                         const bool da = IsDisabled(a.RoleId);
                         const bool db = IsDisabled(b.RoleId);
                         if (da != db) return !da;
                         return a.RoleLevel > b.RoleLevel;
                     });
}

void MenuReadyBattleFormRoleLibPanel::UpdateUI() {
    if (m_TipsCtrl != nullptr) m_TipsCtrl->SetSelectedIndex(m_RoleInfoList.empty() ? 1 : 0);
    if (m_RoleLibList == nullptr) return;
    m_RoleLibList->SetItemCount(static_cast<int>(m_RoleInfoList.size()));
    // Only the first refresh after opening moves the list. Later ones, such as after a hero joins
    // the team, leave the scroll position to the player.
    if (m_Open) {
        m_RoleLibList->SetScrollPercentX(0.1f);
        m_Open = false;
    }
    // New contents change the cells without any scroll event, so the effect is run by hand.
    DoSpecialEffect();
}

void MenuReadyBattleFormRoleLibPanel::DrawItem(int index, uikit::GObject* item) {
    if (item->AsCom() == nullptr || index >= static_cast<int>(m_RoleInfoList.size())) return;
    const VONewRoleInfo& role = m_RoleInfoList[static_cast<size_t>(index)];
    // Named by hero id, not by position as in the team panel, so the name follows the hero through
    // sorting.
    item->SetName("Role_" + std::to_string(role.RoleId));
    // With the pivot in the middle, the scaling in DoSpecialEffect grows the cell evenly around
    // its centre, the point from which the distance is measured.
    item->SetPivot(0.5f, 0.5f);
    MenuReadyBattleFormRoleItem& cell = m_Cells.For(item);
    // The cell reports ItemClick, but the panel passes it on as RoleItemClick, so an owner must
    // bind that name here and ItemClick on the team panel.
    cell.BindCallbackWithInt("ItemClick",
                             [this](int roleId) { ExecuteCallbackWithInt("RoleItemClick", roleId); });
    cell.BindCallbackWithInt("RoleLongTap",
                             [this](int roleId) { ExecuteCallbackWithInt("RoleLongTap", roleId); });
    const bool recommended = m_CheckIsRecommend && m_CheckIsRecommend(role.RoleId);
    cell.SetInfo(index, true, recommended, 1, role, IsDisabled(role.RoleId), true);
}

void MenuReadyBattleFormRoleLibPanel::DoSpecialEffect() {
    // With two children or fewer, scales and masks are left as they are.
    if (m_RoleLibList == nullptr || m_RoleLibList->ChildCount() <= 2) return;
    // The focus point lies in content coordinates, near the left of the view: scrolled to 100 with
    // a view 600 wide, it is 100 + 100 - 16 = 184.
    const float focus = m_RoleLibList->ScrollPosX() + m_RoleLibList->ViewWidth() / 6.f - 16.f;
    float maxScale = 1.f;
    int focused = 0;
    const int count = m_RoleLibList->ChildCount();
    // Page 0 is for the focused cell, 1 for its direct neighbours and 2 for the rest. A child
    // without the ShowRole part or its controller is skipped.
    auto setMask = [this](int index, int page) {
        uikit::GComponent* child = m_RoleLibList->ChildAt(index)->AsCom();
        uikit::GComponent* show = child != nullptr ? child->ComponentByPath("ShowRole") : nullptr;
        if (uikit::Controller* mask = show != nullptr ? show->GetController("ShowMaskCtrl") : nullptr)
            mask->SetSelectedIndex(page);
    };
    for (int i = 0; i < count; ++i) {
        uikit::GObject* child = m_RoleLibList->ChildAt(i);
        // Each cell is first reset to page 2, which clears the marks of the previous focus; the
        // focused cell and its neighbours are overwritten after the loop.
        setMask(i, 2);
        const float d = std::fabs(focus - (child->X() + child->Width() / 2.f));
        const float w = child->Width() * m_WidthMultiple;
        // Out of reach of the focus point, the cell returns to normal size and cannot become the
        // focused one.
        if (d > w) {
            child->SetScale(1.f, 1.f);
            continue;
        }
        // The scale falls in a straight line from 1 + m_ScaleMultiple at the focus point to 1 at
        // distance w. With a multiple of 0.2, a cell at half that distance gets 1.1. The result is
        // rounded to three decimals.
        const float scale =
            static_cast<float>(CustomExtension::GetRound(1.f + (1.f - d / w) * m_ScaleMultiple, 3));
        child->SetScale(scale, scale);
        // On equal scales the later cell wins. If no cell is in reach, focused stays 0 and the
        // first child takes the focus mask.
        if (scale >= maxScale) {
            maxScale = scale;
            focused = i;
        }
    }
    setMask(focused, 0);
    // The first and last cells have a neighbour on one side only, so both indexes are checked
    // before ChildAt is called.
    if (focused - 1 >= 0) setMask(focused - 1, 1);
    if (focused + 1 < count) setMask(focused + 1, 1);
    m_RoleLibList->SetApexIndex(focused);
}

} // namespace game
