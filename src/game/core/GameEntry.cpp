#include "game/core/GameEntry.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/BaseComponent.h"
#include "framework/ConfigComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/DebuggerComponent.h"
#include "framework/DownloadComponent.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FileSystemComponent.h"
#include "framework/FrameworkEntry.h"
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
#include "game/core/BehaviorTreeControllerComponent.h"
#include "game/core/CameraComponent.h"
#include "game/core/CheckDBComponent.h"
#include "game/core/Constant.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/SpriteAtlasComponent.h"
#include "game/core/TimeStampComponent.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"

namespace game {

struct GameEntry::Row {
    std::string_view property;
    std::string_view className;
    fw::FrameworkComponent* (*lookup)(const fw::FrameworkEntry&);
};

namespace {

constexpr size_t FrameworkCount = 0
#define GAME_ENTRY_COUNT(...) +1
    GAME_FRAMEWORK_COMPONENTS(GAME_ENTRY_COUNT)
#undef GAME_ENTRY_COUNT
    ;
constexpr size_t PropertyCount = FrameworkCount + CustomComponentOrder::Rows.size();
static_assert(FrameworkCount == 20 && PropertyCount == 41,
              "GameEntry keeps 20 framework and 21 custom properties");

// The properties. Each is a weak handle, so a component that has gone (the framework root object of
// a scene that was unloaded for a restart) reads as empty instead of dangling.
std::array<engine::Ref<fw::FrameworkComponent>, PropertyCount>& Slots() {
    static std::array<engine::Ref<fw::FrameworkComponent>, PropertyCount> slots;
    return slots;
}

std::vector<GameEntry::ManagerClear>& Clears() {
    static std::vector<GameEntry::ManagerClear> clears;
    return clears;
}

} // namespace

// The framework components and the core's custom components; the entry defines the accessors of its own.
#define GAME_ENTRY_FRAMEWORK_ACCESSORS(Property, Class) GAME_ENTRY_DEFINE_ACCESSORS(Property, fw::Class)
GAME_FRAMEWORK_COMPONENTS(GAME_ENTRY_FRAMEWORK_ACCESSORS)
#undef GAME_ENTRY_FRAMEWORK_ACCESSORS
GAME_CUSTOM_COMPONENTS(GAME_ENTRY_CORE_ACCESSORS)

fw::FrameworkComponent* GameEntry::SlotAt(Slot slot) {
    return Slots()[static_cast<size_t>(slot)].Get();
}

void GameEntry::SetSlotAt(Slot slot, fw::FrameworkComponent* value) {
    Slots()[static_cast<size_t>(slot)] = value;
}

// The framework components (0..19), then the game's custom components (20..40), in registration order.
const GameEntry::Row* GameEntry::Rows() {
    static constexpr std::array<Row, PropertyCount> rows = {{
#define GAME_ENTRY_ROW(Property, Class, ...) {#Property, #Class, &GameEntry::Find##Property},
        GAME_FRAMEWORK_COMPONENTS(GAME_ENTRY_ROW) GAME_CUSTOM_COMPONENTS(GAME_ENTRY_ROW)
#undef GAME_ENTRY_ROW
    }};
    static_assert(static_cast<size_t>(Slot::Count) == rows.size());
    return rows.data();
}

void GameEntry::Fill(size_t first, size_t last) {
    fw::FrameworkEntry* entry = fw::FrameworkEntry::Current();
    for (size_t i = first; i < last; ++i) {
        const Row& row = Rows()[i];
        fw::FrameworkComponent* component = entry ? row.lookup(*entry) : nullptr;
        Slots()[i] = component;
        if (component == nullptr) {
            engine::Logger::Write(engine::LogLevel::Error, "GameEntry: the framework root object has no " +
                                                               std::string(row.className) + "; GameEntry." +
                                                               std::string(row.property) + " stays empty.");
        }
    }
}

void GameEntry::InitBuiltinComponents() {
    Fill(0, FrameworkCount);
    DataTableUtility::SetGameComponent(DataTable());
}

void GameEntry::InitCustomComponents() {
    Fill(FrameworkCount, PropertyCount);
}

std::vector<GameEntry::PropertyState> GameEntry::Properties() {
    std::vector<PropertyState> out;
    out.reserve(PropertyCount);
    for (size_t i = 0; i < PropertyCount; ++i) {
        out.push_back({Rows()[i].property, Rows()[i].className, static_cast<bool>(Slots()[i])});
    }
    return out;
}

void GameEntry::OnCreate() {
    // The layer ids of Constant::Layer come from the start scene's layer table, which is in place now.
    Constant::Layer::Refresh();
    InitBuiltinComponents();
    InitCustomComponents();
}

const std::vector<GameEntry::ManagerClear>& GameEntry::ManagerClears() {
    return Clears();
}

void GameEntry::SetManagerClears(std::vector<ManagerClear> clears) {
    Clears() = std::move(clears);
}

void GameEntry::CloseManagers() {
    for (const ManagerClear& c : ManagerClears())
        c.call();
}

void GameEntry::Shutdown(fw::ShutdownType shutdownType) {
    CloseManagers();
    if (fw::FrameworkEntry* entry = fw::FrameworkEntry::Current()) {
        entry->Shutdown(shutdownType);
    } else {
        engine::Logger::Write(engine::LogLevel::Error, "GameEntry.Shutdown: the framework is not running.");
    }
}

} // namespace game
