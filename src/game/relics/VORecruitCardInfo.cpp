/*
 * Fills a banner from its table row in one pass; the ticket count is fixed at 1 and both dates are
 * rebuilt from ticks.
 */
#include "game/relics/VORecruitCardInfo.h"

#include "game/data/meta/DataTableUtilityShop.h"

namespace game {

VORecruitCardInfo::VORecruitCardInfo(int id) {
    const DRRecruitCard& row = DataTableUtility::GetDRRecruitCard(id);
    Id = row.Id();
    RecruitGroup = row.RecruitGroup();
    RecruitLevel = row.RecruitLevel();
    RecruitCostItem = VOItemInfo(row.RecruitCost(), 1);
    RecruitStart = fw::DateTime(row.RecruitStart().Ticks);
    RecruitEnd = fw::DateTime(row.RecruitEnd().Ticks);
}

} // namespace game
