/*
 * Turns a loaded asset into a form object and ties it to a group. The work takes two steps:
 * InstantiateUIForm builds the object in the current engine's world, and CreateUIForm takes that
 * object and returns its UIForm. ReleaseUIForm destroys only the object and does not touch the
 * asset.
 */
#include "framework/ui/DefaultUIFormHelper.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/FrameworkError.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"

namespace fw {

engine::GameObject* DefaultUIFormHelper::InstantiateUIForm(const std::shared_ptr<const Asset>& asset) {
    if (!asset || !asset->Prefab()) throw FrameworkError("UI form asset is invalid.");
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) throw FrameworkError("UI form asset needs a running engine.");
    return &engine->GetWorld().Instantiate(asset->Prefab()->root);
}

UIForm* DefaultUIFormHelper::CreateUIForm(engine::GameObject* instance, UIGroup& group,
                                          const std::any& userData) {
    (void)userData;
    if (instance == nullptr) return nullptr;
    // A group without a helper leaves the instance under its present parent.
    if (UIGroupHelperBase* helper = group.Helper())
        instance->GetTransform().SetParent(&helper->GetGameObject().GetTransform(), false);
    // A UIForm already on the object is reused, so a second call on the same instance adds no
    // duplicate.
    UIForm* form = instance->GetComponent<UIForm>();
    return form != nullptr ? form : &instance->AddComponent<UIForm>();
}

void DefaultUIFormHelper::ReleaseUIForm(const std::shared_ptr<const Asset>& asset,
                                        engine::GameObject* instance) {
    (void)asset;
    if (instance != nullptr) engine::Object::Destroy(instance);
}

} // namespace fw
