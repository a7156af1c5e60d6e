#pragma once
// How the form manager makes and frees form instances, and how a group applies its depth. The game
// provides its own helpers (scene components named in the UI component's fields); the framework's
// defaults instantiate the prefab as it is.
#include <any>
#include <memory>

#include "engine/Behaviour.h"
#include "framework/resource/Asset.h"

namespace engine {
class GameObject;
}

namespace fw {

class UIForm;
class UIGroup;

class UIFormHelperBase : public engine::Behaviour {
public:
    // A new instance of the loaded form asset (inactive until it opens). May throw FrameworkError.
    virtual engine::GameObject* InstantiateUIForm(const std::shared_ptr<const Asset>& asset) = 0;
    // The framework form on the instance, placed in the group; null when the instance is unusable.
    virtual UIForm* CreateUIForm(engine::GameObject* instance, UIGroup& group, const std::any& userData) = 0;
    virtual void ReleaseUIForm(const std::shared_ptr<const Asset>& asset, engine::GameObject* instance) = 0;
};

class UIGroupHelperBase : public engine::Behaviour {
public:
    virtual void SetDepth(int depth) = 0;
};

} // namespace fw
