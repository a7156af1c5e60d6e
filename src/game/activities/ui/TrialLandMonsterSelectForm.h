#pragma once
// Form 276, the monster-group choice before a layer of the trial battle: two groups of the layer, each
// with its difficulty, monsters, gold and combat power, next to the squad's own combat power. Opened
// with the action that takes the chosen group (a std::function<void(const
// VOTrialLandMonsterSelectInfo&)>); the battle builds the layer from it.
#include <any>
#include <array>
#include <functional>
#include <vector>

#include "game/activities/VOTrialLandInfo.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

// One group's panel.
class TrialLandMonsterSelectItemCom {
public:
    // A monster's slot: its icon and how many come.
    struct MonsterIcon {
        uikit::Loader* Icon = nullptr;
        uikit::TextField* Number = nullptr;
    };

    void Init(uikit::GComponent* root);
    void Refresh(const VOTrialLandMonsterSelectInfo& choice);

    uikit::GComponent* Root() const { return m_Root; }
    uikit::Button* ChallengeBtn() const { return m_ChallengeBtn; }

    uikit::GComponent* m_Root = nullptr;
    uikit::TextField* m_Title = nullptr;
    uikit::Controller* m_MonsterNumber = nullptr;
    uikit::Controller* m_MonsterDiff = nullptr;
    std::array<MonsterIcon, 2> m_Monsters{};
    uikit::TextField* m_RewardNumber = nullptr;
    uikit::Button* m_ChallengeBtn = nullptr;
    uikit::TextField* m_AttackValue = nullptr;
};

class TrialLandMonsterSelectForm : public FGuiForm {
public:
    static constexpr int SoundClick = 10001;
    using SelectCallBack = std::function<void(const VOTrialLandMonsterSelectInfo&)>;

    TrialLandMonsterSelectForm() = default;
    TrialLandMonsterSelectForm(const TrialLandMonsterSelectForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    // The challenge button of a group's panel.
    void SelectMonster(int panel);

    const std::vector<VOTrialLandMonsterSelectInfo>& ViewData() const { return m_ViewData; }
    const TrialLandMonsterSelectItemCom& Panel(int index) const {
        return index == 0 ? m_MonsterPanel0 : m_MonsterPanel1;
    }
    uikit::TextField* Title() const { return m_Title; }
    uikit::TextField* AttackValue() const { return m_AttackValue; }

private:
    SelectCallBack m_SelectCallBack;
    std::vector<VOTrialLandMonsterSelectInfo> m_ViewData;
    TrialLandMonsterSelectItemCom m_MonsterPanel0;
    TrialLandMonsterSelectItemCom m_MonsterPanel1;
    uikit::TextField* m_Title = nullptr;
    uikit::TextField* m_AttackValue = nullptr;
    uikit::Transition* m_OpenAnim = nullptr;
};

} // namespace game
