#pragma once
// What the relic forms show: plain records the relic manager builds from its records and the relic
// tables, fresh on each call and owned by the caller, and the data the relic forms open with.
#include <optional>
#include <utility>
#include <vector>

#include "game/database/DBRelicBoxInfo.h"

namespace game {

class DBNewRoleInfo;
class DRRelicStarLevelLib;
class DRRelicTalentLib;

// One relic row as shown.
class VORelicItemInfo {
public:
    VORelicItemInfo() = default;
    explicit VORelicItemInfo(const DRRelicStarLevelLib& row);
    // The row of the relic id (a missing row throws the table's error).
    explicit VORelicItemInfo(int relicId);

    int Id = 0;
    int RelicType = 0;
    int Quality = 0;
    // The hero the relic belongs to.
    int RoleId = 0;
    int Star = 0;
    // The hero first, then each talent the relic carries (empty talent slots left out).
    std::vector<int> RoleAndTalentId;

    bool operator==(const VORelicItemInfo&) const = default;
};

// One copy in a hero's relic bag; ShowWearTip marks the entry that stands for the worn copy.
class VOBagRelicItemInfo {
public:
    VOBagRelicItemInfo(VORelicItemInfo relic, bool showWearTip)
        : ShowWearTip(showWearTip), RelicItem(std::move(relic)) {}

    bool ShowWearTip = false;
    VORelicItemInfo RelicItem;
};

// One grid as shown: a locked grid carries its unlock level and price, a worn one its relic.
class VORelicGridInfo {
public:
    explicit VORelicGridInfo(const DBRelicGridInfo& grid);

    int GridId = 0;
    int GridStatus = DBRelicGridInfo::StatusLocked;
    int UnlockLevel = 0;
    int UnlockDiamond = 0;
    // The worn relic; none while the grid holds none.
    std::optional<VORelicItemInfo> RelicInfo;
};

// One talent of a hero: how often its worn relics carry it, and the count of the talent's top step.
class VORelicTalentItemInfo {
public:
    VORelicTalentItemInfo(int type, int current, int total)
        : RelicTalenType(type), CurrentNumber(current), TotalNumber(total) {}
    void AddNumber() { ++CurrentNumber; }

    int RelicTalenType = 0;
    int CurrentNumber = 0;
    int TotalNumber = 0;
};

// One hero's grids and the talents its worn relics carry, in the order first met.
class VORelicWearInfo {
public:
    // A talent type without talent rows throws the table's error.
    explicit VORelicWearInfo(const DBList<DBRef<DBRelicGridInfo>>& grids);

    std::vector<VORelicTalentItemInfo> AllRelicTalent;
    std::vector<VORelicGridInfo> GridList;
};

// One relic's detail: its combat power, the copies a level-up consumes and its properties as shown
// (row value / 10, a percentage).
class VORelicPropertyInfo {
public:
    VORelicPropertyInfo(const DRRelicStarLevelLib& row, VORelicItemInfo relic);

    VORelicItemInfo RelicItem;
    int CombatPower = 0;
    int LevelUpConsume = 0;
    std::vector<int> PropertyKey;
    std::vector<float> PropertyValue;
};

// One hero of the relic hero list.
class VORelicRoleInfo {
public:
    explicit VORelicRoleInfo(const DBNewRoleInfo& role);

    int RoleId = 0;
    int RoleProfession = 0;
    int RoleLevel = 0;
    int RoleStar = 0;
};

// The data the wear form opens with: the hero shown first and the heroes of its list, in order.
class RelicWearFormData {
public:
    RelicWearFormData(int selectRoleId, std::vector<VORelicRoleInfo> roles)
        : SelectRoleId(selectRoleId), RoleIdList(std::move(roles)) {}

    int SelectRoleId = 0;
    std::vector<VORelicRoleInfo> RoleIdList;
};

// The data the talent form opens with.
class RelicTalentInfoData {
public:
    RelicTalentInfoData() = default;
    RelicTalentInfoData(int role, int talent) : RoleId(role), TalentType(talent) {}

    int RoleId = 0;
    int TalentType = 0;
};

// One quality of the codex and the relics shown under it.
class VORelicPokedexInfo {
public:
    VORelicPokedexInfo(int quality, std::vector<VORelicItemInfo> relics)
        : Quality(quality), RelicList(std::move(relics)) {}

    int Quality = 0;
    std::vector<VORelicItemInfo> RelicList;
};

// One step of a talent: the count it needs, its value as shown and whether the hero reached it.
class VORelicTalentAddition {
public:
    VORelicTalentAddition(int targetNumber, float addition, bool achieve)
        : TargetNumber(targetNumber), Addition(addition), Achieve(achieve) {}

    int TargetNumber = 0;
    float Addition = 0.f;
    bool Achieve = false;
};

// The talent form's data: every step of one talent type for the hero's count of it.
class VORelicTalentPopupInfo {
public:
    VORelicTalentPopupInfo(const std::vector<const DRRelicTalentLib*>& rows, int count);

    int RelicTalentType = 0;
    std::vector<VORelicTalentAddition> AdditionList;
};

// The level-up pop-up's data: the relic, its next row, both rows' properties as shown, the copies held
// and the copies the level-up consumes.
class VORelicLevelUpInfo {
public:
    // A relic without a next row throws the table's error for row 0.
    VORelicLevelUpInfo(const VORelicPropertyInfo& current, int haveNumber);

    VORelicItemInfo CurrentRelicInfo;
    std::vector<int> CurrentPropertyKey;
    std::vector<float> CurrentPropertyValue;
    VORelicItemInfo NextRelicInfo;
    std::vector<int> NextPropertyKey;
    std::vector<float> NextPropertyValue;
    int HaveNumber = 0;
    int LevelUpConsume = 0;
};

// The relic result pop-up's data: the key used (0 after a level-up), the relics to show and the
// panel's status (0 after a box opening, 1 after a level-up).
class VORelicGetPopupInfo {
public:
    static constexpr int BoxOpened = 0;
    static constexpr int LevelledUp = 1;

    VORelicGetPopupInfo(int key, std::vector<VORelicItemInfo> relics, int status)
        : KeyId(key), RelicList(std::move(relics)), PanelStatus(status) {}

    int KeyId = 0;
    std::vector<VORelicItemInfo> RelicList;
    int PanelStatus = BoxOpened;
};

// The box panel's data: the box level and the top level, the experience towards the next level and
// what it needs (0 at the top), and the keys held.
class VORelicFormInfo {
public:
    explicit VORelicFormInfo(const DBRelicBoxInfo& box);

    int BoxLevel = 0;
    int TotalLevel = 0;
    int CurrentExp = 0;
    int TotalExp = 0;
    int NormalBoxKeyNumber = 0;
    int AdvancedBoxKeyNumber = 0;
    int NobleBoxKeyNumber = 0;
};

// One box level of the box-level pop-up and its reward's state.
class VORelicBoxLevelRewardInfo {
public:
    static constexpr int Claimed = 0;
    static constexpr int Claimable = 1;
    static constexpr int NotReached = 2;

    VORelicBoxLevelRewardInfo(int boxId, int boxLevel, const DBRelicBoxInfo& box);

    int BoxId = 0;
    int BoxLevel = 0;
    int RewardStatus = NotReached;
};

} // namespace game
