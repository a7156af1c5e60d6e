#pragma once
// The header in front of every message: it tells how long the body behind it is. Headers are pooled.
#include "framework/IReference.h"

namespace fw {

class IPacketHeader : public IReference {
public:
    // The length of the body in bytes.
    virtual int PacketLength() const = 0;
};

} // namespace fw
