#include "game/database/DBItemModule.h"

#include <exception>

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
    try {
        return DBJson::FromText<ItemMap>(text);
    } catch (const std::exception& e) {
        if (DBLoadWatch* watch = DBLoadWatch::Current()) {
            watch->Report(e.what());
            return {};
        }
        if (fromFile) DBService::Instance().KeepDamagedFile(Constant::DBModule::Item);
        engine::Logger::Write(engine::LogLevel::Error, DBService::DamagedModuleMessage);
        engine::Logger::Write(engine::LogLevel::Error,
                              std::string("DBService => 模块") + Constant::DBModule::Item + "：" + e.what());
        return {};
    }
}

std::string DBItemModule::ToText(const ItemMap& items) {
    return DBJson::ToText(items);
}

bool DBItemModule::Save(const ItemMap& items, bool updateRedTag) {
    return DBService::Instance().Save(Constant::DBModule::Item, ToText(items), updateRedTag);
}

} // namespace game
