#pragma once
// A hero skill scatters experience: the battle's pickups answer with Count experience-ball rolls at
// Position (delivered at once).
#include "engine/math/Vector3.h"
#include "framework/GameEventDecl.h"

#define GAME_SKILLEXPDROPREQUESTEVENTARGS_FIELDS(X)                                                          \
    X(Keep, const engine::Vector3&, Position)                                                                \
    X(Keep, int, Count)

namespace game {

class SkillExpDropRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(SkillExpDropRequestEventArgs, "GameMain.SkillExpDropRequestEventArgs",
                  GAME_SKILLEXPDROPREQUESTEVENTARGS_FIELDS)
};

} // namespace game
