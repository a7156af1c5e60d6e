/*
 * Draws the relic widget and the two kinds of pop-up from view data that RelicManager works out.
 * Each Init looks up named children and sets list renderers and clicks; each Open or Show stores
 * its data first and then sets the list item counts, since the renderers read that stored data by
 * index. In RoleAndTalentId, entry 0 is the hero and the entries after it are talents, so talent
 * counts are the size minus one. Wearing and opening the level-up pop-up go out through the
 * callbacks given to BindCallBack, while take-off and level-up call RelicManager directly.
 */
#include "game/relics/ui/RelicWidgets.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/text/Text.h"
#include "game/relics/RelicManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int SoundClick = 10001;
// Played instead of the click sound when a level-up lacks copies.
constexpr int SoundShort = 10400;

std::string WearUrl(const std::string& item) {
    return "ui://Ui_RelicWear/" + item;
}

std::string TalentIcon(int type) {
    return WearUrl("relictalent_" + std::to_string(type));
}

void PlayFirst(uikit::GComponent* com) {
    if (com != nullptr && com->TransitionCount() > 0) com->TransitionAt(0)->Play();
}

// The key selects the localized string and the value is passed as its argument, so key 2 reads
// text_RelicProperties_2.
std::string PropertyText(int key, float value) {
    return LocalizedText("text_RelicProperties_" + std::to_string(key), value);
}

} // namespace

// ---------------------------------------------------------------- relic widget

void RelicItem::Init(uikit::GComponent* root, bool showRole) {
    // The renderer set below captures this, so a RelicItem must stay at its address once Init has
    // run. A copy made afterwards would leave the list calling the object it was copied from.
    m_Root = root;
    m_ShowRole = showRole;
    if (root == nullptr) return;
    m_Star = root->ControllerCount() > 0 ? root->ControllerAt(0) : nullptr;
    m_TalentList = At<uikit::ListView>(root, "talent");
    if (m_TalentList != nullptr)
        m_TalentList->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnTalentListRender(index, item); });
}

void RelicItem::Show(const VORelicItemInfo& data) {
    // Stored before the item count is set, because OnTalentListRender reads m_Data and not the
    // argument.
    m_Data = data;
    if (m_Root == nullptr) return;
    if (m_Star != nullptr) m_Star->SetSelectedIndex(data.Star);
    childviews::SetUrl(m_Root, "bg", WearUrl("relicbg_" + std::to_string(data.Quality)));
    childviews::SetUrl(m_Root, "icon", WearUrl("relicicon_" + std::to_string(data.RelicType)));
    const int talents = static_cast<int>(data.RoleAndTalentId.size()) - 1;
    // With ids {3, 12, 15} the row has three entries when the hero is shown and two when not. An
    // empty id list gives talents = -1, which the clamp turns into 0; the hero entry may still be
    // counted, and the renderer's bounds check then skips it.
    if (m_TalentList != nullptr) m_TalentList->SetItemCount(std::max(0, talents) + (m_ShowRole ? 1 : 0));
}

void RelicItem::OnTalentListRender(int index, uikit::GObject* item) {
    auto* com = item->AsCom();
    uikit::GObject* child = com != nullptr && com->ChildCount() > 0 ? com->ChildAt(0) : nullptr;
    // Maps the row index to an id index. Without the hero the row starts at id 1, so row entry 0
    // shows the first talent and the hero branch below is never reached.
    const size_t at = static_cast<size_t>(index + (m_ShowRole ? 0 : 1));
    if (child == nullptr || at >= m_Data.RoleAndTalentId.size()) return;
    const int id = m_Data.RoleAndTalentId[at];
    if (at == 0) {
        childviews::SetPage(child, 1);
        // The trailing "1" is part of the icon name, not added to the id: hero 3 loads
        // icon_role_31.
        childviews::SetUrl(child, "roleIcon.icon", "ui://Icon_Role/icon_role_" + std::to_string(id) + "1");
    } else {
        childviews::SetPage(child, 0);
        auto* slot = child->AsCom();
        if (slot != nullptr && slot->ChildCount() > 0)
            if (auto* loader = dynamic_cast<uikit::Loader*>(slot->ChildAt(0))) loader->SetUrl(TalentIcon(id));
    }
}

// ---------------------------------------------------------------- detail pop-up

void RelicInfoPopupPanelBase::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_Panel = At<uikit::GComponent>(root, "panel");
    // Controller 1 of the panel switches the no-talent tip; controller 0 is left to
    // RelicWearInfoPopupPanel, which uses it for its buttons. Reordering the panel's controllers
    // would swap the two.
    if (m_Panel != nullptr && m_Panel->ControllerCount() > 1) m_TipCtrl = m_Panel->ControllerAt(1);
    m_PropertyList = At<uikit::ListView>(m_Panel, "propertyList");
    m_TalentList = At<uikit::ListView>(m_Panel, "talentList");
    m_RelicItem.Init(At<uikit::GComponent>(m_Panel, "relicItem"), true);
    SetText(m_Panel, "talent", LocalizedText("text_equip_talent"));
    SetText(m_Panel, "tip", LocalizedText("text_trial_none"));
    if (uikit::GObject* bg = root->FindChild("bg")) bg->SetClick([this] { OnCloseBtn(); });
    if (auto* close = At<uikit::GObject>(m_Panel, "close")) close->SetClick([this] { OnCloseBtn(); });
    if (m_PropertyList != nullptr)
        m_PropertyList->SetItemRenderer([this](int index, uikit::GObject* item) {
            if (!m_PropertyData) return;
            const size_t i = static_cast<size_t>(index);
            auto* com = item->AsCom();
            if (com == nullptr || com->ChildCount() == 0) return;
            // Keys and values are parallel arrays and the item count comes from the keys, so
            // PropertyValue must hold at least as many entries as PropertyKey.
            if (auto* text = dynamic_cast<uikit::TextField*>(com->ChildAt(0)))
                text->SetText(PropertyText(m_PropertyData->PropertyKey[i], m_PropertyData->PropertyValue[i]));
        });
    if (m_TalentList != nullptr)
        m_TalentList->SetItemRenderer([this](int index, uikit::GObject* item) {
            if (!m_PropertyData) return;
            // The list shows talents only, so the index is shifted by one past the hero id: list
            // entry 0 reads RoleAndTalentId[1].
            const int type = m_PropertyData->RelicItem.RoleAndTalentId[static_cast<size_t>(index) + 1];
            auto* com = item->AsCom();
            if (com == nullptr || com->ChildCount() == 0) return;
            uikit::GObject* child = com->ChildAt(0);
            child->SetData(type);
            if (auto* loader = dynamic_cast<uikit::Loader*>(child)) loader->SetUrl(TalentIcon(type));
            // The type is captured by value, so a click opens the talent drawn here without
            // looking at the list index or the data again.
            child->SetClick([this, type] { OnTalentClick(type); });
        });
    root->SetVisible(false);
}

// The base pop-up ignores showWear; RelicWearInfoPopupPanel uses it to choose its buttons.
void RelicInfoPopupPanelBase::Open(const VORelicItemInfo& relic, bool showWear) {
    (void)showWear;
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    PlayFirst(m_Root);
    m_PropertyData = RelicManager::Instance().GetRelicPopupInfo(relic);
    Refresh();
}

// Needs m_PropertyData to be set, which Open does just before. The tip controller goes to page 1
// when the relic has at least one talent and to page 0 when it has only the hero id or none.
void RelicInfoPopupPanelBase::Refresh() {
    if (!m_PropertyData) return;
    const VORelicPropertyInfo& data = *m_PropertyData;
    SetText(m_Panel, "name",
            LocalizedText("text_RelicEquipment_" + std::to_string(data.RelicItem.RelicType)));
    SetText(m_Panel, "combatPower",
            fw::Text::Format("{0}：{1}", LocalizedText("text_role_1_title_combat"), data.CombatPower));
    m_RelicItem.Show(data.RelicItem);
    if (m_PropertyList != nullptr) m_PropertyList->SetItemCount(static_cast<int>(data.PropertyKey.size()));
    const int talents = static_cast<int>(data.RelicItem.RoleAndTalentId.size()) - 1;
    if (m_TipCtrl != nullptr) m_TipCtrl->SetSelectedIndex(talents > 0 ? 1 : 0);
    if (m_TalentList != nullptr) m_TalentList->SetItemCount(std::max(0, talents));
}

// Only hides the root. m_PropertyData keeps the last relic until the next Open.
void RelicInfoPopupPanelBase::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

bool RelicInfoPopupPanelBase::IsShown() const {
    return m_Root != nullptr && m_Root->Visible();
}

void RelicInfoPopupPanelBase::OnCloseBtn() {
    PlayFormSound(SoundClick);
    Close();
}

// Passes the relic's hero along with the talent, or 0 for the hero when no relic has been opened
// yet.
void RelicInfoPopupPanelBase::OnTalentClick(int talentType) {
    PlayFormSound(SoundClick);
    const int role = m_PropertyData ? m_PropertyData->RelicItem.RoleId : 0;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RelicTalentInfoForm,
                            std::any(RelicTalentInfoData(role, talentType)));
}

// ---------------------------------------------------------------- wear form's detail pop-up

void RelicWearInfoPopupPanel::Init(uikit::GComponent* root) {
    // The base runs first because it finds m_Panel, which all the lookups below use.
    RelicInfoPopupPanelBase::Init(root);
    if (m_Panel != nullptr && m_Panel->ControllerCount() > 0) m_BtnStatusCtrl = m_Panel->ControllerAt(0);
    SetText(m_Panel, "wear", LocalizedText("text_equip_Weargear"));
    // Despite its name, the key text_equip_Equipmentremoval labels the level-up button, here and
    // in RelicLevelUpPopupPanel; the take-off button uses text_equip_Remove.
    SetText(m_Panel, "upLevel", LocalizedText("text_equip_Equipmentremoval"));
    SetText(m_Panel, "uninstall", LocalizedText("text_equip_Remove"));
}

// Call it after Init, since the three buttons are looked up in m_Panel. The clicks go to the
// On...Btn methods, which test the stored actions, so an empty action makes its button do nothing.
void RelicWearInfoPopupPanel::BindCallBack(LevelUpAction openLevelUpPanel,
                                           SelectAction openSelectRelicPanel) {
    m_OpenLevelUp = std::move(openLevelUpPanel);
    m_OpenSelect = std::move(openSelectRelicPanel);
    if (auto* b = At<uikit::GObject>(m_Panel, "wear")) b->SetClick([this] { OnWearBtn(); });
    if (auto* b = At<uikit::GObject>(m_Panel, "upLevel")) b->SetClick([this] { OnUpLevelBtn(); });
    if (auto* b = At<uikit::GObject>(m_Panel, "uninstall")) b->SetClick([this] { OnUninstallBtn(); });
}

void RelicWearInfoPopupPanel::Open(const VORelicItemInfo& relic, bool showWear) {
    RelicInfoPopupPanelBase::Open(relic, showWear);
    // Kept beside m_PropertyData because the select action takes the plain relic, while level-up
    // takes the full property data.
    m_Relic = relic;
    if (m_BtnStatusCtrl != nullptr) m_BtnStatusCtrl->SetSelectedIndex(showWear ? 1 : 0);
}

// Plays no sound and leaves the pop-up open; whatever should follow is up to the bound action.
void RelicWearInfoPopupPanel::OnWearBtn() {
    if (m_Relic && m_OpenSelect) m_OpenSelect(*m_Relic);
}

void RelicWearInfoPopupPanel::OnUpLevelBtn() {
    if (m_PropertyData && m_OpenLevelUp) m_OpenLevelUp(*m_PropertyData);
}

void RelicWearInfoPopupPanel::OnUninstallBtn() {
    PlayFormSound(SoundClick);
    if (m_PropertyData) RelicManager::Instance().RelicUninstall(m_PropertyData->RelicItem);
    Close();
}

// Gives -1 when the panel has no controller, which no real page index equals.
int RelicWearInfoPopupPanel::BtnStatus() const {
    return m_BtnStatusCtrl != nullptr ? m_BtnStatusCtrl->SelectedIndex() : -1;
}

// ---------------------------------------------------------------- level-up pop-up

void RelicLevelUpPopupPanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_Panel = At<uikit::GComponent>(root, "panel");
    if (m_Panel != nullptr && m_Panel->ControllerCount() > 0) m_TipCtrl = m_Panel->ControllerAt(0);
    m_Property = At<uikit::ListView>(m_Panel, "property");
    m_ResList = At<uikit::ListView>(m_Panel, "resList");
    m_CurrentRelic.Init(At<uikit::GComponent>(m_Panel, "currentRelic"), true);
    m_NextRelic.Init(At<uikit::GComponent>(m_Panel, "nextRelic"), true);
    SetText(m_Panel, "consume", LocalizedText("text_equip_Upgradeconsumption"));
    if (root->ChildCount() > 0) root->ChildAt(0)->SetClick([this] { CloseBtn(); });
    if (auto* close = At<uikit::GObject>(m_Panel, "close")) close->SetClick([this] { CloseBtn(); });
    if (auto* button = At<uikit::Button>(m_Panel, "levelUp")) {
        button->SetTitle(LocalizedText("text_equip_Equipmentremoval"));
        button->SetClick([this] { OnLevelUpBtn(); });
    }
    if (m_Property != nullptr)
        m_Property->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnPropertyRender(index, item); });
    if (m_ResList != nullptr)
        m_ResList->SetItemRenderer([this](int index, uikit::GObject* item) { OnResRender(index, item); });
    root->SetVisible(false);
}

void RelicLevelUpPopupPanel::Open(const VORelicPropertyInfo& relic) {
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    PlayFirst(m_Root);
    // The manager works out the current and next relic, their properties and the copies needed.
    // Everything below, and later the renderers and OnLevelUpBtn, reads this one result.
    m_Data = RelicManager::Instance().GetRelicLevelUpInfo(relic);
    const VORelicLevelUpInfo& data = *m_Data;
    SetText(m_Panel, "name",
            LocalizedText("text_RelicEquipment_" + std::to_string(data.CurrentRelicInfo.RelicType)));
    SetText(m_Panel, "tip", LocalizedText("text_equip_Samequality", data.HaveNumber, data.LevelUpConsume));
    m_CurrentRelic.Show(data.CurrentRelicInfo);
    m_NextRelic.Show(data.NextRelicInfo);
    if (m_Property != nullptr) m_Property->SetItemCount(static_cast<int>(data.CurrentPropertyKey.size()));
    // Sized before the list count is set and not resized until the next Open: OnResRender inits
    // the elements in place, and their talent lists then hold the elements' addresses. A negative
    // count is clamped to 0 before the cast to size_t.
    m_LevelUpConsume.assign(static_cast<size_t>(std::max(0, data.LevelUpConsume)), RelicItem{});
    if (m_ResList != nullptr) m_ResList->SetItemCount(data.LevelUpConsume);
    // Page 1 means enough copies. With 2 held and 3 needed the tip shows page 0.
    if (m_TipCtrl != nullptr) m_TipCtrl->SetSelectedIndex(data.HaveNumber >= data.LevelUpConsume ? 1 : 0);
}

void RelicLevelUpPopupPanel::OnPropertyRender(int index, uikit::GObject* item) {
    if (!m_Data) return;
    const VORelicLevelUpInfo& data = *m_Data;
    const size_t i = static_cast<size_t>(index);
    SetText(item, "current", PropertyText(data.CurrentPropertyKey[i], data.CurrentPropertyValue[i]));
    // The next row lists at least the current row's properties, in the same order (the content check
    // holds every relic row to it).
    if (i < data.NextPropertyKey.size() && i < data.NextPropertyValue.size())
        SetText(item, "next", PropertyText(data.NextPropertyKey[i], data.NextPropertyValue[i]));
}

void RelicLevelUpPopupPanel::OnResRender(int index, uikit::GObject* item) {
    if (!m_Data) return;
    auto* com = item->AsCom();
    auto* child = com != nullptr && com->ChildCount() > 0 ? com->ChildAt(0)->AsCom() : nullptr;
    const size_t i = static_cast<size_t>(index);
    if (child != nullptr && i < m_LevelUpConsume.size()) {
        // The widget is bound anew on each render, to the list entry it is given. Every slot shows
        // the current relic, as a level-up consumes copies of it.
        m_LevelUpConsume[i].Init(child, true);
        m_LevelUpConsume[i].Show(m_Data->CurrentRelicInfo);
    }
    // Slots beyond the held copies are grey: with 2 held and 3 needed, slots 0 and 1 stay normal
    // and slot 2 is greyed.
    item->SetGrayed(index >= m_Data->HaveNumber);
}

void RelicLevelUpPopupPanel::OnLevelUpBtn() {
    if (!m_Data) return;
    // Tests the counts taken when the pop-up was opened, so the button agrees with the tip and the
    // grey slots on screen.
    if (m_Data->HaveNumber < m_Data->LevelUpConsume) {
        PlayFormSound(SoundShort);
        return;
    }
    PlayFormSound(SoundClick);
    // The pop-up is not closed or redrawn here; the request only goes to the manager.
    RelicManager::Instance().RelicLevelUp(*m_Data);
}

void RelicLevelUpPopupPanel::CloseBtn() {
    PlayFormSound(SoundClick);
    Close();
}

void RelicLevelUpPopupPanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

bool RelicLevelUpPopupPanel::IsShown() const {
    return m_Root != nullptr && m_Root->Visible();
}

// Gives -1 when the panel has no tip controller.
int RelicLevelUpPopupPanel::TipPage() const {
    return m_TipCtrl != nullptr ? m_TipCtrl->SelectedIndex() : -1;
}

} // namespace game
