#pragma once
// The gift forms of the menu's side entries: the week and month cards (303), the level benefit package
// (308) and the magnet perk's offer (288).
#include <any>
#include <string>
#include <vector>

#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/shop/VOSuperCardGiftBag.h"
#include "game/ui/UIFormBase.h"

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
} // namespace uikit

namespace game {

// The week and month cards, each with its buy button (offered while the card is not active) and its
// daily reward button (acting while the reward is due), and the cards' daily free gift.
class SuperCardGiftBagForm : public UIFormBase {
public:
    // The red dot of the cards' free gift, bound while the form is open.
    static constexpr int FreeGiftRedTag = 2019;

    SuperCardGiftBagForm();
    SuperCardGiftBagForm(const SuperCardGiftBagForm& other);
    ~SuperCardGiftBagForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void Refresh();
    // A card's buttons: the buy button buys only a card not active, the reward button collects only in
    // the state of a due reward.
    void OnBuy(const VOCardInfo& card);
    void OnReward(const VOCardInfo& card);

    const VOSuperCardGiftBag& View() const { return m_voInfo; }
    uikit::ListView* Cards() const { return m_CardItems; }
    uikit::Button* FreeGift() const { return m_FreeGiftBtn; }
    // The card item showing that card, or null.
    uikit::GComponent* CardItem(int cardId) const;

private:
    void RenderCard(int index, uikit::GObject* item);
    void OnCardEvent(void* sender, const fw::GameEventArgs& e);

    uikit::ListView* m_CardItems = nullptr;
    VOSuperCardGiftBag m_voInfo;
    uikit::Controller* m_CtrlFree = nullptr;
    uikit::Button* m_FreeGiftBtn = nullptr;
    uikit::GObject* m_RedTag = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

// The level benefit package: the bundle's items, the advertisements counted of those it takes, the
// video button (ready, waiting out its pause, or received) and the daily free gift.
class LushBenefitPackageForm : public UIFormBase {
public:
    // The red dot of the package's free gift, bound while the form is open.
    static constexpr int FreeGiftRedTag = 2023;

    LushBenefitPackageForm();
    LushBenefitPackageForm(const LushBenefitPackageForm& other);
    ~LushBenefitPackageForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void OnRefreshUi();
    void OnFreeBtn();
    void OnViewAdsBtn();

    // The counter text and the progress width over the full width.
    static std::string CountText(int views, int needed);
    static float ProgressWidth(float fullWidth, int views, int needed);

    const std::vector<VOUIItemInfo>& RewardsInfo() const { return m_RewardsInfo; }
    uikit::Button* VideoButton() const { return ViewAdsBtn; }
    uikit::TextField* ViewAdsNum() const { return m_ViewAdsNum; }
    uikit::GObject* Progress() const { return m_Progess; }

private:
    void PlayAdvertisement();
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);

    uikit::Button* m_FreeGiftBtn = nullptr;
    uikit::Controller* m_CtrlFree = nullptr;
    uikit::Button* ViewAdsBtn = nullptr;
    uikit::GObject* m_RedTag = nullptr;
    uikit::GObject* m_Progess = nullptr;
    uikit::TextField* m_Tips2 = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    uikit::TextField* m_ViewAdsNum = nullptr;
    uikit::TextField* m_BtnTitle1 = nullptr;
    uikit::Controller* m_ShowAdLoading = nullptr;
    float m_TimeCount = 0.f;
    std::vector<VOUIItemInfo> m_RewardsInfo;
    float m_Width = 0.f;
    bool m_IsCanRefresh = false;
    GameEventSubscriptions m_Subscriptions;
};

// The magnet perk's offer: its price and buy button, and the daily free gift while the perk is not
// running. Closes once the perk runs.
class BuyMagnetEffectForm : public UIFormBase {
public:
    // The form's glow and the free-gift button's shine.
    static constexpr int m_EffectId = 10078;
    static constexpr int FreeGiftEffectId = 10051;

    BuyMagnetEffectForm();
    BuyMagnetEffectForm(const BuyMagnetEffectForm& other);
    ~BuyMagnetEffectForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void Refresh();
    uikit::Button* BuyButton() const { return getButton; }
    uikit::Button* FreeButton() const { return m_BtnFree; }
    int FreePage() const;

private:
    void OnUINotify(void* sender, const fw::GameEventArgs& e);

    uikit::Button* getButton = nullptr;
    uikit::Button* closeButton = nullptr;
    uikit::Button* m_BtnFree = nullptr;
    uikit::Controller* m_CtrlFree = nullptr;
    uikit::GGraph* eff = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
