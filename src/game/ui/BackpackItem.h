#pragma once
// One icon of the backpack's grid (and of a select box's choices): frame, icon and count of an item
// record. A tap on a select box runs the select-box action with the box's id; on any other item it
// opens the item's information.
#include <functional>

#include "game/heroes/VOItemInfo.h"

namespace uikit {
class GComponent;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class BackpackItem {
public:
    static constexpr int ClickSound = 10102;

    // openSelectBox may be empty: a select box then opens nothing.
    void Init(uikit::GComponent* root, std::function<void(int boxId)> openSelectBox);
    void Refresh(const VOItemInfo& data);
    void OnClick();

    const VOItemInfo& Data() const { return m_Data; }

private:
    std::function<void(int)> m_OpenSelectBox;
    uikit::Loader* m_IconBG = nullptr;
    uikit::Loader* m_PropIcon = nullptr;
    uikit::TextField* m_Amount = nullptr;
    VOItemInfo m_Data;
};

} // namespace game
