/*
 * Shows the current vault from what VaultManager reports and hands the player's presses back to
 * it; the form keeps no vault amounts of its own. OnInit looks up the widgets once, OnOpen
 * subscribes, draws through Refresh and starts two timers, and OnUpdate runs those timers. Results
 * come back as events in OnVault, which redraws or closes the form. OnClose undoes the
 * subscriptions of OnOpen, so a change to one needs the matching change in the other.
 */
#include "game/activities/ui/VaultForm.h"

#include <string>

#include "framework/time/TimeSpan.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/events/DBVaultEvent.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/VaultManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/Loader.h"
#include "uikit/ProgressBar.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using childviews::At;
using childviews::ControllerOf;
using childviews::SetShown;
using childviews::SetText;

constexpr int SoundFreeGift = 140001;
constexpr int SoundBuy = 70400;
constexpr int SoundClose = 50202;
constexpr float OpenEffectAfter = 0.9f; // a 0.1 s tween delayed 0.8 s

VaultManager& Vault() {
    return VaultManager::Instance();
}

void SetPage(uikit::Controller* controller, int page) {
    if (controller != nullptr) controller->SetSelectedIndex(page);
}

} // namespace

VaultForm::VaultForm()
    : m_Subscriptions({{DBVaultEvent::EventId(), fw::EventHandler::Of(this, &VaultForm::OnVault)}}) {}

// The handler is bound to this object, so a copy builds its own subscriptions; copied ones would
// call the source form. The widget pointers are not copied either and stay null until the copy's
// own OnInit.
VaultForm::VaultForm(const VaultForm& other)
    : UIFormBase(other),
      m_Subscriptions({{DBVaultEvent::EventId(), fw::EventHandler::Of(this, &VaultForm::OnVault)}}) {}

VaultForm::~VaultForm() {
    // A form destroyed without OnClose would otherwise leave a handler pointing at a dead object.
    m_Subscriptions.UnsubscribeAll();
}

void VaultForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    childviews::OnClick(UI, "CloseBtn", [this] { CloseForm(); });
    m_FreeBtn = At<uikit::Button>(UI, "FreeBtn");
    if (m_FreeBtn != nullptr) {
        m_FreeBtn->SetClick([this] { OnFreeGift(); });
        m_FreeOpen = m_FreeBtn->GetController("open");
        SetShown(m_FreeBtn, "redTag.effect", true);
        if (auto* effect = At<uikit::GGraph>(m_FreeBtn, "effect"))
            if (UIEffectComponent* effects = GameEntry::UIEffect())
                effects->ShowUIEffect(FreeGiftEffectId, *effect, nullptr);
    }
    SetText(UI, "Value", LocalizedText("text_shop_1_value") + " 1000%");
    SetText(UI, "Title", LocalizedText("text_safeinterface_title"));
    m_Content = At<uikit::TextField>(UI, "Content");
    m_BuyBtn = At<uikit::Button>(UI, "BuyBtn");
    m_CountDown = At<uikit::TextField>(UI, "Text2");
    m_Num1 = At<uikit::TextField>(UI, "Num1");
    m_Num2 = At<uikit::TextField>(UI, "Num2");
    m_Progress = At<uikit::ProgressBar>(UI, "Progress");
    m_Dimond = At<uikit::Loader>(UI, "Dimond");
    m_OpenAni = UI->TransitionCount() > 0 ? UI->TransitionAt(0) : nullptr;
    m_Effect = At<uikit::GGraph>(UI, "effect");
}

void VaultForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preloaded form stops before it subscribes or marks anything as shown; OnClose tests the
    // same flag.
    if (IsPreLoadUI || UI == nullptr) return;
    if (m_BuyBtn != nullptr) {
        m_BuyBtn->SetVisible(true);
        if (auto* sheen = At<uikit::GGraph>(m_BuyBtn, "effect")) UIExtension::AddFlowLightEffect(*sheen, 0.f);
    }
    if (m_OpenAni != nullptr) m_OpenAni->Play();
    // Restarts the delay on each open; OnUpdate counts it down and then shows the effect.
    m_EffectDelay = OpenEffectAfter;
    m_Subscriptions.SubscribeAll();
    RedTagBinding::Subscribe(FreeGiftRedTag,
                             m_FreeBtn != nullptr ? At<uikit::GObject>(m_FreeBtn, "redTag.effect") : nullptr);
    Refresh();
    VaultManager& vault = Vault();
    // Ended is tested first, so a vault that is both full and ended is marked only as shown ended.
    if (vault.GetCurrentVaultIsEnd())
        vault.UpdateCurrentVaultShowState();
    else if (vault.IsCurrentVaultFull())
        vault.UpdateCurrentVaultFullShowState();
    const bool full = vault.IsCurrentVaultFull();
    const bool ended = vault.GetCurrentVaultIsEnd();
    // Runs after Refresh and settles the visibility for this open. Still filling: no countdown,
    // buy button shown. Full and ended: both hidden. Full but not ended: both stay as set above,
    // so the countdown and the button show together.
    if (!full || ended) {
        if (m_CountDown != nullptr) m_CountDown->SetVisible(false);
        if (m_BuyBtn != nullptr) m_BuyBtn->SetVisible(!full);
    }
    m_CountingDown = full && !ended;
    // Writes the remaining time now, so the text is not stale until the first update.
    RefreshCountDown();
    const int id = vault.HasCurrentData() ? vault.CurrentData()->VaultId : 0;
    const std::string name = VaultManager::VaultName(id);
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10067, "1", "Int_" + name + "界面");
}

void VaultForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (IsPreLoadUI || UI == nullptr) return;
    // The form gives way to a running guide; the return keeps the timers below from working on a
    // form that was just closed.
    if (NewGuideManager::Instance().IsGuideRunning()) {
        CloseForm();
        return;
    }
    // A negative delay means idle, so the effect fires once per open. With frames of 0.5 s, 0.9
    // goes to 0.4 and then to -0.1, where it fires; the next frame skips the block.
    if (m_EffectDelay >= 0.f) {
        m_EffectDelay -= realElapse;
        if (m_EffectDelay < 0.f && m_Effect != nullptr) {
            if (!m_OpenEffectMade) {
                m_OpenEffectMade = true;
                if (UIEffectComponent* effects = GameEntry::UIEffect())
                    effects->ShowUIEffect(OpenEffectId, *m_Effect, nullptr);
            }
            m_Effect->SetVisible(true);
        }
    }
    RefreshCountDown();
}

void VaultForm::RefreshCountDown() {
    if (!m_CountingDown || m_CountDown == nullptr) return;
    const fw::TimeSpan left = Vault().GetVaultCountDownTime();
    // Clearing the flag ends the polling after the time runs out. The description text is not
    // touched here; it changes with the next Refresh.
    if (left.Ticks() <= 0) {
        m_CountDown->SetVisible(false);
        m_CountingDown = false;
        return;
    }
    if (m_CountDown->Visible())
        m_CountDown->SetText(LocalizedText("text_safeinterface_countdown") +
                             TextUtility::GetTimeString(left, 1));
}

void VaultForm::Refresh() {
    VaultManager& vault = Vault();
    const DRVaultLib* row = vault.GetCurrentDrVault();
    // Without a row for the current vault the widgets keep what they showed before.
    if (row == nullptr) return;
    const bool full = vault.IsCurrentVaultFull();
    const bool ended = vault.GetCurrentVaultIsEnd();
    if (m_Dimond != nullptr)
        m_Dimond->SetUrl(DataTableUtility::UiItemUrl("Ui_Vault", "zuans" + std::to_string(row->Id())));
    // Full is tested before ended, so a vault that is not full gets the ongoing text even if it
    // has ended.
    if (m_Content != nullptr)
        m_Content->SetText(LocalizedText(!full    ? "text_safeinterface_ongoingdescribe"
                                         : !ended ? "text_safeinterface_rewardcapdescribe"
                                                  : "text_safeinterface_countdowndescribe"));
    SetText(m_BuyBtn, "Text", MallPurchaseRoad::GetGoodsPrice(row->RechargeId()));
    SetPage(m_FreeOpen, vault.HasFreeGift() ? 0 : 1);
    if (m_Num1 != nullptr) m_Num1->SetText(std::to_string(row->Initreward()));
    if (m_Num2 != nullptr) m_Num2->SetText(std::to_string(row->Rewardcap()));
    // The bar starts at the first amount, not at zero: with a first amount of 100 and a cap of
    // 500, 300 diamonds stand at the middle.
    if (m_Progress != nullptr) {
        m_Progress->SetMin(row->Initreward());
        m_Progress->SetMax(row->Rewardcap());
        m_Progress->SetValue(vault.GetCurrentDiamondNum());
        auto* grip = At<uikit::Button>(m_Progress, "grip");
        SetPage(ControllerOf(grip), full ? 1 : 0);
        // The grip shows the finished text on page 1 when full, otherwise the amount on page 0.
        // The countdown is visible only for a full vault that has not ended, which
        // RefreshCountDown relies on before it writes the text.
        if (full) {
            SetText(grip, "Text2", LocalizedText("text_safeinterface_Finish"));
            if (m_CountDown != nullptr) m_CountDown->SetVisible(!ended);
        } else {
            SetText(grip, "Text1", std::to_string(vault.GetCurrentDiamondNum()));
            if (m_CountDown != nullptr) m_CountDown->SetVisible(false);
        }
    }
    // Set here and not in OnInit, so the form gives the button its action only once a vault row
    // was found.
    if (m_BuyBtn != nullptr) m_BuyBtn->SetClick([this] { OnBuy(); });
}

// Only asks the manager; the button's page changes when a successful FreeGift event reaches
// OnVault.
void VaultForm::OnFreeGift() {
    PlayFormSound(SoundFreeGift);
    Vault().CollectFreeGift();
}

void VaultForm::OnBuy() {
    PlayFormSound(SoundBuy);
    Vault().BuyVault();
}

// The cast holds because this handler is subscribed under DBVaultEvent's id alone. Failed
// responses leave the form as it is.
void VaultForm::OnVault(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBVaultEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    if (args.EventType == VaultEventType::BuyVault) {
        // Calls Close directly, so a purchase does not play the close sound that CloseForm adds.
        Close();
        return;
    }
    if (args.EventType == VaultEventType::FreeGift || args.EventType == VaultEventType::VaultEnd) Refresh();
}

void VaultForm::CloseForm() {
    PlayFormSound(SoundClose);
    Close();
}

void VaultForm::OnClose(bool isShutdown, const std::any& userData) {
    if (!IsPreLoadUI) {
        m_CountingDown = false;
        // Drops an effect still waiting, so it cannot appear after the form has closed. The effect
        // itself is only hidden below, and the next open shows it again.
        m_EffectDelay = -1.f;
        m_Subscriptions.UnsubscribeAll();
        RedTagBinding::UnSubscribe(FreeGiftRedTag);
        if (m_Effect != nullptr) m_Effect->SetVisible(false);
    }
    UIFormBase::OnClose(isShutdown, userData);
}

} // namespace game
