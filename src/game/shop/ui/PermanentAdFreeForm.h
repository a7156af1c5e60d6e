/*
 * Declares a form that draws one selected pack at a time. The selected tab index, the pack data
 * and the privilege list are its shared state, which the render callbacks and the two event
 * handlers are declared to work beside. Each widget pointer starts null and the accessors hand it
 * out as it is, so a caller must check it before use.
 */
#pragma once
// Form 264, the ad-removal offer: the offered ad-free packs on tabs, the shown pack's price, discount
// and rewards, and the privileges of the VIP level the pack goes with. Buying closes it once the pack
// is granted.
#include <any>
#include <memory>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/shop/VOVipInfo.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class Loader;
class TextField;
} // namespace uikit

namespace game {

// A shared_ptr member needs no complete type here; a source file that reads through ViewData()
// must include the full definition.
class VOPermanentAdFreeGiftInfo;

class PermanentAdFreeForm : public FGuiForm {
public:
    PermanentAdFreeForm();
    PermanentAdFreeForm(const PermanentAdFreeForm& other);
    ~PermanentAdFreeForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    // Shows another tab's pack.
    void SelectTab(int index);
    void OnBuy();

    int SelectIndex() const { return m_SelectIndex; }
    // These two return references to the members, so copy the result to keep it past a change or
    // the end of the form.
    const std::shared_ptr<VOPermanentAdFreeGiftInfo>& ViewData() const { return m_ViewData; }
    const std::vector<VOPrevilegeInfo>& PreviewInfo() const { return m_PreviewInfo; }
    uikit::Button* BuyButton() const { return m_BuyBtn; }
    uikit::ListView* Rewards() const { return m_Reward; }
    uikit::ListView* Tabs() const { return m_TabList; }
    uikit::ListView* Privileges() const { return m_VIPprivilegeList; }

private:
    void OnTabRender(int index, uikit::GObject* item);
    void OnItemRender(int index, uikit::GObject* item);
    void OnPrevilegeDescRender(int index, uikit::GObject* item);
    void OnRefreshEvent(void* sender, const fw::GameEventArgs& e);
    void OnBoughtEvent(void* sender, const fw::GameEventArgs& e);

    uikit::Button* m_FreeGiftBtn = nullptr;
    uikit::Button* m_BuyBtn = nullptr;
    uikit::Controller* m_CtrlFree = nullptr;
    uikit::ListView* m_Reward = nullptr;
    uikit::Controller* m_ShowCtrl = nullptr;
    uikit::Controller* m_TabCtrl = nullptr;
    uikit::ListView* m_VIPprivilegeList = nullptr;
    uikit::ListView* m_TabList = nullptr;
    uikit::TextField* m_Giveaway = nullptr;
    uikit::Controller* m_C1 = nullptr;
    uikit::TextField* m_Tips = nullptr;
    uikit::Loader* m_Loader = nullptr;
    std::vector<VOPrevilegeInfo> m_PreviewInfo;
    std::shared_ptr<VOPermanentAdFreeGiftInfo> m_ViewData;
    int m_SelectIndex = 0;
    // Declared last, so it is destroyed first of the members, while the data and widget pointers
    // above still exist.
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
