#pragma once
// Form 231, the daily sign-in: the eight slots of the cycle in two rows of four, the hero a coming slot
// gives with its details, and the doubled claim of today's slot for a watched advertisement or a ticket.
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/activities/VOSigninInfo.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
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

// One slot's cell: its day's backgrounds, its state page, the reward (an item's icon and count, or a
// hero with its stars) and, on the slot after today's claim, the time left to the next refresh.
class SigninItem {
public:
    void Init(uikit::GComponent* entry);
    void Refresh(const VOSigninInfo& info, bool countdown);
    // Each frame: the countdown while it is shown.
    void Tick();
    // The cell's click: a slot not yet open shows its reward, the claimable one claims it undoubled.
    void OnClick();

    const VOSigninInfo& Info() const { return m_Info; }
    bool Countdown() const { return m_Countdown; }

private:
    uikit::GComponent* m_Entry = nullptr;
    uikit::GComponent* m_Item = nullptr;
    uikit::Transition* m_Available = nullptr;
    std::shared_ptr<GameTimer> m_AvailableDelay;
    VOSigninInfo m_Info;
    bool m_Countdown = false;
};

// One row of four slots.
class SigninItemList {
public:
    static constexpr int SlotsPerList = 4;

    void Init(uikit::ListView* list);
    // The row's slots; the slot after today's claim counts down unless it is the first day.
    void Refresh(const std::vector<VOSigninInfo>& slots, bool todaySigned, int currentSigninDays);
    void Tick();

    SigninItem* Item(int index) {
        return index >= 0 && index < SlotsPerList ? &m_Items[static_cast<size_t>(index)] : nullptr;
    }

private:
    uikit::ListView* m_List = nullptr;
    std::array<SigninItem, SlotsPerList> m_Items{};
};

class SigninForm : public FGuiForm {
public:
    static constexpr const char* DoubleAdPosName = "签到双倍奖励";
    static constexpr int DoubleAdPosId = 1009;

    SigninForm();
    SigninForm(const SigninForm& other);
    ~SigninForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    void Refresh();
    // The double button: an advertisement (or the ticket choice) and then today's slot claimed doubled.
    void OnDoubleReward();
    // The details of the hero a coming slot gives (form 208).
    void OnDetails();

    // The day of the claimable slot, when there is one.
    std::optional<int> CurrentDay() const { return m_CurrentDay; }
    std::optional<int> ShownHero() const { return m_RoleId; }
    SigninItemList& List(int index) { return m_Lists[static_cast<size_t>(index)]; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnReceive(void* sender, const fw::GameEventArgs& e);
    void OnDailyRefresh(void* sender, const fw::GameEventArgs& e);
    void OnAdsLoaded(void* sender, const fw::GameEventArgs& e);
    // The doubled claim, while today's slot is still claimable.
    void ClaimDoubled();
    void RefreshDoubleButton();
    void RefreshTitles(const std::vector<VOSigninInfo>& slots);

    uikit::GComponent* m_Window = nullptr;
    uikit::GComponent* m_Title = nullptr;
    uikit::Controller* m_IsFarstWeek = nullptr;
    uikit::Controller* m_RoleIcon = nullptr;
    uikit::Button* m_DoubleReward = nullptr;
    std::array<uikit::TextField*, 3> m_Titles{};
    std::array<uikit::TextField*, 3> m_RoleNames{};
    std::vector<uikit::Transition*> m_OpenAni;
    std::array<SigninItemList, 2> m_Lists{};
    std::optional<int> m_CurrentDay;
    std::optional<int> m_RoleId;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
