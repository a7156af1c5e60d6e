/*
 * Plays a particle burst where a touch begins, using a fixed ring of copies made in advance. The
 * settings must be loaded before the pool is created, since the count and both paths are read at
 * that moment. Each frame the current touches are collected and handed to the playing step, which
 * takes the copy at the front of the queue and puts it back at the end.
 */
#include "game/core/ScreenClickEffectComponent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "game/core/CameraComponent.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"

namespace game {

namespace {

// An absent member gives an empty path, which is a valid setting; a member of another type throws.
std::string PathMember(const nlohmann::json& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end()) return {};
    if (!it->is_string())
        throw std::runtime_error(std::string("member '") + name + "' must be a path (text)");
    return it->get<std::string>();
}

} // namespace

ScreenClickEffectComponent::ScreenClickEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("ScreenClickEffectComponent"));
}

void ScreenClickEffectComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    // Without this member the count keeps its earlier value, whereas absent paths below are reset
    // to empty.
    if (auto it = fields.find("effectCount"); it != fields.end()) {
        // One clone of the effect is made per count when the pool is: the count is held to what taps can
        // show at once.
        auto count = engine::JsonText::Integer(*it, INT32_MIN, MaxEffectCount);
        if (!count)
            throw std::runtime_error("member 'effectCount' must be a whole number of at most " +
                                     std::to_string(MaxEffectCount) + ", not " +
                                     engine::JsonText::Shown(*it));
        // Negative counts are accepted and mean no copies: -3 becomes 0. Too large a count has
        // already thrown above.
        m_PoolCount = *count < 0 ? 0 : static_cast<int>(*count);
    }
    m_EffectSourcePath = PathMember(fields, "effectSource");
    m_EffectRootPath = PathMember(fields, "effectRoot");
}

void ScreenClickEffectComponent::CreatePool() {
    // A repeated call would otherwise add a second set of copies to the queue.
    if (m_CreateComplet) return;
    engine::Transform* root =
        m_EffectRootPath.empty() ? &GetTransform() : GetTransform().FindPath(m_EffectRootPath);
    if (root == nullptr) {
        fw::Log::Warning("ScreenClickEffectComponent: the effect root '{0}' is not below '{1}'.",
                         m_EffectRootPath, GetGameObject().Name());
        root = &GetTransform();
    }
    // An empty source path means no effect at all, while an empty root path means this object
    // itself.
    engine::Transform* sourceAt =
        m_EffectSourcePath.empty() ? nullptr : GetTransform().FindPath(m_EffectSourcePath);
    engine::ParticleSystem* source =
        sourceAt != nullptr ? sourceAt->GetGameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    if (source == nullptr && m_PoolCount > 0)
        fw::Log::Warning(
            "ScreenClickEffectComponent: no particle system at '{0}' below '{1}'; touches show no burst.",
            m_EffectSourcePath, GetGameObject().Name());
    if (source != nullptr) {
        for (int i = 0; i < m_PoolCount; ++i) {
            engine::GameObject& copy = engine::Object::Instantiate(source->GetGameObject(), root);
            copy.GetTransform().SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
            if (auto* burst = copy.GetComponent<engine::ParticleSystem>()) m_Pool.emplace_back(burst);
        }
    }
    // Set even when no source was found, so the warnings are not repeated; touches then meet an
    // empty pool.
    m_CreateComplet = true;
    m_Enable = true;
}

std::vector<engine::ParticleSystem*> ScreenClickEffectComponent::PoolQueue() const {
    std::vector<engine::ParticleSystem*> queue;
    for (const auto& burst : m_Pool)
        queue.push_back(burst.Get());
    return queue;
}

void ScreenClickEffectComponent::OnFrameUpdate() {
    if (!m_CreateComplet || !m_Enable) return;
    engine::Input* input = engine::Input::Current();
    if (input == nullptr || input->TouchCount() == 0) return;
    std::vector<engine::TouchPoint> touches;
    for (int i = 0; i < input->TouchCount(); ++i)
        touches.push_back(input->Touch(i));
    PlayTouches(touches);
}

void ScreenClickEffectComponent::PlayTouches(const std::vector<engine::TouchPoint>& touches) {
    if (!m_CreateComplet || !m_Enable) return;
    CameraComponent* cameras = GameEntry::Camera();
    engine::Camera* tips = cameras != nullptr ? cameras->TipsCamera() : nullptr;
    for (const engine::TouchPoint& touch : touches) {
        // A finger that stays down or moves gives one burst, not one per frame.
        if (touch.phase != engine::TouchPhase::Began) continue;
        // A pool of no copies plays nothing.
        if (m_Pool.empty()) return;
        // With copies A, B and C, the first touch plays A and leaves B, C, A; a fourth touch takes
        // A again, even if it is still playing.
        engine::Ref<engine::ParticleSystem> burst = m_Pool.front();
        m_Pool.pop_front();
        m_Pool.push_back(burst);
        engine::ParticleSystem* system = burst.Get();
        // The copy's object is gone. It has already moved to the back, so this touch shows nothing
        // and the next one tries the following copy.
        if (system == nullptr) continue;
        // Without the tips camera the burst still plays, at the position the copy already has.
        if (tips != nullptr)
            system->GetTransform().SetPosition(tips->ScreenToWorld(engine::Vector3(touch.x, touch.y, 0.f)));
        if (system->IsPlaying()) system->Stop();
        system->Play();
    }
}

void ScreenClickEffectComponent::OnDestroy() {
    // Cleared first, so later frame updates and touches return at their opening check.
    m_CreateComplet = false;
    fw::FrameworkComponent::OnDestroy();
}

} // namespace game
