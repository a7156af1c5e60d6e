#pragma once
// A visual effect entity of the "Effect" group: timed (hidden once its lifetime has passed) or endless,
// optionally attached to a parent entity with a reset pose, following a transform each physics step,
// fading out. Ring-buff effects never time out: they are reused by later requests for the same effect.
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/GameEntity.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class IEffectFadeOut;

class GameEffect : public SceneEntity {
public:
    const std::shared_ptr<GameEffectData>& EffectData() const { return m_EffectData; }
    float LifeTime() const { return m_LifeTime; }
    // Seconds since the show.
    float LifeTimer() const { return m_LifeTimer; }
    void AddLifeTime(float seconds) { m_LifeTime += seconds; }
    void ResetLifeTime(float seconds);
    // Fades every fade-out part over FadeOutTime, then hides the effect.
    void FadeOut();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnPhysicsStep() override;

    std::shared_ptr<GameEffectData> m_EffectData;
    float m_LifeTimer = 0.f;
    std::vector<engine::Ref<engine::TrailRenderer>> m_TrailRenderers;
    // The fade-out parts among its objects, with the component each one is.
    std::vector<std::pair<engine::Ref<engine::Component>, IEffectFadeOut*>> m_EffectFadeOuts;
    float m_LifeTime = 0.f;

private:
    engine::Routine FadeRoutine();
};

} // namespace game
