#pragma once
// The 41 components GameEntry keeps a property for, declared once in their registration order: the
// twenty framework components first, then the game's 21 custom components. The table gives GameEntry its
// accessors, its row table and the per-frame order of the custom components (CustomComponentOrder).
//
// A custom component's home says where its class lives, and so where its accessors are defined and who
// registers its class: Core for the components of this folder, Data for the data folder's game
// configuration (defined here, registered by the data folder), Entry for the start-up components of the
// entry folder, which include the features, and Feature for a component that lives in a feature folder
// (the baked animation of scene art): the entry, which sees the features, defines its accessors and
// registers its class too. The core declares every accessor against a forward declaration of the class
// and never includes an entry or feature header.
//
//     X(property, class)          framework components (namespace fw)
//     X(property, class, home)    custom components (namespace game)

#define GAME_FRAMEWORK_COMPONENTS(X)                                                                         \
    X(Base, BaseComponent)                                                                                   \
    X(Config, ConfigComponent)                                                                               \
    X(DataNode, DataNodeComponent)                                                                           \
    X(DataTable, DataTableComponent)                                                                         \
    X(Debugger, DebuggerComponent)                                                                           \
    X(Download, DownloadComponent)                                                                           \
    X(Entity, EntityComponent)                                                                               \
    X(Event, EventComponent)                                                                                 \
    X(FileSystem, FileSystemComponent)                                                                       \
    X(Fsm, FsmComponent)                                                                                     \
    X(Localization, LocalizationComponent)                                                                   \
    X(Network, NetworkComponent)                                                                             \
    X(ObjectPool, ObjectPoolComponent)                                                                       \
    X(Procedure, ProcedureComponent)                                                                         \
    X(Resource, ResourceComponent)                                                                           \
    X(Scene, SceneComponent)                                                                                 \
    X(Setting, SettingComponent)                                                                             \
    X(Sound, SoundComponent)                                                                                 \
    X(UI, UIComponent)                                                                                       \
    X(WebRequest, WebRequestComponent)

#define GAME_CUSTOM_COMPONENTS(X)                                                                            \
    X(Camera, CameraComponent, Core)                                                                         \
    X(SDK, SDKComponent, Entry)                                                                              \
    X(SpriteAtlas, SpriteAtlasComponent, Core)                                                               \
    X(RedTag, RedTagComponent, Entry)                                                                        \
    X(FlyText, FlyTextComponent, Core)                                                                       \
    X(ScreenClickEffect, ScreenClickEffectComponent, Core)                                                   \
    X(GameTimer, GameTimerComponent, Core)                                                                   \
    X(TimeStamp, TimeStampComponent, Core)                                                                   \
    X(AnimGPU, AnimGPUComponent, Feature)                                                                    \
    X(Test, TestComponent, Entry)                                                                            \
    X(FGUI, FGuiComponent, Entry)                                                                            \
    X(DateTime, DateTimeComponent, Core)                                                                     \
    X(SceneConfig, SceneConfigComponent, Core)                                                               \
    X(LaunchPage, LaunchPageComponent, Entry)                                                                \
    X(UIEffect, UIEffectComponent, Core)                                                                     \
    X(GameConfig, GameConfigComponent, Data)                                                                 \
    X(MenuMask, MenueReadyMaskComponent, Core)                                                               \
    X(ScreenEffect, ScreenEffectComponent, Core)                                                             \
    X(LoadingPage, LoadingPageComponent, Entry)                                                              \
    X(CheckDb, CheckDBComponent, Core)                                                                       \
    X(BeTreeController, BehaviorTreeControllerComponent, Core)

// The definitions of one property's accessors, for the file that sees the complete class: the getter,
// the setter and the lookup in the framework's modules (the module of that class, or the first one
// derived from it).
#define GAME_ENTRY_DEFINE_ACCESSORS(Property, Type)                                                          \
    Type* GameEntry::Property() {                                                                            \
        return static_cast<Type*>(SlotAt(Slot::Property));                                                   \
    }                                                                                                        \
    void GameEntry::Set##Property(Type* value) {                                                             \
        SetSlotAt(Slot::Property, value);                                                                    \
    }                                                                                                        \
    fw::FrameworkComponent* GameEntry::Find##Property(const fw::FrameworkEntry& entry) {                     \
        return entry.Get<Type>();                                                                            \
    }

// The code when a custom component's home is the one wanted, else nothing:
//     GAME_ENTRY_IF_HOME(Entry, Entry, code) is code, GAME_ENTRY_IF_HOME(Core, Entry, code) is nothing.
#define GAME_ENTRY_IF_HOME(Home, Wanted, ...) GAME_ENTRY_IF_##Home##_##Wanted(__VA_ARGS__)
#define GAME_ENTRY_IF_Core_Core(...) __VA_ARGS__
#define GAME_ENTRY_IF_Core_Data(...)
#define GAME_ENTRY_IF_Core_Entry(...)
#define GAME_ENTRY_IF_Core_Feature(...)
#define GAME_ENTRY_IF_Data_Core(...)
#define GAME_ENTRY_IF_Data_Data(...) __VA_ARGS__
#define GAME_ENTRY_IF_Data_Entry(...)
#define GAME_ENTRY_IF_Data_Feature(...)
#define GAME_ENTRY_IF_Entry_Core(...)
#define GAME_ENTRY_IF_Entry_Data(...)
#define GAME_ENTRY_IF_Entry_Entry(...) __VA_ARGS__
#define GAME_ENTRY_IF_Entry_Feature(...)
#define GAME_ENTRY_IF_Feature_Core(...)
#define GAME_ENTRY_IF_Feature_Data(...)
#define GAME_ENTRY_IF_Feature_Entry(...)
#define GAME_ENTRY_IF_Feature_Feature(...) __VA_ARGS__

// The accessors of the custom components defined where their classes are known: the core defines those
// of its own and the data folder's components, the entry those of its own and of the features'.
#define GAME_ENTRY_CORE_ACCESSORS(Property, Class, Home)                                                     \
    GAME_ENTRY_IF_HOME(Home, Core, GAME_ENTRY_DEFINE_ACCESSORS(Property, Class))                             \
    GAME_ENTRY_IF_HOME(Home, Data, GAME_ENTRY_DEFINE_ACCESSORS(Property, Class))
#define GAME_ENTRY_ENTRY_ACCESSORS(Property, Class, Home)                                                    \
    GAME_ENTRY_IF_HOME(Home, Entry, GAME_ENTRY_DEFINE_ACCESSORS(Property, Class))                            \
    GAME_ENTRY_IF_HOME(Home, Feature, GAME_ENTRY_DEFINE_ACCESSORS(Property, Class))
