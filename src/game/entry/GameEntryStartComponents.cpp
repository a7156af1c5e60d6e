// GameEntry's properties of the start-up components, which live in this folder: the core declares them
// against forward declarations and never sees these classes.
#include "framework/FrameworkEntry.h"
#include "game/core/GameEntry.h"
#include "game/entry/FGuiComponent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/LoadingPageComponent.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/TestComponent.h"

namespace game {

#define GAME_ENTRY_ACCESSORS_Core(Property, Class)
#define GAME_ENTRY_ACCESSORS_Data(Property, Class)
#define GAME_ENTRY_ACCESSORS_Entry(Property, Class) GAME_ENTRY_DEFINE_ACCESSORS(Property, Class)
#define GAME_ENTRY_CUSTOM_ACCESSORS(Property, Class, Home) GAME_ENTRY_ACCESSORS_##Home(Property, Class)
GAME_CUSTOM_COMPONENTS(GAME_ENTRY_CUSTOM_ACCESSORS)
#undef GAME_ENTRY_CUSTOM_ACCESSORS
#undef GAME_ENTRY_ACCESSORS_Entry
#undef GAME_ENTRY_ACCESSORS_Data
#undef GAME_ENTRY_ACCESSORS_Core

ISDKCalls* GameEntry::SDKCalls() {
    return SDK();
}

const LaunchSettings::TestSwitches* GameEntry::TestSwitches() {
    return Test();
}

} // namespace game
