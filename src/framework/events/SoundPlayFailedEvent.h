/*
 * Declares an event that identifies a sound by serial number, asset name and group name, and adds
 * an error text and user data.
 */
#pragma once
// Raised (queued) when a sound could not be played.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// The first three rows match those of SoundPlayedEvent in type and order, so the two events
// describe a sound alike.
#define FW_SOUNDPLAYFAILEDEVENT_FIELDS(X)                                                                    \
    X(Reset, int, SerialId)                                                                                  \
    X(Reset, const std::string&, SoundAssetName)                                                             \
    X(Reset, const std::string&, SoundGroupName)                                                             \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

class SoundPlayFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(SoundPlayFailedEvent, "fw.SoundPlayFailedEvent", FW_SOUNDPLAYFAILEDEVENT_FIELDS)
};

} // namespace fw
