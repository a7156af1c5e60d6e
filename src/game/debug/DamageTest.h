#pragma once
// Damage look test: collects its textures into the texture array "_Damage" and can show four enemies
// "Enemy/SM_Chr_Zombie_Female_01" in a row at scale 4.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class DamageTest : public engine::Behaviour {
public:
    static constexpr const char* TextureArrayName = "_Damage";
    static constexpr const char* EnemyAsset = "Enemy/SM_Chr_Zombie_Female_01";
    static constexpr int EnemyCount = 4;
    static constexpr float EnemyScale = 4.f;

    // The enemies' places: a row along x from `origin`, `spacing` apart.
    static std::vector<engine::Vector3> EnemyRow(const engine::Vector3& origin, float spacing) {
        std::vector<engine::Vector3> row;
        for (int i = 0; i < EnemyCount; ++i)
            row.push_back(origin + engine::Vector3{spacing * float(i), 0.f, 0.f});
        return row;
    }

    std::vector<std::string> textures;
};

} // namespace game
