#pragma once
// Lookups over the recruitment, card-pool, relic, shop, gift, battle-pass, card, vault, currency and VIP
// tables. They follow the rules of DataTableUtility.h: strict lookups throw DataTableException with their
// message, lenient and try forms give null or false, filtered and whole-table ones give a new list in
// file order (empty on no match).
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataTableUtility.h"
#include "game/data/meta/DRAdsReward.h"
#include "game/data/meta/DRBattlePass.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRCurrencySymbolLib.h"
#include "game/data/meta/DRGiftReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRRecruitLib.h"
#include "game/data/meta/DRRelicBoxLevelLib.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"

namespace game::DataTableUtility {

// ---- Recruitment and card pools ----
std::vector<const DRRecruitCard*> GetAllDRRecruitCard();
// Every recruit card group of the card table once, in table order.
std::vector<int> GetAllRecruitCardGroup();
// The message names no id.
const DRRecruitCard& GetDRRecruitCard(int id);
const DRRecruitCard& GetDRRecruitCard(int recruitGroup, int recruitLevel);
// The levels of one banner; none throws.
std::vector<const DRRecruitCard*> GetDRRecruitCardByGroup(int cardGroup);
const DRRecruitLib& GetDRRecruitLib(int id);
// The last row of the group, in file order, whose CardRewardUnlock is at most playerLevel; none throws,
// and the lookup that answers null instead.
const DRCardPool& GetDrCardPool(int group, int playerLevel);
const DRCardPool* FindDrCardPool(int group, int playerLevel);

// ---- Relics ----
std::vector<const DRRelicBoxLevelLib*> GetAllRelicBoxLevelLib();
const DRRelicBoxLevelLib& GetRelicBoxLevelLibById(int id);
// The first row whose RelicChestlevel is level, or null.
const DRRelicBoxLevelLib* GetRelicBoxLevelLibByLevel(int level);
std::vector<const DRRelicGridLib*> GetAllRelicGridLib();
const DRRelicGridLib& GetRelicGridLibById(int id);
std::vector<const DRRelicStarLevelLib*> GetAllDRRelicStarLevelLib();
const DRRelicStarLevelLib& GetDRRelicStarLevelLibById(int id);
const DRRelicTalentLib& GetRelicTalentLibById(int id);
// The steps of a talent type; none throws.
std::vector<const DRRelicTalentLib*> GetRelicTalentLibByType(int type);
// The last step of a talent type in file order; none throws.
const DRRelicTalentLib& GetHighestRelicTalentLibByType(int type);

// ---- Shop, gifts, battle pass, cards, vault and currency ----
std::vector<const DRRechargeLib*> GetAllDRRechargeLib();
const DRRechargeLib& GetDRRechargeLib(int id);
std::vector<const DRRechargeLib*> GetDRRechargeLibByType(int type);
const DRAdsReward& GetDRAdsReward(int boxId);
const DRGiftReward& GetDRGiftReward(int id);
std::vector<const DRGiftReward*> GetAllDRGiftReward();
// The gifts with a Condition entry [roleId, level, ...]. An entry too short to compare does not match.
std::vector<const DRGiftReward*> GetDRGiftRewardForCondition(int roleId, int level);
// The gifts with a Condition entry [battleId, result, times, ...]. An entry too short to compare does not
// match.
std::vector<const DRGiftReward*> GetDRGiftRewardForCondition(int battleId, int result, int times);
std::vector<const DRBattlePass*> GetAllDRBattlePass();
std::vector<const DRSuperCardGiftBagLib*> GetSuperCardGiftBagLibs();
// The cards whose MonthlyType is one of cardTypes.
std::vector<const DRSuperCardGiftBagLib*> GetSuperCardGiftBagLibs(const std::vector<int>& cardTypes);
const DRSuperCardGiftBagLib& GetSuperCardGiftBagLibById(int cardId);
// The first card sold as that product.
const DRSuperCardGiftBagLib& GetSuperCardGiftBagLibByGoodsId(int goodsId);
std::vector<const DRVaultLib*> GetVaultLibs();
const DRVaultLib& GetVaultLibById(int vaultId);
// The first vault opened by that product.
const DRVaultLib& GetVaultLibByGoodsId(int goodsId);
// The symbol of the first row whose code is exactly code (letter case counts); empty when none.
std::string GetSymbolByCurrencyCode(std::string_view code);
std::string GetSymbolByCountryCode(std::string_view code);

// ---- VIP ----
std::vector<const DRVip*> GetAllVip();
// The first grade row whose Id is id, or null.
const DRVip* GetDrVipById(int id);
std::vector<const DRVipDaliy*> GetAllVipDaily();
std::vector<const DRVipPrivilegeLib*> GetAllVipPrivilege();
// Stores the row or null into the out value and tells whether there was one.
bool TryGetVipDaliyById(int id, const DRVipDaliy*& daily);
bool TryGetVipPrevilegeById(int id, const DRVipPrivilegeLib*& dRVipPrivilege);
// The Id of every privilege of that PrivilegeType, in file order.
std::vector<int> GetVipPrevilegeByType(int type);

} // namespace game::DataTableUtility
