#pragma once
// Crowd test: registers itself as the instance and creates 200 units, alternating the resources
// "Female" and "Male", at random positions within ±50 units.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class UnitManager : public engine::Behaviour {
public:
    struct Unit {
        std::string resource;
        engine::Vector3 position;
    };
    static constexpr int UnitCount = 200;
    static constexpr float Spread = 50.f;

    // The manager of the scene; null when none has started.
    static UnitManager* Instance() { return s_Instance; }

    void OnStart() override;
    void OnDestroy() override;
    void CreateUnits();

    std::vector<Unit> m_Units;

private:
    static inline UnitManager* s_Instance = nullptr;
};

} // namespace game
