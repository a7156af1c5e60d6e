#pragma once
// The burst shown where the screen is touched: a pool of copies of one particle system, made at
// start-up, used in turn. Every touch that begins takes the copy at the head of the queue, puts it back
// at the tail, moves it under the finger (the screen point seen through the tips camera) and plays it
// from the start, so more touches at once than copies restart the oldest bursts.
#include <deque>
#include <string>
#include <vector>

#include "engine/InputSource.h"
#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "framework/FrameworkComponent.h"

namespace game {

class ScreenClickEffectComponent : public fw::FrameworkComponent {
public:
    // The most click effects the pool is built with.
    static constexpr int MaxEffectCount = 64;

    ScreenClickEffectComponent();

    // Authored fields: "effectCount", the number of copies (10 when not given); "effectSource", the path
    // below this object of the particle system to copy; "effectRoot", the path below this object of the
    // copies' parent (this object when not given). A bad value throws, naming the member.
    void Load(const nlohmann::json& fields) override;

    // Makes the copies under the root at unit scale into the queue (none without a source), then marks
    // the pool complete and enables the effect. Once.
    void CreatePool();
    // Turns the effect on or off; the menu turns it on.
    void EnableClickEffect(bool enable) { m_Enable = enable; }
    bool IsPoolComplete() const { return m_CreateComplet; }
    int PoolCount() const { return m_PoolCount; }
    // The copies in queue order (the next to play first).
    std::vector<engine::ParticleSystem*> PoolQueue() const;

    // Plays a burst for every touch of the list that began (what each frame does with the frame's touches).
    void PlayTouches(const std::vector<engine::TouchPoint>& touches);

    void OnFrameUpdate() override;
    void OnDestroy() override;

    bool m_Enable = false;

private:
    bool m_CreateComplet = false;
    int m_PoolCount = 10;
    std::string m_EffectRootPath;
    std::string m_EffectSourcePath;
    std::deque<engine::Ref<engine::ParticleSystem>> m_Pool;
};

} // namespace game
