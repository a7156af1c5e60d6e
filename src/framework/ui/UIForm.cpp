/*
 * Passes each lifecycle call on to the UIFormLogic found on the same object, under a label naming
 * the form and the hook. OnInit must come first, because it stores the asset name that the labels
 * use and resets the depth that OnDepthChanged compares against. Without a logic, OnOpen and
 * OnClose switch the object on and off themselves, and the other calls run no hook.
 */
#include "framework/ui/UIForm.h"

#include "engine/GameObject.h"
#include "engine/core/Guard.h"
#include "framework/ui/UIFormLogic.h"

namespace fw {
namespace {

// The label joins asset name and hook, so a form asset named "Shop" gives "Shop.OnOpen".
template <class F> void Guarded(const UIForm& form, const char* hook, F&& fn) {
    engine::RunGuarded(form.UIFormAssetName() + "." + hook, std::forward<F>(fn));
}

} // namespace

// Looked up on each call and not cached, so callers must test for null every time.
UIFormLogic* UIForm::Logic() const {
    return GetGameObject().GetComponent<UIFormLogic>();
}

void UIForm::OnInit(int serialId, std::string assetName, UIGroup& group, bool pauseCovered,
                    bool isNewInstance, const std::any& userData) {
    m_SerialId = serialId;
    m_AssetName = std::move(assetName);
    m_Group = &group;
    // UIGroup::Refresh hands out depths from 1 upwards, so resetting to 0 makes the first
    // OnDepthChanged after OnInit reach the logic, even when a reused instance lands at its former
    // depth.
    m_Depth = 0;
    m_LastGroupDepth = -1;
    m_PauseCovered = pauseCovered;
    // A reused instance gets its new id, group and flags above, but its logic is not initialised
    // again.
    if (!isNewInstance) return;
    if (UIFormLogic* logic = Logic()) Guarded(*this, "OnInit", [&] { logic->OnInit(userData); });
}

void UIForm::OnOpen(const std::any& userData) {
    // With a logic present, activating the object is left to its OnOpen; the base version does it.
    if (UIFormLogic* logic = Logic())
        Guarded(*this, "OnOpen", [&] { logic->OnOpen(userData); });
    else
        GetGameObject().SetActive(true);
}

void UIForm::OnOpenComplete() {
    if (UIFormLogic* logic = Logic()) Guarded(*this, "OnOpenComplete", [&] { logic->OnOpenComplete(); });
}

void UIForm::OnClose(bool isShutdown, const std::any& userData) {
    if (UIFormLogic* logic = Logic())
        Guarded(*this, "OnClose", [&] { logic->OnClose(isShutdown, userData); });
    else
        GetGameObject().SetActive(false);
}

void UIForm::OnPause() {
    if (UIFormLogic* logic = Logic()) Guarded(*this, "OnPause", [&] { logic->OnPause(); });
}

void UIForm::OnResume() {
    if (UIFormLogic* logic = Logic()) Guarded(*this, "OnResume", [&] { logic->OnResume(); });
}

void UIForm::OnCover() {
    if (UIFormLogic* logic = Logic()) Guarded(*this, "OnCover", [&] { logic->OnCover(); });
}

void UIForm::OnReveal() {
    if (UIFormLogic* logic = Logic()) Guarded(*this, "OnReveal", [&] { logic->OnReveal(); });
}

void UIForm::OnRefocus(const std::any& userData) {
    if (UIFormLogic* logic = Logic()) Guarded(*this, "OnRefocus", [&] { logic->OnRefocus(userData); });
}

void UIForm::OnUpdate(float elapse, float realElapse) {
    if (UIFormLogic* logic = Logic())
        Guarded(*this, "OnUpdate", [&] { logic->OnUpdate(elapse, realElapse); });
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    if (uiGroupDepth == m_LastGroupDepth && depthInUIGroup == m_Depth) return;
    // Stored before the hook runs, so a nested call with the same depths returns early.
    m_LastGroupDepth = uiGroupDepth;
    m_Depth = depthInUIGroup;
    if (UIFormLogic* logic = Logic())
        Guarded(*this, "OnDepthChanged", [&] { logic->OnDepthChanged(uiGroupDepth, depthInUIGroup); });
}

} // namespace fw
