#pragma once
// The component that shows a UI package component on a scene object (a form's object carries one). Its
// tree is built from the package the first time Root() is asked for, so the package may be registered
// after the object is made. Authored fields: "package", "component", "sortingOrder".
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/core/Ref.h"

namespace uikit {

class GComponent;
class Stage;

class UIPanel : public engine::Behaviour {
public:
    UIPanel() = default;
    UIPanel(const UIPanel& other);
    ~UIPanel() override;

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    const std::string& PackageName() const { return m_Package; }
    const std::string& ComponentName() const { return m_Component; }
    void SetSource(std::string package, std::string component) {
        m_Package = std::move(package);
        m_Component = std::move(component);
    }
    // The tree; when the package or the component is missing, an empty component of that name (the
    // error is logged once).
    GComponent* Root();
    bool HasBuiltRoot() const { return m_Root != nullptr; }

    int SortingOrder() const { return m_SortingOrder; }
    // With apply, the stage re-sorts its panels at once.
    void SetSortingOrder(int order, bool apply);
    int SortApplyCount() const { return m_SortApplied; }

    engine::Camera* RenderCamera() const { return m_Camera.Get(); }
    void SetRenderCamera(engine::Camera* camera) { m_Camera = camera; }

private:
    std::string m_Package;
    std::string m_Component;
    int m_SortingOrder = 0;
    int m_SortApplied = 0;
    std::shared_ptr<GComponent> m_Root;
    engine::Ref<engine::Camera> m_Camera;
    std::weak_ptr<Stage> m_Stage; // the stage it is listed on
};

} // namespace uikit
