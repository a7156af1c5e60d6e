/*
 * Loads the chip module and removes chip records that break the chip table's rules. The removal
 * changes the typed record in memory; the key table keeps the loaded text until a save rebuilds it
 * from the fields.
 */
#include "game/database/ChipSystemService.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/FaultLines.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRSkillChipLib.h"

namespace game {

void ChipSystemService::LoadData(std::optional<std::string_view> dataSource) {
    TypedFieldService<ChipSystemService>::LoadData(dataSource);
    if (chipSystemInfo != nullptr) KeepChipsInRule(*chipSystemInfo);
}

size_t ChipSystemService::KeepChipsInRule(DBChipSystemInfo& chips) {
    engine::FaultLines lines(engine::LogLevel::Error, "芯片存档：另有{0}条不合规则的芯片记录已删除");
    const fw::DataTable<DRSkillChipLib>* table = DataTableUtility::Table<DRSkillChipLib>();
    // An empty table is treated like a missing one, or every chip would be dropped as unknown.
    // Null and repeated records are still dropped then.
    if (table != nullptr && table->Count() == 0) table = nullptr;
    std::set<std::pair<int, int>> held;
    DBList<DBRef<DBChipInfo>>& records = chips.ChipInfos;
    size_t place = 0; // counted from 1 in the file, dropped records included
    for (auto it = records.begin(); it != records.end();) {
        const DBChipInfo* chip = it->get();
        ++place;
        std::string why;
        if (chip == nullptr) {
            why = "第" + std::to_string(place) + "条芯片记录为空";
        } else {
            const std::string name =
                "技能" + std::to_string(chip->SkillId) + "的芯片" + std::to_string(chip->ChipId);
            const DRSkillChipLib* row = table != nullptr ? table->Row(chip->ChipId) : nullptr;
            if (table != nullptr && row == nullptr)
                why = name + "不在技能芯片表中";
            else if (row != nullptr && row->SkillId() != chip->SkillId)
                why = name + "在技能芯片表中属于技能" + std::to_string(row->SkillId());
            else if (!held.insert({chip->SkillId, chip->ChipId}).second)
                why = name + "的记录重复";
        }
        if (why.empty()) {
            ++it;
            continue;
        }
        lines.Add("芯片存档中" + why + "，该记录已删除");
        // erase returns the record after the removed one, so the iterator isn't advanced here.
        it = records.erase(it);
    }
    lines.Finish();
    return lines.Count();
}

} // namespace game
