/*
 * Shows granted rewards and carries out the two offers that add to them. OnOpen takes the data,
 * Refresh picks one of the two panels from PanelStatu, and the panel fills its cells hidden and
 * uncovers them through a tween sequence whose last step sets m_IsAniOver, the flag OnCloseClick
 * waits for. A paid offer grants its items, appends marked copies to the same data, sets
 * PanelStatu to 0 and refreshes on the plain panel. Deferred callbacks hold a weak reference to
 * m_Alive and do nothing once their owner is destroyed.
 */
#include "game/shop/CommonGetRewardForm.h"

#include <string>
#include <utility>

#include "framework/EventHandler.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/UIEffectComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdOffer.h"
#include "game/shop/VipManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/RewardItemList.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {} // namespace

// ---- Panel ----

CommonGetRewardPanel::CommonGetRewardPanel() = default;

CommonGetRewardPanel::~CommonGetRewardPanel() {
    *m_Alive = false;
    // Killed by hand because m_Alive expires only when the members are destroyed, after this body.
    StopReveal();
}

// A missing child leaves its pointer null, and the later methods test for that. Run it once per
// panel, since a second run would add the same transitions to m_OpenAnis again.
void CommonGetRewardPanel::OnInit(uikit::GComponent* root) {
    if (root == nullptr) return;
    if (uikit::Transition* ani = root->GetTransition("OpenAni")) m_OpenAnis.push_back(ani);
    m_Window = root->ComponentByPath("window");
    if (m_Window == nullptr) return;
    if (uikit::Transition* ani = m_Window->GetTransition("OpenAni")) m_OpenAnis.push_back(ani);
    if (auto* title = dynamic_cast<uikit::TextField*>(m_Window->ChildByPath("TipsTitle.TitleText")))
        title->SetText(LocalizedText("text_getreward_title"));
    if (auto* graph = dynamic_cast<uikit::GGraph*>(m_Window->Child("effect")))
        if (UIEffectComponent* effects = GameEntry::UIEffect())
            effects->ShowUIEffect(WindowEffectId, *graph, nullptr);
    m_Tips = dynamic_cast<uikit::TextField*>(m_Window->Child("tips"));
    if (m_Tips != nullptr) m_Tips->SetText(LocalizedText("text_battle_2_continue"));
    m_ItemList = dynamic_cast<uikit::ListView*>(m_Window->Child("itemList"));
}

void CommonGetRewardPanel::PlayOpenAnis() {
    for (uikit::Transition* ani : m_OpenAnis)
        ani->Play();
}

void CommonGetRewardPanel::StopReveal() {
    if (m_Sequence.IsActive()) m_Sequence.Kill();
    m_Sequence = tween::Sequence();
}

// Works on copies of the lists, so entries appended to the form's data later show up only with the
// next refresh.
void CommonGetRewardPanel::Refresh(const CommonGetRewardFormData& data, bool doubleAni) {
    m_IsAniOver = false;
    if (m_Tips != nullptr) m_Tips->SetVisible(false);
    m_OriginInfos = data.OriginUIItemInfos;
    if (data.NewUIItemInfos.empty())
        m_NewInfos.reset();
    else
        m_NewInfos = data.NewUIItemInfos;
    m_Cells.clear();
    if (m_ItemList != nullptr) {
        m_ItemList->SetItemRenderer(nullptr);
        m_ItemList->SetItemCount(static_cast<int>(m_OriginInfos.size()));
        for (int i = 0; i < m_ItemList->ItemCount(); ++i) {
            PropItem* cell = RewardItemList::CellOf(m_ItemList->ChildAt(i));
            // A null cell is stored too, which keeps m_Cells and m_OriginInfos on the same index;
            // ShowItems relies on that when it reads PropSituation.
            m_Cells.push_back(cell);
            if (cell == nullptr) continue;
            cell->Component()->SetVisible(false);
            const size_t at = static_cast<size_t>(i);
            // The new list may be shorter: with five entries and three new ones, cells 3 and 4 are
            // refreshed with a null newInfo.
            const VOUIItemInfo* newInfo =
                m_NewInfos && at < m_NewInfos->size() ? &(*m_NewInfos)[at] : nullptr;
            cell->Refresh(m_OriginInfos[at], newInfo, m_OriginInfos[at].PropSituation);
        }
    }
    ShowItems(doubleAni);
}

// Builds the reveal as one sequence: a delay, then for each animated cell a call that shows it
// enlarged and a tween that shrinks it to normal size, with finish at the end. Five animated cells
// take about 0.2 + 5 * 0.1 = 0.7 seconds before the form can be closed by its buttons.
void CommonGetRewardPanel::ShowItems(bool doubleAni) {
    StopReveal();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    std::vector<PropItem*> cells = m_Cells;
    std::weak_ptr<bool> alive = m_Alive;
    auto finish = [this, alive, cells] {
        if (alive.expired()) return;
        for (PropItem* cell : cells)
            if (cell != nullptr) cell->PlayEffect();
        m_IsAniOver = true;
        if (m_Tips != nullptr) m_Tips->SetVisible(true);
    };
    // Without a tween manager nothing would run finish later and OnCloseClick would keep refusing,
    // so the cells are shown and finish is called at once.
    if (tweens == nullptr) {
        for (PropItem* cell : cells)
            if (cell != nullptr) cell->Component()->SetVisible(true);
        finish();
        return;
    }
    m_Sequence = tweens->NewSequence();
    m_Sequence.Clock(tween::Clock::Unscaled);
    m_Sequence.Delay(RevealDelay);
    if (m_Window != nullptr) {
        // The reveal dies with the window, without its callbacks.
        m_Window->MarkTweened();
        m_Sequence.Target(tween::TargetKey::Of(static_cast<const uikit::GObject*>(m_Window)));
    }
    uikit::ListView* list = m_ItemList;
    for (size_t i = 0; i < cells.size(); ++i) {
        PropItem* cell = cells[i];
        if (cell == nullptr) continue;
        const int index = static_cast<int>(i);
        const bool scroll = index % ScrollEvery == 0;
        // After an offer the old entries are shown at once and only the marked copies join the
        // sequence. With three old entries and three copies, cells 0 to 2 appear immediately and
        // cells 3 to 5 one after another. Scroll steps fall on indices 0, 11, 22 and so on.
        if (doubleAni && m_OriginInfos[i].PropSituation != CommonGetRewardForm::AddedSituation) {
            if (scroll && list != nullptr) list->ScrollTo(index);
            cell->Component()->SetVisible(true);
            continue;
        }
        uikit::GComponent* com = cell->Component();
        m_Sequence.AppendCall([alive, list, com, index, scroll] {
            if (alive.expired()) return;
            if (scroll && list != nullptr) list->ScrollTo(index);
            com->SetScale(RevealScale, RevealScale);
            com->SetVisible(true);
            PlayFormSound(RevealSound);
        });
        m_Sequence.Append(uikit::UITween::Scale(*com, engine::Vector2(1.f, 1.f), RevealScaleTime));
    }
    m_Sequence.AppendCall(finish);
}

// ---- Form ----

CommonGetRewardForm::CommonGetRewardForm() = default;
// Copies the base only. The panels cannot be copied, and m_CurPanel has to point at this object's
// own m_NormalPanel, which its member initializer ensures; the subscription flag and m_Alive start
// afresh as well.
CommonGetRewardForm::CommonGetRewardForm(const CommonGetRewardForm& other) : FGuiForm(other) {}
CommonGetRewardForm::~CommonGetRewardForm() {
    *m_Alive = false;
}

void CommonGetRewardForm::InitOfferButton(uikit::Button* button, const char* titleKey,
                                          void (CommonGetRewardForm::*click)()) {
    if (button == nullptr) return;
    if (auto* title = dynamic_cast<uikit::TextField*>(button->ChildByPath("title.title")))
        title->SetText(LocalizedText(titleKey));
    button->SetClick([this, click] { (this->*click)(); });
    if (auto* effect = dynamic_cast<uikit::GGraph*>(button->Child("effect")))
        UIExtension::AddFlowLightEffect(*effect, 0.f);
}

void CommonGetRewardForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    if (auto* bg = dynamic_cast<uikit::Button*>(UI->Child("bg"))) bg->SetClick([this] { OnCloseClick(); });
    // Both panels are prepared up front because an offer switches from one to the other while the
    // form is open.
    m_NormalPanel.OnInit(UI->ComponentByPath("normal"));
    m_DoublePanel.OnInit(UI->ComponentByPath("double"));
    m_DoubleCtrl = UI->GetController("double");
    m_DoubleBtn = dynamic_cast<uikit::Button*>(UI->ChildByPath("double.window.double"));
    InitOfferButton(m_DoubleBtn, "text_Activity_Doublecollection", &CommonGetRewardForm::OnDoubleClick);
    m_ExtraBtn = dynamic_cast<uikit::Button*>(UI->ChildByPath("double.window.extra"));
    InitOfferButton(m_ExtraBtn, "text_shop_1_Extrareward", &CommonGetRewardForm::OnExtraClick);
    if (uikit::GComponent* window = UI->ComponentByPath("double.window"))
        m_StatuCtrl = window->GetController("statu");
    if (auto* receive = dynamic_cast<uikit::Button*>(UI->ChildByPath("double.window.receive"))) {
        receive->SetTitle(LocalizedText("text_hangup_receive"));
        receive->SetClick([this] { OnCloseClick(); });
    }
    m_ExtraNumText = dynamic_cast<uikit::TextField*>(UI->ChildByPath("double.window.extranum"));
}

void CommonGetRewardForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowStaticMask(false);
    // A shared pointer is kept, so its owner sees the changes an offer makes; a plain value is
    // copied. Anything else yields empty data, which keeps m_Data non-null for the code that
    // dereferences it unchecked.
    if (const auto* shared = std::any_cast<std::shared_ptr<CommonGetRewardFormData>>(&userData);
        shared != nullptr && *shared != nullptr)
        m_Data = *shared;
    else if (const auto* value = std::any_cast<CommonGetRewardFormData>(&userData))
        m_Data = std::make_shared<CommonGetRewardFormData>(*value);
    else
        m_Data = std::make_shared<CommonGetRewardFormData>();
    PlayFormSound(OpenSound);
    // Has to come before the animations, as it chooses the m_CurPanel they are played on.
    Refresh(false);
    m_CurPanel->PlayOpenAnis();
    if (!m_Subscribed) {
        SubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                           fw::EventHandler::Of(this, &CommonGetRewardForm::OnAdsLoaded));
        m_Subscribed = true;
    }
    CheckGuide();
}

void CommonGetRewardForm::OnClose(bool isShutdown, const std::any& userData) {
    if (!isShutdown && !IsPreLoadUI) {
        // A local copy of the function stays alive even if the callback replaces or clears the one
        // in m_Data.
        std::function<void()> callBack = m_Data ? m_Data->CallBack : nullptr;
        if (callBack) callBack();
        VipManager::Instance().ShowVipLevelUpTips();
    }
    if (m_Subscribed) {
        UnsubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                             fw::EventHandler::Of(this, &CommonGetRewardForm::OnAdsLoaded));
        m_Subscribed = false;
    }
    // Both are stopped because an offer can be taken while the offer panel is still revealing,
    // which leaves a sequence on each panel.
    m_NormalPanel.StopReveal();
    m_DoublePanel.StopReveal();
    FGuiForm::OnClose(isShutdown, userData);
}

void CommonGetRewardForm::Refresh(bool doubleAni) {
    const int statu = m_Data->PanelStatu;
    if (m_DoubleCtrl != nullptr) m_DoubleCtrl->SetSelectedIndex(statu != 0 ? 1 : 0);
    if (m_StatuCtrl != nullptr) m_StatuCtrl->SetSelectedIndex(statu == 1 ? 1 : 0);
    m_CurPanel = statu != 0 ? &m_DoublePanel : &m_NormalPanel;
    m_CurPanel->Refresh(*m_Data, doubleAni);
    // The number counts up as ExtraNum falls: with an ExtraMax of 5 and an ExtraNum of 2 the text
    // gets 3/5.
    if (m_ExtraNumText != nullptr)
        m_ExtraNumText->SetText(LocalizedText(
            "text_shop_1_hint4", std::to_string(CommonGetRewardFormData::ExtraMax - m_Data->ExtraNum) + "/" +
                                     std::to_string(CommonGetRewardFormData::ExtraMax)));
    SetButtonStates();
}

int CommonGetRewardForm::ButtonPage(const uikit::Button* button) {
    const uikit::Controller* ctrl = button != nullptr ? button->ControllerAt(0) : nullptr;
    return ctrl != nullptr ? ctrl->SelectedIndex() : -1;
}

bool CommonGetRewardForm::NoAdsShown(const uikit::Button* button) {
    const uikit::GObject* noAds = button != nullptr ? button->FindByPath("title.noAds") : nullptr;
    return noAds != nullptr && noAds->Visible();
}

std::string CommonGetRewardForm::ExtraNumText() const {
    return m_ExtraNumText != nullptr ? m_ExtraNumText->Text() : std::string();
}

// The exhausted state wins over the advertisement state and leaves the title.noAds mark as it was.
void CommonGetRewardForm::SetButtonState(uikit::Button* button, bool noneLeft) {
    if (button == nullptr) return;
    uikit::Controller* ctrl = button->ControllerAt(0);
    if (noneLeft) {
        if (ctrl != nullptr) ctrl->SetSelectedIndex(PageNone);
        return;
    }
    const AdOffer offer = AdOffer::Current();
    if (ctrl != nullptr) ctrl->SetSelectedIndex(offer.page);
    if (uikit::GObject* noAds = button->FindByPath("title.noAds")) noAds->SetVisible(offer.noAds);
}

void CommonGetRewardForm::SetButtonStates() {
    SetButtonState(m_ExtraBtn, m_Data->ExtraNum < 1);
    SetButtonState(m_DoubleBtn, false);
}

void CommonGetRewardForm::OnAdsLoaded(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    SetButtonStates();
}

// The page the button shows at the click decides the payment, so the player pays in the way that
// was offered. The callback holds m_Alive weakly: a shared reference would keep the token alive
// and hide that the form, which grant uses, is gone.
void CommonGetRewardForm::PayThenRun(uikit::Button* button, std::function<void()> grant) {
    std::weak_ptr<bool> alive = m_Alive;
    AdOffer::Pay(ButtonPage(button) == PageTicket, m_Data->RewardSource, AdPosition, [alive, grant] {
        if (!alive.expired()) grant();
    });
}

void CommonGetRewardForm::OnDoubleClick() {
    PayThenRun(m_DoubleBtn, [this] { Doubling(); });
}

void CommonGetRewardForm::OnExtraClick() {
    if (m_Data->ExtraNum <= 0) return;
    PayThenRun(m_ExtraBtn, [this] { ExtraReward(); });
}

void CommonGetRewardForm::Doubling() {
    CommonGetRewardFormData& data = *m_Data;
    // The entries to copy are gathered first, because appending to OriginUIItemInfos while looping
    // over it would invalidate the loop. VIP entries are neither granted again nor copied: from A,
    // B (VIP), C come the copies A and C, and the list becomes A, B, C, A, C.
    std::vector<VOUIItemInfo> taken;
    for (const VOUIItemInfo& info : data.OriginUIItemInfos)
        if (!info.IsVip) taken.push_back(info);
    ItemManager::Instance().AddItemList(taken, data.RewardSource, true);
    for (VOUIItemInfo copy : taken) {
        copy.PropSituation = AddedSituation;
        data.OriginUIItemInfos.push_back(std::move(copy));
    }
    if (!data.NewUIItemInfos.empty()) {
        std::vector<VOUIItemInfo>& news = data.NewUIItemInfos;
        // The count is taken before the loop so that appended copies are not copied again, and
        // each entry is copied out before push_back may move the storage.
        const size_t count = news.size();
        for (size_t i = 0; i < count; ++i) {
            if (news[i].IsVip) continue;
            VOUIItemInfo copy = news[i];
            copy.PropSituation = AddedSituation;
            news.push_back(std::move(copy));
        }
    }
    data.PanelStatu = 0;
    Refresh(true);
}

void CommonGetRewardForm::ExtraReward() {
    CommonGetRewardFormData& data = *m_Data;
    if (!data.ExtraAction) return;
    VOUIItemInfo extra = data.ExtraAction();
    ItemManager::Instance().AddItem(extra.ID, extra.Number(), data.RewardSource);
    extra.PropSituation = AddedSituation;
    data.OriginUIItemInfos.push_back(extra);
    // An empty list means there are no new infos at all; pushing the extra into it would pair it
    // with the first entry, as the panel matches both lists by index.
    if (!data.NewUIItemInfos.empty()) data.NewUIItemInfos.push_back(extra);
    data.PanelStatu = 0;
    Refresh(true);
}

void CommonGetRewardForm::OnCloseClick() {
    // Doubling and the extra switch m_CurPanel and start a new reveal, so the wait begins again
    // after an offer.
    if (!m_CurPanel->IsAniOver()) return;
    Close();
}

} // namespace game
