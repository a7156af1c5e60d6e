#pragma once
// A request to the direction guide: SET_DIR with the new guide point in DirObject, SHOW_DIR with the
// object to show the arrow beside in FollowObj, or CLOSE_DIR.
#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/GameEventDecl.h"
#include "game/data/sceneconfig/BattleRoleForwardTipsEnum.h"

#define GAME_UIROLEMOVEDIRARGS_FIELDS(X)                                                                     \
    X(Keep, BattleRoleForwardTipsEnum, eventType)                                                            \
    X(Keep, engine::Ref<engine::GameObject>, FollowObj)                                                      \
    X(Keep, engine::Ref<engine::GameObject>, DirObject)

namespace game {

class UIRoleMoveDirArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UIRoleMoveDirArgs, "GameMain.UIRoleMoveDirArgs", GAME_UIROLEMOVEDIRARGS_FIELDS)
};

} // namespace game
