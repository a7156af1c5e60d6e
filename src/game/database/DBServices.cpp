#include "game/database/DBServices.h"

#include "game/database/AdsRewardService.h"
#include "game/database/BattleEnergyService.h"
#include "game/database/BattlePassService.h"
#include "game/database/ChapterService.h"
#include "game/database/ChipSystemService.h"
#include "game/database/DailyMissionService.h"
#include "game/database/LushBenefitPackageService.h"
#include "game/database/MagnetEffectService.h"
#include "game/database/MallService.h"
#include "game/database/MonsterManualService.h"
#include "game/database/NewGuideService.h"
#include "game/database/NewRoleService.h"
#include "game/database/OffLineRewardService.h"
#include "game/database/PermanentAdFreeGiftService.h"
#include "game/database/PlayerService.h"
#include "game/database/QuickBuyOrGetService.h"
#include "game/database/RecruitService.h"
#include "game/database/RelicService.h"
#include "game/database/SevenDayAdRewardService.h"
#include "game/database/SigninService.h"
#include "game/database/SuperCardGiftBagService.h"
#include "game/database/SurviveWayService.h"
#include "game/database/TaskService.h"
#include "game/database/TrialLandService.h"
#include "game/database/VaultService.h"
#include "game/database/VipService.h"

namespace game {

std::vector<IService*> DBServices::All() {
    return {
        &NewRoleService::Instance(),
        &ChapterService::Instance(),
        &RecruitService::Instance(),
        &PlayerService::Instance(),
        &TaskService::Instance(),
        &SigninService::Instance(),
        &BattlePassService::Instance(),
        &DailyMissionService::Instance(),
        &PermanentAdFreeGiftService::Instance(),
        &MonsterManualService::Instance(),
        &MallService::Instance(),
        &NewGuideService::Instance(),
        &AdsRewardService::Instance(),
        &OffLineRewardService::Instance(),
        &LushBenefitPackageService::Instance(),
        &SurviveWayService::Instance(),
        &TrialLandService::Instance(),
        &VipService::Instance(),
        &ChipSystemService::Instance(),
        &RelicService::Instance(),
        &SuperCardGiftBagService::Instance(),
        &VaultService::Instance(),
        &BattleEnergyService::Instance(),
        &QuickBuyOrGetService::Instance(),
        &MagnetEffectService::Instance(),
        &SevenDayAdRewardService::Instance(),
    };
}

IService* DBServices::Find(std::string_view moduleName) {
    for (IService* service : All()) {
        if (service->ServiceName() == moduleName) return service;
    }
    return nullptr;
}

} // namespace game
