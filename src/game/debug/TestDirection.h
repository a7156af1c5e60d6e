#pragma once
// Direction test: when it starts, measures the direction to the enemies, elites and bosses within 10
// units (debug output only).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class TestDirection : public engine::Behaviour {
public:
    static constexpr float Range = 10.f;

    // The flat directions from `self` to each target within Range, in target order.
    static std::vector<engine::Vector3> DirectionsWithin(const engine::Vector3& self,
                                                         const std::vector<engine::Vector3>& targets) {
        std::vector<engine::Vector3> out;
        for (const auto& t : targets) {
            engine::Vector3 d = t - self;
            d.y = 0.f;
            if ((t - self).Magnitude() <= Range) out.push_back(d.Normalized());
        }
        return out;
    }
};

} // namespace game
