#pragma once
// The one path by which rewards are granted outside battle: parses reward entries, opens random boxes
// by their draws, turns a hero the player already owns into its fragments and fragments of a
// star-capped hero into star dust, unlocks new heroes and adds everything else to the item store. Every
// grant returns the reward form's data: the rewards as drawn and as granted, entry for entry.
//
// A list is read whole (every item, hero and random-box row) before anything of it is granted, so a
// broken entry throws with nothing changed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/heroes/VORewardInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class DBRewardInfo;

class RewardUtility {
public:
    RewardUtility() = delete;

    using FormData = std::shared_ptr<CommonGetRewardFormData>;
    using Entry = std::vector<int>;
    using Entries = std::vector<std::vector<int>>;

    static constexpr int ItemKind = 1;
    static constexpr int RoleKind = 2;

    // ---- Granting ----
    static FormData ReceiveReward(const std::vector<VORewardInfo>& rewards, const std::string& method);
    // No form data for an empty list.
    static FormData ReceiveReward(const std::vector<DBRewardInfo>& rewards, const std::string& method);
    static FormData ReceiveReward(const DBRewardInfo& reward, const std::string& method);
    // A table's reward column: [item id, count] and [1, item id, count] are items (each granted twice,
    // the doubled copies first, when isDouble), [2, hero id, count] is a hero; other entries grant
    // nothing. The VIP bonus of vipPrivilegeType is added unless it is 0 or the reward is a video's.
    static FormData ReceiveReward(const Entries& rewards, const std::string& method, bool isDouble = false,
                                  int vipPrivilegeType = 0, bool video = false);
    // One item as it is (no box is opened): shown, converted and granted.
    static FormData ReceiveReward(const VOItemInfo& item, const std::string& method);
    // Items merged by id first (VIP shares apart), then each as one item (RewardConversion).
    static FormData ReceiveReward(const std::vector<VOItemInfo>& items, const std::string& method);
    // One typed entry; an entry of another kind grants nothing (no form data).
    static FormData ReceiveReward(const Entry& entry, const std::string& method);

    // The core grant: boxes opened, then every record converted, then granted.
    static FormData RewardConversion(const std::vector<VOUIItemInfo>& items, const std::string& method);
    static FormData RewardConversion(const std::vector<VORewardInfo>& rewards, const std::string& method);
    // One record: a box of count 0 (nothing drawn) throws.
    static FormData RewardConversion(const VOUIItemInfo& item, const std::string& method);
    static FormData RewardConversion(const VORewardInfo& reward, const std::string& method);
    static FormData RewardConversion(const std::vector<VONewRoleInfo>& roles, const std::string& method);
    static FormData RewardConversion(const VONewRoleInfo& role, const std::string& method);
    static FormData RewardConversion(const VOItemInfo& item, const std::string& method);
    static FormData RewardConversion(const std::vector<VOItemInfo>& items, const std::string& method);

    // ---- Parsing ----
    // A typed entry: an item for kind 1, a hero for kind 2, none for any other.
    static std::optional<VORewardInfo> ParseRewardSingle(const Entry& entry);
    // One slot per entry: 3-value entries parsed; any other entry leaves its slot empty (logged).
    static std::vector<std::optional<VORewardInfo>> ParseRewardInfo(const Entries& entries);
    // [item id, count] pairs.
    static std::vector<VOItemInfo> ParseRewardItemInfo(const Entries& pairs);
    // Item triples: id and count from positions 1 and 2.
    static std::vector<VOItemInfo> ParseItemInfo(const Entries& triples);
    // [1, item id, count] or [item id, count]; anything else throws "其他类型奖励 转换出错".
    static VOItemInfo ParseItemInfo(const Entry& entry);

    // ---- Weighted draws ----
    // [item id, minimum, maximum, weight]: the item with a count from minimum to maximum.
    static VOItemInfo ParseRecuitRewardSingle(const Entry& row);
    // An item row picked by weight, its count scaled by recruitFactor (truncated) unless that is 1.
    static VOUIItemInfo PropWeightReward(const Entries& rows, float recruitFactor);
    // A hero picked by weight from [hero id, weight] rows.
    static VOUIItemInfo RoleWeightReward(const Entries& rows);
    // One reward drawn from the random box boxId (its AdsReward row): a library picked by LibWeight,
    // then an item (special fragments of locked heroes left out) or a hero by the library's weights;
    // marked doubled when isDouble. Opens the menu's box and every random-box item granted. A missing
    // row throws the table's lookup error.
    static VOUIItemInfo GetRandomReward(bool isDouble, int boxId);

    // ---- Special fragments: heroes that only count once the player has unlocked them ----
    static bool IsSpecialRole(const VONewRoleInfo& role);
    static bool IsSpecialRoleFragment(int fragmentId);
    static bool IsSpecialWeaponFragment(int fragmentId);
    // The rows (first value a fragment id) without special fragments of locked heroes; all of them
    // when that would leave none.
    static Entries FilterRoleFragLib(const Entries& rows);
    static Entries FilterWeaponFragLib(const Entries& rows);
    // The item triples as records, without special fragments of locked heroes (may be empty).
    static std::vector<VOItemInfo> FilterFragLib(const Entries& rows);

    // ---- Merging and conversion ----
    // Plain records merged by id in order of first appearance, then the VIP shares unmerged.
    static std::vector<VOItemInfo> GetRewardListExceptDuplicate(std::vector<VOItemInfo> items);
    // The same on copies of the cells (the counts set with their shown counts).
    static std::vector<VOUIItemInfo> GetRewardListExceptDuplicate(const std::vector<VOUIItemInfo>& items);
    // Heroes first, then the items merged.
    static std::vector<VORewardInfo> GetRewardListExceptDuplicate(const std::vector<VORewardInfo>& rewards);

    static VOUIItemInfo VOItemInfoToVOUIItemInfo(const VOItemInfo& item);
    static std::vector<VOUIItemInfo> VOItemInfoToVOUIItemInfo(const std::vector<VOItemInfo>& items);
    // A hero cell: count 1, the hero's star plus 2 as quality, its class text as description.
    static VOUIItemInfo VORoleInfoToVOUIItemInfo(const VONewRoleInfo& role);
    // An item reward through the item cell, a hero reward through the hero cell; a reward carrying
    // neither gives an empty cell.
    static VOUIItemInfo VORewardInfoToVOUIItemInfo(const VORewardInfo& reward);
    static std::vector<VOUIItemInfo>
    VORewardInfoListToVOUIItemInfoList(const std::vector<VORewardInfo>& rewards);

    // The record as it is granted: an owned hero becomes its fragments (a new hero is unlocked here),
    // a fragment of a star-capped hero becomes star dust.
    static VOUIItemInfo ConversionVOUIItemInfoByVOUIItemInfo(const VOUIItemInfo& item,
                                                             const std::string& method);
    static VOUIItemInfo ConversionRoleByVOUIItemInfo(const VOUIItemInfo& item, const std::string& method);
    // A random box as its draws, one per unit of its count; any other record as it is.
    static std::vector<VOUIItemInfo> ParseRewardBox(const VOUIItemInfo& item);
    // Adds the records to the item store; heroes, chips and unopened boxes are shown only.
    static void ReceiveRewardCommon(const VOUIItemInfo& item, const std::string& method);
    static void ReceiveRewardCommon(const std::vector<VOUIItemInfo>& items, const std::string& method);
    // The address of the cell's icon: in "Icon_Role" for a hero, "Icon_Prop" otherwise.
    static std::string GetVOUIItemInfoIcon(const VOUIItemInfo& item);

    // Reads every row the records need (item, hero, random box) so that a broken one throws first; a
    // seller checks its rewards with it before it takes the price.
    static void CheckRecords(const std::vector<VOUIItemInfo>& items);

private:
    static FormData Grant(std::vector<VOUIItemInfo> drawn, std::vector<VOUIItemInfo> granted,
                          const std::string& method);
};

} // namespace game
