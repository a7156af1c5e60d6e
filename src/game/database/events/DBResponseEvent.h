#pragma once
// The base of the player database's change events. A feature fires one after it has changed and
// saved its module; a refused change fires the same event with FAILURE and the text to show. The
// pool's Clear resets nothing: a field that a Create does not set keeps its previous value.
#include <string>

#include "framework/GameEventArgs.h"

namespace game {

enum class DBResponseResultEnum { SUCCESS = 0, FAILURE = 1 };

// What a change event reports after its module's save: SUCCESS only when the module was written. A
// change whose save failed stays in the feature's memory and is written by the module's next save.
inline DBResponseResultEnum SaveResult(bool saved) {
    return saved ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE;
}

class DBResponseEvent : public fw::GameEventArgs {
public:
    DBResponseResultEnum ResponseResult = DBResponseResultEnum::SUCCESS;
    // For the player or the log; empty when there is nothing to say.
    std::string Message;

    // The message of a change whose module could not be saved.
    static constexpr const char* SaveFailedMessage = "存档保存失败，进度保留在内存中，下次保存时重试";
    // The event's message: the given one after a save that wrote the module, else SaveFailedMessage.
    static std::string MessageAfterSave(bool saved, std::string message = {}) {
        return saved ? std::move(message) : std::string(SaveFailedMessage);
    }
};

} // namespace game
