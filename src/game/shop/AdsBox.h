#pragma once
// The advertisement treasure box of the menu scene, over the box schedule of AdsRewardManager: shown
// while a box is out (with its standby effect), shaken every 4 s while it waits, opened by the UI
// notification OpenAdsBox, and looked at by the camera on AdsBoxCameraLensZoom (true: the camera turns
// and moves to the pose near the box, then the box panel, form 242, opens; false: it goes back to its
// resting pose, the main menu returns on its main page and the box is taken away, which starts the
// cool-down). The opening clip calls BoxOpen (the open effect replaces the standby one) and BoxOpenOk
// (a draw of random box 1001 is granted and shown; closing the reward form turns the camera back).
//
// Authored fields: {"m_MainCamera": "<slash path of the camera object from a root of the loaded
// scenes; empty: the main camera>", "m_Box", "m_BoxStandbyEffect", "m_BoxOpenEffect", "m_Original",
// "m_Now": "<child path>"}. m_Original and m_Now are poses: the camera takes the rotation of one and
// moves to its local position. The animator (triggers "Click", "Play", "Stop") is the object's own, so
// the opening clip's events reach this script.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class AdsBox : public engine::Behaviour {
public:
    static constexpr float ShakeDelaySeconds = 2.f;
    static constexpr float ShakeRepeatSeconds = 4.f;
    static constexpr float TurnSeconds = 1.f;
    static constexpr float MoveSeconds = 1.25f;
    // The random-box row the box draws from.
    static constexpr int RewardBoxId = 1001;
    static constexpr const char* RewardMethod = "广告随机宝箱获得";

    AdsBox() = default;
    AdsBox(const AdsBox& other) = default;

    void Load(const nlohmann::json& fields) override;
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // Shows the box and its standby effect, hides the open effect and tells the schedule the box is out.
    void BoxRefresh();
    // Sets the "Click" trigger unless the opening has started.
    void PlayShake();
    // Opens the box panel (form 242).
    void CameraLensZoomIn();
    // The opening clip's first call: the open effect replaces the standby one.
    void BoxOpen();
    // The opening clip's end: grants a draw of the random box and shows it; closing the reward form ends
    // the opening and turns the camera back.
    void BoxOpenOk();

    void OnAdsBoxRefresh(void* sender, const fw::GameEventArgs& e);
    void OnAdsBoxCameraLensZoom(void* sender, const fw::GameEventArgs& e);

    bool IsOpen() const { return m_IsOpen; }
    bool IsStartOpen() const { return m_IsStartOpen; }

    std::string m_MainCameraPath;
    std::string m_BoxPath;
    std::string m_BoxStandbyEffectPath;
    std::string m_BoxOpenEffectPath;
    std::string m_OriginalPath;
    std::string m_NowPath;

    engine::Ref<engine::Animator> m_AdsBox;
    engine::Ref<engine::Transform> m_MainCamera;
    engine::Ref<engine::GameObject> m_Box;
    engine::Ref<engine::GameObject> m_BoxStandbyEffect;
    engine::Ref<engine::GameObject> m_BoxOpenEffect;
    engine::Ref<engine::Transform> m_Original;
    engine::Ref<engine::Transform> m_Now;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetUp();
    // Turns and moves the camera to the pose, then runs arrived (at once without a camera or a pose).
    void MoveCamera(const engine::Ref<engine::Transform>& pose, void (AdsBox::*arrived)());
    void ZoomedOut();
    void HideAll();
    void Subscribe(bool on);

    bool m_IsOpen = false;
    bool m_IsStartOpen = false;
};

} // namespace game
