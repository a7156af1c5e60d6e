#pragma once
// The base of dialog forms that pop in: the child "window" swells in at every open (WindowEffect), and
// a click on the child "bg", when there is one, calls CloseBtn, which closes the form unless a form
// overrides it.
#include <any>
#include <memory>

#include "game/ui/FGuiForm.h"
#include "game/ui/WindowEffect.h"

namespace uikit {
class GComponent;
}

namespace game {

class WindowForm : public FGuiForm {
public:
    WindowForm() = default;
    WindowForm(const WindowForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    virtual void CloseBtn(const std::any& context);

    uikit::GComponent* Window() const { return m_Window; }
    WindowEffect* Effect() const { return m_Effect.get(); }

protected:
    uikit::GComponent* m_Window = nullptr;

private:
    std::unique_ptr<WindowEffect> m_Effect;
};

} // namespace game
