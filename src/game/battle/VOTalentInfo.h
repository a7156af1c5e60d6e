#pragma once
// The talents as the talent and pause forms show them: one draw of cards, one card, and a hero's (or
// the hero team's) talents taken.
#include <vector>

#include "game/data/battle/DRRoadOfTrialTalentLib.h"

namespace game {

// The value a talent card shows: Talentvalue / 10 when TalentValueType is 1, else Talentvalue.
inline float TalentShownValue(const DRRoadOfTrialTalentLib& row) {
    return row.TalentValueType() == 1 ? row.Talentvalue() / 10.f : row.Talentvalue();
}

struct VOTalentSelectCardInfo {
    int TalentId = 0;
    int TalentIconId = 0;
    int TalentRoleId = 0;
    int TalentQuality = 0;
    float TalentAddition = 0.f;
    int Double = 0;

    VOTalentSelectCardInfo() = default;
    explicit VOTalentSelectCardInfo(const DRRoadOfTrialTalentLib& row)
        : TalentId(row.Id()), TalentIconId(row.TalentIcon()), TalentRoleId(row.TalentRole()),
          TalentQuality(row.Talentquality()), TalentAddition(TalentShownValue(row)),
          Double(row.Doubletalent()) {}
};

// One draw: the layer's refresh prices and doubling price, and the cards in draw order.
struct VOTalentSelectInfo {
    std::vector<int> RefreshRule;
    int DoubleRule = 0;
    std::vector<VOTalentSelectCardInfo> TalentList;

    VOTalentSelectInfo() = default;
    VOTalentSelectInfo(std::vector<int> refreshRule, int doubleRule)
        : RefreshRule(std::move(refreshRule)), DoubleRule(doubleRule) {}
};

struct VORoleHaveTalentListInfo {
    int TalentId = 0;
    int TalentIcon = 0;
    int Quality = 0;
    int Number = 0;
    float Addition = 0.f;
};

// One hero's talents, or the hero team's when RoleId is 0.
struct VOTrialLandPauseInfo {
    int RoleId = 0;
    std::vector<VORoleHaveTalentListInfo> TalentList;

    void AddTalent(const DRRoadOfTrialTalentLib& row, int number) {
        TalentList.push_back(
            {row.Id(), row.TalentIcon(), row.Talentquality(), number, TalentShownValue(row)});
    }
};

} // namespace game
