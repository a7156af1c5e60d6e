/*
 * Runs the backpack screen around m_Data, the item list that Refresh replaces and OnItemRender
 * reads by index. OnInit finds the widgets and sets the renderer, OnOpen subscribes and fills the
 * grid, and OnClose ends the subscriptions and the pop-in sequence. A successful box exchange
 * comes back as an event and fills the grid again.
 */
#include "game/menu/BackpackForm.h"

#include <string>

#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/database/events/DBResponseEvent.h"
#include "game/database/events/DBSelectBoxExchangeEvent.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/BackpackItem.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Transition.h"

namespace game {

using formchildren::At;
using formchildren::SetText;

BackpackForm::BackpackForm() : m_Subscriptions(Handlers()) {}
// The handlers are built anew because they are bound to this object; taking over the other form's
// would send events to that form. Widgets, cells and items are not copied and stay empty until
// OnInit and OnOpen run on the copy.
BackpackForm::BackpackForm(const BackpackForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}
BackpackForm::~BackpackForm() {
    // Covers a form destroyed without OnClose, since the handlers point at this object.
    m_Subscriptions.UnsubscribeAll();
}

GameEventSubscriptions::HandlerList BackpackForm::Handlers() {
    return {{DBSelectBoxExchangeEvent::EventId(),
             fw::EventHandler::Of(this, &BackpackForm::OnSelectBoxExchange)}};
}

void BackpackForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_SelectBoxPopup.Init(At<uikit::GComponent>(UI, "selectPopup"));
    auto* main = At<uikit::GComponent>(UI, "main");
    // A missing "main" or one without transitions leaves this null, and PlayOpenAnim then does
    // nothing.
    m_OpenAnim = main != nullptr && main->TransitionCount() > 0 ? main->TransitionAt(0) : nullptr;
    m_GListCom = At<uikit::ListView>(main, "list");
    if (m_GListCom != nullptr)
        m_GListCom->SetItemRenderer([this](int i, uikit::GObject* obj) { OnItemRender(i, obj); });
    SetText(main, "title", LocalizedText("text_Backpack_title"));
    childviews::OnClick(UI, "bg", [this] { CloseBtn(); });
    childviews::OnClick(main, "close", [this] { CloseBtn(); });
    SetText(main, "close.BtnText", LocalizedText("text_role_1_btn_return"));
}

void BackpackForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops here: no subscription, no items and no guide event.
    if (IsPreLoadUI) return;
    m_SelectBoxPopup.Close();
    m_Subscriptions.SubscribeAll();
    if (m_GListCom != nullptr) m_GListCom->ScrollTo(0);
    // Set just around the first fill, so cells rendered by this Refresh join the pop-in and those
    // rendered after a later exchange do not. The sequence has to be started before Refresh,
    // because OnItemRender adds to it.
    m_Open = true;
    m_SequenceAnim.Start(OpenDelay);
    Refresh();
    PlayOpenAnim();
    m_Open = false;
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10034, "1", "Int_背包界面");
}

void BackpackForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    m_SequenceAnim.Stop();
    FGuiForm::OnClose(isShutdown, userData);
}

void BackpackForm::Refresh() {
    // The data is replaced before the count is set, as the renderer reads m_Data by index.
    m_Data = ItemManager::Instance().GetBackpackInfo();
    if (m_GListCom != nullptr) m_GListCom->SetItemCount(static_cast<int>(m_Data.size()));
}

void BackpackForm::PlayOpenAnim() {
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
}

void BackpackForm::CloseBtn() {
    PlayFormSound(CloseSound);
    Close();
}

void BackpackForm::OnItemRender(int index, uikit::GObject* obj) {
    if (obj == nullptr || index < 0 || index >= static_cast<int>(m_Data.size())) return;
    // One cell per list object, initialized when the object is first seen. When the list hands the
    // same object over for another item, just the name and content change and Init is not
    // repeated.
    std::unique_ptr<BackpackItem>& cell = m_BackpackItemPool[obj];
    if (!cell) {
        cell = std::make_unique<BackpackItem>();
        cell->Init(obj->AsCom(), [this](int boxId) { m_SelectBoxPopup.Open(boxId); });
    }
    const VOItemInfo& item = m_Data[static_cast<size_t>(index)];
    // Named by its item, so a scripted tap finds it.
    obj->SetName("item_" + std::to_string(item.Id));
    cell->Refresh(item);
    if (m_Open) m_SequenceAnim.Add(*obj, PopScale, PopSeconds);
}

void BackpackForm::OnSelectBoxExchange(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBSelectBoxExchangeEvent&>(e);
    // A failed exchange leaves both the grid and the pop-up as they are.
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    if (args.Reward != nullptr) CommonUtilityUI::ShowGetReward(args.Reward);
    // Refilled from ItemManager before the pop-up is told, so the grid already shows the new
    // counts; this happens even when the event carries no reward.
    Refresh();
    m_SelectBoxPopup.OnSelectBoxExchange();
}

} // namespace game
