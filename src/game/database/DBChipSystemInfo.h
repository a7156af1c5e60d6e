#pragma once
// Skill chips owned and equipped ("ChipSystem" module).
#include "game/database/DBTypes.h"

namespace game {

class DBChipInfo {
public:
    // The skill the chip belongs to.
    int SkillId = 0;
    int ChipId = 0;
    bool IsBuy = false;
    bool IsEquipment = false;

    template <class V> void Visit(V& v) {
        v("SkillId", SkillId);
        v("ChipId", ChipId);
        v("IsBuy", IsBuy);
        v("IsEquipment", IsEquipment);
    }
};

class DBChipSystemInfo {
public:
    DBList<DBRef<DBChipInfo>> ChipInfos;

    template <class V> void Visit(V& v) { v("ChipInfos", ChipInfos); }
};

} // namespace game
