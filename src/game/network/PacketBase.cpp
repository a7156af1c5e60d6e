/*
 * Cuts a body into whole fields by FieldLength and offers each to ReadField; a refused field goes
 * to UnknownFields with its key, so WriteBody can append it unchanged.
 */
#include "game/network/PacketBase.h"

#include "game/network/PacketCodec.h"

namespace game {

void PacketBase::WriteBody(std::vector<uint8_t>& out) const {
    WriteFields(out);
    out.insert(out.end(), UnknownFields.begin(), UnknownFields.end());
}

// Adds to UnknownFields without emptying it, so a reused packet needs Clear first.
bool PacketBase::ReadBody(std::span<const uint8_t> body) {
    size_t offset = 0;
    while (offset < body.size()) {
        std::optional<size_t> length = PacketCodec::FieldLength(body, offset);
        if (!length) return false;
        std::span<const uint8_t> field = body.subspan(offset, *length);
        if (!ReadField(field)) UnknownFields.insert(UnknownFields.end(), field.begin(), field.end());
        offset += *length;
    }
    return true;
}

} // namespace game
