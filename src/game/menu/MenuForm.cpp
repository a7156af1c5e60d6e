/*
 * Hosts the main menu: it owns the main panel and the bottom tab bar, passes game events on to
 * them and runs the pop-ups due when the menu opens. OnInit builds both panels; OnOpen subscribes
 * the handlers, opens a tab and starts CheckOpenUI, which goes through the pop-up checks in a
 * fixed order with a frame's wait after those that report true. Level-up tips come either from
 * that sequence or from the level-up event, and both use UpgradeTipsRoutine. While m_HasPlayerLv
 * is set, OnUpdate leaves the guide alone.
 */
#include "game/menu/MenuForm.h"

#include <optional>
#include <string>

#include "engine/core/EnumTraits.h"
#include "framework/DataNodeComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/activities/SigninManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/DataNodeExtention.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/events/DBPermanentAdFreeGiftEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/database/events/DBRecommendGiftRefreshEvent.h"
#include "game/database/events/DBSurviveWayReceiveEvent.h"
#include "game/database/events/DBSurviveWayRefreshEvent.h"
#include "game/database/events/DBVaultEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/VOPlayerUpgradeReward.h"
#include "game/heroes/VOPlayerUpgradeTipData.h"
#include "game/menu/MenuBottomPanel.h"
#include "game/menu/MenuMainPanel.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GObject.h"

namespace game {

namespace {

constexpr int RewardTypeFunctionUnlock = 2;
constexpr int RewardTypeFunctionLevel = 4;
constexpr int RosaliaGiftId = 4001;
constexpr int DaricGiftId = 100001;
constexpr int FirstChargeDays = 3;
constexpr int MallDiamondSection = 3;

// An event that is not a database response carries no result and counts as a success.
bool Succeeded(const fw::GameEventArgs& e) {
    const auto* r = dynamic_cast<const DBResponseEvent*>(&e);
    return r == nullptr || r->ResponseResult == DBResponseResultEnum::SUCCESS;
}

// A node that was never set reads as false, so each "already shown" mark starts as not shown.
bool NodeBool(const char* key) {
    return DataNodeExtention::GetData<bool>(GameEntry::DataNode(), key, false);
}

void SetNodeBool(const char* key, bool value) {
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode()) nodes->SetData(key, fw::Variable(value));
}

} // namespace

MenuMainPanel* MenuForm::m_MainPanel = nullptr;

MenuForm::MenuForm() : m_Subscriptions(Handlers()) {}

// The handlers are built anew instead of copied, because each one is bound to this; copied ones
// would call the form they came from. The panels are not copied either: the new form gets its own
// in OnInit.
MenuForm::MenuForm(const MenuForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

MenuForm::~MenuForm() {
    // Needed although OnClose unsubscribes too, since OnClose skips that on shutdown and the
    // handlers would otherwise outlive the form.
    m_Subscriptions.UnsubscribeAll();
    // The static pointer does not own the panel, and another form's OnInit may have redirected it,
    // so it is cleared only while it still points at this form's panel.
    if (m_MainPanel == m_OwnMainPanel.get()) m_MainPanel = nullptr;
}

GameEventSubscriptions::HandlerList MenuForm::Handlers() {
    return {
        {DBSurviveWayReceiveEvent::EventId(), fw::EventHandler::Of(this, &MenuForm::OnSurviveWayChange)},
        {DBSurviveWayRefreshEvent::EventId(), fw::EventHandler::Of(this, &MenuForm::OnSurviveWayChange)},
        {UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &MenuForm::OnUINotify)},
        {DBPlayerLevelUpEvent::EventId(), fw::EventHandler::Of(this, &MenuForm::OnPlayerLevelUp)},
        {DBPermanentAdFreeGiftEvent::EventId(), fw::EventHandler::Of(this, &MenuForm::OnSideOffersChange)},
        {DBRecommendGiftRefreshEvent::EventId(), fw::EventHandler::Of(this, &MenuForm::OnSideOffersChange)},
        {DBVipUpgradeEvent::EventId(), fw::EventHandler::Of(this, &MenuForm::OnVipUpgrade)},
        {DBVaultEvent::EventId(), fw::EventHandler::Of(this, &MenuForm::OnVault)},
    };
}

void MenuForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    // The map holds raw button pointers, so entries from an earlier initialisation must not
    // survive into the new UI.
    m_BtnDic.clear();
    m_OwnMainPanel = std::make_unique<MenuMainPanel>();
    m_MainPanel = m_OwnMainPanel.get();
    m_BottomPanel = std::make_unique<MenuBottomPanel>();
    uikit::GComponent* main = UI != nullptr ? UI->ComponentByPath("main") : nullptr;
    m_OwnMainPanel->Init(main, [this] { OpenShop(); });
    uikit::GComponent* bottom = UI != nullptr ? UI->ComponentByPath("bottomCom") : nullptr;
    uikit::Controller* switchPanel = UI != nullptr ? UI->GetController("SwitchPanel") : nullptr;
    // The main panel is built first because the bar keeps a raw pointer to it and opens and closes
    // it as the home page.
    m_BottomPanel->Init(bottom, m_OwnMainPanel.get(), switchPanel);
}

void MenuForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    m_Subscriptions.SubscribeAll();
    MenuPanelIndexEnum page = MenuPanelIndexEnum::MenuMain;
    // The start tab may arrive as the enum or as a plain int. The pointer form of any_cast gives
    // null on another type instead of throwing, so empty or unrelated data leaves the home tab.
    if (const auto* index = std::any_cast<MenuPanelIndexEnum>(&userData))
        page = *index;
    else if (const auto* number = std::any_cast<int>(&userData))
        page = static_cast<MenuPanelIndexEnum>(*number);
    if (m_BottomPanel) m_BottomPanel->Open(page);
    m_HasPlayerLv = false;
    AddBtnDic();
    StartRoutine(CheckOpenUI());
}

void MenuForm::OnClose(bool isShutdown, const std::any& userData) {
    FGuiForm::OnClose(isShutdown, userData);
    if (!isShutdown) {
        m_Subscriptions.UnsubscribeAll();
        if (m_BottomPanel) m_BottomPanel->Close();
    }
    // Runs on shutdown as well, so a pop-up sequence waiting for its next frame does not resume on
    // a closed form.
    StopAllRoutines();
}

void MenuForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    FGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // The guide is checked every frame, except from the moment a level-up routine sets
    // m_HasPlayerLv until the callback of its tips clears it.
    if (!m_HasPlayerLv) CheckGuide();
}

MenuPanelIndexEnum MenuForm::CurrentPanel() const {
    return m_BottomPanel ? m_BottomPanel->CurrentPanel() : MenuPanelIndexEnum::MenuMain;
}

void MenuForm::AddBtnDic() {
    if (m_BottomPanel) m_BottomPanel->GetFunctionBtn(m_BtnDic);
    if (m_OwnMainPanel) m_OwnMainPanel->GetFunctionBtn(m_BtnDic);
}

uikit::GObject* MenuForm::GetBtnByFunctionId(FuncitonBtnEnum funcId) {
    // The map is refilled on each lookup, so buttons that the panels have created or replaced
    // since the menu opened are found.
    AddBtnDic();
    auto it = m_BtnDic.find(funcId);
    return it != m_BtnDic.end() ? it->second : nullptr;
}

void MenuForm::OpenUnFold() {
    if (m_OwnMainPanel) m_OwnMainPanel->OpenUnFold();
}

void MenuForm::OpenShop() {
    if (!MenuMainPanel::PurchaseSwitch()) return;
    // The section is set before OnShopBtn, which opens the mall without touching it. OnTabClick
    // would put it back to 0.
    MallManager::Instance().ShowTarget = MallDiamondSection;
    if (m_BottomPanel) m_BottomPanel->OnShopBtn();
}

// ---- The pop-up sequence ----

engine::Routine MenuForm::CheckOpenUI() {
    // Each check returns true when it has done its step, which is not always the same as having
    // opened a form; the wait then gives that step a frame before the next one starts. A step with
    // nothing to do costs no frame, and the VIP tips come last.
    if (CheckBattleVictoryWillOpenUI()) co_await engine::WaitEndOfFrame{};
    if (PlayerUpLvCheck()) co_await engine::WaitEndOfFrame{};
    if (CheckPopWindow()) co_await engine::WaitEndOfFrame{};
    if (CheckUnlockSkillTips()) co_await engine::WaitEndOfFrame{};
    VipManager::Instance().ShowVipLevelUpTips();
}

bool MenuForm::CheckBattleVictoryWillOpenUI() {
    const std::string name = DataNodeExtention::GetData<std::string>(GameEntry::DataNode(), "FormSkipId", "");
    if (name.empty()) return false;
    // Cleared before the name is parsed, so a request is used up even when the name is invalid and
    // does not return at the next opening.
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode())
        nodes->SetData("FormSkipId", fw::Variable(std::string()));
    // The name comes from a stage row's forms to open after the battle. One that names no form is an
    // authoring slip: it is reported and skipped, and the rest of the sequence still runs.
    const std::optional<UIFormId> id = engine::TryParseEnum<UIFormId>(name);
    if (!id) {
        fw::Log::Warning("战斗后要打开的界面不存在：" + name);
        return false;
    }
    // The name "Undefined" is a valid enum name and so gets past the parse, but it opens nothing;
    // the step still counts as done.
    if (*id != UIFormId::Undefined) UIExtension::OpenUIForm(GameEntry::UI(), *id);
    return true;
}

bool MenuForm::PlayerUpLvCheck() {
    PlayerManager& player = PlayerManager::Instance();
    const std::shared_ptr<VOPlayerUpgradeTipData> tips = player.VoPlayerUpgradeTipData;
    if (tips == nullptr) return false;
    // The local shared pointer keeps the data alive after the manager's copy is dropped, and
    // dropping it makes the tips appear once.
    player.VoPlayerUpgradeTipData.reset();
    // No wait is asked for, as the sequence itself waits a frame afterwards. The true marks the
    // call as coming from the sequence, which makes the closing tips run SigninCheck.
    OpenPlayerUpgradeTipsForm(tips->OrgLevel, tips->Level, tips->Rewards, false, true,
                              tips->RoleRewardFormData);
    return true;
}

bool MenuForm::CheckPopWindow() {
    // A pending guide holds back the gifts and the sign-in alike, so they do not cover it.
    if (NewGuideManager::Instance().FindCanGuideId() > 0) return false;
    GiftCheck();
    fw::SettingComponent* setting = GameEntry::Setting();
    // "IsUnlockSign" is stored by SigninCheck itself, so this path cannot be the first to reach
    // it. The first time, it runs from the callback of the sequence's level-up tips; after that,
    // the saved setting lets it run here.
    if (setting == nullptr || !setting->GetBool("IsUnlockSign", false)) return false;
    SigninCheck();
    return true;
}

bool MenuForm::CheckUnlockSkillTips() {
    if (!NodeBool("IsCheckOpenUnlockSkillTips")) return false;
    SetNodeBool("IsCheckOpenUnlockSkillTips", false);
    const int stageId = ChapterManager::Instance().GetPassHighestStageId(1);
    // An id of 0 means that no stage has been passed on difficulty 1, so there is no row to look
    // up. The request flag has been cleared by then, and the step still returns true.
    if (stageId != 0) {
        const DRChapterStage& row = DataTableUtility::GetDRChapterStage(stageId);
        if (!row.UnLockSkills().empty())
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::NewSkillUnlockTips,
                                    std::any(row.UnLockSkills()));
    }
    return true;
}

void MenuForm::GiftCheck() {
    FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    fw::SettingComponent* setting = GameEntry::Setting();
    fw::UIComponent* ui = GameEntry::UI();
    bool firstOpened = false;
    // The SDK is asked last, once everything else holds.
    if (!NodeBool("IsAutoShowFirstCharge") && unlock.IsFirstChargeUnlock() && setting != nullptr &&
        setting->GetInt("FirstAwardDay", 0) < FirstChargeDays && MenuMainPanel::PurchaseSwitch()) {
        const fw::DateTime now = GameClock::Now();
        const std::string text = setting->GetString("FirstAwardTime", now.ToString());
        const std::optional<fw::DateTime> due = fw::DateTime::ParseInvariant(text);
        // A stored time that cannot be parsed counts as not due, and the shown mark stays unset,
        // so a later opening tries again.
        if (due && now > *due) {
            UIExtension::OpenUIForm(ui, UIFormId::FirstImpulseForm);
            SetNodeBool("IsAutoShowFirstCharge", true);
            firstOpened = true;
        }
    }
    // firstOpened keeps this form from opening in the same pass as the first-charge form; it waits
    // for a later menu opening. The Daric gift below does not look at firstOpened and may open
    // alongside either.
    if (!firstOpened && !NodeBool("IsAutoShowRosaliaGift") && setting != nullptr &&
        setting->GetBool("FirstAwardBuy", false) && unlock.IsFirstChargeUnlock() &&
        MallManager::FirstGift().HasFirstGift(RosaliaGiftId) && MenuMainPanel::PurchaseSwitch()) {
        UIExtension::OpenUIForm(ui, UIFormId::RosaliaGiftForm);
        SetNodeBool("IsAutoShowRosaliaGift", true);
    }
    auto& daric = MallManager::AdVideoExchangeGift();
    if (unlock.IsDaricGiftUnlock() && daric.HasGift(DaricGiftId) && !daric.IsPopup(DaricGiftId)) {
        daric.OpenDaricGift(false);
        // Marked as shown right after opening, so the IsPopup test stops it next time.
        daric.SetPopupData(DaricGiftId);
    }
}

void MenuForm::SigninCheck() {
    if (!FunctionUnlockManager::Instance().IsSigninUnlock()) return;
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        // Saved before the early return below, so the unlock is remembered even on a day when the
        // player has already signed in and no form opens.
        setting->SetBool("IsUnlockSign", true);
        setting->Save();
    }
    if (NodeBool("IsAutoShowSignin") || SigninManager::Instance().GetIsTodaySigned()) return;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::SigninForm);
    SetNodeBool("IsAutoShowSignin", true);
}

// ---- Level-up tips ----

void MenuForm::OpenPlayerUpgradeTipsForm(int originLv, int curPlayerLv,
                                         std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards,
                                         bool isWait, bool fromSequence,
                                         std::shared_ptr<CommonGetRewardFormData> heroes) {
    // Started as a routine of this form, so closing the menu during the initial wait cancels the
    // tips.
    StartRoutine(UpgradeTipsRoutine(originLv, curPlayerLv, std::move(rewards), isWait, fromSequence,
                                    std::move(heroes)));
}

// The rewards and heroes are taken by value because a coroutine may suspend: by-value parameters
// live in its frame, while references could dangle after the caller returns.
engine::Routine MenuForm::UpgradeTipsRoutine(int originLv, int curPlayerLv,
                                             std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards,
                                             bool isWait, bool fromSequence,
                                             std::shared_ptr<CommonGetRewardFormData> heroes) {
    if (isWait) co_await engine::WaitEndOfFrame{};
    m_HasPlayerLv = true;
    // The last function reward in the list wins. Types {4, 2} end on the unlock and hide its
    // button; {2, 4} end on the raised level and hide none.
    std::shared_ptr<VOPlayerUpgradeReward> lastFunction;
    for (const auto& reward : rewards)
        if (reward != nullptr &&
            (reward->RewardType == RewardTypeFunctionUnlock || reward->RewardType == RewardTypeFunctionLevel))
            lastFunction = reward;
    // A function newly unlocked hides its button until the tips show it with its unlock animation; a
    // raised function level hides nothing. Tips that close without having shown it (closed early, or
    // tips that play no animation) leave it shown: an unlocked function never loses its button.
    std::optional<FuncitonBtnEnum> hidden;
    if (lastFunction != nullptr && lastFunction->RewardType == RewardTypeFunctionUnlock)
        if (uikit::GObject* button =
                GetBtnByFunctionId(static_cast<FuncitonBtnEnum>(lastFunction->RewardId))) {
            // The id is remembered only when a button was found and hidden, so the callback
            // touches no button that this routine left alone.
            button->SetVisible(false);
            hidden = static_cast<FuncitonBtnEnum>(lastFunction->RewardId);
        }
    auto data = std::make_shared<VOPlayerUpgradeTipData>(
        originLv, curPlayerLv, std::move(rewards), [this, fromSequence, hidden] {
            m_HasPlayerLv = false;
            // The button is looked up again by id instead of being kept as a pointer, as the
            // panels may have replaced it while the tips were open.
            if (hidden)
                if (uikit::GObject* button = GetBtnByFunctionId(*hidden)) button->SetVisible(true);
            if (fromSequence) SigninCheck();
        });
    // Set before the form is opened, since the form receives this same shared object.
    data->RoleRewardFormData = std::move(heroes);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PlayerUpgradeTipsForm, std::any(data));
}

// ---- Events ----

void MenuForm::OnSurviveWayChange(void*, const fw::GameEventArgs& e) {
    if (Succeeded(e) && m_OwnMainPanel) m_OwnMainPanel->RefreshSurviveWay();
}

void MenuForm::OnUINotify(void*, const fw::GameEventArgs& e) {
    // The cast is unchecked and relies on Handlers pairing this method with the id of
    // UINotifyEventArgs.
    const auto& args = static_cast<const UINotifyEventArgs&>(e);
    if (!m_OwnMainPanel) return;
    if (args.NotifyType == UINotifyType::UpdateMagnetEffect) {
        m_OwnMainPanel->RefreshSidePanel();
    } else if (args.NotifyType == UINotifyType::UpdateMenuUnlock) {
        // An unlock changes both halves of the menu: the lock pages of the tabs and the main
        // panel.
        if (m_BottomPanel) m_BottomPanel->RefreshBottomBtn();
        m_OwnMainPanel->RefreshMain();
    }
}

void MenuForm::OnPlayerLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBPlayerLevelUpEvent&>(e);
    // The tips are shown here, so the copy the player manager keeps for a later menu opening is dropped:
    // otherwise the next opening would show the same level-up again.
    // The heroes of the level-up were granted with it: the tips only show them.
    PlayerManager& player = PlayerManager::Instance();
    // The heroes are taken out before the reset below, which may destroy the object that holds
    // them.
    std::shared_ptr<CommonGetRewardFormData> heroes = player.VoPlayerUpgradeTipData != nullptr
                                                          ? player.VoPlayerUpgradeTipData->RoleRewardFormData
                                                          : nullptr;
    player.VoPlayerUpgradeTipData.reset();
    // The first flag waits a frame before the tips open; the second marks the call as outside the
    // opening sequence, so closing these tips does not lead to the sign-in form.
    OpenPlayerUpgradeTipsForm(args.OriginPlayerLevel, args.CurrentPlayerLevel, args.Rewards, true, false,
                              std::move(heroes));
}

void MenuForm::OnSideOffersChange(void*, const fw::GameEventArgs& e) {
    if (Succeeded(e) && m_OwnMainPanel) m_OwnMainPanel->RefreshSidePanel();
}

void MenuForm::OnVipUpgrade(void*, const fw::GameEventArgs& e) {
    // A successful upgrade changes the side panel only once the VIP function is unlocked.
    if (Succeeded(e) && FunctionUnlockManager::Instance().IsVipUnlock() && m_OwnMainPanel)
        m_OwnMainPanel->RefreshSidePanel();
}

void MenuForm::OnVault(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBVaultEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    // Other vault events leave the side panel as it is; only a purchase or the vault's end
    // refreshes it.
    if (args.EventType != VaultEventType::BuyVault && args.EventType != VaultEventType::VaultEnd) return;
    if (m_OwnMainPanel) m_OwnMainPanel->RefreshSidePanel();
}

} // namespace game
