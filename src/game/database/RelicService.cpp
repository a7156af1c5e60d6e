/*
 * Loads the relic module and repairs its records in place. KeepRelicsInRule makes three passes
 * whose order matters: the relic records, then the grids of each hero, then the Wear flag of the
 * relics that lost a grid in the second pass. Ownership comes in as a function, so the rules
 * themselves do not depend on the hero service; LoadData supplies one that looks into that
 * service's record.
 */
#include "game/database/RelicService.h"

#include <set>
#include <string>

#include "engine/core/FaultLines.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/database/NewRoleService.h"

namespace game {

namespace {

// The plain table of T when it is loaded with rows; null leaves its rule unchecked.
template <class T> const fw::DataTable<T>* LoadedTable() {
    const fw::DataTable<T>* table = DataTableUtility::Table<T>();
    // An empty table is treated like a missing one. Otherwise no id would be found in it, and
    // every relic record or grid would be deleted.
    return table != nullptr && table->Count() > 0 ? table : nullptr;
}

} // namespace

void RelicService::LoadData(std::optional<std::string_view> dataSource) {
    TypedFieldService<RelicService>::LoadData(dataSource);
    // The hero module loads before this one, at the start as in a cloud restore.
    const NewRoleRecord& heroes = NewRoleService::Instance().Record;
    // A hero counts as owned only when the key exists and its record is not null, the same test
    // KeepTeamsInRule applies.
    KeepRelicsInRule(*this, [&heroes](int roleId) {
        const DBRef<DBNewRoleInfo>* hero = heroes.RoleInfoDict.Find(roleId);
        return hero != nullptr && *hero != nullptr;
    });
}

size_t RelicService::KeepRelicsInRule(RelicService& relics, const std::function<bool(int)>& ownsHero) {
    engine::FaultLines lines(engine::LogLevel::Error, "遗物存档：另有{0}个值不合规则，已清理");
    const fw::DataTable<DRRelicStarLevelLib>* relicTable = LoadedTable<DRRelicStarLevelLib>();
    const fw::DataTable<DRRelicGridLib>* gridTable = LoadedTable<DRRelicGridLib>();
    const auto known = [&](int relicId) { return relicTable == nullptr || relicTable->HasRow(relicId); };
    const std::string at = "遗物存档中";

    // Every relic is worn from some relic record: a record that cannot be used goes first, so the
    // grids below see what stays.
    for (auto it = relics.AllHaveRelic.begin(); it != relics.AllHaveRelic.end();) {
        const int relicId = it->first;
        DBRef<DBRelicInfo>& record = it->second;
        // The null test comes first, so the code below this check can use the record.
        const char* why = record == nullptr ? "的记录为空" : !known(relicId) ? "不在遗物表中" : nullptr;
        if (why != nullptr) {
            lines.Add(at + "遗物" + std::to_string(relicId) + why + "，该记录已删除");
            // The loop goes on from the iterator Erase returns, without ++it. The reference to the
            // record must not be used after this.
            it = relics.AllHaveRelic.Erase(it);
            continue;
        }
        if (record->HaveNumber < 0) {
            lines.Add(at + "遗物" + std::to_string(relicId) + "的数量" + std::to_string(record->HaveNumber) +
                      "小于0，按0读取");
            record->HaveNumber = 0;
        }
        ++it;
    }

    // Relics that lost a grid in this pass. Several grids may name the same relic, and the set has
    // each looked at once.
    std::set<int> takenOff;
    for (auto it = relics.GridInfo.begin(); it != relics.GridInfo.end();) {
        const int roleId = it->first;
        const std::string hero = at + "英雄" + std::to_string(roleId);
        if (!ownsHero(roleId)) {
            lines.Add(hero + "不是玩家拥有的英雄，他的遗物格已删除");
            // The ids must be gathered before the erase, as the grids are gone after it.
            for (const DBRef<DBRelicGridInfo>& grid : it->second)
                if (grid != nullptr && grid->RelicId != 0) takenOff.insert(grid->RelicId);
            it = relics.GridInfo.Erase(it);
            continue;
        }
        DBList<DBRef<DBRelicGridInfo>>& grids = it->second;
        for (auto g = grids.begin(); g != grids.end();) {
            DBRelicGridInfo* grid = g->get();
            // A null grid stays in the list, which is why the last pass tests for null again.
            if (grid == nullptr) {
                ++g;
                continue;
            }
            const std::string place = hero + "的遗物格" + std::to_string(grid->Id);
            if (gridTable != nullptr && !gridTable->HasRow(grid->Id)) {
                lines.Add(place + "不在遗物格表中，已删除");
                if (grid->RelicId != 0) takenOff.insert(grid->RelicId);
                g = grids.erase(g);
                continue;
            }
            const int relicId = grid->RelicId;
            // The table test comes before the lock test, so an unknown relic in a locked grid is
            // reported as unknown. Either way the grid is emptied.
            const char* why = relicId == 0      ? nullptr
                              : !known(relicId) ? "装着不在遗物表中的遗物"
                              : grid->Status == DBRelicGridInfo::StatusLocked ? "尚未解锁却装着遗物"
                                                                              : nullptr;
            if (why != nullptr) {
                lines.Add(place + why + std::to_string(relicId) + "，已取下");
                takenOff.insert(relicId);
                grid->RelicId = 0;
                // Only a worn grid goes back to open. A locked one keeps its status, since
                // emptying it must not unlock it.
                if (grid->Status == DBRelicGridInfo::StatusWorn) grid->Status = DBRelicGridInfo::StatusOpen;
            }
            ++g;
        }
        ++it;
    }

    // A relic taken off here is still worn only where an open grid still holds it.
    for (const int relicId : takenOff) {
        DBRef<DBRelicInfo>* record = relics.AllHaveRelic.Find(relicId);
        // The first pass may have deleted the record, so Find can give null. The records it left
        // are not null, so the inner pointer can be followed.
        if (record == nullptr || !(*record)->Wear) continue;
        bool held = false;
        for (const auto& [roleId, grids] : relics.GridInfo)
            for (const DBRef<DBRelicGridInfo>& grid : grids)
                held = held || (grid != nullptr && grid->Status == DBRelicGridInfo::StatusWorn &&
                                grid->RelicId == relicId);
        // If relic 12 was in a deleted hero's grid and another hero's worn grid still holds 12,
        // Wear stays true; without such a grid it becomes false.
        if (!held) (*record)->Wear = false;
    }
    lines.Finish();
    return lines.Count();
}

} // namespace game
