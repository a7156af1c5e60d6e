/*
 * Runs the choice panel and its confirmation from one record, m_Data, which holds the boxes held,
 * the boxes assigned and a counter for each choice. The button handlers change those counters and
 * call Refresh, which writes the record back to the panel and its list. UseBox hands a copy of the
 * record to the confirmation, whose Confirm passes the resulting items to ItemManager.
 * OnSelectBoxExchange then takes the spent boxes off the record and either closes the panel or
 * starts a new round. Init has to run before Open, since it finds the children and sets the
 * renderers.
 */
#include "game/menu/SelectBoxPopup.h"

#include <any>
#include <string>

#include "framework/Log.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/BackpackItem.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

// Yields null both for a missing component and for one without transitions, so callers need a
// single null test before playing.
uikit::Transition* FirstTransition(uikit::GComponent* com) {
    return com != nullptr && com->TransitionCount() > 0 ? com->TransitionAt(0) : nullptr;
}

// The pooled item cell of a list entry's reward button, made on first use without a select-box action.
BackpackItem& PooledCell(std::map<uikit::GObject*, std::unique_ptr<BackpackItem>>& pool,
                         uikit::GObject* button) {
    // Indexing the map inserts an empty pointer the first time a button is seen. A button rendered
    // again for another index gets the same cell with new contents.
    std::unique_ptr<BackpackItem>& cell = pool[button];
    if (!cell) {
        cell = std::make_unique<BackpackItem>();
        cell->Init(button != nullptr ? button->AsCom() : nullptr, {});
    }
    return *cell;
}

} // namespace

// ---- The pop-in ----

ListPopIn::~ListPopIn() {
    // The queued calls hold raw entry pointers, so the sequence must not outlive its owner.
    Stop();
}

// Stopping first drops a run still in progress. Without a tween manager m_Sequence stays empty,
// and entries then appear at once with no animation.
void ListPopIn::Start(float delay) {
    Stop();
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
        m_Sequence = tweens->NewSequence();
        m_Sequence.AppendDelay(delay);
    }
}

void ListPopIn::Stop() {
    if (m_Sequence) m_Sequence.Kill();
    // Resetting to an empty sequence makes the test in Add fail, so entries rendered after Stop
    // are left alone.
    m_Sequence = tween::Sequence();
}

void ListPopIn::Add(uikit::GObject& entry, float scale, float seconds) {
    // This test has to precede the hiding: without a sequence nothing would make the entry visible
    // again.
    if (!m_Sequence) return;
    entry.SetVisible(false);
    uikit::GObject* at = &entry;
    // The call and the shrink are appended, so entries run one after another. With a delay of 0.1
    // s and 0.03 s each, the third entry starts at 0.1 + 2 * 0.03 = 0.16 s. The entry must stay
    // alive until its step has run or Stop is called.
    m_Sequence.AppendCall([at, scale] {
        at->SetScale(scale, scale);
        at->SetVisible(true);
    });
    m_Sequence.Append(UIExtension::TweenScale(entry, 1.f, seconds));
}

// ---- The confirmation ----

SelectBoxConfirmPopup::SelectBoxConfirmPopup() = default;
// Defined here because the header just forward-declares BackpackItem, and the pool's unique_ptr
// needs the complete type to delete its cells.
SelectBoxConfirmPopup::~SelectBoxConfirmPopup() = default;

void SelectBoxConfirmPopup::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_OpenAnim = FirstTransition(root);
    auto* panel = At<uikit::GComponent>(root, "panel");
    m_RewardList = At<uikit::ListView>(panel, "list");
    // The renderer and click handlers capture this. Copying is deleted for the class, so the
    // object they point to cannot change place.
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int i, uikit::GObject* obj) { OnItemRender(i, obj); });
    childviews::OnClick(root, "bg", [this] { CloseBtn(); });
    childviews::OnClick(panel, "cancel", [this] { CloseBtn(); });
    childviews::OnClick(panel, "confirm", [this] { Confirm(); });
    SetText(panel, "cancel", LocalizedText("text_Backpack_Cancel"));
    SetText(panel, "confirm", LocalizedText("text_Backpack_confirm"));
    SetText(panel, "title", LocalizedText("text_Backpack_hint1"));
    SetText(panel, "tip", LocalizedText("text_Backpack_hint2"));
}

void SelectBoxConfirmPopup::Open(const VOSelectBoxPopupInfo& data) {
    // A copy, so Confirm sends the counts as they were when the confirmation opened.
    m_Data = data;
    m_Reward = GetData(data.AllReward);
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    if (m_RewardList != nullptr) m_RewardList->ScrollTo(0);
    // The pop-in has to start before the item count is set, because OnItemRender queues each entry
    // on the running sequence.
    PlayOpenAni();
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_Reward.size()));
}

std::vector<VOItemInfo> SelectBoxConfirmPopup::GetData(const std::vector<VOSelectBoxItemInfo>& reward) {
    std::vector<VOItemInfo> items;
    // A choice with 5 items per box and 3 boxes assigned gives one entry of 15, while a choice
    // with 0 boxes gives none. Positions in the result can therefore differ from choice indexes.
    for (const VOSelectBoxItemInfo& choice : reward)
        if (choice.SelectNum > 0)
            items.emplace_back(choice.Reward.Id, choice.Reward.Num * choice.SelectNum, false, false);
    return items;
}

void SelectBoxConfirmPopup::PlayOpenAni() {
    m_SequenceAnim.Start(OpenDelay);
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
}

void SelectBoxConfirmPopup::OnItemRender(int index, uikit::GObject* obj) {
    if (obj == nullptr || index < 0 || index >= static_cast<int>(m_Reward.size())) return;
    PooledCell(m_RewardPool, obj).Refresh(m_Reward[static_cast<size_t>(index)]);
    m_SequenceAnim.Add(*obj, PopScale, PopSeconds);
}

void SelectBoxConfirmPopup::Confirm() {
    PlayFormSound(ClickSound);
    // No request goes out before the first Open, as there is no box record to take the id from.
    if (!m_Data) return;
    ItemManager::Instance().UseSelectBox(m_Data->BoxId, m_Data->SelectNum, m_Reward);
}

void SelectBoxConfirmPopup::CloseBtn() {
    PlayFormSound(ClickSound);
    Close();
}

// The silent way to close, which the choice panel's Refresh uses; CloseBtn adds the click sound
// for the player's own taps.
void SelectBoxConfirmPopup::Close() {
    m_SequenceAnim.Stop();
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

bool SelectBoxConfirmPopup::IsShown() const {
    return m_Root != nullptr && m_Root->Visible();
}

// ---- The choices ----

SelectBoxPopup::SelectBoxPopup() = default;
// Defined here for the same reason as the confirmation's: m_BackpackItemPool deletes BackpackItem
// objects.
SelectBoxPopup::~SelectBoxPopup() = default;

void SelectBoxPopup::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    m_OpenAnim = FirstTransition(root);
    auto* panel = At<uikit::GComponent>(root, "panel");
    m_PanelStatus = panel != nullptr ? panel->GetController("status") : nullptr;
    m_BoxName = At<uikit::TextField>(panel, "boxname");
    m_BoxNum = At<uikit::TextField>(panel, "box.number");
    m_BoxIcon = At<uikit::Loader>(panel, "box.icon");
    m_BoxIcon_Small = At<uikit::Loader>(panel, "box.icon_small");
    m_BoxLevel = At<uikit::Loader>(panel, "box.iconBg");
    m_ItemList = At<uikit::ListView>(panel, "selectList");
    if (m_ItemList != nullptr)
        m_ItemList->SetItemRenderer([this](int i, uikit::GObject* obj) { OnItemRender(i, obj); });
    childviews::OnClick(panel, "use", [this] { UseBox(); });
    SetText(panel, "use", LocalizedText("text_Backpack_use"));
    SetText(panel, "title", LocalizedText("text_Backpack_ChestContents"));
    SetText(panel, "tip", LocalizedText("text_Backpack_ChestTips"));
    childviews::OnClick(root, "bg", [this] { Close(); });
    SetText(root, "closeTip", LocalizedText("text_battle_2_continue"));
    m_ConfirmPopup.Init(At<uikit::GComponent>(root, "confirmPopup"));
}

void SelectBoxPopup::Open(int boxId) {
    m_Data.emplace(ItemManager::Instance().GetSelectBoxInfo(boxId));
    // Entries rendered while this is set are queued for the pop-in. It is cleared at the end, so
    // the refreshes after Add and Reduce redraw the list without hiding it. The sequence has to be
    // started before Refresh for the entries to join it.
    m_Open = true;
    m_SequenceAnim.Start(OpenDelay);
    if (m_Root != nullptr) m_Root->SetVisible(true);
    if (m_ItemList != nullptr) m_ItemList->ScrollTo(0);
    Refresh();
    PlayOpenAnim();
    m_Open = false;
}

void SelectBoxPopup::Refresh() {
    // The confirmation shows a copy of earlier counters, so it is closed before the panel shows
    // new ones.
    m_ConfirmPopup.Close();
    if (!m_Data) return;
    const VOSelectBoxPopupInfo& data = *m_Data;
    // One box held selects page 0, and three held select page 1.
    if (m_PanelStatus != nullptr) m_PanelStatus->SetSelectedIndex(data.BoxNum > 1 ? PageShare : PageSingle);
    if (m_BoxName != nullptr) m_BoxName->SetText(data.BoxName);
    if (m_BoxIcon != nullptr) m_BoxIcon->SetUrl(data.BoxIcon);
    if (m_BoxIcon_Small != nullptr) m_BoxIcon_Small->SetUrl(data.BoxIcon);
    if (m_BoxLevel != nullptr) m_BoxLevel->SetUrl(data.BoxLevel);
    // Reads as assigned/held: 2 of 5 boxes shared out gives "2/5".
    if (m_BoxNum != nullptr)
        m_BoxNum->SetText(std::to_string(data.SelectNum) + "/" + std::to_string(data.BoxNum));
    if (m_ItemList != nullptr) m_ItemList->SetItemCount(static_cast<int>(data.AllReward.size()));
    fw::Log::Debug("自选宝箱ID：{0}-->数量：{1} 个", data.BoxId, data.AllReward.size());
}

void SelectBoxPopup::PlayOpenAnim() {
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
}

void SelectBoxPopup::OnItemRender(int index, uikit::GObject* obj) {
    uikit::GComponent* item = obj != nullptr ? obj->AsCom() : nullptr;
    if (item == nullptr || !m_Data || index < 0 || index >= static_cast<int>(m_Data->AllReward.size()))
        return;
    const VOSelectBoxItemInfo& choice = m_Data->AllReward[static_cast<size_t>(index)];
    item->SetName("choice_" + std::to_string(index));
    if (uikit::GObject* reward = item->FindByPath("reward"))
        PooledCell(m_BackpackItemPool, reward).Refresh(choice.Reward);
    SetText(item, "num", std::to_string(choice.SelectNum));
    formchildren::SetPage(item, "status", m_Data->BoxNum > 1 ? PageShare : PageSingle);
    struct Binding {
        const char* path;
        void (SelectBoxPopup::*handler)(uikit::GObject*);
    };
    // The three buttons differ in path and handler alone. The index travels as the button's data,
    // which ChoiceOf reads back at click time.
    for (const Binding& b : {Binding{"add", &SelectBoxPopup::Add}, Binding{"reduce", &SelectBoxPopup::Reduce},
                             Binding{"selectBtn", &SelectBoxPopup::SelectBox}}) {
        uikit::GObject* button = item->FindByPath(b.path);
        if (button == nullptr) continue;
        button->SetData(std::any(index));
        button->SetClick([this, button, handler = b.handler] { (this->*handler)(button); });
    }
    SetText(item, "selectBtn", LocalizedText("text_Backpack_choose"));
    if (m_Open) m_SequenceAnim.Add(*item, PopScale, PopSeconds);
}

// A non-null result also proves that m_Data is set, which the handlers rely on when they use it
// untested. The pointer leads into AllReward and is valid only until the record is replaced.
VOSelectBoxItemInfo* SelectBoxPopup::ChoiceOf(uikit::GObject* context) {
    if (context == nullptr || !m_Data) return nullptr;
    // The pointer form of any_cast gives null for empty data or another type, where the reference
    // form would throw.
    const int* index = std::any_cast<int>(&context->Data());
    if (index == nullptr || *index < 0 || *index >= static_cast<int>(m_Data->AllReward.size()))
        return nullptr;
    return &m_Data->AllReward[static_cast<size_t>(*index)];
}

void SelectBoxPopup::Add(uikit::GObject* context) {
    PlayFormSound(ClickSound);
    VOSelectBoxItemInfo* choice = ChoiceOf(context);
    // Keeps the total within the boxes held: with 3 boxes and 3 assigned, a further tap changes
    // nothing. Both counters move together, so the record's SelectNum stays the sum of the
    // choices' counters.
    if (choice == nullptr || m_Data->SelectNum >= m_Data->BoxNum) return;
    ++m_Data->SelectNum;
    ++choice->SelectNum;
    Refresh();
}

void SelectBoxPopup::Reduce(uikit::GObject* context) {
    PlayFormSound(ClickSound);
    VOSelectBoxItemInfo* choice = ChoiceOf(context);
    // Tests the choice's own counter, not the total, so boxes assigned to other choices cannot be
    // taken off here.
    if (choice == nullptr || choice->SelectNum <= 0) return;
    --m_Data->SelectNum;
    --choice->SelectNum;
    Refresh();
}

void SelectBoxPopup::SelectBox(uikit::GObject* context) {
    VOSelectBoxItemInfo* choice = ChoiceOf(context);
    if (choice == nullptr) return;
    // Clearing the others first keeps the sum at 1, and the confirmation then lists this choice
    // alone. UseBox plays the click sound, so none is played here.
    for (VOSelectBoxItemInfo& other : m_Data->AllReward)
        other.SelectNum = 0;
    m_Data->SelectNum = 1;
    choice->SelectNum = 1;
    UseBox();
}

void SelectBoxPopup::UseBox() {
    PlayFormSound(ClickSound);
    if (m_Data) m_ConfirmPopup.Open(*m_Data);
}

void SelectBoxPopup::Close() {
    PlayFormSound(ClickSound);
    m_SequenceAnim.Stop();
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void SelectBoxPopup::OnSelectBoxExchange() {
    if (!m_Data) return;
    // The subtraction needs the old SelectNum, so it comes before the reset. From 5 boxes with 2
    // assigned, 3 remain and the counter reads "0/3"; from 3 with 2 assigned, 1 remains and
    // Refresh turns to the single-box page.
    m_Data->BoxNum -= m_Data->SelectNum;
    if (m_Data->BoxNum < 1) {
        Close();
        return;
    }
    m_Data->SelectNum = 0;
    for (VOSelectBoxItemInfo& choice : m_Data->AllReward)
        choice.SelectNum = 0;
    // Also closes the confirmation, which Confirm leaves open.
    Refresh();
}

bool SelectBoxPopup::IsShown() const {
    return m_Root != nullptr && m_Root->Visible();
}

} // namespace game
