#pragma once
// Form 214, the item information: the plain panel (page 0: name, description, count owned), the ways
// to get an item a level step lacks (page 1, with the step's purchase and the level-up offer), or the
// contents of a select box (page 2). Opened with a PropInfoFormData.
#include <any>

#include "game/ui/PropInfoPanels.h"
#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Controller;
class Transition;
} // namespace uikit

namespace game {

class PropInfoForm : public UIFormBase {
public:
    static constexpr int CloseSound = 10001;
    static constexpr int PagePlain = 0;
    static constexpr int PageGoTo = 1;
    static constexpr int PageBox = 2;

    PropInfoForm() = default;
    PropInfoForm(const PropInfoForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    int Page() const;
    PropInfoNormalPanel& NormalPanel() { return m_NormalPanel; }
    PropInfoGoToPanel& GoToPanel() { return m_GoToPanel; }
    PropInfoBoxPanel& BoxPanel() { return m_BoxPanel; }

private:
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);

    uikit::Transition* m_MaskAnim = nullptr;
    uikit::Controller* m_PanelCtrl = nullptr;
    PropInfoNormalPanel m_NormalPanel;
    PropInfoGoToPanel m_GoToPanel;
    PropInfoBoxPanel m_BoxPanel;
};

} // namespace game
