#include "game/debug/TestUIRecast.h"

#include "framework/Log.h"

namespace game {

void TestUIRecast::LogHits(const std::vector<std::string>& hitNames) {
    for (const std::string& name : hitNames)
        fw::Log::Info("raycastResult:" + name);
}

} // namespace game
