/*
 * Runs the end-of-battle screen: it fills the result, time, kills, experience and rewards, plays a
 * matching opening animation, and then makes the follow-up offers. Each opening first copies the
 * form data and fills the controls, and only then starts the animation, at once or after an
 * interstitial ad. From there the labels of the playing transition drive the rest: the reward or
 * tips panel, the experience bar, the fireworks, the double button, the banner and the vault.
 * Callbacks that can outlive the form carry a weak copy of its alive flag. The player's way out is
 * an event, back to the menu or a rechallenge.
 */
#include "game/battle/ui/FinishForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/battle/ui/FinishFormDefeatTipsPanel.h"
#include "game/battle/ui/FinishFormRewardsPanel.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/ITrialLand.h"
#include "game/campaign/SettingManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/events/DBPermanentAdFreeGiftEvent.h"
#include "game/database/events/DBVaultEvent.h"
#include "game/entity/BattleTimerManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/relics/RecruitGetRoleFormData.h"
#include "game/shop/AdOffer.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VaultManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "tween/Sequence.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ProgressBar.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {
namespace {

constexpr float SweepTipsSeconds = 2.f;
// Serves both as the length of one bar fill and as the unit of the pauses between fills in
// ProgressAni.
constexpr float ExpFillTime = 0.4f;
constexpr float ExpNumTime = 0.3f;
constexpr float ExpAddScaleTime = 0.2f;
constexpr float VaultMoveTime = 0.6f;
// The fill delay counts from the moment ShowVaultPanel builds its tween, not from the end of the
// icon's move, so the bar starts at 1.2 s and ends at 2.2 s however long the panel's entrance
// takes.
constexpr float VaultFillDelay = 1.2f;
constexpr float VaultFillTime = 1.f;

// The lookups by name give null for a child that is absent or of another type. These helpers take
// null and do nothing, so callers can pass a lookup or cast straight in.
void SetText(uikit::TextField* field, std::string text) {
    if (field != nullptr) field->SetText(std::move(text));
}

void Show(uikit::GObject* obj, bool visible) {
    if (obj != nullptr) obj->SetVisible(visible);
}

void SetPage(uikit::Controller* ctrl, int page) {
    if (ctrl != nullptr) ctrl->SetSelectedIndex(page);
}

uikit::Transition* TransitionOf(uikit::GComponent* com, int index) {
    return com != nullptr ? com->TransitionAt(index) : nullptr;
}

} // namespace

FinishForm::FinishForm() = default;
// Copies only the base part. The control pointers, tweens and form data start from their own
// initialisers, so a copy never drives the controls of its source and needs its own OnInit.
FinishForm::FinishForm(const FinishForm& other) : UIFormBase(other) {}
FinishForm::~FinishForm() {
    *m_Alive = false;
    // The setters of these tweens write into this form's controls, so none may go on running past
    // its destruction.
    for (tween::Tween* t : {&m_ProgressAni, &m_ExpNumAni, &m_VaultAni, &m_CountDown})
        if (t->IsActive()) t->Kill();
}

// Done once per form: it looks up the controls, writes the texts that stay the same for every
// battle, requests the effects and ties handlers to the transition labels. Whatever depends on the
// battle waits for OnOpen. Without a UI nothing is looked up and the panels are not created.
void FinishForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    auto button = [this](const char* name) { return dynamic_cast<uikit::Button*>(UI->Child(name)); };
    auto text = [this](const char* path) { return dynamic_cast<uikit::TextField*>(UI->ChildByPath(path)); };
    m_ResultCtrl = UI->GetController("BattleResultCtrl");
    m_TrialLandCtrl = UI->GetController("trialLand");
    m_VaultCtrl = UI->GetController("VaultCtrl");
    m_ContinueBtn = button("ContinueBtn");
    m_ReceiveBtn = button("Receive");
    m_ContinueMaskBtn = button("ContinueMaskBtn");
    m_ChallengeBtn = button("ChallengeAgainButton");
    m_DoubleBtn = button("DoubleRewardBtn");
    m_SkipBtn = button("SkipBtn");
    m_VaultBtn = button("VaultBtn");
    m_ContentText = text("ContentText");
    m_TimeText = text("time");
    m_EnemyNumText = text("enemyNum.text");
    m_VipTips = text("VipTips");
    m_TrialLandLayer = text("trialLandLayer");
    m_LevelText = text("ExpPanel.LevelText");
    m_ExpText = text("ExpPanel.ExpText");
    m_ExpNumText = text("ExpPanel.ExpNumText");
    m_ExpAddText = text("ExpPanel.ExpAddText");
    m_ExpProgress = dynamic_cast<uikit::ProgressBar*>(UI->ChildByPath("ExpPanel.ExpProgress"));
    m_TitleCom = UI->ComponentByPath("titleCom");
    m_MoppingUpTips = UI->ComponentByPath("MoppingUpTips");
    m_VaultPanel = UI->ComponentByPath("VaultPanel");
    if (m_VaultPanel != nullptr)
        m_VaultProgress = dynamic_cast<uikit::ProgressBar*>(m_VaultPanel->Child("Progress"));

    SetText(m_VipTips, LocalizedText("text_ADS_adblocktips"));
    if (m_SkipBtn != nullptr) {
        m_SkipBtn->SetTitle(LocalizedText("text_Taskpopup_GO"));
        m_SkipBtn->SetIcon(CommonUtilityUI::GetLocalizationImgUrl("bannerText"));
        m_SkipBtn->SetClick([this] { OnSkipClick(); });
    }
    if (m_VaultPanel != nullptr) {
        SetText(dynamic_cast<uikit::TextField*>(m_VaultPanel->Child("Title")),
                LocalizedText("text_safeinterface_title"));
        SetText(dynamic_cast<uikit::TextField*>(m_VaultPanel->ChildByPath("Progress.grip.Text2")),
                LocalizedText("text_safeinterface_Finish"));
    }
    if (m_MoppingUpTips != nullptr)
        SetText(dynamic_cast<uikit::TextField*>(m_MoppingUpTips->Child("TipsText")),
                LocalizedText("text_battle_2_sweep"));
    SetText(text("ContinueText"), LocalizedText("text_recruit_3_info_continue"));
    Show(m_VipTips, false);
    Show(m_VaultBtn, false);
    // This click and the one of m_SkipBtn are set here and not in PlayOpenAni, so they last across
    // openings; OnClose leaves both in place.
    if (m_VaultBtn != nullptr) m_VaultBtn->SetClick([this] { OnVaultBtn(); });
    if (m_DoubleBtn != nullptr)
        if (auto* flow = dynamic_cast<uikit::GGraph*>(m_DoubleBtn->Child("effect")))
            UIExtension::AddFlowLightEffect(*flow, 0.f);

    // The effect callbacks may come after the form is gone. They test this weak copy before they
    // touch any member, because the captured this alone cannot tell them.
    std::weak_ptr<bool> alive = m_Alive;
    UIEffectComponent* effects = GameEntry::UIEffect();
    if (auto* graph = dynamic_cast<uikit::GGraph*>(UI->Child("effect"));
        graph != nullptr && effects != nullptr)
        effects->ShowUIEffect(ExpEffectId, *graph, [this, alive](engine::GameObject* effect) {
            // Until this has run, m_ExpEff gives null, which is why ProgressAni tests it before
            // every Play.
            if (!alive.expired() && effect != nullptr)
                m_ExpEff = effect->GetComponent<engine::ParticleSystem>();
        });
    if (m_ExpProgress != nullptr) {
        // Five percent of the bar is kept as a visible stub. With Max 100 the start is 5 and
        // m_MaxProgressValue is 95, which is the span above the start and not an upper limit: a
        // full bar stands at 5 + 95 = 100.
        m_MinProgressValue = 0.05 * m_ExpProgress->Max();
        m_MaxProgressValue = m_ExpProgress->Max() - m_MinProgressValue;
    }
    uikit::Transition* victory = UI->GetTransition("OpenAni_0");
    for (size_t i = 0; i < EffFireIds.size(); ++i) {
        // The same name, effect0, effect1 and so on, is both the graph that carries the effect and
        // the label on OpenAni_0 that fires it, so a rename in the UI has to cover both.
        const std::string name = "effect" + std::to_string(i);
        if (auto* graph = dynamic_cast<uikit::GGraph*>(UI->Child(name));
            graph != nullptr && effects != nullptr)
            effects->ShowUIEffect(EffFireIds[i], *graph, [this, alive, i](engine::GameObject* effect) {
                if (!alive.expired() && effect != nullptr)
                    m_EffFires[i] = effect->GetComponent<engine::ParticleSystem>();
            });
        // Only a missing transition skips the label. A missing graph or effect component still
        // gets one, and its handler then finds no particle system to play.
        if (victory == nullptr) continue;
        victory->OnLabel(name, [this, i] {
            if (engine::ParticleSystem* fire = m_EffFires[i].Get()) fire->Play();
            // The last celebration starts the follow-up (double button, banner, vault) whether or not
            // its effect loaded: a missing effect must not take the player's offers away.
            if (i == EffFireIds.size() - 1) {
                // A label reached again would otherwise leave two follow-up routines running side
                // by side.
                if (m_YieldShow) StopRoutine(m_YieldShow);
                m_YieldShow = StartRoutine(yieldShow());
            }
        });
    }
    m_RewardsPanel = &AddPanel<FinishFormRewardsPanel>(UI->ComponentByPath("RewardsPanel"));
    m_DefeatTipsPanel = &AddPanel<FinishFormDefeatTipsPanel>(UI->ComponentByPath("DefeateTipsPanel"));
    if (victory != nullptr) victory->OnLabel("PlayRewardPanel", [this] { m_RewardsPanel->PlayAni(); });
    // OpenAni_2 is the defeat opening with rewards and OpenAni_1 the one without. yieldShow is
    // started only from OpenAni_0, so both defeat openings call ShowVaultPanel from a label of
    // their own.
    if (uikit::Transition* withRewards = UI->GetTransition("OpenAni_2")) {
        withRewards->OnLabel("aniEnd", [this] { ShowVaultPanel(); });
        withRewards->OnLabel("PlayRewardPanel", [this] { m_RewardsPanel->PlayAni(); });
    }
    if (uikit::Transition* defeat = UI->GetTransition("OpenAni_1")) {
        defeat->OnLabel("effect2", [this] { ShowVaultPanel(); });
        defeat->OnLabel("ShowDefeateTipsPanel", [this] { m_DefeatTipsPanel->PlayAni(); });
    }
}

// The order matters: the form data must be in place before the screen is filled, and the screen
// must be filled before PlayOpenAni, which picks its transition from the same result and reward
// list.
void FinishForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // Guards against a second subscription when the form is opened again without a close between;
    // OnClose clears the flag along with the handlers.
    if (!m_Subscribed) {
        SubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                           fw::EventHandler::Of(this, &FinishForm::OnAdsLoaded));
        SubscribeGameEvent(DBPermanentAdFreeGiftEvent::EventId(),
                           fw::EventHandler::Of(this, &FinishForm::OnPermanentAdFreeGift));
        SubscribeGameEvent(DBVaultEvent::EventId(), fw::EventHandler::Of(this, &FinishForm::OnVault));
        m_Subscribed = true;
    }
    // The pointer form of any_cast gives null for empty or foreign user data instead of throwing,
    // so such a call opens the form on default data.
    const auto* data = std::any_cast<FinishFormData>(&userData);
    m_FormData = data != nullptr ? *data : FinishFormData{};
    m_IsExitBattle = false;
    m_IsOpeningPlayed = false;
    InitData();
    CheckGuide();
    SDKReport();
    UpdateUI();
    ISDKCalls* sdk = GameEntry::SDKCalls();
    // Without an SDK the answer is false, so the double button shows its loading page and stays
    // disabled unless ad removal has been bought.
    SetAdState(sdk != nullptr && sdk->HasRewardedVideo());
    SettingManager::Instance().SetGameSoundActive(false);
    AdsTicketCheck();
    const VOStageInfo& stage = m_FormData.StageInfo;
    const DRChapterStage* row = nullptr;
    if (stage.StageMode == 0 && !PermanentManager::Instance().HasBuy() && sdk != nullptr) {
        // A stage id without a table row throws. That counts as a stage without an interstitial,
        // so the opening still plays.
        try {
            row = &DataTableUtility::GetDRChapterStage(stage.StageId);
        } catch (const std::exception&) {
            row = nullptr;
        }
    }
    if (row != nullptr && row->Interstitialswitch() >= 1) {
        std::weak_ptr<bool> alive = m_Alive;
        // The opening waits for the ad's callback and then plays whether or not the ad succeeded;
        // success only decides the stored setting. Since PlayOpenAni also attaches the result
        // buttons' clicks, those buttons do not answer while the ad is pending.
        sdk->ShowInterstitialAds(
            [this, alive](bool success) {
                if (alive.expired()) return;
                fw::Log::Warning("播放结算动画");
                PlayOpenAni();
                if (success)
                    if (fw::SettingComponent* setting = GameEntry::Setting())
                        setting->SetBool("Setting.InterstitialFirstShow", true);
            },
            "结算插屏广告", static_cast<int>(m_BattleMode), stage.StageDifficulty);
    } else {
        PlayOpenAni();
    }
}

// Pauses the battle once the form is fully open; OnClose resumes it. The tweens of this form
// therefore run on the unscaled clock, as they have to move while the game is paused.
void FinishForm::OnOpenComplete() {
    if (IsPreLoadUI) return;
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
}

void FinishForm::OnClose(bool isShutdown, const std::any& userData) {
    // Copied at the start so that the checks before and after the base OnClose give the same
    // answer: a preloaded form neither paused the game nor muted it, and so must not undo either.
    const bool preload = IsPreLoadUI;
    if (!preload)
        if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    // The openings must not reach their labels once the form is gone.
    if (UI != nullptr)
        for (const char* name : {"OpenAni_0", "OpenAni_1", "OpenAni_2", "t3"})
            if (uikit::Transition* t = UI->GetTransition(name); t != nullptr && t->IsPlaying())
                t->Stop(false, false);
    UIFormBase::OnClose(isShutdown, userData);
    // Takes away just the clicks that PlayOpenAni sets, so a reopened form ignores these buttons
    // until its next opening starts. The banner and vault buttons are left out because OnInit,
    // which sets them, does not run again.
    for (uikit::Button* b : {m_ContinueBtn, m_ReceiveBtn, m_ContinueMaskBtn, m_ChallengeBtn, m_DoubleBtn})
        if (b != nullptr) b->ClearClick();
    if (m_Subscribed) {
        UnsubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                             fw::EventHandler::Of(this, &FinishForm::OnAdsLoaded));
        UnsubscribeGameEvent(DBPermanentAdFreeGiftEvent::EventId(),
                             fw::EventHandler::Of(this, &FinishForm::OnPermanentAdFreeGift));
        UnsubscribeGameEvent(DBVaultEvent::EventId(), fw::EventHandler::Of(this, &FinishForm::OnVault));
        m_Subscribed = false;
    }
    Show(m_VaultBtn, false);
    SetPage(m_VaultCtrl, 0);
    // The form silenced the battle for its opening; whatever comes next hears the player's choice.
    if (!preload) SettingManager::Instance().SetGameSoundActive(SettingManager::Instance().IsSoundActive());
    for (tween::Tween* t : {&m_ProgressAni, &m_ExpNumAni, &m_VaultAni, &m_CountDown})
        if (t->IsActive()) t->Kill();
    // yieldShow may be waiting between two of its steps; stopped here, it cannot bring up offers
    // on a closed form. The emptied handle then reads as no routine for the next opening.
    if (m_YieldShow) StopRoutine(m_YieldShow);
    m_YieldShow = {};
}

// Gives -1 when the result controller is missing, which no real page index can be.
int FinishForm::Page() const {
    return m_ResultCtrl != nullptr ? m_ResultCtrl->SelectedIndex() : -1;
}

// ---- Filling the screen ----

void FinishForm::UpdateUI() {
    UpdateBase();
    // An absent list and an empty one both mean no rewards.
    const bool hasList = m_InitRewardItemInfoList.has_value() && !m_InitRewardItemInfoList->empty();
    // A victory is split by m_IsAds and a defeat by its rewards: a defeat with three reward rows
    // selects PageDefeatRewards, one with none PageDefeat.
    SetPage(m_ResultCtrl, m_IsVictory ? (m_IsAds ? PageVictoryAds : PageVictory)
                                      : (hasList ? PageDefeatRewards : PageDefeat));
    SetPage(m_TrialLandCtrl, m_BattleMode == BattleModeEnum::ROADOFTRIAL ? 1 : 0);
    UpdateVictoryUi(m_IsVictory);
    UpdateFailUi();
}

void FinishForm::UpdateBase() {
    SetText(m_ContentText, "");
    if (m_DoubleBtn != nullptr) m_DoubleBtn->SetTitle(LocalizedText("text_battle_2_btn_2times"));
    if (m_ContinueBtn != nullptr) m_ContinueBtn->SetTitle(LocalizedText("text_shop_ads_btn_claim"));
    if (m_ReceiveBtn != nullptr) m_ReceiveBtn->SetTitle(LocalizedText("text_victory_over"));
    if (m_ChallengeBtn != nullptr) m_ChallengeBtn->SetTitle(LocalizedText("text_battle_3_tryagain"));
    uikit::GObject* killParent = UI != nullptr ? UI->Child("enemyNum") : nullptr;
    // The controls keep their state between openings, so the default branch shows again what a
    // trial battle hid, and both it and the trial branch put the sweep tip away.
    switch (m_BattleMode) {
    case BattleModeEnum::SPIDER: {
        Show(m_MoppingUpTips, true);
        std::weak_ptr<bool> alive = m_Alive;
        // The hiding callback may fire after the form is gone, hence the weak flag.
        CommonUtility::DelayExecute(
            SweepTipsSeconds,
            [this, alive] {
                if (!alive.expired()) Show(m_MoppingUpTips, false);
            },
            true);
        break;
    }
    case BattleModeEnum::ROADOFTRIAL:
        Show(m_EnemyNumText, false);
        Show(killParent, false);
        Show(m_MoppingUpTips, false);
        // Replaces the try-again title set above: in a trial battle OnBtnClickSelect makes this
        // button leave instead of replaying.
        if (m_ChallengeBtn != nullptr) m_ChallengeBtn->SetTitle(LocalizedText("text_defeat_over"));
        if (const ITrialLand* trial = ITrialLand::Current())
            SetText(m_TrialLandLayer,
                    LocalizedText("text_trial_currentbattle", std::to_string(trial->GetCurrentLayer())));
        break;
    default:
        Show(m_EnemyNumText, true);
        Show(killParent, true);
        Show(m_MoppingUpTips, false);
        break;
    }
    // The cast drops the fraction, so 75.9 s counts as 75, and anything above MaxShownSeconds is
    // shown as that limit.
    const int seconds =
        std::min(static_cast<int>(BattleTimerManager::Instance().BattlePassedTime()), MaxShownSeconds);
    SetText(m_TimeText, TextUtility::GetTimeString(seconds, 1));
    // Written once as text, so it keeps this battle's count even after BattleUIManager::Clear has
    // set the kills back to 0.
    SetText(m_EnemyNumText, std::to_string(BattleUIManager::Instance().KillEnemyNum));
    Show(m_SkipBtn, false);
    Show(m_VipTips, false);
}

void FinishForm::UpdateVictoryUi(bool victory) {
    SetText(m_ExpText, LocalizedText("text_battle_2_info_exp"));
    if (victory) {
        if (m_TitleCom != nullptr)
            SetText(dynamic_cast<uikit::TextField*>(m_TitleCom->Child("vec")),
                    LocalizedText("text_victory_title"));
        // The false marks the plain reward list; DoubleGranted later passes its doubled display
        // list with true.
        m_RewardsPanel->SetInfo(m_InitRewardItemInfoList.value_or(std::vector<VOUIItemInfo>{}), false);
    } else if (m_TitleCom != nullptr) {
        SetText(dynamic_cast<uikit::TextField*>(m_TitleCom->Child("def")),
                LocalizedText("text_defeat_title"));
    }
    // Receive stays hidden until ShowDoubleBtn has finished its animations or DoubleGranted brings
    // it up.
    ShowReceive(false);
}

// Runs after a victory as well, where it hands the panel the same list again. On a defeat, only
// these two modes give the panel its rewards, and PlayOpenAni uses the same two to choose the
// opening with rewards.
void FinishForm::UpdateFailUi() {
    if (m_BattleMode == BattleModeEnum::CHAPTER || m_BattleMode == BattleModeEnum::ROADOFTRIAL)
        m_RewardsPanel->SetInfo(m_InitRewardItemInfoList.value_or(std::vector<VOUIItemInfo>{}), false);
}

void FinishForm::ShowReceive(bool show) {
    Show(m_ReceiveBtn, show);
}

// ---- The opening ----

void FinishForm::PlayOpenAni() {
    if (UI == nullptr) return;
    // Attached here rather than in OnInit, so that a click can end the screen only once its
    // opening has begun.
    for (uikit::Button* b : {m_ContinueBtn, m_ReceiveBtn, m_ContinueMaskBtn})
        if (b != nullptr) b->SetClick([this] { OnBtnContinueClick(); });
    if (m_ChallengeBtn != nullptr) m_ChallengeBtn->SetClick([this] { OnBtnClickSelect(); });
    if (m_DoubleBtn != nullptr) m_DoubleBtn->SetClick([this] { OnBtnDoubleClick(); });
    m_IsOpeningPlayed = true;
    if (m_IsVictory) {
        // OnBtnDoubleClick hides the button, and a reopened form would still have it hidden. It
        // comes back fully transparent, so it takes part in the opening without popping up at
        // once.
        if (m_DoubleBtn != nullptr && !m_DoubleBtn->Visible()) {
            m_DoubleBtn->SetVisible(true);
            m_DoubleBtn->SetAlpha(0.f);
        }
        // The gain starts at scale 0 and is brought to full size by ProgressAni, at once when
        // nothing was gained or after the number has counted up.
        if (m_ExpAddText != nullptr) m_ExpAddText->SetScale(0.f, 0.f);
        if (m_ExpProgress != nullptr) m_ExpProgress->SetValue(0);
        SetText(m_ExpNumText, "");
        if (uikit::Transition* victory = UI->GetTransition("OpenAni_0")) {
            // Set before Play, so that a label at the very start is not missed.
            victory->OnLabel("progress", [this] { ProgressAni(); });
            victory->Play();
        }
        // Transition 0 of the title belongs to the victory and transition 1, played further down,
        // to the defeat.
        if (uikit::Transition* title = TransitionOf(m_TitleCom, 0)) title->Play();
        return;
    }
    const bool withRewards =
        (m_BattleMode == BattleModeEnum::CHAPTER || m_BattleMode == BattleModeEnum::ROADOFTRIAL) &&
        m_InitRewardItemInfoList.has_value() && !m_InitRewardItemInfoList->empty();
    if (uikit::Transition* opening = UI->GetTransition(withRewards ? "OpenAni_2" : "OpenAni_1"))
        opening->Play();
    if (uikit::Transition* title = TransitionOf(m_TitleCom, 1)) title->Play();
}

void FinishForm::StopVictoryOpening() {
    if (UI == nullptr) return;
    if (uikit::Transition* victory = UI->GetTransition("OpenAni_0");
        victory != nullptr && victory->IsPlaying())
        victory->Stop(true, false);
}

// Brings up the victory offers one per frame: the ad tip, the double button, the ad-removal
// banner, then the vault. The waits count frames and not seconds, and OnClose can stop the routine
// at any of them.
engine::Routine FinishForm::yieldShow() {
    Show(m_VipTips, m_IsFreeAd);
    co_await engine::WaitEndOfFrame{};
    ShowDoubleBtn();
    co_await engine::WaitEndOfFrame{};
    ShowSkipBtnState();
    co_await engine::WaitEndOfFrame{};
    ShowVaultPanel();
}

void FinishForm::ProgressAni() {
    const int gained = CalculateAddPlayerExp();
    const VOPlayer player = PlayerManager::Instance().GetPlayerInfo();
    // The player info already includes this battle's gain, so the starting level is counted back:
    // level 12 after 2 level-ups starts the display at 10.
    const int shownLevel = player.PlayerLevel - m_UpLevel;
    const double barMax = m_ExpProgress != nullptr ? m_ExpProgress->Max() : 0;
    // With a bar of 100, the start is 5 and the span 95, so 40 of 100 experience ends at 5 + 95 *
    // 40 / 100 = 43. A zero PlayerExpMax leaves the bar at its start and avoids the division.
    const double endValue =
        m_MinProgressValue +
        (player.PlayerExpMax > 0 ? m_MaxProgressValue * player.PlayerExp / player.PlayerExpMax : 0);
    SetText(m_LevelText, std::to_string(shownLevel));
    SetText(m_ExpAddText, "+" + std::to_string(gained));
    const std::string expMax = std::to_string(player.PlayerExpMax);
    // With no gain there is nothing to animate: the final bar, level and numbers are written at
    // once, with "+0" at full size.
    if (gained == 0) {
        if (m_ExpProgress != nullptr) m_ExpProgress->SetValue(endValue);
        SetText(m_LevelText, std::to_string(player.PlayerLevel));
        if (m_ExpAddText != nullptr) m_ExpAddText->SetScale(1.f, 1.f);
        SetText(m_ExpNumText, std::to_string(player.PlayerExp) + "/" + expMax);
        return;
    }
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    // A fill of the bar from the start of its visible range to `to`, as a 0-to-1 tween.
    auto fill = [this, alive](double to, float duration) {
        // The getter and the setter share this value, and they outlive the call that creates them,
        // so it lives on the heap. The tween runs 0 to 1 and the bar is interpolated from it: from
        // 5 to 100, a value of 0.5 gives 52.5.
        auto t = std::make_shared<float>(0.f);
        const double from = m_MinProgressValue;
        return tween::To([t] { return *t; },
                         [this, alive, t, from, to](float v) {
                             *t = v;
                             if (!alive.expired() && m_ExpProgress != nullptr)
                                 m_ExpProgress->SetValue(from + (to - from) * v);
                         },
                         1.f, duration)
            .Ease(engine::Ease::Linear);
    };
    if (m_ProgressAni.IsActive()) m_ProgressAni.Kill();
    tween::Sequence sequence = tweens->NewSequence();
    sequence.Clock(tween::Clock::Unscaled);
    // Each level gained is one full sweep of the bar after a growing pause. With 2 level-ups the
    // pauses are 0.4 and 0.8 s before the two sweeps and 0.8 s before the last fill; with three
    // fills of 0.4 s that makes 3.2 s. Without a level-up only the last fill remains, with no
    // pause.
    for (int i = 0; i < m_UpLevel; ++i) {
        sequence.AppendInterval(ExpFillTime * static_cast<float>(i + 1));
        sequence.Append(fill(barMax, ExpFillTime));
        // The level changes when its sweep is full. Starting from 10 with 2 level-ups it shows 11,
        // then 12, which is the player's real level.
        sequence.AppendCall([this, alive, level = shownLevel + i + 1] {
            if (alive.expired()) return;
            SetText(m_LevelText, std::to_string(level));
            if (engine::ParticleSystem* eff = m_ExpEff.Get()) eff->Play();
        });
    }
    sequence.AppendInterval(ExpFillTime * static_cast<float>(m_UpLevel));
    sequence.Append(fill(endValue, ExpFillTime));
    m_ProgressAni = sequence;

    if (m_ExpNumAni.IsActive()) m_ExpNumAni.Kill();
    auto shown = std::make_shared<int>(0);
    // Counts the number from 0 to the current experience beside the bar, independently of the
    // sweeps; its completion then scales in the gained amount.
    m_ExpNumAni = tween::To([shown] { return *shown; },
                            [this, alive, shown, expMax](int v) {
                                *shown = v;
                                if (!alive.expired()) SetText(m_ExpNumText, std::to_string(v) + "/" + expMax);
                            },
                            player.PlayerExp, ExpNumTime)
                      .Clock(tween::Clock::Unscaled)
                      .OnComplete([this, alive] {
                          if (alive.expired() || m_ExpAddText == nullptr) return;
                          uikit::UITween::Scale(*m_ExpAddText, engine::Vector2(1.f, 1.f), ExpAddScaleTime)
                              .Clock(tween::Clock::Unscaled);
                      });
}

// ---- Double button ----

void FinishForm::ShowDoubleBtn() {
    if (!m_IsVictory || UI == nullptr) return;
    // A buyer of ad removal is not offered doubling in these chapter stages, so Receive appears
    // without waiting for any animation.
    if (IsChapterEasyOrHard() && PermanentManager::Instance().HasBuy()) {
        Show(m_DoubleBtn, false);
        ShowReceive(true);
        return;
    }
    if (uikit::Transition* t3 = UI->GetTransition("t3")) t3->Play();
    std::weak_ptr<bool> alive = m_Alive;
    auto showReceive = [this, alive] {
        if (!alive.expired()) ShowReceive(true);
    };
    // The button's two transitions play one after the other, and Receive follows the second. A
    // missing transition is passed over rather than waited for, so Receive still appears and the
    // player has a way out.
    uikit::Transition* second = TransitionOf(m_DoubleBtn, 1);
    auto thenSecond = [second, showReceive] {
        if (second != nullptr)
            second->Play(showReceive);
        else
            showReceive();
    };
    if (uikit::Transition* first = TransitionOf(m_DoubleBtn, 0))
        first->Play(thenSecond);
    else
        thenSecond();
}

// After the purchase of ad removal the button no longer depends on a loaded video: it is enabled
// and off its loading page whatever hasAd says. For other players a later AdsLoadedRefreshEvent
// calls this again and unlocks it.
void FinishForm::SetAdState(bool hasAd) {
    if (m_DoubleBtn == nullptr) return;
    uikit::Controller* loading = m_DoubleBtn->GetController("loadingAd");
    if (PermanentManager::Instance().HasBuy()) {
        Show(m_DoubleBtn->Child("noAds"), true);
        SetPage(loading, 0);
        m_DoubleBtn->SetEnabled(true);
        return;
    }
    SetPage(loading, hasAd ? 0 : 1);
    m_DoubleBtn->SetEnabled(hasAd);
}

// The page chosen here is more than a look: OnBtnDoubleClick reads it to decide between a ticket
// and a video. Page 1 needs at least one ticket, and ad removal forces page 0.
void FinishForm::AdsTicketCheck() {
    if (m_DoubleBtn == nullptr) return;
    uikit::Controller* ticket = m_DoubleBtn->GetController("AdsTicket");
    if (PermanentManager::Instance().HasBuy()) {
        SetPage(ticket, 0);
        Show(m_DoubleBtn->Child("noAds"), true);
        return;
    }
    Show(m_DoubleBtn->Child("noAds"), false);
    SetPage(ticket, AdsTicketManager::Instance().GetAdsTicketNum() > 0 ? 1 : 0);
}

void FinishForm::OnBtnDoubleClick() {
    // Nothing more is granted once the player is leaving or has the double reward.
    if (m_IsExitBattle || m_IsGetDoubleReward) return;
    PlayFormSound(ClickSound);
    // Continue stays away while the reward is pending; DoubleGranted shows it again.
    Show(m_ContinueBtn, false);
    uikit::Controller* ticket = m_DoubleBtn != nullptr ? m_DoubleBtn->GetController("AdsTicket") : nullptr;
    if (ticket != nullptr && ticket->SelectedIndex() == 1)
        AdsTicketManager::Instance().OpenTicketFormOrJustUse([this] { WatchAdsGetReward(); },
                                                             [this] { SkipAdsGetReward(); }, nullptr);
    else
        WatchAdsGetReward();
    if (!m_IsVictory && m_BattleMode == BattleModeEnum::ROADOFTRIAL && UI != nullptr)
        for (const char* name : {"OpenAni_2", "OpenAni_0"})
            if (uikit::Transition* t = UI->GetTransition(name); t != nullptr && t->IsPlaying()) t->Stop();
    // Taken in index order, because the end of the first transition starts the second, and the
    // next pass then finds that one playing.
    for (int i = 0; i < 2; ++i)
        if (uikit::Transition* t = TransitionOf(m_DoubleBtn, i); t != nullptr && t->IsPlaying())
            t->Stop(true, true);
    Show(m_DoubleBtn, false);
}

// Replays the fireworks whose effects have loaded, swaps in the doubled list and gives back both
// buttons that lead out of the screen.
void FinishForm::DoubleGranted(const std::vector<VOUIItemInfo>& displayList) {
    for (const auto& fire : m_EffFires)
        if (engine::ParticleSystem* p = fire.Get()) p->Play();
    m_RewardsPanel->SetInfo(displayList, true);
    Show(m_ContinueBtn, true);
    ShowReceive(true);
}

void FinishForm::OnAdsLoaded(void*, const fw::GameEventArgs& e) {
    SetAdState(static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded);
}

// ---- Ad-removal banner ----

void FinishForm::ShowSkipBtnState() {
    Show(m_SkipBtn, false);
    // All conditions must hold together. The purchase itself makes the last one false, so calling
    // this again after it takes the banner away.
    const bool show = m_IsAds && m_IsVictory &&
                      FunctionUnlockManager::Instance().IsPermanentAdFreeGiftUnlock() &&
                      IsChapterEasyOrHard() && VipManager::Instance().GetPlayerCurrentVipGrade() > 0 &&
                      !PermanentManager::Instance().HasBuy();
    Show(m_SkipBtn, show);
}

void FinishForm::OnSkipClick() {
    PermanentManager::Instance().OpenUiPermanentAdForm(StageDifficulty());
}

void FinishForm::OnPermanentAdFreeGift(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBPermanentAdFreeGiftEvent&>(e).ResponseResult != DBResponseResultEnum::SUCCESS)
        return;
    ShowSkipBtnState();
    // Ad removal needs neither a ticket nor a video any more.
    AdsTicketCheck();
    // Must come after AdsTicketCheck: with ad removal held the ticket page is then 0, and the
    // click goes straight to WatchAdsGetReward. The guards of the click handler also keep a reward
    // already taken from being granted again.
    OnBtnDoubleClick();
}

// ---- Vault ----

void FinishForm::ShowVaultPanel() {
    VaultManager& vault = VaultManager::Instance();
    // The vault appears only for chapter battles up to difficulty 2, when it may be shown and is
    // either unlocked or already has data.
    if (m_BattleMode != BattleModeEnum::CHAPTER || StageDifficulty() > 2 || !m_IsCanShowVault ||
        !(m_IsUnlockVault || vault.HasCurrentData()) || m_VaultPanel == nullptr)
        return;
    const bool full = vault.IsCurrentVaultFull();
    const DRVaultLib* row = vault.GetCurrentDrVault();
    const int initReward = row != nullptr ? row->Initreward() : 0;
    const int cap = row != nullptr ? row->Rewardcap() : 0;
    const int diamonds = vault.GetCurrentDiamondNum();
    SetText(dynamic_cast<uikit::TextField*>(m_VaultPanel->Child("Num1")), std::to_string(initReward));
    SetText(dynamic_cast<uikit::TextField*>(m_VaultPanel->Child("Num2")), std::to_string(cap));
    if (m_VaultProgress != nullptr) {
        // The bar runs from the initial reward to the cap and not from 0: with 100 and 500, a
        // vault of 300 diamonds stands at the middle.
        m_VaultProgress->SetMin(initReward);
        m_VaultProgress->SetMax(cap);
    }
    if (m_VaultBtn != nullptr) {
        SetText(dynamic_cast<uikit::TextField*>(m_VaultBtn->Child("Text")),
                full ? LocalizedText("text_safeMain_Finish") : std::to_string(diamonds));
        Show(m_VaultBtn->Child("Time"), full);
    }
    // With m_IsVaultFull set there is no growth to show, so the final state and the button appear
    // at once. A vault that is full without that flag still gets the fill below, with the
    // countdown after it.
    if (m_IsVaultFull) {
        if (m_VaultProgress != nullptr) m_VaultProgress->SetValue(diamonds);
        SetPage(m_VaultCtrl, 0);
        Show(m_VaultBtn, true);
        VaultCountDown();
        return;
    }
    SetPage(m_VaultCtrl, 1);
    std::weak_ptr<bool> alive = m_Alive;
    if (auto* icon = m_VaultPanel->Child("vault")) {
        icon->SetVisible(true);
        // The icon's resting place is kept because the move carries it to endPoint. moveDone hides
        // it before putting it back, so the jump home is not seen and the next run starts from the
        // same spot. Without an endPoint the target is home itself.
        const engine::Vector2 home(icon->X(), icon->Y());
        uikit::GObject* end = m_VaultPanel->Child("endPoint");
        const engine::Vector2 target = end != nullptr ? engine::Vector2(end->X(), end->Y()) : home;
        auto moveDone = [this, alive, icon, home] {
            if (alive.expired()) return;
            icon->SetVisible(false);
            Show(m_VaultBtn, true);
            icon->SetXY(home.x, home.y);
            SetPage(m_VaultCtrl, 0);
        };
        auto move = [alive, icon, target, moveDone] {
            if (alive.expired()) return;
            uikit::UITween::Move(*icon, target, VaultMoveTime)
                .Clock(tween::Clock::Unscaled)
                .OnComplete(moveDone);
        };
        // The move follows the entrance where there is one and otherwise starts directly, so the
        // vault button, which moveDone shows, does not depend on that transition.
        if (uikit::Transition* entrance = m_VaultPanel->TransitionAt(0))
            entrance->Play(move);
        else
            move();
        if (uikit::Transition* own = TransitionOf(icon->AsCom(), 0)) own->Play();
    }
    if (m_VaultProgress != nullptr) m_VaultProgress->SetValue(m_VaultMinValue);
    uikit::GComponent* grip = m_VaultProgress != nullptr ? m_VaultProgress->ComponentByPath("grip") : nullptr;
    SetPage(grip != nullptr ? grip->ControllerAt(0) : nullptr, 0);
    if (tween::TweenManager::Current() == nullptr) return;
    // Starts from the same m_VaultMinValue as the bar, so the first step of the tween causes no
    // jump.
    auto shown = std::make_shared<int>(m_VaultMinValue);
    if (m_VaultAni.IsActive()) m_VaultAni.Kill();
    m_VaultAni =
        tween::To([shown] { return *shown; },
                  [this, alive, shown, grip](int v) {
                      *shown = v;
                      if (alive.expired() || m_VaultProgress == nullptr) return;
                      m_VaultProgress->SetValue(v);
                      if (grip != nullptr) {
                          SetText(dynamic_cast<uikit::TextField*>(grip->Child("Text1")), std::to_string(v));
                          // Switches the grip to its finished look only when the running value
                          // reaches the cap: with a cap of 500, at 500 and not at 499.
                          if (v >= m_VaultProgress->Max()) SetPage(grip->ControllerAt(0), 1);
                      }
                  },
                  diamonds, VaultFillTime)
            .Delay(VaultFillDelay)
            .Clock(tween::Clock::Unscaled)
            .OnComplete([this, alive] {
                // Called for a vault that is not full too; VaultCountDown then returns by itself.
                if (!alive.expired()) VaultCountDown();
            });
}

void FinishForm::VaultCountDown() {
    VaultManager& vault = VaultManager::Instance();
    if (!vault.IsCurrentVaultFull() || m_VaultBtn == nullptr) return;
    const int seconds = static_cast<int>(vault.GetVaultCountDownTime().TotalSeconds());
    auto* time = dynamic_cast<uikit::TextField*>(m_VaultBtn->Child("Time"));
    auto write = [this, time](int left) {
        // A purchase hides the button while the countdown may still run; the remaining ticks then
        // write nothing.
        if (time != nullptr && m_VaultBtn->Visible())
            time->SetText(TextUtility::GetTimeString(fw::TimeSpan::FromSeconds(left), 1));
    };
    // Written once directly, so the time is there at once and also when no tween follows, as for a
    // countdown at zero.
    write(seconds);
    if (seconds <= 0 || tween::TweenManager::Current() == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    auto left = std::make_shared<int>(seconds);
    if (m_CountDown.IsActive()) m_CountDown.Kill();
    // The tween serves as the clock: it runs from the seconds left down to 0 over that same number
    // of seconds, so 90 falls by one each second for 90 seconds. This holds only with the linear
    // ease.
    m_CountDown = tween::To([left] { return *left; },
                            [alive, left, write](int v) {
                                *left = v;
                                if (!alive.expired()) write(v);
                            },
                            0, static_cast<float>(seconds))
                      .Ease(engine::Ease::Linear)
                      .Clock(tween::Clock::Unscaled);
}

void FinishForm::OnVaultBtn() {
    PlayFormSound(VaultSound);
    SetPage(m_VaultCtrl, 0);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::VaultForm);
}

void FinishForm::OnVault(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBVaultEvent&>(e);
    // Other vault events and failed purchases leave the button up; only a successful BuyVault
    // takes it away.
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS || args.EventType != VaultEventType::BuyVault)
        return;
    Show(m_VaultBtn, false);
    SetPage(m_VaultCtrl, 0);
}

// ---- Leaving and playing again ----

void FinishForm::OnBtnContinueClick() {
    // NotifyProcedure sets this flag, so the several buttons that lead here cannot fire the exit
    // event twice.
    if (m_IsExitBattle) return;
    PlayFormSound(ClickSound);
    std::vector<VONewRoleInfo> heroes;
    // Only rows of type Role are collected. Two heroes and one currency row open the recruit form
    // with the two heroes, while a list without any hero leaves the battle straight away.
    if (m_InitRewardItemInfoList)
        for (const VOUIItemInfo& row : *m_InitRewardItemInfoList)
            if (row.Type == UIItemTypeEnum::Role) heroes.emplace_back(row.ID);
    if (heroes.empty()) {
        NotifyProcedure();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    RecruitGetRoleFormData data;
    data.VORoleInfos = std::move(heroes);
    // The exit waits until the recruit form calls back, so the heroes are seen before the battle
    // is left. This form may be gone by then, hence the weak flag.
    data.CallBack = [this, alive] {
        if (!alive.expired()) NotifyProcedure();
    };
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RecruitGetRoleForm, std::any(data));
}

// Raises the flag before the event, so a click that arrives while the event is handled is already
// ignored. The form does not close itself here, unlike on a rechallenge.
void FinishForm::NotifyProcedure() {
    m_IsExitBattle = true;
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::BackToMenu, {}));
}

void FinishForm::OnBtnClickSelect() {
    // Matches the title that UpdateBase gave the button: in a trial battle it ends the run like
    // Continue, including the showing of won heroes.
    if (m_BattleMode == BattleModeEnum::ROADOFTRIAL) {
        OnBtnContinueClick();
        return;
    }
    OnBtnChallengeAgainClick();
}

void FinishForm::OnBtnChallengeAgainClick() {
    if (m_IsExitBattle) return;
    PlayFormSound(ChallengeSound);
    const VOStageInfo& stage = m_FormData.StageInfo;
    // The click report is optional: without an SDK the rechallenge goes ahead all the same.
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ClickBtn(
            87, stage.StageTitle + "难度：" + std::to_string(stage.StageDifficulty) + "再次挑战按钮", 1);
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::Rechallenge, {}));
    Close();
}

} // namespace game
