#pragma once
// Form 204, the battle result. It keeps the result and the stage it was opened with (FinishFormData),
// and reads the battle's revive times and the squad's current skills for its report. Its "ContinueBtn"
// goes back to the menu and its "ChallengeAgainButton" plays the stage again; each closes the form.
// The rewards and the result's texts come with the battle interface.
#include <any>
#include <string>
#include <vector>

#include "game/battle/BattleFinishResultEnum.h"
#include "game/menu/VOStageInfo.h"
#include "game/ui/UIFormBase.h"

namespace game {

struct FinishFormData {
    BattleFinishResultEnum Result = BattleFinishResultEnum::NONE;
    VOStageInfo Stage;
};

class FinishForm : public UIFormBase {
public:
    static constexpr const char* ContinueButton = "ContinueBtn";
    static constexpr const char* ChallengeAgainButton = "ChallengeAgainButton";

    FinishForm() = default;
    FinishForm(const FinishForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    BattleFinishResultEnum Result() const { return m_Data.Result; }
    const VOStageInfo& Stage() const { return m_Data.Stage; }
    const std::vector<std::string>& ReviveTimes() const { return m_ReviveTimes; }
    const std::vector<int>& SkillIds() const { return m_SkillIds; }

private:
    void OnContinueClick();
    void OnChallengeAgainClick();

    FinishFormData m_Data;
    std::vector<std::string> m_ReviveTimes;
    std::vector<int> m_SkillIds;
};

} // namespace game
