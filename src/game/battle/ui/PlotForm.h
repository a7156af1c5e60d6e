#pragma once
// Form 9, one plot group (PlotFormData): the group's lines from the plot table, each spoken by a hero of
// the caller's squad (a RoleId of 0 to 10 is a slot of RoleIdList, any other a hero id; slot 0 or a slot
// past the list is narration) on the left (PlotPosition 0) or the right side, typed out word by word.
// The battle pauses and the battle form hides while it plays. A tap on "bg" while a line types shows
// the whole line, the next tap goes to the next line; taps during a line's entry or exit, before the
// first line or once the closing began do nothing: "bg" takes touches only while a tap would act, so a
// touch at other times reaches nothing. After the last line: the speaking side's exit,
// "Bg_end", the game resumes, the callback runs once and the form closes. A group without rows ends as
// soon as "Bg_start" has played, the same way.
//
// Authored tree: "bg", the transitions "Bg_start" and "Bg_end", the controller "switch" (page 1 while
// the left side speaks, 2 the right), and the sides "left" and "right", each with the loader
// "roleCom.roleIcon", the text "roleName", the component "content" with its rich text "content" and
// the transitions "Start" (its label "StarText" begins the typing) and "End", which ignore the time
// scale like "Bg_start" and "Bg_end".
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"
#include "tween/Tween.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class DRPlot;

struct PlotFormData {
    int GroupId = 0;
    // The caller's squad, which the rows name by slot; may be empty.
    std::vector<int> RoleIdList;
    // Runs once when the plot ends.
    std::function<void()> CallBack;
};

// One line as a side shows it.
struct PlotRoleInfo {
    // The highest RoleId that is a slot of the squad list.
    static constexpr int LastSlot = 10;

    std::string RoleName;
    // The speaker's animated portrait (an item URL), empty for narration.
    std::string Icon;
    std::string Content;
    // True: the left side.
    bool About = true;
    bool RoleIsFlip = false;

    static PlotRoleInfo FromRow(const DRPlot& row, const std::vector<int>& roleIdList);
    // The hero who speaks a row's RoleId, 0 for narration.
    static int SpeakerId(int rowRoleId, const std::vector<int>& roleIdList);
};

class PlotRolePanel : public UIPanelLogicBase {
public:
    // Seconds per word of the typing.
    static constexpr float WordSeconds = 0.05f;
    static constexpr float PortraitScale = 0.35f;

    explicit PlotRolePanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    ~PlotRolePanel() override;

    void OnInitUI(uikit::GComponent* root) override;
    void OnClose() override;

    void PlayStart(const PlotRoleInfo& line);
    void PlayEnd(std::function<void()> callback);
    // Shows the whole line at once ("<" and ">" shown as "[" and "]").
    void ForceEnd();
    bool IsPlayingTransition() const;
    bool IsPlayingTyping() const { return m_IsPlayingTyping; }
    const PlotRoleInfo& NowPlotRoleInfo() const { return m_NowPlotRoleInfo; }

    // The first n words of a text split at blanks, joined by single blanks.
    static std::string FirstWords(const std::vector<std::string>& words, int n);
    static std::vector<std::string> Words(const std::string& text);

private:
    void TypeWriter();

    uikit::Loader* m_RoleIcon = nullptr;
    uikit::TextField* m_RoleName = nullptr;
    uikit::GComponent* m_PaneConversation = nullptr;
    uikit::TextField* m_NowConversation = nullptr;
    uikit::Transition* m_TSStart = nullptr;
    uikit::Transition* m_TSEnd = nullptr;
    tween::Tween m_PrintTweener;
    PlotRoleInfo m_NowPlotRoleInfo;
    bool m_IsPlayingTyping = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class PlotForm : public UIFormBase {
public:
    PlotForm() = default;
    PlotForm(const PlotForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    int GroupId() const { return m_FormData.GroupId; }
    const std::vector<PlotRoleInfo>& Lines() const { return m_PlotRoleInfoList; }
    int NowNumb() const { return m_NowNumb; }
    PlotRolePanel* LeftPanel() const { return m_LeftPanel; }
    PlotRolePanel* RightPanel() const { return m_RightPanel; }
    PlotRolePanel* CurrentPanel() const { return m_CurrentPanel; }
    // Whether a tap on "bg" would do something now (a line shows, no transition plays, not closing).
    bool CanTap() const;
    bool IsTyping() const { return m_CurrentPanel != nullptr && m_CurrentPanel->IsPlayingTyping(); }

    // Told of every showing of a plot group once its lines are read (the test pilot's report); unset: no
    // one.
    using Trace = std::function<void(int groupId, int lines)>;
    static void SetTrace(Trace trace);

    // The page of "switch" for a line: 1 left, 2 right.
    static int GetRoleDirection(const PlotRoleInfo& line) { return line.About ? 1 : 2; }

private:
    void OnBgClick();
    void StartLine();
    void CheckNextPlot();
    void EndPlot();

    PlotFormData m_FormData;
    std::vector<PlotRoleInfo> m_PlotRoleInfoList;
    int m_NowNumb = 0;
    PlotRolePanel* m_LeftPanel = nullptr;
    PlotRolePanel* m_RightPanel = nullptr;
    PlotRolePanel* m_CurrentPanel = nullptr;
    uikit::Controller* m_CtrlSwitch = nullptr;
    uikit::GObject* m_Bg = nullptr;
    uikit::Transition* m_TSBgStart = nullptr;
    uikit::Transition* m_TSBgEnd = nullptr;
    bool m_IsOuting = false;
    // Counts openings, so a transition of an earlier opening that ends late does nothing.
    int m_Opening = 0;
};

} // namespace game
