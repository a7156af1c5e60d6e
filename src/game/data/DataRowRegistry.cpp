/*
 * Indexes row classes by full name and builds the one shared registry. The areas' registration
 * functions add their entries, which are kept in registration order beside the index, and the
 * finished registry is handed out as const.
 */
#include "game/data/DataRowRegistry.h"

#include "game/data/DataTableException.h"
#include "game/data/battle/BattleDataRows.h"
#include "game/data/heroes/HeroDataRows.h"
#include "game/data/localization/DRLocalization.h"
#include "game/data/meta/MetaDataRows.h"

namespace game {

void DataRowRegistry::Add(Entry entry) {
    if (m_ByName.count(entry.fullName) != 0) {
        throw DataTableException("Data row class '" + entry.fullName + "' is already registered.");
    }
    // The index holds plain pointers to entries the order list owns. Each entry has its own
    // allocation, so the pointers stay valid when the list grows or the registry is moved.
    auto owned = std::make_unique<Entry>(std::move(entry));
    m_ByName.emplace(owned->fullName, owned.get());
    m_Order.push_back(std::move(owned));
}

const DataRowRegistry::Entry* DataRowRegistry::Find(std::string_view fullName) const {
    auto it = m_ByName.find(fullName);
    return it == m_ByName.end() ? nullptr : it->second;
}

const DataRowRegistry::Entry* DataRowRegistry::FindRow(std::string_view rowName) const {
    return Find(std::string(kPrefix) + std::string(rowName));
}

std::vector<std::string> DataRowRegistry::RowNames() const {
    std::vector<std::string> names;
    for (const auto& e : m_Order)
        names.push_back(e->rowName);
    return names;
}

const DataRowRegistry& DataRowRegistry::Default() {
    // Built once, on the first call. The order of these calls is the order RowNames and Entries
    // report.
    static const DataRowRegistry registry = [] {
        DataRowRegistry r;
        RegisterCommonDataRows(r);
        RegisterLocalizationDataRows(r);
        RegisterHeroDataRows(r);
        RegisterBattleDataRows(r);
        RegisterMetaDataRows(r);
        return r;
    }();
    return registry;
}

} // namespace game
