/*
 * Gives the game one static access point to the framework's and its own components. The table
 * kRows fixes an index for each property, and the array behind Slots() holds a weak handle under
 * the same index; getters and setters address it by literal numbers. OnCreate fills the slots from
 * the running framework, built-in components first and custom ones second, so before that a getter
 * returns null unless a setter was used. Shutdown clears the managers and then passes the request
 * on to the framework.
 */
#include "game/entry/GameEntry.h"

#include <array>
#include <string>

#include "engine/InstancedAnimationManager.h"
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
#include "game/activities/DailyMissionManager.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/entry/AnimGPUComponent.h"
#include "game/entry/BehaviorTreeControllerComponent.h"
#include "game/entry/CameraComponent.h"
#include "game/entry/CheckDBComponent.h"
#include "game/entry/Constant.h"
#include "game/entry/CustomComponentOrder.h"
#include "game/entry/DateTimeComponent.h"
#include "game/entry/FGuiComponent.h"
#include "game/entry/FlyTextComponent.h"
#include "game/entry/GameTimerComponent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/LoadingPageComponent.h"
#include "game/entry/MenueReadyMaskComponent.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/SceneConfigComponent.h"
#include "game/entry/ScreenClickEffectComponent.h"
#include "game/entry/ScreenEffectComponent.h"
#include "game/entry/SpriteAtlasComponent.h"
#include "game/entry/TestComponent.h"
#include "game/entry/TimeStampComponent.h"
#include "game/entry/UIEffectComponent.h"
#include "game/menu/FunctionUnlockManager.h"
#include "game/menu/NewGuideManager.h"
#include "game/relics/RelicManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VipManager.h"

namespace game {

namespace {

using Lookup = fw::FrameworkComponent* (*)(const fw::FrameworkEntry&);

// Wraps the typed lookup of one component class in a function with a common signature, so that
// kRows can hold a plain function pointer for each class. Converting T* to the base pointer needs
// the complete class, which is why the header of every component in the table is included above.
template <class T> fw::FrameworkComponent* Find(const fw::FrameworkEntry& entry) {
    return entry.Get<T>();
}

// One property of GameEntry. Its position in kRows is its slot index, so moving, inserting or
// removing a row means changing the literal indexes in the getters and setters, the bounds in the
// two Init methods and the array sizes.
struct Row {
    std::string_view property;
    // Must equal the class name in CustomComponentOrder for a custom component; Fill also names it
    // in the error for a missing component.
    std::string_view className;
    // Finds the component in a given framework root object; a null result leaves the slot empty.
    Lookup lookup;
};

// The framework components (0..19), then the game's custom components (20..40), in registration order.
constexpr std::array<Row, 41> kRows = {{
    {"Base", "BaseComponent", &Find<fw::BaseComponent>},
    {"Config", "ConfigComponent", &Find<fw::ConfigComponent>},
    {"DataNode", "DataNodeComponent", &Find<fw::DataNodeComponent>},
    {"DataTable", "DataTableComponent", &Find<fw::DataTableComponent>},
    {"Debugger", "DebuggerComponent", &Find<fw::DebuggerComponent>},
    {"Download", "DownloadComponent", &Find<fw::DownloadComponent>},
    {"Entity", "EntityComponent", &Find<fw::EntityComponent>},
    {"Event", "EventComponent", &Find<fw::EventComponent>},
    {"FileSystem", "FileSystemComponent", &Find<fw::FileSystemComponent>},
    {"Fsm", "FsmComponent", &Find<fw::FsmComponent>},
    {"Localization", "LocalizationComponent", &Find<fw::LocalizationComponent>},
    {"Network", "NetworkComponent", &Find<fw::NetworkComponent>},
    {"ObjectPool", "ObjectPoolComponent", &Find<fw::ObjectPoolComponent>},
    {"Procedure", "ProcedureComponent", &Find<fw::ProcedureComponent>},
    {"Resource", "ResourceComponent", &Find<fw::ResourceComponent>},
    {"Scene", "SceneComponent", &Find<fw::SceneComponent>},
    {"Setting", "SettingComponent", &Find<fw::SettingComponent>},
    {"Sound", "SoundComponent", &Find<fw::SoundComponent>},
    {"UI", "UIComponent", &Find<fw::UIComponent>},
    {"WebRequest", "WebRequestComponent", &Find<fw::WebRequestComponent>},
    {"Camera", "CameraComponent", &Find<CameraComponent>},
    {"SDK", "SDKComponent", &Find<SDKComponent>},
    {"SpriteAtlas", "SpriteAtlasComponent", &Find<SpriteAtlasComponent>},
    {"RedTag", "RedTagComponent", &Find<RedTagComponent>},
    {"FlyText", "FlyTextComponent", &Find<FlyTextComponent>},
    {"ScreenClickEffect", "ScreenClickEffectComponent", &Find<ScreenClickEffectComponent>},
    {"GameTimer", "GameTimerComponent", &Find<GameTimerComponent>},
    {"TimeStamp", "TimeStampComponent", &Find<TimeStampComponent>},
    {"AnimGPU", "AnimGPUComponent", &Find<AnimGPUComponent>},
    {"Test", "TestComponent", &Find<TestComponent>},
    {"FGUI", "FGuiComponent", &Find<FGuiComponent>},
    {"DateTime", "DateTimeComponent", &Find<DateTimeComponent>},
    {"SceneConfig", "SceneConfigComponent", &Find<SceneConfigComponent>},
    {"LaunchPage", "LaunchPageComponent", &Find<LaunchPageComponent>},
    {"UIEffect", "UIEffectComponent", &Find<UIEffectComponent>},
    {"GameConfig", "GameConfigComponent", &Find<GameConfigComponent>},
    {"MenuMask", "MenueReadyMaskComponent", &Find<MenueReadyMaskComponent>},
    {"ScreenEffect", "ScreenEffectComponent", &Find<ScreenEffectComponent>},
    {"LoadingPage", "LoadingPageComponent", &Find<LoadingPageComponent>},
    {"CheckDb", "CheckDBComponent", &Find<CheckDBComponent>},
    {"BeTreeController", "BehaviorTreeControllerComponent", &Find<BehaviorTreeControllerComponent>},
}};

// The per-frame order of the custom components follows the same table.
constexpr bool CustomRowsMatchTheirOrder() {
    for (size_t i = 0; i < CustomComponentOrder::Rows.size(); ++i) {
        // Custom rows start at index 20, so i = 0 compares "Camera" and i = 20 compares
        // "BeTreeController" at index 40. An order table with more rows than that would read past
        // the end of kRows, which a constant expression does not allow, so the build would stop as
        // well.
        if (kRows[20 + i].property != CustomComponentOrder::Rows[i].property ||
            kRows[20 + i].className != CustomComponentOrder::Rows[i].className) {
            return false;
        }
    }
    return true;
}
// Checked while compiling: a custom component added, renamed or moved in only one of the two
// tables is caught here and not by a wrong update order in the running game.
static_assert(CustomRowsMatchTheirOrder(), "GameEntry's custom rows and CustomComponentOrder disagree");

// The properties. Each is a weak handle, so a component that has gone (the framework root object of
// a scene that was unloaded for a restart) reads as empty instead of dangling.
std::array<engine::Ref<fw::FrameworkComponent>, 41>& Slots() {
    // A local static is built on the first call, so the slots are ready even for code that runs
    // during the start-up of other static objects. All getters, setters and Fill share this one
    // array.
    static std::array<engine::Ref<fw::FrameworkComponent>, 41> slots;
    return slots;
}

// The cast is not checked at run time: T has to be the class that kRows lists at this index. Index
// 10, for example, goes only with fw::LocalizationComponent. An empty slot gives null, and the
// cast keeps it null, so callers have to test the result.
template <class T> T* Get(size_t index) {
    return static_cast<T*>(Slots()[index].Get());
}

// The parameter is the base class, so the compiler would accept a component of the wrong class for
// the index; the typed public setters are what keep the pairing right.
void Set(size_t index, fw::FrameworkComponent* value) {
    Slots()[index] = value;
}

// Fills the half-open range from first up to but not including last: Fill(0, 20) writes the slots
// 0 to 19. Values given earlier through the setters are overwritten, with null too when the
// framework has no such component.
void Fill(size_t first, size_t last) {
    fw::FrameworkEntry* entry = fw::FrameworkEntry::Current();
    for (size_t i = first; i < last; ++i) {
        // Without a running framework each lookup gives null, so the range is emptied and one
        // error is logged per row; Fill(20, 41) would then log 21 errors.
        fw::FrameworkComponent* component = entry ? kRows[i].lookup(*entry) : nullptr;
        // Stored before the test for null, so a handle left from an earlier fill does not stay
        // behind when the component is missing now.
        Slots()[i] = component;
        if (component == nullptr) {
            engine::Logger::Write(engine::LogLevel::Error,
                                  "GameEntry: the framework root object has no " +
                                      std::string(kRows[i].className) + "; GameEntry." +
                                      std::string(kRows[i].property) + " stays empty.");
        }
    }
}

} // namespace

// This getter and those below read the slot at their row's position in kRows. The pointer is
// looked up anew on each call, so prefer calling the getter again to keeping its result across a
// restart.
fw::BaseComponent* GameEntry::Base() {
    return Get<fw::BaseComponent>(0);
}
// The setters change only the slot: they do not register the component with the framework, and the
// next Init call for their range replaces the value.
void GameEntry::SetBase(fw::BaseComponent* value) {
    Set(0, value);
}
fw::ConfigComponent* GameEntry::Config() {
    return Get<fw::ConfigComponent>(1);
}
void GameEntry::SetConfig(fw::ConfigComponent* value) {
    Set(1, value);
}
fw::DataNodeComponent* GameEntry::DataNode() {
    return Get<fw::DataNodeComponent>(2);
}
void GameEntry::SetDataNode(fw::DataNodeComponent* value) {
    Set(2, value);
}
fw::DataTableComponent* GameEntry::DataTable() {
    return Get<fw::DataTableComponent>(3);
}
// Changes only what GameEntry returns. DataTableUtility keeps what InitBuiltinComponents gave it
// until that method runs again.
void GameEntry::SetDataTable(fw::DataTableComponent* value) {
    Set(3, value);
}
fw::DebuggerComponent* GameEntry::Debugger() {
    return Get<fw::DebuggerComponent>(4);
}
void GameEntry::SetDebugger(fw::DebuggerComponent* value) {
    Set(4, value);
}
fw::DownloadComponent* GameEntry::Download() {
    return Get<fw::DownloadComponent>(5);
}
void GameEntry::SetDownload(fw::DownloadComponent* value) {
    Set(5, value);
}
fw::EntityComponent* GameEntry::Entity() {
    return Get<fw::EntityComponent>(6);
}
void GameEntry::SetEntity(fw::EntityComponent* value) {
    Set(6, value);
}
fw::EventComponent* GameEntry::Event() {
    return Get<fw::EventComponent>(7);
}
void GameEntry::SetEvent(fw::EventComponent* value) {
    Set(7, value);
}
fw::FileSystemComponent* GameEntry::FileSystem() {
    return Get<fw::FileSystemComponent>(8);
}
void GameEntry::SetFileSystem(fw::FileSystemComponent* value) {
    Set(8, value);
}
fw::FsmComponent* GameEntry::Fsm() {
    return Get<fw::FsmComponent>(9);
}
void GameEntry::SetFsm(fw::FsmComponent* value) {
    Set(9, value);
}
fw::LocalizationComponent* GameEntry::Localization() {
    return Get<fw::LocalizationComponent>(10);
}
void GameEntry::SetLocalization(fw::LocalizationComponent* value) {
    Set(10, value);
}
fw::NetworkComponent* GameEntry::Network() {
    return Get<fw::NetworkComponent>(11);
}
void GameEntry::SetNetwork(fw::NetworkComponent* value) {
    Set(11, value);
}
fw::ObjectPoolComponent* GameEntry::ObjectPool() {
    return Get<fw::ObjectPoolComponent>(12);
}
void GameEntry::SetObjectPool(fw::ObjectPoolComponent* value) {
    Set(12, value);
}
fw::ProcedureComponent* GameEntry::Procedure() {
    return Get<fw::ProcedureComponent>(13);
}
void GameEntry::SetProcedure(fw::ProcedureComponent* value) {
    Set(13, value);
}
// Can be null like the others; FGuiComponent, for one, turns that into a load failure event
// instead of starting a load.
fw::ResourceComponent* GameEntry::Resource() {
    return Get<fw::ResourceComponent>(14);
}
void GameEntry::SetResource(fw::ResourceComponent* value) {
    Set(14, value);
}
fw::SceneComponent* GameEntry::Scene() {
    return Get<fw::SceneComponent>(15);
}
void GameEntry::SetScene(fw::SceneComponent* value) {
    Set(15, value);
}
fw::SettingComponent* GameEntry::Setting() {
    return Get<fw::SettingComponent>(16);
}
void GameEntry::SetSetting(fw::SettingComponent* value) {
    Set(16, value);
}
fw::SoundComponent* GameEntry::Sound() {
    return Get<fw::SoundComponent>(17);
}
void GameEntry::SetSound(fw::SoundComponent* value) {
    Set(17, value);
}
fw::UIComponent* GameEntry::UI() {
    return Get<fw::UIComponent>(18);
}
void GameEntry::SetUI(fw::UIComponent* value) {
    Set(18, value);
}
// Index 19 is the last built-in slot; InitBuiltinComponents stops after it.
fw::WebRequestComponent* GameEntry::WebRequest() {
    return Get<fw::WebRequestComponent>(19);
}
void GameEntry::SetWebRequest(fw::WebRequestComponent* value) {
    Set(19, value);
}
// Index 20 is the first custom slot. From here on the rows also have to agree with
// CustomComponentOrder.
CameraComponent* GameEntry::Camera() {
    return Get<CameraComponent>(20);
}
void GameEntry::SetCamera(CameraComponent* value) {
    Set(20, value);
}
SDKComponent* GameEntry::SDK() {
    return Get<SDKComponent>(21);
}
void GameEntry::SetSDK(SDKComponent* value) {
    Set(21, value);
}
SpriteAtlasComponent* GameEntry::SpriteAtlas() {
    return Get<SpriteAtlasComponent>(22);
}
void GameEntry::SetSpriteAtlas(SpriteAtlasComponent* value) {
    Set(22, value);
}
RedTagComponent* GameEntry::RedTag() {
    return Get<RedTagComponent>(23);
}
void GameEntry::SetRedTag(RedTagComponent* value) {
    Set(23, value);
}
FlyTextComponent* GameEntry::FlyText() {
    return Get<FlyTextComponent>(24);
}
void GameEntry::SetFlyText(FlyTextComponent* value) {
    Set(24, value);
}
ScreenClickEffectComponent* GameEntry::ScreenClickEffect() {
    return Get<ScreenClickEffectComponent>(25);
}
void GameEntry::SetScreenClickEffect(ScreenClickEffectComponent* value) {
    Set(25, value);
}
GameTimerComponent* GameEntry::GameTimer() {
    return Get<GameTimerComponent>(26);
}
void GameEntry::SetGameTimer(GameTimerComponent* value) {
    Set(26, value);
}
TimeStampComponent* GameEntry::TimeStamp() {
    return Get<TimeStampComponent>(27);
}
void GameEntry::SetTimeStamp(TimeStampComponent* value) {
    Set(27, value);
}
AnimGPUComponent* GameEntry::AnimGPU() {
    return Get<AnimGPUComponent>(28);
}
void GameEntry::SetAnimGPU(AnimGPUComponent* value) {
    Set(28, value);
}
// The battle form's debug hook reads this on each use and does nothing while it is null.
TestComponent* GameEntry::Test() {
    return Get<TestComponent>(29);
}
void GameEntry::SetTest(TestComponent* value) {
    Set(29, value);
}
// The package hook set by FGuiComponent comes through here, so a form's package is registered only
// while this slot is filled.
FGuiComponent* GameEntry::FGUI() {
    return Get<FGuiComponent>(30);
}
void GameEntry::SetFGUI(FGuiComponent* value) {
    Set(30, value);
}
DateTimeComponent* GameEntry::DateTime() {
    return Get<DateTimeComponent>(31);
}
void GameEntry::SetDateTime(DateTimeComponent* value) {
    Set(31, value);
}
SceneConfigComponent* GameEntry::SceneConfig() {
    return Get<SceneConfigComponent>(32);
}
void GameEntry::SetSceneConfig(SceneConfigComponent* value) {
    Set(32, value);
}
LaunchPageComponent* GameEntry::LaunchPage() {
    return Get<LaunchPageComponent>(33);
}
void GameEntry::SetLaunchPage(LaunchPageComponent* value) {
    Set(33, value);
}
UIEffectComponent* GameEntry::UIEffect() {
    return Get<UIEffectComponent>(34);
}
void GameEntry::SetUIEffect(UIEffectComponent* value) {
    Set(34, value);
}
GameConfigComponent* GameEntry::GameConfig() {
    return Get<GameConfigComponent>(35);
}
void GameEntry::SetGameConfig(GameConfigComponent* value) {
    Set(35, value);
}
// The property is called MenuMask but the class MenueReadyMaskComponent; kRows keeps both
// spellings, and each is compared with the order table.
MenueReadyMaskComponent* GameEntry::MenuMask() {
    return Get<MenueReadyMaskComponent>(36);
}
void GameEntry::SetMenuMask(MenueReadyMaskComponent* value) {
    Set(36, value);
}
// Read by the hook that restarts the sheen when a form opens; while it is null, that restart is
// skipped.
ScreenEffectComponent* GameEntry::ScreenEffect() {
    return Get<ScreenEffectComponent>(37);
}
void GameEntry::SetScreenEffect(ScreenEffectComponent* value) {
    Set(37, value);
}
LoadingPageComponent* GameEntry::LoadingPage() {
    return Get<LoadingPageComponent>(38);
}
void GameEntry::SetLoadingPage(LoadingPageComponent* value) {
    Set(38, value);
}
CheckDBComponent* GameEntry::CheckDb() {
    return Get<CheckDBComponent>(39);
}
void GameEntry::SetCheckDb(CheckDBComponent* value) {
    Set(39, value);
}
// Index 40 is the last slot. A further component would take 41, and the end bound in
// InitCustomComponents would become 42.
BehaviorTreeControllerComponent* GameEntry::BeTreeController() {
    return Get<BehaviorTreeControllerComponent>(40);
}
void GameEntry::SetBeTreeController(BehaviorTreeControllerComponent* value) {
    Set(40, value);
}

void GameEntry::InitBuiltinComponents() {
    Fill(0, 20);
    // Has to follow Fill, since DataTable() reads slot 3, which Fill has just written. If the
    // framework has no data table component, null is handed on.
    DataTableUtility::SetGameComponent(DataTable());
}

void GameEntry::InitCustomComponents() {
    // Covers the slots 20 to 40; the end bound 41 is the size of kRows.
    Fill(20, 41);
}

// Takes a snapshot in table order. The last value of each entry tells whether the slot holds a
// component at this moment, so a component that goes away later is not reflected in a list already
// returned.
std::vector<GameEntry::PropertyState> GameEntry::Properties() {
    std::vector<PropertyState> out;
    out.reserve(kRows.size());
    for (size_t i = 0; i < kRows.size(); ++i) {
        out.push_back({kRows[i].property, kRows[i].className, static_cast<bool>(Slots()[i])});
    }
    return out;
}

void GameEntry::OnCreate() {
    // The layer ids of Constant::Layer come from the start scene's layer table, which is in place now.
    Constant::Layer::Refresh();
    // Both calls read fw::FrameworkEntry::Current(), so the framework root object and its
    // components have to exist before this runs. Otherwise all 41 slots stay empty and each logs
    // an error.
    InitBuiltinComponents();
    InitCustomComponents();
}

const std::vector<GameEntry::ManagerClear>& GameEntry::ManagerClears() {
    // Built once, on the first call. The entries capture nothing and call Instance() only when
    // they are run, so reading the list does not touch a manager. A new manager whose state must
    // not survive a shutdown needs an entry here.
    static const std::vector<ManagerClear> clears = {
        {"NewGuideManager", [] { NewGuideManager::Instance().Clear(); }},
        {"FunctionUnlockManager", [] { FunctionUnlockManager::Instance().Clear(); }},
        {"TaskManager", [] { TaskManager::Instance().Clear(); }},
        {"OffLineRewardManager", [] { OffLineRewardManager::Instance().Clear(); }},
        {"MallManager", [] { MallManager::Instance().Clear(); }},
        {"BattlePassManager", [] { BattlePassManager::Instance().Clear(); }},
        {"SurviveWayManager", [] { SurviveWayManager::Instance().Clear(); }},
        {"TrialLandManager", [] { TrialLandManager::Instance().Clear(); }},
        {"VipManager", [] { VipManager::Instance().Clear(); }},
        {"PermanentManager", [] { PermanentManager::Instance().Clear(); }},
        {"DailyMissionManager", [] { DailyMissionManager::Instance().Clear(); }},
        {"RelicManager", [] { RelicManager::Instance().Clear(); }},
        {"InstancedAnimationManager", [] { engine::InstancedAnimationManager::Instance().Clear(); }},
        {"SevenDayAdRewardManager", [] { SevenDayAdRewardManager::Instance().Clear(); }},
    };
    return clears;
}

// Runs the entries in list order, from NewGuideManager to SevenDayAdRewardManager. The framework
// is not needed by the loop itself, so Shutdown can call it in either case.
void GameEntry::CloseManagers() {
    for (const ManagerClear& c : ManagerClears())
        c.clear();
}

void GameEntry::Shutdown(fw::ShutdownType shutdownType) {
    // Comes first so that the managers are cleared while the framework and its components are
    // still up, and also when no framework is running.
    CloseManagers();
    if (fw::FrameworkEntry* entry = fw::FrameworkEntry::Current()) {
        // The type is passed on unchanged; what kind of shutdown follows is up to the framework.
        entry->Shutdown(shutdownType);
    } else {
        engine::Logger::Write(engine::LogLevel::Error, "GameEntry.Shutdown: the framework is not running.");
    }
}

} // namespace game
