#pragma once
// The game's entry component. The start scene carries it on the framework's root object; when it
// starts it looks up every framework component and every custom component of the game and keeps each
// in a static property, through which every part of the game reaches its services:
//
//     if (auto* events = GameEntry::Event()) events->Fire(this, args);
//
// A property is empty (nullptr) until start-up has run, and stays empty when the root object lacks
// that component (start-up logs an error naming it). Callers check before use.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "framework/ShutdownType.h"

namespace fw {
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
} // namespace fw

namespace game {

class CameraComponent;
class SDKComponent;
class SpriteAtlasComponent;
class RedTagComponent;
class FlyTextComponent;
class ScreenClickEffectComponent;
class GameTimerComponent;
class TimeStampComponent;
class AnimGPUComponent;
class TestComponent;
class FGuiComponent;
class DateTimeComponent;
class SceneConfigComponent;
class LaunchPageComponent;
class UIEffectComponent;
class GameConfigComponent;
class MenueReadyMaskComponent;
class ScreenEffectComponent;
class LoadingPageComponent;
class CheckDBComponent;
class BehaviorTreeControllerComponent;

class GameEntry : public engine::Behaviour {
public:
    // Framework components, in registration order.
    static fw::BaseComponent* Base();
    static fw::ConfigComponent* Config();
    static fw::DataNodeComponent* DataNode();
    static fw::DataTableComponent* DataTable();
    static fw::DebuggerComponent* Debugger();
    static fw::DownloadComponent* Download();
    static fw::EntityComponent* Entity();
    static fw::EventComponent* Event();
    static fw::FileSystemComponent* FileSystem();
    static fw::FsmComponent* Fsm();
    static fw::LocalizationComponent* Localization();
    static fw::NetworkComponent* Network();
    static fw::ObjectPoolComponent* ObjectPool();
    static fw::ProcedureComponent* Procedure();
    static fw::ResourceComponent* Resource();
    static fw::SceneComponent* Scene();
    static fw::SettingComponent* Setting();
    static fw::SoundComponent* Sound();
    static fw::UIComponent* UI();
    static fw::WebRequestComponent* WebRequest();

    static void SetBase(fw::BaseComponent* value);
    static void SetConfig(fw::ConfigComponent* value);
    static void SetDataNode(fw::DataNodeComponent* value);
    static void SetDataTable(fw::DataTableComponent* value);
    static void SetDebugger(fw::DebuggerComponent* value);
    static void SetDownload(fw::DownloadComponent* value);
    static void SetEntity(fw::EntityComponent* value);
    static void SetEvent(fw::EventComponent* value);
    static void SetFileSystem(fw::FileSystemComponent* value);
    static void SetFsm(fw::FsmComponent* value);
    static void SetLocalization(fw::LocalizationComponent* value);
    static void SetNetwork(fw::NetworkComponent* value);
    static void SetObjectPool(fw::ObjectPoolComponent* value);
    static void SetProcedure(fw::ProcedureComponent* value);
    static void SetResource(fw::ResourceComponent* value);
    static void SetScene(fw::SceneComponent* value);
    static void SetSetting(fw::SettingComponent* value);
    static void SetSound(fw::SoundComponent* value);
    static void SetUI(fw::UIComponent* value);
    static void SetWebRequest(fw::WebRequestComponent* value);

    // Custom components of the game, in registration order.
    static CameraComponent* Camera();
    static SDKComponent* SDK();
    static SpriteAtlasComponent* SpriteAtlas();
    static RedTagComponent* RedTag();
    static FlyTextComponent* FlyText();
    static ScreenClickEffectComponent* ScreenClickEffect();
    static GameTimerComponent* GameTimer();
    static TimeStampComponent* TimeStamp();
    static AnimGPUComponent* AnimGPU();
    static TestComponent* Test();
    static FGuiComponent* FGUI();
    static DateTimeComponent* DateTime();
    static SceneConfigComponent* SceneConfig();
    static LaunchPageComponent* LaunchPage();
    static UIEffectComponent* UIEffect();
    static GameConfigComponent* GameConfig();
    static MenueReadyMaskComponent* MenuMask();
    static ScreenEffectComponent* ScreenEffect();
    static LoadingPageComponent* LoadingPage();
    static CheckDBComponent* CheckDb();
    static BehaviorTreeControllerComponent* BeTreeController();

    static void SetCamera(CameraComponent* value);
    static void SetSDK(SDKComponent* value);
    static void SetSpriteAtlas(SpriteAtlasComponent* value);
    static void SetRedTag(RedTagComponent* value);
    static void SetFlyText(FlyTextComponent* value);
    static void SetScreenClickEffect(ScreenClickEffectComponent* value);
    static void SetGameTimer(GameTimerComponent* value);
    static void SetTimeStamp(TimeStampComponent* value);
    static void SetAnimGPU(AnimGPUComponent* value);
    static void SetTest(TestComponent* value);
    static void SetFGUI(FGuiComponent* value);
    static void SetDateTime(DateTimeComponent* value);
    static void SetSceneConfig(SceneConfigComponent* value);
    static void SetLaunchPage(LaunchPageComponent* value);
    static void SetUIEffect(UIEffectComponent* value);
    static void SetGameConfig(GameConfigComponent* value);
    static void SetMenuMask(MenueReadyMaskComponent* value);
    static void SetScreenEffect(ScreenEffectComponent* value);
    static void SetLoadingPage(LoadingPageComponent* value);
    static void SetCheckDb(CheckDBComponent* value);
    static void SetBeTreeController(BehaviorTreeControllerComponent* value);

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
    struct ManagerClear {
        std::string_view name;
        void (*clear)();
    };
    // The fourteen clears, in the order CloseManagers runs them.
    static const std::vector<ManagerClear>& ManagerClears();
    // Runs every clear of ManagerClears() in order. The managers themselves live on; the clears undo the
    // subscriptions their Init made, so the next start-up can make them again.
    static void CloseManagers();

protected:
    // Fills all 41 properties when the component is created on the root object. The start scene puts
    // this component after every framework and custom component, so all of them exist by then, and the
    // properties are ready before the first procedure needs them.
    void OnCreate() override;
};

} // namespace game
