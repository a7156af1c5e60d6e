/*
 * Both pop-ups look up their child views in OnInit, take their data from the std::any given to
 * OnOpen, and fill a list whose renderer reads m_Data by index, so m_Data is set before the item
 * count. The result pop-up also creates its tween sequence before filling the list, because the
 * renderer appends the pop-in steps to it. Pressing an open button locks both buttons and asks
 * RelicManager for the opening; a failure event or the next OnOpen unlocks them. Event handlers
 * and tween callbacks hold this, so closing and destruction both drop them.
 */
#include "game/relics/ui/RelicPopupForms.h"

#include <memory>
#include <string>

#include "framework/EventHandler.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/relics/RelicManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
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

using childviews::At;
using childviews::SetText;

namespace {

constexpr int SoundClick = 10001;
constexpr int SoundPop = 10101;
constexpr int EffectPanel = 10017;

} // namespace

// ---------------------------------------------------------------- talent form

void RelicTalentInfoForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Panel = At<uikit::GComponent>(UI, "panel");
    if (uikit::GObject* bg = UI->FindChild("bg")) bg->SetClick([this] { CloseBtn(); });
    if (auto* close = At<uikit::GObject>(m_Panel, "close")) close->SetClick([this] { CloseBtn(); });
    m_NumberList = At<uikit::ListView>(m_Panel, "numberList");
    if (m_NumberList != nullptr)
        m_NumberList->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
}

void RelicTalentInfoForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // With IsPreLoadUI set the form stops here, so no data is read and no animation starts.
    if (IsPreLoadUI || UI == nullptr) return;
    const auto* data = std::any_cast<RelicTalentInfoData>(&userData);
    // The relic screens always open it with the hero and the talent; without them it shows nothing.
    if (data == nullptr) return;
    m_Data = RelicManager::Instance().GetRelicTalentPopupInfo(data->RoleId, data->TalentType);
    if (UI->TransitionCount() > 0) UI->TransitionAt(0)->Play();
    // The talent type is the tail of the text keys and of the icon name: 40001 gives
    // text_RelicTalentTitle_40001 and relictalent_40001. A new talent needs resources under those
    // names.
    const std::string type = std::to_string(data->TalentType);
    SetText(m_Panel, "name", LocalizedText("text_RelicTalentTitle_" + type));
    SetText(m_Panel, "talentDescribe", LocalizedText("text_RelicTalentDescription_" + type));
    childviews::SetUrl(m_Panel, "talentIcon", "ui://Ui_RelicWear/relictalent_" + type);
    // The count comes last because OnItemRender indexes AdditionList with what the list passes in,
    // so the count has to match the vector stored above.
    if (m_NumberList != nullptr) m_NumberList->SetItemCount(static_cast<int>(m_Data->AdditionList.size()));
}

void RelicTalentInfoForm::OnItemRender(int index, uikit::GObject* item) {
    if (!m_Data) return;
    const VORelicTalentAddition& step = m_Data->AdditionList[static_cast<size_t>(index)];
    childviews::SetPage(item, step.Achieve ? 1 : 0);
    SetText(item, "number", LocalizedText("text_RelicTalent_quantity", step.TargetNumber));
    // The text key depends on the talent type, so two talents can format the same Addition
    // differently.
    SetText(item, "addition",
            LocalizedText("text_Numericalvalue_" + std::to_string(m_Data->RelicTalentType), step.Addition));
}

void RelicTalentInfoForm::CloseBtn() {
    PlayFormSound(SoundClick);
    Close();
}

// ---------------------------------------------------------------- result pop-up

GameEventSubscriptions::HandlerList RelicGetPopupForm::Handlers() {
    // The handler is bound to this object, which is why both constructors build their own list.
    return {{DBRelicBoxOpenEvent::EventId(), fw::EventHandler::Of(this, &RelicGetPopupForm::OnRelicBoxOpen)}};
}

RelicGetPopupForm::RelicGetPopupForm() : m_Subscriptions(Handlers()) {}

// The subscriptions are rebuilt instead of copied, as copied handlers would call into the other
// form. View pointers and m_Data start empty and are filled by the copy's own OnInit and OnOpen.
RelicGetPopupForm::RelicGetPopupForm(const RelicGetPopupForm& other)
    : FGuiForm(other), m_Subscriptions(Handlers()) {}

// Covers a form destroyed without OnClose: the event handler and the sequence's callbacks capture
// this and must not outlive it.
RelicGetPopupForm::~RelicGetPopupForm() {
    m_Subscriptions.UnsubscribeAll();
    if (m_Sequence.IsActive()) m_Sequence.Kill();
}

void RelicGetPopupForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    if (UI->ChildCount() > 0) UI->ChildAt(0)->SetClick([this] { CloseBtn(); });
    m_Panel = At<uikit::GComponent>(UI, "panel");
    if (m_Panel == nullptr) return;
    m_OpenAnim0 = m_Panel->TransitionAt(0);
    m_OpenAnim1 = m_Panel->TransitionAt(1);
    m_PanelStatus = m_Panel->ControllerCount() > 0 ? m_Panel->ControllerAt(0) : nullptr;
    SetText(m_Panel, "tips", LocalizedText("text_battle_2_continue"));
    m_OpenBtn0 = At<uikit::Button>(m_Panel, "btn_0.openBtn");
    m_OpenBtn1 = At<uikit::Button>(m_Panel, "btn_1.openBtn");
    // The click reads the count from the button's data at click time, so this one handler stays
    // right when RefreshOpenBtn changes the counts. Until an int has been stored there, a click
    // does nothing.
    for (uikit::Button* button : {m_OpenBtn0, m_OpenBtn1})
        if (button != nullptr)
            button->SetClick([this, button] {
                if (const int* count = std::any_cast<int>(&button->Data())) OnOpenBtn(*count);
            });
    m_List = At<uikit::ListView>(m_Panel, "list");
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
    auto* graph = dynamic_cast<uikit::GGraph*>(m_Panel->FindChild("effect"));
    if (UIEffectComponent* effects = GameEntry::UIEffect(); effects != nullptr && graph != nullptr)
        effects->ShowUIEffect(EffectPanel, *graph, nullptr);
}

void RelicGetPopupForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    m_Subscriptions.SubscribeAll();
    // The box panel hands the result over as a record, the relic manager's level-ups as a shared one.
    const auto* data = std::any_cast<VORelicGetPopupInfo>(&userData);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so both
    // types can be tried in turn. The record is copied into m_Data either way, and the form
    // doesn't depend on the sender's object afterwards.
    const auto* shared = std::any_cast<std::shared_ptr<VORelicGetPopupInfo>>(&userData);
    if (data != nullptr) {
        m_Data = *data;
    } else if (shared != nullptr && *shared != nullptr) {
        m_Data = **shared;
    } else {
        // With neither type given, an empty box result keeps m_Data set for the code below.
        m_Data = VORelicGetPopupInfo(0, {}, VORelicGetPopupInfo::BoxOpened);
    }
    // Releases the lock that OnOpenBtn sets and that a successful opening leaves in place.
    SetButtonsTouchable(true);
    // A reveal left from an earlier open is dropped, so its callbacks can't act on the list filled
    // below.
    if (m_Sequence.IsActive()) m_Sequence.Kill();
    const bool levelUp = m_Data->PanelStatus == VORelicGetPopupInfo::LevelledUp;
    // A level-up takes page 2 whatever the number of relics. Otherwise ten relics give page 1, and
    // one or none gives page 0.
    if (m_PanelStatus != nullptr)
        m_PanelStatus->SetSelectedIndex(levelUp ? 2 : m_Data->RelicList.size() > 1 ? 1 : 0);
    SetText(m_Panel, "title.TitleText",
            LocalizedText(levelUp ? "text_equip_Upgradesuccessful" : "text_Activity_hint"));
    for (uikit::Transition* t : {m_OpenAnim0, m_OpenAnim1})
        if (t != nullptr && t->IsPlaying()) t->Stop();
    if (m_OpenAnim0 != nullptr) m_OpenAnim0->Play();
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
        // This has to come before SetItemCount, since OnItemRender appends its steps to the
        // sequence while it is active. The second animation waits for completion, so it follows
        // the last relic's pop.
        m_Sequence = tweens->NewSequence();
        m_Sequence.AppendDelay(RevealDelay);
        m_Sequence.OnComplete([this] {
            if (m_OpenAnim1 != nullptr) m_OpenAnim1->Play();
        });
    }
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_Data->RelicList.size()));
    RefreshOpenBtn();
}

void RelicGetPopupForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    if (m_Sequence.IsActive()) m_Sequence.Kill();
    FGuiForm::OnClose(isShutdown, userData);
}

void RelicGetPopupForm::RefreshOpenBtn() {
    if (!m_Data || m_Panel == nullptr) return;
    const bool several = m_Data->RelicList.size() > 1;
    // The offers follow the size of the last result: after one relic the buttons open 1 or 10
    // boxes, after several 10 or 20.
    const int counts[] = {several ? 10 : 1, several ? 20 : 10};
    const char* names[] = {"btn_0", "btn_1"};
    for (int i = 0; i < 2; ++i) {
        auto* root = At<uikit::GComponent>(m_Panel, names[i]);
        if (root == nullptr) continue;
        auto* key = At<uikit::GComponent>(root, "keyIcon");
        childviews::SetUrl(key, "keyIcon", "ui://Icon_Prop/icon_item_" + std::to_string(m_Data->KeyId));
        SetText(key, "keyNumber", std::to_string(counts[i]));
        // The icon's page shows whether the player holds enough keys for this count. The button
        // itself stays clickable in both cases.
        childviews::SetPage(key, ItemManager::Instance().IsEnoughItem(m_Data->KeyId, counts[i]) ? 1 : 0);
        if (uikit::Button* button = OpenBtn(i)) {
            button->SetTitle(LocalizedText("text_relics_Start1time", counts[i]));
            // This is the number the click handler from OnInit reads back, so it must stay an int.
            button->SetData(counts[i]);
        }
    }
}

// The entry is hidden first and its reveal queued; the relic is still filled in at once, so it is
// complete when it pops in.
void RelicGetPopupForm::OnItemRender(int index, uikit::GObject* item) {
    auto* com = item->AsCom();
    auto* child = com != nullptr && com->ChildCount() > 0 ? com->ChildAt(0)->AsCom() : nullptr;
    if (child == nullptr || !m_Data) return;
    child->SetVisible(false);
    if (m_Sequence.IsActive()) {
        m_Sequence.AppendCall([this, index, child] {
            // With ScrollEvery at 11, the list scrolls at indexes 0, 11, 22 and so on, just before
            // that relic appears.
            if (index % ScrollEvery == 0 && m_List != nullptr) m_List->ScrollTo(index);
            child->SetScale(m_ItemBigScal, m_ItemBigScal);
            child->SetVisible(true);
            PlayFormSound(SoundPop);
        });
        child->MarkTweened();
        // The relic appears at 1.2 and shrinks to 0.88 within PopTime. After the 0.2 s delay each
        // pop takes 0.1 s, so index 3 starts at about 0.5 s.
        m_Sequence.Append(uikit::UITween::Scale(*child, engine::Vector2(m_ItemScal, m_ItemScal), PopTime));
    }
    // The pool is keyed by the child view, so an entry the list reuses keeps its widget and Init
    // runs once per view.
    auto [it, made] = m_ItemPool.try_emplace(child);
    if (made) it->second.Init(child, true);
    it->second.Show(m_Data->RelicList[static_cast<size_t>(index)]);
}

void RelicGetPopupForm::OnOpenBtn(int count) {
    if (!m_Data) return;
    // Both buttons are locked before the request goes out, so a second press can't send another
    // one while the first is pending.
    SetButtonsTouchable(false);
    PlayFormSound(SoundClick);
    RelicManager::Instance().OpenRelicBox(m_Data->KeyId, count);
}

// Failure unlocks the buttons for another try. After any other result they stay locked until
// OnOpen runs again.
void RelicGetPopupForm::OnRelicBoxOpen(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBRelicBoxOpenEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::FAILURE) SetButtonsTouchable(true);
}

void RelicGetPopupForm::SetButtonsTouchable(bool on) {
    for (uikit::Button* button : {m_OpenBtn0, m_OpenBtn1})
        if (button != nullptr) button->SetTouchable(on);
}

void RelicGetPopupForm::CloseBtn() {
    PlayFormSound(SoundClick);
    // Unsubscribing before Close keeps a late box result from reaching a form that is closing.
    // OnClose and the destructor repeat the call, so UnsubscribeAll must tolerate being called
    // again.
    m_Subscriptions.UnsubscribeAll();
    Close();
}

// Returns -1 when the panel has no controller, which keeps that case apart from page 0.
int RelicGetPopupForm::PanelPage() const {
    return m_PanelStatus != nullptr ? m_PanelStatus->SelectedIndex() : -1;
}

} // namespace game
