#pragma once
// Form 274, the trial land in the main menu: the current layer of the difficulty, the challenges left
// today with the start button, the trial-land exchange shop with the gold the layers pay, and two
// panels over the form: the daily rewards of the layers passed today and the help rewards bought with
// diamonds. Opened without user data.
#include <any>
#include <array>
#include <map>
#include <memory>

#include "game/activities/VOTrialLandInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GGraph;
class GObject;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class ExchangeGiftItem;

// The daily rewards of the difficulty: one row per layer reward, the layers passed today on a bar, one
// receive button for all that are reached, and the tips of a row's items.
class TrialLandDialyRewardPanel {
public:
    // The tips sit this far from the clicked row.
    static constexpr float TipsOffsetX = -127.f;
    static constexpr float TipsOffsetY = -86.f;

    void Init(uikit::GComponent* root);
    void Open();
    void Refresh();
    void ReceiveReward();
    void Close();
    void CloseRewardTip();

    uikit::GComponent* Root() const { return m_Root; }
    uikit::ListView* RewardList() const { return m_RewardList; }
    uikit::GComponent* RewardTips() const { return m_RewardTipsCom; }
    const VOTrialLandDailyRewardInfo& ViewData() const { return m_ViewData; }

private:
    void OnItemRender(int index, uikit::GObject* item);
    void OnItemClick(uikit::GObject* button);
    void OnRewardTipsRender(int index, uikit::GObject* cell);

    uikit::GComponent* m_Root = nullptr;
    uikit::GComponent* m_MainPanel = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    uikit::GGraph* m_ProgressImg = nullptr;
    float m_ProgressWidth = 0.f;
    uikit::TextField* m_ProgressText = nullptr;
    uikit::Button* m_ReceiveBtn = nullptr;
    uikit::Controller* m_BtnCtrl = nullptr;
    uikit::Controller* m_RewardTipCtrl = nullptr;
    uikit::GComponent* m_RewardTipsCom = nullptr;
    uikit::ListView* m_RewardTipsList = nullptr;
    VOTrialLandDailyRewardInfo m_ViewData;
    VOTrialLandDailyRewardItemInfo m_BtnData;
};

// The help rewards: one row per reward on a scrolled column, a bar up to the highest layer reached, and
// a buy button per row.
class TrialLandHelpRewardPanel {
public:
    static constexpr float RowHeight = 120.f;
    static constexpr float RowGap = 10.f;

    void Init(uikit::GComponent* root);
    void Open();
    void Refresh();
    void Close();

    uikit::GComponent* Root() const { return m_Root; }
    uikit::GComponent* ScrollCom() const { return m_ScrollCom; }
    uikit::GComponent* RewardListCom() const { return m_RewardListCom; }
    uikit::GGraph* Progress() const { return m_Progress; }
    uikit::ListView* RewardList() const { return m_RewardList; }
    const VOTrialLandHelpRewardInfo& ViewData() const { return m_ViewData; }

    // The column's height for that many rewards, and the bar's for a progress (never below 0).
    static float ListHeight(int rewards);
    static float ProgressHeight(float progress);

private:
    void OnItemRender(int index, uikit::GObject* row);

    uikit::GComponent* m_Root = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
    uikit::GComponent* m_ScrollCom = nullptr;
    uikit::GComponent* m_RewardListCom = nullptr;
    uikit::GGraph* m_Progress = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    VOTrialLandHelpRewardInfo m_ViewData;
};

class TrialLandForm : public FGuiForm {
public:
    static constexpr int DailyRedTag = 2015;
    static constexpr int HelpRedTag = 2016;
    static constexpr int SoundClick = 10001;
    static constexpr int SoundNoChallenge = 10400;
    static constexpr int GuideId = 10072;
    static constexpr const char* GuideName = "Int_试炼之路_冒险界面_试炼之路";
    static constexpr const char* LeftColour = "#fbc33c";
    static constexpr const char* NoneLeftColour = "#a7a7a7";
    static constexpr const char* ShortColour = "#BD253E";
    // The shop's gift type and the mall's daily renewal, on which the form shows the shop again.
    static constexpr int ShopGiftType = 6;
    static constexpr int MallGiftType = 5;
    static constexpr int MallRenewalGiftType = 11;

    TrialLandForm();
    // A clone starts with panels of its own, bound at its own Init.
    TrialLandForm(const TrialLandForm& other);
    ~TrialLandForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    void OnBeginBattle();
    void OnRefreshExchangePropBtn();
    void OnDailyRewardBtn();
    void OnHelpRewardBtn();
    void OnCloseBtn();

    const VOTrialLandInfo& ViewData() const { return m_ViewData; }
    TrialLandDialyRewardPanel& DailyRewardPanel() { return m_DailyRewardPanel; }
    TrialLandHelpRewardPanel& HelpRewardPanel() { return m_HelpRewardPanel; }
    uikit::ListView* PropList() const { return m_PropList; }
    ExchangeGiftItem* ItemOf(uikit::GObject* cell) const;
    bool IsSubscribed() const { return m_Subscriptions.IsSubscribed(); }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnPropItemRender(int index, uikit::GObject* cell);
    void OnCommodityBuy(void* sender, const fw::GameEventArgs& e);
    void OnTrialLandRefresh(void* sender, const fw::GameEventArgs& e);
    void OnDailyRewardReceived(void* sender, const fw::GameEventArgs& e);
    void OnHelpRewardReceived(void* sender, const fw::GameEventArgs& e);
    void OnMallGiftRefresh(void* sender, const fw::GameEventArgs& e);
    void OnExchangeGiftRefresh(void* sender, const fw::GameEventArgs& e);
    void OnItemUpdate(void* sender, const fw::GameEventArgs& e);

    VOTrialLandInfo m_ViewData;
    uikit::TextField* m_Layer = nullptr;
    uikit::TextField* m_Tip = nullptr;
    uikit::TextField* m_Tip0 = nullptr;
    uikit::TextField* m_Gold = nullptr;
    uikit::Button* m_BtnBegin = nullptr;
    uikit::Controller* m_CtrlBeginBtn = nullptr;
    uikit::Button* m_BtnRefresh = nullptr;
    uikit::Controller* m_CtrlRefresh = nullptr;
    uikit::ListView* m_PropList = nullptr;
    std::map<uikit::GObject*, std::unique_ptr<ExchangeGiftItem>> m_Pool;
    uikit::Button* m_DailyBtn = nullptr;
    uikit::Controller* m_DailyBtnCtrl = nullptr;
    uikit::Button* m_HelpRewardBtn = nullptr;
    TrialLandDialyRewardPanel m_DailyRewardPanel;
    TrialLandHelpRewardPanel m_HelpRewardPanel;
    std::array<uikit::Transition*, 3> m_OpenAnim{};
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
