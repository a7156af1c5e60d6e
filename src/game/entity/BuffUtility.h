#pragma once
// Static operations on buff effects: which looping visual a buff type shows, the effect id of a visual
// at a stack level, and showing and hiding those visuals on their owner.
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/entity/BuffData.h"
#include "game/entity/BuffType.h"

namespace engine {
class Transform;
}

namespace game {

class TargetableObject;

class BuffUtility {
public:
    // Buff and shield effects live until their owner hides them.
    static constexpr float EndlessLifeTime = 2147483648.f;

    // The visual of a buff type; NONE for the types that show none.
    static BuffEffectEnum GetBuffEffectByBuffType(BuffType type);
    // The effect id of a visual at a stack level (`storey`); 0 for a visual that has none. The owner, when
    // given, decides the freeze variant.
    static int GetEffectIdByBuffEffectType(BuffEffectEnum effect, int storey,
                                           const TargetableObject* owner = nullptr);
    // Shows the visual on the owner (on a hero, at its model root) and returns the effect's entity id, or 0
    // when the visual has no effect id. The offset is not used.
    static int AddBuffEffect(BuffEffectEnum effect, int storey, TargetableObject& owner,
                             engine::Transform* parentTransform, const engine::Vector3& offset = {});
    // The identity, except for the general slow: the rotation whose Euler angles in degrees are the
    // components of the target's forward direction.
    static engine::Quaternion GetEffectRotation(BuffEffectEnum effect, const TargetableObject& target);
    // A freeze plays one of the sounds 20406..20407.
    static void PlaySound(BuffEffectEnum effect);
    static int GetSoundIdByBuffEffectType(BuffEffectEnum effect);
    // Hides the effect entity; false when there is none (yet).
    static bool RemoveBuffEffect(int entityId);
    // One request per id of 1 or more, in order, with the caster and no extra time.
    static std::shared_ptr<BuffDataList> GetBuffDataList(const std::vector<int>& buffIds,
                                                         TargetableObject* caster);
};

} // namespace game
