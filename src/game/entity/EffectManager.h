#pragma once
// The battle's game effects: shows them from GameEffect rows or prepared data, reuses ring-buff effects
// instead of showing them again, hides them by entity id, and drops the body and blood effects the test
// switches ask to ignore. Init at the start of every battle, Clear at its end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/base/SingletonBase.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEffectData.h"

namespace engine {
class Transform;
}
namespace fw {
class GameEventArgs;
}

namespace game {

class GameEntity;

class EffectManager : public SingletonBase<EffectManager> {
    friend class SingletonBase<EffectManager>;

public:
    // An empty ring-buff table; listens to the framework's shown event (once).
    void Init();
    // Hides every ring-buff instance in the table and empties it.
    void Clear();

    // The row's effect at the position with a uniform scale, for lifeTime seconds (negative: endless).
    int AddGameEffect(int effectId, float lifeTime, const engine::Vector3& position, float scale,
                      bool isFadeOut = false, float fadeOutTime = 0.f);
    // The row's effect hung on a parent entity (at its own transform when none is given), with a reset
    // pose at zero when asked and particles forced to last residualTime seconds when above 0.
    int AddGameEffect(int effectId, float lifeTime, const engine::Vector3& position,
                      const engine::Vector3& scale, GameEntity* parentEntity,
                      engine::Transform* parentTransform = nullptr, bool isResetPositionAndRotation = false,
                      float residualTime = 0.f);
    // A prepared data object as a plain GameEffect.
    int AddGameEffect(const std::shared_ptr<GameEffectData>& data) { return AddGameEffect<GameEffect>(data); }
    // A prepared data object with the effect class T. 0 for no data or an ignored asset. A ring-buff
    // effect reuses a live instance of its id when there is one (moved to the data's pose and replayed);
    // the data's id is returned either way, so after a reuse that id hides nothing.
    template <class T> int AddGameEffect(const std::shared_ptr<GameEffectData>& data) {
        if (!data) return 0;
        if (IsIgnoreEffect(data->AssetName)) return 0;
        if (data->IsRingBuff && ReplayRingBuff(*data)) return data->Id();
        EntityExtension::Show<T>(EntityShow::ShowGameEffect, data);
        return data->Id();
    }

    // Hides the effect; false when the framework has no entity of that id (one still loading, say).
    bool RemoveGameEffect(int entityId);
    GameEffect* GetGameEffect(int entityId) const;

    bool IsIgnoreEffect(std::string_view assetName) const;
    bool IsMatchIgnoreBodyList(std::string_view assetName) const;
    // The first live ring-buff instance of the data's effect id that has a particle system, or null.
    GameEffect* FindCanUseRingBuffGameEffect(const GameEffectData& data) const;
    int RingBuffInstanceCount(int effectId) const;

private:
    EffectManager();
    bool ReplayRingBuff(const GameEffectData& data);
    void OnShowEntitySuccess(void* sender, const fw::GameEventArgs& e);

    engine::OrderedMap<int, std::vector<fw::EntityHandle<GameEffect>>> m_RingBuffEffectDict;
    std::vector<std::string> _ignoreBodyList;
};

} // namespace game
