#include "game/database/DBCloudDocument.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/database/DBKeyTableText.h"
#include "game/database/DBModule.h"
#include "game/database/DBModuleOwners.h"
#include "game/database/DBServices.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* SettingsMember = "Settings";

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// A backed-up flag: "True" (or a JSON true) is set, anything else or nothing is not.
bool FlagOf(const Json& settings, std::string_view name) {
    if (!settings.is_object()) return false;
    auto it = settings.find(std::string(name));
    if (it == settings.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    return it->is_string() && it->get<std::string>() == "True";
}

// A backed-up whole number, written as decimal text or as a number; 0 when absent or unreadable.
int NumberOf(const Json& settings, std::string_view name) {
    if (!settings.is_object()) return 0;
    auto it = settings.find(std::string(name));
    if (it == settings.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (!it->is_string()) return 0;
    const std::string text = it->get<std::string>();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0' ? static_cast<int>(value) : 0;
}

// Hands one module text to its owner and saves the module.
bool RestoreModule(std::string_view module, std::string_view text) {
    const DBModuleOwners::Owner* owner = DBModuleOwners::Instance().Find(module);
    if (owner == nullptr || !owner->restore) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "云存档: 模块" + std::string(module) + "还没有启动，它的数据没有恢复");
        return false;
    }
    if (!owner->restore(text)) return false;
    const bool saved = owner->save ? owner->save() : false;
    engine::Logger::Write(engine::LogLevel::Info, std::string(module) + DBCloudDocument::RestoredMessage);
    return saved;
}

} // namespace

std::string DBCloudDocument::Build(std::string_view itemText, std::string_view settingsJson) {
    Json document = Json::object();
    for (std::string_view member : MemberOrder) {
        if (member == Constant::DBModule::Item) {
            document[Constant::DBModule::Item] = Json{{Constant::DBModule::Item, std::string(itemText)}};
        } else if (member == SettingsMember) {
            if (!settingsJson.empty()) document[SettingsMember] = Json::parse(settingsJson);
        } else if (IService* service = DBServices::Find(member)) {
            document[std::string(member)] = Json::parse(DBKeyTableText::ToText(service->SourceData()));
        }
    }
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
        } else if (name == SettingsMember) {
            if (!member.is_object()) {
                Fail(error, "云存档成员Settings不是JSON对象");
                return std::nullopt;
            }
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

bool DBCloudDocument::Restore(const Contents& contents, fw::SettingComponent* settings) {
    bool allRestored = true;
    for (std::string_view member : MemberOrder) {
        if (member == Constant::DBModule::Item || member == SettingsMember) continue;
        if (const std::string* table = contents.Modules.Find(std::string(member)))
            allRestored = RestoreModule(member, *table) && allRestored;
    }
    if (contents.Item) allRestored = RestoreModule(Constant::DBModule::Item, *contents.Item) && allRestored;
    if (contents.Settings && settings != nullptr) {
        const Json backedUp = Json::parse(*contents.Settings, nullptr, false);
        for (std::string_view flag : SettingFlags)
            settings->SetBool(flag, FlagOf(backedUp, flag));
        for (std::string_view number : SettingNumbers)
            settings->SetInt(number, NumberOf(backedUp, number));
        engine::Logger::Write(engine::LogLevel::Info, std::string(SettingsMember) + RestoredMessage);
    }
    return allRestored;
}

} // namespace game
