#pragma once
// The 3D title over the stage marker of the chapter map: a billboard (it faces the camera) with its stage
// title, a normal and a boss look, an effect and an animator ("open", "close").
//
// Authored fields: {"m_Effect", "m_Boss", "m_Normal", "m_StageTitle": "<child path>"}; m_StageTitle is
// a child with a Text3D, the animator is the object's own.
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/scene_art/LookCamera.h"

namespace game {

class StageArrowTitle : public LookCamera {
public:
    // How far above the stage point the title stands.
    static constexpr float HeightAbovePoint = 1.3f;

    StageArrowTitle() = default;
    StageArrowTitle(const StageArrowTitle& other) = default;

    void Load(const nlohmann::json& fields) override;

    std::string m_EffectPath;
    std::string m_BossPath;
    std::string m_NormalPath;
    std::string m_StageTitlePath;
    engine::Ref<engine::GameObject> m_Effect;
    engine::Ref<engine::GameObject> m_Boss;
    engine::Ref<engine::GameObject> m_Normal;
    engine::Ref<engine::Text3D> m_StageTitle;
    engine::Ref<engine::Animator> m_Ani;

    void Init() {}
    // Moves to the first position raised by 1.3, takes the second as its local scale, shows itself and
    // triggers "open".
    void Show(const std::pair<engine::Vector3, engine::Vector3>& pos);
    void CloseAni();
    void Hide();
    void SwitchToNormal();
    void SwitchToBoss();
    void SetTitle(const std::string& str);

protected:
    void OnCreate() override;
};

} // namespace game
