#pragma once
// The main menu (form 1): the home page, the bottom tab bar and, through the home page, the side
// columns. Every opening shows the tab of its user data (a MenuPanelIndexEnum; the home page without
// one) and runs the pop-up sequence: the form a battle asked for, the player level-up tips waiting from
// outside the menu, the gift and sign-in pop-ups (none while a guide is ready to start), the new-skill
// tips and the VIP level-up tips. A check that opened something is followed by a wait to the end of the
// frame, so that form finishes its own opening before the next one goes on top.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "framework/GameEventArgs.h"
#include "game/campaign/IMenuPages.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/FuncitonBtnEnum.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/MenuPanelIndexEnum.h"

namespace uikit {
class GObject;
}

namespace game {

class MenuBottomPanel;
class MenuMainPanel;
class CommonGetRewardFormData;
class VOPlayerUpgradeReward;

class MenuForm : public FGuiForm, public IMenuPages {
public:
    MenuForm();
    MenuForm(const MenuForm& other);
    ~MenuForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The tab shown (the home page before the bottom bar exists).
    MenuPanelIndexEnum CurrentPanel() const override;
    // The menu button of a function, or null when none shows it.
    uikit::GObject* GetBtnByFunctionId(FuncitonBtnEnum funcId);
    void OpenUnFold();
    // The top bar's diamond button: the mall's diamond section, while purchases are on.
    void OpenShop();

    // The pop-up checks; each answers whether it opened (or asked for) something.
    bool CheckBattleVictoryWillOpenUI();
    bool PlayerUpLvCheck();
    bool CheckPopWindow();
    bool CheckUnlockSkillTips();
    void GiftCheck();
    void SigninCheck();

    // Shows the level-up tips (after a wait to the end of the frame when isWait). fromSequence: started
    // by the pop-up sequence, whose tips run the sign-in check when they close.
    void OpenPlayerUpgradeTipsForm(int originLv, int curPlayerLv,
                                   std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards, bool isWait,
                                   bool fromSequence,
                                   std::shared_ptr<CommonGetRewardFormData> heroes = nullptr);

    bool HasPlayerLv() const { return m_HasPlayerLv; }
    // The home page, reached by other parts of the game to refresh its side columns; null while no
    // menu form exists.
    static MenuMainPanel* MainPanel() { return m_MainPanel; }
    MenuBottomPanel* BottomPanel() const { return m_BottomPanel.get(); }

private:
    void AddBtnDic();
    engine::Routine CheckOpenUI();
    engine::Routine UpgradeTipsRoutine(int originLv, int curPlayerLv,
                                       std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards,
                                       bool isWait, bool fromSequence,
                                       std::shared_ptr<CommonGetRewardFormData> heroes);

    GameEventSubscriptions::HandlerList Handlers();
    void OnSurviveWayChange(void* sender, const fw::GameEventArgs& e);
    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    void OnPlayerLevelUp(void* sender, const fw::GameEventArgs& e);
    void OnSideOffersChange(void* sender, const fw::GameEventArgs& e);
    void OnVipUpgrade(void* sender, const fw::GameEventArgs& e);
    void OnVault(void* sender, const fw::GameEventArgs& e);

    std::map<FuncitonBtnEnum, uikit::GObject*> m_BtnDic;
    static MenuMainPanel* m_MainPanel;
    std::unique_ptr<MenuMainPanel> m_OwnMainPanel;
    std::unique_ptr<MenuBottomPanel> m_BottomPanel;
    bool m_HasPlayerLv = false;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
