/*
 * Shows the daily dungeon list and keeps it current while the form is open. OnInit looks up the
 * nodes and installs the cell renderer, and OnOpen then subscribes, fills the list, starts the
 * countdown and plays the cell entrance. RefreshList copies the manager's rows into
 * m_VODailyMissionInfos, which both RenderItem and OnItemClick read by index. Database events lead
 * back to RefreshList through OnMissionChange. OnClose undoes what OnOpen started, and both skip
 * that work for a preloaded form.
 */
#include "game/activities/ui/DailyMissionForm.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/EnumTraits.h"
#include "framework/DataNodeComponent.h"
#include "framework/Variable.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/activities/ui/CellsEntryAnimation.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/data/BattleModeEnum.h"
#include "game/database/events/DBDailyMissionChallengeTimesUpdateEvent.h"
#include "game/database/events/DBDailyMissionRefreshEvent.h"
#include "game/database/events/DBDailyMissionSwipeEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

namespace {

constexpr int SoundClick = 90002;
constexpr float CellTween = 0.1f;
constexpr float CellPause = 0.03f;

// A null parent, an unknown path and a child of another type all give null, because dynamic_cast
// turns a null pointer into null. Callers therefore need a single check.
template <class T> T* At(uikit::GComponent* parent, std::string_view path) {
    return parent != nullptr ? dynamic_cast<T*>(parent->ChildByPath(path)) : nullptr;
}

void SetText(uikit::GComponent* parent, std::string_view path, const std::string& text) {
    if (auto* field = At<uikit::TextField>(parent, path)) field->SetText(text);
}

void SetPage(uikit::GComponent* com, std::string_view controller, int page) {
    if (uikit::Controller* c = com != nullptr ? com->GetController(controller) : nullptr)
        c->SetSelectedIndex(page);
}

// The dungeon's red dot: an open dungeon with something to do today. The trial land asks its own
// manager (a challenge left, a daily or a help reward to take).
bool HasRedDot(const VODailyMissionInfo& v) {
    // State is tested first, so a dungeon with State 2 and sweeps left still shows no dot. With
    // State 1 and SweepTimes 0, one stage whose State is 1 is enough to light it.
    if (v.State != 1) return false;
    if (v.Type == static_cast<int>(DailyMissionType::ROADOFTRIAL)) {
        const TrialLandManager& trial = TrialLandManager::Instance();
        return trial.HasChalleng() || trial.DailyRewardRedTag() || trial.HelpRewardRedTag();
    }
    return v.SweepTimes > 0 ||
           std::any_of(v.DailyMissionStageInfoList.begin(), v.DailyMissionStageInfoList.end(),
                       [](const VODailyMissionStageInfo& s) { return s.State == 1; });
}

} // namespace

// One handler serves three events. It is bound to this, so each form object has to build its own
// list.
GameEventSubscriptions::HandlerList DailyMissionForm::Handlers() {
    const fw::EventHandler handler = fw::EventHandler::Of(this, &DailyMissionForm::OnMissionChange);
    return {{DBDailyMissionChallengeTimesUpdateEvent::EventId(), handler},
            {DBDailyMissionSwipeEvent::EventId(), handler},
            {DBDailyMissionRefreshEvent::EventId(), handler}};
}

DailyMissionForm::DailyMissionForm() : m_Subscriptions(Handlers()) {}

// Only the base is copied. Copying the subscriptions would leave handlers that call the source
// form, so they are built anew for this object.
DailyMissionForm::DailyMissionForm(const DailyMissionForm& other)
    : FGuiForm(other), m_Subscriptions(Handlers()) {}

DailyMissionForm::~DailyMissionForm() {
    m_Subscriptions.UnsubscribeAll();
    if (m_Sq.IsActive()) m_Sq.Kill(false);
    // The timer's actions hold a raw this, and the timer sits in a shared pointer that others may
    // also hold. Destroying it explicitly stops it from relying on the last reference going away.
    if (m_GameTimer) m_GameTimer->Destroy();
}

void DailyMissionForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Admission = UI->GetController("admission");
    m_RefreshText = At<uikit::TextField>(UI, "refreshTime");
    m_MissionList = At<uikit::ListView>(UI, "list");
    // Installed before RefreshList first sets an item count, since the cells get their content
    // from this callback.
    if (m_MissionList != nullptr)
        m_MissionList->SetItemRenderer([this](int index, uikit::GObject* item) { RenderItem(index, item); });
    if (auto* title = At<uikit::Loader>(UI, "title"))
        title->SetIcon(CommonUtilityUI::GetLocalizationImgUrl("dailym_img_zhangjie"));
}

void DailyMissionForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    m_Subscriptions.SubscribeAll();
    // The rows come before PlayEntryAni, which works on the list's cells.
    RefreshList();
    StartCountdown();
    PlayEntryAni();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10071, "1", "Int_主界面_冒险");
}

void DailyMissionForm::OnClose(bool isShutdown, const std::any& userData) {
    // The same test as in OnOpen: a preloaded form never subscribed or started a timer there.
    if (!IsPreLoadUI) {
        m_Subscriptions.UnsubscribeAll();
        if (m_GameTimer) {
            m_GameTimer->Destroy();
            // Clearing the pointer makes the next StartCountdown create a new timer instead of
            // restarting the destroyed one.
            m_GameTimer.reset();
        }
        if (m_Sq.IsActive()) m_Sq.Kill(true);
    }
    FGuiForm::OnClose(isShutdown, userData);
}

void DailyMissionForm::RefreshList() {
    // The rows are replaced before the count is set, because RenderItem looks them up by index.
    m_VODailyMissionInfos = DailyMissionManager::Instance().GetDailyMissionInfoList();
    if (m_MissionList != nullptr) m_MissionList->SetItemCount(static_cast<int>(m_VODailyMissionInfos.size()));
}

void DailyMissionForm::RenderItem(int index, uikit::GObject* item) {
    if (item == nullptr || index < 0 || static_cast<size_t>(index) >= m_VODailyMissionInfos.size()) return;
    const VODailyMissionInfo& v = m_VODailyMissionInfos[static_cast<size_t>(index)];
    item->SetName("Item_" + std::to_string(index));
    auto* click = At<uikit::Button>(item->AsCom(), "click");
    if (click == nullptr) return;
    click->SetData(index);
    // The click keeps the index, not the row, so OnItemClick resolves it against the rows held at
    // the time of the click.
    click->SetClick([this, index] { OnItemClick(index); });
    uikit::GComponent* com = At<uikit::GComponent>(click, "com");
    if (com == nullptr) return;
    SetPage(com, "state", v.State);
    if (auto* dot = At<uikit::GObject>(com, "red.effect")) dot->SetVisible(HasRedDot(v));
    // The title is keyed by ID and the description by Type: ID 3 with Type 2 gives
    // "text_Dailycopy_title_3" and "text_Dailycopy_title_describe2".
    SetText(com, "title", LocalizedText("text_Dailycopy_title_" + std::to_string(v.ID)));
    SetText(com, "describe", LocalizedText("text_Dailycopy_title_describe" + std::to_string(v.Type)));
    if (v.State == 2)
        SetText(com, "condition", LocalizedText("text_main_prompt_unlock"));
    else if (v.State == 0)
        SetText(com, "condition", LocalizedText("text_Dailycopy_Unlock", v.UnlockStageStr));
    if (auto* icon = At<uikit::Loader>(com, "icon")) icon->SetIcon(v.ItemIcon);
    if (auto* zhibiao = At<uikit::Loader>(com, "zhibiao")) zhibiao->SetIcon(v.ZhibiaoIcon);
    // Alternates the background by row: indices 0, 1, 2 give pages 0, 1, 0.
    SetPage(com, "bg", index % 2);
    if (auto* rewards = At<uikit::ListView>(com, "list")) {
        // The renderer outlives this call, and RefreshList can replace the rows meanwhile. It
        // therefore owns a copy of the rewards; capturing v by reference would dangle.
        const std::vector<VOUIItemInfo> cells = v.RewardList;
        rewards->SetItemRenderer([cells](int i, uikit::GObject* entry) {
            if (entry == nullptr || i < 0 || static_cast<size_t>(i) >= cells.size()) return;
            entry->SetData(cells[static_cast<size_t>(i)]);
            if (PropItem* cell = PropItem::On(entry))
                cell->Refresh(cells[static_cast<size_t>(i)], nullptr, 0);
        });
        rewards->SetItemCount(static_cast<int>(cells.size()));
        rewards->ResizeToFit();
    }
}

void DailyMissionForm::OnItemClick(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_VODailyMissionInfos.size()) return;
    // A copy, so the row stays valid even if the list is refreshed while the other form is being
    // opened.
    const VODailyMissionInfo v = m_VODailyMissionInfos[static_cast<size_t>(index)];
    if (v.State != 1) return;
    PlayFormSound(SoundClick);
    if (v.Type == static_cast<int>(DailyMissionType::ROADOFTRIAL)) {
        // The trial land returns here, so it receives no row data and leaves "CurrentBattleMode"
        // untouched.
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::TrialLandForm);
        return;
    }
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::DailyMissionDetailsForm, std::any(v));
    // The mode is stored by name. The mission type's number is cast straight to BattleModeEnum, so
    // the two numberings must agree for the dungeons that get here.
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode())
        nodes->SetData("CurrentBattleMode",
                       fw::Variable(engine::EnumName(static_cast<BattleModeEnum>(v.Type))));
}

void DailyMissionForm::StartCountdown() {
    if (m_GameTimer) {
        m_GameTimer->Restart();
        return;
    }
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (timers == nullptr) return;
    m_GameTimer = timers->CreateTimer();
    m_GameTimer->IntervalTime = 1;
    m_GameTimer->Times = -1;
    // The start action writes the text as well, so the field doesn't wait for the first interval
    // to be filled.
    m_GameTimer->OnStartAction += [this](GameTimer&, const std::any&) { RefreshTime(); };
    m_GameTimer->OnIntervalAction += [this](GameTimer&, const std::any&) { RefreshTime(); };
    m_GameTimer->Start();
}

void DailyMissionForm::RefreshTime() {
    DateTimeComponent* clock = GameEntry::DateTime();
    // Without the text field or the clock the tick does nothing and the old text stays.
    if (m_RefreshText == nullptr || clock == nullptr) return;
    m_RefreshText->SetText(LocalizedText("text_shop_1_refresh",
                                         TextUtility::GetRefreshTimeing3(clock->GetRefreshTimeCountDown())));
}

void DailyMissionForm::PlayEntryAni() {
    PlayCellsEntry(m_Sq, m_MissionList, m_Admission, CellTween, CellPause);
}

// The cast is unchecked, so an event added to Handlers must derive from DBResponseEvent. A failed
// response keeps the current rows; other results reload them without replaying the entrance or
// touching the countdown.
void DailyMissionForm::OnMissionChange(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBResponseEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE) return;
    RefreshList();
}

} // namespace game
