#pragma once
// The service of the "ChipSystem" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBChipSystemInfo.h"

namespace game {

class ChipSystemService : public TypedFieldService<ChipSystemService> {
    friend class SingletonBase<ChipSystemService>;

public:
    DBRef<DBChipSystemInfo> chipSystemInfo;

    // Reads the module; then holds its chip records to the chip table (KeepChipsInRule).
    void LoadData(std::optional<std::string_view> dataSource) override;

    // A chip is one row of the chip table, bought for the skill that row names, and has one record at
    // most. A record that is null, names a chip the table lacks (while it is loaded) or another skill
    // than its row's, or repeats a (skill, chip) pair already held, is dropped with a line (as FaultLines
    // logs them); the other chips stay. Returns the number of records dropped.
    static size_t KeepChipsInRule(DBChipSystemInfo& chips);

    std::string ServiceName() const override { return Constant::DBModule::ChipSystem; }

    template <class V> void VisitKeys(V& v) { v("chipSystemInfo", chipSystemInfo); }

private:
    ChipSystemService() = default;
};

} // namespace game
