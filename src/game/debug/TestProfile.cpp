/*
 * Hides its object at start and builds the memory figures as text.
 */
#include "game/debug/TestProfile.h"

#include <fmt/format.h>

#include "engine/GameObject.h"

namespace game {

void TestProfile::OnStart() {
    GetGameObject().SetActive(false);
}

std::string TestProfile::FormatBytes(uint64_t bytes) {
    if (bytes < 1024) return fmt::format("{} B", bytes);
    static const char* const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(bytes) / 1024.0;
    size_t unit = 0;
    // The bound on unit keeps the index inside the table. 1,536 bytes gives 1.50 KB; 1,048,576
    // bytes is first 1024.0 KB, then 1.00 MB.
    while (value >= 1024.0 && unit + 1 < std::size(units)) {
        value /= 1024.0;
        ++unit;
    }
    return fmt::format("{:.2f} {}", value, units[unit]);
}

std::string TestProfile::MemoryText(uint64_t allocatedBytes, uint64_t reservedBytes) {
    return "当前资源已使用内存:" + FormatBytes(allocatedBytes) +
           "\n应用已占用内存:" + FormatBytes(reservedBytes);
}

} // namespace game
