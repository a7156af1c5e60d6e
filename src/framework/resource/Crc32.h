#pragma once
// CRC-32 (the reflected 0xEDB88320 polynomial, as zip and PNG use) of a byte range.
#include <cstddef>
#include <cstdint>

namespace fw {

uint32_t Crc32(const uint8_t* data, size_t size);

} // namespace fw
