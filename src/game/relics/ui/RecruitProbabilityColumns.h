#pragma once
// The column views of the recruit odds form, each filling one column object of the package
// "Ui_RecruitProbabilityDetails": the rules (draws left to the two guarantees), the rate-up heroes by
// star, the hero odds by star bucket and the item odds; and the hero row the two hero columns share.
#include <string>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"
#include "game/relics/VORecruitRuleItemInfo.h"
#include "game/relics/VORecruitRuleRoleInfo.h"

namespace uikit {
class GComponent;
}

namespace game {

// A percent rounded to two decimals (halves to the even hundredth) and written without trailing zeros,
// followed by "%": 12.3456 "12.35%", 0.125 "0.12%", 0 "0%".
std::string RecruitPercentText(float percent);

class RecruitProbabilityColumn {
public:
    void Show(uikit::GComponent* ui, int group);
};

class RecruitRoleProbabilityIncreaseColumn {
public:
    // The rate-up heroes of the group, grouped by star 3, 2, 1 (empty groups left out), each row at the
    // fixed rate-up chance.
    void Show(uikit::GComponent* ui, const std::vector<VONewRoleInfo>& heroes);
};

class RecruitRoleProbabilityColumn {
public:
    // One row per star bucket holding a hero, highest star first.
    void Show(uikit::GComponent* ui, const std::vector<VORecruitRuleRoleInfo>& rules);
};

class RecruitOtherProbabilitiesColumn {
public:
    void Show(uikit::GComponent* ui, const std::vector<VORecruitRuleItemInfo>& rules);
};

class RecruitRoleItemList {
public:
    // As many star icons as the star count, one entry per hero (icon and name), then sized to fit.
    void Show(uikit::GComponent* ui, const std::vector<VONewRoleInfo>& heroes, int star);

private:
    std::vector<VONewRoleInfo> m_VORoleInfos;
};

} // namespace game
