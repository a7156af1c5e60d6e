#pragma once
// The offer to bring the squad (or the mini-gun's defended object) back. It pauses the game, counts
// down BATTLE_REVIVE_CUTDOWN seconds of real time beside two buttons and answers with one outcome per
// opening: revived, or declined (at the countdown's end, or at once when there is no way to pay).
//
// The stage's revive rule (its Resurrection value; the mini-gun always uses 2): 0 no revive, 1 paid
// only, 2 the first revive free. Btn1 is the free revive (an advertisement, a ticket, or nothing for a
// player who removed advertisements) until an advertisement revive has succeeded in this battle, and
// 50 diamonds after it (and always under rule 1); Btn2 spends one revive coin (7002). A ticket revive
// leaves the free revive on offer.
//
// An advertisement that fails returns to the offer with its countdown running again; its end still
// declines, so the battle never waits on an offer that nobody answers.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/campaign/VOStageInfo.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Button;
class Controller;
class GObject;
class Image;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class BattleFormRevivePanel : public UIPanelLogicBase {
public:
    static constexpr int DiamondCast = 50;
    static constexpr int ReviveCoinId = 7002;
    static constexpr int AdPoint = 2002;
    static constexpr const char* AdPosition = "角色复活";
    // Btn1's look controller: the price, the free revive; Btn2 always shows the coin.
    enum Look { PriceLook = 0, FreeLook = 1, CoinLook = 2 };

    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormRevivePanel() override;
    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;
    void OnOpen() override;
    void OnUpdate(float elapseSeconds) override;
    // The battle form closes: the countdown goes, and the free revive is offered again next battle.
    void OnClose() override;

    void OpenReviveRolePanel(const VOStageInfo& stageInfo, int roleId, const engine::Vector3& position,
                             int reviveNum);
    void OpenReviveMiniGunPanel(int reviveNum);

    // The two buttons.
    void OnRevive1();
    void OnRevive2();

    // What the player did with the offer: each press or timeout, its way ("free", "ad", "ticket",
    // "diamonds", "coin", "timeout") and its result ("revived", "declined", "failed").
    struct Outcome {
        std::string way;
        std::string result;
    };
    const std::vector<Outcome>& Outcomes() const { return m_Outcomes; }

    bool IsOfferOpen() const { return m_Open; }
    // Seconds left on the ring (real time), the whole seconds shown, the ring's fill.
    float Countdown() const { return m_Open ? m_totalTime : 0.f; }
    int ShownSeconds() const { return m_CutTime; }
    float RingFill() const;
    bool IsCountdownPaused() const { return m_TimerPaused; }
    int RevivesLeft() const { return m_Open ? m_curReviveNum : 0; }
    int ReviveRule() const { return m_Resurrection; }
    bool IsAdReviveUsed() const { return m_IsShowAds; }
    // Btn1 offers the free revive (its look controller on the free look).
    bool IsFreeLook() const;
    uikit::Button* Btn1() const { return m_Btn1; }
    uikit::Button* Btn2() const { return m_Btn2; }
    // Each opening counts one up, so an answer can tell its own offer from a later one.
    int Opening() const { return m_Opening; }

private:
    // Shows the offer (rule kept, ring full, countdown started, buttons refreshed).
    void Show(int rule, int reviveNum, int totalNum);
    void RefreshUI();
    void StartTimer();
    void ResumeTimer() { m_TimerPaused = false; }
    void ShowAds();
    // No coin and too few diamonds: the paid revive cannot be offered.
    bool CannotPay() const;
    void OnRevive(const std::string& way);
    void OnCompleteTime();
    void FireDecline();
    void ClosePanel();

    uikit::TextField* m_Title = nullptr;
    uikit::Image* m_TimeBg = nullptr;
    uikit::TextField* m_CutDown = nullptr;
    uikit::TextField* m_Tips = nullptr;
    uikit::Button* m_Btn1 = nullptr;
    uikit::Button* m_Btn2 = nullptr;
    uikit::Controller* m_Btn1Ticket = nullptr;
    uikit::Controller* m_Btn1Look = nullptr;
    uikit::Controller* m_Btn2Look = nullptr;
    uikit::GObject* m_NoAds = nullptr;
    uikit::Controller* m_LoadingAd = nullptr;
    uikit::Transition* m_Entrance = nullptr;

    int m_CutTime = 0;
    float m_totalTime = 0.f;
    int m_CutDownTotal = 0;
    float m_TimerElapsed = 0.f;
    bool m_TimerRunning = false;
    bool m_TimerPaused = false;
    bool m_IsRoleRevive = true;
    int m_Resurrection = 0;
    bool m_IsShowAds = false;
    int m_StageId = 0;
    int m_RoleId = 0;
    engine::Vector3 m_BronPos;
    int m_curReviveNum = 0;
    int m_totalReviveNum = 0;
    bool m_Open = false;
    int m_Opening = 0;
    std::vector<Outcome> m_Outcomes;
    // Gone with the panel: an advertisement's late answer then finds nobody.
    std::shared_ptr<BattleFormRevivePanel*> m_Self;
};

} // namespace game
