/*
 * Builds the pickups' data: making one registers its id with the battle's PropSystem, if there is
 * one, and an experience ball works out its worth only when asked, so bonuses gained while it lies
 * there count.
 */
#include "game/battle/spawn/PropData.h"

#include <string>

#include "engine/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PickupCoefficients.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/entity/BattleRandEvent.h"

namespace game {

PropData::PropData(DropItemTypeEnum type, std::string assetName) : typeEnum(type) {
    AssetName = std::move(assetName);
    if (PropSystem* props = BattleManager::Instance().GetPropSystem()) props->AddProp(Id());
}

engine::Vector3 PropData::GetRandomPos(const engine::Vector3& position, float minDis, float maxDis) {
    engine::Vector3 direction = engine::Random::InsideUnitSphere();
    direction.y = 0.f;
    // Normalised after the height is dropped, so the drawn distance is measured wholly along the
    // ground.
    direction = direction.Normalized();
    engine::Vector3 at = position + direction * engine::Random::Range(minDis, maxDis);
    at.y = 0.5f;
    return at;
}

ExpData::ExpData(int exp_, int index_)
    : PropData(DropItemTypeEnum::Null, "Scene/Map_EXP_0" + std::to_string(index_ + 1)), exp(exp_),
      index(index_) {}

int ExpData::GetEXP() const {
    float factor = 1.f;
    if (const BattleRandEvent* events = BattleManager::Instance().GetBattleRandEvent())
        if (const std::vector<float>* data = events->GetRandEventData(1001);
            data != nullptr && !data->empty())
            factor = 1.f + data->front();
    // With a first value of 0.5, a coefficient of 1.25 and exp 10: 1.5 x 12.5 = 18.75, which
    // grants 18.
    return static_cast<int>(
        factor * (PickupCoefficient(PickupCoefficientKind::ExperienceGain) * static_cast<float>(exp)));
}

} // namespace game
