/*
 * Separates the recruit forms from the class that does the recruiting. The calls that concern a
 * banner take its card group, and those that pay also take the number of draws and whether
 * diamonds may be used. Recruit returns nothing, so its outcome has to reach the caller another
 * way.
 */
#pragma once
// What hero recruitment answers and does for the recruit forms.
#include <string>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"
#include "game/relics/VORecruitCardInfo.h"
#include "game/relics/VORecruitRuleItemInfo.h"
#include "game/relics/VORecruitRuleRoleInfo.h"

namespace game {

class IRecruitManager {
public:
    virtual ~IRecruitManager() = default;

    virtual void Init() = 0;
    // Answers with a code and writes the accompanying text to message.
    virtual int CheckRecruitCondition(int recruitCardGroup, int recruitTimes, bool isUseDiamond,
                                      std::string& message) = 0;
    virtual void Recruit(int recruitCardGroup, int recruitTimes, bool isUseDiamond) = 0;
    virtual std::vector<VORecruitCardInfo> GetRecruitCardList() = 0;
    virtual int GetSmallGuarantRestTimes(int recruitCardGroup) = 0;
    virtual int GetBigGuarantRestTimes(int recruitCardGroup) = 0;
    virtual std::vector<VORecruitRuleRoleInfo> GetRecruitRuleRoleInfoList(int recruitCardGroup) = 0;
    virtual std::vector<VORecruitRuleItemInfo> GetRecruitRuleItemInfoList(int recruitCardGroup) = 0;
    virtual std::vector<VONewRoleInfo> GetProbabilityUpRoleInfoList(int recruitCardGroup) = 0;

protected:
    // Copying is protected so that no one copies a manager through this interface.
    IRecruitManager() = default;
    IRecruitManager(const IRecruitManager&) = default;
    IRecruitManager& operator=(const IRecruitManager&) = default;
};

} // namespace game
