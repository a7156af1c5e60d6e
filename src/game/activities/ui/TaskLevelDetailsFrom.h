#pragma once
// Form 225, the task-level details: what the player's task level gives, what the next one gives and the
// player level it opens at.
#include <any>
#include <string>

#include "game/ui/FGuiForm.h"

namespace uikit {
class Controller;
class GComponent;
class ProgressBar;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class DRTaskDaily;

// One level panel ("Info1" the current level, "Info2" the next): its level in its colour and what the
// level gives.
class TaskLevelDetailsItem {
public:
    void Init(uikit::GComponent* root, std::string color);
    // A row's level and details; none shows the last level's text with no level.
    void Show(const DRTaskDaily* row);

private:
    uikit::TextField* m_Level = nullptr;
    uikit::TextField* m_Details = nullptr;
    std::string m_ColorStringValue;
};

class TaskLevelDetailsFrom : public FGuiForm {
public:
    TaskLevelDetailsFrom() = default;
    TaskLevelDetailsFrom(const TaskLevelDetailsFrom& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void OnCloseClick();

    uikit::Transition* m_OpenAni[2] = {nullptr, nullptr};
    uikit::TextField* m_NowLevel = nullptr;
    uikit::TextField* m_UpgradeTips = nullptr;
    uikit::ProgressBar* m_PlayerLevelProgressBar = nullptr;
    TaskLevelDetailsItem m_NowTaskLevelDetailsItem;
    TaskLevelDetailsItem m_NextTaskLevelDetailsItem;
    uikit::Controller* m_IsMaxLevel = nullptr;
};

} // namespace game
