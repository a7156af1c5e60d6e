#pragma once
// The screen-wide blockers of the menu: a transition mask that dissolves away (running a callback as
// it starts to fade) before a form opens, a static mask that blocks input for a while or until it is
// hidden, a loading object, and the one way to the waiting mask form.
//
// Authored fields (all optional): "transitionMask" and "staticMask", slash paths from this object to
// the objects carrying the two mask images; "loading", the path of the loading object; "reduce" and
// "alphaReduce", the extra dissolve and fade per fixed step. A mask without an authored image gets an
// image of its own on a child object, so the masks time and call back the same with or without art.
// The transition's dissolve amount is the "_Num" parameter of the mask's material (1 = full).
//
// Each mask keeps its own counter: a transition leaves a static mask shown until its own time is up,
// and the transition's wait runs at one second per second.
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkComponent.h"
#include "game/core/MaskType.h"

namespace fw {
class UIFormLogic;
}

namespace game {

class IWaitingMask;

class MenueReadyMaskComponent : public fw::FrameworkComponent {
public:
    static constexpr const char* DissolveProperty = "_Num";
    static constexpr const char* DissolveShader = "GameMain/UI/MaskDissolve";
    // The static mask's time when shown until hidden.
    static constexpr float HoldSeconds = 1000.f;

    MenueReadyMaskComponent();

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;

    // Starts a transition unless one is running (a request during one is dropped with its callback).
    void ShowMask(float waitTime, std::function<void()> callBack);
    // Shows the static mask and hides it after the wait.
    void ShowStaticMask(float waitTime);
    // Shows the static mask until it is hidden (true), or hides it at once (false).
    void ShowStaticMask(bool show);
    void LoadingSwitch(bool on);
    // Asks the open waiting mask form to show or hide its mask of that kind (with its own auto-hide
    // time, or the given one); nothing when the form is not open.
    void ShowMask1(bool show, MaskType maskType);
    void ShowMask1(bool show, float autoHideSeconds, MaskType maskType);

    // One fixed step of both masks.
    void Step(float fixedDeltaTime);

    bool IsInCutScene() const { return m_IsInCutScene; }
    bool IsTransitionShown() const;
    bool IsStaticMaskShown() const;
    float HalfTone() const { return m_HalfTone; }
    float TransitionAlpha() const;
    const std::shared_ptr<engine::Material>& GetMaterial() const { return m_Mat; }
    engine::ui::Image* TransitionMask() const { return m_Mask1.Get(); }
    engine::ui::Image* StaticMask() const { return m_Mask2.Get(); }
    engine::GameObject* LoadingObject() const { return m_Loading.Get(); }
    float Reduce() const { return m_Reduce; }
    float AlphaReduce() const { return m_AlphaReduce; }

private:
    void StepTransition(float dt);
    void StepStaticMask(float dt);
    engine::ui::Image* FindOrMakeImage(const std::string& path, const char* ownName);
    IWaitingMask* WaitingMask();

    std::string m_Mask1Path;
    std::string m_Mask2Path;
    std::string m_LoadingPath;
    engine::Ref<engine::ui::Image> m_Mask1;
    engine::Ref<engine::ui::Image> m_Mask2;
    engine::Ref<engine::GameObject> m_Loading;
    std::shared_ptr<engine::Material> m_Mat;
    float m_HalfTone = 1.f;
    float m_Reduce = 0.f;
    float m_AlphaReduce = 0.f;
    std::function<void()> m_CallBack;
    bool m_IsCallBack = false;
    bool m_IsInCutScene = false;
    bool m_IsBeginCuScene = false;
    float m_WaitTime = 0.f;       // the transition's wait after the dissolve
    float m_StaticWaitTime = 0.f; // the static mask's time left
    engine::Ref<fw::UIFormLogic> m_MaskForm;
};

} // namespace game
