#pragma once
// The gift-bag page of the mall: a title bar and three entries leading to the advertisement-removal
// offer, the battle pass (261) and the growth fund (262), each with its red dot while the page is open.
// Its controller "AdGift" shows the advertisement-removal entry while that gift is not bought and the
// VIP level is 1 or less.
#include <array>
#include <functional>
#include <string>

#include "game/shop/ui/MallPanels.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class Transition;
} // namespace uikit

namespace game {

class GiftBagItem {
public:
    // The loader "name" shows the language's picture of name, "details" the localized details; the
    // button "goBtn" and the whole entry run the action after the buy sound.
    void Init(uikit::GComponent* root, const std::string& name, const std::string& details,
              std::function<void()> action);
    void SubscribeRedTag(int tag);
    void UnSubscribeRedTag(int tag);

    uikit::GObject* m_RedTag = nullptr;
};

class GiftBagPanel {
public:
    // The entries' red dots.
    std::array<int, 3> m_RedTags = {2006, 2007, 2008};

    void Init(uikit::GComponent* root);
    void Open();
    void Refresh();
    void Close();

    int AdGiftPage() const;

    MallTitleComponent m_Title;
    uikit::Transition* m_OpenAni = nullptr;
    uikit::Controller* m_Ctrl = nullptr;
    std::array<GiftBagItem, 3> m_Items;
};

} // namespace game
