#pragma once
// The battle's game effects (rows of the game-effect table) shown on entities.
// Shell: records each effect asked for; showing them comes with the effects.
#include <vector>

#include "engine/math/Vector3.h"
#include "game/base/SingletonBase.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class EffectManager : public SingletonBase<EffectManager> {
public:
    struct GameEffectRequest {
        int effectId;
        float lifeTime;
        engine::Vector3 position;
        engine::Vector3 scale;
        const void* parentEntity;
        engine::Transform* parentTransform;
    };

    // Shows the game effect `effectId` for `lifeTime` seconds, attached to the entity and transform.
    void AddGameEffect(int effectId, float lifeTime, const engine::Vector3& position,
                       const engine::Vector3& scale, const void* parentEntity = nullptr,
                       engine::Transform* parentTransform = nullptr) {
        Requests.push_back({effectId, lifeTime, position, scale, parentEntity, parentTransform});
    }

    std::vector<GameEffectRequest> Requests;
};

} // namespace game
