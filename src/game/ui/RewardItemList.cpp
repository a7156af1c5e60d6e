/*
 * Keeps a copy of the rewards and lets the list control ask for them entry by entry through a
 * renderer, which turns each into a view record for its cell.
 */
#include "game/ui/RewardItemList.h"

#include <any>
#include <utility>

#include "game/heroes/RewardUtility.h"
#include "game/ui/PropItem.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"

namespace game {

PropItem* RewardItemList::CellOf(uikit::GObject* entry) {
    uikit::GComponent* com = entry != nullptr ? entry->AsCom() : nullptr;
    return PropItem::On(com != nullptr ? com->FindChild("item") : nullptr);
}

void RewardItemList::Refresh(std::vector<VORewardInfo> rewards) {
    m_Rewards = std::move(rewards);
    // The rewards are stored before the list is told their count, since rendering reads m_Rewards.
    // The renderer captures this object, which must therefore outlive its use by the list.
    if (m_List == nullptr) return;
    m_List->SetItemRenderer([this](int index, uikit::GObject* entry) { RenderItem(index, entry); });
    m_List->SetItemCount(static_cast<int>(m_Rewards.size()));
}

void RewardItemList::RenderItem(int index, uikit::GObject* entry) {
    if (entry == nullptr || index < 0 || static_cast<size_t>(index) >= m_Rewards.size()) return;
    const VOUIItemInfo info =
        RewardUtility::VORewardInfoToVOUIItemInfo(m_Rewards[static_cast<size_t>(index)]);
    entry->SetData(info);
    if (PropItem* cell = CellOf(entry)) cell->Refresh(info, &info, 0);
}

} // namespace game
