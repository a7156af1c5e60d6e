// The item reports of the SDK component: kept in order, the oldest dropped past the limit, until the
// analytics server's item path sends them.
#include "framework/Log.h"
#include "game/entry/SDKComponent.h"

namespace game {

void SDKComponent::ItemChange(const SDKItemChange& change) {
    if (m_ItemChanges.size() >= ItemChangeKept) m_ItemChanges.erase(m_ItemChanges.begin());
    m_ItemChanges.push_back(change);
    fw::Log::Debug("道具上报：{0} {1} {2} x{3} {4} {5}", change.isGet ? "物品获取" : "物品消耗",
                   change.itemType, change.itemName, change.itemNum, change.method, change.reason);
}

} // namespace game
