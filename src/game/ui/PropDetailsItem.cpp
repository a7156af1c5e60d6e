/*
 * Fills the inherited frame, icon and count widgets from an item view; both SetShow overloads end
 * in SetItemShow, which also keeps a copy for Shown().
 */
#include "game/ui/PropDetailsItem.h"

#include <string>

#include "game/heroes/RewardUtility.h"
#include "game/heroes/VOItemInfo.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {

void PropDetailsItem::SetShow(const VOItemInfo& item) {
    SetItemShow(RewardUtility::VOItemInfoToVOUIItemInfo(item), false);
}

void PropDetailsItem::SetShow(const VOUIItemInfo& item, bool isShowNum) {
    SetItemShow(item, isShowNum);
}

void PropDetailsItem::SetItemShow(const VOUIItemInfo& item, bool isShowNum) {
    m_VOItemInfo = item;
    if (m_IconBG != nullptr) m_IconBG->SetUrl(FrameUrl(item.Quality));
    if (m_PropIcon != nullptr) m_PropIcon->SetUrl(item.Icon);
    if (m_Amount != nullptr) {
        // A hidden count keeps its old text, which is replaced before it is shown again.
        if (isShowNum) m_Amount->SetText(std::to_string(item.Number()));
        m_Amount->SetVisible(isShowNum);
    }
}

} // namespace game
