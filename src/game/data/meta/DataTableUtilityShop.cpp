/*
 * Answers queries on the shop-side tables through the row templates of DataTableUtility.h and
 * keeps no state of its own. Lookups by id use StrictRow or LenientRow, apart from GetDrVipById,
 * while queries on other columns scan with FirstRow or Rows. Found and NotEmpty turn a null or an
 * empty list into a throw; where neither wraps a scan, the miss goes back to the caller. Row
 * results are pointers or references to table rows, not copies. Several answers depend on file
 * order, because the first or last matching row decides, so reordering a table can change them.
 */
#include "game/data/meta/DataTableUtilityShop.h"

#include <algorithm>
#include <initializer_list>

namespace game::DataTableUtility {

namespace {

// Whether the entry starts with these values, compared in order up to the first that differs. An entry
// that ends before a value it would need is no match (rather than read past its end).
bool StartsWith(const ListInt& entry, std::initializer_list<int> values) {
    // Runs alongside values, so entry values past the compared ones are ignored: {101, 5} matches
    // [101, 5, 3] but neither [101] nor [101, 6].
    size_t at = 0;
    for (int value : values) {
        if (at >= entry.size() || entry[at] != value) return false;
        ++at;
    }
    return true;
}

// One matching entry is enough, and a gift with several matching entries is still listed once. A
// gift whose Condition is empty never matches, as any_of is false on an empty range.
std::vector<const DRGiftReward*> GiftsWithCondition(std::initializer_list<int> values) {
    return Rows<DRGiftReward>([&](const DRGiftReward& r) {
        const ListListInt& condition = r.Condition();
        return std::any_of(condition.begin(), condition.end(),
                           [&](const ListInt& entry) { return StartsWith(entry, values); });
    });
}

} // namespace

// ---- Recruitment and card pools ----

std::vector<const DRRecruitCard*> GetAllDRRecruitCard() {
    return Rows<DRRecruitCard>();
}

// The linear search keeps each group at its first appearance: rows with groups 2, 1, 2 give 2, 1.
// A set would lose that order.
std::vector<int> GetAllRecruitCardGroup() {
    std::vector<int> groups;
    for (const DRRecruitCard* row : GetAllDRRecruitCard())
        if (std::find(groups.begin(), groups.end(), row->RecruitGroup()) == groups.end())
            groups.push_back(row->RecruitGroup());
    return groups;
}

// This message has no slot for the id, so the row is fetched leniently and Found adds the fixed
// text.
const DRRecruitCard& GetDRRecruitCard(int id) {
    return Found(LenientRow<DRRecruitCard>(id), "招募卡池表.xlsx中找不到对应id的数据！");
}

// Both columns must match in the same row. The message is formatted before Found runs, so a
// successful call pays for it too.
const DRRecruitCard& GetDRRecruitCard(int recruitGroup, int recruitLevel) {
    return Found(FirstRow<DRRecruitCard>([&](const DRRecruitCard& r) {
                     return r.RecruitGroup() == recruitGroup && r.RecruitLevel() == recruitLevel;
                 }),
                 fw::Text::Format("招募卡池表.xlsx中找不到recruitGroup={0},recruitLevel={1}的数据！",
                                  recruitGroup, recruitLevel));
}

std::vector<const DRRecruitCard*> GetDRRecruitCardByGroup(int cardGroup) {
    return NotEmpty(
        Rows<DRRecruitCard>([&](const DRRecruitCard& r) { return r.RecruitGroup() == cardGroup; }),
        fw::Text::Format("招募卡池表.xlsx中找不到RecruitGroup={0}的数据！", cardGroup));
}

const DRRecruitLib& GetDRRecruitLib(int id) {
    return StrictRow<DRRecruitLib>(id, "招募库.xlsx中找不到id={0}的数据！");
}

const DRCardPool* FindDrCardPool(int group, int playerLevel) {
    // Every row of the group is visited; the last one the player's level reaches wins, so a group
    // authored out of order still takes the later row in the file.
    const DRCardPool* pool = nullptr;
    // With unlock levels 1, 10, 20 in file order, level 15 ends on the row for 10. With 1, 20, 10
    // and level 25, the row for 10 also wins, because the later row replaces the one for 20.
    for (const DRCardPool* row : Rows<DRCardPool>()) {
        if (row->CardRewardGroup() == group && row->CardRewardUnlock() <= playerLevel) pool = row;
    }
    return pool;
}

// Throws both when the group has no rows and when playerLevel is below every CardRewardUnlock in
// it; the message is the same for the two cases.
const DRCardPool& GetDrCardPool(int group, int playerLevel) {
    return Found(FindDrCardPool(group, playerLevel),
                 fw::Text::Format("卡池表.xlsx中{0}组卡池找不到玩家等级为{1}级的数据！", group, playerLevel));
}

// ---- Relics ----

std::vector<const DRRelicBoxLevelLib*> GetAllRelicBoxLevelLib() {
    return Rows<DRRelicBoxLevelLib>();
}

const DRRelicBoxLevelLib& GetRelicBoxLevelLibById(int id) {
    return StrictRow<DRRelicBoxLevelLib>(id, "遗物抽取等级奖励表.xlsx 中没有找到 ID= {0} 的数据! 请检查");
}

// A level without a row gives null here, unlike the lookup by id, so callers must test the result.
const DRRelicBoxLevelLib* GetRelicBoxLevelLibByLevel(int level) {
    return FirstRow<DRRelicBoxLevelLib>(
        [&](const DRRelicBoxLevelLib& r) { return r.RelicChestlevel() == level; });
}

std::vector<const DRRelicGridLib*> GetAllRelicGridLib() {
    return Rows<DRRelicGridLib>();
}

const DRRelicGridLib& GetRelicGridLibById(int id) {
    return StrictRow<DRRelicGridLib>(id, "遗物格子表.xlsx 中没有找到 ID= {0}的数据! 请检查");
}

std::vector<const DRRelicStarLevelLib*> GetAllDRRelicStarLevelLib() {
    return Rows<DRRelicStarLevelLib>();
}

const DRRelicStarLevelLib& GetDRRelicStarLevelLibById(int id) {
    return StrictRow<DRRelicStarLevelLib>(id, "遗物星级表.xlsx 中没有找到 ID= {0}的数据! 请检查");
}

const DRRelicTalentLib& GetRelicTalentLibById(int id) {
    return StrictRow<DRRelicTalentLib>(id, "遗物天赋库表.xlsx 中没有找到 ID= {0}的数据! 请检查");
}

std::vector<const DRRelicTalentLib*> GetRelicTalentLibByType(int type) {
    return NotEmpty(Rows<DRRelicTalentLib>([&](const DRRelicTalentLib& r) { return r.Talenttype() == type; }),
                    fw::Text::Format("遗物天赋库表.xlsx 中没有找到 type= {0}的数据! 请检查", type));
}

// back() needs a non-empty list, which GetRelicTalentLibByType ensures by throwing on none. The
// list is a temporary, but it holds only pointers, so the returned reference is to the table row
// and survives it. No level is compared: the rows of a type must stand in rising order for the
// last to be the highest.
const DRRelicTalentLib& GetHighestRelicTalentLibByType(int type) {
    return *GetRelicTalentLibByType(type).back();
}

// ---- Shop, gifts, battle pass, cards, vault and currency ----

std::vector<const DRRechargeLib*> GetAllDRRechargeLib() {
    return Rows<DRRechargeLib>();
}

const DRRechargeLib& GetDRRechargeLib(int id) {
    return Found(LenientRow<DRRechargeLib>(id), "充值表中没有商品：" + std::to_string(id));
}

// There is no NotEmpty here, so an unknown type gives an empty list instead of a throw.
std::vector<const DRRechargeLib*> GetDRRechargeLibByType(int type) {
    return Rows<DRRechargeLib>([&](const DRRechargeLib& r) { return r.RechargeType() == type; });
}

const DRAdsReward& GetDRAdsReward(int boxId) {
    return StrictRow<DRAdsReward>(boxId, "随机宝箱表.xlsx中找不到id={0}的数据！");
}

const DRGiftReward& GetDRGiftReward(int id) {
    return StrictRow<DRGiftReward>(id, "礼包表.xlsx中找不到id={0}的数据！");
}

std::vector<const DRGiftReward*> GetAllDRGiftReward() {
    return Rows<DRGiftReward>();
}

// Level is compared for equality, not as a minimum: level 10 does not match an entry [roleId, 5].
// This overload and the next read the same Condition column, and only the leading values tell
// their entries apart.
std::vector<const DRGiftReward*> GetDRGiftRewardForCondition(int roleId, int level) {
    return GiftsWithCondition({roleId, level});
}

// All three values must be present and equal, so an entry holding just [battleId, result] does not
// match.
std::vector<const DRGiftReward*> GetDRGiftRewardForCondition(int battleId, int result, int times) {
    return GiftsWithCondition({battleId, result, times});
}

std::vector<const DRBattlePass*> GetAllDRBattlePass() {
    return Rows<DRBattlePass>();
}

std::vector<const DRSuperCardGiftBagLib*> GetSuperCardGiftBagLibs() {
    return Rows<DRSuperCardGiftBagLib>();
}

// The result follows the table's order, not that of cardTypes, and repeated types add no
// duplicates. An empty cardTypes gives an empty list.
std::vector<const DRSuperCardGiftBagLib*> GetSuperCardGiftBagLibs(const std::vector<int>& cardTypes) {
    return Rows<DRSuperCardGiftBagLib>([&](const DRSuperCardGiftBagLib& r) {
        return std::find(cardTypes.begin(), cardTypes.end(), r.MonthlyType()) != cardTypes.end();
    });
}

const DRSuperCardGiftBagLib& GetSuperCardGiftBagLibById(int cardId) {
    return StrictRow<DRSuperCardGiftBagLib>(cardId, "周卡月卡表.xlsx 中没有找到 ID= {0} 的数据! 请检查");
}

// goodsId is matched against the RechargeId column, not the card's own id, which
// GetSuperCardGiftBagLibById takes.
const DRSuperCardGiftBagLib& GetSuperCardGiftBagLibByGoodsId(int goodsId) {
    return Found(FirstRow<DRSuperCardGiftBagLib>(
                     [&](const DRSuperCardGiftBagLib& r) { return r.RechargeId() == goodsId; }),
                 fw::Text::Format("周卡月卡表.xlsx 中没有找到 RechargeId= {0} 的数据! 请检查", goodsId));
}

std::vector<const DRVaultLib*> GetVaultLibs() {
    return Rows<DRVaultLib>();
}

const DRVaultLib& GetVaultLibById(int vaultId) {
    return StrictRow<DRVaultLib>(vaultId, "保险箱表.xlsx 中没有找到 ID= {0} 的数据! 请检查");
}

const DRVaultLib& GetVaultLibByGoodsId(int goodsId) {
    return Found(FirstRow<DRVaultLib>([&](const DRVaultLib& r) { return r.RechargeId() == goodsId; }),
                 fw::Text::Format("保险箱表.xlsx 中没有找到 RechargeId= {0} 的数据! 请检查", goodsId));
}

// The symbol is returned by value, so the caller owns its string. An empty result can mean either
// no such row or a row whose symbol is blank.
std::string GetSymbolByCurrencyCode(std::string_view code) {
    const DRCurrencySymbolLib* row =
        FirstRow<DRCurrencySymbolLib>([&](const DRCurrencySymbolLib& r) { return r.CurrencyCode() == code; });
    return row != nullptr ? row->CurrencySymbol() : std::string();
}

// Matches on CountryCode but still returns the row's CurrencySymbol, with the same empty result on
// a miss.
std::string GetSymbolByCountryCode(std::string_view code) {
    const DRCurrencySymbolLib* row =
        FirstRow<DRCurrencySymbolLib>([&](const DRCurrencySymbolLib& r) { return r.CountryCode() == code; });
    return row != nullptr ? row->CurrencySymbol() : std::string();
}

// ---- VIP ----

std::vector<const DRVip*> GetAllVip() {
    return Rows<DRVip>();
}

// Scans the Id column instead of asking for the row by key, so if an Id were repeated the first
// row in file order would be returned.
const DRVip* GetDrVipById(int id) {
    return FirstRow<DRVip>([&](const DRVip& r) { return r.Id() == id; });
}

std::vector<const DRVipDaliy*> GetAllVipDaily() {
    return Rows<DRVipDaliy>();
}

std::vector<const DRVipPrivilegeLib*> GetAllVipPrivilege() {
    return Rows<DRVipPrivilegeLib>();
}

// The out pointer is overwritten even on a miss, so a row the caller held in it before is lost.
bool TryGetVipDaliyById(int id, const DRVipDaliy*& daily) {
    daily = LenientRow<DRVipDaliy>(id);
    return daily != nullptr;
}

bool TryGetVipPrevilegeById(int id, const DRVipPrivilegeLib*& dRVipPrivilege) {
    dRVipPrivilege = LenientRow<DRVipPrivilegeLib>(id);
    return dRVipPrivilege != nullptr;
}

// Collects ids, not rows. A type without privileges gives an empty list and does not throw.
std::vector<int> GetVipPrevilegeByType(int type) {
    std::vector<int> ids;
    for (const DRVipPrivilegeLib* row : Rows<DRVipPrivilegeLib>()) {
        if (row->PrivilegeType() == type) ids.push_back(row->Id());
    }
    return ids;
}

} // namespace game::DataTableUtility
