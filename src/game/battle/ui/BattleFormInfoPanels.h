#pragma once
// The battle form's panels that tell what the battle reports about its enemies and counters: the boss's
// layered health bar, the elite marker, the new-monster notice, the damage report, the money and kill
// counter, the runaway distance and the mini-gun's defended object.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleReportManager.h"
#include "game/ui/UIPanelLogicBase.h"
#include "tween/Tween.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class GObject;
class Image;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class GameTimer;

// The boss's health as up to five layers of one fifth of its maximum each: the current layer "hp1" over
// the one below "hp0", each layer its own colour, "xN" the layers left, and the highlight "hplight"
// trailing the current layer. A heal counts the shown health up over a second of real time.
class BattleFormBossInfoPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormBossInfoPanel() override;

    static constexpr std::array<const char*, 6> m_HpColor = {"#000000", "#bd253e", "#bf7b39",
                                                             "#459a3c", "#4266b0", "#8d42b0"};
    static constexpr float m_ZeroX = -408.f;
    static constexpr float HighlightSeconds = 0.5f;
    static constexpr float HealSeconds = 1.f;

    void OnInitUI(uikit::GComponent* root) override;
    // Hidden until the boss's first health.
    void OnOpen() override;
    void OnClose() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // Draws the bar. The health is held to 0 .. maxHp (a boss over its maximum draws full), and a
    // maximum of 0 or less has no layers to draw: the panel hides.
    void SetBossHp(int nowHp, int maxHp, bool isAddHp);
    void OnBossHpUpdate(void* sender, const fw::GameEventArgs& e);
    void OnBossWarningForm(void* sender, const fw::GameEventArgs& e);

    int CurrentHp() const { return m_CurrentHp; }
    // The layers and "xN" text last drawn (-1 and empty before any).
    int LastLayers() const { return m_LastLayers; }
    std::string LayerText() const;

private:
    uikit::Image* m_Hp0 = nullptr;
    uikit::Image* m_Hp1 = nullptr;
    uikit::Image* m_HpLight = nullptr;
    uikit::TextField* m_HpNum = nullptr;
    uikit::TextField* m_BossName = nullptr;
    uikit::Loader* m_BossIcon = nullptr;
    int m_CurrentHp = 0;
    int m_LastLayers = -1;
    tween::Tween m_HpTween;
    tween::Tween m_HealTween;
};

// The elite marker beside the target counter; the battle form shows and hides it with the counter.
class BattleFormElitePanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnOpen() override;
    void SetNumberText(std::string text) { m_Text = std::move(text); }
    const std::string& NumberText() const { return m_Text; }

private:
    std::string m_Text;
};

// The icon of an elite the player meets for the first time ("MonsterIcon" of the form), hidden again
// after 10 s of battle time; a newer notice starts its own 10 s.
class BattleFormMonsterNewTipsPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormMonsterNewTipsPanel() override;
    static constexpr float ShowSeconds = 10.f;

    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnClose() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEliteWarning(void* sender, const fw::GameEventArgs& e);

    bool IsIconShown() const;
    // The monsters noticed since the form opened, in order.
    const std::vector<int>& Noticed() const { return m_Noticed; }

private:
    void StopTimer();

    uikit::GComponent* m_MonsterIcon = nullptr;
    std::shared_ptr<GameTimer> m_Tween;
    std::vector<int> m_Noticed;
};

// A hero's damage total sliding in and out, one notice after another (2.7 s each).
class BattleFormBattleReportPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormBattleReportPanel() override;
    static constexpr float StartX = -204.f;
    static constexpr float EndX = -241.f;

    // The whole number up to 100000, then truncated thousands "K" below 10^7, millions "M" below 10^10,
    // billions "B".
    static std::string DamageText(int64_t damage);

    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void SetInfo(int roleId, int totalDamage);

    bool IsPlaying() const { return m_IsPlaying; }
    size_t Queued() const { return m_ReportInfoQueue.size(); }
    // Notices started since the form opened.
    int Played() const { return m_Played; }

private:
    void PlayNext();

    std::deque<BattleReportUIInfo> m_ReportInfoQueue;
    bool m_IsPlaying = false;
    int m_Played = 0;
    tween::Tween m_Sequence;
};

// The bills collected and the enemies killed in this battle: every collected bill adds its count to the
// money shown and to the battle's reward list (as money item 1001).
class BattleFormCollectCountPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    // Shown with both counts "0".
    void OnOpen() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnCollectReward(void* sender, const fw::GameEventArgs& e);

    void RefreshUi(int killNum);
    // Shown only with the test-data switch on.
    void RefreshActivityUi(int activityNum);
    int CoinNumber() const { return moneyCount; }

private:
    int moneyCount = 0;
};

// The runaway distance as a whole number.
class BattleFormDistancePanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(float distance);
};

// The mini-gun mode's defended object's health: "45%" and the fill of "progress".
class BattleFormMiniGunPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void SetInfo(float hpRatio);
};

} // namespace game
