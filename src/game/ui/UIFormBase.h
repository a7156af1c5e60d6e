#pragma once
// The base of forms made of sub-panels. Panels open in registration order on every open that is not a
// preload, then the form binds its panels' callbacks (BindFunc) and subscribes to its events; they update
// each frame with the scaled frame time; on close they close in order (losing their callbacks) and the
// form unsubscribes. A preload open and the close that follows it touch neither panels nor events.
#include <memory>
#include <vector>

#include "game/ui/FGuiForm.h"
#include "game/ui/UIPanelLogicBase.h"

namespace game {

class UIFormBase : public FGuiForm {
public:
    UIFormBase() = default;
    UIFormBase(const UIFormBase& other) : FGuiForm(other) {}

    // Appends the panel unless it is already registered (the form does not take ownership).
    void RegisterPanel(UIPanelLogicBase* panel);
    // Makes a panel the form owns for its life, and registers it.
    template <class T, class... A> T& AddPanel(uikit::GComponent* root, A&&... args) {
        auto made = UIPanelLogicBase::Make<T>(root, std::forward<A>(args)...);
        T& ref = *made;
        m_OwnedPanels.push_back(std::move(made));
        RegisterPanel(&ref);
        return ref;
    }
    const std::vector<UIPanelLogicBase*>& Panels() const { return m_UIPanelList; }

    virtual void BindFunc() {}
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

protected:
    std::vector<UIPanelLogicBase*> m_UIPanelList;

private:
    void ClosePanels();

    std::vector<std::unique_ptr<UIPanelLogicBase>> m_OwnedPanels;
    bool m_PanelsOpen = false; // the panels are open and the form's events subscribed
};

} // namespace game
