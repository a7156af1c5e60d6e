#pragma once
// Registers the twenty framework components under their class names, in the framework's order:
// BaseComponent, ConfigComponent, DataNodeComponent, DataTableComponent, DebuggerComponent,
// DownloadComponent, EntityComponent, EventComponent, FileSystemComponent, FsmComponent,
// LocalizationComponent, NetworkComponent, ObjectPoolComponent, ProcedureComponent, ResourceComponent,
// SceneComponent, SettingComponent, SoundComponent, UIComponent, WebRequestComponent.
#include <array>
#include <string_view>

namespace engine {
class ComponentRegistry;
}

namespace fw {

inline constexpr std::array<std::string_view, 20> kFrameworkComponentNames = {
    "BaseComponent",       "ConfigComponent",    "DataNodeComponent",     "DataTableComponent",
    "DebuggerComponent",   "DownloadComponent",  "EntityComponent",       "EventComponent",
    "FileSystemComponent", "FsmComponent",       "LocalizationComponent", "NetworkComponent",
    "ObjectPoolComponent", "ProcedureComponent", "ResourceComponent",     "SceneComponent",
    "SettingComponent",    "SoundComponent",     "UIComponent",           "WebRequestComponent",
};

void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

} // namespace fw
