#pragma once
// Form 278, the trial battle's pause: the talents taken, one row per hero of the team and one for the
// team as a whole, the gold won so far, and giving up after a confirmation. While it is open the game is
// paused and its sounds quiet. Opened with a PauseFormData whose SkipCallBack gives the battle up;
// nothing in the game opens it (the battle form's pause panel serves the trial battle).
#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/battle/VOTalentInfo.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/ui/FGuiForm.h"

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

class TrialLandPauseForm : public FGuiForm {
public:
    static constexpr int SoundClick = 10001;
    static constexpr int SoundGiveUp = 60202;
    static constexpr float RowHeight = 118.f;
    static constexpr float ListGap = 21.f;
    static constexpr float TipsOffsetX = -90.f;
    static constexpr float TipsOffsetY = -150.f;

    TrialLandPauseForm() = default;
    TrialLandPauseForm(const TrialLandPauseForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnGiveUp();
    void OnCloseBtn();
    void CloseTips();

    const std::vector<VOTrialLandPauseInfo>& TalentListData() const { return m_TalentListData; }
    uikit::ListView* TalentList() const { return m_TalentList; }
    uikit::GComponent* TipsPanel() const { return m_TipsPanel; }
    uikit::GComponent* Panel() const { return m_Panel; }
    bool IsPausing() const { return m_Paused; }

private:
    // Pauses or resumes the game with its sounds; resuming happens once per pause.
    void PauseGame(bool pause);
    void OnRowRender(int index, uikit::GObject* row);
    void ShowTips(uikit::GObject* item, const VORoleHaveTalentListInfo& talent);

    std::function<void()> m_GiveUpCallback;
    std::optional<VOUIItemInfo> m_RewardInfo;
    std::vector<VOTrialLandPauseInfo> m_TalentListData;
    uikit::GObject* m_RewardItem = nullptr;
    engine::Vector2 m_TipsPanelOffset{TipsOffsetX, TipsOffsetY};
    bool m_Paused = false;

    uikit::GComponent* m_Panel = nullptr;
    uikit::Controller* m_TipsCtrl = nullptr;
    uikit::GComponent* m_TipsPanel = nullptr;
    uikit::Controller* m_TipsQuality = nullptr;
    uikit::TextField* m_TipsName = nullptr;
    uikit::TextField* m_TipsDescribe = nullptr;
    uikit::ListView* m_TalentList = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
};

} // namespace game
