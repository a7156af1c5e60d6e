/*
 * Declares the success counterpart of SoundPlayFailedEvent, with a float duration in the place of
 * the error text.
 */
#pragma once
// Raised (queued) when a sound started playing.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// The backslashes join the rows into one macro definition; a blank line or a // comment between
// them would cut the list short.
#define FW_SOUNDPLAYEDEVENT_FIELDS(X)                                                                        \
    X(Reset, int, SerialId)                                                                                  \
    X(Reset, const std::string&, SoundAssetName)                                                             \
    X(Reset, const std::string&, SoundGroupName)                                                             \
    X(Reset, float, Duration)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

class SoundPlayedEvent final : public GameEventArgs {
    FW_GAME_EVENT(SoundPlayedEvent, "fw.SoundPlayedEvent", FW_SOUNDPLAYEDEVENT_FIELDS)
};

} // namespace fw
