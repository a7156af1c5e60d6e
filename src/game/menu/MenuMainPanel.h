#pragma once
// The home page of the main menu: the top bar (settings, diamonds, bills, battle energy with its
// recovery countdown, player level), the chapter button, the difficulty switch, the survive-way and
// offline buttons, the battle button and the two side columns. It starts chapter battles, keeps its
// numbers current through events and a one-second timer, and on every opening asks for its own three
// pop-ups (vault, recommended gift, rating). The menu form creates it once.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/GameEventArgs.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/menu/MenuSidePanel.h"
#include "game/menu/VoMenuSidePanelInfo.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class Image;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class GameTimer;
enum class FuncitonBtnEnum;

class MenuMainPanel {
public:
    // Battle button "statu" pages.
    static constexpr int StatuNextChapter = 0;
    static constexpr int StatuCostsEnergy = 1;
    static constexpr int StatuFree = 2;
    // The absence after which the offline button calls for attention.
    static constexpr int OffLineAttentionMinutes = 15;

    MenuMainPanel();
    ~MenuMainPanel();
    MenuMainPanel(const MenuMainPanel&) = delete;
    MenuMainPanel& operator=(const MenuMainPanel&) = delete;

    void Init(uikit::GComponent* root, std::function<void()> openShop);
    void Open();
    void Close();
    bool IsOpen() const { return m_IsOpen; }

    void RefreshMain();
    void RefreshSidePanel();
    void RefreshSurviveWay();
    void RefreshTopNumbers();
    void RefreshPlayerLevel();
    void BattleBtnStatu();
    void OpenUnFold();
    void GetFunctionBtn(std::map<FuncitonBtnEnum, uikit::GObject*>& map) const;

    void OnBeginBattle();
    // value 1 normal, 2 difficult.
    void DiffSwitch(int value);
    void RefresTime();

    // The side-column entries whose conditions hold now, in column order.
    std::vector<VoMenuSidePanelInfo> RightEntries();
    std::vector<VoMenuSidePanelInfo> LeftEntries();

    // Whether purchase pages may be offered (the SDK's switch; off without an SDK).
    static bool PurchaseSwitch();
    // The first-purchase time (the setting "FirstAwardTime") has come; with none set it has.
    static bool FirstPurchaseDue();

    // Entering a test stage by number (the debug switches' stage entry). Set by the start-up; unset, the
    // page binds nothing for it.
    static void SetTestStageEntry(std::function<void(int)> enter);

    MenuSidePanel* LeftPanel() const { return m_LeftPanel.get(); }
    MenuSidePanel* RightPanel() const { return m_RightPanel.get(); }
    int OffLineStatus() const { return m_OffLineStatus; }
    const std::shared_ptr<GameTimer>& Timer() const { return m_GameTimer; }

    // Widgets, bound once in Init (null when the package lacks them).
    uikit::TextField* m_Glod = nullptr;
    uikit::TextField* m_EnergyNum = nullptr;
    uikit::Button* m_EnergyBtn = nullptr;
    uikit::GComponent* m_RecoveryTime = nullptr;
    uikit::TextField* m_RecoveryTimeText = nullptr;
    uikit::TextField* m_Lottery = nullptr;
    uikit::GComponent* m_PlayerLevelCom = nullptr;
    uikit::TextField* m_PlayerLevel = nullptr;
    uikit::Image* m_LevelProgress = nullptr;
    uikit::Button* m_PlaterLevelBtn = nullptr;
    uikit::Button* m_ChapterBtn = nullptr;
    uikit::GComponent* m_SwitchDiffCom = nullptr;
    uikit::Controller* m_DiffSwitch = nullptr;
    uikit::Button* m_BtnSurvive = nullptr;
    uikit::TextField* m_SurviveTip = nullptr;
    uikit::Image* m_SurviveTaskProgress = nullptr;
    uikit::Button* m_BeginBattle = nullptr;
    uikit::Button* m_OffLineBtn = nullptr;
    uikit::Button* m_SimpleBtn = nullptr;
    uikit::Button* m_DiffBtn = nullptr;
    uikit::TextField* m_TextBattle = nullptr;
    uikit::TextField* m_EnergyNumText = nullptr;
    uikit::Controller* m_CtrlBattleBtn = nullptr;
    uikit::Controller* m_CtrlBattleStatu = nullptr;
    uikit::TextField* m_OffLineText = nullptr;
    uikit::Controller* m_CtrlOffLineUnlock = nullptr;
    uikit::Controller* m_CtrlOffLine = nullptr;
    uikit::Transition* m_OffLineAni = nullptr;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnPlayerLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnItemUpdate(void* sender, const fw::GameEventArgs& e);
    void OnCommodityBuy(void* sender, const fw::GameEventArgs& e);
    void OnSceneChapterUpdate(void* sender, const fw::GameEventArgs& e);
    void OnRecommendGiftRefresh(void* sender, const fw::GameEventArgs& e);
    void OnAdVideoPlaySuccess(void* sender, const fw::GameEventArgs& e);
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);
    void OnVault(void* sender, const fw::GameEventArgs& e);
    void OnUINotify(void* sender, const fw::GameEventArgs& e);

    void VaultCheck();
    void RecommendGiftCheck();
    void EvaluationCheck();
    void BindTestStageEntry();
    // The highest unlocked stage of the selected difficulty.
    std::optional<VOStageInfo> CurrentStage() const;

    uikit::GComponent* m_Root = nullptr;
    uikit::GComponent* m_Top = nullptr;
    std::function<void()> m_OpenShop;
    std::shared_ptr<GameTimer> m_GameTimer;
    std::vector<uikit::Transition*> m_OpenAni;
    int m_OffLineStatus = -1;
    bool m_IsOpen = false;
    std::unique_ptr<MenuSidePanel> m_LeftPanel;
    std::unique_ptr<MenuSidePanel> m_RightPanel;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
