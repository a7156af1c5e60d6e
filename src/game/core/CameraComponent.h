#pragma once
// The cameras of the UI layers, stacked stage < middle < top < top 2 < tips < fly-gold < guide < iPad
// mask. Forms render through the camera of their object's layer. The component makes its eight cameras
// as child objects when it is created ("StageCamera", "MiddleCamera", ...).
#include <string_view>

#include "engine/Camera.h"
#include "engine/core/Ref.h"
#include "framework/FrameworkComponent.h"

namespace game {

class CameraComponent : public fw::FrameworkComponent {
public:
    CameraComponent();
    void OnCreate() override;

    engine::Camera* StageCamera() const { return m_StageCamera.Get(); }
    engine::Camera* MiddleCamera() const { return m_MiddleCamera.Get(); }
    engine::Camera* TopCamera() const { return m_TopCamera.Get(); }
    engine::Camera* TopCamera2() const { return m_TopCamera2.Get(); }
    engine::Camera* TipsCamera() const { return m_TipsCamera.Get(); }
    engine::Camera* FlyGoldCamera() const { return m_FlyGoldCamera.Get(); }
    engine::Camera* GuideCamera() const { return m_GuideCamera.Get(); }
    engine::Camera* IpadMaskCamera() const { return m_IpadMaskCamera.Get(); }
    // The scene's main camera, or null.
    engine::Camera* GetMainCamera() const;

    // "FlyGold", "Top", "Top2", "Guide", "IpadMask", "Tips" -> their cameras; any other name -> middle.
    engine::Camera* GetLayerCameraByName(std::string_view layerName) const;
    // The camera one level below the named one; "UI", "Middle" and unknown names -> the stage camera.
    engine::Camera* GetLowerLevelCamera(std::string_view layerName) const;

    // Disables the stage camera and deactivates the middle to guide cameras (the iPad-mask camera stays).
    void CloseAllCamera();
    // Undoes CloseAllCamera.
    void OpenAllCamera();

private:
    engine::Ref<engine::Camera> m_StageCamera;
    engine::Ref<engine::Camera> m_MiddleCamera;
    engine::Ref<engine::Camera> m_TopCamera;
    engine::Ref<engine::Camera> m_TopCamera2;
    engine::Ref<engine::Camera> m_TipsCamera;
    engine::Ref<engine::Camera> m_FlyGoldCamera;
    engine::Ref<engine::Camera> m_GuideCamera;
    engine::Ref<engine::Camera> m_IpadMaskCamera;
};

} // namespace game
