/*
 * Runs the tab bar from one table, Tabs, which ties each child button to its pictures, caption,
 * index and red dot. Init must come first, as it fills the button and controller fields through
 * SlotOf; Open then binds the dots, sets the lock pages and selects a tab. A click goes through
 * OnTabClick to ClickLockableTab or OnFightBtn, which read the tab's controller page to decide
 * what to do. Opening passes through SetSelectPanel, which runs the close callback kept for the
 * previous page and stores the new one.
 */
#include "game/menu/MenuBottomPanel.h"

#include <string>
#include <utility>

#include "framework/DataNodeComponent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/heroes/FuncitonBtnEnum.h"
#include "game/menu/MenuMainPanel.h"
#include "game/shop/MallManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {

constexpr int SwitchPanelOtherTab = 0;
constexpr int SwitchPanelHome = 1;

constexpr int SoundRefused = 10400;
constexpr int SoundHome = 40012;
constexpr int SoundRelic = 40003;
constexpr int SoundShop = 40002;
constexpr int SoundRole = 40004;
constexpr int SoundAdventure = 40008;

constexpr int RedTagRole = 101;
constexpr int RedTagShop = 103;
constexpr int RedTagAdventure = 115;
constexpr int RedTagRelic = 119;
constexpr int RedTagRoleTip = 120;

constexpr int ReportShop = 1;
constexpr int ReportRole = 13;

// The tabs as the package holds them: child, picture base, caption key, red dot (0: none).
struct TabLook {
    const char* child;
    const char* image;
    const char* nameKey;
    MenuPanelIndexEnum index;
    int redTag;
};
// Init appends "_norml" and "_on" to the picture base, so the role tab loads "main_Btn_Role_norml"
// and "main_Btn_Role_on". A new tab needs a row here and a case in SlotOf, OnTabClick and
// OpenPlane, plus one in FormOf if it opens a form.
constexpr TabLook Tabs[] = {
    {"adventure", "main_Btn_Instance01", "text_main_btn_adventure", MenuPanelIndexEnum::Adventure,
     RedTagAdventure},
    {"relic", "main_Btn_Camp", "text_main_btn_recruit", MenuPanelIndexEnum::Relic, RedTagRelic},
    {"battle", "main_btn_instance", "text_main_btn_battle", MenuPanelIndexEnum::MenuMain, 0},
    {"role", "main_Btn_Role", "text_main_btn_role", MenuPanelIndexEnum::Role, RedTagRole},
    {"shop", "main_Btn_Mall", "text_main_btn_shop", MenuPanelIndexEnum::Mall, RedTagShop},
};

// A tab's pictures, caption, dot and "statu" controller sit on the button's first child, not on
// the button itself; a missing button or an empty one gives null.
uikit::GComponent* FaceOf(uikit::Button* button) {
    return button != nullptr && button->ChildCount() > 0 ? button->ChildAt(0)->AsCom() : nullptr;
}

// Null comes back for a null parent as well as for a child that is missing or of another type, so
// callers need a single check.
template <class T> T* At(uikit::GComponent* com, const char* path) {
    return com != nullptr ? dynamic_cast<T*>(com->ChildByPath(path)) : nullptr;
}

// A tab without a controller counts as locked, so a click on it is refused rather than opening a
// page.
int PageOf(const uikit::Controller* ctrl) {
    return ctrl != nullptr ? ctrl->SelectedIndex() : MenuBottomPanel::StatuLocked;
}

void SetPage(uikit::Controller* ctrl, int page) {
    if (ctrl != nullptr) ctrl->SetSelectedIndex(page);
}

void Report(int position, const char* name, int result) {
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(position, name, result);
}

// Returns a copy, and an empty list when there is no row, so the click handlers work without the
// table row.
ListInt Condition(const DRGameBasic* row, const ListInt& (DRGameBasic::*column)() const) {
    return row != nullptr ? (row->*column)() : ListInt{};
}

// The home tab has no form of its own: its page is the main panel, which OpenPlane opens and
// closes directly.
UIFormId FormOf(MenuPanelIndexEnum index) {
    switch (index) {
    case MenuPanelIndexEnum::Relic:
        return UIFormId::RelicForm;
    case MenuPanelIndexEnum::Adventure:
        return UIFormId::DailyMissionForm;
    case MenuPanelIndexEnum::Role:
        return UIFormId::RoleForm;
    case MenuPanelIndexEnum::Mall:
        return UIFormId::MallForm;
    case MenuPanelIndexEnum::MenuMain:
        break;
    }
    return UIFormId::Undefined;
}

} // namespace

// The single place that maps an index to its fields. Being a template on Self, it yields pointers
// to writable fields for Init and to const fields for the const getters, without a second switch.
template <class Self> auto MenuBottomPanel::SlotOf(Self& self, MenuPanelIndexEnum index) {
    using Slot = std::pair<decltype(&self.m_BtnRelic), decltype(&self.m_CtrlRelic)>;
    switch (index) {
    case MenuPanelIndexEnum::Adventure:
        return Slot{&self.m_BtnAdventrue, &self.m_CtrlAdventrue};
    case MenuPanelIndexEnum::Relic:
        return Slot{&self.m_BtnRelic, &self.m_CtrlRelic};
    case MenuPanelIndexEnum::MenuMain:
        return Slot{&self.m_BtnFight, &self.m_CtrlFight};
    case MenuPanelIndexEnum::Role:
        return Slot{&self.m_BtnRole, &self.m_CtrlRole};
    case MenuPanelIndexEnum::Mall:
        return Slot{&self.m_BtnShop, &self.m_CtrlShop};
    }
    return Slot{nullptr, nullptr};
}

void MenuBottomPanel::Init(uikit::GComponent* root, MenuMainPanel* mainPanel,
                           uikit::Controller* switchPanel) {
    m_MainPanel = mainPanel;
    m_SwitchPanelCtrl = switchPanel;
    // Taken before the root check, so the row is looked up even when the bar's component is
    // missing.
    m_DrGameBasic = DataTableUtility::LenientRow<DRGameBasic>(DataTableUtility::GameBasicRowId);
    if (root == nullptr) return;
    for (const TabLook& tab : Tabs) {
        auto* button = dynamic_cast<uikit::Button*>(root->Child(tab.child));
        uikit::GComponent* face = FaceOf(button);
        if (auto* normal = At<uikit::Loader>(face, "normal"))
            normal->SetUrl(CommonUtilityUI::GetLocalizationImgUrl(std::string(tab.image) + "_norml"));
        if (auto* select = At<uikit::Loader>(face, "select"))
            select->SetUrl(CommonUtilityUI::GetLocalizationImgUrl(std::string(tab.image) + "_on"));
        if (auto* name = At<uikit::TextField>(face, "name")) name->SetText(LocalizedText(tab.nameKey));
        // The slot points at the member fields, so the two assignments below fill, for example,
        // m_BtnRole and m_CtrlRole for the role row. They also store null when the child or its
        // face is missing.
        const auto slot = SlotOf(*this, tab.index);
        *slot.first = button;
        *slot.second = face != nullptr ? face->GetController("statu") : nullptr;
        if (button != nullptr) button->SetClick([this, index = tab.index] { OnTabClick(index); });
    }
    // Has to follow the loop, which fills m_CtrlFight. It gives the first SetSelectPanel a tab to
    // put back to unlocked.
    m_BeforeView = m_CtrlFight;
    m_RoleUnlockTip = m_BtnRole != nullptr ? m_BtnRole->ComponentByPath("com.tip.tip") : nullptr;
    if (auto* tip = At<uikit::TextField>(m_RoleUnlockTip, "tip"))
        tip->SetText(LocalizedText("text_role_unlock"));
}

uikit::Button* MenuBottomPanel::TabButton(MenuPanelIndexEnum index) const {
    const auto slot = SlotOf(*this, index);
    // Two different cases give null here: an index outside the tabs, and a known tab whose button
    // was not found in Init.
    return slot.first != nullptr ? *slot.first : nullptr;
}

uikit::Controller* MenuBottomPanel::TabController(MenuPanelIndexEnum index) const {
    const auto slot = SlotOf(*this, index);
    return slot.second != nullptr ? *slot.second : nullptr;
}

void MenuBottomPanel::Open(MenuPanelIndexEnum panel) {
    for (const TabLook& tab : Tabs)
        if (tab.redTag != 0)
            RedTagBinding::Subscribe(tab.redTag,
                                     At<uikit::GObject>(FaceOf(TabButton(tab.index)), "redTag.effect"));
    RedTagBinding::Subscribe(RedTagRoleTip, m_RoleUnlockTip);
    // The refresh has to come before OpenPlane: it writes page 0 or 1 to the lockable tabs and
    // would wipe out the selected page 2 set by the opening.
    RefreshBottomBtn();
    OpenPlane(panel);
}

void MenuBottomPanel::RefreshBottomBtn() {
    FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    const auto state = [](bool open) { return open ? StatuUnlocked : StatuLocked; };
    // The shop needs its unlock and the purchase switch; with the switch off it shows locked even
    // when its unlock condition holds.
    SetPage(m_CtrlShop, state(unlock.IsShopUnlock() && MenuMainPanel::PurchaseSwitch()));
    SetPage(m_CtrlAdventrue, state(unlock.IsAdventureUnlock()));
    SetPage(m_CtrlRelic, state(unlock.IsRelicUnlock()));
    SetPage(m_CtrlRole, state(unlock.IsRoleUnlock()));
}

void MenuBottomPanel::OpenPlane(MenuPanelIndexEnum panel) {
    switch (panel) {
    case MenuPanelIndexEnum::MenuMain:
        SetSelectPanel(
            m_CtrlFight,
            [this] {
                if (m_MainPanel != nullptr) m_MainPanel->Close();
            },
            panel);
        // Opened after SetSelectPanel, so the previous tab's page has already been told to close.
        if (m_MainPanel != nullptr) m_MainPanel->Open();
        return;
    case MenuPanelIndexEnum::Relic:
        OpenTabForm(m_CtrlRelic, panel);
        return;
    case MenuPanelIndexEnum::Adventure:
        OpenTabForm(m_CtrlAdventrue, panel);
        return;
    case MenuPanelIndexEnum::Role:
        OpenTabForm(m_CtrlRole, panel);
        return;
    case MenuPanelIndexEnum::Mall:
        OpenTabForm(m_CtrlShop, panel);
        return;
    }
}

void MenuBottomPanel::OpenTabForm(uikit::Controller* ctrl, MenuPanelIndexEnum index) {
    const UIFormId form = FormOf(index);
    SetSelectPanel(
        ctrl, [form] { UIExtension::CloseUIForm(GameEntry::UI(), form); }, index);
    UIExtension::OpenUIForm(GameEntry::UI(), form);
}

void MenuBottomPanel::SetSelectPanel(uikit::Controller* ctrl, std::function<void()> closeCallBack,
                                     MenuPanelIndexEnum index) {
    m_CurrentPanel = index;
    if (m_CloseCallBack) {
        // The callback is moved out and the member cleared before the call. If closing leads back
        // into this class, the member is already empty and the same page is not closed twice; the
        // explicit null is needed because a moved-from std::function has an unspecified state.
        auto close = std::move(m_CloseCallBack);
        m_CloseCallBack = nullptr;
        close();
    }
    // The old tab is reset before the new one is selected. Going from home to shop takes fight
    // from 2 to 1 and then shop to 2; when both are the same controller, this order leaves it on
    // 2, while the reverse would leave it on 1.
    SetPage(m_BeforeView, StatuUnlocked);
    m_BeforeView = ctrl;
    SetPage(ctrl, StatuSelected);
    if (m_SwitchPanelCtrl != nullptr)
        m_SwitchPanelCtrl->SetSelectedIndex(index == MenuPanelIndexEnum::MenuMain ? SwitchPanelHome
                                                                                  : SwitchPanelOtherTab);
    // Stored last, after the old callback has run, so the new page is not closed by its own
    // selection.
    m_CloseCallBack = std::move(closeCallBack);
}

void MenuBottomPanel::Close() {
    if (m_CloseCallBack) {
        auto close = std::move(m_CloseCallBack);
        m_CloseCallBack = nullptr;
        close();
    }
    // This list repeats the ids bound in Open: those in Tabs plus the role tip. A dot added there
    // must be added here too, or it stays bound after closing.
    for (int id : {RedTagRole, RedTagShop, RedTagAdventure, RedTagRelic, RedTagRoleTip})
        RedTagBinding::UnSubscribe(id);
}

void MenuBottomPanel::GetFunctionBtn(std::map<FuncitonBtnEnum, uikit::GObject*>& map) const {
    const auto put = [&map](FuncitonBtnEnum f, uikit::GObject* button) {
        // Missing buttons are skipped, so the map holds no null from here and an entry put in
        // earlier stays.
        if (button != nullptr) map[f] = button;
    };
    put(FuncitonBtnEnum::Relic, m_BtnRelic);
    // Several functions are reached through one tab: these five share the adventure button, and
    // the weapon function below shares the role button.
    for (FuncitonBtnEnum f :
         {FuncitonBtnEnum::Adventure, FuncitonBtnEnum::MiniGunModel, FuncitonBtnEnum::RunAwayModel,
          FuncitonBtnEnum::SpiderModel, FuncitonBtnEnum::RoadOfTrailModel})
        put(f, m_BtnAdventrue);
    put(FuncitonBtnEnum::Role, m_BtnRole);
    put(FuncitonBtnEnum::Weapon, m_BtnRole);
    put(FuncitonBtnEnum::Mall, m_BtnShop);
}

// ---- Tab clicks ----

void MenuBottomPanel::OnTabClick(MenuPanelIndexEnum index) {
    switch (index) {
    case MenuPanelIndexEnum::Adventure:
        OnAdventureBtn();
        return;
    case MenuPanelIndexEnum::Relic:
        OnRelicBtn();
        return;
    case MenuPanelIndexEnum::MenuMain:
        OnFightBtn();
        return;
    case MenuPanelIndexEnum::Role:
        OnRoleBtn();
        return;
    case MenuPanelIndexEnum::Mall:
        // The shop's tab lands on the mall's first section.
        MallManager::Instance().ShowTarget = 0;
        // ShowTarget is reset in this case and not inside OnShopBtn because MenuForm::OpenShop
        // calls OnShopBtn directly after choosing another section, which a reset there would
        // overwrite.
        OnShopBtn();
        return;
    }
}

void MenuBottomPanel::OnFightBtn() {
    PlayFormSound(SoundHome);
    // The home tab has no lock check, and its sound plays even when it is already selected; a
    // lockable tab that is already selected stays silent.
    if (PageOf(m_CtrlFight) == StatuSelected) return;
    OpenPlane(MenuPanelIndexEnum::MenuMain);
}

void MenuBottomPanel::ClickLockableTab(uikit::Controller* ctrl, const LockableTab& tab) {
    const bool locked = PageOf(ctrl) == StatuLocked;
    // Reported before any return, so clicks on a locked tab (result 0) and on the selected tab
    // (result 1) are recorded as well.
    if (tab.reportName != nullptr) Report(tab.reportPosition, tab.reportName, locked ? 0 : 1);
    if (PageOf(ctrl) == StatuSelected) return;
    if (locked) {
        PlayFormSound(SoundRefused);
        CommonUtilityUI::FlyUI_UnLock_Text(tab.condition);
        return;
    }
    PlayFormSound(tab.sound);
    // The battle mode is written before the page opens, so the adventure form can already read it
    // while opening.
    if (tab.index == MenuPanelIndexEnum::Adventure)
        if (fw::DataNodeComponent* nodes = GameEntry::DataNode())
            nodes->SetData("CurrentBattleMode", fw::Variable(std::string("SPIDER")));
    OpenPlane(tab.index);
}

void MenuBottomPanel::OnRelicBtn() {
    // The relic tab names no unlock condition.
    ClickLockableTab(m_CtrlRelic, {MenuPanelIndexEnum::Relic, SoundRelic, {}, 0, nullptr});
}

void MenuBottomPanel::OnShopBtn() {
    ClickLockableTab(m_CtrlShop,
                     {MenuPanelIndexEnum::Mall, SoundShop, Condition(m_DrGameBasic, &DRGameBasic::ShopUnlock),
                      ReportShop, "主页商店按钮"});
}

void MenuBottomPanel::OnRoleBtn() {
    // A locked role tab shows the plain unlock text.
    ClickLockableTab(m_CtrlRole, {MenuPanelIndexEnum::Role, SoundRole, {}, ReportRole, "主页角色按钮"});
}

void MenuBottomPanel::OnAdventureBtn() {
    ClickLockableTab(m_CtrlAdventrue, {MenuPanelIndexEnum::Adventure, SoundAdventure,
                                       Condition(m_DrGameBasic, &DRGameBasic::AdventureUnlock), 0, nullptr});
}

} // namespace game
