#pragma once
// Form 254, one running guide step (NewGuideFormData) over the form the step points into: it finds the
// step's targets in that form by path ("MenuForm", "main", "beginBattle" is the child "main.beginBattle"
// of the open menu form), draws the highlight circle and the finger over the show target once the step's
// delay has passed in real time, shows the speaker and the dialogue, and completes the step by the way
// its kind asks: a click on the valid target (hard and soft clicks), the first release anywhere (a soft
// click without a valid target), a click on the form's root (special step 1), the joystick's move start
// (special step 2), the step's conditions (long tap), or the skip button (any step). A completion closes
// the form and tells the guide, once per opening; closing the form otherwise completes nothing.
//
// Authored tree: the root's first controller (0 normal steps, 1 special step 1, 2 special step 2),
// "window" with the controllers "CtrlRoleDirection", "CtrlMask" (0 the dark mask with its hole on hard
// steps, 1 none) and "CtrlDialog" (0 shown, 1 hidden) and the transitions "t0", "t1" (entry of speaker
// and dialogue); in "window": "mask" (transitions "t2" the circle's zoom-in, "t1" its pulse; child
// "pointCircle"), "roleSpineIcon" (loader "roleSpineIcon"), "dialogBox" (text "content") and "hand";
// from the root the text "tips2.handleTips.title" and the button "closeBtn".
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/campaign/VONewGuideInfo.h"
#include "game/ui/UIFormBase.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class GameTimer;

struct NewGuideFormData {
    VONewGuideInfo GuideInfo;
};

class NewGuideForm : public UIFormBase {
public:
    // The design aspect (width / height) below which a screen keeps the authored heights.
    static constexpr float DesignAspect = 6.f / 13.f;

    NewGuideForm() = default;
    NewGuideForm(const NewGuideForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // The step shown, when the form was opened with one.
    const std::optional<VONewGuideInfo>& GuideInfo() const { return m_GuideInfo; }
    uikit::GObject* ShowTarget() const;
    uikit::GObject* ValidTarget() const;
    bool IsCanShowPointer() const { return m_IsCanShowPointer; }

    // Completes the step once per opening: closes the form, then tells the guide.
    void CompleteGuide();
    // A touch move completes a special step 2 like the move start; nothing binds it.
    void OnTouchMove();

    // An authored position for the screen: y shrinks by DesignAspect / aspect on screens wider than the
    // design, x stays.
    static engine::Vector2 GetAdapterPos(const engine::Vector2& pos);
    // The child of the open form a path names (the form's name, then the child names), or null; a child
    // the open form lacks is logged with the step id (and with the child path for the show target).
    static uikit::GObject* FindGuideTarget(int guideId, const std::vector<std::string>& path, bool isShow);

private:
    void UpdateView();
    void FindTargets();
    void UpdatePointer();
    void OnRootClick();
    void OnMaskClick();
    void OnTargetClick();
    void OnMoveStart();
    void RemoveTargetClick();
    void RemoveMoveStart();
    bool IsType(NewGuideType type) const;

    uikit::Controller* m_CtrlGuide = nullptr;
    uikit::GComponent* m_Window = nullptr;
    uikit::Controller* m_CtrlRoleDirection = nullptr;
    uikit::Controller* m_CtrlMask = nullptr;
    uikit::Controller* m_CtrlDialog = nullptr;
    uikit::GComponent* m_Mask = nullptr;
    uikit::Transition* m_TsZoomIn = nullptr;
    uikit::Transition* m_TsPulse = nullptr;
    uikit::GObject* m_PointCircle = nullptr;
    uikit::GComponent* m_RoleSpineIcon = nullptr;
    uikit::Loader* m_RoleIcon = nullptr;
    uikit::GComponent* m_DialogBox = nullptr;
    uikit::TextField* m_DialogContent = nullptr;
    uikit::GObject* m_Hand = nullptr;
    uikit::Transition* m_TsRole = nullptr;
    uikit::Transition* m_TsDialog = nullptr;

    std::optional<VONewGuideInfo> m_GuideInfo;
    // Targets live in another form's tree: each is held with its tree's life token.
    uikit::GObject* m_GuideShowTargetObject = nullptr;
    std::weak_ptr<const void> m_ShowTargetLife;
    uikit::GObject* m_GuideValidTargetObject = nullptr;
    std::weak_ptr<const void> m_ValidTargetLife;
    int m_TargetClickId = 0;
    uint64_t m_MoveStartId = 0;
    std::shared_ptr<GameTimer> m_DelayTimer;
    float m_DelayShowTime = 0.f;
    bool m_IsGuideComplete = false;
    bool m_IsCanShowPointer = false;
    bool m_IsPlayTransition = false;
};

// A form whose logic adds nothing to the base form.
class EmptyGuideForm : public FGuiForm {
public:
    EmptyGuideForm() = default;
    EmptyGuideForm(const EmptyGuideForm& other) : FGuiForm(other) {}
};

} // namespace game
