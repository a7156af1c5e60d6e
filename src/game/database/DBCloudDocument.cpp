#include "game/database/DBCloudDocument.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "game/database/DBKeyTableText.h"
#include "game/database/DBModule.h"
#include "game/database/DBServices.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

} // namespace

std::string DBCloudDocument::Build(std::string_view itemText, std::string_view settingsJson) {
    Json document = Json::object();
    for (IService* service : DBServices::All()) {
        document[service->ServiceName()] = Json::parse(DBKeyTableText::ToText(service->SourceData()));
    }
    document[Constant::DBModule::Item] = Json{{Constant::DBModule::Item, std::string(itemText)}};
    if (!settingsJson.empty()) document["Settings"] = Json::parse(settingsJson);
    return Dump(document);
}

std::optional<DBCloudDocument::Contents> DBCloudDocument::Read(std::string_view text, std::string* error) {
    Json document;
    try {
        document = engine::JsonText::ParseOrdered(text);
    } catch (const engine::JsonTextError& e) {
        Fail(error, std::string("云存档不是JSON对象：") + e.what());
        return std::nullopt;
    }
    if (!document.is_object()) {
        Fail(error, "云存档不是JSON对象");
        return std::nullopt;
    }
    Contents contents;
    for (auto& [name, member] : document.items()) {
        if (name == Constant::DBModule::Item) {
            if (!member.is_object() || !member.contains(Constant::DBModule::Item) ||
                !member[Constant::DBModule::Item].is_string()) {
                Fail(error, "云存档成员Item不是{\"Item\":文本}");
                return std::nullopt;
            }
            contents.Item = member[Constant::DBModule::Item].get<std::string>();
        } else if (name == "Settings") {
            contents.Settings = Dump(member);
        } else if (DBServices::Find(name)) {
            std::string table = Dump(member);
            if (!DBKeyTableText::Parse(table)) {
                Fail(error, "云存档成员" + name + "不是模块的键值表");
                return std::nullopt;
            }
            contents.Modules[name] = std::move(table);
        }
    }
    return contents;
}

bool DBCloudDocument::RestoreServices(const Contents& contents) {
    bool allSaved = true;
    for (const auto& [name, table] : contents.Modules) {
        IService* service = DBServices::Find(name);
        if (!service) continue;
        service->LoadData(table);
        allSaved = service->SaveData() && allSaved;
    }
    return allSaved;
}

} // namespace game
