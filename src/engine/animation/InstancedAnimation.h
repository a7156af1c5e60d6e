#pragma once
// GPU-instanced animation of one model (the enemies' bodies). Authored: "prefabName", the model whose
// baked records it plays. The records come from the data source registered with
// InstancedAnimationManager, asked once, the first time they are needed.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/animation/InstancedAnimationData.h"

namespace engine {

class InstancedAnimation : public Behaviour {
public:
    InstancedAnimation() = default;
    // A copy is bound to the same model and asks for its records itself.
    InstancedAnimation(const InstancedAnimation& other)
        : Behaviour(other), m_PrefabName(other.m_PrefabName) {}

    const std::string& PrefabName() const { return m_PrefabName; }
    // Binds the animation to another model; its records are asked for again.
    void SetPrefabName(std::string prefabName);

    // The model's records, or null when no data source is registered or it has none for the model.
    const ModelAnimationInfo* AnimData();
    // The first clip with the name's hash, or null.
    const AnimationInfo* FindAnimationInfo(std::string_view animName);
    // The clip's length in seconds (total frames / frames per second), 0 for a clip the model lacks.
    float GetAnimationTime(std::string_view animName);

    void Load(const nlohmann::json& fields) override;

private:
    std::string m_PrefabName;
    std::shared_ptr<const ModelAnimationInfo> m_Data;
    bool m_Asked = false;
};

} // namespace engine
