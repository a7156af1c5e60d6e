#pragma once
// Form 257, the offline reward: the time built up, the rates, what a collection would give now, the
// collect button, the free or diamond quick hang-up, and the panel of the quick hang-ups paid by an
// advertisement or by battle energy. A battle clip plays beside the rates.
//
// User data "OpenQuickHangUpPanel" opens the form with the quick hang-up panel shown.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/VOOffLineRewardInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"
#include "tween/Sequence.h"

namespace engine {
class VideoPlayer;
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

class GameTimer;

// The quick hang-ups paid by an advertisement or by battle energy, over the form's child
// "QuickHangUpPanel": the items one use would grant, and how many of each kind are left today.
class QuickHangUpPanel : public UIPanelLogicBase {
public:
    static constexpr const char* AdPosName = "快速挂机-广告";
    static constexpr int AdPosId = 1007;
    static constexpr int EnergyItemId = 7003;

    explicit QuickHangUpPanel(uikit::GComponent* root);
    ~QuickHangUpPanel() override;

    void OnInitUI(uikit::GComponent* root) override;
    void OnClose() override;

    // Shows the panel for the view record and refreshes it; grants nothing.
    void Show(const VOOffLineRewardInfo& info);
    void Hide();
    void Refresh();
    bool IsShown() const;
    // The items the list shows: one quick hang-up's grant now.
    const std::vector<VOUIItemInfo>& Items() const { return m_Items; }

    void OnAdReward();
    void OnEnergy();

private:
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);
    void OnItemUpdate(void* sender, const fw::GameEventArgs& e);

    std::optional<VOOffLineRewardInfo> m_Info;
    std::vector<VOUIItemInfo> m_Items;
    uikit::ListView* m_RewardList = nullptr;
    uikit::Button* m_AdRewardBtn = nullptr;
    uikit::Button* m_EnergyBtn = nullptr;
    uikit::TextField* m_EnergyTips = nullptr;
    uikit::Controller* m_ShowCtrl = nullptr;
    uikit::Controller* m_LoadingAd = nullptr;
    uikit::Transition* m_ShowAni = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

class OffLineRewardForm : public UIFormBase {
public:
    static constexpr const char* OpenQuickHangUpPanelData = "OpenQuickHangUpPanel";
    static constexpr int QuickHangUpRedTag = 2013;
    // The texture the battle clip is drawn into, which the "fightRender" loader shows.
    static constexpr const char* FightClip = "FightRender.mp4";

    OffLineRewardForm();
    OffLineRewardForm(const OffLineRewardForm& other);
    ~OffLineRewardForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    // The two time texts: the offline time and the countdown to the next daily refresh.
    void RefreshTime();
    void OnHangup();
    void OnReceive();
    void ShowQuickHangUpPanel();

    const VOOffLineRewardInfo& ViewData() const { return m_Info; }
    QuickHangUpPanel* Panel() const { return m_Panel; }
    engine::VideoPlayer* Video() const { return m_VideoPlayer; }
    // True from the opening until the reward list is first filled.
    bool IsOpenFlag() const { return m_IsOpen; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnHangupEvent(void* sender, const fw::GameEventArgs& e);
    void OnReceiveEvent(void* sender, const fw::GameEventArgs& e);
    void RenderReward(int index, uikit::GObject* item);
    void RenderTitle(int index, uikit::GObject* item);

    VOOffLineRewardInfo m_Info;
    bool m_IsOpen = false;
    std::shared_ptr<GameTimer> m_GameTimer;
    tween::Sequence m_Sq;
    QuickHangUpPanel* m_Panel = nullptr;
    engine::VideoPlayer* m_VideoPlayer = nullptr;
    uikit::Transition* m_OpenAni = nullptr;
    uikit::Controller* m_RewardCtrl = nullptr;
    uikit::TextField* m_Time = nullptr;
    uikit::ListView* m_RewardTitleList = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    uikit::TextField* m_HangupNum = nullptr;
    uikit::Button* m_HangupBtn = nullptr;
    uikit::Controller* m_HangupStatu = nullptr;
    uikit::Button* m_QuickHangUpBtn = nullptr;
    uikit::Button* m_ReceiveBtn = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
