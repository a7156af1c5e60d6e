#pragma once
// Fighters for the tests of skills and residues: each records the buffs it is given and the damage it is
// dealt instead of taking them, and stands on a layer with a small collider.
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/DamageInfo.h"
#include "support/CombatHarness.h"

namespace game::skilltest {

template <class Base> class Taker : public Base {
public:
    Taker() {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        if constexpr (std::is_base_of_v<Enemy, Base>) this->m_EnemyData = data;
        this->m_Data = data;
    }
    void AddBuff(TargetableObject*, int buffId, float) override { buffs.push_back(buffId); }
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        hits.push_back(damageInfo->Damage);
        received.push_back(damageInfo);
    }
    std::vector<int> buffs;
    std::vector<int> hits;
    std::vector<std::shared_ptr<DamageInfo>> received;
};

// A fighter of class T on the layer at the position.
template <class T> T& Put(engine::Engine& engine, int layer, const engine::Vector3& at) {
    engine::GameObject& object = engine.GetWorld().CreateObject("Target");
    object.SetLayer(layer);
    object.GetTransform().SetPosition(at);
    object.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    return object.AddComponent<T>();
}

} // namespace game::skilltest
