// GameEntry's properties of the start-up components, which live in this folder, and of the components
// that live in feature folders: the core declares them against forward declarations and never sees
// these classes.
#include "framework/FrameworkEntry.h"
#include "game/core/GameEntry.h"
#include "game/entry/FGuiComponent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/LoadingPageComponent.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/TestComponent.h"
#include "game/scene_art/loading/AnimGPUComponent.h"

namespace game {

GAME_CUSTOM_COMPONENTS(GAME_ENTRY_ENTRY_ACCESSORS)

ISDKCalls* GameEntry::SDKCalls() {
    return SDK();
}

const LaunchSettings::TestSwitches* GameEntry::TestSwitches() {
    return Test();
}

} // namespace game
