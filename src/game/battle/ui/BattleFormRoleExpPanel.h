#pragma once
// The battle form's experience panel ("RoleExpPanel"): the battle clock ("BattleTime", refreshed once a
// second of game time, held at 15:00 in every mode but the spider's), the squad's level ("SkillLevel",
// "LV.n") and the experience bar ("SkillExpSlider", 0 to 100, drawn by the fill of its image "bar").
// Levels gained together are offered one at a time: each experience change past the shown level raises
// one level, marks a choice in progress (further changes are ignored until the form ends it) and, on
// the next frame, raises "ShowSelectSkill" with that level. The bar stays empty until the last pending
// level has been chosen.
#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class GObject;
class Image;
class TextField;
} // namespace uikit

namespace game {

class BattleFormRoleExpPanel : public UIPanelLogicBase {
public:
    // The clock shows no more than this many seconds outside the spider mode.
    static constexpr int ClockCapSeconds = 900;

    explicit BattleFormRoleExpPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}

    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnUpdate(float elapseSeconds) override;
    void OnClose() override;

    // On an experience change, and at the end of each choice.
    void UpdateRoleExp();
    // On the battle level being set outright: shows it without offering a choice.
    void UpdateRoleExp1();
    // The form ends the choice in progress.
    void UpdateUpGradingState() { m_IsUpGrading = false; }

    int CurrentLevel() const { return m_CurrentLevel; }
    bool IsUpGrading() const { return m_IsUpGrading; }
    float BarValue() const { return m_BarValue; }

private:
    void SetBar(float value);
    void SetLevelText(int level);
    void ShowClock(int seconds);

    uikit::TextField* m_BattleTime = nullptr;
    uikit::TextField* m_SkillLevel = nullptr;
    uikit::Image* m_BarImage = nullptr;
    float m_BarValue = 0.f;
    float m_Time = 0.f;
    int m_CurrentLevel = 1;
    bool m_IsUpGrading = false;
    bool m_IsCanOpenSelectSkill = false;
};

} // namespace game
