#include "game/database/DBItemModule.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/FaultLines.h"
#include "engine/core/Log.h"
#include "game/database/DBJson.h"
#include "game/database/DBLoadWatch.h"
#include "game/database/DBModule.h"
#include "game/database/DBService.h"

namespace game {

bool DBItemModule::HasModule() {
    return DBService::Instance().HasModule(Constant::DBModule::Item);
}

DBItemModule::ItemMap DBItemModule::Load(std::optional<std::string_view> dataSource) {
    const bool fromFile = !dataSource.has_value();
    std::string text =
        fromFile ? DBService::Instance().Load(Constant::DBModule::Item) : std::string(*dataSource);
    std::string problem;
    ItemMap items;
    try {
        std::vector<std::string> missing;
        items = DBJson::FromText<ItemMap>(text, &missing);
        // Every save writes both members of every record: one absent is a damaged name, and reading on
        // would turn the player's counts into 0.
        if (!missing.empty()) {
            problem = "道具记录的成员" + missing.front() + "缺失";
            if (missing.size() > 1) problem += "（共" + std::to_string(missing.size()) + "个成员缺失）";
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        DropEmptyRecords(items);
        return items;
    }
    if (DBLoadWatch* watch = DBLoadWatch::Current()) {
        watch->Report(problem);
        return {};
    }
    if (fromFile) DBService::Instance().KeepDamagedFile(Constant::DBModule::Item);
    engine::Logger::Write(engine::LogLevel::Error, DBService::DamagedModuleMessage);
    engine::Logger::Write(engine::LogLevel::Error,
                          std::string("DBService => 模块") + Constant::DBModule::Item + "：" + problem);
    return {};
}

void DBItemModule::DropEmptyRecords(ItemMap& items) {
    // The store holds no record of an item the player has none of (a use that reaches 0 removes it),
    // so a count below 1 is a value no save of the game writes: that record alone is dropped, and the
    // player's other items stay.
    engine::FaultLines lines(engine::LogLevel::Error, "道具存档：另有{0}条数量小于1的道具记录已删除");
    for (const int id : items.Keys()) {
        const DBRef<DBItemInfo>& record = items.At(id);
        if (record != nullptr && record->num >= 1) continue;
        lines.Add("道具" + std::to_string(id) + "的数量" + (record ? std::to_string(record->num) : "null") +
                  "小于1，该记录已删除");
        items.Erase(id);
    }
}

std::string DBItemModule::ToText(const ItemMap& items) {
    return DBJson::ToText(items);
}

bool DBItemModule::Save(const ItemMap& items, bool updateRedTag) {
    return DBService::Instance().Save(Constant::DBModule::Item, ToText(items), updateRedTag);
}

} // namespace game
