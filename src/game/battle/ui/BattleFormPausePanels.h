#pragma once
// Four small panels of the battle form: the in-battle pause (owned skills, the sound switch, continue and
// give up), the ring of a time stop, the magnet robot's offer and the speech bubble over a boss or the
// main hero.
#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "framework/GameEventArgs.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Button;
class Controller;
class GObject;
class Image;
class ListView;
class TextField;
class Transition;
} // namespace uikit

namespace game {

// The pause of the chapter-like modes. While it shows, every sound group the player's switch covers is
// quiet, but the player's stored choice stays as it was: only the sound switch here changes it.
class BattleFormPausePanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnClose() override;

    void ShowPausePanel();
    // Hidden with the sound as the player had it (the game stays paused: a confirmed give-up).
    void HidePausePanel();
    void OnSoundBtn();
    void OnContinue();
    void OnGiveUp();

    bool IsPausePanelShown() const { return IsVisible(); }
    const std::vector<VOGlobalSkillInfo>& Skills() const { return m_VOSkills; }
    bool SoundMuted() const { return m_SoundMute; }

private:
    void FillSkill(int index, uikit::GObject* item);

    std::vector<VOGlobalSkillInfo> m_VOSkills;
    bool m_SoundMute = false;
    uikit::Controller* m_SoundCtrl = nullptr;
    uikit::ListView* m_ItemList = nullptr;
    uikit::Transition* m_Entrance = nullptr;
};

// The ring of a time stop: full when the stop starts, emptied tick by tick over its duration, hidden at
// its end. A tick is five frame times of the moment the stop starts.
class BattleFormPauseTimerItemPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnUpdate(float elapseSeconds) override;
    void OnClose() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnStopTimeCount(void* sender, const fw::GameEventArgs& e);

    // A time stop of the duration: the ring full and counting.
    void StartCountdown(float stopDuration);
    float RingFill() const;
    float PointerRotation() const;
    float IntervalTime() const { return m_IntervalTime; }
    int Ticks() const { return m_Ticks; }

private:
    void Tick();

    float m_StopDuration = 0.f;
    float m_StopDurationRunning = 0.f;
    float m_IntervalTime = 0.1f;
    bool m_Running = false;
    float m_Timer = 0.f;
    int m_Ticks = 0;
    int m_TickLimit = 0;
    uikit::Image* m_Ring = nullptr;
    uikit::GObject* m_Pointer = nullptr;
};

// The magnet robot's offer: the first robot of a player is free, later ones cost an advertisement or an
// advertisement ticket.
class BattleFormRobot : public UIPanelLogicBase {
public:
    static constexpr int AdPoint = 1011;
    static constexpr const char* AdPosition = "机器人";
    enum Look { FreeLook = 0, AdFreeLook = 1, TicketLook = 2, NoAdLook = 3 };

    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormRobot() override;
    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;
    void OnOpen() override;

    void ShowRobotPanel();
    void GetRobot();
    void Close();

    int TimesShown() const { return m_Shown; }
    int Look() const;
    const std::string& ButtonTitle() const;

private:
    void RefreshButton();
    void GreatRobot();

    bool isAD = false;
    int m_Shown = 0;
    uikit::Transition* anim = nullptr;
    uikit::Button* m_Button = nullptr;
    uikit::Controller* m_ButtonCtrl = nullptr;
    uikit::GObject* m_NoAds = nullptr;
    std::shared_ptr<BattleFormRobot*> m_Self;
};

// A speech bubble: over a boss, following it, for the event's duration; or the first stage's hint over
// the main hero, which stays until the squad's battle level reaches 2.
class BattleFormPopupBubble : public UIPanelLogicBase {
public:
    static constexpr float FollowHeight = 2.5f;

    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnUpdate(float elapseSeconds) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnPopupBubble(void* sender, const fw::GameEventArgs& e);

    void ShowRolePopupBubble(bool show);
    bool IsRolePopupBubbleShown() const { return IsVisible() && IsShowRoleTips; }
    const std::string& Text() const;

private:
    void PlaceAbove(const engine::Vector3& world);

    float HideTime = 6.f;
    float TimeCount = 0.f;
    engine::Ref<engine::Transform> targetTransform;
    bool IsShowRoleTips = false;
    uikit::TextField* m_Tips = nullptr;
};

} // namespace game
