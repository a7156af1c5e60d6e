#pragma once
// What the item details form (214) is opened with: the item, the panel to go to from it (none), the
// forms to close when going there, and the level-up context it was opened from.
#include <vector>

#include "game/heroes/VOUIItemInfo.h"
#include "game/ui/UIFormId.h"

namespace game {

struct PropInfoFormData {
    VOUIItemInfo ItemInfo;
    bool HasGoToPanel = false;
    std::vector<UIFormId> CloseForms;
    int LevelType = 0;
    int LevelUpId = 0;

    // The item's details alone: no ways to get it, nothing to close, no level step.
    static PropInfoFormData Plain(const VOUIItemInfo& item) {
        PropInfoFormData data;
        data.ItemInfo = item;
        return data;
    }
};

} // namespace game
