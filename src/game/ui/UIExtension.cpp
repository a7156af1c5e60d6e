/*
 * Turns a form id into its table row and the row into an asset path, then asks the framework's UI
 * component to open, find, hide or close that form. Opens meet in Open, which chooses between a
 * new instance, a rerun of the one already open and a dropped request; lookups by id go through
 * FindOpen. The loading calls take another road: they go to the registered hooks and leave the UI
 * component unused.
 */
#include "game/ui/UIExtension.h"

#include "framework/Log.h"
#include "framework/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "game/core/AssetUtility.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/ui/FGuiForm.h"
#include "uikit/GComponent.h"
#include "uikit/Stage.h"

namespace game {
namespace {

// A function-local static is built on first use, so hooks can be registered even while other
// statics are still being initialized. The set is shared by all callers and starts empty.
UIExtension::LoadingPageHooks& LoadingPage() {
    static UIExtension::LoadingPageHooks hooks;
    return hooks;
}

constexpr float LoadingHandOverSeconds = 0.4f;

// When the row names a group only that group is searched, so a form opened into a different group
// through the group-name overload is not found here. With several instances in the group the first
// match wins.
fw::UIForm* FindOpen(fw::UIComponent* ui, const DRUIForm& row) {
    const std::string asset = UIExtension::UIFormAssetPath(row.AssetName());
    if (row.UIGroupName().empty()) return ui->GetUIForm(asset);
    fw::UIGroup* group = ui->GetUIGroup(row.UIGroupName());
    if (group == nullptr) return nullptr;
    for (fw::UIForm* form : group->Forms())
        if (form->UIFormAssetName() == asset) return form;
    return nullptr;
}

// A null groupName stands for the row's own group. The empty result covers a null component, a
// missing row and a single-instance form that is still loading, and the caller cannot tell these
// apart.
std::optional<int> Open(fw::UIComponent* ui, UIFormId id, const std::string* groupName,
                        const std::any& userData) {
    if (ui == nullptr) return std::nullopt;
    const DRUIForm* row = DataTableUtility::GetDRUIForm(static_cast<int>(id));
    if (row == nullptr) {
        fw::Log::Warning("Can not load UI form '{0}' from data table.", static_cast<int>(id));
        return std::nullopt;
    }
    const std::string asset = UIExtension::UIFormAssetPath(row->AssetName());
    // A row that allows several instances skips both checks, so each call asks for another form.
    if (!row->AllowMultiInstance()) {
        if (ui->IsLoadingUIForm(asset)) return std::nullopt;
        if (fw::UIForm* open = ui->GetUIForm(asset)) {
            // The open instance runs its open code again, without a new depth or open event.
            open->OnOpen(userData);
            return open->SerialId();
        }
    }
    return ui->OpenUIForm(asset, groupName != nullptr ? *groupName : row->UIGroupName(),
                          UIExtension::UIFormAssetPriority, row->PauseCoveredUIForm(), userData);
}

} // namespace

std::string UIExtension::UIFormAssetPath(const std::string& assetName) {
    return AssetUtility::GetUIFormAsset(assetName);
}

// With three arguments a string is user data, not a group name, because the group overload has no
// default for its last parameter.
std::optional<int> UIExtension::OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId,
                                           const std::any& userData) {
    return Open(uiComponent, uiFormId, nullptr, userData);
}

std::optional<int> UIExtension::OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId,
                                           const std::string& uiGroupName, const std::any& userData) {
    return Open(uiComponent, uiFormId, &uiGroupName, userData);
}

void UIExtension::CloseUIForm(fw::UIComponent* uiComponent, FGuiForm* form) {
    if (uiComponent == nullptr || form == nullptr) return;
    fw::UIForm* uiForm = form->GetUIForm();
    // A form that is no longer open has nothing to close.
    if (uiForm == nullptr || uiComponent->GetUIForm(uiForm->SerialId()) != uiForm) return;
    uiComponent->CloseUIForm(uiForm);
}

void UIExtension::CloseUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId) {
    if (FGuiForm* form = GetUIForm(uiComponent, uiFormId)) CloseUIForm(uiComponent, form);
}

FGuiForm* UIExtension::GetUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId) {
    if (uiComponent == nullptr) return nullptr;
    const DRUIForm* row = DataTableUtility::GetDRUIForm(static_cast<int>(uiFormId));
    if (row == nullptr) return nullptr;
    fw::UIForm* form = FindOpen(uiComponent, *row);
    // Also null when the open form's logic is not an FGuiForm; HasUIForm skips this cast and still
    // answers true then.
    return form != nullptr ? dynamic_cast<FGuiForm*>(form->Logic()) : nullptr;
}

bool UIExtension::HasUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId) {
    if (uiComponent == nullptr) return false;
    const DRUIForm* row = DataTableUtility::GetDRUIForm(static_cast<int>(uiFormId));
    return row != nullptr && FindOpen(uiComponent, *row) != nullptr;
}

void UIExtension::HideUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId) {
    FGuiForm* form = GetUIForm(uiComponent, uiFormId);
    if (form == nullptr) {
        fw::Log::Debug("界面未打开不用隐藏：" + engine::EnumName(uiFormId));
        return;
    }
    // Only the root's visibility changes: the form stays open, HasUIForm remains true and no close
    // code runs.
    if (form->UI != nullptr) form->UI->SetVisible(false);
}

void UIExtension::ShowUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId) {
    FGuiForm* form = GetUIForm(uiComponent, uiFormId);
    if (form != nullptr && form->UI != nullptr) form->UI->SetVisible(true);
}

// Replaces all three hooks together. A hook left empty makes its own call fall back, whatever the
// other two hold.
void UIExtension::SetLoadingPage(LoadingPageHooks hooks) {
    LoadingPage() = std::move(hooks);
}

void UIExtension::OpenLoadingForm(fw::UIComponent* uiComponent, std::function<void()> callback) {
    (void)uiComponent;
    if (LoadingPage().show) {
        // The hook takes over the callback and decides when it runs; the return keeps it from
        // running here as well.
        LoadingPage().show(std::move(callback));
        return;
    }
    // No loading page: nothing covers the screen, so the caller goes on at once.
    fw::Log::Warning("UIExtension: no loading page to show");
    if (callback) callback();
}

void UIExtension::OpenBackLoadingForm(fw::UIComponent* uiComponent, std::function<void()> callback) {
    (void)uiComponent;
    if (LoadingPage().showBack) {
        LoadingPage().showBack(std::move(callback));
        return;
    }
    fw::Log::Warning("UIExtension: no loading page to show");
    if (callback) callback();
}

void UIExtension::CloseLoadingForm(fw::UIComponent* uiComponent, std::function<void()> callback) {
    (void)uiComponent;
    if (LoadingPage().finish) LoadingPage().finish(LoadingHandOverSeconds);
    // The page's finish and this wait share one constant, so changing it keeps both in step. The
    // wait is the same when no finish hook is set.
    CommonUtility::DelayExecute(LoadingHandOverSeconds, std::move(callback), true);
}

uikit::ContentScaler* UIExtension::GetUIRootContentScaler(fw::UIComponent* uiComponent) {
    (void)uiComponent;
    uikit::Stage* stage = uikit::Stage::Current();
    return stage != nullptr ? &stage->Scaler() : nullptr;
}

} // namespace game
