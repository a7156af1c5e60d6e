// Registration of the classes of the game entry folder and of the core, and what the start-up hands
// over to the lower folders, which do not know the features or the install settings.
#include "game/battle/ui/BattleForm.h"
#include "game/core/BehaviorTreeControllerComponent.h"
#include "game/core/CameraComponent.h"
#include "game/core/CheckDBComponent.h"
#include "game/core/CoroutineManager.h"
#include "game/core/CoroutineMono.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/InputManager.h"
#include "game/core/LaunchSettings.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/ResourceExtension.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/SpriteAtlasComponent.h"
#include "game/core/TimeStampComponent.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/DBService.h"
#include "game/entry/FGuiComponent.h"
#include "game/entry/GameRegistration.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/LoadingPageComponent.h"
#include "game/entry/ManagerTable.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/TestComponent.h"
#include "game/entry/procedures/ProcedureRegistration.h"
#include "game/scene_art/loading/AnimGPUComponent.h"

namespace game::entry {

void RegisterClasses(Registries& registries) {
    // Table and configuration files are read through the resource component once the framework runs.
    ResourceExtension::RouteDataAssetsThroughResources();
    // The save files are scrambled with the install settings' key, read when the first module is.
    DBService::SetKeySource([] { return LaunchSettings::Installed().DBXorKey; });
    // A shutdown clears the feature managers of the manager table.
    GameEntry::SetManagerClears(ManagerTable::Clears());

    engine::ComponentRegistry& c = registries.components;
    // The custom components in their table order; the data folder registers its game configuration.
#define GAME_REGISTER_COMPONENT(Property, Class, Home)                                                       \
    GAME_ENTRY_IF_HOME(Home, Core, c.Register<Class>("GameMain." #Class);)                                   \
    GAME_ENTRY_IF_HOME(Home, Entry, c.Register<Class>("GameMain." #Class);)                                  \
    GAME_ENTRY_IF_HOME(Home, Feature, c.Register<Class>("GameMain." #Class);)
    GAME_CUSTOM_COMPONENTS(GAME_REGISTER_COMPONENT)
#undef GAME_REGISTER_COMPONENT
    c.Register<GameEntry>("GameMain.GameEntry");
    // The battle form's debug button creates its monster through the test tools.
    BattleForm::SetCreateMonsterHook([](int monsterId) {
        if (TestComponent* test = GameEntry::Test()) test->CreateMonster(monsterId);
    });
    c.Register<CoroutineManager>("GameMain.CoroutineManager");
    c.Register<CoroutineMono>("GameMain.CoroutineMono");
    c.Register<InputManager>("GameMain.InputManager");

    RegisterStartupProcedures(registries);
}

} // namespace game::entry
