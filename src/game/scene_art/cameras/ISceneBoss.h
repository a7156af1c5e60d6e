#pragma once
// A boss as the scene's cameras see it: the look-at point aims between the squad and the first boss of
// the scene that is on stage (active and alive).
namespace engine {
class Transform;
}

namespace game {

class ISceneBoss {
public:
    virtual ~ISceneBoss() = default;
    virtual bool IsLiveSceneBoss() const = 0;
    virtual engine::Transform& SceneBossTransform() = 0;
};

} // namespace game
