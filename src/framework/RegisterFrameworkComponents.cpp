/*
 * Binds the framework's component classes to text names in the registry the caller passes in. The
 * function keeps no state of its own and only issues one Register call per class, giving the class
 * as template argument and its name as a string.
 */
#include "framework/RegisterFrameworkComponents.h"

#include "engine/ComponentRegistry.h"
#include "framework/BaseComponent.h"
#include "framework/ConfigComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/DebuggerComponent.h"
#include "framework/DownloadComponent.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FileSystemComponent.h"
#include "framework/FsmComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/NetworkComponent.h"
#include "framework/ObjectPoolComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SceneComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "framework/WebRequestComponent.h"

namespace fw {

// The strings are separate from the class names, and the compiler does not compare the two.
// Renaming a class therefore leaves its registered name unchanged, and data that refers to a
// component by name depends on that string. A further component needs its header included above as
// well as a line here.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<BaseComponent>("BaseComponent");
    registry.Register<ConfigComponent>("ConfigComponent");
    // This name and the next differ by a single word, and exchanging the two strings would still
    // compile while binding each name to the other class.
    registry.Register<DataNodeComponent>("DataNodeComponent");
    registry.Register<DataTableComponent>("DataTableComponent");
    registry.Register<DebuggerComponent>("DebuggerComponent");
    registry.Register<DownloadComponent>("DownloadComponent");
    registry.Register<EntityComponent>("EntityComponent");
    registry.Register<EventComponent>("EventComponent");
    registry.Register<FileSystemComponent>("FileSystemComponent");
    registry.Register<FsmComponent>("FsmComponent");
    registry.Register<LocalizationComponent>("LocalizationComponent");
    registry.Register<NetworkComponent>("NetworkComponent");
    registry.Register<ObjectPoolComponent>("ObjectPoolComponent");
    registry.Register<ProcedureComponent>("ProcedureComponent");
    registry.Register<ResourceComponent>("ResourceComponent");
    registry.Register<SceneComponent>("SceneComponent");
    registry.Register<SettingComponent>("SettingComponent");
    registry.Register<SoundComponent>("SoundComponent");
    registry.Register<UIComponent>("UIComponent");
    registry.Register<WebRequestComponent>("WebRequestComponent");
}

} // namespace fw
