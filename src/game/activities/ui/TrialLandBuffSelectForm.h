#pragma once
// Form 275, the talent choice before a layer of the trial battle: three talent cards drawn from the
// layer's talent strategy, a few refreshes (free, for diamonds or for an advertisement) and, once a card
// is chosen, taking it once or, where the talent allows it, twice for diamonds or an advertisement.
// Opened with the action to run when it closes (a std::function<void()>), which opens the monster
// choice; the battle stays paused meanwhile.
#include <any>
#include <array>
#include <functional>
#include <optional>

#include "engine/math/Vector2.h"
#include "game/battle/VOTalentInfo.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

// One talent card over a button: quality, name, what it does, whom it is for and its icon.
class TalentCard {
public:
    // Role pages: a hero's icon, the whole team, a random hero.
    static constexpr int RoleHeroPage = 0;
    static constexpr int RoleAllPage = 1;
    static constexpr int RoleRandomPage = 2;

    void OnInit(uikit::Button* button);
    void Refresh(const VOTalentSelectCardInfo& info);

    uikit::Button* Root() const { return m_Root; }

    uikit::Button* m_Root = nullptr;
    uikit::Controller* m_TalentQuality = nullptr;
    uikit::TextField* m_Name = nullptr;
    uikit::TextField* m_Content = nullptr;
    uikit::Controller* m_RoleCtrl = nullptr;
    uikit::Loader* m_RoleIcon = nullptr;
    uikit::Loader* m_TalentIcon = nullptr;
};

class TrialLandBuffSelectForm : public FGuiForm {
public:
    static constexpr int SoundClick = 10001;
    static constexpr const char* RefreshAdPos = "选择天赋界面-刷新按钮";
    static constexpr const char* DoubleAdPos = "双倍领取天赋";
    static constexpr int AdPosId = 0;
    static constexpr const char* DiamondReason = "天赋双倍领取";
    // The refresh button's pages.
    static constexpr int RefreshFree = 0;
    static constexpr int RefreshVideo = 1;
    static constexpr int RefreshDiamond = 2;
    static constexpr int RefreshDiamondShort = 3;
    static constexpr int RefreshTicket = 4;
    static constexpr int RefreshNoVideo = 5;
    // The double button's pages.
    static constexpr int DoubleVideo = 0;
    static constexpr int DoubleDiamond = 1;
    static constexpr int DoubleTicket = 2;
    static constexpr int DoubleNoVideo = 3;
    // Where the chosen card comes to rest on the confirm panel, and how long it takes to get there.
    static constexpr float ConfirmCardX = 122.f;
    static constexpr float ConfirmCardY = 0.f;
    static constexpr float ConfirmCardMoveTime = 0.3f;

    TrialLandBuffSelectForm() = default;
    TrialLandBuffSelectForm(const TrialLandBuffSelectForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void ChangeBtn();
    void SelectTalent(int index);
    void ReceiveTalent();
    void DoubleReceiveTalent();

    const std::optional<VOTalentSelectInfo>& ViewData() const { return m_ViewData; }
    const VOTalentSelectCardInfo& Selected() const { return m_SelectTalent; }
    int RefreshNumber() const { return m_RefreshNumber; }
    bool CanClick() const { return m_CanClick; }
    const TalentCard& Card(int index) const { return m_Items[static_cast<size_t>(index)]; }
    const TalentCard& ConfirmCard() const { return m_TalentConfirmItem; }
    uikit::GComponent* MainPanel() const { return m_MainPanel; }
    uikit::GComponent* ConfirmPanel() const { return m_ConfirmPanel; }
    uikit::Button* RefreshButton() const { return m_ChangeBtn; }
    uikit::Button* DoubleButton() const { return m_DoubleBtn; }

private:
    void OpenMain();
    void RefreshMain();
    void RefreshTalent();
    void PlayRefresh();
    void OpenConfirm(uikit::Button* button);
    // Takes the chosen talent that many times, then closes through the closing transition.
    void Take(int times);

    std::function<void()> m_CallBack;
    std::optional<VOTalentSelectInfo> m_ViewData;
    VOTalentSelectCardInfo m_SelectTalent;
    int m_RefreshNumber = 0;
    bool m_CanClick = true;
    // A take is under way: the closing transition plays and the buttons do nothing more.
    bool m_Taken = false;
    std::array<TalentCard, 3> m_Items;
    TalentCard m_TalentConfirmItem;
    engine::Vector2 m_OrgPoint{ConfirmCardX, ConfirmCardY};

    uikit::GComponent* m_MainPanel = nullptr;
    uikit::GComponent* m_ConfirmPanel = nullptr;
    uikit::Button* m_ChangeBtn = nullptr;
    uikit::Controller* m_ChangeCtrl = nullptr;
    uikit::TextField* m_ChangePrice = nullptr;
    uikit::GObject* m_Tip = nullptr;
    uikit::Controller* m_ConfirmCtrl = nullptr;
    uikit::Button* m_DoubleBtn = nullptr;
    uikit::Controller* m_DoubleCtrl = nullptr;
    uikit::TextField* m_DoublePrice = nullptr;
    uikit::Transition* m_FormOpen = nullptr;
    uikit::Transition* m_MainOpen = nullptr;
    uikit::Transition* m_MainToConfirm = nullptr;
    uikit::Transition* m_Refresh = nullptr;
    uikit::Transition* m_ConfirmOpen = nullptr;
    uikit::Transition* m_ConfirmClose = nullptr;
};

} // namespace game
