#pragma once
// The data a game effect is shown from: a GameEffect row (its full-quality asset and whether it is a
// ring-buff effect), how long it lives (negative: endless), what it hangs on and follows, and the
// parameters effect subclasses read.
#include <string>

#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class Transform;
}

namespace game {

class DRGameEffect;
class GameEntity;

class GameEffectData : public SceneEntityData {
public:
    // Reads the row (a missing row throws the lookup's message) and names the data "Effect_" + id.
    explicit GameEffectData(int effectId);

    const DRGameEffect& DRData() const { return *m_DRData; }

    float LifeTime = 0.f;
    fw::EntityHandle<GameEntity> ParentEntity;
    engine::Ref<engine::Transform> ParentTransform;
    bool IsResetPositionAndRotation = false;
    engine::Vector3 ResetPosition;
    // All zeros unless set; a zero rotation turns nothing.
    engine::Quaternion ResetRotation;
    bool IsRingBuff = false;
    bool IsFadeOut = false;
    float FadeOutTime = 0.f;
    engine::Ref<engine::Transform> FollowObject;
    // Which child follows; -1 the effect itself.
    int FollowChildIndex = -1;
    float FollowTime = 0.f;
    float PlayTime = 0.f;
    float SpeedModulus = 0.f;
    // Above 0: the particles are made to play this many seconds.
    float ResidualTime = 0.f;
    bool IsUseFixdUpdate = false;

private:
    const DRGameEffect* m_DRData;
};

} // namespace game
