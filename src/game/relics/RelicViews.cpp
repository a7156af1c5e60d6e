/*
 * Builds the relic forms' records by copying from saved records and table rows, so a form can keep
 * or change its copy without touching the player's data. A table row becomes a relic item, which
 * the grid, wear, property and level-up records then embed. The wear record goes from grids to
 * worn relics to talent counts, and the level-up record starts from a finished property record and
 * adds the next row. The box record also reads the keys currently held from ItemManager.
 */
#include "game/relics/RelicViews.h"

#include <algorithm>

#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/heroes/ItemManager.h"
#include "game/relics/RelicManager.h"

namespace game {

namespace {

// A property entry's value as the forms show it: thousandths shown as a percentage.
float ShownValue(int value) {
    // Dividing by a float keeps the tenth: 125 is shown as 12.5.
    return static_cast<float>(value) / 10.f;
}

void ShownProperties(const DRRelicStarLevelLib& row, std::vector<int>& keys, std::vector<float>& values) {
    for (const ListInt& entry : row.RelicProperties()) {
        // A short entry is skipped before either push, so keys and values stay the same length and
        // share an index.
        if (entry.size() < 2) continue;
        keys.push_back(entry[0]);
        values.push_back(ShownValue(entry[1]));
    }
}

} // namespace

VORelicItemInfo::VORelicItemInfo(const DRRelicStarLevelLib& row)
    : Id(row.Id()), RelicType(row.RelicType()), Quality(row.RelicQuality()), RoleId(row.RelicRole()),
      Star(row.RelicStar()) {
    // The hero is pushed even when its id is 0, so talents start at index 1; VORelicWearInfo
    // relies on that position.
    RoleAndTalentId.push_back(RoleId);
    for (const int talent : row.Relicctalent())
        if (talent != 0) RoleAndTalentId.push_back(talent);
}

VORelicItemInfo::VORelicItemInfo(int relicId)
    : VORelicItemInfo(DataTableUtility::GetDRRelicStarLevelLibById(relicId)) {}

VORelicGridInfo::VORelicGridInfo(const DBRelicGridInfo& grid) : GridId(grid.Id), GridStatus(grid.Status) {
    // An open grid without a relic matches neither branch and keeps price and level 0 and no
    // relic.
    if (grid.Status == DBRelicGridInfo::StatusLocked) {
        const DRRelicGridLib& row = DataTableUtility::GetRelicGridLibById(grid.Id);
        UnlockLevel = row.UnlockLevel();
        UnlockDiamond = row.UnlockDiamond();
    } else if (grid.Status == DBRelicGridInfo::StatusWorn) {
        RelicInfo = VORelicItemInfo(grid.RelicId);
    }
}

VORelicWearInfo::VORelicWearInfo(const DBList<DBRef<DBRelicGridInfo>>& grids) {
    for (const DBRef<DBRelicGridInfo>& grid : grids)
        if (grid != nullptr) GridList.emplace_back(*grid);
    for (const VORelicGridInfo& grid : GridList) {
        if (!grid.RelicInfo) continue;
        const std::vector<int>& carried = grid.RelicInfo->RoleAndTalentId;
        // Starts at 1 to pass over the hero id. Relics carrying {40001} and {40001, 40002} give
        // 40001 a count of 2 and 40002 a count of 1; a relic listing a talent twice counts twice.
        for (size_t i = 1; i < carried.size(); ++i) {
            const int type = carried[i];
            auto known =
                std::find_if(AllRelicTalent.begin(), AllRelicTalent.end(),
                             [type](const VORelicTalentItemInfo& t) { return t.RelicTalenType == type; });
            if (known != AllRelicTalent.end())
                known->AddNumber();
            else
                AllRelicTalent.emplace_back(
                    type, 1, DataTableUtility::GetHighestRelicTalentLibByType(type).Talentunlocked());
        }
    }
}

VORelicPropertyInfo::VORelicPropertyInfo(const DRRelicStarLevelLib& row, VORelicItemInfo relic)
    : RelicItem(std::move(relic)), CombatPower(row.Reliccombatpower()),
      LevelUpConsume(row.RelicRisingstar()) {
    ShownProperties(row, PropertyKey, PropertyValue);
}

VORelicRoleInfo::VORelicRoleInfo(const DBNewRoleInfo& role)
    : RoleId(role.roleId), RoleProfession(DataTableUtility::GetDRRoleBaseNew(role.roleId).RoleProfession()),
      RoleLevel(role.roleLevel), RoleStar(role.roleStar) {}

VORelicTalentPopupInfo::VORelicTalentPopupInfo(const std::vector<const DRRelicTalentLib*>& rows, int count) {
    // Takes the type from the first row, so the rows must all be of one type; with no rows the
    // type stays 0 and the list empty.
    if (!rows.empty()) RelicTalentType = rows.front()->Talenttype();
    for (const DRRelicTalentLib* row : rows) {
        // Numeric type 1 is scaled like a property, 150 becoming 15; other types show the raw
        // value.
        const float addition = row->TalentNumericType() == 1 ? ShownValue(row->Talentvalue())
                                                             : static_cast<float>(row->Talentvalue());
        AdditionList.emplace_back(row->Talentunlocked(), addition, count >= row->Talentunlocked());
    }
}

VORelicLevelUpInfo::VORelicLevelUpInfo(const VORelicPropertyInfo& current, int haveNumber)
    : CurrentRelicInfo(current.RelicItem), CurrentPropertyKey(current.PropertyKey),
      CurrentPropertyValue(current.PropertyValue), HaveNumber(haveNumber),
      LevelUpConsume(current.LevelUpConsume) {
    // The current row is fetched again by id because the property record does not carry Nextlevel.
    const DRRelicStarLevelLib& next = DataTableUtility::GetDRRelicStarLevelLibById(
        DataTableUtility::GetDRRelicStarLevelLibById(CurrentRelicInfo.Id).Nextlevel());
    NextRelicInfo = VORelicItemInfo(next);
    ShownProperties(next, NextPropertyKey, NextPropertyValue);
}

VORelicFormInfo::VORelicFormInfo(const DBRelicBoxInfo& box)
    : BoxLevel(box.BoxLevel), CurrentExp(box.CurrentExp) {
    const std::vector<const DRRelicBoxLevelLib*> levels = DataTableUtility::GetAllRelicBoxLevelLib();
    // Reads the top level from the last row, which holds only while the list is in ascending level
    // order.
    if (!levels.empty()) TotalLevel = levels.back()->RelicChestlevel();
    // At the top level the lookup gives null and TotalExp stays 0.
    if (const DRRelicBoxLevelLib* next = DataTableUtility::GetRelicBoxLevelLibByLevel(BoxLevel + 1))
        TotalExp = next->BoxExp();
    const ItemManager& items = ItemManager::Instance();
    NormalBoxKeyNumber = items.GetItemNum(RelicManager::CopperKeyId);
    AdvancedBoxKeyNumber = items.GetItemNum(RelicManager::SilverKeyId);
    NobleBoxKeyNumber = items.GetItemNum(RelicManager::GoldKeyId);
}

VORelicBoxLevelRewardInfo::VORelicBoxLevelRewardInfo(int boxId, int boxLevel, const DBRelicBoxInfo& box)
    : BoxId(boxId), BoxLevel(boxLevel) {
    const bool claimed =
        std::find(box.BoxLevleReward.begin(), box.BoxLevleReward.end(), boxLevel) != box.BoxLevleReward.end();
    // Reach is tested before the claim. With box level 3 and levels 1 and 2 claimed, level 2 is
    // Claimed, 3 Claimable and 4 NotReached.
    RewardStatus = box.BoxLevel < boxLevel ? NotReached : claimed ? Claimed : Claimable;
}

} // namespace game
