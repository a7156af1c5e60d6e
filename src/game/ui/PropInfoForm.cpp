/*
 * Picks one of three panels for the item it is opened with and passes frame updates and ad-loaded
 * events on to them. OnInit must have bound the panels and the page controller before OnOpen fills
 * a panel and selects its page. The selected page is the only record of which panel is showing,
 * and the go-to panel gets updates and ad events only while its page is selected.
 */
#include "game/ui/PropInfoForm.h"

#include <vector>

#include "framework/EventHandler.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/heroes/ItemManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Transition.h"

namespace game {

void PropInfoForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_MaskAnim = UI->TransitionAt(0);
    m_PanelCtrl = UI->ControllerAt(0);
    m_NormalPanel.Init(dynamic_cast<uikit::GComponent*>(UI->Child("normalPanel")));
    m_GoToPanel.Init(dynamic_cast<uikit::GComponent*>(UI->Child("goToPanel")));
    m_BoxPanel.Init(dynamic_cast<uikit::GComponent*>(UI->Child("boxPanel")));
    if (auto* bg = dynamic_cast<uikit::Button*>(UI->Child("bg")))
        bg->SetClick([this] {
            PlayFormSound(CloseSound);
            Close();
        });
}

void PropInfoForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing, and the form then keeps its previous content.
    const auto* data = std::any_cast<PropInfoFormData>(&userData);
    if (data == nullptr) return;
    if (m_MaskAnim != nullptr) m_MaskAnim->Play();
    int page = PagePlain;
    if (data->ItemInfo.Type == UIItemTypeEnum::SelectBox) {
        page = PageBox;
        m_BoxPanel.Open(data->ItemInfo);
    } else {
        const std::vector<std::vector<int>> ways = ItemManager::Instance().GetItemGotoInfo(data->ItemInfo.ID);
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        const bool purchases = sdk != nullptr && sdk->GetInpSwitch();
        // The go-to page needs all of these at once. A first way that is empty or starts with 0
        // counts as no way, so {{0}} opens the plain panel even when HasGoToPanel is set.
        if (data->HasGoToPanel && !ways.empty() && !ways.front().empty() && ways.front().front() != 0 &&
            purchases) {
            page = PageGoTo;
            m_GoToPanel.Open(*data, ways);
        } else {
            m_NormalPanel.Open(data->ItemInfo);
        }
    }
    if (m_PanelCtrl != nullptr) m_PanelCtrl->SetSelectedIndex(page);
}

void PropInfoForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    m_NormalPanel.OnUpdate(elapse, realElapse);
    if (Page() == PageGoTo) m_GoToPanel.OnUpdate(elapse, realElapse);
    m_BoxPanel.OnUpdate(elapse, realElapse);
}

void PropInfoForm::SubscribeEvents() {
    SubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                       fw::EventHandler::Of(this, &PropInfoForm::OnAdsLoaded));
}

void PropInfoForm::UnsubscribeEvents() {
    // The handler must name the same object and method as in SubscribeEvents to match that
    // subscription.
    UnsubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                         fw::EventHandler::Of(this, &PropInfoForm::OnAdsLoaded));
}

void PropInfoForm::OnAdsLoaded(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto* args = dynamic_cast<const AdsLoadedRefreshEvent*>(&e);
    if (args != nullptr && Page() == PageGoTo) m_GoToPanel.OnAdsLoaded(args->isLoaded);
}

int PropInfoForm::Page() const {
    // Without a controller -1 matches no page, so the go-to panel then gets neither updates nor
    // events.
    return m_PanelCtrl != nullptr ? m_PanelCtrl->SelectedIndex() : -1;
}

} // namespace game
