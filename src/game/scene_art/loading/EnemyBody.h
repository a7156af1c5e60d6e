#pragma once
// The body marks of the enemies' instanced meshes: the frozen tint, the blood mark and the variant
// look, written on the instancing component of the model they are given. One shared body serves every
// normal enemy (the baked-animation component's enemyBody); the marks depend only on the component
// given, so they work without it too. Authored references to materials and the mesh are kept for the
// editor; nothing reads them.
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class InstancedAnimation;
}

namespace game {

class EnemyBody : public engine::Behaviour {
public:
    // Tints the body frozen (1) or back (0); false, with the warning "animaInstancing 是空的,请检查",
    // without an instancing component.
    static bool FreezeBody(bool isFreeze, engine::InstancedAnimation* animaInstancing);
    // Places the blood mark at a random float from 0 to randomNum, both ends possible.
    static void BloodBody(engine::InstancedAnimation* animaInstancing, float randomNum);
    // Switches the variant look on.
    static void SetVariant(engine::InstancedAnimation* animaInstancing);
    // Switches the variant look on or off; only when opening, picks the variant of the array.
    static void SetVariant(engine::InstancedAnimation* animationInstancing, bool isOpenVariant, int index);

    void Load(const nlohmann::json& fields) override;

    std::string shaderMat;
    std::string shadowMat;
    std::string mesh;
};

} // namespace game
