/*
 * Shows a hero's breakthrough rewards and lets the player claim one. OnOpen copies the data passed
 * in, subscribes to the claim result and fills the list, whose renderer reads that copy. A click
 * sends the hero's id and the slot index to NewRoleManager; the answer comes back as an event,
 * which either closes the form or shows the failure message.
 */
#include "game/ui/role/BreakthroughRewardForm.h"

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/database/events/DBReceiveBreakthroughRewardEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/role/RolePopupParts.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"

namespace game {

namespace {

constexpr int SoundClaim = 50301;
constexpr int SoundClose = 50302;
// Used as a page of the item's "receiveStatus" controller when no stored state applies to the
// slot.
constexpr int NotEarned = 2;

} // namespace

void BreakthroughRewardForm::OnInit(const std::any& userData) {
    WindowForm::OnInit(userData);
    if (UI == nullptr) return;
    childviews::OnClick(UI, "x_Btn", [this] { CloseBtn(std::any()); });
    childviews::SetText(UI, "title", LocalizedText("text_role_2_title_rewards"));
    m_RewardList = childviews::At<uikit::ListView>(UI, "rewardList");
    if (m_RewardList != nullptr) {
        // The list calls back into this form for each item it draws, so SetItemCount in Refresh is
        // what leads to OnItemRenderer.
        m_RewardList->SetItemRenderer([this](int i, uikit::GObject* item) { OnItemRenderer(i, item); });
        m_RewardList->SetItemClick([this](uikit::GObject* item) { OnClickItem(item); });
    }
}

void BreakthroughRewardForm::OnOpen(const std::any& userData) {
    WindowForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    // The pointer form of any_cast returns null for empty or different data instead of throwing.
    const auto* data = std::any_cast<VOBreakthroughRewardInfo>(&userData);
    if (data != nullptr) {
        m_RewardData = *data;
    } else {
        // Drops the data of an earlier open, so the form cannot show or claim another hero's
        // rewards.
        m_RewardData.reset();
        fw::Log::Error("BreakthroughRewardForm: opened without the hero's breakthrough rewards");
    }
    // Reached only on a real open, so a preloaded form does not react to claim results.
    AddEvent();
    Refresh();
}

void BreakthroughRewardForm::OnClose(bool isShutdown, const std::any& userData) {
    RemoveEvent();
    WindowForm::OnClose(isShutdown, userData);
}

void BreakthroughRewardForm::Refresh() {
    // The number of slots is fixed and does not follow the data; slots beyond the data are drawn
    // with fallbacks.
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(ItemCount);
}

void BreakthroughRewardForm::OnItemRenderer(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr) return;
    // Slots count from 0 but the text counts from 1, so index 0 is shown as 1.
    childviews::SetText(com, "content", LocalizedText("text_role_2_info_rewards", index + 1));
    // A record made before the hero's stored rewards exist has no states: every slot reads not earned.
    int state = NotEarned;
    if (m_RewardData.has_value() && m_RewardData->HasRecord()) {
        const auto& states = m_RewardData->BreakthroughRewardReceivedState();
        // With three states, index 3 fails this test and keeps NotEarned.
        if (index >= 0 && static_cast<size_t>(index) < states.size())
            state = states[static_cast<size_t>(index)];
    }
    childviews::SetPage(com, state, "receiveStatus");
    const VOItemInfo* reward = nullptr;
    // Checked apart from the states, since the two lists may differ in length. A slot without a
    // reward gets an empty number and icon, which also clears what a reused item showed before.
    if (m_RewardData.has_value() && index >= 0 &&
        static_cast<size_t>(index) < m_RewardData->BreakthroughRewardList.size())
        reward = &m_RewardData->BreakthroughRewardList[static_cast<size_t>(index)];
    childviews::SetText(com, "num", reward != nullptr ? std::to_string(reward->Num) : std::string());
    if (auto* icon = childviews::At<uikit::Loader>(com, "icon"))
        icon->SetUrl(reward != nullptr ? reward->Icon : "");
}

void BreakthroughRewardForm::OnClickItem(uikit::GObject* item) {
    // The sound answers every click, even one that sends no claim.
    PlayFormSound(SoundClaim);
    if (m_RewardList == nullptr || !m_RewardData.has_value()) return;
    // The item's position in the list is the slot index, the same one the renderer was given. The
    // slot's state is not tested here, so a click on an unearned slot also goes to the manager.
    const int index = m_RewardList->IndexOf(item);
    NewRoleManager::Instance().ReceiveBreakthroughReward(m_RewardData->RoleId, index);
}

void BreakthroughRewardForm::OnReceiveBreakthroughReward(void* /*sender*/, const fw::GameEventArgs& e) {
    const auto* args = dynamic_cast<const DBReceiveBreakthroughRewardEvent*>(&e);
    if (args == nullptr) return;
    // A failed claim leaves the form open, still subscribed, so the player can try again.
    if (args->ResponseResult == DBResponseResultEnum::FAILURE) {
        CommonUtilityUI::FlyUIText(args->Message);
        return;
    }
    // Calls Close directly and not CloseBtn, so a successful claim plays no closing sound.
    Close();
}

// Reached from the close button and from the background click set up by WindowForm.
void BreakthroughRewardForm::CloseBtn(const std::any& context) {
    PlayFormSound(SoundClose);
    WindowForm::CloseBtn(context);
    // OnClose also calls RemoveEvent, so the handler may already be gone at this point.
    RemoveEvent();
}

void BreakthroughRewardForm::AddEvent() {
    SubscribeGameEvent(DBReceiveBreakthroughRewardEvent::EventId(),
                       fw::EventHandler::Of(this, &BreakthroughRewardForm::OnReceiveBreakthroughReward));
}

void BreakthroughRewardForm::RemoveEvent() {
    // The handler is built from the same object and method as in AddEvent; the two must stay
    // identical for the subscription to be matched.
    UnsubscribeGameEvent(DBReceiveBreakthroughRewardEvent::EventId(),
                         fw::EventHandler::Of(this, &BreakthroughRewardForm::OnReceiveBreakthroughReward));
}

} // namespace game
