#pragma once
// A scene-style preset: fog, height fog, wind, main light and ambient colours, the neon and night
// switches, the camera background, and the brightness of monsters and effects.
#include "game/data/sceneconfig/ScenePreset.h"

namespace game {

class IStyleScene final : public ScenePreset {
public:
    static constexpr std::string_view Class = "IStyleScene";
    using ScenePreset::ScenePreset;
    std::string_view ClassName() const override { return Class; }
};

} // namespace game
