#pragma once
// Form 270, the survive way: the current page's number, its page reward with a plain and an
// advertisement claim, and its five task rows, each with its progress, rewards, claim and "go"
// buttons. The heroes-owned tasks' "go" opens the jump panel: shortcuts to where heroes are won.
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/activities/VOSurviveWayInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

// One shortcut of the jump panel: its title key and what its "goto" does.
struct VOSurviveWayJumpData {
    std::string Title;
    std::function<void()> OpenAction;
};

// The jump panel over the form's child "jump": the shortcuts that still lead somewhere, refreshed
// while it is open whenever a hero is unlocked.
class SurviveJumpPanel {
public:
    static constexpr int DaricGiftId = 100001;
    static constexpr int GemHeroId = 1007;
    static constexpr int SigninHeroId = 1017;
    static constexpr int FirstChargePackId = 2001;

    SurviveJumpPanel();
    ~SurviveJumpPanel();
    SurviveJumpPanel(const SurviveJumpPanel&) = delete;
    SurviveJumpPanel& operator=(const SurviveJumpPanel&) = delete;

    void Init(uikit::GComponent* root);
    void Open();
    void Refresh();
    // Hides the panel; with a sound unless the form's opening hides it.
    void Close(bool sound = true);

    bool IsOpen() const { return m_Open; }
    const std::vector<VOSurviveWayJumpData>& Entries() const { return m_Entries; }

private:
    void OnRoleUnlock(void* sender, const fw::GameEventArgs& e);

    uikit::GComponent* m_Root = nullptr;
    uikit::ListView* m_List = nullptr;
    uikit::Transition* m_OpenAni = nullptr;
    std::vector<VOSurviveWayJumpData> m_Entries;
    GameEventSubscriptions m_Subscriptions;
    bool m_Open = false;
};

// One task row.
class SurviveWayTaskItem {
public:
    void Init(uikit::GComponent* root, std::function<void()> openJump);
    void Refresh(const VOSurviveWayTaskInfo& data);

    const VOSurviveWayTaskInfo& Data() const { return m_Data; }
    uikit::GComponent* Root() const { return m_Root; }

private:
    void OnGo();

    uikit::GComponent* m_Root = nullptr;
    uikit::Controller* m_Status = nullptr;
    uikit::TextField* m_Tip = nullptr;
    uikit::TextField* m_Progress = nullptr;
    std::array<uikit::GObject*, 2> m_Rewards{};
    std::function<void()> m_OpenJump;
    VOSurviveWayTaskInfo m_Data;
};

class SurviveWayForm : public FGuiForm {
public:
    static constexpr int TaskRows = 5;
    static constexpr int PageRewards = 2;

    SurviveWayForm();
    SurviveWayForm(const SurviveWayForm& other);
    ~SurviveWayForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    // The page reward's buttons: video is the double button's claim.
    void OnReceive(bool video);

    const VOSurviveWayInfo& Data() const { return m_Data; }
    SurviveWayTaskItem& Task(int index) { return m_Tasks[static_cast<size_t>(index)]; }
    SurviveJumpPanel& JumpPanel() { return m_Jump; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnReceiveEvent(void* sender, const fw::GameEventArgs& e);
    void OnRefreshEvent(void* sender, const fw::GameEventArgs& e);
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);

    uikit::GComponent* m_Main = nullptr;
    uikit::Transition* m_OpenAni = nullptr;
    uikit::Controller* m_PageReward = nullptr;
    uikit::Button* m_DoubleBtn = nullptr;
    uikit::Controller* m_LoadingAd = nullptr;
    uikit::TextField* m_Page = nullptr;
    std::array<uikit::GObject*, PageRewards> m_Rewards{};
    std::array<SurviveWayTaskItem, TaskRows> m_Tasks{};
    SurviveJumpPanel m_Jump;
    VOSurviveWayInfo m_Data;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
