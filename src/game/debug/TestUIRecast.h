#pragma once
// Interface ray test: on a pointer press, casts into the interface at the pointer and logs
// "raycastResult:" with the name of each hit, topmost first.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class Input;
}

namespace game {

class TestUIRecast : public engine::Behaviour {
public:
    void OnFrameUpdate() override;
    // Casts when the pointer went down in this frame of `input`.
    void HandlePointer(const engine::Input& input);

    // The names of the interface objects under a screen point (pixels, from the bottom left), topmost
    // first; none without a stage.
    static std::vector<std::string> CastAt(engine::Vector2 screenPoint);
    // Logs one line per hit object, in hit order.
    static void LogHits(const std::vector<std::string>& hitNames);
};

} // namespace game
