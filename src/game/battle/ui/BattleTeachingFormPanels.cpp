/*
 * Fills the explanation pages with localized text and holds back their buttons until a countdown
 * has run out. A page with a button hands its texts to the shared base class, which starts a
 * BattleTeachingFormButton and passes its press on as the page's own callback. The monster tip has
 * no such button object and runs its own countdown at each opening. Both countdowns take their
 * timer from CountDownTimer, and the timer's handlers capture the owning panel, so each owner
 * destroys its timer in its destructor.
 */
#include "game/battle/ui/BattleTeachingFormPanels.h"

#include "framework/text/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

namespace {

constexpr const char* BtnClick = "BtnClick";

// Three seconds gives "(3s)".
std::string SecondsLeft(int seconds) {
    return fw::Text::Format("({0}s)", seconds);
}

// A real-time timer of `seconds` with a tick at its start and at every second.
std::shared_ptr<GameTimer> CountDownTimer(float seconds) {
    // The timer comes back configured but not started, so that the caller can attach its handlers
    // first. Without a timer component the result is null, which both callers check.
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (timers == nullptr) return nullptr;
    std::shared_ptr<GameTimer> timer = timers->CreateTimer();
    timer->TotalTime = seconds;
    timer->IntervalTime = 1.f;
    timer->IsUseRealDeltaTime = true;
    return timer;
}

} // namespace

// ---------------------------------------------------------------- the counted-down button

BattleTeachingFormButton::~BattleTeachingFormButton() {
    // The timer's handlers hold a raw this, so the timer must not outlive the button.
    DestroyTimer();
}

void BattleTeachingFormButton::OnInitUI(uikit::GComponent* root) {
    // A child that is missing or of another type becomes null here, and each later use tests for
    // that. The root itself is not tested and has to be valid.
    m_Text1 = dynamic_cast<uikit::TextField*>(root->Child("text1"));
    m_Text2 = dynamic_cast<uikit::TextField*>(root->Child("text2"));
    m_BtnContrl = root->GetController("btn_switch");
    if (m_Text1 != nullptr) m_Text1->SetText(LocalizedText("text_hint_Minigun_btn"));
    root->SetClick([this] { OnBtnClick(); });
    if (m_BtnContrl != nullptr) m_BtnContrl->SetSelectedIndex(0);
}

void BattleTeachingFormButton::SetInfo(float cdTime, Action callback) {
    m_CdTime = cdTime;
    m_Action = std::move(callback);
    // Only resets the state; the countdown starts in UpdateUI, which reads m_CdTime and therefore
    // has to be called after this.
    m_IsCanClick = false;
    if (m_BtnContrl != nullptr) m_BtnContrl->SetSelectedIndex(0);
}

void BattleTeachingFormButton::UpdateUI() {
    // Written once before the timer exists, so the text is right even if no timer can be made.
    if (m_Text2 != nullptr) m_Text2->SetText(SecondsLeft(static_cast<int>(m_CdTime)));
    // A repeated call must not leave an earlier timer ticking, since both would lower m_CdTime.
    DestroyTimer();
    m_Timer = CountDownTimer(m_CdTime);
    if (!m_Timer) return;
    // The handlers go on before Start so that the tick at the start is not missed.
    m_Timer->OnStartAction += [this](GameTimer&, const std::any&) { OnIntervalUpdate(); };
    m_Timer->OnIntervalAction += [this](GameTimer&, const std::any&) { OnIntervalUpdate(); };
    m_Timer->OnCompleteAction += [this](GameTimer&, const std::any&) { OnCompleteAction(); };
    m_Timer->Start();
}

void BattleTeachingFormButton::OnIntervalUpdate() {
    // The text is written before the subtraction: from 3 the start tick shows "(3s)" and leaves 2,
    // the next shows "(2s)" and leaves 1, then "(1s)" and 0. The countdown uses up m_CdTime, so
    // running it again needs a new SetInfo.
    if (m_Text2 != nullptr) m_Text2->SetText(SecondsLeft(static_cast<int>(m_CdTime)));
    m_CdTime -= 1.f;
}

void BattleTeachingFormButton::OnCompleteAction() {
    // This flag is what lets presses through; the controller page only changes the look.
    m_IsCanClick = true;
    if (m_BtnContrl != nullptr) m_BtnContrl->SetSelectedIndex(UsablePage);
}

void BattleTeachingFormButton::OnBtnClick() {
    // The click handler is attached from the start, so early presses do arrive and are dropped
    // here.
    if (!m_IsCanClick) return;
    if (m_Action) m_Action();
    DestroyTimer();
}

void BattleTeachingFormButton::DestroyTimer() {
    if (!m_Timer) return;
    // Destroy has to come before reset, which gives up the pointer it is called through. With the
    // pointer cleared, a further call returns at the check above.
    m_Timer->Destroy();
    m_Timer.reset();
}

// ---------------------------------------------------------------- the pages with a button

void BattleTeachingFormButtonPage::OnInitUI(uikit::GComponent* root) {
    // Texts() is virtual and resolves to the concrete page, because this runs after construction.
    // A child name that the page lacks, or that is no text field, is skipped.
    for (const auto& [child, text] : Texts())
        if (auto* field = dynamic_cast<uikit::TextField*>(root->Child(child))) field->SetText(text);
    if (auto* button = dynamic_cast<uikit::GComponent*>(root->Child("btnGet")))
        m_Button = &AddPanel<BattleTeachingFormButton>(button);
}

void BattleTeachingFormButtonPage::OnInitLogic() {
    // Relies on OnInitUI having created the button; a page without "btnGet" has no countdown to
    // start.
    if (m_Button == nullptr) return;
    m_Button->SetInfo(CountDownSeconds, [this] { ExecuteCallback(BtnClick); });
    m_Button->UpdateUI();
}

std::vector<std::pair<std::string, std::string>> BattleTeachingFormRisingStarPanel::Texts() const {
    return {{"textTitle", LocalizedText("text_hint_Risingstar_title")},
            {"textContent", LocalizedText("text_hint_Risingstar")}};
}

std::vector<std::pair<std::string, std::string>> BattleTeachingFormSkillPanel::Texts() const {
    // The content is two localized texts joined by a line break into one field.
    return {
        {"textTitle", LocalizedText("text_hint_Skill_title")},
        {"textContent", LocalizedText("text_hint_Skill") + "\n" + LocalizedText("text_hint_skillsteaching")}};
}

std::vector<std::pair<std::string, std::string>> BattleTeachingFormHowPlaySpiderPanel::Texts() const {
    return {{"textTitle", LocalizedText("text_hint_Spider_7")},
            {"textTitle2", LocalizedText("text_hint_Spider_8")},
            {"textContent1", LocalizedText("text_hint_Spider_1")},
            {"textContent2", LocalizedText("text_hint_Spider_2")}};
}

void BattleTeachingFormHowPlaySpiderPanel::OnInitLogic() {
    // The base call starts the button's countdown, which this override would otherwise lose.
    BattleTeachingFormButtonPage::OnInitLogic();
    static constexpr std::pair<int, const char*> Entries[] = {{20101, "text_hint_Spider_3"},
                                                              {20201, "text_hint_Spider_4"},
                                                              {20301, "text_hint_Spider_5"},
                                                              {20401, "text_hint_Spider_6"}};
    // Cleared first so that running the set-up again does not double the entries. The entries are
    // built before the list is looked up, so AirDrops() is filled even when the page has no list.
    m_AirDrops.clear();
    // The icon name derives from the id: 20101 gives "icon_airdrop_20101".
    for (const auto& [id, key] : Entries)
        m_AirDrops.push_back({id, "icon_airdrop_" + std::to_string(id), LocalizedText(key)});
    auto* list = dynamic_cast<uikit::ListView*>(m_UIRoot->Child("list"));
    if (list == nullptr) return;
    list->SetItemRenderer([this](int index, uikit::GObject* item) {
        // The index is not checked here; it stays in range because the item count below is the
        // size of m_AirDrops. Change the two together.
        const UIAirDropItemInfo& info = m_AirDrops[static_cast<size_t>(index)];
        auto* com = item != nullptr ? item->AsCom() : nullptr;
        if (com == nullptr) return;
        if (auto* icon = dynamic_cast<uikit::Loader*>(com->Child("icon")))
            icon->SetUrl(DataTableUtility::UiItemUrl(Constant::UIPackageName::Ui_BattleTeaching, info.Icon));
        if (auto* text = dynamic_cast<uikit::TextField*>(com->Child("text"))) text->SetText(info.Desc);
    });
    // Set after the renderer and the entries, both of which the rows depend on.
    list->SetItemCount(static_cast<int>(m_AirDrops.size()));
}

std::vector<std::pair<std::string, std::string>> BattleTeachingFormHowPlayMiniGunPanel::Texts() const {
    return {{"textTitle", LocalizedText("text_hint_Minigun_title")},
            {"textTitle2", LocalizedText("text_hint_Minigun_type")},
            {"textContent1", LocalizedText("text_hint_Minigun_1")},
            {"textContent2", LocalizedText("text_hint_Minigun_2")},
            {"textContent3", LocalizedText("text_hint_Minigun_3")}};
}

// ---------------------------------------------------------------- the monster tip

BattleTeachingFormMonsterTipPanel::~BattleTeachingFormMonsterTipPanel() {
    DestroyTimer();
}

void BattleTeachingFormMonsterTipPanel::OnInitUI(uikit::GComponent* root) {
    m_Image = dynamic_cast<uikit::Loader*>(root->Child("image"));
    m_ConfirmBtn = root->Child("confirmBtn");
    m_CountDown = root->Child("countdown");
    // The title sits inside the countdown component, so it is found only if that child exists and
    // is a component.
    if (auto* countdown = m_CountDown != nullptr ? m_CountDown->AsCom() : nullptr)
        m_Title = dynamic_cast<uikit::TextField*>(countdown->Child("title"));
    // Only a real Button gets the label, but the click below is attached to whatever object
    // carries the name.
    if (auto* button = dynamic_cast<uikit::Button*>(m_ConfirmBtn))
        button->SetTitle(LocalizedText("text_hint_MonsterTip_btn"));
    if (m_ConfirmBtn != nullptr) m_ConfirmBtn->SetClick([this] { ExecuteCallback(BtnClick); });
}

void BattleTeachingFormMonsterTipPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    // Unlike the button pages, this restarts at each opening, so the count and both visibilities
    // are put back to their starting state here.
    Time = CountDownSeconds;
    if (m_ConfirmBtn != nullptr) m_ConfirmBtn->SetVisible(false);
    if (m_CountDown != nullptr) m_CountDown->SetVisible(true);
    DestroyTimer();
    m_Timer = CountDownTimer(static_cast<float>(CountDownSeconds));
    if (!m_Timer) return;
    // One handler serves the start and the intervals, and both copies lower the same Time: the
    // label is followed by "(3s)", then "(2s)", then "(1s)".
    auto tick = [this](GameTimer&, const std::any&) {
        if (m_Title != nullptr)
            m_Title->SetText(LocalizedText("text_hint_MonsterTip_btn") + SecondsLeft(Time));
        --Time;
    };
    m_Timer->OnStartAction += tick;
    m_Timer->OnIntervalAction += tick;
    m_Timer->OnCompleteAction += [this](GameTimer&, const std::any&) {
        if (m_ConfirmBtn != nullptr) m_ConfirmBtn->SetVisible(true);
        if (m_CountDown != nullptr) m_CountDown->SetVisible(false);
    };
    m_Timer->Start();
}

void BattleTeachingFormMonsterTipPanel::OnClose() {
    // Stopped before the base closes the panel, so no tick or completion changes a closed page.
    DestroyTimer();
    UIPanelLogicBase::OnClose();
}

void BattleTeachingFormMonsterTipPanel::SetInfo(int imageId) {
    if (m_Image != nullptr)
        m_Image->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("MonsterTip_" + std::to_string(imageId)));
}

void BattleTeachingFormMonsterTipPanel::DestroyTimer() {
    if (!m_Timer) return;
    m_Timer->Destroy();
    m_Timer.reset();
}

} // namespace game
