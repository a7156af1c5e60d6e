/*
 * Runs a revive offer from the open call to the event that answers it. Either open method stores
 * what is to be revived, turns an offer that cannot be met into a decline at once, and otherwise
 * goes through Show, which pauses the game and starts the countdown that OnUpdate drives. A button
 * press freezes that countdown until the press ends in OnRevive or in ResumeTimer. m_IsRoleRevive
 * picks the event on both exits, while m_Open and m_Opening tell a late advertisement or ticket
 * answer whether its offer is still the one shown.
 */
#include "game/battle/ui/BattleFormRevivePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleReviveRequestEventArgs.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/SoundExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/entity/BattleMiniGunRelateEventArgs.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int ClickSound = 40012;
constexpr const char* ReviveReason = "角色复活";
constexpr const char* Normal = "#ffffff";
constexpr const char* Greyed = "#cccccc";

// Null while the config component is missing; callers then count 0 seconds and 0 revives, and a
// countdown of 0 ends the offer as soon as it is shown.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

int Held(int itemId) {
    return ItemManager::Instance().GetItemNum(itemId);
}

int Diamonds() {
    return Held(static_cast<int>(ItemIdEnum::Diamond));
}

void Toast(const char* key) {
    CommonUtilityUI::FlyUIText(LocalizedText(key));
}

void ClickSoundOnce() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, ClickSound);
}

// More than a look for Btn1: OnRevive1 reads the grey state back, and on the free revive a grey
// button means there is no video to play.
void Grey(uikit::Button* button, bool greyed) {
    if (button == nullptr) return;
    button->SetGrayed(greyed);
    if (auto* title = dynamic_cast<uikit::TextField*>(button->FindChild("title")))
        title->SetColor(greyed ? Greyed : Normal);
}

// A page the controller does not have is skipped, so a button built with fewer looks keeps its
// present one.
void Select(uikit::Controller* controller, int page) {
    if (controller != nullptr && page < controller->PageCount()) controller->SetSelectedIndex(page);
}

} // namespace

BattleFormRevivePanel::~BattleFormRevivePanel() {
    // A callback may hold a locked copy of the shared pointer at this moment; clearing the pointer
    // inside it makes that copy read as no panel too. m_Self is empty if OnInitLogic never ran.
    if (m_Self) *m_Self = nullptr;
}

// Children are looked up by name and stay null when absent or of another type, which is why later
// uses test them first.
void BattleFormRevivePanel::OnInitUI(uikit::GComponent* root) {
    m_Entrance = root->TransitionAt(0);
    m_Title = dynamic_cast<uikit::TextField*>(root->Child("Title"));
    if (m_Title != nullptr) m_Title->SetText(LocalizedText("text_resurrection_describe"));
    m_TimeBg = dynamic_cast<uikit::Image*>(root->Child("TimeBg"));
    m_CutDown = dynamic_cast<uikit::TextField*>(root->Child("CutDown"));
    m_Tips = dynamic_cast<uikit::TextField*>(root->Child("Tips"));
    m_Btn1 = dynamic_cast<uikit::Button*>(root->Child("Btn1"));
    m_Btn2 = dynamic_cast<uikit::Button*>(root->Child("Btn2"));
    m_LoadingAd = root->GetController("loadingAd");
    if (m_Btn1 != nullptr) {
        m_Btn1Ticket = m_Btn1->GetController("TicketCtrl");
        m_Btn1Look = m_Btn1->ControllerAt(1);
        m_NoAds = m_Btn1->FindChild("noAds");
        m_Btn1->SetClick([this] { OnRevive1(); });
    }
    if (m_Btn2 != nullptr) {
        m_Btn2Look = m_Btn2->ControllerAt(1);
        m_Btn2->SetClick([this] { OnRevive2(); });
    }
}

void BattleFormRevivePanel::OnInitLogic() {
    m_IsShowAds = false;
    // Has to exist before an advertisement or ticket form is opened, since their callbacks reach
    // the panel only through a weak copy of it.
    m_Self = std::make_shared<BattleFormRevivePanel*>(this);
}

void BattleFormRevivePanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
    m_Open = false;
    m_TimerRunning = false;
    // The list covers one opening of the battle form and may hold several offers, as Show adds to
    // it without clearing.
    m_Outcomes.clear();
}

void BattleFormRevivePanel::OnClose() {
    m_TimerRunning = false;
    m_Open = false;
    m_IsShowAds = false;
    UIPanelLogicBase::OnClose();
}

// Without the image the fill is worked out from the time left: 4 s of 10 give 0.4.
float BattleFormRevivePanel::RingFill() const {
    if (m_TimeBg != nullptr) return m_TimeBg->FillAmount();
    return m_CutDownTotal > 0 ? std::max(0.f, m_totalTime) / static_cast<float>(m_CutDownTotal) : 0.f;
}

bool BattleFormRevivePanel::IsFreeLook() const {
    return m_Btn1Look != nullptr && m_Btn1Look->SelectedIndex() == FreeLook;
}

// Either currency is enough: no coin and 49 diamonds cannot pay, no coin and 50 diamonds can.
bool BattleFormRevivePanel::CannotPay() const {
    return Held(ReviveCoinId) < 1 && Diamonds() < DiamondCast;
}

void BattleFormRevivePanel::OpenReviveRolePanel(const VOStageInfo& stageInfo, int roleId,
                                                const engine::Vector3& position, int reviveNum) {
    // Set before the early exits below, because FireDecline chooses its event by this flag.
    m_IsRoleRevive = true;
    m_StageId = stageInfo.StageId;
    m_RoleId = roleId;
    m_BronPos = position;
    const DRChapterStage* row = DataTableUtility::LenientRow<DRChapterStage>(stageInfo.StageId);
    // A stage without a row counts as rule 0 and is declined.
    const int rule = row != nullptr ? row->Resurrection() : 0;
    if (rule == 0) {
        fw::Log::Info(fw::Text::Format("Revive offer: stage {0} allows no revive.", stageInfo.StageId));
        ClosePanel();
        FireDecline();
        return;
    }
    // Under rule 2 with the free revive unused, an empty purse does not matter, so the offer still
    // opens.
    if ((rule == 1 || m_IsShowAds) && CannotPay()) {
        fw::Log::Info("Revive offer: no revive coin and too few diamonds, no revive.");
        ClosePanel();
        FireDecline();
        return;
    }
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->GuideEvent(
            10062, "1",
            fw::Text::Format("Level_{0}_{1}_战斗复活", stageInfo.ChapterIndex, stageInfo.StageNumber));
    const GameConfigInfo* config = Config();
    Show(rule, reviveNum, config != nullptr ? config->BATTLE_REVIVE_NUM : 0);
    fw::Log::Info(fw::Text::Format("Revive offer for hero {0}: {1} s, {2} revives left.", roleId, m_CutTime,
                                   reviveNum));
}

// The rule is fixed at 2, so the purse matters only once the free revive has been used.
void BattleFormRevivePanel::OpenReviveMiniGunPanel(int reviveNum) {
    m_IsRoleRevive = false;
    if (m_IsShowAds && CannotPay()) {
        fw::Log::Info("Revive offer: no revive coin and too few diamonds, no revive.");
        ClosePanel();
        FireDecline();
        return;
    }
    const GameConfigInfo* config = Config();
    Show(2, reviveNum, config != nullptr ? config->BATTLE_MINIGUN_REVIVE_NUM : 0);
    fw::Log::Info(
        fw::Text::Format("Revive offer for the mini-gun: {0} s, {1} revives left.", m_CutTime, reviveNum));
}

void BattleFormRevivePanel::Show(int rule, int reviveNum, int totalNum) {
    // Raised first, so that an answer still on its way for an earlier offer no longer matches and
    // is dropped.
    ++m_Opening;
    m_Open = true;
    SetVisible(true);
    m_Resurrection = rule;
    const GameConfigInfo* config = Config();
    m_CutDownTotal = config != nullptr ? config->BATTLE_REVIVE_CUTDOWN : 0;
    m_CutTime = m_CutDownTotal;
    m_totalTime = static_cast<float>(m_CutDownTotal);
    if (m_TimeBg != nullptr) m_TimeBg->SetFillAmount(1.f);
    if (m_CutDown != nullptr) m_CutDown->SetText(std::to_string(m_CutTime));
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    m_curReviveNum = reviveNum;
    m_totalReviveNum = totalNum;
    StartTimer();
    RefreshUI();
    if (m_Entrance != nullptr) m_Entrance->Play();
    // Nothing to count down: the offer ends as it would at the countdown's end.
    if (m_CutDownTotal <= 0) OnCompleteTime();
}

void BattleFormRevivePanel::StartTimer() {
    m_TimerRunning = true;
    m_TimerPaused = false;
    // Two counters run side by side: this one counts up for the whole seconds shown, m_totalTime
    // counts down for the ring.
    m_TimerElapsed = 0.f;
}

// Sets both buttons to their paid state first and then, under rule 2 with the free revive unused,
// overwrites Btn1 with the free one. The order matters: the grey set for too few diamonds must not
// stay on a free button.
void BattleFormRevivePanel::RefreshUI() {
    if (m_Tips != nullptr)
        m_Tips->SetText(LocalizedText("text_resurrection_frequency", m_curReviveNum, m_totalReviveNum));
    const int diamonds = Diamonds();
    const int coins = Held(ReviveCoinId);
    Grey(m_Btn1, diamonds < DiamondCast);
    Grey(m_Btn2, coins < 1);
    if (m_Btn1 != nullptr) m_Btn1->SetTitle(std::to_string(DiamondCast));
    // Reads as cost over stock: with 3 coins held the title is "1/3".
    if (m_Btn2 != nullptr) m_Btn2->SetTitle("1/" + std::to_string(coins));
    Select(m_Btn2Look, CoinLook);
    if (m_Resurrection == 1) {
        Select(m_Btn1Look, PriceLook);
        return;
    }
    Select(m_Btn1Look, m_IsShowAds ? PriceLook : FreeLook);
    if (m_NoAds != nullptr) m_NoAds->SetVisible(false);
    const int tickets = AdsTicketManager::Instance().GetAdsTicketNum();
    Select(m_Btn1Ticket, tickets >= 1 ? 1 : 0);
    if (m_IsShowAds) return;
    Grey(m_Btn1, false);
    if (m_Btn1 != nullptr) m_Btn1->SetTitle(LocalizedText("text_resurrection_Free"));
    const bool adFree = PermanentManager::Instance().HasBuy();
    if (adFree && m_NoAds != nullptr) m_NoAds->SetVisible(true);
    // Only a player with neither a ticket nor the advertisement purchase depends on a loaded
    // video; without one the button goes grey and the loading page shows.
    if (!adFree && tickets < 1) {
        ISDKCalls* sdk = GameEntry::SDKCalls();
        const bool loaded = sdk != nullptr && sdk->HasRewardedVideo();
        Grey(m_Btn1, !loaded);
        Select(m_LoadingAd, loaded ? 0 : 1);
    } else if (tickets >= 1) {
        Select(m_LoadingAd, 0);
    }
}

void BattleFormRevivePanel::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    if (!m_Open || !m_TimerRunning || m_TimerPaused) return;
    // The game is paused: the countdown runs on real time.
    const float dt = engine::Time::UnscaledDeltaTime();
    m_totalTime -= dt;
    if (m_TimeBg != nullptr && m_CutDownTotal > 0)
        m_TimeBg->SetFillAmount(std::max(0.f, m_totalTime) / static_cast<float>(m_CutDownTotal));
    m_TimerElapsed += dt;
    // Whole seconds passed, with a small allowance for rounding in the summed frame times: 2.99995
    // counts as 3, so a 10 s offer then shows 7.
    const int intervals = static_cast<int>(std::floor(m_TimerElapsed + 1e-4f));
    const int shown = std::max(0, m_CutDownTotal - intervals);
    // Text and log change only when the number falls; a frame of 2.5 s takes the display from 10
    // straight to 8.
    if (shown < m_CutTime) {
        m_CutTime = shown;
        if (m_CutDown != nullptr) m_CutDown->SetText(std::to_string(m_CutTime));
        if (m_CutTime > 0) fw::Log::Info(fw::Text::Format("Revive offer: {0} s left.", m_CutTime));
    }
    // Closing the offer stops the timer, so this fires once per offer.
    if (intervals >= m_CutDownTotal) OnCompleteTime();
}

void BattleFormRevivePanel::OnRevive1() {
    if (!m_Open) return;
    ClickSoundOnce();
    // Stopped before anything else, so the offer cannot run out while an advertisement or the
    // ticket form is open. Each path below that does not revive has to call ResumeTimer, or the
    // game would stay paused on a frozen countdown.
    m_TimerPaused = true;
    if (m_Resurrection == 1 || m_IsShowAds) {
        if (Diamonds() >= DiamondCast) {
            ItemManager::Instance().RemoveItem(static_cast<int>(ItemIdEnum::Diamond), DiamondCast,
                                               ReviveReason, true);
            OnRevive("diamonds");
        } else {
            Toast("text_shop_1_insufficient");
            m_Outcomes.push_back({"diamonds", "failed"});
            ResumeTimer();
        }
        return;
    }
    if (m_Btn1 != nullptr && m_Btn1->Grayed()) {
        // No advertisement to watch: the offer goes on.
        m_Outcomes.push_back({"ad", "failed"});
        ResumeTimer();
        return;
    }
    // A player who bought out the advertisements goes this way even with tickets in hand, so none
    // are spent.
    if (AdsTicketManager::Instance().GetAdsTicketNum() < 1 || PermanentManager::Instance().HasBuy()) {
        ShowAds();
        return;
    }
    std::weak_ptr<BattleFormRevivePanel*> self = m_Self;
    const int opening = m_Opening;
    // Gives the panel back only if it is alive, its offer is open and it is the same opening;
    // otherwise the ticket form's answer does nothing.
    auto mine = [self, opening]() -> BattleFormRevivePanel* {
        std::shared_ptr<BattleFormRevivePanel*> alive = self.lock();
        BattleFormRevivePanel* panel = alive ? *alive : nullptr;
        return panel != nullptr && panel->m_Open && panel->m_Opening == opening ? panel : nullptr;
    };
    AdsTicketManager::Instance().OpenTicketFormOrJustUse(
        [mine] {
            if (BattleFormRevivePanel* panel = mine()) panel->ShowAds();
        },
        [mine] {
            // The ticket manager spent the ticket; the free revive stays on offer.
            if (BattleFormRevivePanel* panel = mine()) panel->OnRevive("ticket");
        },
        [mine] {
            if (BattleFormRevivePanel* panel = mine()) panel->ResumeTimer();
        });
}

void BattleFormRevivePanel::ShowAds() {
    // Fixed before the request and captured, so the outcome is recorded under the way the player
    // started with.
    const std::string way = PermanentManager::Instance().HasBuy() ? "free" : "ad";
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) {
        m_Outcomes.push_back({way, "failed"});
        ResumeTimer();
        return;
    }
    std::weak_ptr<BattleFormRevivePanel*> self = m_Self;
    const int opening = m_Opening;
    sdk->ShowAds(
        [self, opening, way](bool success, const std::string& message) {
            std::shared_ptr<BattleFormRevivePanel*> alive = self.lock();
            BattleFormRevivePanel* panel = alive ? *alive : nullptr;
            // The offer may have closed, or a new one opened, before the answer came; reviving
            // then would answer the wrong offer.
            if (panel == nullptr || !panel->m_Open || panel->m_Opening != opening) return;
            if (success) {
                panel->OnRevive(way);
                // Set for the "free" way as well as for "ad": from the next offer until OnClose,
                // Btn1 asks for diamonds.
                panel->m_IsShowAds = true;
                return;
            }
            // Back to the offer: its countdown runs again and its end declines.
            fw::Log::Info("Revive offer: the advertisement failed (" + message + "), the countdown goes on.");
            panel->m_Outcomes.push_back({way, "failed"});
            panel->ResumeTimer();
        },
        AdPosition, AdPoint);
}

// The coin works the same under rules 1 and 2 and leaves m_IsShowAds alone, so paying with it does
// not use up the free revive.
void BattleFormRevivePanel::OnRevive2() {
    if (!m_Open) return;
    ClickSoundOnce();
    m_TimerPaused = true;
    if (Held(ReviveCoinId) >= 1) {
        ItemManager::Instance().RemoveItem(ReviveCoinId, 1, ReviveReason, true);
        OnRevive("coin");
        return;
    }
    Toast("text_relics_insufficient");
    m_Outcomes.push_back({"coin", "failed"});
    ResumeTimer();
}

// Common end of every successful way; the caller has already taken the payment. The panel closes
// before the event goes out, so the closing cannot undo what the event sets off.
void BattleFormRevivePanel::OnRevive(const std::string& way) {
    m_Outcomes.push_back({way, "revived"});
    fw::Log::Info("Revive offer: revived (" + way + ").");
    ClosePanel();
    if (m_IsRoleRevive)
        FireGameEvent(this, BattleRoleReviveRequestEventArgs::Create(m_RoleId, m_BronPos));
    else
        FireGameEvent(this, BattleMiniGunRelateEventArgs::Create(BattleMiniGunRelateType::BattleRevive));
}

// Reached from OnUpdate when the time is up, or directly from Show when there is nothing to count.
void BattleFormRevivePanel::OnCompleteTime() {
    m_Outcomes.push_back({"timeout", "declined"});
    ClosePanel();
    FireDecline();
}

void BattleFormRevivePanel::FireDecline() {
    if (m_IsRoleRevive)
        FireGameEvent(this, BattleRoleAllDeadResponseEventArgs::Create());
    else
        FireGameEvent(this, BattleMiniGunRelateEventArgs::Create(BattleMiniGunRelateType::BattleFinish));
}

void BattleFormRevivePanel::ClosePanel() {
    m_TimerRunning = false;
    m_TimerPaused = false;
    // From here on button presses and pending answers are ignored, since they test m_Open first.
    m_Open = false;
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    SetVisible(false);
}

} // namespace game
