#pragma once
// A corpse placed in a battle scene: once a second it lures the monsters within CharmRadius toward
// itself, at most charm_max_number in all over its life; after that it is inert. Authored: "CharmRadius"
// (10), "charm_cd" (1), "charm_max_cd" (1), "charm_max_number" (4).
#include "engine/Behaviour.h"

namespace game {

class Corpse : public engine::Behaviour {
public:
    void OnFrameUpdate() override;
    void Load(const nlohmann::json& fields) override;

    int CharmRadius = 10;
    float charm_cd = 1.f;
    float charm_max_cd = 1.f;
    int charm_max_number = 4;
};

} // namespace game
