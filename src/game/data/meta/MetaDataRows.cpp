/*
 * Adds the 25 row types of the meta-game tables to the registry the caller passes in, with one
 * Register call per type and no state kept here. The row type is the template argument and the
 * only thing a call is given, which is why each type's own header is included. A new table needs
 * both its include and a line in the matching group.
 */
#include "game/data/meta/MetaDataRows.h"

#include "game/data/meta/DRAdsPointConfigLib.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DRBattlePass.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRCurrencySymbolLib.h"
#include "game/data/meta/DRGiftReward.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/data/meta/DRRelicBoxLevelLib.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/data/meta/DRSevenDayConfigLib.h"
#include "game/data/meta/DRSignin.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/data/meta/DRSurviveWayPage.h"
#include "game/data/meta/DRSurviveWayTask.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"

namespace game {

void RegisterMetaDataRows(DataRowRegistry& registry) {
    // Recruitment and relics.
    registry.Register<DRRecruitCard>();
    // LibWeight reads this row by library position 0 to 7: positions 5 to 7 hold hero entries, the
    // lower ones item entries.
    registry.Register<DRRecruitLib>();
    // Has positions 0 to 4 only, so its libraries all hold item entries.
    registry.Register<DRCardPool>();
    registry.Register<DRRelicStarLevelLib>();
    registry.Register<DRRelicTalentLib>();
    registry.Register<DRRelicBoxLevelLib>();
    registry.Register<DRRelicGridLib>();
    // Shop, VIP and advertisements.
    registry.Register<DRRechargeLib>();
    registry.Register<DRGiftReward>();
    registry.Register<DRVip>();
    registry.Register<DRVipDaliy>();
    registry.Register<DRVipPrivilegeLib>();
    registry.Register<DRBattlePass>();
    registry.Register<DRSuperCardGiftBagLib>();
    // Shares the eight library positions of DRRecruitLib.
    registry.Register<DRAdsReward>();
    registry.Register<DRAdsPointConfigLib>();
    registry.Register<DRCurrencySymbolLib>();
    // Tasks and activities.
    registry.Register<DRTaskLib>();
    registry.Register<DRTaskDaily>();
    registry.Register<DRSignin>();
    registry.Register<DRSevenDayConfigLib>();
    registry.Register<DROffLineReward>();
    registry.Register<DRSurviveWayPage>();
    registry.Register<DRSurviveWayTask>();
    registry.Register<DRVaultLib>();
}

} // namespace game
