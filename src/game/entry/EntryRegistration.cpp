// Registration of the classes of the game entry folder.
#include "game/GameRegistration.h"
#include "game/entry/AnimGPUComponent.h"
#include "game/entry/BehaviorTreeControllerComponent.h"
#include "game/entry/CameraComponent.h"
#include "game/entry/CheckDBComponent.h"
#include "game/entry/CoroutineManager.h"
#include "game/entry/CoroutineMono.h"
#include "game/entry/DateTimeComponent.h"
#include "game/entry/FGuiComponent.h"
#include "game/entry/FlyTextComponent.h"
#include "game/entry/GameEntry.h"
#include "game/entry/GameTimerComponent.h"
#include "game/entry/InputManager.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/LoadingPageComponent.h"
#include "game/entry/MenueReadyMaskComponent.h"
#include "game/entry/procedures/ProcedureRegistration.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/ResourceExtension.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/SceneConfigComponent.h"
#include "game/entry/ScreenClickEffectComponent.h"
#include "game/entry/ScreenEffectComponent.h"
#include "game/entry/SpriteAtlasComponent.h"
#include "game/entry/TestComponent.h"
#include "game/entry/TimeStampComponent.h"
#include "game/entry/UIEffectComponent.h"

namespace game::entry {

void RegisterClasses(Registries& registries) {
    // Table and configuration files are read through the resource component once the framework runs.
    ResourceExtension::RouteDataAssetsThroughResources();
    engine::ComponentRegistry& c = registries.components;
    c.Register<CameraComponent>("GameMain.CameraComponent");
    c.Register<SDKComponent>("GameMain.SDKComponent");
    c.Register<SpriteAtlasComponent>("GameMain.SpriteAtlasComponent");
    c.Register<RedTagComponent>("GameMain.RedTagComponent");
    c.Register<FlyTextComponent>("GameMain.FlyTextComponent");
    c.Register<ScreenClickEffectComponent>("GameMain.ScreenClickEffectComponent");
    c.Register<GameTimerComponent>("GameMain.GameTimerComponent");
    c.Register<TimeStampComponent>("GameMain.TimeStampComponent");
    c.Register<AnimGPUComponent>("GameMain.AnimGPUComponent");
    c.Register<TestComponent>("GameMain.TestComponent");
    c.Register<FGuiComponent>("GameMain.FGuiComponent");
    c.Register<DateTimeComponent>("GameMain.DateTimeComponent");
    c.Register<SceneConfigComponent>("GameMain.SceneConfigComponent");
    c.Register<LaunchPageComponent>("GameMain.LaunchPageComponent");
    c.Register<UIEffectComponent>("GameMain.UIEffectComponent");
    c.Register<MenueReadyMaskComponent>("GameMain.MenueReadyMaskComponent");
    c.Register<ScreenEffectComponent>("GameMain.ScreenEffectComponent");
    c.Register<LoadingPageComponent>("GameMain.LoadingPageComponent");
    c.Register<CheckDBComponent>("GameMain.CheckDBComponent");
    c.Register<BehaviorTreeControllerComponent>("GameMain.BehaviorTreeControllerComponent");
    c.Register<GameEntry>("GameMain.GameEntry");
    c.Register<CoroutineManager>("GameMain.CoroutineManager");
    c.Register<CoroutineMono>("GameMain.CoroutineMono");
    c.Register<InputManager>("GameMain.InputManager");

    RegisterStartupProcedures(registries);
}

} // namespace game::entry
