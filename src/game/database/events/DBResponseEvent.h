#pragma once
// The base of the player database's change events. A feature fires one after it has changed and
// saved its module; a refused change fires the same event with FAILURE and the text to show. The
// pool's Clear resets nothing: a field that a Create does not set keeps its previous value.
#include <string>

#include "framework/GameEventArgs.h"

namespace game {

enum class DBResponseResultEnum { SUCCESS = 0, FAILURE = 1 };

class DBResponseEvent : public fw::GameEventArgs {
public:
    DBResponseResultEnum ResponseResult = DBResponseResultEnum::SUCCESS;
    // For the player or the log; empty when there is nothing to say.
    std::string Message;
};

} // namespace game
