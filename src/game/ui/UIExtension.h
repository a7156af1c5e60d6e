#pragma once
// The one road by which game code opens, finds, hides and closes forms: by form id, through the form's
// row of the UI form table. Every operation takes the framework's UI component (GameEntry::UI()).
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/ui/UIFormId.h"
#include "tween/Tween.h"

namespace fw {
class UIComponent;
}
namespace uikit {
class ContentScaler;
class GGraph;
class GObject;
class Image;
class TextField;
} // namespace uikit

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

    // ---- Numbers ----
    // The value cut toward zero to that many decimals (1.99 -> 1.9, -1.99 -> -1.9 with 1 decimal).
    static float Truncate(float value, int decimals);
    static float Truncate(int value, int decimals) { return Truncate(static_cast<float>(value), decimals); }
    // The compact text: up to 10000 the value itself, then thousands "K" (below 10000000), millions "M"
    // (below 10000000000) and billions "B", each cut to the decimals and written without trailing zeros.
    static std::string GetString(float value, int decimals);
    static std::string GetString(int value) { return GetString(static_cast<float>(value), 0); }
    // The decimal digits grouped in threes from the right with the separator (1234567 -> "1,234,567");
    // up to three digits unchanged. The sign stays in front of the digits.
    static std::string GetString(int value, const std::string& separator);

    // ---- Value tweens of UI objects ----
    // From the property's value to the end over the duration in seconds; started at once and handed back
    // for easing, delays and callbacks.
    static tween::Tween TweenMove(uikit::GObject& obj, const engine::Vector2& end, float duration);
    static tween::Tween TweenMoveX(uikit::GObject& obj, float end, float duration);
    static tween::Tween TweenMoveY(uikit::GObject& obj, float end, float duration);
    // Through the points, one leg per point with its own duration.
    static tween::Tween TweenPath(uikit::GObject& obj, std::vector<engine::Vector3> points,
                                  const std::vector<float>& durations);
    static tween::Tween TweenFill(uikit::Image& image, float end, float duration);
    static tween::Tween TweenAlpha(uikit::GObject& obj, float end, float duration);
    static tween::Tween TweenScale(uikit::GObject& obj, const engine::Vector2& end, float duration);
    static tween::Tween TweenScale(uikit::GObject& obj, float end, float duration) {
        return TweenScale(obj, engine::Vector2(end, end), duration);
    }
    static tween::Tween TweenRotate(uikit::GObject& obj, float end, float duration);

    // ---- Counting texts ----
    // The text counts from the start value to the end value over the duration, after the delay; every
    // step shows the value with the number format ("" the plain text, "F2", "N0", ...) and the suffix.
    // A step that reaches or passes the end shows the end itself, so the last text is exact (and a count
    // downward shows the end from its first step). Int counts step in whole numbers.
    static tween::Tween TweenTextValue(uikit::TextField& text, int start, int end, float duration,
                                       float delay, const std::string& suffix, const std::string& format);
    static tween::Tween TweenTextValue(uikit::TextField& text, float start, float end, float duration,
                                       float delay, const std::string& suffix, const std::string& format);
    // The same with the compact text (GetString) of 0 decimals, or of the given decimals.
    static tween::Tween TweenTextValue1(uikit::TextField& text, int start, int end, float duration,
                                        float delay, const std::string& suffix);
    static tween::Tween TweenTextValue1(uikit::TextField& text, float start, float end, float duration,
                                        float delay, const std::string& suffix, int decimals);

    // ---- Looks and places ----
    // Gives the graph the moving sheen: the toolkit's image-sheen shader and the screen effects' shared
    // sheen material, unless it uses that shader already. The time is not used.
    static void AddFlowLightEffect(uikit::GGraph& graph, float time);
    // The guide's pointer place: the point (moved to the target's centre unless the target's pivot is its
    // anchor) taken from the target's parent's space into the space of the window's parent.
    static engine::Vector2 GuidePointChange(const uikit::GObject& target, const engine::Vector2& point,
                                            const uikit::GObject& window);
    // The same from the target's own position; with addDisplayOffset, the local x of the target's display
    // is added and its local y subtracted.
    static engine::Vector2 GuidePointChange(const uikit::GObject& target, const uikit::GObject& window,
                                            bool addDisplayOffset);
    // The text as it is (a line the plot dialogue ends early).
    static std::string ToAlign(const std::string& text) { return text; }
};

} // namespace game
