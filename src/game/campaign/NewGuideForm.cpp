/*
 * Shows one step of the new-player guide over the other forms and ends it when the player does
 * what the step asks. OnInit finds the form's own parts once; each OnOpen drops the previous
 * step's listeners, takes a copy of the new step, fills the view and looks up the targets in
 * another form. After a delay OnUpdate keeps the pointer on the target. Clicks, movement, the skip
 * button and the polled conditions all end in CompleteGuide, which lets a step finish only once
 * and reports it to NewGuideManager.
 */
#include "game/campaign/NewGuideForm.h"

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/core/EnumTraits.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/InputManager.h"
#include "game/core/utility/CommonUtility.h"
#include "game/ui/UIExtension.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

// Far off the screen, where the circle waits until the pointer shows.
constexpr float OffScreen = -100000.f;

void SelectPage(uikit::Controller* controller, int page) {
    if (controller != nullptr) controller->SetSelectedIndex(page);
}

// Targets belong to other forms and can be destroyed while the guide is open. An expired token
// gives null, so the raw pointer is not used after that; an empty token, as set when no target was
// found, counts as expired too.
uikit::GObject* Alive(uikit::GObject* object, const std::weak_ptr<const void>& life) {
    return life.expired() ? nullptr : object;
}

} // namespace

// Every part is optional: one that is not found stays null, and the later code tests for null
// before using it.
void NewGuideForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_CtrlGuide = UI->ControllerAt(0);
    m_Window = UI->ComponentByPath("window");
    if (m_Window != nullptr) {
        m_CtrlRoleDirection = m_Window->GetController("CtrlRoleDirection");
        m_CtrlMask = m_Window->GetController("CtrlMask");
        m_CtrlDialog = m_Window->GetController("CtrlDialog");
        m_TsRole = m_Window->GetTransition("t0");
        m_TsDialog = m_Window->GetTransition("t1");
        m_Mask = m_Window->ComponentByPath("mask");
        m_RoleSpineIcon = m_Window->ComponentByPath("roleSpineIcon");
        m_DialogBox = m_Window->ComponentByPath("dialogBox");
        m_Hand = m_Window->ChildByPath("hand");
    }
    if (m_Mask != nullptr) {
        m_TsZoomIn = m_Mask->GetTransition("t2");
        m_TsPulse = m_Mask->GetTransition("t1");
        m_PointCircle = m_Mask->ChildByPath("pointCircle");
        // Added once for the life of the form, so the handler itself asks which type of step is
        // open.
        m_Mask->AddClick([this] { OnMaskClick(); });
    }
    if (m_RoleSpineIcon != nullptr)
        m_RoleIcon = dynamic_cast<uikit::Loader*>(m_RoleSpineIcon->ChildByPath("roleSpineIcon"));
    if (m_DialogBox != nullptr)
        m_DialogContent = dynamic_cast<uikit::TextField*>(m_DialogBox->ChildByPath("content"));
    if (auto* hint = dynamic_cast<uikit::TextField*>(UI->ChildByPath("tips2.handleTips.title")))
        if (fw::LocalizationComponent* localization = GameEntry::Localization())
            hint->SetText(localization->GetString("guide_1"));
    if (uikit::GObject* skip = UI->ChildByPath("closeBtn")) skip->AddClick([this] { CompleteGuide(); });
}

void NewGuideForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // Must run before FindTargets replaces the target and its click id, or the old listener could
    // no longer be removed.
    RemoveTargetClick();
    RemoveMoveStart();
    m_GuideInfo.reset();
    // The pointer form of any_cast gives null for a wrong or empty value instead of throwing. The
    // step then stays empty, which keeps OnUpdate and CompleteGuide idle.
    const auto* data = std::any_cast<NewGuideFormData>(&userData);
    if (data == nullptr) {
        fw::Log::Info("NewGuideForm界面数据为空！");
        return;
    }
    m_IsGuideComplete = false;
    m_IsCanShowPointer = false;
    m_IsPlayTransition = false;
    m_GuideInfo = data->GuideInfo;
    UpdateView();
    // Only a special step 1 listens on the whole form; on the other steps touches outside the mask reach
    // the form below.
    if (UI != nullptr) {
        if (IsType(NewGuideType::SPECIAL_GUIDE_1))
            UI->SetClick([this] { OnRootClick(); });
        else
            UI->ClearClick();
    }
    FindTargets();
    NewGuideManager::Instance().InputControl(true);
    if (InputManager* input = InputManager::Instance())
        m_MoveStartId = input->OnMoveStart().Add([this] { OnMoveStart(); });
    if (m_PointCircle != nullptr) {
        m_PointCircle->SetVisible(false);
        m_PointCircle->SetXY(OffScreen, OffScreen);
    }
    if (m_Hand != nullptr) m_Hand->SetVisible(false);
    m_DelayShowTime = m_GuideInfo->DelayShowTime;
    // A timer left from an earlier step would otherwise allow the pointer before this step's own
    // delay is over.
    if (m_DelayTimer != nullptr) m_DelayTimer->Destroy();
    m_DelayTimer = CommonUtility::DelayExecute(
        m_DelayShowTime, [this] { m_IsCanShowPointer = true; }, true);
    if (m_TsZoomIn != nullptr) {
        // Only this play hands over to the pulse; the replays in UpdatePointer and OnMaskClick
        // pass no callback.
        uikit::Transition* pulse = m_TsPulse;
        m_TsZoomIn->Play([pulse] {
            if (pulse != nullptr) pulse->Play(nullptr, -1);
        });
    }
    if (m_TsRole != nullptr) m_TsRole->Play();
    if (m_TsDialog != nullptr) m_TsDialog->Play();
}

void NewGuideForm::UpdateView() {
    const VONewGuideInfo& info = *m_GuideInfo;
    // Only the hard types let the mask take touches; on the other types it is made untouchable.
    const bool hard =
        info.GuideType == NewGuideType::HARD_CLICK || info.GuideType == NewGuideType::HARD_LONG_TAP;
    SelectPage(m_CtrlGuide, info.GuideType == NewGuideType::SPECIAL_GUIDE_1   ? 1
                            : info.GuideType == NewGuideType::SPECIAL_GUIDE_2 ? 2
                                                                              : 0);
    SelectPage(m_CtrlRoleDirection, info.DialogRoleDirection == 1 ? 0 : 1);
    SelectPage(m_CtrlDialog, info.IsShowDialog ? 0 : 1);
    SelectPage(m_CtrlMask, hard ? 0 : 1);
    if (m_Mask != nullptr) m_Mask->SetTouchable(hard);
    if (m_DialogContent != nullptr)
        if (fw::LocalizationComponent* localization = GameEntry::Localization())
            m_DialogContent->SetText(localization->GetString(info.TextKey));
    if (m_RoleIcon != nullptr) m_RoleIcon->SetUrl(info.DialogRoleIcon);
    if (m_DialogBox != nullptr) {
        const engine::Vector2 at = GetAdapterPos(info.DialogPosition);
        m_DialogBox->SetXY(at.x, at.y);
    }
    if (m_RoleSpineIcon != nullptr) {
        const engine::Vector2 at = GetAdapterPos(info.RolePosition);
        m_RoleSpineIcon->SetXY(at.x, at.y);
    }
}

void NewGuideForm::FindTargets() {
    const VONewGuideInfo& info = *m_GuideInfo;
    // The show target is where the pointer goes; the valid target is the object whose click can
    // end the step. They have separate paths and may be different objects.
    m_GuideShowTargetObject = FindGuideTarget(info.GuideId, info.GuideShowTargetPath, true);
    m_ShowTargetLife = m_GuideShowTargetObject != nullptr ? m_GuideShowTargetObject->LifeToken()
                                                          : std::weak_ptr<const void>();
    m_GuideValidTargetObject = FindGuideTarget(info.GuideId, info.GuideValidTargetPath, false);
    m_ValidTargetLife = m_GuideValidTargetObject != nullptr ? m_GuideValidTargetObject->LifeToken()
                                                            : std::weak_ptr<const void>();
    // Attached whatever the type of the step; OnTargetClick ignores the click unless the step is a
    // hard or soft click.
    if (m_GuideValidTargetObject != nullptr)
        m_TargetClickId = m_GuideValidTargetObject->AddClick([this] { OnTargetClick(); });
    // An empty path means the step wants no target and is no error. A path that led nowhere is
    // logged here, which also covers an unknown form name or a form that is not open, where
    // FindGuideTarget returns null silently.
    const auto missing = [&info](const std::vector<std::string>& path, const uikit::GObject* found) {
        if (!path.empty() && found == nullptr)
            fw::Log::Error("引导配置id={0}中找不到指定引导目标，请检查配置！", info.GuideId);
    };
    missing(info.GuideShowTargetPath, m_GuideShowTargetObject);
    missing(info.GuideValidTargetPath, m_GuideValidTargetObject);
}

// The first entry names the form and the rest the way to the child inside it: ["MallForm", "list",
// "buy"] looks for "list.buy" in the open MallForm.
uikit::GObject* NewGuideForm::FindGuideTarget(int guideId, const std::vector<std::string>& path,
                                              bool isShow) {
    if (path.empty()) return nullptr;
    const std::optional<UIFormId> formId = engine::TryParseEnum<UIFormId>(path.front());
    if (!formId) return nullptr;
    FGuiForm* form = UIExtension::GetUIForm(GameEntry::UI(), *formId);
    if (form == nullptr || form->UI == nullptr) return nullptr;
    // Entries 2 to n-1 each followed by ".", then the last: a single entry names a child like the form.
    std::string childPath;
    for (size_t i = 1; i + 1 < path.size(); ++i)
        childPath += path[i] + ".";
    childPath += path.back();
    uikit::GObject* found = form->UI->FindByPath(childPath);
    if (found == nullptr) {
        if (isShow)
            fw::Log::Error("GuideId ={0} 找不到对应的引导目标!--{1}", guideId, childPath);
        else
            fw::Log::Error("GuideId ={0} 找不到对应的引导目标!", guideId);
    }
    return found;
}

engine::Vector2 NewGuideForm::GetAdapterPos(const engine::Vector2& pos) {
    const engine::Screen& screen = engine::Screen::Main();
    // Converted before dividing, since whole numbers would turn 1080 / 1920 into 0.
    const float aspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    // Only a screen wider in proportion than the design pulls positions up. At twice the design
    // aspect the factor is 0.5 and a y of 400 becomes 200; on narrower screens y is kept, and x is
    // never changed.
    const float factor = aspect >= DesignAspect ? DesignAspect / aspect : 1.f;
    return {pos.x, pos.y * factor};
}

void NewGuideForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (!m_GuideInfo || m_IsGuideComplete) return;
    const engine::Input* input = engine::Input::Current();
    // A soft click without a target path ends at any release of the pointer; with a path it waits
    // for OnTargetClick.
    if (IsType(NewGuideType::SOFT_CLICK) && m_GuideInfo->GuideValidTargetPath.empty() && input != nullptr &&
        input->PointerReleased(0)) {
        CompleteGuide();
        return;
    }
    // A long tap has no click to end it, so its condition is asked of the manager at every update.
    // Pressing hides the dialog while the step goes on.
    if (IsType(NewGuideType::HARD_LONG_TAP)) {
        if (NewGuideManager::Instance().CheckCompleteCondition(&*m_GuideInfo)) {
            CompleteGuide();
            return;
        }
        if (input != nullptr && input->PointerPressed(0)) SelectPage(m_CtrlDialog, 1);
    }
    if (m_IsCanShowPointer) UpdatePointer();
}

// Runs at every update once the delay is over, so the circle and the hand follow a target that
// moves and stay put when it is gone.
void NewGuideForm::UpdatePointer() {
    uikit::GObject* target = ShowTarget();
    if (target == nullptr || m_PointCircle == nullptr) return;
    m_PointCircle->SetVisible(true);
    if (m_Hand != nullptr) m_Hand->SetVisible(true);
    m_PointCircle->SetSize(m_GuideInfo->ShowSize.x, m_GuideInfo->ShowSize.y);
    engine::Vector2 at{target->X(), target->Y()};
    // The pointer aims at the middle. Without the pivot as anchor, a target at x 100 with width 60
    // gives 130; with it, the position is taken as it is.
    if (!target->PivotAsAnchor()) at = {at.x + target->Width() / 2.f, at.y + target->Height() / 2.f};
    // The position is in the space of the target's parent, so it is converted before the offset is
    // added; the offset therefore counts in the circle's space.
    if (const uikit::GComponent* from = target->Parent()) at = from->ToSpaceOf(at, m_PointCircle->Parent());
    at = {at.x + m_GuideInfo->ShowOffset.x, at.y + m_GuideInfo->ShowOffset.y};
    m_PointCircle->SetXY(at.x, at.y);
    if (m_Hand != nullptr) m_Hand->SetXY(at.x, at.y);
    // The zoom plays once per step, when the pointer first appears; OnOpen resets the flag.
    if (!m_IsPlayTransition) {
        m_IsPlayTransition = true;
        if (m_TsZoomIn != nullptr) m_TsZoomIn->Play();
    }
}

uikit::GObject* NewGuideForm::ShowTarget() const {
    return Alive(m_GuideShowTargetObject, m_ShowTargetLife);
}

uikit::GObject* NewGuideForm::ValidTarget() const {
    return Alive(m_GuideValidTargetObject, m_ValidTargetLife);
}

bool NewGuideForm::IsType(NewGuideType type) const {
    return m_GuideInfo && m_GuideInfo->GuideType == type;
}

void NewGuideForm::OnRootClick() {
    if (IsType(NewGuideType::SPECIAL_GUIDE_1)) CompleteGuide();
}

// A click beside the target does not end a hard step; it replays the zoom to point the player back
// to it.
void NewGuideForm::OnMaskClick() {
    if (IsType(NewGuideType::HARD_CLICK) && m_TsZoomIn != nullptr) m_TsZoomIn->Play();
}

void NewGuideForm::OnTargetClick() {
    if (!IsType(NewGuideType::HARD_CLICK) && !IsType(NewGuideType::SOFT_CLICK)) return;
    RemoveTargetClick();
    CompleteGuide();
}

void NewGuideForm::OnMoveStart() {
    if (IsType(NewGuideType::SPECIAL_GUIDE_2)) CompleteGuide();
}

// Counts as a start of movement. If both signals arrive, the second finds the step complete and
// does nothing.
void NewGuideForm::OnTouchMove() {
    OnMoveStart();
}

// The flag is set before Close and the manager's call, so a second trigger raised by either
// returns at once. The id is copied first, so the report needs nothing from the step's data after
// closing.
void NewGuideForm::CompleteGuide() {
    if (m_IsGuideComplete || !m_GuideInfo) return;
    m_IsGuideComplete = true;
    const int guideId = m_GuideInfo->GuideId;
    Close();
    NewGuideManager::Instance().CompleteGuide(guideId);
}

// An id of 0 means no listener, so calling this again does nothing. If the target is already gone,
// only the id is cleared.
void NewGuideForm::RemoveTargetClick() {
    if (uikit::GObject* target = ValidTarget(); target != nullptr && m_TargetClickId != 0)
        target->RemoveClick(m_TargetClickId);
    m_TargetClickId = 0;
}

void NewGuideForm::RemoveMoveStart() {
    if (InputManager* input = InputManager::Instance(); input != nullptr && m_MoveStartId != 0)
        input->OnMoveStart().Remove(m_MoveStartId);
    m_MoveStartId = 0;
}

void NewGuideForm::OnClose(bool isShutdown, const std::any& userData) {
    RemoveTargetClick();
    RemoveMoveStart();
    // The timer's callback writes to this form, so it must not outlive the step. Nothing here
    // reports the step; that is left to CompleteGuide.
    if (m_DelayTimer != nullptr) m_DelayTimer->Destroy();
    m_DelayTimer.reset();
    UIFormBase::OnClose(isShutdown, userData);
}

} // namespace game
