/*
 * Reports a recruitment by card group and number of times, with the rewards in one form-data
 * object and the outcome in the inherited fields.
 */
#pragma once
// Fired when heroes were recruited.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// RewardData is a single pointer whatever RecruitTimes is, so the results of several recruits
// share one object; the heroes gained have no field of their own.
#define GAME_DBRECRUITEVENT_FIELDS(X)                                                                        \
    X(Keep, int, RecruitCardGroup)                                                                           \
    X(Keep, int, RecruitTimes)                                                                               \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, RewardData)                                            \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRecruitEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRecruitEvent, "DBRecruitEvent", GAME_DBRECRUITEVENT_FIELDS)
};

} // namespace game
