#pragma once
// The item icon inside the detail panels: quality frame, icon and, on request, the count.
#include "game/ui/ItemBase.h"

namespace game {

class VOItemInfo;

class PropDetailsItem : public ItemBase {
public:
    // Shows the item record's view, without its count.
    void SetShow(const VOItemInfo& item);
    void SetShow(const VOUIItemInfo& item, bool isShowNum);
    void SetItemShow(const VOUIItemInfo& item, bool isShowNum);

    const VOUIItemInfo& Shown() const { return m_VOItemInfo; }

private:
    VOUIItemInfo m_VOItemInfo;
};

} // namespace game
