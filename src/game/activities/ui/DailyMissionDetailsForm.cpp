/*
 * Drives the stage list of one daily dungeon from a copied view record. Opening stores the view,
 * subscribes to the database events, renders the cells and then animates them; the events fetch a
 * new view or redraw the current one. Each cell's buttons lead either to the battle preparation
 * form or through an advertisement or ticket to the sweep, whose outcome comes back as an event.
 * Energy is checked before either road, but only the sweep takes it here.
 */
#include "game/activities/ui/DailyMissionDetailsForm.h"

#include <memory>
#include <string_view>
#include <vector>

#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/ui/CellsEntryAnimation.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/WebUtility.h"
#include "game/data/BattleModeEnum.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/events/DBDailyMissionChallengeTimesUpdateEvent.h"
#include "game/database/events/DBDailyMissionRefreshEvent.h"
#include "game/database/events/DBDailyMissionSwipeEvent.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/UITween.h"

namespace game {

namespace {

constexpr int SoundChallenge = 90102;
constexpr int SoundFightAgain = 90103;
constexpr int SoundAdSweep = 90104;
constexpr int SoundClose = 90105;
// Cells start 0.05 apart but move for 0.25, so they overlap. After the initial 0.1 delay, the
// fifth cell starts at 0.3 and arrives at 0.55, while the admission controller already turns at
// 0.35.
constexpr float CellTween = 0.25f;
constexpr float CellPause = 0.05f;
constexpr int TopLayer = 1;

// Indexes of the pages of a cell's "state" controller; they must match the page order in the UI
// package. Page 3 is not set by this form.
constexpr int PageOpen = 0;
constexpr int PageSweepUnpaid = 1;
constexpr int PageSweep = 2;
constexpr int PageLocked = 4;
constexpr int PageSpent = 5;
constexpr int PageWon = 6;

// Gives null for a missing parent, a missing child or a child of another type, so each caller
// tests the result and a changed layout loses a widget instead of crashing.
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

// The same figure labels the buttons and is given back for a refused sweep; it is 0 while there is
// no energy row.
int DailyCost() {
    const DRBattleEnergy* row = BattleEnergyManager::Instance().DrEnergy();
    return row != nullptr ? row->Dailycostconsumption() : 0;
}

// Makes the button touchable again unless it has gone with its cell.
std::function<void()> Release(uikit::Button* button) {
    // The advertisement can end long after the tap, when the cell may be destroyed. The raw
    // pointer is therefore used only while its life token has not expired.
    return [button, alive = button->LifeToken()] {
        if (!alive.expired()) button->SetTouchable(true);
    };
}

// The renderer owns a copy of the rewards, because the list can call it after the caller's stage
// record is gone.
void RenderRewards(uikit::ListView* list, const std::vector<VOUIItemInfo>& rewards) {
    if (list == nullptr) return;
    list->SetItemRenderer([rewards](int i, uikit::GObject* entry) {
        if (entry == nullptr || i < 0 || static_cast<size_t>(i) >= rewards.size()) return;
        if (PropItem* cell = PropItem::On(entry)) cell->Refresh(rewards[static_cast<size_t>(i)], nullptr, 0);
    });
    // The count comes after the renderer, so that cells created for it are filled by the new
    // renderer and not by an earlier one.
    list->SetItemCount(static_cast<int>(rewards.size()));
}

} // namespace

// The handlers are bound to this very object, which is why each constructor builds its own list.
GameEventSubscriptions::HandlerList DailyMissionDetailsForm::Handlers() {
    return {
        {DBDailyMissionRefreshEvent::EventId(),
         fw::EventHandler::Of(this, &DailyMissionDetailsForm::OnRefresh)},
        {DBDailyMissionChallengeTimesUpdateEvent::EventId(),
         fw::EventHandler::Of(this, &DailyMissionDetailsForm::OnChallengeTimes)},
        {DBItemUpdateEvent::EventId(), fw::EventHandler::Of(this, &DailyMissionDetailsForm::OnItemUpdate)},
        {DBDailyMissionSwipeEvent::EventId(), fw::EventHandler::Of(this, &DailyMissionDetailsForm::OnSwipe)}};
}

DailyMissionDetailsForm::DailyMissionDetailsForm() : m_Subscriptions(Handlers()) {}

// Copying the other form's subscriptions would send events to that form. The view, the widget
// pointers and the sequence are not copied either and keep their defaults.
DailyMissionDetailsForm::DailyMissionDetailsForm(const DailyMissionDetailsForm& other)
    : FGuiForm(other), m_Subscriptions(Handlers()) {}

// The steps of the entry sequence hold references to m_List and m_Admission, so the sequence must
// not outlive the form, even if OnClose never ran.
DailyMissionDetailsForm::~DailyMissionDetailsForm() {
    m_Subscriptions.UnsubscribeAll();
    if (m_Sq.IsActive()) m_Sq.Kill(false);
}

std::string DailyMissionDetailsForm::SweepName(int type) {
    switch (type) {
    case 0:
        return "关卡模式扫荡";
    case 1:
        return "蜘蛛领地扫荡";
    case 2:
        return "剧情模式扫荡";
    case 3:
        return "阵地防御扫荡";
    case 4:
        return "逃亡模式扫荡";
    default:
        return {};
    }
}

void DailyMissionDetailsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    // Widgets are looked up once and kept. Any of them may be null, and later code tests each
    // before use.
    m_Admission = UI->GetController("admission");
    m_IsHideTime = UI->GetController("isHideTime");
    m_Icon = At<uikit::Loader>(UI, "icon");
    m_MainTitle = At<uikit::Loader>(UI, "mainTitle");
    m_TimesText = At<uikit::TextField>(UI, "times");
    m_TimesNumber = At<uikit::TextField>(UI, "timesNumber");
    m_List = At<uikit::ListView>(UI, "list");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { RenderItem(index, item); });
    for (const char* close : {"close", "return"})
        if (auto* obj = At<uikit::GObject>(UI, close))
            obj->SetClick([this] {
                PlayFormSound(SoundClose);
                Close();
            });
    SetText(UI, "return.BtnText", LocalizedText("text_role_1_btn_return"));
}

void DailyMissionDetailsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preloaded form must neither listen to events nor render, so it stops before subscribing.
    if (IsPreLoadUI || UI == nullptr) return;
    const auto* view = std::any_cast<VODailyMissionInfo>(&userData);
    if (view == nullptr)
        fw::Log::Warning("DailyMissionDetailsForm: opened without a daily mission; no stages shown.");
    m_Subscriptions.SubscribeAll();
    // Without a view the form falls back to an empty record, whose ID 0 makes OnRefresh ignore its
    // event.
    m_VODailyMissionInfo = view != nullptr ? *view : VODailyMissionInfo{};
    bool anyWon = false;
    for (const VODailyMissionStageInfo& s : m_VODailyMissionInfo.DailyMissionStageInfoList)
        anyWon = anyWon || s.State == 2;
    // Page 1 is chosen as soon as a single stage is won, page 0 while none is.
    if (m_IsHideTime != nullptr) m_IsHideTime->SetSelectedIndex(anyWon ? 1 : 0);
    // The cells must exist before the animation, which hides and moves the ones the list holds at
    // that moment.
    Refresh();
    PlayEntryAni();
    // Only types 1, 3 and 4 have a guide marker; for other types no event is sent.
    const char* marker = nullptr;
    switch (m_VODailyMissionInfo.Type) {
    case 4:
        marker = "Int_钞票副本_冒险界面_钞票副本";
        break;
    case 3:
        marker = "Int_经验副本_冒险界面_经验副本";
        break;
    case 1:
        marker = "Int_突破副本_冒险界面_突破副本";
        break;
    default:
        break;
    }
    if (ISDKCalls* sdk = GameEntry::SDKCalls(); sdk != nullptr && marker != nullptr)
        sdk->GuideEvent(10072, "1", marker);
    if (m_List != nullptr && m_CurrentSweep >= 0) m_List->ScrollTo(m_CurrentSweep);
}

void DailyMissionDetailsForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    if (m_Sq.IsActive()) m_Sq.Kill(true);
    FGuiForm::OnClose(isShutdown, userData);
}

// Draws everything from the stored view without fetching it, so handlers that need new data
// replace the view first. The dungeon's ID selects the pictures: ID 2 takes "Levell_bg_changjing2"
// and "Level_img_kulou_2".
void DailyMissionDetailsForm::Refresh() {
    const int id = m_VODailyMissionInfo.ID;
    if (m_Icon != nullptr)
        m_Icon->SetIcon(DataTableUtility::UiItemUrl("Ui_DailyMissionDetails",
                                                    "Levell_bg_changjing" + std::to_string(id)));
    if (m_MainTitle != nullptr)
        m_MainTitle->SetIcon(
            CommonUtilityUI::GetLocalizationImgUrl(fw::Text::Format("Level_img_kulou_{0}", id)));
    if (m_TimesText != nullptr) m_TimesText->SetText(LocalizedText("text_Dailycopy_Numberofsweeps"));
    if (m_TimesNumber != nullptr) m_TimesNumber->SetText(std::to_string(m_VODailyMissionInfo.SweepTimes));
    if (m_List != nullptr)
        m_List->SetItemCount(static_cast<int>(m_VODailyMissionInfo.DailyMissionStageInfoList.size()));
}

// The index must be valid; RenderItem checks it. With sweeps left, stage states 2, 2, 1, 0 give
// the pages 6, 2, 0, 4, so only the last won stage offers the sweep. With none left they give 5,
// 5, 0, 4.
int DailyMissionDetailsForm::StagePage(int index) const {
    const auto& stages = m_VODailyMissionInfo.DailyMissionStageInfoList;
    const VODailyMissionStageInfo& s = stages[static_cast<size_t>(index)];
    if (s.State == 0) return PageLocked;
    if (s.State == 1) return PageOpen;
    if (m_VODailyMissionInfo.SweepTimes <= 0) return PageSpent;
    const bool nextWon =
        static_cast<size_t>(index) + 1 < stages.size() && stages[static_cast<size_t>(index) + 1].State == 2;
    return nextWon ? PageWon : PageSweep;
}

void DailyMissionDetailsForm::RenderItem(int index, uikit::GObject* item) {
    uikit::GComponent* cell = item != nullptr ? item->AsCom() : nullptr;
    const auto& stages = m_VODailyMissionInfo.DailyMissionStageInfoList;
    if (cell == nullptr || index < 0 || static_cast<size_t>(index) >= stages.size()) return;
    // A copy, since the click handlers below keep the stage while events may replace the whole
    // view.
    const VODailyMissionStageInfo stage = stages[static_cast<size_t>(index)];
    cell->SetName("Item_" + std::to_string(index));
    SetText(cell, "difficultyTxt", LocalizedText("text_Dailycopy_Difficulty" + std::to_string(index + 1)));
    SetText(cell, "recommend", LocalizedText("荐"));
    // The stage's unlock condition is a localization key of the stage table.
    SetText(cell, "condition",
            LocalizedText("text_Dailycopy_Unlock",
                          "[color=#ffb400]" + LocalizedText(stage.UnlockStageStr) + "[/color]"));
    if (auto* stars = At<uikit::ListView>(cell, "difficultylList")) stars->SetItemCount(index + 1);

    // Not final yet: the payment test further down can turn the sweep page into the unpaid one.
    int page = StagePage(index);
    SetPage(cell, "bg", index % 2);

    const int cost = DailyCost();
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    // Short energy only colours the cost: with 8 energy and a cost of 10 the 10 turns red. The
    // button still works, and the tap opens the energy form.
    const std::string energyText = energy.GetCurrentEnergyNum() < cost
                                       ? "X [color=#BD253E]" + std::to_string(cost) + "[/color]"
                                       : "X " + std::to_string(cost);
    if (auto* sweep = At<uikit::Button>(cell, "sweep")) {
        sweep->SetTitle(LocalizedText("text_Dailycopy_challenge"));
        sweep->SetData(stage);
        sweep->SetClick([this, stage] { OnFightAgain(stage); });
        SetText(sweep, "EnergyNum", energyText);
    }
    auto* adSweep = At<uikit::Button>(cell, "adSweep");
    if (adSweep != nullptr) {
        if (auto* effect = At<uikit::GGraph>(adSweep, "effect"))
            UIExtension::AddFlowLightEffect(*effect, 0.f);
        adSweep->SetTitle(LocalizedText("text_Dailycopy_Mopup"));
        adSweep->SetData(stage);
        // Hidden on each render and shown again below only for a purchase, so a reused cell does
        // not keep an old mark.
        if (auto* noAds = At<uikit::GObject>(adSweep, "noAds")) noAds->SetVisible(false);
        adSweep->SetClick([this, adSweep, stage] { OnAdSweep(adSweep, stage); });
        SetText(adSweep, "EnergyNum", energyText);
    }
    if (auto* challenge = At<uikit::Button>(cell, "challenge")) {
        challenge->SetTitle(LocalizedText("text_Dailycopy_challenge"));
        challenge->SetData(stage);
        challenge->SetClick([this, stage] { OnChallenge(stage); });
        SetText(challenge, "EnergyNum", energyText);
    }
    RenderRewards(At<uikit::ListView>(cell, "list"), stage.StageRewards);

    // The purchase is tested first, then the tickets. Page 0 of the button's first controller
    // stands for the purchase or an advertisement, page 1 for a ticket. Only a player with neither
    // purchase nor ticket can fall to the unpaid page, when the energy is short or no video is
    // ready.
    if (page == PageSweep && adSweep != nullptr) {
        uikit::Controller* pay = adSweep->ControllerAt(0);
        if (PermanentManager::Instance().HasBuy()) {
            if (pay != nullptr) pay->SetSelectedIndex(0);
            if (auto* noAds = At<uikit::GObject>(adSweep, "noAds")) noAds->SetVisible(true);
        } else if (AdsTicketManager::Instance().GetAdsTicketNum() < 1) {
            if (pay != nullptr) pay->SetSelectedIndex(0);
            const ISDKCalls* sdk = GameEntry::SDKCalls();
            const bool video = sdk != nullptr && sdk->HasRewardedVideo();
            if (!energy.IsEnoughEnergy(stage.StageMode) || !video) page = PageSweepUnpaid;
        } else if (pay != nullptr) {
            pay->SetSelectedIndex(1);
        }
    }
    // Set last, once the payment test has settled the page.
    SetPage(cell, "state", page);
    // Locked, spent and unpaid cells do not become the scroll target.
    if (m_CurrentSweep < 0 && (page == PageOpen || page == PageSweep || page == PageWon))
        m_CurrentSweep = index;
}

void DailyMissionDetailsForm::PlayEntryAni() {
    PlayCellsEntry(m_Sq, m_List, m_Admission, CellTween, CellPause);
}

// Only tests the energy and takes none, so it can be called again on the same road.
bool DailyMissionDetailsForm::CheckEnergy(DailyMissionType mode) {
    if (BattleEnergyManager::Instance().IsEnoughEnergy(mode)) return true;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleEnergyForm, std::any(mode));
    return false;
}

void DailyMissionDetailsForm::OpenReadyBattle(const VODailyMissionStageInfo& stage) {
    MenuReadyBattleFormData data;
    data.BattleMode = static_cast<BattleModeEnum>(stage.StageMode);
    data.StageInfo = VOStageInfo(stage);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::MenuReadyBattleForm, std::any(data));
}

// A won stage can be replayed in any order, so there is no check for the next stage as in
// OnChallenge.
void DailyMissionDetailsForm::OnFightAgain(const VODailyMissionStageInfo& stage) {
    PlayFormSound(SoundFightAgain);
    if (CheckEnergy(stage.StageMode)) OpenReadyBattle(stage);
}

void DailyMissionDetailsForm::OnChallenge(const VODailyMissionStageInfo& stage) {
    PlayFormSound(SoundChallenge);
    // Only the first open stage may be challenged: with states 2, 1, 1 the second starts and the
    // third only shows the hint.
    const VODailyMissionStageInfo* first = nullptr;
    for (const VODailyMissionStageInfo& s : m_VODailyMissionInfo.DailyMissionStageInfoList)
        if (s.State == 1) {
            first = &s;
            break;
        }
    // Stages are taken in order.
    if (first == nullptr || first->StageId != stage.StageId) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_Dailycopy_hint"));
        return;
    }
    if (CheckEnergy(stage.StageMode)) OpenReadyBattle(stage);
}

// The road runs from the energy check to a ticket or an advertisement and ends in Sweep. The
// actual energy is taken only there, so an advertisement that fails costs none.
void DailyMissionDetailsForm::OnAdSweep(uikit::Button* button, const VODailyMissionStageInfo& stage) {
    PlayFormSound(SoundAdSweep);
    // Blocks a second tap while the advertisement or the ticket choice is pending, which could
    // otherwise start a second sweep.
    button->SetTouchable(false);
    // Every end of the road below makes the button touchable again: the energy short, the
    // advertisement failed (or never started), the ticket choice closed, the sweep done.
    const std::function<void()> release = Release(button);
    if (!CheckEnergy(stage.StageMode)) {
        release();
        return;
    }
    const std::string name = SweepName(m_VODailyMissionInfo.Type);
    // The callbacks capture values and not the form, and Sweep is static, so an advertisement that
    // ends after the form has closed can still complete its sweep.
    const std::function<void()> sweep = [stage, release] {
        Sweep(stage);
        release();
    };
    const std::function<void()> playAd = [name, sweep, release] {
        ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk == nullptr) {
            release();
            return;
        }
        // Without a network or a video the SDK tells the player itself.
        const bool told = !WebUtility::HasNetwork() || !sdk->HasRewardedVideo();
        // Whether the SDK has already told the player is decided before the call, because network
        // and video can change by the time the callback runs. This keeps a failure from being
        // announced twice.
        sdk->ShowAds(
            [sweep, release, told](bool success, const std::string&) {
                if (success) {
                    sweep();
                    return;
                }
                release();
                if (!told) CommonUtilityUI::FlyUIText(LocalizedText("text_Dailycopy_adfail"));
            },
            name, SweepAdPos);
    };
    AdsTicketManager& tickets = AdsTicketManager::Instance();
    // Players without a ticket, and those with the purchase, go straight to the SDK call.
    // Otherwise the ticket manager receives the three continuations: advertisement, sweep by
    // ticket, and release on closing.
    if (tickets.GetAdsTicketNum() < 1 || PermanentManager::Instance().HasBuy())
        playAd();
    else
        tickets.OpenTicketFormOrJustUse(playAd, sweep, release);
}

// The energy is tested again here because it may have changed during the advertisement. The
// rewards are not handled here; OnSwipe shows them when the sweep event arrives.
void DailyMissionDetailsForm::Sweep(const VODailyMissionStageInfo& stage) {
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    // The energy is taken before anything is granted: short of it, nothing is swept.
    if (!energy.ConsumeEnergySweep()) {
        // Called for its side effect: it opens the energy form if the energy is short.
        CheckEnergy(stage.StageMode);
        return;
    }
    // The refund is the table's daily cost, so it must stay equal to what ConsumeEnergySweep
    // takes.
    if (!DailyMissionManager::Instance().SwipeDailyMissionStage(stage.StageId))
        energy.UpdateEnergy(DailyCost(), "日常本广告扫荡-退还体力");
}

void DailyMissionDetailsForm::OnRefresh(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBResponseEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE) return;
    if (m_VODailyMissionInfo.ID == 0) return; // opened without a dungeon
    // The view is a snapshot and does not follow the manager, so it is fetched again before
    // drawing.
    m_VODailyMissionInfo = DailyMissionManager::Instance().GetDailyMissionInfo(m_VODailyMissionInfo.ID);
    Refresh();
}

void DailyMissionDetailsForm::OnChallengeTimes(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBDailyMissionChallengeTimesUpdateEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) return;
    m_VODailyMissionInfo = DailyMissionManager::Instance().GetDailyMissionInfo(args.DailyMissionID);
    Refresh();
    // The counts are redrawn for each successful update, but the message appears only for a
    // purchase.
    if (args.IsBuy) CommonUtilityUI::FlyUIText(args.Message);
}

// Costs and payment pages are worked out while rendering, so redrawing the same view is enough to
// pick up changed tickets or energy.
void DailyMissionDetailsForm::OnItemUpdate(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBResponseEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE) return;
    Refresh();
}

void DailyMissionDetailsForm::OnSwipe(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBDailyMissionSwipeEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) {
        // A failed sweep leaves the view as it is; an empty message shows nothing.
        if (!args.Message.empty()) CommonUtilityUI::FlyUIText(args.Message, TopLayer);
        return;
    }
    // The reward data is optional, and the counts are refreshed with or without it.
    if (args.GetRewardFormData) CommonUtilityUI::ShowGetReward(args.GetRewardFormData);
    m_VODailyMissionInfo = DailyMissionManager::Instance().GetDailyMissionInfo(args.DailyMissionId);
    Refresh();
}

} // namespace game
