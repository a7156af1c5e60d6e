#pragma once
// The first-charge form (237): the pack of product 2001 bought once and claimed over three refresh days,
// each day's rewards in its own block, the presented hero and the presentation video playing while the
// form is open. The button buys, then claims the open day; after the third claim the form closes and the
// first-charge entry leaves the menu.
#include <any>
#include <array>
#include <memory>
#include <string>

#include "game/core/GameEventSubscriptions.h"
#include "game/shop/VOFirstImpulseInfo.h"
#include "game/ui/UIFormBase.h"

namespace engine {
class VideoPlayer;
}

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
class Loader;
class TextField;
} // namespace uikit

namespace game {

class FirstImpulseForm : public UIFormBase {
public:
    static constexpr const char* m_VideoUrl = "FirstImpulse.mp4";
    static constexpr int m_RoleId = 1004;
    static constexpr int ROLE_EFFECT_ID = 10001;
    static constexpr int Days = 3;

    // The button's pages.
    static constexpr int BtnBuy = 0;
    static constexpr int BtnWaiting = 1;
    static constexpr int BtnClaim = 2;
    // A day block's pages.
    static constexpr int DayLocked = 0;
    static constexpr int DayOpen = 1;
    static constexpr int DayClaimed = 2;

    FirstImpulseForm();
    FirstImpulseForm(const FirstImpulseForm& other);
    ~FirstImpulseForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    void Refresh();
    void UpdateUI();
    // The button: buys while the pack is not bought, then claims.
    void BuyGift();
    void BuyResult(bool success);
    void GetAward();

    uikit::Button* RechargeButton() const { return m_BtnRecharge; }
    int RechargePage() const;
    // The page of a day block (0 to 2); -1 without it.
    int DayPage(int day) const;
    uikit::GComponent* DayBlock(int day) const;
    uikit::ListView* DayRewards(int day) const;
    engine::VideoPlayer* Video() const { return m_VideoPlayer; }
    bool DiscountShown() const;
    const std::shared_ptr<VOFirstImpulseInfo>& DayView(int day) const;

private:
    void RenderReward(int day, int index, uikit::GObject* item);
    void StopVideo();
    void OnReceiveFirstImpulseReward(void* sender, const fw::GameEventArgs& e);

    engine::VideoPlayer* m_VideoPlayer = nullptr;
    std::array<uikit::GComponent*, 3> m_OpenAni{};
    uikit::Loader* m_VideoLoader = nullptr;
    uikit::TextField* m_RoleName = nullptr;
    uikit::Controller* m_Star = nullptr;
    std::array<uikit::ListView*, Days> m_RewardList{};
    std::array<uikit::TextField*, Days> m_Day{};
    std::array<uikit::GComponent*, Days> m_Reward{};
    std::array<uikit::TextField*, Days> m_GetTitle{};
    std::array<uikit::Controller*, Days> m_Ctrl{};
    uikit::GComponent* dis = nullptr;
    uikit::GComponent* m_RoleInfoPanel = nullptr;
    uikit::GGraph* btnGraph = nullptr;
    uikit::Button* m_BtnRecharge = nullptr;
    uikit::Controller* m_BtnRechargeCtrl = nullptr;
    uikit::TextField* m_TextDiscount = nullptr;
    uikit::TextField* m_TextRoleType = nullptr;
    uikit::TextField* m_TextRoleContent = nullptr;
    std::array<std::shared_ptr<VOFirstImpulseInfo>, Days> m_VOCommodityInfo{};
    uikit::Controller* m_Control = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
