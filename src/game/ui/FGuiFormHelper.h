#pragma once
// Makes form instances from form prefabs: clones the prefab, checks its UI panel and registers the
// form's UI package; places an instance in its group; releases an instance and its asset.
#include <functional>

#include "framework/ui/IUIFormHelper.h"

namespace fw {
class ResourceComponent;
}

namespace game {

class FGuiForm;

class FGuiFormHelper : public fw::UIFormHelperBase {
public:
    void OnStart() override;
    // Throws fw::FrameworkError "UIPanel is not valid" when the clone has no UI panel.
    engine::GameObject* InstantiateUIForm(const std::shared_ptr<const fw::Asset>& asset) override;
    fw::UIForm* CreateUIForm(engine::GameObject* instance, fw::UIGroup& group,
                             const std::any& userData) override;
    void ReleaseUIForm(const std::shared_ptr<const fw::Asset>& asset, engine::GameObject* instance) override;

    // Registers a new instance's UI package; the UI package component hands it over when it is made.
    // Without one, instances are made without registering their package.
    using PackageRegistrar = std::function<void(const FGuiForm* form)>;
    static void SetPackageRegistrar(PackageRegistrar registrar);

private:
    fw::ResourceComponent* m_ResourceComponent = nullptr;
};

} // namespace game
