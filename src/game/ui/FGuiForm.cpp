/*
 * Binds a form to its UI panel and carries it through the framework's callbacks: OnInit finds the
 * panel and its root, OnOpen tells a preload from a real open, OnDepthChanged turns depths into a
 * sorting order and OnClose brings back the forms in HideUIForms. The flash restart and the guide
 * hooks are statics shared by every form, so setting one replaces it for all of them. Close sets
 * m_IsClose and a real open clears it.
 */
#include "game/ui/FGuiForm.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Routine.h"
#include "engine/core/JsonText.h"
#include "framework/EventComponent.h"
#include "framework/ReferencePool.h"
#include "game/core/CameraComponent.h"
#include "game/core/GameEntry.h"
#include "game/ui/TipsForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "uikit/GComponent.h"
#include "uikit/Stage.h"
#include "uikit/UIPanel.h"

namespace game {
namespace {

std::function<void()>& FlashRestart() {
    static std::function<void()> restart;
    return restart;
}

FGuiForm::GuideHooks& Guide() {
    static FGuiForm::GuideHooks hooks;
    return hooks;
}

// Holds no pointer to the form that started it and reads the shared hook only after the wait, so a
// hook replaced or cleared during the frame is respected.
engine::Routine GuideCheckAtEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    if (Guide().check) Guide().check();
}

} // namespace

// Copies only the authored list on top of the base; the panel, root, flags and depth start from
// their defaults, and OnInit binds the copy to its own panel.
FGuiForm::FGuiForm(const FGuiForm& other) : fw::UIFormLogic(other), HideUIForms(other.HideUIForms) {}

void FGuiForm::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    auto it = fields.find("HideUIForms");
    // A missing key keeps the current list, while an array, even an empty one, replaces it.
    if (it == fields.end()) return;
    if (!it->is_array()) throw std::runtime_error("HideUIForms must be an array of form ids");
    HideUIForms.clear();
    for (const auto& v : *it) {
        const auto number = engine::JsonText::Integer(v, INT32_MIN, INT32_MAX);
        // Names and numbers share one parser: the number 204 becomes the text "204" before the
        // enum lookup.
        std::string text = v.is_string() ? v.get<std::string>() : number ? std::to_string(*number) : "";
        auto id = engine::TryParseEnum<UIFormId>(text);
        if (!id)
            throw std::runtime_error("HideUIForms: '" + engine::JsonText::Shown(v) + "' is not a form id");
        HideUIForms.push_back(*id);
    }
}

bool FGuiForm::IsPreLoad(const std::any& userData) {
    // std::any matches the exact stored type, and a string literal is stored as const char*, so
    // both forms of the text are tried.
    if (const auto* s = std::any_cast<std::string>(&userData)) return *s == PreLoadUserData;
    if (const auto* c = std::any_cast<const char*>(&userData))
        return *c != nullptr && std::string(*c) == PreLoadUserData;
    return false;
}

void FGuiForm::SetUIFlashRestart(std::function<void()> restart) {
    FlashRestart() = std::move(restart);
}

void FGuiForm::SetGuideHooks(GuideHooks hooks) {
    Guide() = std::move(hooks);
}

std::string FGuiForm::PackageName() const {
    // UIPanel is null until OnInit; FGuiFormHelper asks a fresh clone for its package, which is
    // why the object itself is searched as a fallback.
    if (UIPanel != nullptr) return UIPanel->PackageName();
    const auto* panel = GetGameObject().GetComponent<uikit::UIPanel>();
    return panel != nullptr ? panel->PackageName() : std::string();
}

int FGuiForm::Depth() const {
    return UIPanel != nullptr ? UIPanel->SortingOrder() : 0;
}

void FGuiForm::Close() {
    if (m_IsClose) return;
    // Set before the close request, so a Close called again while that request runs returns at
    // once.
    m_IsClose = true;
    UIExtension::CloseUIForm(GameEntry::UI(), this);
}

void FGuiForm::CheckGuide() {
    if (!Guide().canCheck || !Guide().canCheck()) return;
    // Only a form active in the tree starts the routine; an inactive one runs the check
    // immediately.
    if (GetGameObject().ActiveInTree())
        StartRoutine(GuideCheckAtEndOfFrame());
    else if (Guide().check)
        Guide().check();
}

void FGuiForm::OnInit(const std::any& userData) {
    fw::UIFormLogic::OnInit(userData);
    UIPanel = GetGameObject().GetComponent<uikit::UIPanel>();
    UI = UIPanel != nullptr ? UIPanel->Root() : nullptr;
    if (UIPanel != nullptr)
        if (CameraComponent* cameras = GameEntry::Camera())
            UIPanel->SetRenderCamera(
                cameras->GetLayerCameraByName(engine::Layers::NameOf(GetGameObject().Layer())));
    if (uikit::Stage* stage = uikit::Stage::Current()) stage->SetEnhancedTextOutline(true);
}

void FGuiForm::OnOpen(const std::any& userData) {
    fw::UIFormLogic::OnOpen(userData);
    if (IsPreLoad(userData)) {
        IsPreLoadUI = true;
        // A preload leaves m_IsClose as it was and does not restart the flash.
        return;
    }
    IsPreLoadUI = false;
    m_IsClose = false;
    if (FlashRestart()) FlashRestart()();
}

void FGuiForm::OnClose(bool isShutdown, const std::any& userData) {
    for (UIFormId id : HideUIForms)
        UIExtension::ShowUIForm(GameEntry::UI(), id);
    if (dynamic_cast<TipsForm*>(this) == nullptr) {
        if (fw::EventComponent* events = GameEntry::Event())
            events->Fire(GameEntry::UI(), UIFlyTextEventArgs::Create("", false));
    }
    fw::UIFormLogic::OnClose(isShutdown, userData);
}

void FGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int before = UIPanel != nullptr ? UIPanel->SortingOrder() : 0;
    fw::UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Subtracting the panel's current order cancels the order stored last time. From 0, group 1
    // and depth 2 give 1200; a later depth 3 gives 1300 + 1200 - 1200 = 1300, not 2500.
    const int order = uiGroupDepth * 1000 + depthInUIGroup * 100 + OriginalDepth - before;
    OriginalDepth = order;
    if (UIPanel != nullptr) UIPanel->SetSortingOrder(order, true);
}

} // namespace game
