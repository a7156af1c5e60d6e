/*
 * Names the stage at which a network channel failed, as carried in the ErrorCode of
 * NetworkErrorEvent, and lists the enumerators for the engine's enum traits.
 */
#pragma once
// Why a network channel reports an error.
#include "engine/core/EnumTraits.h"

namespace fw {

enum class NetworkErrorCode {
    Unknown = 0,
    ConnectError = 1,
    SendError = 2,
    ReceiveError = 3,
    SerializeError = 4,
    DeserializePacketHeaderError = 5,
    DeserializePacketError = 6,
};

} // namespace fw

ENGINE_ENUM_TRAITS(fw::NetworkErrorCode, Unknown, ConnectError, SendError, ReceiveError, SerializeError,
                   DeserializePacketHeaderError, DeserializePacketError)
