#pragma once
// Form 265, the full-screen explanation before something new, opened with BattleTeachingFormData: its
// first controller shows the page of `ShowMode` (3 the mini-gun mode, 4 the spider mode, 5 a stage's
// monster tip; the rising-star and skill pages are built alike, though nothing opens them). The monster
// tip shows its picture and plays the form's fifth transition. A press on the page's button, once it is
// usable, runs `CompleteAction` (when set) and closes the form. Opened without data it shows the package's
// first page and its button only closes it.
#include <any>

#include "game/battle/ui/BattleTeachingFormData.h"
#include "game/ui/UIFormBase.h"

namespace uikit {
class Controller;
}

namespace game {

class BattleTeachingFormButtonPage;
class BattleTeachingFormHowPlayMiniGunPanel;
class BattleTeachingFormHowPlaySpiderPanel;
class BattleTeachingFormMonsterTipPanel;
class BattleTeachingFormRisingStarPanel;
class BattleTeachingFormSkillPanel;

class BattleTeachingForm : public UIFormBase {
public:
    // The transition the monster tip plays (the form's fifth).
    static constexpr int MonsterTipTransition = 4;

    BattleTeachingForm() = default;
    BattleTeachingForm(const BattleTeachingForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void BindFunc() override;
    void UpdateUI();
    void OnBtnClick();

    int ShowMode() const { return m_ShowMode; }
    BattleTeachingFormRisingStarPanel* RisingStarPanel() const { return m_RisingStarPanel; }
    BattleTeachingFormSkillPanel* SkillPanel() const { return m_SkillPanel; }
    BattleTeachingFormHowPlaySpiderPanel* SpiderPanel() const { return m_SpiderPanel; }
    BattleTeachingFormHowPlayMiniGunPanel* MiniGunPanel() const { return m_MiniGunPanel; }
    BattleTeachingFormMonsterTipPanel* MonsterTipPanel() const { return m_MonsterTipPanel; }
    // The button page of ShowMode (null for the monster tip and pages without a panel).
    BattleTeachingFormButtonPage* ButtonPage() const;

private:
    BattleTeachingFormRisingStarPanel* m_RisingStarPanel = nullptr;
    BattleTeachingFormSkillPanel* m_SkillPanel = nullptr;
    BattleTeachingFormHowPlaySpiderPanel* m_SpiderPanel = nullptr;
    BattleTeachingFormHowPlayMiniGunPanel* m_MiniGunPanel = nullptr;
    BattleTeachingFormMonsterTipPanel* m_MonsterTipPanel = nullptr;
    uikit::Controller* m_CtrlShow = nullptr;
    BattleTeachingFormData m_FormData;
    int m_ShowMode = 0;
};

} // namespace game
