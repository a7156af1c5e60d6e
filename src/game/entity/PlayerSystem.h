#pragma once
// The hero squad: one entity that carries every team hero and moves as one body. Shown once per battle,
// it makes itself the main role of the battle's role group at every show. Its hit with the flash, its heal
// with the heal effect, the follow points and the hero meshes come with the squad's own behaviour.
#include "game/entity/RoleBase.h"

namespace game {

class PlayerSystem : public RoleBase {
public:
    // The squad's own asset (in the entity folder).
    static constexpr const char* SquadAssetName = "Role/Player/PlayerSystem";

    // The joystick is steering the squad.
    bool IsInputMove = false;

protected:
    void OnShow(const std::any& userData) override;
};

} // namespace game
