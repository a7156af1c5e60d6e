#pragma once
// A mixing camera: the weights of its child shots, addressed by index. The weights are state that game
// code sets and tweens, and tests read; the rig does not blend shots by them (it places the camera from
// the one live virtual camera of highest priority).
//
// Authored fields: "weights" (array of numbers; absent: none).
#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class CameraMixer : public Behaviour {
public:
    size_t ChildCount() const { return m_Weights.size(); }
    // The weight of child `index`; 0 past the last child.
    float Weight(size_t index) const { return index < m_Weights.size() ? m_Weights[index] : 0.f; }
    // Sets the weight of child `index`, adding children up to it when needed.
    void SetWeight(size_t index, float weight);

    void Load(const nlohmann::json& fields) override;

private:
    std::vector<float> m_Weights;
};

} // namespace engine
