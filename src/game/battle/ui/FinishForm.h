#pragma once
// Form 204, the battle's result. On opening it settles the battle (the rewards of the result and the
// mode, the VIP bonus, the automatic double of players without advertisements, the vault deposit, the
// menu's follow-up nodes, the guide) and sends the battle-end reports; then it shows the result, the
// rewards, the player-experience bar, the time and kills, and, by mode and purchases, the watched-ad
// double, the ad-removal banner, the vault and the defeat tips. It leaves the battle (through the
// new-hero reveal when heroes were won) or plays the stage again. The game stays paused while it is open.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "game/battle/ui/FinishFormData.h"
#include "game/data/BattleModeEnum.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/ui/UIFormBase.h"
#include "tween/Tween.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ProgressBar;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class FinishFormRewardsPanel;
class FinishFormDefeatTipsPanel;

class FinishForm : public UIFormBase {
public:
    static constexpr const char* ContinueButton = "ContinueBtn";
    static constexpr const char* ChallengeAgainButton = "ChallengeAgainButton";
    static constexpr int PlayerExpItemId = 4001;
    static constexpr int ExpEffectId = 10052;
    static constexpr std::array<int, 3> EffFireIds{10035, 10036, 10037};
    static constexpr int VictorySound = 20500;
    static constexpr int DefeatSound = 20400;
    static constexpr int ClickSound = 10001;
    static constexpr int ChallengeSound = 20402;
    static constexpr int VaultSound = 40012;
    static constexpr int MaxShownSeconds = 900;
    // Pages of "BattleResultCtrl".
    static constexpr int PageVictoryAds = 0;
    static constexpr int PageVictory = 1;
    static constexpr int PageDefeat = 2;
    static constexpr int PageDefeatRewards = 4;

    FinishForm();
    FinishForm(const FinishForm& other);
    ~FinishForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnOpenComplete() override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // ---- Settlement ----
    void InitData();
    void WillAssignOpenForm(bool isVictory);
    std::vector<VOUIItemInfo> CalculateInitRewardItemInfoList() const;
    void AddVipBuffer(std::vector<VOUIItemInfo>& list) const;
    void AddFreeAdDoubleRewardItem(std::vector<VOUIItemInfo>& list);
    void CheckGuide();
    void SDKReport();
    void GuideBuriedPoint();
    int CalculateAddPlayerExp() const;
    void WatchAdsGetReward();
    void SkipAdsGetReward();
    // The battle-end report's extra text: squad level, kills and revive times.
    static std::string ReportExtraText(int squadLevel, int kills,
                                       const std::vector<std::string>& reviveTimes);
    // The VIP privilege type of a mode's bonus; none for the story.
    static std::optional<int> VipPrivilegeType(BattleModeEnum mode, int difficulty);

    // ---- Buttons ----
    void OnBtnContinueClick();
    void OnBtnClickSelect();
    void OnBtnDoubleClick();
    void OnSkipClick();
    void OnVaultBtn();

    // ---- Reading ----
    const FinishFormData& FormData() const { return m_FormData; }
    BattleModeEnum BattleMode() const { return m_BattleMode; }
    bool IsVictory() const { return m_IsVictory; }
    bool IsAds() const { return m_IsAds; }
    int UpLevel() const { return m_UpLevel; }
    const std::optional<std::vector<VOUIItemInfo>>& InitRewardItemInfoList() const {
        return m_InitRewardItemInfoList;
    }
    bool IsGetDoubleReward() const { return m_IsGetDoubleReward; }
    bool IsFreeAd() const { return m_IsFreeAd; }
    bool IsCanShowVault() const { return m_IsCanShowVault; }
    bool IsUnlockVault() const { return m_IsUnlockVault; }
    bool IsVaultFull() const { return m_IsVaultFull; }
    int VaultMinValue() const { return m_VaultMinValue; }
    bool IsExitBattle() const { return m_IsExitBattle; }
    // Item id to the count granted by this opening (doubles included, heroes as their ids).
    const std::map<int, int>& GrantedItems() const { return m_GrantedItems; }
    // Every grant of this opening: its source text and its rows.
    struct GrantRecord {
        std::string label;
        std::vector<VOUIItemInfo> rows;
    };
    const std::vector<GrantRecord>& Grants() const { return m_Grants; }
    // The page of "BattleResultCtrl", -1 without it.
    int Page() const;
    FinishFormRewardsPanel* RewardsPanel() const { return m_RewardsPanel; }
    FinishFormDefeatTipsPanel* DefeatTipsPanel() const { return m_DefeatTipsPanel; }
    uikit::Button* DoubleButton() const { return m_DoubleBtn; }
    // A celebration effect's particle system once loaded; the level-up effect.
    engine::ParticleSystem* EffFire(int index) const {
        return m_EffFires.at(static_cast<size_t>(index)).Get();
    }
    engine::ParticleSystem* ExpEff() const { return m_ExpEff.Get(); }
    // PlayOpenAni has bound the buttons.
    bool IsOpeningPlayed() const { return m_IsOpeningPlayed; }
    double MinProgressValue() const { return m_MinProgressValue; }
    double MaxProgressValue() const { return m_MaxProgressValue; }

private:
    void Grant(const std::vector<VOUIItemInfo>& list, const std::string& label);
    // Grants the rows of the list that are not VIP rows once more and appends their doubled copies.
    void GrantDouble(std::vector<VOUIItemInfo>& list);
    static std::vector<VOUIItemInfo> SortedByQuality(std::vector<VOUIItemInfo> list);
    void SettleVault();
    int StageDifficulty() const { return m_FormData.StageInfo.StageDifficulty; }
    bool IsChapterEasyOrHard() const;
    void DoubleGranted(const std::vector<VOUIItemInfo>& displayList);

    void UpdateUI();
    void UpdateBase();
    void UpdateVictoryUi(bool victory);
    void UpdateFailUi();
    void PlayOpenAni();
    void StopVictoryOpening();
    engine::Routine yieldShow();
    void ProgressAni();
    void ShowDoubleBtn();
    void SetAdState(bool hasAd);
    void AdsTicketCheck();
    void ShowSkipBtnState();
    void ShowVaultPanel();
    void VaultCountDown();
    void NotifyProcedure();
    void OnBtnChallengeAgainClick();
    void ShowReceive(bool show);

    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);
    void OnPermanentAdFreeGift(void* sender, const fw::GameEventArgs& e);
    void OnVault(void* sender, const fw::GameEventArgs& e);

    // Settlement.
    FinishFormData m_FormData;
    BattleModeEnum m_BattleMode = BattleModeEnum::CHAPTER;
    bool m_IsVictory = false;
    bool m_IsAds = false;
    int m_UpLevel = 0;
    std::optional<std::vector<VOUIItemInfo>> m_InitRewardItemInfoList;
    bool m_IsGetDoubleReward = false;
    bool m_IsFreeAd = false;
    bool m_IsCanShowVault = false;
    bool m_IsUnlockVault = false;
    bool m_IsVaultFull = false;
    int m_VaultMinValue = 0;
    std::map<int, int> m_GrantedItems;
    std::vector<GrantRecord> m_Grants;

    // Display.
    bool m_IsExitBattle = false;
    std::array<engine::Ref<engine::ParticleSystem>, 3> m_EffFires{};
    engine::Ref<engine::ParticleSystem> m_ExpEff;
    bool m_IsOpeningPlayed = false;
    double m_MinProgressValue = 0.05;
    double m_MaxProgressValue = 0;
    FinishFormRewardsPanel* m_RewardsPanel = nullptr;
    FinishFormDefeatTipsPanel* m_DefeatTipsPanel = nullptr;
    uikit::Controller* m_ResultCtrl = nullptr;
    uikit::Controller* m_TrialLandCtrl = nullptr;
    uikit::Controller* m_VaultCtrl = nullptr;
    uikit::Button* m_ContinueBtn = nullptr;
    uikit::Button* m_ReceiveBtn = nullptr;
    uikit::Button* m_ContinueMaskBtn = nullptr;
    uikit::Button* m_ChallengeBtn = nullptr;
    uikit::Button* m_DoubleBtn = nullptr;
    uikit::Button* m_SkipBtn = nullptr;
    uikit::Button* m_VaultBtn = nullptr;
    uikit::TextField* m_ContentText = nullptr;
    uikit::TextField* m_TimeText = nullptr;
    uikit::TextField* m_EnemyNumText = nullptr;
    uikit::TextField* m_VipTips = nullptr;
    uikit::TextField* m_TrialLandLayer = nullptr;
    uikit::TextField* m_LevelText = nullptr;
    uikit::TextField* m_ExpText = nullptr;
    uikit::TextField* m_ExpNumText = nullptr;
    uikit::TextField* m_ExpAddText = nullptr;
    uikit::ProgressBar* m_ExpProgress = nullptr;
    uikit::GComponent* m_TitleCom = nullptr;
    uikit::GComponent* m_MoppingUpTips = nullptr;
    uikit::GComponent* m_VaultPanel = nullptr;
    uikit::ProgressBar* m_VaultProgress = nullptr;
    tween::Tween m_ProgressAni;
    tween::Tween m_ExpNumAni;
    tween::Tween m_VaultAni;
    tween::Tween m_CountDown;
    engine::RoutineHandle m_YieldShow;
    bool m_Subscribed = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
