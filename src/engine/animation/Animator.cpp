#include "engine/animation/Animator.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
}

const std::vector<AnimationClipInfo>& Animator::Clips() const {
    static const std::vector<AnimationClipInfo> none;
    return m_Controller ? m_Controller->Clips() : none;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.f : it->second;
}

int Animator::GetInt(std::string_view name) const {
    auto it = m_Ints.find(name);
    return it == m_Ints.end() ? 0 : it->second;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = m_Bools.find(name);
    return it != m_Bools.end() && it->second;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    (void)normalizedTime;
    m_Playing[layer] = std::string(state);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    (void)seconds;
    m_Playing[layer] = std::string(state);
}

std::string Animator::CurrentState(int layer) const {
    auto it = m_Playing.find(layer);
    if (it != m_Playing.end()) return it->second;
    if (m_Controller && layer >= 0 && static_cast<size_t>(layer) < m_Controller->Layers().size())
        return m_Controller->Layers()[static_cast<size_t>(layer)].defaultState;
    return {};
}

void Animator::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    auto it = fields.find("controller");
    if (it == fields.end() || it->is_null()) return;
    if (it->is_object()) {
        m_Controller = AnimatorController::Parse(it->dump(), "inline controller");
        return;
    }
    if (!it->is_string()) throw std::runtime_error("'controller' must be an asset path or a controller");
    m_ControllerPath = it->get<std::string>();
    World* world = GetGameObject().GetWorld();
    if (!world) throw std::runtime_error("'controller' cannot be loaded without a world");
    m_Controller = AnimatorController::Load(world->GetEngine().Assets(), m_ControllerPath);
}

} // namespace engine
