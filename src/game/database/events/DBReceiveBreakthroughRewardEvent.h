/*
 * Names the hero and the index of the claimed breakthrough reward, with room for both the reward
 * data and a refusal text.
 */
#pragma once
// Fired when a breakthrough reward was taken or refused.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// Index needs RoleId beside it to say whose reward was claimed. Data sits between the two Base
// rows, so ResponseResult and Message are not neighbours in this list as they are in most others.
#define GAME_DBRECEIVEBREAKTHROUGHREWARDEVENT_FIELDS(X)                                                      \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, Index)                                                                                      \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Data)                                                  \
    X(Base, std::string, Message)

namespace game {

class DBReceiveBreakthroughRewardEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBReceiveBreakthroughRewardEvent, "DBReceiveBreakthroughRewardEvent",
                  GAME_DBRECEIVEBREAKTHROUGHREWARDEVENT_FIELDS)
};

} // namespace game
