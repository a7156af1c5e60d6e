/*
 * Runs the menu's home page: Init looks up the widgets and wires their clicks, Open subscribes to
 * the events, shows the pop-ups that are due, refreshes the page and starts a timer, and Close
 * undoes the subscriptions and the timer. Game data is not cached here; a refresh reads the
 * managers again, and the event handlers call just the refreshes their event touches. The selected
 * difficulty lives in ChapterManager and ties the parts together, since stage, energy cost and
 * difficulty switch all follow it. Init must come before Open, which plays and fills what Init
 * found.
 */
#include "game/menu/MenuMainPanel.h"

#include <cmath>
#include <optional>
#include <string>

#include "framework/DataNodeComponent.h"
#include "framework/EventComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "framework/time/DateTime.h"
#include "game/activities/MonsterManualManager.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/core/Constant.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/ISDKCalls.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/SoundExtension.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/core/utility/DataNodeExtention.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/database/events/DBRecommendGiftRefreshEvent.h"
#include "game/database/events/DBVaultEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/FuncitonBtnEnum.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VaultManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UICloudAnimEventArgs.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int SoundSettings = 40000;
constexpr int SoundPlayerLevel = 40010;
constexpr int SoundCommonClick = 40012;
constexpr int SoundManual = 40005;
constexpr int SoundBattle = 80000;
constexpr int SoundChapter = 80003;
constexpr int OffLineEffectId = 10068;
constexpr int OffLineLightEffectId = 10051;
constexpr int NormalDifficulty = 1;
constexpr int DifficultDifficulty = 2;
constexpr int DaricGiftId = 100001;
constexpr const char* ShortageColor = "#BD253E";

// Null passes through: a null parent, a missing child or a child of another type gives null.
// Lookups can therefore be chained without checks in between. Without a "top" child, for example,
// m_Top, the bar, the shop button and m_Glod all end up null, and the refreshes skip them.
template <class T> T* At(uikit::GComponent* c, const char* path) {
    return c != nullptr ? dynamic_cast<T*>(c->ChildByPath(path)) : nullptr;
}

// The callback sits in a function-local static, so it is shared by all panels and can be set
// before one exists. It stays empty until SetTestStageEntry is called, which is why the click
// handler tests it before the call.
std::function<void(int)>& TestStageEntry() {
    static std::function<void(int)> enter;
    return enter;
}

void PlaySound(int id) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, id);
}

void OpenForm(UIFormId id, const std::any& data = {}) {
    UIExtension::OpenUIForm(GameEntry::UI(), id, data);
}

// A click that plays the sound, then opens the form.
std::function<void()> Opener(int sound, UIFormId id) {
    return [sound, id] {
        PlaySound(sound);
        OpenForm(id);
    };
}

// Runs the action behind the menu's waiting mask (at once without the mask).
void BehindMask(std::function<void()> action) {
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask())
        mask->ShowMask(0, std::move(action));
    else
        action();
}

// An event that is not a database response carries no result and counts as a success. A response
// must say SUCCESS, which is stricter than the handlers below that only turn away FAILURE.
bool Succeeded(const fw::GameEventArgs& e) {
    const auto* r = dynamic_cast<const DBResponseEvent*>(&e);
    return r == nullptr || r->ResponseResult == DBResponseResultEnum::SUCCESS;
}

} // namespace

// Handlers only pairs event ids with member functions of this object and reads no other member, so
// it can run in the initializer list. Nothing is subscribed until Open.
MenuMainPanel::MenuMainPanel() : m_Subscriptions(Handlers()) {}

// The event handlers and the timer's actions hold a plain pointer to this panel, so both must be
// gone before it is. The timer is still set here only when the panel is destroyed without a Close.
MenuMainPanel::~MenuMainPanel() {
    m_Subscriptions.UnsubscribeAll();
    if (m_GameTimer) m_GameTimer->Destroy();
}

// Without an SDK, purchases count as off. That empties the left column, hides the survive-way
// button and holds back the recommended gift's pop-up.
bool MenuMainPanel::PurchaseSwitch() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->GetInpSwitch();
}

void MenuMainPanel::SetTestStageEntry(std::function<void(int)> enter) {
    TestStageEntry() = std::move(enter);
}

GameEventSubscriptions::HandlerList MenuMainPanel::Handlers() {
    // Each id must stand beside the handler for that same event type, because several handlers
    // downcast their argument with an unchecked static_cast. A wrong pair would compile and then
    // read the event as the wrong class.
    return {
        {DBPlayerLevelUpEvent::EventId(), fw::EventHandler::Of(this, &MenuMainPanel::OnPlayerLevelUp)},
        {DBItemUpdateEvent::EventId(), fw::EventHandler::Of(this, &MenuMainPanel::OnItemUpdate)},
        {DBCommodityBuyEvent::EventId(), fw::EventHandler::Of(this, &MenuMainPanel::OnCommodityBuy)},
        {SceneChapterUpDateCompletEvent::EventId(),
         fw::EventHandler::Of(this, &MenuMainPanel::OnSceneChapterUpdate)},
        {DBRecommendGiftRefreshEvent::EventId(),
         fw::EventHandler::Of(this, &MenuMainPanel::OnRecommendGiftRefresh)},
        {DBAdVideoPlaySuccessEvent::EventId(),
         fw::EventHandler::Of(this, &MenuMainPanel::OnAdVideoPlaySuccess)},
        {DBVipUpgradeEvent::EventId(), fw::EventHandler::Of(this, &MenuMainPanel::OnVipUpgrade)},
        {DBVaultEvent::EventId(), fw::EventHandler::Of(this, &MenuMainPanel::OnVault)},
        {UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &MenuMainPanel::OnUINotify)},
    };
}

// Needs to run once per panel, before Open: m_OpenAni is only appended to, so a second call would
// list its transitions twice. A null root leaves the widgets and both side panels null, and the
// other methods check for that.
void MenuMainPanel::Init(uikit::GComponent* root, std::function<void()> openShop) {
    m_Root = root;
    m_OpenShop = std::move(openShop);
    if (root == nullptr) return;
    m_Top = At<uikit::GComponent>(root, "top");
    uikit::GComponent* bar = At<uikit::GComponent>(m_Top, "top");
    auto* toShop = At<uikit::Button>(bar, "toShop");
    m_Glod = At<uikit::TextField>(toShop, "diamond");
    m_Lottery = At<uikit::TextField>(bar, "lottery");
    m_EnergyBtn = At<uikit::Button>(bar, "EnergyBtn");
    m_EnergyNum = At<uikit::TextField>(m_EnergyBtn, "Num");
    m_RecoveryTime = At<uikit::GComponent>(bar, "RecoveryTime");
    m_RecoveryTimeText = At<uikit::TextField>(m_RecoveryTime, "text");
    m_PlayerLevelCom = At<uikit::GComponent>(bar, "playerLevel");
    m_PlaterLevelBtn = At<uikit::Button>(m_PlayerLevelCom, "playerLevelBtn");
    m_PlayerLevel = At<uikit::TextField>(m_PlayerLevelCom, "level");
    m_LevelProgress = At<uikit::Image>(m_PlayerLevelCom, "progress.progress");
    // Only the widgets that were found are asked for their opening transition. The answer may
    // itself be null, so Open checks each entry again before playing it.
    for (uikit::GComponent* c : {m_Top, static_cast<uikit::GComponent*>(toShop), m_PlayerLevelCom,
                                 static_cast<uikit::GComponent*>(m_PlaterLevelBtn)})
        if (c != nullptr) m_OpenAni.push_back(c->GetTransition("OpenAni"));

    m_ChapterBtn = At<uikit::Button>(root, "chapterBtn");
    m_BtnSurvive = At<uikit::Button>(root, "surviveWay");
    m_SurviveTip = At<uikit::TextField>(m_BtnSurvive, "tip");
    m_SurviveTaskProgress = At<uikit::Image>(m_BtnSurvive, "surviveWay.progress");
    m_BeginBattle = At<uikit::Button>(root, "beginBattle");
    m_TextBattle = At<uikit::TextField>(m_BeginBattle, "battle");
    m_EnergyNumText = At<uikit::TextField>(m_BeginBattle, "EnergyNum");
    if (m_BeginBattle != nullptr) m_CtrlBattleStatu = m_BeginBattle->GetController("statu");
    m_OffLineBtn = At<uikit::Button>(root, "offLine");
    m_OffLineText = At<uikit::TextField>(m_OffLineBtn, "HandUp");
    if (m_OffLineBtn != nullptr) {
        m_CtrlOffLine = m_OffLineBtn->ControllerAt(0);
        m_OffLineAni = m_OffLineBtn->TransitionAt(0);
    }
    m_SwitchDiffCom = At<uikit::GComponent>(root, "switchDiff");
    if (m_SwitchDiffCom != nullptr) m_DiffSwitch = m_SwitchDiffCom->GetController("DifficultySwitch");
    m_DiffBtn = At<uikit::Button>(m_SwitchDiffCom, "diff");
    m_SimpleBtn = At<uikit::Button>(m_SwitchDiffCom, "normal");
    m_CtrlBattleBtn = root->GetController("canBattle");
    m_CtrlOffLineUnlock = root->GetController("offLine");

    if (auto* settings = At<uikit::Button>(bar, "settingBtn"))
        settings->SetClick(Opener(SoundSettings, UIFormId::SettingForm));
    if (toShop != nullptr)
        toShop->SetClick([this] {
            if (m_OpenShop) m_OpenShop();
        });
    if (m_EnergyBtn != nullptr) m_EnergyBtn->SetClick(Opener(SoundSettings, UIFormId::BattleEnergyForm));
    if (m_PlaterLevelBtn != nullptr)
        m_PlaterLevelBtn->SetClick(Opener(SoundPlayerLevel, UIFormId::PlayerLevelForm));
    if (m_ChapterBtn != nullptr) {
        if (auto* loader = At<uikit::Loader>(m_ChapterBtn, "icon"))
            loader->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("main_Btn_zhangjie"));
        m_ChapterBtn->SetClick(Opener(SoundChapter, UIFormId::ChapterSelectForm));
    }
    if (m_BtnSurvive != nullptr)
        m_BtnSurvive->SetClick([] {
            PlaySound(SoundCommonClick);
            SurviveWayManager::Instance().OpenSurviveWay();
        });
    if (m_OffLineBtn != nullptr) {
        // The sound is played inside the masked action here, so sound and form wait for the mask
        // together. The masked entries of the left column play theirs at once and put only the
        // form behind the mask.
        m_OffLineBtn->SetClick([] {
            BehindMask([] {
                PlaySound(SoundCommonClick);
                OpenForm(UIFormId::OffLineRewardForm);
            });
        });
    }
    if (m_OffLineBtn != nullptr)
        if (UIEffectComponent* effects = GameEntry::UIEffect()) {
            if (auto* effect = At<uikit::GGraph>(m_OffLineBtn, "effect"))
                effects->ShowUIEffect(OffLineEffectId, *effect, nullptr);
            if (auto* light = At<uikit::GGraph>(m_OffLineBtn, "effect_light"))
                effects->ShowUIEffect(OffLineLightEffectId, *light, nullptr);
        }
    if (m_OffLineText != nullptr) m_OffLineText->SetText(LocalizedText("text_main_btn_HangUp"));
    struct DiffButton {
        uikit::Button* button;
        const char* image;
        const char* title;
        int value;
    };
    // Go by the values, not the names: the button looked up as "diff" gets the simple title and
    // passes 1, and the one looked up as "normal" gets the difficulty title and passes 2.
    // GetFunctionBtn relies on the same pairing when it files m_SimpleBtn under DiffChapter.
    for (const DiffButton& d :
         {DiffButton{m_DiffBtn, "main_btn_simple", "text_main_btn_Simple", NormalDifficulty},
          DiffButton{m_SimpleBtn, "main_btn_Hard", "text_main_btn_Difficulty", DifficultDifficulty}}) {
        if (d.button == nullptr) continue;
        d.button->SetTitle(LocalizedText(d.title));
        d.button->SetIcon(CommonUtilityUI::GetLocalizationImgUrl(d.image));
        d.button->SetData(d.value);
        // The difficulty is read back from the button's data at the click. It must stay stored as
        // an int, since any_cast throws on any other type.
        d.button->SetClick([this, b = d.button] {
            PlaySound(SoundCommonClick);
            DiffSwitch(std::any_cast<int>(b->Data()));
        });
    }
    if (m_BeginBattle != nullptr) {
        if (auto* effect = At<uikit::GGraph>(m_BeginBattle, "effect"))
            UIExtension::AddFlowLightEffect(*effect, 1.f);
        m_BeginBattle->SetClick([this] { OnBeginBattle(); });
    }
    // The side panels are created even when their node is missing, in which case they are handed
    // null. They get their entries later, from RefreshSidePanel or one of the event handlers.
    m_LeftPanel = std::make_unique<MenuSidePanel>(At<uikit::GComponent>(m_Top, "left"));
    m_RightPanel = std::make_unique<MenuSidePanel>(At<uikit::GComponent>(m_Top, "right"));
    BindTestStageEntry();
}

// Wires the stage-entry controls only when the launch settings mark the data as test data;
// otherwise their clicks stay unset. The toggle moves the top bar's first controller from page 0
// to page 1, and from any other page back to 0.
void MenuMainPanel::BindTestStageEntry() {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    if (test == nullptr || !test->IsTestData || m_Top == nullptr) return;
    uikit::Controller* page = m_Top->ControllerAt(0);
    if (auto* toggle = At<uikit::GObject>(m_Top, "n112"))
        toggle->SetClick([page] {
            if (page != nullptr) page->SetSelectedIndex(page->SelectedIndex() == 0 ? 1 : 0);
        });
    if (auto* enter = At<uikit::GObject>(m_Top, "EnterStage"))
        enter->SetClick([this, page] {
            auto* number = At<uikit::TextField>(m_Top, "StageNum");
            int stageId = 0;
            // Only a text that is a number to its last character gives a stage id: "12" gives 12,
            // while "12a" stops after two of three characters and gives 0. An empty text or a
            // number too large for an int makes stoi throw, which also gives 0. The entry callback
            // is still called with that 0.
            try {
                size_t used = 0;
                const std::string text = number != nullptr ? number->Text() : std::string();
                stageId = std::stoi(text, &used);
                if (used != text.size()) stageId = 0;
            } catch (const std::exception&) {
                stageId = 0;
            }
            if (TestStageEntry()) TestStageEntry()(stageId);
            if (page != nullptr) page->SetSelectedIndex(0);
        });
}

void MenuMainPanel::Open() {
    m_IsOpen = true;
    // -1 matches neither state RefresTime knows, so its first run after an opening sets the
    // offline button afresh, whichever state the last opening left behind.
    m_OffLineStatus = -1;
    for (uikit::Transition* t : m_OpenAni)
        if (t != nullptr) t->Play();
    // The handlers are subscribed before the checks and the first refresh, so a change raised
    // during those steps is not missed. The three checks are independent of one another, so one
    // opening of the page may ask for several forms.
    m_Subscriptions.SubscribeAll();
    VaultCheck();
    RecommendGiftCheck();
    EvaluationCheck();
    RefreshMain();
    // Close drops the timer, so each opening after a Close builds a new one. RefresTime is hooked
    // to the start action as well as the interval, so the countdowns need not wait for the first
    // interval to pass.
    if (!m_GameTimer) {
        if (GameTimerComponent* timers = GameEntry::GameTimer()) {
            m_GameTimer = timers->CreateTimer();
            m_GameTimer->IntervalTime = 1;
            m_GameTimer->Times = -1;
            m_GameTimer->OnStartAction += [this](GameTimer&, const std::any&) { RefresTime(); };
            m_GameTimer->OnIntervalAction += [this](GameTimer&, const std::any&) { RefresTime(); };
        }
    }
    if (m_GameTimer) m_GameTimer->Restart();
    ChapterManager::Instance().UpDateSceneChapterProgress();
}

void MenuMainPanel::Close() {
    // A Close without an Open does nothing, so it cannot reset the selected difficulty or hide the
    // chapter line by accident.
    if (!m_IsOpen) return;
    m_IsOpen = false;
    if (m_GameTimer) {
        m_GameTimer->Destroy();
        m_GameTimer.reset();
    }
    m_Subscriptions.UnsubscribeAll();
    if (m_LeftPanel) m_LeftPanel->Close();
    if (m_RightPanel) m_RightPanel->Close();
    ChapterManager::Instance().HideLine();
    // The selection outlives this page because ChapterManager holds it. Resetting it here makes
    // the next opening start from difficulty 1, unless other code selects another one in between.
    ChapterManager::Instance().SetSelectDiff(NormalDifficulty);
}

// ---- Own pop-ups ----

void MenuMainPanel::VaultCheck() {
    VaultManager& vault = VaultManager::Instance();
    // Both the end notice and the full notice must have been shown before this merely updates the
    // data. If either is outstanding, the vault form opens, and it does so on every opening of the
    // page until both flags are set.
    if (vault.IsEndShowedOnce() && vault.IsFullShowedOnce())
        vault.UpdateCurrentData();
    else
        OpenForm(UIFormId::VaultForm);
}

void MenuMainPanel::RecommendGiftCheck() {
    auto& gift = MallManager::RecommendGift();
    // The flag is cleared only once the form is really going to open. While purchases are off it
    // stays set, so a later check can still show the gift. Clearing it before OpenForm keeps a
    // repeated check from opening the form twice.
    if (!gift.AutoPopup || !PurchaseSwitch()) return;
    gift.AutoPopup = false;
    OpenForm(UIFormId::RecommendGiftForm);
}

void MenuMainPanel::EvaluationCheck() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr || !sdk->IsOpenFiveStarEvaluation()) return;
    fw::SettingComponent* setting = GameEntry::Setting();
    // The form needs three things: the SDK allows it, the setting does not say it was shown, and
    // the data node permits it. A missing settings component does not block the form, but a
    // missing node value does, because it defaults to false.
    if (setting != nullptr && setting->GetBool("IsShowFiveStarEvaluation", false)) return;
    if (!DataNodeExtention::GetData<bool>(GameEntry::DataNode(), "IsCanShowEvaluation", false)) return;
    OpenForm(UIFormId::FiveStarEvaluationForm);
}

// ---- Refresh ----

void MenuMainPanel::RefreshMain() {
    FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    // This rebuilds both columns and rereads the level, item, energy and stage data, so it suits
    // changes that may touch several parts. Handlers with a narrower effect call the single
    // refresh they need.
    RefreshSidePanel();
    RefreshPlayerLevel();
    RefreshTopNumbers();
    RefreshSurviveWay();
    BattleBtnStatu();
    if (m_CtrlOffLineUnlock != nullptr)
        m_CtrlOffLineUnlock->SetSelectedIndex(unlock.IsOffLineUnlock() ? 1 : 0);
    if (m_OffLineText != nullptr) m_OffLineText->SetVisible(unlock.IsOffLineUnlock());
    // The difficulty number is used directly as the controller's page index, here and in
    // DiffSwitch, so difficulty 1 shows page 1 and difficulty 2 shows page 2.
    if (m_DiffSwitch != nullptr) m_DiffSwitch->SetSelectedIndex(ChapterManager::Instance().GetSelectDiff());
    if (m_SwitchDiffCom != nullptr) m_SwitchDiffCom->SetVisible(unlock.IsHardModeUnlock());
}

void MenuMainPanel::RefreshSidePanel() {
    // While the sidebar is locked neither column is opened, and what they already hold is left
    // alone.
    if (!FunctionUnlockManager::Instance().IsSidebarUnlock()) return;
    std::vector<VoMenuSidePanelInfo> right = RightEntries();
    // The count is taken before the list is moved into the panel, since a moved-from vector can no
    // longer be relied on for its size. The right column is opened unfolded from two entries on,
    // the left one regardless of its length.
    const bool unfoldRight = right.size() > 1;
    if (m_RightPanel) m_RightPanel->Open(std::move(right), unfoldRight);
    if (m_LeftPanel) m_LeftPanel->Open(LeftEntries(), true);
}

// Despite its name, m_Glod shows the diamond count, and m_Lottery shows the count of the Bill
// item. The energy text keeps its old value until the energy data is loaded, so no made-up number
// appears.
void MenuMainPanel::RefreshTopNumbers() {
    ItemManager& items = ItemManager::Instance();
    if (m_Glod != nullptr) m_Glod->SetText(std::to_string(items.GetItemNum(ItemIdEnum::Diamond)));
    if (m_Lottery != nullptr) m_Lottery->SetText(UIExtension::GetString(items.GetItemNum(ItemIdEnum::Bill)));
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    if (m_EnergyNum != nullptr && energy.IsLoaded()) m_EnergyNum->SetText(energy.GetEnergyText());
}

void MenuMainPanel::RefreshPlayerLevel() {
    const VOPlayer player = PlayerManager::Instance().GetPlayerInfo();
    if (m_PlayerLevel != nullptr) m_PlayerLevel->SetText(std::to_string(player.PlayerLevel));
    if (m_LevelProgress != nullptr) {
        // A maximum of 0 would divide by zero and counts as an empty bar instead. The bar slides
        // in from the left: no experience puts it at x = -81, 50 of 100 at -40.5, and a full level
        // at 0.
        const float ratio = player.PlayerExpMax != 0 ? static_cast<float>(player.PlayerExp) /
                                                           static_cast<float>(player.PlayerExpMax)
                                                     : 0.f;
        m_LevelProgress->SetXY((1.f - ratio) * -81.f, m_LevelProgress->Y());
    }
}

void MenuMainPanel::RefreshSurviveWay() {
    if (m_BtnSurvive == nullptr) return;
    SurviveWayManager& way = SurviveWayManager::Instance();
    // The button needs the unlock, a page reward not yet received and purchases switched on. Its
    // title and progress are updated even while it is hidden, so they are right as soon as it
    // shows.
    m_BtnSurvive->SetVisible(FunctionUnlockManager::Instance().IsSurviveWayUnlock() &&
                             !way.ReceivePageReward() && PurchaseSwitch());
    if (m_SurviveTip != nullptr) m_SurviveTip->SetText(way.GetButtonTitle());
    if (m_SurviveTaskProgress != nullptr) m_SurviveTaskProgress->SetFillAmount(way.GetProgress());
}

// Looked up anew on each call, so the answer follows a difficulty switch at once. It is empty when
// ChapterManager finds no stage for the selected difficulty.
std::optional<VOStageInfo> MenuMainPanel::CurrentStage() const {
    ChapterManager& chapters = ChapterManager::Instance();
    return chapters.GetUnlockedHighestStageInfo(chapters.GetSelectDiff());
}

// Sets the battle button to one of two roles: start the current stage, with its energy cost, or
// move on to the next chapter. OnBeginBattle tests the same CheckSceneChapterProgress, so label
// and click agree. This must run after anything that changes the stage, the difficulty or the
// energy held.
void MenuMainPanel::BattleBtnStatu() {
    ChapterManager& chapters = ChapterManager::Instance();
    const std::optional<VOStageInfo> stage = CurrentStage();
    if (chapters.CheckSceneChapterProgress()) {
        BattleEnergyManager& energy = BattleEnergyManager::Instance();
        const DRBattleEnergy* row = energy.DrEnergy();
        const int levelCost = row != nullptr ? row->Levelconsumption() : 0;
        // Difficulty 2 costs nothing, and neither does a missing table row; both show the free
        // state. Energy that is not loaded counts as 0 held, so with a cost of 5 the number is red
        // until the data arrives.
        const int cost = chapters.GetSelectDiff() == DifficultDifficulty ? 0 : levelCost;
        const int held = energy.IsLoaded() ? energy.GetCurrentEnergyNum() : 0;
        // A free battle is never short of energy: the cost turns red only when the battle costs
        // something and more than the energy held.
        const bool shortage = cost > 0 && held < cost;
        // The color tags go around the number only. With a cost of 5 and 3 held the text is "X
        // [color=#BD253E]5[/color]"; with 5 held it is "X 5".
        const std::string text =
            shortage ? "X [color=" + std::string(ShortageColor) + "]" + std::to_string(cost) + "[/color]"
                     : "X " + std::to_string(cost);
        if (m_EnergyNumText != nullptr) m_EnergyNumText->SetText(text);
        if (m_BeginBattle != nullptr)
            m_BeginBattle->SetTitle(LocalizedText("text_main_btn_startbattle_station"));
        if (m_TextBattle != nullptr) m_TextBattle->SetText(LocalizedText("text_main_btn_startbattle"));
        if (m_CtrlBattleStatu != nullptr)
            m_CtrlBattleStatu->SetSelectedIndex(cost == 0 ? StatuFree : StatuCostsEnergy);
    } else {
        if (m_BeginBattle != nullptr)
            m_BeginBattle->SetTitle(LocalizedText("text_main_btn_nextchapter_chapter"));
        if (m_TextBattle != nullptr) m_TextBattle->SetText(LocalizedText("text_main_btn_nextchapter_next"));
        if (m_CtrlBattleStatu != nullptr) m_CtrlBattleStatu->SetSelectedIndex(StatuNextChapter);
    }
    // Index 1 means the battle can be started: a stage was found and its state is not 2.
    // OnBeginBattle reads this index back as its gate, so the controller decides more than the
    // button's look.
    if (m_CtrlBattleBtn != nullptr)
        m_CtrlBattleBtn->SetSelectedIndex(stage && stage->StageState != 2 ? 1 : 0);
    // The chapter map behind the page is a scene the schematic window does not picture, so the chapter
    // button carries the name of the chapter the battle button plays.
    if (m_ChapterBtn != nullptr && stage)
        m_ChapterBtn->SetTitle(LocalizedText("text_name_chapter_" + std::to_string(stage->ChapterIndex)));
}

void MenuMainPanel::OnBeginBattle() {
    ChapterManager& chapters = ChapterManager::Instance();
    const std::optional<VOStageInfo> stage = CurrentStage();
    // Relies on BattleBtnStatu having set the controller. Without a controller only a missing
    // stage stops the click. The checks that follow may dereference the stage freely because this
    // branch returns when there is none.
    if (!stage || (m_CtrlBattleBtn != nullptr && m_CtrlBattleBtn->SelectedIndex() == 0)) {
        // Picks the message: a following stage id other than 0 gives the clearance prompt, and no
        // stage at all or a next id of 0 gives the upper-limit prompt.
        const bool hasNext =
            stage &&
            chapters.GetNextStageId(chapters.GetChapterIdByIndex(stage->ChapterIndex), stage->StageId) != 0;
        CommonUtilityUI::FlyUIText(
            LocalizedText(hasNext ? "text_main_prompt_Clearance" : "text_main_prompt_upperlimit"));
        return;
    }
    // While the chapter progress check fails, the button reads "next chapter", so the click moves
    // the map on and starts no battle.
    if (!chapters.CheckSceneChapterProgress()) {
        chapters.MoveNextChapter();
        return;
    }
    // Only difficulty 1 is checked for energy, which matches the cost of 0 that BattleBtnStatu
    // shows for difficulty 2. The stage's mode goes to both the check and the energy form, so they
    // speak of the same kind of battle.
    if (stage->StageDifficulty == NormalDifficulty &&
        !BattleEnergyManager::Instance().IsEnoughEnergy(static_cast<DailyMissionType>(stage->StageMode))) {
        PlaySound(SoundBattle);
        OpenForm(UIFormId::BattleEnergyForm, std::any(static_cast<DailyMissionType>(stage->StageMode)));
        return;
    }
    MenuReadyBattleFormData data;
    data.BattleMode = BattleModeEnum::CHAPTER;
    data.StageInfo = *stage;
    OpenForm(UIFormId::MenuReadyBattleForm, std::any(data));
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode())
        nodes->SetData("CurrentBattleMode", fw::Variable(std::string("CHAPTER")));
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ClickBtn(stage->SdkReportIndex,
                      stage->StageTitle + "难度：" + std::to_string(stage->StageDifficulty), 1);
    PlaySound(SoundBattle);
}

void MenuMainPanel::DiffSwitch(int value) {
    // A locked hard mode ignores the request without a message. Difficulty 1 is always accepted.
    if (value == DifficultDifficulty && !FunctionUnlockManager::Instance().IsHardModeUnlock()) return;
    fw::EventComponent* events = GameEntry::Event();
    // The order matters: ChapterManager has to hold the new difficulty before RefreshMain, which
    // reads it for the stage, the cost and the switch. The value is captured by copy because the
    // callback may run after DiffSwitch has returned.
    auto done = [this, value] {
        if (fw::EventComponent* ev = GameEntry::Event())
            ev->Fire(this, UICloudAnimEventArgs::Create(0, std::function<void()>()));
        if (m_DiffSwitch != nullptr) m_DiffSwitch->SetSelectedIndex(value);
        ChapterManager::Instance().SwitchDiff(value);
        RefreshMain();
    };
    // Without an event component nobody could receive the callback, so the switch is made at once.
    // Otherwise it travels inside the cloud event, and the page changes only when that callback is
    // run.
    if (events == nullptr) {
        done();
        return;
    }
    events->Fire(this, UICloudAnimEventArgs::Create(1, std::function<void()>(done)));
}

void MenuMainPanel::RefresTime() {
    // Offline button.
    const fw::TimeSpan away = OffLineRewardManager::Instance().GetOffLineTime();
    const fw::TimeSpan limit = fw::TimeSpan::FromMinutes(OffLineAttentionMinutes);
    // The status is compared first so that the animation and the controller are touched only on a
    // change, not on every tick, which would restart the animation each time. At exactly the limit
    // neither branch runs and the button keeps its state.
    if (away < limit && m_OffLineStatus != 0) {
        m_OffLineStatus = 0;
        if (m_OffLineAni != nullptr) m_OffLineAni->Stop();
        if (m_CtrlOffLine != nullptr) m_CtrlOffLine->SetSelectedIndex(0);
    } else if (away > limit && m_OffLineStatus != 1) {
        m_OffLineStatus = 1;
        if (m_OffLineAni != nullptr) m_OffLineAni->Play(nullptr, -1);
        if (m_CtrlOffLine != nullptr) m_CtrlOffLine->SetSelectedIndex(1);
    }
    // The recommended gift's and the full vault's countdowns on the left column.
    if (uikit::TextField* gift = m_LeftPanel ? m_LeftPanel->GetGiftBtnTitle() : nullptr)
        gift->SetText(TextUtility::GetTimeString(MallManager::RecommendGift().GetFirstTime(), 1));
    VaultManager& vault = VaultManager::Instance();
    if (uikit::TextField* end = m_LeftPanel ? m_LeftPanel->GetVaultBtnTitle() : nullptr;
        end != nullptr && vault.HasCountDown()) {
        // A countdown at or below zero clears the text, so no negative time is shown. The button's
        // title is left alone when the vault has no countdown.
        const fw::TimeSpan left = vault.GetVaultCountDownTime();
        end->SetText(left.TotalSeconds() > 0 ? TextUtility::GetTimeString(left, 1) : std::string());
    }
    // Energy recovery.
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    // Energy that is not loaded gives 0 seconds, which hides the recovery display. The text is
    // written only for a positive time, so it keeps its last value while hidden.
    const int seconds = energy.IsLoaded() ? energy.GetRecoveryTime() : 0;
    if (m_RecoveryTime != nullptr) m_RecoveryTime->SetVisible(seconds > 0);
    if (m_RecoveryTimeText != nullptr && seconds > 0)
        m_RecoveryTimeText->SetText(TextUtility::GetTimeString(seconds, 1));
    // The head button of the left column glows from the first-purchase time on.
    if (uikit::GGraph* glow = m_LeftPanel ? m_LeftPanel->HeadEffect() : nullptr)
        glow->SetVisible(FirstPurchaseDue());
}

bool MenuMainPanel::FirstPurchaseDue() {
    const fw::DateTime now = GameClock::Now();
    fw::SettingComponent* setting = GameEntry::Setting();
    // With no settings, or no stored time, the purchase counts as due at once. Otherwise the
    // stored moment itself already counts: with 10:00 stored, 09:59 answers false and 10:00
    // answers true.
    if (setting == nullptr || !setting->Has(Constant::Setting::GetFirstAwardTime)) return true;
    // A time that cannot be read is never due, as for the first-purchase pop-up.
    const std::optional<fw::DateTime> due = fw::DateTime::ParseInvariant(
        setting->GetString(Constant::Setting::GetFirstAwardTime, now.ToString()));
    return due && now >= *due;
}

void MenuMainPanel::OpenUnFold() {
    if (m_LeftPanel) m_LeftPanel->OpenUnFold();
    if (m_RightPanel) m_RightPanel->OpenUnFold();
}

void MenuMainPanel::GetFunctionBtn(std::map<FuncitonBtnEnum, uikit::GObject*>& map) const {
    // Adds only buttons that exist, so a missing one leaves no null entry and an entry already in
    // the map stays. The side panels add theirs afterwards and share the same map.
    if (m_OffLineBtn != nullptr) map[FuncitonBtnEnum::OffLneReward] = m_OffLineBtn;
    if (m_SimpleBtn != nullptr) map[FuncitonBtnEnum::DiffChapter] = m_SimpleBtn;
    if (m_BtnSurvive != nullptr) map[FuncitonBtnEnum::SurviveWay] = m_BtnSurvive;
    if (m_LeftPanel) m_LeftPanel->GetFunctionBtn(map);
    if (m_RightPanel) m_RightPanel->GetFunctionBtn(map);
}

// ---- Side entries ----

std::vector<VoMenuSidePanelInfo> MenuMainPanel::RightEntries() {
    // Builds the list from scratch on each call, in the order the entries are handed to the
    // column. Conditions are read now, so a change of unlock or stock shows only after the next
    // Open or Refresh of the panel.
    FunctionUnlockManager& u = FunctionUnlockManager::Instance();
    auto opener = [](UIFormId id) { return Opener(SoundCommonClick, id); };
    std::vector<VoMenuSidePanelInfo> list;
    if (u.IsSkillMap())
        list.emplace_back("main_Icon_jntujian", "text_main_btn_SkillBook", 0, false,
                          opener(UIFormId::SkillManualForm));
    if (u.IsSigninUnlock())
        list.emplace_back("main_Icon_qiandao", "text_main_btn_sign", 111, false,
                          opener(UIFormId::SigninForm));
    // The manual's unlock check runs before its form opens, so the form comes up after the manager
    // has done its update. This entry also has its own sound, so it cannot use the common opener.
    if (u.IsMonsterManualUnlock())
        list.emplace_back("main_Icon_tujian", "text_main_btn_Pokédex", 102, false, [] {
            PlaySound(SoundManual);
            MonsterManualManager::Instance().CheckUnLockMonsterManual();
            OpenForm(UIFormId::MonsterManualForm);
        });
    if (u.IsBackPack())
        list.emplace_back("main_Icon_beibao", "text_main_btn_storehouse", 112, false,
                          opener(UIFormId::BackpackForm));
    auto& daric = MallManager::AdVideoExchangeGift();
    // The entry needs both the unlock and the gift itself. Its title depends on whether the gift
    // can be collected right now, which is why a watched rewarded ad refreshes this column.
    if (u.IsDaricGiftUnlock() && daric.HasGift(DaricGiftId))
        list.emplace_back("main_Icon_DaricGift",
                          daric.IsCanGetDaricGift() ? "text_Darrick_Available" : "text_main_btn_Free", 0,
                          true, [] {
                              PlaySound(SoundCommonClick);
                              MallManager::AdVideoExchangeGift().OpenDaricGift(true);
                          });
    if (u.IsLBPUnlock())
        list.emplace_back("main_Btn_LBP", "text_main_btn_adPackage", 123, false,
                          opener(UIFormId::LushBenefitPackageForm));
    // This entry has no function unlock of its own here; it shows for as long as the effect can be
    // bought.
    if (MagnetEffectManager::Instance().IsCanBuyMagnetEffect())
        list.emplace_back("main_btn_buymagene", "text_main_btn_Magnetic", 124, false,
                          opener(UIFormId::BuyMagnetEffectForm));
    if (u.IsSevenDayAdRewardUnlock() && SevenDayAdRewardManager::Instance().HasCanOpenReward())
        list.emplace_back("main_btn_7dayads", "text_main_btn_AD7", 125, false,
                          opener(UIFormId::SevenDayAdRewardForm));
    if (u.IsTaskUnlock())
        list.emplace_back("main_Icon_renwu", "text_main_btn_task", 107, false,
                          [] { OpenForm(UIFormId::TaskFrom); });
    return list;
}

std::vector<VoMenuSidePanelInfo> MenuMainPanel::LeftEntries() {
    std::vector<VoMenuSidePanelInfo> list;
    // With purchases off the whole column is empty, including entries such as the vault and the
    // VIP page, whatever else is unlocked.
    if (!PurchaseSwitch()) return list;
    FunctionUnlockManager& u = FunctionUnlockManager::Instance();
    auto& first = MallManager::FirstGift();
    fw::SettingComponent* setting = GameEntry::Setting();
    auto opener = [](UIFormId id) { return Opener(SoundCommonClick, id); };
    auto masked = [](UIFormId id) {
        return [id] {
            PlaySound(SoundCommonClick);
            BehindMask([id] { OpenForm(id); });
        };
    };
    if (u.IsPermanentAdFreeGiftUnlock() && !PermanentManager::Instance().HasBuy())
        list.emplace_back("main_Icon_Skip-ADS", "text_main_btn_AdFree", 105, false, [] {
            PlaySound(SoundCommonClick);
            PermanentManager::Instance().OpenUiPermanentAdForm(0);
        });
    if (u.IsJarrowGiftUnlock() && first.HasFirstGift(4002))
        list.emplace_back("main_Icon_JarrowGift", "text_main_btn_HeroPack", 0, true,
                          opener(UIFormId::RoleJarrowGiftForm), true);
    // This needs gift 4001 to be absent, while the next entry needs it to be present, so the two
    // never show together.
    if (!first.HasFirstGift(4001) && first.HasFirstGift(4003))
        list.emplace_back("main_Icon_OmegaGift", "text_main_btn_HeroPack", 0, true,
                          opener(UIFormId::RoleOmegaGiftForm), true);
    if (setting != nullptr && setting->GetBool("FirstAwardBuy", false) && first.HasFirstGift(4001))
        list.emplace_back("main_Icon_youhuika", "text_main_btn_HeroPack", 0, true,
                          opener(UIFormId::RosaliaGiftForm), true);
    if (u.IsVipUnlock()) list.emplace_back("main_Icon_vip", "", 118, false, masked(UIFormId::VipForm));
    // A day that was never stored reads as 0, so a new player gets the entry: days 0, 1 and 2 show
    // it, day 3 no longer does. Without a settings component it stays out.
    if (setting != nullptr && setting->GetInt("FirstAwardDay", 0) <= 2 && u.IsFirstChargeUnlock())
        list.emplace_back(
            "main_Icon_shouchong", "text_main_btn_NoviceGift", 127, true,
            [] {
                PlaySound(SoundCommonClick);
                OpenForm(UIFormId::FirstImpulseForm);
                if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(77, "主页首冲按钮", 1);
            },
            true);
    BattlePassManager& pass = BattlePassManager::Instance();
    // The pass entry and the fund entry below share one manager but ask about different numbers,
    // so completing one does not remove the other.
    if (u.IsBattlePassUnlock() && !pass.Complete({1, 3, 4}))
        list.emplace_back("main_Icon_zhanlin", "text_main_btn_Warorder", 108, false,
                          masked(UIFormId::BattlePass));
    if (u.IsUpFundUnlock() && !pass.Complete({2}))
        list.emplace_back("main_btn_growthfund", "text_main_btn_GrowthFund", 104, false,
                          masked(UIFormId::UpFund));
    if (MallManager::RecommendGift().HasGift())
        list.emplace_back("main_Icon_liwu", "", 109, false, opener(UIFormId::RecommendGiftForm));
    if (u.IsSuperCardGiftBagUnlock())
        list.emplace_back("main_Icon_yueka", "text_monthlycard_title", 121, false,
                          opener(UIFormId::SuperCardGiftBagForm));
    if (u.IsHeroGiftBagUnlock())
        list.emplace_back("main_Icon_heroGift", "text_Heropack_title", 126, false,
                          opener(UIFormId::HeroGiftBagForm));
    VaultManager& vault = VaultManager::Instance();
    // One entry stands for all three vaults. It shows while at least one vault is both unlocked
    // and not ended, so with the first ended and the second unlocked and running it stays.
    if ((u.IsVaultUnlock1() && !vault.GetVaultIsEnd(5201)) ||
        (u.IsVaultUnlock2() && !vault.GetVaultIsEnd(5202)) ||
        (u.IsVaultUnlock3() && !vault.GetVaultIsEnd(5203)))
        list.emplace_back("main_btn_vault", "text_safeMain_copywriting", 122, false,
                          opener(UIFormId::VaultForm));
    return list;
}

// ---- Events ----

void MenuMainPanel::OnPlayerLevelUp(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBPlayerLevelUpEvent&>(e);
    // Only a FAILURE is turned away; any other result redraws the level and the bar.
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) return;
    RefreshPlayerLevel();
}

void MenuMainPanel::OnItemUpdate(void*, const fw::GameEventArgs&) {
    RefreshTopNumbers();
    // The battle button is refreshed along with the numbers because its cost text compares against
    // the energy held.
    BattleBtnStatu();
}

void MenuMainPanel::OnCommodityBuy(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBCommodityBuyEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE) return;
    // A purchase can change the gift entries in the columns as well as the item counts, so the
    // whole page is refreshed.
    RefreshMain();
}

void MenuMainPanel::OnSceneChapterUpdate(void*, const fw::GameEventArgs&) {
    BattleBtnStatu();
}

void MenuMainPanel::OnRecommendGiftRefresh(void*, const fw::GameEventArgs& e) {
    if (Succeeded(e)) RecommendGiftCheck();
}

void MenuMainPanel::OnAdVideoPlaySuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
    // Only a rewarded ad that succeeded matters here. Together with the unlock and stock test
    // below, this avoids rebuilding the column when its Daric entry would not be shown anyway.
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS || args.AdType != AdType::RewardedAd) return;
    if (!FunctionUnlockManager::Instance().IsDaricGiftUnlock() ||
        !MallManager::AdVideoExchangeGift().HasGift(DaricGiftId))
        return;
    if (m_RightPanel) m_RightPanel->Refresh(RightEntries());
}

void MenuMainPanel::OnVipUpgrade(void*, const fw::GameEventArgs& e) {
    if (!Succeeded(e) || !FunctionUnlockManager::Instance().IsVipUnlock()) return;
    if (m_LeftPanel) m_LeftPanel->Refresh(LeftEntries());
}

void MenuMainPanel::OnVault(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBVaultEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    // Of the vault events, only a purchase and an end can change whether the entry belongs in the
    // left column; the rest are ignored.
    if (args.EventType != VaultEventType::BuyVault && args.EventType != VaultEventType::VaultEnd) return;
    if (m_LeftPanel) m_LeftPanel->Refresh(LeftEntries());
}

void MenuMainPanel::OnUINotify(void*, const fw::GameEventArgs& e) {
    if (static_cast<const UINotifyEventArgs&>(e).NotifyType == UINotifyType::PropRefresh) RefreshTopNumbers();
}

} // namespace game
