#pragma once
// A battle camera preset: the damping (x, y, z) and the distances of the virtual camera's framing, near
// and at its farthest (while the second skill plays). The scene art sets a virtual camera from it.
#include "game/data/sceneconfig/ScenePreset.h"

namespace game {

#define GAME_IVCAMSETTING_MEMBERS(X)                                                                         \
    X(engine::Vector3, cameraDamping)                                                                        \
    X(float, cameraDistance)                                                                                 \
    X(float, cameraDistance_max)

class IVcamSetting final : public ScenePreset {
public:
    static constexpr std::string_view Class = "IVcamSetting";
    using ScenePreset::ScenePreset;
    std::string_view ClassName() const override { return Class; }

    GAME_PRESET_MEMBERS(GAME_IVCAMSETTING_MEMBERS, IVcamSetting)
};

} // namespace game
