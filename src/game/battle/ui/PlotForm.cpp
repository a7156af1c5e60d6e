/*
 * Plays a group of dialogue lines over the paused battle, one speaker at a time on the left or
 * right panel. OnOpen hides the battle form, plays the background in and turns the table rows into
 * lines; StartLine then hands the current one to its panel, which types it out word by word. A tap
 * first completes the typing, and the next one leads through CheckNextPlot to the next line or to
 * the end. EndPlot resumes the game, closes the form and runs the caller's callback. Animation
 * callbacks may arrive late, so they check the opening number first.
 */
#include "game/battle/ui/PlotForm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "fmt/format.h"
#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/GameEntry.h"
#include "game/data/DRPlot.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/VONewRoleInfo.h"
#include "tween/Tweens.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

// Without a transition the callback runs at once, so a package that lacks an animation does not
// hold up the plot.
void PlayThen(uikit::Transition* transition, std::function<void()> then) {
    if (transition != nullptr)
        transition->Play(std::move(then));
    else if (then)
        then();
}

PlotForm::Trace& PlotTrace() {
    // One trace for all plot forms, kept for the life of the program; it is empty until SetTrace
    // fills it.
    static PlotForm::Trace trace;
    return trace;
}

void ResumeGame() {
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
}

} // namespace

// ---------------------------------------------------------------- lines

int PlotRoleInfo::SpeakerId(int rowRoleId, const std::vector<int>& roleIdList) {
    // Ids from 0 to LastSlot are places in the caller's role list, all others are role ids
    // already. With the list {7, 9}, slot 1 gives 9. A slot past the end of the list gives 0,
    // which FromRow takes as no speaker.
    if (rowRoleId < 0 || rowRoleId > LastSlot) return rowRoleId;
    return static_cast<size_t>(rowRoleId) < roleIdList.size() ? roleIdList[static_cast<size_t>(rowRoleId)]
                                                              : 0;
}

PlotRoleInfo PlotRoleInfo::FromRow(const DRPlot& row, const std::vector<int>& roleIdList) {
    PlotRoleInfo line;
    line.About = row.PlotPosition() == 0;
    if (fw::LocalizationComponent* localization = GameEntry::Localization())
        line.Content = localization->GetString("plot" + row.PlotContent());
    const int speaker = SpeakerId(row.RoleId(), roleIdList);
    // Without a speaker the name and icon keep their defaults and only the text is shown. For
    // speaker 7 the icon is named spine_role_71.
    if (speaker >= 1) {
        line.RoleName = NewRoleManager::Instance().GetRoleInfo(speaker).RoleName;
        line.Icon =
            DataTableUtility::UiItemUrl(VONewRoleInfo::SpinePackage, fmt::format("spine_role_{}1", speaker));
        line.RoleIsFlip = row.RoleIsFlip();
    }
    return line;
}

// ---------------------------------------------------------------- one side

PlotRolePanel::~PlotRolePanel() {
    *m_Alive = false;
    m_PrintTweener.Kill();
}

void PlotRolePanel::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    m_RoleIcon = dynamic_cast<uikit::Loader*>(root->ChildByPath("roleCom.roleIcon"));
    m_RoleName = dynamic_cast<uikit::TextField*>(root->ChildByPath("roleName"));
    m_PaneConversation = root->ComponentByPath("content");
    if (m_PaneConversation != nullptr)
        m_NowConversation = dynamic_cast<uikit::TextField*>(m_PaneConversation->ChildByPath("content"));
    m_TSStart = root->GetTransition("Start");
    m_TSEnd = root->GetTransition("End");
    std::weak_ptr<bool> alive = m_Alive;
    if (m_TSStart != nullptr)
        m_TSStart->OnLabel("StarText", [this, alive] {
            // The start animation decides when typing begins, through its label. The flag is
            // checked because OnClose may have cleared it in the meantime.
            if (!alive.expired() && m_IsPlayingTyping) TypeWriter();
        });
}

void PlotRolePanel::OnClose() {
    m_PrintTweener.Kill();
    m_IsPlayingTyping = false;
    UIPanelLogicBase::OnClose();
}

void PlotRolePanel::PlayStart(const PlotRoleInfo& line) {
    m_NowPlotRoleInfo = line;
    if (m_NowConversation != nullptr) m_NowConversation->SetText("");
    if (m_RoleName != nullptr) m_RoleName->SetText(line.RoleName + ":");
    if (m_RoleIcon != nullptr) {
        m_RoleIcon->SetUrl(line.Icon);
        // A negative horizontal scale mirrors the portrait; the height keeps its sign.
        m_RoleIcon->SetScale(line.RoleIsFlip ? -PortraitScale : PortraitScale, PortraitScale);
    }
    // Must be set before Play, since the label handler starts typing only while this flag is true.
    m_IsPlayingTyping = true;
    // A negative label time means that the animation has no such label and would never start the
    // typing, so it starts here directly.
    if (m_TSStart == nullptr || m_TSStart->LabelTime("StarText") < 0.f) {
        TypeWriter();
        if (m_TSStart != nullptr) m_TSStart->Play();
        return;
    }
    m_TSStart->Play();
}

void PlotRolePanel::PlayEnd(std::function<void()> callback) {
    PlayThen(m_TSEnd, std::move(callback));
}

std::vector<std::string> PlotRolePanel::Words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    // Running while at equals the size keeps a last empty word after a trailing blank. "a  b"
    // gives "a", "" and "b", and an empty text gives one empty word, so the list is never empty.
    while (at <= text.size()) {
        const size_t blank = text.find(' ', at);
        words.push_back(text.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
        if (blank == std::string::npos) break;
        at = blank + 1;
    }
    return words;
}

std::string PlotRolePanel::FirstWords(const std::vector<std::string>& words, int n) {
    std::string shown;
    // Words are joined by one blank each, the reverse of Words: all of them together give the text
    // back exactly, double blanks included.
    for (int i = 0; i < n && i < static_cast<int>(words.size()); ++i)
        shown += (i > 0 ? " " : "") + words[static_cast<size_t>(i)];
    return shown;
}

void PlotRolePanel::TypeWriter() {
    m_PrintTweener.Kill();
    auto words = std::make_shared<std::vector<std::string>>(Words(m_NowPlotRoleInfo.Content));
    const int count = static_cast<int>(words->size());
    // Shared because the tween's getter and setter go on using it after this method has returned.
    auto value = std::make_shared<float>(0.f);
    std::weak_ptr<bool> alive = m_Alive;
    uikit::TextField* field = m_NowConversation;
    // Counts from 0 to the number of words, with WordSeconds for each, so long lines take longer
    // at the same pace. The unscaled clock keeps the typing independent of the game's time scale,
    // as the plot runs while the game is paused.
    m_PrintTweener = tween::To([value] { return *value; },
                               [value, words, field, count, alive](float v) {
                                   *value = v;
                                   if (alive.expired() || field == nullptr) return;
                                   // A word appears as soon as its share of time begins: 0.5 shows
                                   // one word, 1.5 two. The small subtraction keeps a value just
                                   // above a whole number, such as 2.00005, from showing the next
                                   // word early, and the clamp holds the ends.
                                   const int shown =
                                       std::clamp(static_cast<int>(std::ceil(v - 1e-4f)), 0, count);
                                   field->SetText(FirstWords(*words, shown));
                               },
                               static_cast<float>(count), static_cast<float>(count) * WordSeconds)
                         .Ease(engine::Ease::Linear)
                         .Clock(tween::Clock::Unscaled)
                         .OnComplete([this, alive] {
                             if (!alive.expired()) m_IsPlayingTyping = false;
                         });
    if (!m_PrintTweener.IsActive()) m_IsPlayingTyping = false; // no tweens running: nothing to wait for
}

void PlotRolePanel::ForceEnd() {
    m_PrintTweener.Kill();
    // Works on a copy, so the stored line stays as it was. Angle brackets become square ones
    // before the text is set: "<b>" turns into "[b]".
    std::string text = m_NowPlotRoleInfo.Content;
    std::replace(text.begin(), text.end(), '<', '[');
    std::replace(text.begin(), text.end(), '>', ']');
    if (m_NowConversation != nullptr) m_NowConversation->SetText(text);
    m_IsPlayingTyping = false;
}

bool PlotRolePanel::IsPlayingTransition() const {
    return (m_TSStart != nullptr && m_TSStart->IsPlaying()) || (m_TSEnd != nullptr && m_TSEnd->IsPlaying());
}

// ---------------------------------------------------------------- the form

void PlotForm::SetTrace(Trace trace) {
    PlotTrace() = std::move(trace);
}

void PlotForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_TSBgStart = UI->GetTransition("Bg_start");
    m_TSBgEnd = UI->GetTransition("Bg_end");
    m_CtrlSwitch = UI->GetController("switch");
    m_LeftPanel = &AddPanel<PlotRolePanel>(UI->ComponentByPath("left"));
    m_RightPanel = &AddPanel<PlotRolePanel>(UI->ComponentByPath("right"));
    m_Bg = UI->ChildByPath("bg");
    if (m_Bg != nullptr) m_Bg->AddClick([this] { OnBgClick(); });
}

void PlotForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<PlotFormData>(&userData);
    m_FormData = data != nullptr ? *data : PlotFormData{};
    m_IsOuting = false;
    m_NowNumb = 0;
    m_CurrentPanel = nullptr;
    m_PlotRoleInfoList.clear();
    // Taps stay off during the opening; OnUpdate turns them on once CanTap agrees.
    if (m_Bg != nullptr) m_Bg->SetTouchable(false);
    // Each opening gets its own number, which the callbacks carry along. If the form is opened as
    // 3 and again as 4, a callback left over from 3 no longer matches and does nothing.
    const int opening = ++m_Opening;
    fw::Log::Info("Plot group {0} shown.", m_FormData.GroupId);
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    BattleUIManager::Instance().ShowBattleForm(false);
    PlayThen(m_TSBgStart, [this, opening] {
        if (opening != m_Opening || IsCloseRequested()) return;
        for (const DRPlot* row : DataTableUtility::GetDRPlotByGroup(m_FormData.GroupId))
            m_PlotRoleInfoList.push_back(PlotRoleInfo::FromRow(*row, m_FormData.RoleIdList));
        // Called before the check for an empty group, so such a group is traced too, with a count
        // of 0.
        if (PlotTrace()) PlotTrace()(m_FormData.GroupId, static_cast<int>(m_PlotRoleInfoList.size()));
        // A group without rows has no line to wait for a tap on: it ends here.
        if (m_PlotRoleInfoList.empty()) {
            EndPlot();
            return;
        }
        StartLine();
    });
}

void PlotForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (m_Bg != nullptr) m_Bg->SetTouchable(CanTap());
}

void PlotForm::StartLine() {
    const PlotRoleInfo& line = m_PlotRoleInfoList[static_cast<size_t>(m_NowNumb)];
    m_CurrentPanel = line.About ? m_LeftPanel : m_RightPanel;
    if (m_CtrlSwitch != nullptr) m_CtrlSwitch->SetSelectedIndex(GetRoleDirection(line));
    if (m_CurrentPanel != nullptr) m_CurrentPanel->PlayStart(line);
}

bool PlotForm::CanTap() const {
    // A null panel is ruled out first, which is what lets OnBgClick use m_CurrentPanel without a
    // check after this answers true. A running start or end animation on either side also blocks
    // the tap, so a line cannot be skipped halfway through a change.
    if (m_CurrentPanel == nullptr || m_IsOuting) return false;
    if (m_NowNumb >= static_cast<int>(m_PlotRoleInfoList.size())) return false;
    if (m_LeftPanel != nullptr && m_LeftPanel->IsPlayingTransition()) return false;
    if (m_RightPanel != nullptr && m_RightPanel->IsPlayingTransition()) return false;
    return true;
}

void PlotForm::OnBgClick() {
    // With test data on, a tap ends the whole plot at once, without the remaining lines or the
    // closing animations. The callback still runs.
    if (const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
        test != nullptr && test->IsTestData) {
        ResumeGame();
        std::function<void()> callback = std::move(m_FormData.CallBack);
        Close();
        if (callback) callback();
        return;
    }
    if (!CanTap()) return;
    // The first tap during typing only shows the full line; it takes another to move on.
    if (m_CurrentPanel->IsPlayingTyping()) {
        m_CurrentPanel->ForceEnd();
        return;
    }
    CheckNextPlot();
}

void PlotForm::CheckNextPlot() {
    // The index moves on before the end animation plays. With three lines it goes 0, 1, 2 and then
    // 3, which equals the size and makes CanTap refuse further taps.
    ++m_NowNumb;
    if (m_NowNumb < static_cast<int>(m_PlotRoleInfoList.size())) {
        const int opening = m_Opening;
        // The next line waits for the old one to leave; StartLine may switch to the other panel,
        // so it must not run earlier.
        m_CurrentPanel->PlayEnd([this, opening] {
            if (opening == m_Opening && !IsCloseRequested()) StartLine();
        });
        return;
    }
    m_IsOuting = true;
    const int opening = m_Opening;
    // The panel leaves first, then the background, and EndPlot follows. Both steps check the
    // opening again, as the form may be closed during either.
    m_CurrentPanel->PlayEnd([this, opening] {
        if (opening != m_Opening || IsCloseRequested()) return;
        PlayThen(m_TSBgEnd, [this, opening] {
            if (opening == m_Opening && !IsCloseRequested()) EndPlot();
        });
    });
}

void PlotForm::EndPlot() {
    // Set here as well because an empty group comes straight from OnOpen, without passing through
    // CheckNextPlot.
    m_IsOuting = true;
    ResumeGame();
    // Taken first: the callback may open the next plot.
    std::function<void()> callback = std::move(m_FormData.CallBack);
    Close();
    if (callback) callback();
}

void PlotForm::OnClose(bool isShutdown, const std::any& userData) {
    // Undoes the hiding done in OnOpen, and does so here so that it happens however the form was
    // closed.
    BattleUIManager::Instance().ShowBattleForm(true);
    m_CurrentPanel = nullptr;
    UIFormBase::OnClose(isShutdown, userData);
}

} // namespace game
