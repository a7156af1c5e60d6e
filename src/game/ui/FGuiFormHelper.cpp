/*
 * Turns a form asset into a live instance and takes it down again. InstantiateUIForm clones the
 * prefab, has the registrar register the form's package and rejects clones that cannot be shown;
 * CreateUIForm then places the instance under its group and gives it a fw::UIForm; ReleaseUIForm
 * unloads the asset and destroys the instance. The registrar is one static shared by all helpers.
 */
#include "game/ui/FGuiFormHelper.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/FrameworkError.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "game/core/GameEntry.h"
#include "game/ui/FGuiForm.h"
#include "uikit/Package.h"
#include "uikit/Stage.h"
#include "uikit/UIPanel.h"

namespace game {

namespace {

FGuiFormHelper::PackageRegistrar& Registrar() {
    static FGuiFormHelper::PackageRegistrar registrar;
    return registrar;
}

} // namespace

void FGuiFormHelper::SetPackageRegistrar(PackageRegistrar registrar) {
    Registrar() = std::move(registrar);
}

void FGuiFormHelper::OnStart() {
    m_ResourceComponent = GameEntry::Resource();
    if (m_ResourceComponent == nullptr) fw::Log::Fatal("Resource component is invalid.");
}

engine::GameObject* FGuiFormHelper::InstantiateUIForm(const std::shared_ptr<const fw::Asset>& asset) {
    engine::Engine* engine = engine::Engine::Current();
    // The order matters: the asset is tested before its prefab is read, and the engine before its
    // world is used.
    if (!asset || !asset->Prefab() || engine == nullptr)
        throw fw::FrameworkError("UI form asset is invalid.");
    engine::GameObject& clone = engine->GetWorld().Instantiate(asset->Prefab()->root);
    FGuiForm* form = clone.GetComponent<FGuiForm>();
    if (clone.GetComponent<uikit::UIPanel>() == nullptr) {
        // The caller gets no pointer when this throws, so the clone has to be destroyed here or it
        // would stay in the world.
        engine::Object::Destroy(&clone);
        throw fw::FrameworkError("UIPanel is not valid");
    }
    // Runs before the package check below, which looks for the package this call may register. The
    // form is null when the prefab has no FGuiForm.
    if (Registrar()) Registrar()(form);
    // A form whose package could not be loaded has nothing to show: its open fails naming the form and
    // the package, instead of opening an empty form that waits for controls that never come.
    uikit::Stage* stage = uikit::Stage::Current();
    // An empty name, from a clone without FGuiForm or a panel without a package, skips the check.
    const std::string package = form != nullptr ? form->PackageName() : std::string();
    if (stage != nullptr && !package.empty() && stage->Packages().ByName(package) == nullptr) {
        // Copied first because the message is built after the clone is handed to Destroy.
        const std::string name = clone.Name();
        engine::Object::Destroy(&clone);
        throw fw::FrameworkError("UI form '" + name + "' cannot open: its UI package '" + package +
                                 "' is not loaded");
    }
    return &clone;
}

fw::UIForm* FGuiFormHelper::CreateUIForm(engine::GameObject* instance, fw::UIGroup& group,
                                         const std::any& userData) {
    (void)userData;
    if (instance == nullptr) {
        fw::Log::Error("UI form instance is invalid.");
        return nullptr;
    }
    if (fw::UIGroupHelperBase* helper = group.Helper())
        instance->GetTransform().SetParent(&helper->GetGameObject().GetTransform(), false);
    fw::UIForm* form = instance->GetComponent<fw::UIForm>();
    // An fw::UIForm already on the instance is reused, so a second call adds no duplicate.
    return form != nullptr ? form : &instance->AddComponent<fw::UIForm>();
}

void FGuiFormHelper::ReleaseUIForm(const std::shared_ptr<const fw::Asset>& asset,
                                   engine::GameObject* instance) {
    // Looks the component up again in case OnStart has not run or found none. Without it the asset
    // is not unloaded, but the instance is still destroyed.
    if (m_ResourceComponent == nullptr) m_ResourceComponent = GameEntry::Resource();
    if (m_ResourceComponent != nullptr) m_ResourceComponent->UnloadAsset(asset);
    if (instance != nullptr) engine::Object::Destroy(instance);
}

} // namespace game
