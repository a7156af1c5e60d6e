#pragma once
// The game's entry component. The start scene carries it on the framework's root object; when it
// starts it looks up every framework component and every custom component of the game and keeps each
// in a static property, through which every part of the game reaches its services:
//
//     if (auto* events = GameEntry::Event()) events->Fire(this, args);
//
// A property is empty (nullptr) until start-up has run, and stays empty when the root object lacks
// that component (start-up logs an error naming it). Callers check before use.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "framework/ShutdownType.h"
#include "game/core/GameEntryComponents.h"
#include "game/core/LaunchSettings.h"
#include "game/core/Managers.h"

namespace fw {
class FrameworkComponent;
class FrameworkEntry;
#define GAME_ENTRY_DECLARE_CLASS(Property, Class) class Class;
GAME_FRAMEWORK_COMPONENTS(GAME_ENTRY_DECLARE_CLASS)
#undef GAME_ENTRY_DECLARE_CLASS
} // namespace fw

namespace game {

#define GAME_ENTRY_DECLARE_CLASS(Property, Class, Home) class Class;
GAME_CUSTOM_COMPONENTS(GAME_ENTRY_DECLARE_CLASS)
#undef GAME_ENTRY_DECLARE_CLASS
class ISDKCalls;

class GameEntry : public engine::Behaviour {
public:
    // One getter and one setter per property: the framework components, then the game's custom
    // components, in registration order (GameEntryComponents.h).
#define GAME_ENTRY_DECLARE_ACCESSORS(Property, Class)                                                        \
    static fw::Class* Property();                                                                            \
    static void Set##Property(fw::Class* value);
    GAME_FRAMEWORK_COMPONENTS(GAME_ENTRY_DECLARE_ACCESSORS)
#undef GAME_ENTRY_DECLARE_ACCESSORS
#define GAME_ENTRY_DECLARE_ACCESSORS(Property, Class, Home)                                                  \
    static Class* Property();                                                                                \
    static void Set##Property(Class* value);
    GAME_CUSTOM_COMPONENTS(GAME_ENTRY_DECLARE_ACCESSORS)
#undef GAME_ENTRY_DECLARE_ACCESSORS

    // What the features may ask of the start-up components without knowing them: the SDK front's calls
    // (the SDK component) and the debug switches (the test component). Empty while that component is.
    static ISDKCalls* SDKCalls();
    static const LaunchSettings::TestSwitches* TestSwitches();

    // Fills the twenty framework properties from the framework's component registry, in order.
    static void InitBuiltinComponents();
    // Fills the 21 custom properties the same way, in order.
    static void InitCustomComponents();

    // One row of the registration tables: the property name and whether the property is filled.
    struct PropertyState {
        std::string_view name;
        std::string_view className;
        bool present;
    };
    // The 41 properties in registration order (framework components first), as they stand now.
    static std::vector<PropertyState> Properties();

    // Clears the long-lived feature managers, then asks the framework to shut down in that mode (none,
    // restart: the game starts again from the start scene, quit: the application ends).
    static void Shutdown(fw::ShutdownType shutdownType);

    // One manager clear of CloseManagers.
    using ManagerClear = ManagerCall;
    // The clears, in the order CloseManagers runs them. The entry hands them over at start (they name
    // feature managers the core does not know); empty until then.
    static const std::vector<ManagerClear>& ManagerClears();
    static void SetManagerClears(std::vector<ManagerClear> clears);
    // Runs every clear of ManagerClears() in order. The managers themselves live on; the clears undo the
    // subscriptions their Init made, so the next start-up can make them again.
    static void CloseManagers();

protected:
    // Fills all 41 properties when the component is created on the root object. The start scene puts
    // this component after every framework and custom component, so all of them exist by then, and the
    // properties are ready before the first procedure needs them.
    void OnCreate() override;

private:
    enum class Slot : size_t {
#define GAME_ENTRY_SLOT(Property, ...) Property,
        GAME_FRAMEWORK_COMPONENTS(GAME_ENTRY_SLOT) GAME_CUSTOM_COMPONENTS(GAME_ENTRY_SLOT)
#undef GAME_ENTRY_SLOT
            Count
    };
    static fw::FrameworkComponent* SlotAt(Slot slot);
    static void SetSlotAt(Slot slot, fw::FrameworkComponent* value);

    // The lookup of each property's component in the framework's modules.
#define GAME_ENTRY_DECLARE_FIND(Property, ...)                                                               \
    static fw::FrameworkComponent* Find##Property(const fw::FrameworkEntry& entry);
    GAME_FRAMEWORK_COMPONENTS(GAME_ENTRY_DECLARE_FIND)
    GAME_CUSTOM_COMPONENTS(GAME_ENTRY_DECLARE_FIND)
#undef GAME_ENTRY_DECLARE_FIND

    struct Row;
    static const Row* Rows();
    static void Fill(size_t first, size_t last);
};

} // namespace game
