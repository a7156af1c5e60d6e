#pragma once
// The logic of a form: a behaviour on the form's object, beside the framework's UIForm. The form manager
// calls these hooks; a game form overrides them and calls the base first.
#include <any>

#include "engine/Behaviour.h"

namespace fw {

class UIForm;

class UIFormLogic : public engine::Behaviour {
public:
    UIFormLogic() = default;
    UIFormLogic(const UIFormLogic& other) : engine::Behaviour(other) {}

    // The framework form on the same object, or null.
    UIForm* GetUIForm() const;
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);

    // First use of an instance.
    virtual void OnInit(const std::any& userData);
    virtual void OnOpen(const std::any& userData);
    // Once an open is done: after OnOpen and the depth changes it brought.
    virtual void OnOpenComplete() {}
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& userData) { (void)userData; }
    virtual void OnUpdate(float elapse, float realElapse) {
        (void)elapse;
        (void)realElapse;
    }
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
        (void)uiGroupDepth;
        (void)depthInUIGroup;
    }

private:
    bool m_Available = false;
    bool m_Visible = false;
};

} // namespace fw
