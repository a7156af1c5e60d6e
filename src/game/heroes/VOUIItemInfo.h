#pragma once
// View record of one reward or item as the reward lists and item cells show it, and the record a grant
// works on. It carries heroes too (Type Role: the ID is the hero id).
#include <string>

#include "game/heroes/UIItemTypeEnum.h"

namespace game {

class VOUIItemInfo {
public:
    // Item id, or the hero id when Type is Role.
    int ID = 0;
    std::string Icon;
    UIItemTypeEnum Type = UIItemTypeEnum::OtherItem;
    int StoreHouseSort = 0;
    std::string ItemName;
    std::string ItemDes;
    // The count as shown; equal to the count unless a form sets it apart.
    int ShowNumber = 0;
    // Display quality; a hero's is its star plus 2.
    int Quality = 0;
    // 3 marks a doubled reward, 0 otherwise.
    int PropSituation = 0;
    // The random box to open before granting.
    int RandomBoxId = 0;
    // A hero the player did not own when the cell was made.
    bool IsNew = false;
    // The VIP bonus share of a reward.
    bool IsVip = false;

    static constexpr int DoubledSituation = 3;

    VOUIItemInfo() = default;
    // A bare cell of an id and a count, nothing looked up.
    VOUIItemInfo(int id, int number, UIItemTypeEnum type)
        : ID(id), Type(type), ShowNumber(number), m_Number(number) {}
    // The field constructor: every argument kept; the count is shown as it is, a hero cell's quality is
    // raised by 2 and it is new when the hero is not unlocked yet.
    VOUIItemInfo(int id, std::string icon, UIItemTypeEnum type, int storeHouseSort, std::string itemName,
                 std::string itemDes, int number, int quality, bool isDouble, int randomBoxId, bool isVip);

    // A new cell from another (the doubled, VIP and merged cells are made this way): every field but
    // the VIP mark, the count shown as it is, and a hero cell's quality raised by 2 again. A named
    // function, not the copy constructor, because containers copy records as they are.
    static VOUIItemInfo CopyOf(const VOUIItemInfo& source);

    // The count. Setting it sets the shown count too.
    int Number() const { return m_Number; }
    void SetNumber(int number) {
        m_Number = number;
        ShowNumber = number;
    }

    bool IsDouble() const { return PropSituation == DoubledSituation; }

    bool operator==(const VOUIItemInfo&) const = default;

private:
    int m_Number = 0;
};

} // namespace game
