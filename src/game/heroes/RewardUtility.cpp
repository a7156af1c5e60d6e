/*
 * Turns reward data of several shapes into display cells, opens random boxes, converts what the
 * player already owns and grants the result. The ReceiveReward overloads only normalise their
 * input; RewardConversion does the work and ends in Grant, which adds to the item store and builds
 * the form data. The type set on a cell steers each later step: whether it is opened, unlocked as
 * a hero, added to the store or only shown. Checks must come before conversion, because converting
 * a hero cell already unlocks the hero through NewRoleManager, while items reach ItemManager only
 * at the end. The weighted draws and fragment filters below feed the box opening.
 */
#include "game/heroes/RewardUtility.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/data/meta/LibWeight.h"
#include "game/database/DBRewardInfo.h"
#include "game/heroes/IVipRewards.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

namespace {

// Without a localization component the key itself comes back, so the caller still has a text to
// show.
std::string Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key) : key;
}

// These values steer the grant as well as the display: RewardBox makes ParseRewardBox open the
// cell, and Chip keeps it out of the item store, while ChipDebris is added like other items. Role
// is not produced here; hero cells get it in VORoleInfoToVOUIItemInfo.
UIItemTypeEnum UITypeOf(ItemTypeEnum itemType) {
    switch (itemType) {
    case ItemTypeEnum::ROLE_FRAG:
        return UIItemTypeEnum::RoleDebris;
    case ItemTypeEnum::WEAPON_FRAG:
        return UIItemTypeEnum::WeaponDebris;
    case ItemTypeEnum::RewardBox:
        return UIItemTypeEnum::RewardBox;
    case ItemTypeEnum::SelcetBox:
        return UIItemTypeEnum::SelectBox;
    case ItemTypeEnum::CHIP:
        return UIItemTypeEnum::Chip;
    case ItemTypeEnum::CHIP_DEBRIS:
        return UIItemTypeEnum::ChipDebris;
    default:
        return UIItemTypeEnum::OtherItem;
    }
}

// Returns a reference, so the static empty list gives the case without configuration something
// that outlives the call. No fragment counts as special then, and the filters keep every row that
// has an id.
const std::vector<int>& SpecialList(bool weapon) {
    static const std::vector<int> none;
    const GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    if (info == nullptr) return none;
    return weapon ? info->SPECIAL_WEAPON_FRAG_LIST : info->SPECIAL_ROLE_FRAG_LIST;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The owner of a special fragment counts once it is unlocked; a fragment without an owner never does.
bool RoleFragmentOwnerUnlocked(int fragmentId) {
    const DRNewRoleBase& owner = DataTableUtility::GetDRRoleBaseByFragIdNew(fragmentId);
    return NewRoleManager::Instance().IsRoleUnLock(owner.Id());
}

// The lookup gives a pointer, and a null owner reads as locked, so a special weapon fragment that
// nobody owns is filtered out.
bool WeaponFragmentOwnerUnlocked(int fragmentId) {
    const DRNewRoleBase* owner = DataTableUtility::GetDRRoleBaseByWeaponIdNew(fragmentId);
    return owner != nullptr && NewRoleManager::Instance().IsRoleUnLock(owner->Id());
}

// Drops a row only when its id is special and its owner is still locked; rows without values go
// too. With ids 11, 12 and 13, where 12 is special and locked, the rows of 11 and 13 stay in their
// order.
RewardUtility::Entries FilterLib(const RewardUtility::Entries& rows, bool weapon) {
    RewardUtility::Entries kept;
    for (const std::vector<int>& row : rows) {
        if (row.empty()) continue;
        const int id = row[0];
        const bool special = Contains(SpecialList(weapon), id);
        if (!special || (weapon ? WeaponFragmentOwnerUnlocked(id) : RoleFragmentOwnerUnlocked(id)))
            kept.push_back(row);
    }
    // Falling back to the full list keeps the draw possible, since PropWeightReward throws on an
    // empty one. The fallback is the input unchanged, including any rows without values.
    return kept.empty() ? rows : kept;
}

// Gives exactly one weight per row, so an index drawn from the weights is also the index of the
// row. A row too short to hold the column, or with a negative weight, gets 0 instead of being
// skipped, which would shift the rows after it.
std::vector<int> WeightsAt(const RewardUtility::Entries& rows, size_t index) {
    std::vector<int> weights;
    for (const std::vector<int>& row : rows)
        weights.push_back(row.size() > index ? std::max(row[index], 0) : 0);
    return weights;
}

// Adds in 64 bits and clamps to the int range, so merging large counts cannot overflow: INT_MAX
// plus 1 stays INT_MAX.
int AddCounts(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

// Plain records merged by id in order of first appearance, the first taking the later counts; then the
// VIP shares unmerged, in the order given.
template <class Record, class IdOf, class Merge, class First>
std::vector<Record> MergeDuplicates(const std::vector<Record>& items, IdOf idOf, Merge merge, First first) {
    // Traced with A x2, B x1, a VIP share A x3 and A x4: the last A joins the first, so the result
    // is A x6, B x1, then the VIP A x3.
    std::vector<Record> merged;
    std::vector<Record> vip;
    for (const Record& item : items) {
        if (item.IsVip) {
            vip.push_back(item);
            continue;
        }
        // A linear search rather than a map keeps the order of first appearance; the cost grows
        // with the square of the number of distinct ids.
        auto found = std::find_if(merged.begin(), merged.end(),
                                  [&](const Record& m) { return idOf(m) == idOf(item); });
        if (found != merged.end())
            merge(*found, item);
        else
            merged.push_back(first(item));
    }
    merged.insert(merged.end(), vip.begin(), vip.end());
    return merged;
}

} // namespace

// ---- Granting ----

RewardUtility::FormData RewardUtility::ReceiveReward(const std::vector<VORewardInfo>& rewards,
                                                     const std::string& method) {
    return RewardConversion(rewards, method);
}

RewardUtility::FormData RewardUtility::ReceiveReward(const std::vector<DBRewardInfo>& rewards,
                                                     const std::string& method) {
    // An empty list gives null here, whereas the overload taking VORewardInfo records returns form
    // data with empty lists. Callers of this one must test the result.
    if (rewards.empty()) return nullptr;
    std::vector<VORewardInfo> list;
    for (const DBRewardInfo& record : rewards)
        list.emplace_back(record);
    return RewardConversion(list, method);
}

// Takes the single-record path, so a random box with a count of 0 throws instead of giving an
// empty form.
RewardUtility::FormData RewardUtility::ReceiveReward(const DBRewardInfo& reward, const std::string& method) {
    return RewardConversion(VORewardInfo(reward), method);
}

RewardUtility::FormData RewardUtility::ReceiveReward(const Entries& rewards, const std::string& method,
                                                     bool isDouble, int vipPrivilegeType, bool video) {
    std::vector<VORewardInfo> list;
    // Accepts both item forms: [1001, 5] and [1, 1001, 5] each give item 1001 with count 5. Hero
    // entries and other lengths give nothing and are sorted out by the caller's loop.
    auto itemOf = [](const std::vector<int>& entry) -> std::optional<std::pair<int, int>> {
        if (entry.size() == 2) return std::pair{entry[0], entry[1]};
        if (entry.size() == 3 && entry[0] == ItemKind) return std::pair{entry[1], entry[2]};
        return std::nullopt;
    };
    // The doubled copies come first, so the form lists them before the plain ones.
    if (isDouble) {
        // Only items are doubled. With isDouble, [[1001, 5], [2, 7, 1]] becomes a doubled 1001 x5,
        // a plain 1001 x5 and hero 7 once.
        for (const std::vector<int>& entry : rewards) {
            if (auto item = itemOf(entry)) {
                // The two flags are VIP share first, then doubled. Both are bool, so swapping them
                // would still compile.
                VORewardInfo reward(VOItemInfo(item->first, item->second, false, true));
                reward.IsDouble = true;
                list.push_back(std::move(reward));
            }
        }
    }
    // The third value of a hero entry is not read: [2, 7, 3] adds hero 7 once.
    for (const std::vector<int>& entry : rewards) {
        if (auto item = itemOf(entry))
            list.emplace_back(VOItemInfo(item->first, item->second));
        else if (entry.size() == 3 && entry[0] == RoleKind)
            list.emplace_back(VONewRoleInfo(entry[1]));
    }
    // Runs after the list is complete, so the bonus provider is handed the doubled copies as well
    // as the plain rewards. Without a current provider the rewards go on with no bonus.
    if (vipPrivilegeType != 0 && !video)
        if (const IVipRewards* vip = IVipRewards::Current()) vip->VipBonus_Reward(list, vipPrivilegeType);
    return RewardConversion(list, method);
}

// Resolves to the VOItemInfo overload, which leaves a random box closed. The same item wrapped in
// a VORewardInfo would be opened.
RewardUtility::FormData RewardUtility::ReceiveReward(const VOItemInfo& item, const std::string& method) {
    return RewardConversion(item, method);
}

RewardUtility::FormData RewardUtility::ReceiveReward(const std::vector<VOItemInfo>& items,
                                                     const std::string& method) {
    return RewardConversion(items, method);
}

RewardUtility::FormData RewardUtility::ReceiveReward(const Entry& entry, const std::string& method) {
    // Needs the kind in front: a bare [item id, count] pair, accepted by the overload for whole
    // columns, is refused here with a warning and null.
    std::optional<VORewardInfo> reward = ParseRewardSingle(entry);
    if (!reward) {
        fw::Log::Warning("奖励条目[{0}]不是道具或角色，未发放。", fw::Text::Join(",", entry));
        return nullptr;
    }
    // Wrapped in a list on purpose of the overload choice: a box with count 0 then ends as form
    // data with empty lists, where the single-record overload throws.
    return RewardConversion(std::vector<VORewardInfo>{*reward}, method);
}

RewardUtility::FormData RewardUtility::Grant(std::vector<VOUIItemInfo> drawn,
                                             std::vector<VOUIItemInfo> granted, const std::string& method) {
    // Must run before the move below, which empties the granted list. Conversion is already done
    // at this point, so heroes in the list are unlocked and only items remain to be added.
    ReceiveRewardCommon(granted, method);
    auto data = std::make_shared<CommonGetRewardFormData>();
    data->OriginUIItemInfos = std::move(drawn);
    data->NewUIItemInfos = std::move(granted);
    return data;
}

// The rows looked up are discarded; the calls are made for the exception a broken record raises.
// Nothing is changed here, so it can run more than once on the same records.
void RewardUtility::CheckRecords(const std::vector<VOUIItemInfo>& items) {
    for (const VOUIItemInfo& item : items) {
        if (item.Type == UIItemTypeEnum::Role) {
            // The fragment item is checked even for a hero not yet owned, because a second copy in
            // the same list will need it.
            DataTableUtility::GetDRItem(DataTableUtility::GetDRRoleBaseNew(item.ID).RoleFragment());
        } else if (item.Type == UIItemTypeEnum::RewardBox) {
            if (item.RandomBoxId == 0) {
                throw std::runtime_error(fw::Text::Format(
                    "道具:{0}类型为随机宝箱，但是配置表中没有配置对应的随机宝箱ID!", item.ID));
            }
            DataTableUtility::GetDRAdsReward(item.RandomBoxId);
        } else {
            DataTableUtility::GetDRItem(item.ID);
        }
    }
}

// Three passes in a fixed order: check, open and check again, then convert. Opening boxes only
// draws and changes nothing the player owns, so an exception up to the second check leaves heroes
// and items untouched.
RewardUtility::FormData RewardUtility::RewardConversion(const std::vector<VOUIItemInfo>& items,
                                                        const std::string& method) {
    CheckRecords(items);
    std::vector<VOUIItemInfo> drawn;
    for (const VOUIItemInfo& item : items) {
        std::vector<VOUIItemInfo> opened = ParseRewardBox(item);
        drawn.insert(drawn.end(), opened.begin(), opened.end());
    }
    // The first check saw a box only as a box; what was drawn from it is known only now and has to
    // be checked before a hero among it can be unlocked.
    CheckRecords(drawn);
    // Heroes are unlocked as their records convert: a second copy of one hero later in the same list is
    // already owned and arrives as fragments.
    std::vector<VOUIItemInfo> granted;
    for (const VOUIItemInfo& record : drawn)
        granted.push_back(ConversionVOUIItemInfoByVOUIItemInfo(record, method));
    return Grant(std::move(drawn), std::move(granted), method);
}

// A reward carrying neither item nor hero is logged and left out, and the others are still
// granted. Without this test it would become an empty cell and go on to CheckRecords.
RewardUtility::FormData RewardUtility::RewardConversion(const std::vector<VORewardInfo>& rewards,
                                                        const std::string& method) {
    std::vector<VOUIItemInfo> cells;
    for (const VORewardInfo& reward : rewards) {
        if (!reward.ItemInfo && !reward.RoleInfo) {
            fw::Log::Warning("奖励类型{0}既不是道具也不是角色，未发放。", reward.RewardType);
            continue;
        }
        cells.push_back(VORewardInfoToVOUIItemInfo(reward));
    }
    return RewardConversion(cells, method);
}

RewardUtility::FormData RewardUtility::RewardConversion(const VOUIItemInfo& item, const std::string& method) {
    CheckRecords({item});
    std::vector<VOUIItemInfo> opened = ParseRewardBox(item);
    // Nothing is drawn when a box has a count of 0 or less. Throwing here also protects the access
    // to the first element below.
    if (opened.empty()) throw std::runtime_error("宝箱道具奖励解析错误");
    // Several draws go through the list overload, which checks them all before converting the
    // first. Cells that are not boxes pass ParseRewardBox unchanged, so they are not drawn a
    // second time.
    if (opened.size() > 1) return RewardConversion(opened, method);
    CheckRecords(opened);
    VOUIItemInfo granted = ConversionVOUIItemInfoByVOUIItemInfo(opened[0], method);
    return Grant(std::move(opened), {std::move(granted)}, method);
}

RewardUtility::FormData RewardUtility::RewardConversion(const VORewardInfo& reward,
                                                        const std::string& method) {
    // Unlike the list overload, which skips such a reward and still returns form data, this one
    // returns null.
    if (!reward.ItemInfo && !reward.RoleInfo) {
        fw::Log::Warning("奖励类型{0}既不是道具也不是角色，未发放。", reward.RewardType);
        return nullptr;
    }
    return RewardConversion(VORewardInfoToVOUIItemInfo(reward), method);
}

// Hero cells are never boxes, so the opening step is left out. A new hero stays a hero cell, which
// Grant does not add to the store; an owned one has become an item cell, which it does add.
RewardUtility::FormData RewardUtility::RewardConversion(const std::vector<VONewRoleInfo>& roles,
                                                        const std::string& method) {
    std::vector<VOUIItemInfo> drawn;
    for (const VONewRoleInfo& role : roles)
        drawn.push_back(VORoleInfoToVOUIItemInfo(role));
    CheckRecords(drawn);
    std::vector<VOUIItemInfo> granted;
    for (const VOUIItemInfo& cell : drawn)
        granted.push_back(ConversionRoleByVOUIItemInfo(cell, method));
    return Grant(std::move(drawn), std::move(granted), method);
}

RewardUtility::FormData RewardUtility::RewardConversion(const VONewRoleInfo& role,
                                                        const std::string& method) {
    return RewardConversion(std::vector<VONewRoleInfo>{role}, method);
}

RewardUtility::FormData RewardUtility::RewardConversion(const VOItemInfo& item, const std::string& method) {
    return RewardConversion(std::vector<VOItemInfo>{item}, method);
}

RewardUtility::FormData RewardUtility::RewardConversion(const std::vector<VOItemInfo>& items,
                                                        const std::string& method) {
    // Handed over as records, nothing is opened: a random box or a chip is shown but not added.
    std::vector<VOUIItemInfo> drawn;
    std::vector<VOUIItemInfo> granted;
    // Merging comes first, so 1001 x2 and 1001 x3 are converted and shown as one 1001 x5. Each
    // merged item then adds one entry to both lists, keeping the drawn and the granted form at the
    // same index.
    for (const VOItemInfo& item : GetRewardListExceptDuplicate(items)) {
        drawn.push_back(VOItemInfoToVOUIItemInfo(item));
        granted.push_back(VOItemInfoToVOUIItemInfo(ItemManager::Instance().GetTransformItemInfo(item)));
    }
    return Grant(std::move(drawn), std::move(granted), method);
}

// ---- Parsing ----

std::optional<VORewardInfo> RewardUtility::ParseRewardSingle(const Entry& entry) {
    // The length is tested before any value is read, so an empty entry is refused rather than read
    // out of range. A hero's count is ignored: [2, 7, 3] is hero 7 once.
    if (entry.size() != 3) return std::nullopt;
    if (entry[0] == ItemKind) return VORewardInfo(VOItemInfo(entry[1], entry[2]));
    if (entry[0] == RoleKind) return VORewardInfo(VONewRoleInfo(entry[1]));
    return std::nullopt;
}

// An unreadable entry keeps an empty slot instead of being skipped, so slot i still belongs to
// entry i. Callers must test each slot before using it.
std::vector<std::optional<VORewardInfo>> RewardUtility::ParseRewardInfo(const Entries& entries) {
    std::vector<std::optional<VORewardInfo>> slots;
    for (const std::vector<int>& entry : entries) {
        slots.push_back(ParseRewardSingle(entry));
        if (!slots.back()) {
            fw::Log::Warning("奖励条目[{0}]不是[类型,id,数量]的道具或角色，此位置为空。",
                             fw::Text::Join(",", entry));
        }
    }
    return slots;
}

// Values after the second are ignored, but one pair that is too short throws and the whole list is
// lost.
std::vector<VOItemInfo> RewardUtility::ParseRewardItemInfo(const Entries& pairs) {
    std::vector<VOItemInfo> items;
    for (const std::vector<int>& pair : pairs) {
        if (pair.size() < 2) throw std::runtime_error("其他类型奖励 转换出错");
        items.emplace_back(pair[0], pair[1]);
    }
    return items;
}

// The kind in the first position is not looked at, so the caller must pass item triples only; a
// hero triple would be read as an item with the hero's id.
std::vector<VOItemInfo> RewardUtility::ParseItemInfo(const Entries& triples) {
    std::vector<VOItemInfo> items;
    for (const std::vector<int>& triple : triples) {
        if (triple.size() < 3) throw std::runtime_error("其他类型奖励 转换出错");
        items.emplace_back(triple[1], triple[2]);
    }
    return items;
}

// The length decides the form: three values need kind 1 in front, two are read as id and count. A
// hero entry such as [2, 7, 1] throws.
VOItemInfo RewardUtility::ParseItemInfo(const Entry& entry) {
    if (entry.size() == 3 && entry[0] == ItemKind) return VOItemInfo(entry[1], entry[2]);
    if (entry.size() == 2) return VOItemInfo(entry[0], entry[1]);
    throw std::runtime_error("其他类型奖励 转换出错");
}

// ---- Weighted draws ----

VOItemInfo RewardUtility::ParseRecuitRewardSingle(const Entry& row) {
    if (row.size() < 3) throw std::runtime_error("其他类型奖励 转换出错");
    // A maximum below the minimum is raised to it, so the range is never reversed: [1001, 5, 3,
    // 10] asks for a number from 5 to 5. The weight plays no part here; the row has already been
    // picked.
    return VOItemInfo(row[0], CommonUtility::GetMathRandomLR(row[1], std::max(row[1], row[2])));
}

VOUIItemInfo RewardUtility::PropWeightReward(const Entries& rows, float recruitFactor) {
    if (rows.empty()) throw std::runtime_error("道具奖励库为空，无法抽取");
    // The caller's rows and the weights have the same length and order, so the index applies to
    // both. The empty list was refused above because it has no row to return.
    const int index = CommonUtility::GetRandomIndexByWeight(WeightsAt(rows, LibWeight::ItemWeightIndex));
    VOItemInfo item = ParseRecuitRewardSingle(rows[static_cast<size_t>(index)]);
    // A factor of exactly 1 leaves the count untouched; 1.5 turns 7 into 10, the fraction being
    // dropped.
    if (recruitFactor != 1.f) item.Num = LibWeight::ScaleCount(item.Num, recruitFactor);
    return VOItemInfoToVOUIItemInfo(item);
}

VOUIItemInfo RewardUtility::RoleWeightReward(const Entries& rows) {
    if (rows.empty()) throw std::runtime_error("角色奖励库为空，无法抽取");
    const int index = CommonUtility::GetRandomIndexByWeight(WeightsAt(rows, LibWeight::HeroWeightIndex));
    const std::vector<int>& row = rows[static_cast<size_t>(index)];
    // WeightsAt gives a row without values the weight 0 rather than removing it, so the row is
    // tested before its first value is read.
    if (row.empty()) throw std::runtime_error("角色奖励库的条目为空，无法抽取");
    return VORoleInfoToVOUIItemInfo(VONewRoleInfo(row[0]));
}

// ---- Special fragments ----

bool RewardUtility::IsSpecialRole(const VONewRoleInfo& role) {
    return IsSpecialRoleFragment(role.RoleFragment);
}

bool RewardUtility::IsSpecialRoleFragment(int fragmentId) {
    return Contains(SpecialList(false), fragmentId);
}

bool RewardUtility::IsSpecialWeaponFragment(int fragmentId) {
    return Contains(SpecialList(true), fragmentId);
}

RewardUtility::Entries RewardUtility::FilterRoleFragLib(const Entries& rows) {
    return FilterLib(rows, false);
}

RewardUtility::Entries RewardUtility::FilterWeaponFragLib(const Entries& rows) {
    return FilterLib(rows, true);
}

// Unlike the two filters above, the rows are triples with the id in the second position, and one
// list may mix both fragment kinds; the item's own type decides which special list applies. There
// is no fallback to the full list, so callers must cope with an empty result.
std::vector<VOItemInfo> RewardUtility::FilterFragLib(const Entries& rows) {
    std::vector<VOItemInfo> kept;
    for (VOItemInfo& item : ParseItemInfo(rows)) {
        if (item.ItemType == ItemTypeEnum::WEAPON_FRAG && IsSpecialWeaponFragment(item.Id) &&
            !WeaponFragmentOwnerUnlocked(item.Id))
            continue;
        if (item.ItemType == ItemTypeEnum::ROLE_FRAG && IsSpecialRoleFragment(item.Id) &&
            !RoleFragmentOwnerUnlocked(item.Id))
            continue;
        kept.push_back(std::move(item));
    }
    return kept;
}

// ---- Merging and conversion ----

std::vector<VOItemInfo> RewardUtility::GetRewardListExceptDuplicate(std::vector<VOItemInfo> items) {
    // Only the count of a later record is taken over. Its other fields are dropped, and those of
    // the first record with that id stand for the merged one.
    return MergeDuplicates(
        items, [](const VOItemInfo& item) { return item.Id; },
        [](VOItemInfo& first, const VOItemInfo& later) { first.Num = AddCounts(first.Num, later.Num); },
        [](const VOItemInfo& item) { return item; });
}

std::vector<VOUIItemInfo>
RewardUtility::GetRewardListExceptDuplicate(const std::vector<VOUIItemInfo>& items) {
    // The merged cells are copies; the cells given are left as they are.
    return MergeDuplicates(
        items, [](const VOUIItemInfo& item) { return item.ID; },
        [](VOUIItemInfo& first, const VOUIItemInfo& later) {
            first.SetNumber(AddCounts(first.Number(), later.Number()));
        },
        [](const VOUIItemInfo& item) { return VOUIItemInfo::CopyOf(item); });
}

std::vector<VORewardInfo>
RewardUtility::GetRewardListExceptDuplicate(const std::vector<VORewardInfo>& rewards) {
    std::vector<VORewardInfo> result;
    std::vector<VOItemInfo> items;
    for (const VORewardInfo& reward : rewards) {
        // Heroes are passed on unmerged, since each copy matters: the first may unlock the hero
        // and the next turn into fragments. Hero 7, A x2, hero 7, A x3 gives hero 7 twice, then A
        // x5. A reward of another type without an item is dropped.
        if (reward.RewardType == VORewardInfo::RoleReward)
            result.push_back(reward);
        else if (reward.ItemInfo)
            items.push_back(*reward.ItemInfo);
    }
    for (const VOItemInfo& item : GetRewardListExceptDuplicate(std::move(items)))
        result.emplace_back(item);
    return result;
}

VOUIItemInfo RewardUtility::VOItemInfoToVOUIItemInfo(const VOItemInfo& item) {
    return VOUIItemInfo(item.Id, item.Icon, UITypeOf(item.ItemType), item.StoreHouseSort, item.Name,
                        item.Desc, item.Num, item.ItemQuality, item.IsDouble, item.RandomBoxId, item.IsVip);
}

std::vector<VOUIItemInfo> RewardUtility::VOItemInfoToVOUIItemInfo(const std::vector<VOItemInfo>& items) {
    std::vector<VOUIItemInfo> cells;
    for (const VOItemInfo& item : items)
        cells.push_back(VOItemInfoToVOUIItemInfo(item));
    return cells;
}

// The cell's ID is a hero id here and an item id in the other cells, so code reading it must look
// at Type first, as CheckRecords and the conversion do.
VOUIItemInfo RewardUtility::VORoleInfoToVOUIItemInfo(const VONewRoleInfo& role) {
    // The hero's class text stands as its description (there is no other hero description).
    return VOUIItemInfo(role.RoleId, role.RoleIcon, UIItemTypeEnum::Role, 0, role.RoleName,
                        Localized("text_career_role_" + std::to_string(role.RoleId)), 1, role.RoleStar, false,
                        0, false);
}

// A reward marked as an item but carrying none falls through to its hero, if it has one. The empty
// cell at the end is for display callers; the RewardConversion overloads sort such rewards out
// beforehand.
VOUIItemInfo RewardUtility::VORewardInfoToVOUIItemInfo(const VORewardInfo& reward) {
    if (reward.RewardType == VORewardInfo::ItemReward && reward.ItemInfo)
        return VOItemInfoToVOUIItemInfo(*reward.ItemInfo);
    if (reward.RoleInfo) return VORoleInfoToVOUIItemInfo(*reward.RoleInfo);
    return VOUIItemInfo();
}

// Rewards without content still give an empty cell, so cell i matches reward i.
std::vector<VOUIItemInfo>
RewardUtility::VORewardInfoListToVOUIItemInfoList(const std::vector<VORewardInfo>& rewards) {
    std::vector<VOUIItemInfo> cells;
    for (const VORewardInfo& reward : rewards)
        cells.push_back(VORewardInfoToVOUIItemInfo(reward));
    return cells;
}

// Changes the player's state as well as returning a cell: a hero not yet owned is unlocked on the
// spot. Calling it twice for one hero therefore gives the hero first and fragments the second
// time.
VOUIItemInfo RewardUtility::ConversionRoleByVOUIItemInfo(const VOUIItemInfo& item,
                                                         const std::string& method) {
    NewRoleManager& roles = NewRoleManager::Instance();
    if (!roles.IsRoleUnLock(item.ID)) {
        roles.RewardRoleUnlock(item.ID, method);
        // The cell keeps its Role type, which is how ReceiveRewardCommon knows not to add the hero
        // id to the item store.
        return item;
    }
    // A copy of an owned hero arrives as its fragments (star dust when the hero is star-capped).
    const DRNewRoleBase& row = DataTableUtility::GetDRRoleBaseNew(item.ID);
    // The count comes from the hero's row, not from the cell: with RoleTransformPiece at 30, a
    // duplicate is worth 30 fragments.
    VOItemInfo fragments(row.RoleFragment(), row.RoleTransformPiece());
    return VOItemInfoToVOUIItemInfo(ItemManager::Instance().GetTransformItemInfo(fragments));
}

VOUIItemInfo RewardUtility::ConversionVOUIItemInfoByVOUIItemInfo(const VOUIItemInfo& item,
                                                                 const std::string& method) {
    if (item.Type == UIItemTypeEnum::Role) return ConversionRoleByVOUIItemInfo(item, method);
    // The VIP and doubled marks are handed to the new record so that the granted cell can still
    // show them.
    const VOItemInfo record(item.ID, item.Number(), item.IsVip, item.IsDouble());
    return VOItemInfoToVOUIItemInfo(ItemManager::Instance().GetTransformItemInfo(record));
}

// A count of 3 makes three separate draws, which may repeat and are not merged; a count of 0 or
// less gives an empty list. Only drawing happens here, no granting, so the caller can still check
// the result.
std::vector<VOUIItemInfo> RewardUtility::ParseRewardBox(const VOUIItemInfo& item) {
    if (item.Type != UIItemTypeEnum::RewardBox) return {item};
    if (item.RandomBoxId == 0) {
        throw std::runtime_error(
            fw::Text::Format("道具:{0}类型为随机宝箱，但是配置表中没有配置对应的随机宝箱ID!", item.ID));
    }
    std::vector<VOUIItemInfo> drawn;
    for (int i = 0; i < item.Number(); ++i)
        drawn.push_back(GetRandomReward(item.IsDouble(), item.RandomBoxId));
    return drawn;
}

// Expects cells that have been converted. Heroes are skipped because conversion has unlocked them
// already; an owned hero arrives here as a fragment item and is added.
void RewardUtility::ReceiveRewardCommon(const VOUIItemInfo& item, const std::string& method) {
    if (item.Type == UIItemTypeEnum::Role || item.Type == UIItemTypeEnum::Chip ||
        item.Type == UIItemTypeEnum::RewardBox)
        return;
    ItemManager::Instance().AddItem(item.ID, item.Number(), method);
}

void RewardUtility::ReceiveRewardCommon(const std::vector<VOUIItemInfo>& items, const std::string& method) {
    for (const VOUIItemInfo& item : items)
        ReceiveRewardCommon(item, method);
}

std::string RewardUtility::GetVOUIItemInfoIcon(const VOUIItemInfo& item) {
    // Cells keep their icon as the address in its package already ("Icon_Role" for a hero, "Icon_Prop"
    // for an item), filled where the cell is made.
    return item.Icon;
}

VOUIItemInfo RewardUtility::GetRandomReward(bool isDouble, int boxId) {
    const DRAdsReward& row = DataTableUtility::GetDRAdsReward(boxId);
    // Two draws follow each other: this one picks the library, and the one in the switch picks a
    // row inside it by that row's own weight.
    const int index = CommonUtility::GetRandomIndexByWeight(row.LibWeight());
    const ListListInt* library = LibWeight::Library(row, index);
    if (library == nullptr) {
        // The content check keeps LibWeight at eight weights; a longer list has nothing to draw here.
        throw std::runtime_error(fw::Text::Format(
            "随机宝箱表.xlsx中id={0}的LibWeight选中了第{1}个奖励库，但只有8个！", boxId, index));
    }
    VOUIItemInfo reward;
    // The library's position decides how its rows are read: hero libraries hold a hero id and a
    // weight, the others item rows with a count range. The two fragment libraries are filtered
    // first, and as the filters never empty a filled list, a fragment draw still has rows to pick
    // from.
    switch (static_cast<LibPosition>(index)) {
    case LibPosition::RoleCardLib:
        reward = PropWeightReward(FilterRoleFragLib(*library), 1.f);
        break;
    case LibPosition::EquipCardLib:
        reward = PropWeightReward(FilterWeaponFragLib(*library), 1.f);
        break;
    case LibPosition::Role1Lib:
    case LibPosition::Role2Lib:
    case LibPosition::Role3Lib:
        reward = RoleWeightReward(*library);
        break;
    default:
        reward = PropWeightReward(*library, 1.f);
        break;
    }
    // Only marks the cell; the count is not multiplied here.
    if (isDouble) reward.PropSituation = VOUIItemInfo::DoubledSituation;
    return reward;
}

} // namespace game
