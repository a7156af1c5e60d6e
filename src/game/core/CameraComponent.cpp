/*
 * Builds a fixed set of cameras below its own transform and finds them by layer name. OnCreate
 * fills the refs that the getters, both name lookups and the open and close calls read, so it has
 * to run before they can return a created camera. The name lookups spell out the stacking order by
 * hand.
 */
#include "game/core/CameraComponent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/core/CustomComponentOrder.h"

namespace game {

CameraComponent::CameraComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("CameraComponent"));
}

void CameraComponent::OnCreate() {
    fw::FrameworkComponent::OnCreate();
    engine::Engine* engine = engine::Engine::Current();
    // Without a current engine no camera is made, which is one reason the open and close calls
    // test for null.
    if (engine == nullptr) return;
    // Gives each camera its own child object, so CloseAllCamera can deactivate one without
    // touching the others.
    auto make = [&](const char* name) -> engine::Camera* {
        engine::GameObject& obj = engine->GetWorld().CreateObject(name, &GetTransform());
        return &obj.AddComponent<engine::Camera>();
    };
    m_StageCamera = make("StageCamera");
    m_MiddleCamera = make("MiddleCamera");
    m_TopCamera = make("TopCamera");
    m_TopCamera2 = make("TopCamera2");
    m_TipsCamera = make("TipsCamera");
    m_FlyGoldCamera = make("FlyGoldCamera");
    m_GuideCamera = make("GuideCamera");
    m_IpadMaskCamera = make("IpadMaskCamera");
}

engine::Camera* CameraComponent::GetMainCamera() const {
    return engine::Camera::Main();
}

// Names are compared exactly, including case: "top" gives the middle camera, not the top one.
engine::Camera* CameraComponent::GetLayerCameraByName(std::string_view layerName) const {
    if (layerName == "FlyGold") return FlyGoldCamera();
    if (layerName == "Top") return TopCamera();
    if (layerName == "Top2") return TopCamera2();
    if (layerName == "Guide") return GuideCamera();
    if (layerName == "IpadMask") return IpadMaskCamera();
    if (layerName == "Tips") return TipsCamera();
    return MiddleCamera();
}

// Following the chain down from "Tips" gives top 2, then top, then middle. A layer inserted into
// the stack needs its own entry here and a change to the entry of the layer above it.
engine::Camera* CameraComponent::GetLowerLevelCamera(std::string_view layerName) const {
    if (layerName == "FlyGold") return TipsCamera();
    if (layerName == "Top") return MiddleCamera();
    if (layerName == "Top2") return TopCamera();
    if (layerName == "Guide") return FlyGoldCamera();
    if (layerName == "IpadMask") return GuideCamera();
    if (layerName == "Tips") return TopCamera2();
    return StageCamera();
}

void CameraComponent::CloseAllCamera() {
    // Only the camera component is switched off; its object stays active.
    if (auto* c = StageCamera()) c->SetEnabled(false);
    for (engine::Camera* c :
         {MiddleCamera(), TopCamera(), TopCamera2(), TipsCamera(), FlyGoldCamera(), GuideCamera()})
        if (c != nullptr) c->GetGameObject().SetActive(false);
}

void CameraComponent::OpenAllCamera() {
    // Switches on unconditionally, so a camera that was already off before CloseAllCamera comes on
    // too.
    if (auto* c = StageCamera()) c->SetEnabled(true);
    for (engine::Camera* c :
         {MiddleCamera(), TopCamera(), TopCamera2(), TipsCamera(), FlyGoldCamera(), GuideCamera()})
        if (c != nullptr) c->GetGameObject().SetActive(true);
}

} // namespace game
