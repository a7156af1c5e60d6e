#pragma once
// A boss died after the battle had finished: the battle camera follows it.
#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/GameEventDecl.h"

#define GAME_BATTLECAMERAFOLLOWBOSSREQUESTEVENTARGS_FIELDS(X) X(Keep, engine::Ref<engine::GameObject>, Boss)

namespace game {

class BattleCameraFollowBossRequestEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(BattleCameraFollowBossRequestEventArgs, "GameMain.BattleCameraFollowBossRequestEventArgs",
                  GAME_BATTLECAMERAFOLLOWBOSSREQUESTEVENTARGS_FIELDS)
};

} // namespace game
