#pragma once
// Form 289, the seven-day advertisement rewards: the main panel with the day's advertisement progress,
// the week's seven day rewards and the two extra rewards on the progress bar, and the details panel
// listing today's advertisements per position against its target, with a jump to where they are shown.
#include <any>
#include <array>
#include <functional>
#include <vector>

#include "game/ui/UIFormBase.h"
#include "game/ui/UIPanelLogicBase.h"

namespace fw {
class GameEventArgs;
}

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class Image;
class ListView;
class Transition;
} // namespace uikit

namespace game {

// One day of the week: its reward, its state (controller 0: 0 not yet, 1 to take now, 2 taken) and
// its red tag.
class SevenDayAdRewardItem {
public:
    using Preview = std::function<void(int day, int itemId)>;

    void Init(uikit::GComponent* root, int day, Preview preview);
    void Update(const std::vector<int>& reward, int state);
    // State 1 takes the day; state 0 shows the box's contents or the reward's detail; 2 nothing.
    void OnClick();

    uikit::GComponent* Root() const { return m_Root; }
    int State() const { return m_State; }
    float X() const { return m_X; }
    float Y() const { return m_Y; }

private:
    uikit::GComponent* m_Root = nullptr;
    int m_Day = 0;
    Preview m_Preview;
    std::vector<int> m_Reward;
    int m_State = 0;
    float m_X = 0.f;
    float m_Y = 0.f;
};

class SevenDayAdMainPanel : public UIPanelLogicBase {
public:
    explicit SevenDayAdMainPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}

    void OnInitUI(uikit::GComponent* root) override;
    void OnClose() override;

    void Show();
    // Fills the panel from the record; a week past the configured ones closes the form.
    void Refresh();
    // An extra reward's click: taken once its advertisement count is reached, else a toast.
    void OnOtherReward(int index);
    // The contents popup of a box item over the day's widget.
    void ShowContents(int day, int itemId);
    void HideContents();

    SevenDayAdRewardItem& Day(int day) { return m_Days[static_cast<size_t>(day - 1)]; }
    uikit::Button* OtherReward(int index) const { return m_OtherReward[static_cast<size_t>(index)]; }
    uikit::GComponent* Popup() const { return m_Reward; }

private:
    bool TryRefresh();
    void RefreshOtherReward(int index, const std::vector<int>& nodes, const std::vector<int>& reward);

    uikit::Transition* m_Open = nullptr;
    uikit::Controller* m_Progress = nullptr;
    uikit::Image* m_ProgressImage = nullptr;
    std::array<uikit::Button*, 2> m_OtherReward{};
    std::array<SevenDayAdRewardItem, 7> m_Days{};
    uikit::GObject* m_CloseReward = nullptr;
    uikit::GComponent* m_Reward = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    std::vector<std::vector<int>> m_Contents;
};

class SevenDayAdDetailsPanel : public UIPanelLogicBase {
public:
    struct Row {
        int id = 0;
        int count = 0;
        int target = 0;
    };

    explicit SevenDayAdDetailsPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}

    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnClose() override;

    void Show();
    void Hide();
    const std::vector<Row>& Rows() const { return m_Rows; }
    uikit::ListView* List() const { return m_List; }
    // The get-way code of an advertisement position (0 none).
    static int WayOf(int position);

private:
    void RenderRow(int index, uikit::GObject* item);

    uikit::Transition* m_Open = nullptr;
    uikit::ListView* m_List = nullptr;
    std::vector<Row> m_Rows;
};

class SevenDayAdRewardForm : public UIFormBase {
public:
    SevenDayAdRewardForm() = default;
    SevenDayAdRewardForm(const SevenDayAdRewardForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void BindFunc() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    SevenDayAdMainPanel* Main() const { return m_Main; }
    SevenDayAdDetailsPanel* Details() const { return m_Details; }

private:
    void OnNotify(void* sender, const fw::GameEventArgs& e);

    SevenDayAdMainPanel* m_Main = nullptr;
    SevenDayAdDetailsPanel* m_Details = nullptr;
};

} // namespace game
