#pragma once
// Memory read-out of a test scene: deactivates its object when it starts; while active it shows the
// memory the game's assets use and the memory the application holds. The desktop window draws the two
// lines; here they are built as text.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace game {

class TestProfile : public engine::Behaviour {
public:
    void OnStart() override;

    // "{0} B" below 1,024 bytes, else the value in the largest power of 1,024 with two decimals:
    // "{0} KB", "{0} MB", "{0} GB", "{0} TB", "{0} PB", "{0} EB".
    static std::string FormatBytes(uint64_t bytes);
    // The two lines shown.
    static std::string MemoryText(uint64_t allocatedBytes, uint64_t reservedBytes);
};

} // namespace game
