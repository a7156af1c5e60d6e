#pragma once
// The teaching form's pages. Each page raises its button's press as its callback "BtnClick".
//
// The button of the rising-star, skill, spider and mini-gun pages (`BattleTeachingFormButton`, on the
// page's child "btnGet"): "text1" the label, "text2" the seconds left as "({0}s)", the controller
// "btn_switch" (0 counting down, 1 usable). Its countdown of 3 s starts when the page is set up, with the
// form, and runs in real time (so it counts while the game is paused); presses before it ends do nothing,
// and the button stays usable for the rest of the form's life.
//
// The monster tip (`BattleTeachingFormMonsterTipPanel`): the picture loader "image", the countdown
// "countdown" with its text "title", and the button "confirmBtn", hidden for the first 3 s of real time
// of every opening.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class Controller;
class GObject;
class Loader;
class TextField;
} // namespace uikit

namespace game {

class GameTimer;

class BattleTeachingFormButton : public UIPanelLogicBase {
public:
    static constexpr int UsablePage = 1;

    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleTeachingFormButton() override;

    void OnInitUI(uikit::GComponent* root) override;
    // Counts down cdTime seconds (not usable meanwhile), then takes presses, which run callback.
    void SetInfo(float cdTime, Action callback);
    void UpdateUI();
    void OnBtnClick();

    bool IsCanClick() const { return m_IsCanClick; }
    float CdTime() const { return m_CdTime; }

private:
    void OnIntervalUpdate();
    void OnCompleteAction();
    void DestroyTimer();

    uikit::TextField* m_Text1 = nullptr;
    uikit::TextField* m_Text2 = nullptr;
    uikit::Controller* m_BtnContrl = nullptr;
    float m_CdTime = 0;
    Action m_Action;
    std::shared_ptr<GameTimer> m_Timer;
    bool m_IsCanClick = false;
};

// A page with a title, its texts and a counted-down button.
class BattleTeachingFormButtonPage : public UIPanelLogicBase {
public:
    static constexpr float CountDownSeconds = 3.f;

    using UIPanelLogicBase::UIPanelLogicBase;

    void OnInitUI(uikit::GComponent* root) override;
    void OnInitLogic() override;

    BattleTeachingFormButton* Button() const { return m_Button; }

protected:
    // The page's texts: child name to localized text.
    virtual std::vector<std::pair<std::string, std::string>> Texts() const = 0;

private:
    BattleTeachingFormButton* m_Button = nullptr;
};

class BattleTeachingFormRisingStarPanel : public BattleTeachingFormButtonPage {
public:
    using BattleTeachingFormButtonPage::BattleTeachingFormButtonPage;

protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override;
};

class BattleTeachingFormSkillPanel : public BattleTeachingFormButtonPage {
public:
    using BattleTeachingFormButtonPage::BattleTeachingFormButtonPage;

protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override;
};

class BattleTeachingFormHowPlaySpiderPanel : public BattleTeachingFormButtonPage {
public:
    // One entry of the air-drop list.
    struct UIAirDropItemInfo {
        int ItemId = 0;
        std::string Icon;
        std::string Desc;
    };

    using BattleTeachingFormButtonPage::BattleTeachingFormButtonPage;

    void OnInitLogic() override;
    const std::vector<UIAirDropItemInfo>& AirDrops() const { return m_AirDrops; }

protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override;

private:
    std::vector<UIAirDropItemInfo> m_AirDrops;
};

class BattleTeachingFormHowPlayMiniGunPanel : public BattleTeachingFormButtonPage {
public:
    using BattleTeachingFormButtonPage::BattleTeachingFormButtonPage;

protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override;
};

class BattleTeachingFormMonsterTipPanel : public UIPanelLogicBase {
public:
    static constexpr int CountDownSeconds = 3;

    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleTeachingFormMonsterTipPanel() override;

    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnClose() override;
    // Shows the localized picture "MonsterTip_{imageId}".
    void SetInfo(int imageId);

    int Time = 0;
    uikit::Loader* Image() const { return m_Image; }
    uikit::GObject* ConfirmButton() const { return m_ConfirmBtn; }
    uikit::GObject* CountDown() const { return m_CountDown; }
    uikit::TextField* CountDownText() const { return m_Title; }

private:
    void DestroyTimer();

    uikit::Loader* m_Image = nullptr;
    uikit::GObject* m_ConfirmBtn = nullptr;
    uikit::GObject* m_CountDown = nullptr;
    uikit::TextField* m_Title = nullptr;
    std::shared_ptr<GameTimer> m_Timer;
};

} // namespace game
