#pragma once
// The logic base of every form: the form's UI panel and its root component, the preload flag ("PreLoad"
// user data opens a form only to preload it), the depth that puts the form at group x 1000 + depth x 100,
// the forms to show again when it closes, and a Close that runs once per open.
//
// Authored fields: "HideUIForms" (form ids by name or number).
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/UIFormLogic.h"
#include "game/ui/UIFormId.h"

namespace uikit {
class GComponent;
class UIPanel;
} // namespace uikit

namespace game {

class FGuiForm : public fw::UIFormLogic {
public:
    static constexpr const char* PreLoadUserData = "PreLoad";

    FGuiForm() = default;
    FGuiForm(const FGuiForm& other);

    void Load(const nlohmann::json& fields) override;

    std::vector<UIFormId> HideUIForms;
    uikit::UIPanel* UIPanel = nullptr;
    uikit::GComponent* UI = nullptr;
    bool IsPreLoadUI = false;
    int OriginalDepth = 0;

    // The package of the panel (looked up on the object when the form has not been set up yet).
    std::string PackageName() const;
    // The panel's sorting order.
    int Depth() const;
    bool IsCloseRequested() const { return m_IsClose; }

    // Closes this form, once until it is opened again.
    void Close();
    // When the guide is on and no guide step runs, asks the guide for a step at the end of the frame.
    void CheckGuide();

    // True for user data that is the text "PreLoad".
    static bool IsPreLoad(const std::any& userData);

    // Hooks of features that are built elsewhere: the shared UI flash of the screen effects (restarted
    // from time 0 by every real open) and the new-player guide's check. Unset hooks do nothing.
    static void SetUIFlashRestart(std::function<void()> restart);
    struct GuideHooks {
        std::function<bool()> canCheck; // the guide is on and no step runs
        std::function<void()> check;
    };
    static void SetGuideHooks(GuideHooks hooks);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

protected:
    bool m_IsClose = false;
};

} // namespace game
