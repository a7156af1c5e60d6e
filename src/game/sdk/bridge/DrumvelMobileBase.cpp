#include "game/sdk/bridge/DrumvelMobileBase.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"

namespace game {

void DrumvelMobileBase::InitManager() {
    if (DrumvelMobileManger::Instance() != nullptr) return;
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        fw::Log::Error("The publisher bridge has no running engine: its answers have nowhere to go.");
        return;
    }
    // The hub makes itself the instance when it wakes and keeps its object across scene loads.
    engine->GetWorld().CreateObject(DrumvelMobileManger::ObjectName).AddComponent<DrumvelMobileManger>();
}

void DrumvelMobileBase::DrumvelLog(std::string_view message) {
    if (isDebug) fw::Log::Debug("Drumvel->" + std::string(message));
}

} // namespace game
