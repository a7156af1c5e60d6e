#pragma once
// Form 306, the battle energy purchase: energy for diamonds and for a watched advertisement (or a
// ticket, or free with ad removal), each within its daily count. Opened with the DailyMissionType of
// the battle the player wants to start, or with none (it then keeps the last one given), which decides
// whether the title offers a purchase or says the energy is short.
#include <any>
#include <string>

#include "game/campaign/DailyMissionType.h"
#include "game/shop/AdOffer.h"
#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class BattleEnergyForm : public UIFormBase {
public:
    static constexpr int ClickSound = 140002;
    static constexpr int RefusedSound = 10400;
    static constexpr int CloseSound = 100000;
    static constexpr int AdPosition = 1006;
    static constexpr float TipSeconds = 3.f;
    static constexpr const char* AdReason = "广告获得体力";
    // Pages of the buttons' controllers.
    static constexpr int TipsAvailable = 0;
    static constexpr int TipsFinished = 1;
    static constexpr int IconAdsOrFree = AdOffer::PageAdsOrFree;
    static constexpr int IconTicket = AdOffer::PageTicket;
    static constexpr int IconNoVideo = AdOffer::PageNoVideo;

    BattleEnergyForm() = default;
    BattleEnergyForm(const BattleEnergyForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void Refresh();
    void OnBuyClick();
    void OnAdClick();
    void OnCloseClick();

    DailyMissionType BattleMode() const { return battleMode; }
    uikit::TextField* Title = nullptr;
    uikit::TextField* EnergyNumText1 = nullptr;
    uikit::TextField* EnergyNumText2 = nullptr;
    uikit::TextField* Tips1 = nullptr;
    uikit::TextField* Tips2 = nullptr;
    uikit::Button* BuyBtn = nullptr;
    uikit::Button* AdBtn = nullptr;

private:
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);
    // Whether the ad button waits for a video: purchases left, no ad removal, no ticket.
    bool AdWaitsForVideo() const;
    void AfterAdPaid();

    uikit::Transition* m_Ani = nullptr;
    DailyMissionType battleMode = DailyMissionType::NONE;
};

} // namespace game
