#pragma once
// A list of rewards that other forms embed: each entry of the list control shows one VORewardInfo as an
// item cell on the entry's child "item"; the entry's data holds the reward's view record.
#include <memory>
#include <vector>

#include "game/heroes/VORewardInfo.h"

namespace uikit {
class GObject;
class ListView;
} // namespace uikit

namespace game {

class PropItem;

class RewardItemList {
public:
    void Init(uikit::ListView* list) { m_List = list; }
    void Refresh(std::vector<VORewardInfo> rewards);

    uikit::ListView* List() const { return m_List; }
    // The item cell view of a list entry (made on its first render), or null.
    static PropItem* CellOf(uikit::GObject* entry);

private:
    void RenderItem(int index, uikit::GObject* entry);

    uikit::ListView* m_List = nullptr;
    std::vector<VORewardInfo> m_Rewards;
};

} // namespace game
