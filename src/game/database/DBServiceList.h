/*
 * Turns the set of module services into one macro, so that code needed once per service is
 * generated from a single list. A user defines a one-parameter macro, passes its name as X and
 * undefines it afterwards: DBServices.cpp makes each entry a pointer in a list,
 * DBServiceFields.cpp makes each an explicit instantiation of BaseService. Both uses need the
 * complete class, because Instance() is called on it or template members are compiled for it,
 * which is why the service headers are included here. That makes this a header for .cpp files; a
 * service header that included it would form a circle.
 */
#pragma once
// The 26 module services, each named once, in the order of the module names. X(ServiceClass) per
// service: DBServices lists them from it, and DBServiceFields.cpp compiles their typed-field code.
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

// The entries follow one another with nothing between them, so X must bring its own separator: a
// comma gives initialiser-list items, where C++ allows the trailing one, and a semicolon gives
// separate declarations. A new service needs its include above and an entry here, with a backslash
// on each line but the last. Left out, it is absent from DBServices::All(), so Find returns null
// for its module, and DBServiceFields.cpp does not instantiate its field code. Named twice, it
// would repeat an explicit instantiation, which C++ forbids. All() returns the services in this
// order, whatever the order of the includes.
#define GAME_DB_SERVICES(X)                                                                                  \
    X(NewRoleService)                                                                                        \
    X(ChapterService)                                                                                        \
    X(RecruitService)                                                                                        \
    X(PlayerService)                                                                                         \
    X(TaskService)                                                                                           \
    X(SigninService)                                                                                         \
    X(BattlePassService)                                                                                     \
    X(DailyMissionService)                                                                                   \
    X(PermanentAdFreeGiftService)                                                                            \
    X(MonsterManualService)                                                                                  \
    X(MallService)                                                                                           \
    X(NewGuideService)                                                                                       \
    X(AdsRewardService)                                                                                      \
    X(OffLineRewardService)                                                                                  \
    X(LushBenefitPackageService)                                                                             \
    X(SurviveWayService)                                                                                     \
    X(TrialLandService)                                                                                      \
    X(VipService)                                                                                            \
    X(ChipSystemService)                                                                                     \
    X(RelicService)                                                                                          \
    X(SuperCardGiftBagService)                                                                               \
    X(VaultService)                                                                                          \
    X(BattleEnergyService)                                                                                   \
    X(QuickBuyOrGetService)                                                                                  \
    X(MagnetEffectService)                                                                                   \
    X(SevenDayAdRewardService)
