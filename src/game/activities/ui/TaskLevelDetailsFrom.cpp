/*
 * Binds the widgets of the level pop-up once in OnInit, then fills them from the player's data on
 * each real open. OnOpen reads the task level, looks up the table rows for that level and the one
 * after it, and hands each row to a TaskLevelDetailsItem to render. Widget pointers may be null
 * throughout, so each use is guarded and a missing widget just leaves its part blank.
 */
#include "game/activities/ui/TaskLevelDetailsFrom.h"

#include <algorithm>

#include "framework/text/Text.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/heroes/PlayerManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ProgressBar.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int SoundClose = 120009;
constexpr int DailyType = 1;

// Yields null for a null parent, a path not found or a widget of another type, so lookups can be
// chained on a window that may itself be missing.
template <class T> T* At(uikit::GComponent* parent, std::string_view path) {
    return parent != nullptr ? dynamic_cast<T*>(parent->FindByPath(path)) : nullptr;
}

} // namespace

void TaskLevelDetailsItem::Init(uikit::GComponent* root, std::string color) {
    m_Level = At<uikit::TextField>(root, "level");
    m_Details = At<uikit::TextField>(root, "details");
    m_ColorStringValue = std::move(color);
}

// The row is only read during the call, never kept. With colour "#ffb400" and level 3 the text
// becomes "[color=#ffb400]Lv.3[/color]", and the details come from key "text_Levelpopup_3".
void TaskLevelDetailsItem::Show(const DRTaskDaily* row) {
    if (row == nullptr) {
        if (m_Level != nullptr) m_Level->SetText("");
        if (m_Details != nullptr) m_Details->SetText(LocalizedText("text_Levelpopup_6"));
        return;
    }
    if (m_Level != nullptr)
        m_Level->SetText(
            fw::Text::Format("[color={0}]Lv.{1}[/color]", m_ColorStringValue, row->DailyTaskLevel()));
    if (m_Details != nullptr)
        m_Details->SetText(LocalizedText("text_Levelpopup_" + std::to_string(row->DailyTaskLevel())));
}

void TaskLevelDetailsFrom::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    auto* window = At<uikit::GComponent>(UI, "window");
    m_OpenAni[0] = UI->GetTransition("OpenAni");
    m_OpenAni[1] = window != nullptr ? window->GetTransition("OpenAni") : nullptr;
    // Both handlers capture this, so the buttons must not fire once the form is gone.
    if (auto* bg = At<uikit::Button>(UI, "bg")) bg->SetClick([this] { OnCloseClick(); });
    if (auto* close = At<uikit::Button>(window, "btnClose")) close->SetClick([this] { OnCloseClick(); });
    if (auto* title = At<uikit::TextField>(window, "upgradeTitle"))
        title->SetText(LocalizedText("text_Levelpopup_Require"));
    m_NowLevel = At<uikit::TextField>(window, "TipsTitle.TitleText");
    m_UpgradeTips = At<uikit::TextField>(window, "upgradeTips");
    m_PlayerLevelProgressBar = At<uikit::ProgressBar>(window, "playerLevelProgressBar");
    m_NowTaskLevelDetailsItem.Init(At<uikit::GComponent>(window, "Info1"), "#cecdcd");
    m_NextTaskLevelDetailsItem.Init(At<uikit::GComponent>(window, "Info2"), "#ffb400");
    m_IsMaxLevel = window != nullptr ? window->GetController("max") : nullptr;
}

void TaskLevelDetailsFrom::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload open stops here, before any animation plays or player data is read.
    if (IsPreLoadUI) return;
    for (uikit::Transition* open : m_OpenAni)
        if (open != nullptr) open->Play();
    const VOPlayer player = PlayerManager::Instance().GetPlayerInfo();
    // A task level of 0 is shown as level 1, which also keeps the row lookup below from asking for
    // level 0.
    const int level = std::max(1, player.TaskLevel);
    const int max = DataTableUtility::GetMaxTaskDailyLevel();
    if (m_NowLevel != nullptr) m_NowLevel->SetText(LocalizedText("text_Levelpopup_grade", level));
    if (m_IsMaxLevel != nullptr) m_IsMaxLevel->SetSelectedIndex(level >= max ? 1 : 0);
    const DRTaskDaily* next = nullptr;
    // With a maximum of 10, level 9 looks up row 10; level 10 leaves next null, and the tips and
    // bar are not touched.
    if (level < max) {
        next = &DataTableUtility::GetDRTaskDailyByLevel(DailyType, level + 1);
        if (m_UpgradeTips != nullptr)
            m_UpgradeTips->SetText(LocalizedText("text_Levelpopup_Levelup", next->UnlockPlayerLevel()));
        if (m_PlayerLevelProgressBar != nullptr) {
            m_PlayerLevelProgressBar->SetMax(next->UnlockPlayerLevel());
            m_PlayerLevelProgressBar->SetValue(PlayerManager::Instance().GetPlayerLevel());
        }
    }
    m_NextTaskLevelDetailsItem.Show(next);
    m_NowTaskLevelDetailsItem.Show(&DataTableUtility::GetDRTaskDailyByLevel(DailyType, level));
}

void TaskLevelDetailsFrom::OnCloseClick() {
    PlayFormSound(SoundClose);
    Close();
}

} // namespace game
