#pragma once
// The one road by which game code opens, finds, hides and closes forms: by form id, through the form's
// row of the UI form table. Every operation takes the framework's UI component (GameEntry::UI()).
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "game/ui/UIFormId.h"

namespace fw {
class UIComponent;
}
namespace uikit {
class ContentScaler;
}

namespace game {

class FGuiForm;

class UIExtension {
public:
    // Asset-load priority of every form open.
    static constexpr int UIFormAssetPriority = 50;

    // "Assets/GameMain/UI/UIForms/{0}.prefab".
    static std::string UIFormAssetPath(const std::string& assetName);

    // The serial id of the form, or none: the table is not loaded (a warning), or the single-instance
    // form is still loading (the request is dropped). A single-instance form that is open runs its open
    // code again with the new user data and keeps its place. A missing row throws the lookup's error.
    static std::optional<int> OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId,
                                         const std::any& userData = {});
    // The same, in the named group instead of the row's group.
    static std::optional<int> OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId,
                                         const std::string& uiGroupName, const std::any& userData);
    // Closes the form if it is open.
    static void CloseUIForm(fw::UIComponent* uiComponent, FGuiForm* form);
    static void CloseUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId);
    // The open form of the id: in the row's group when it names one (none when that group does not
    // exist), else in any group; none when the table is not loaded or no such form is open.
    static FGuiForm* GetUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId);
    static bool HasUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId);
    // Hides or shows the open form's root component (a debug line when hiding a form that is not open).
    static void HideUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId);
    static void ShowUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId);

    // The loading page, reached through the hooks its component registers.
    struct LoadingPageHooks {
        std::function<void(std::function<void()>)> show; // shows the page; the callback runs once it covers
        std::function<void(std::function<void()>)> showBack; // the return-trip page
        std::function<void(float)> finish;                   // hands over to the UI within the duration
    };
    static void SetLoadingPage(LoadingPageHooks hooks);
    static void OpenLoadingForm(fw::UIComponent* uiComponent, std::function<void()> callback);
    static void OpenBackLoadingForm(fw::UIComponent* uiComponent, std::function<void()> callback);
    // Finishes the page within 0.4 s and runs the callback after 0.4 s of unscaled time.
    static void CloseLoadingForm(fw::UIComponent* uiComponent, std::function<void()> callback);

    // The content scaler that fits the whole UI to the screen.
    static uikit::ContentScaler* GetUIRootContentScaler(fw::UIComponent* uiComponent);
};

} // namespace game
