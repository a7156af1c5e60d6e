#pragma once
// The base of the item icon widgets: binds the widget's children by name (the controllers "isFarst"
// and "rewardType", the loaders "iconBg" and "icon", the count "number", the star list "str", the VIP
// mark "isVip") and keeps the widget's root.
#include "game/heroes/VOUIItemInfo.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ListView;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class ItemBase {
public:
    virtual ~ItemBase() = default;

    virtual void Init(uikit::GComponent* ui);
    // "isFarst" shows page propSituation (0 plain, 3 doubled); "rewardType" shows the item's view kind
    // for the kinds 0 to 5 and keeps its page for a reward or select box.
    void SetItemType(const VOUIItemInfo& item, int propSituation);
    // The frame follows the record's quality when it is shown; nothing to do here.
    void SetQuality(int quality) { (void)quality; }

    uikit::GComponent* m_RewarShow = nullptr;
    VOUIItemInfo m_NewItem;
    bool m_IsChange = false;
    uikit::Controller* m_IsFarst = nullptr;
    uikit::Controller* m_RewardType = nullptr;
    uikit::Loader* m_IconBG = nullptr;
    uikit::Loader* m_PropIcon = nullptr;
    uikit::TextField* m_Amount = nullptr;
    uikit::ListView* m_RoleStr = nullptr;
    uikit::GObject* m_Vip = nullptr;

    // The frame's address of a quality: "bg_prop_{quality}" of the package "Icon_Common".
    static std::string FrameUrl(int quality);
    // The count as the icons write it: plain digits for diamonds, else the short form (1250K).
    static std::string CountText(int itemId, int count);
};

} // namespace game
