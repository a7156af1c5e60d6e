#pragma once
// The battle form's level-up choice: pauses the game and takes one of the offers.
#include <vector>

#include "game/data/BattleModeEnum.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/UIPanelLogicBase.h"

namespace game {

class BattleFormSelectSkillPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnOpen() override;

    void ShowSelectSkill(int level, const std::vector<VOGlobalSkillInfo>& offers, BattleModeEnum stageType,
                         int stageId);
    void ShowMaxSkill(const std::vector<int>& signIds);
    // Takes the offer at the index and closes.
    void Take(size_t index);
    const std::vector<VOGlobalSkillInfo>& LevelSkills() const { return m_LevelSkills; }
    int Level() const { return m_Level; }
    bool IsShown() const { return m_Shown; }

private:
    void Close();

    int m_Level = 1;
    bool m_Shown = false;
    std::vector<VOGlobalSkillInfo> m_LevelSkills;
};

} // namespace game
