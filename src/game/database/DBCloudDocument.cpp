/*
 * Turns the player's module tables, item text and settings into one JSON text, and takes such a
 * text back in two steps. Build gathers the tables from the registered services. Read checks a
 * text against the services and the module owners without changing game state, and returns
 * Contents only when every member passes. Restore then hands each text in Contents to the module's
 * owner, which loads and saves it, and puts the files back from bytes held in memory if one module
 * fails. Restore does not repeat the checks, so call Read first.
 */
#include "game/database/DBCloudDocument.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/database/DBItemModule.h"
#include "game/database/DBKeyTableText.h"
#include "game/database/DBLoadWatch.h"
#include "game/database/DBModule.h"
#include "game/database/DBModuleOwners.h"
#include "game/database/DBServices.h"
#include "game/database/ServiceUtility.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Settings has no service behind it, so each loop over MemberOrder singles it out by this name.
constexpr const char* SettingsMember = "Settings";

std::string Dump(const Json& json) {
    // Compact output with non-ASCII characters left raw. Bytes that are not valid UTF-8 become
    // U+FFFD, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Fail(std::string* error, std::string text) {
    // Callers that don't want the reason pass null, and the text is dropped.
    if (error) *error = std::move(text);
    return false;
}

// A backed-up flag: "True" in any case is set; "False", anything else or nothing is not.
bool FlagOf(const Json& settings, std::string_view name) {
    if (!settings.is_object()) return false;
    auto it = settings.find(std::string(name));
    if (it == settings.end() || !it->is_string()) return false;
    const std::string text = it->get<std::string>();
    // The length is compared first because this form of std::equal reads as many characters of
    // "true" as the text has. "TRUE" is set, while "True " with a trailing space has five
    // characters and is not.
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
               // tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// A backed-up whole number, written as decimal text; 0 when absent or unreadable.
int NumberOf(const Json& settings, std::string_view name) {
    if (!settings.is_object()) return 0;
    auto it = settings.find(std::string(name));
    if (it == settings.end() || !it->is_string()) return 0;
    const std::string text = it->get<std::string>();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Both tests are needed: the first rejects a text with no digits, the second one with
    // something after them. "30" gives 30, "30x" gives 0.
    return end != text.c_str() && *end == '\0' ? static_cast<int>(value) : 0;
}

// What the owner of a module finds missing from the tables in a text ("" when nothing).
std::string OwnerProblem(std::string_view module, std::string_view text) {
    const DBModuleOwners::Owner* owner = DBModuleOwners::Instance().Find(module);
    // A module without an owner, or whose owner has no check, counts as having no problem.
    if (owner == nullptr || !owner->check) return "";
    try {
        return owner->check(text);
    } catch (const std::exception&) {
        // A check that throws still refuses the document: this phrase stands in for the missing id
        // in the message Read builds.
        return "(数据表中没有它所指的行)";
    }
}

// The bytes of a module's file and of its last good copy before a restore writes them.
struct FileBefore {
    std::string module;
    // No value means there was no readable file, which differs from a file of zero bytes: PutBack
    // deletes for the first and writes an empty file for the second.
    std::optional<std::vector<uint8_t>> file;
    std::optional<std::vector<uint8_t>> previous;
};

std::optional<std::vector<uint8_t>> BytesOf(const std::string& path) {
    if (!engine::FileSystem::IsReadableFile(path)) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!engine::FileSystem::ReadAllBytes(path, bytes)) return std::nullopt;
    return bytes;
}

void PutBack(const std::string& path, const std::optional<std::vector<uint8_t>>& bytes) {
    const engine::FileResult result =
        bytes ? engine::FileSystem::WriteAllBytes(path, *bytes)
              : (engine::FileSystem::Exists(path) ? engine::FileSystem::Delete(path)
                                                  : engine::FileResult::Ok());
    // Only logged, so that the remaining files are still put back.
    if (!result)
        engine::Logger::Write(engine::LogLevel::Error,
                              "云存档: 无法把 " + path + " 恢复原样：" + result.error);
}

// Hands one module text to its owner and saves the module.
bool RestoreModule(std::string_view module, std::string_view text) {
    const DBModuleOwners::Owner* owner = DBModuleOwners::Instance().Find(module);
    if (owner == nullptr || !owner->restore) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "云存档: 模块" + std::string(module) + "还没有启动，它的数据没有恢复");
        return false;
    }
    // The order matters: restore makes the owner hold the new data, and save then writes what it
    // holds.
    if (!owner->restore(text)) return false;
    // An owner without a save function counts as a failure, since nothing would reach the disk.
    if (!(owner->save ? owner->save() : false)) return false;
    engine::Logger::Write(engine::LogLevel::Info, std::string(module) + DBCloudDocument::RestoredMessage);
    return true;
}

} // namespace

std::string DBCloudDocument::Build(std::string_view itemText, std::string_view settingsJson) {
    Json document = Json::object();
    for (std::string_view member : MemberOrder) {
        if (member == Constant::DBModule::Item) {
            // A list of one name and value pair becomes an object, so the item text stays a string
            // inside {"Item":"..."}.
            document[Constant::DBModule::Item] = Json{{Constant::DBModule::Item, std::string(itemText)}};
        } else if (member == SettingsMember) {
            // Throws when the text is not JSON. With an empty text the member is left out, and
            // Read refuses a document that lacks it.
            if (!settingsJson.empty()) document[SettingsMember] = Json::parse(settingsJson);
        } else if (IService* service = DBServices::Find(member)) {
            // The table's text is parsed again so that it nests as an object, not as one long
            // string.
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
    for (auto& [name, member] : document.items()) {
        if (std::find(MemberOrder.begin(), MemberOrder.end(), name) == MemberOrder.end())
            engine::Logger::Write(engine::LogLevel::Warning, "云存档中有不认识的成员" + name + "，已忽略");
    }
    Contents contents;
    for (std::string_view memberName : MemberOrder) {
        const std::string name(memberName);
        auto found = document.find(name);
        if (found == document.end()) {
            Fail(error, "云存档缺少成员" + name);
            return std::nullopt;
        }
        const Json& member = *found;
        if (name == Constant::DBModule::Item) {
            if (!member.is_object() || !member.contains(Constant::DBModule::Item) ||
                !member[Constant::DBModule::Item].is_string()) {
                Fail(error, "云存档成员Item不是{\"Item\":文本}");
                return std::nullopt;
            }
            std::string items = member[Constant::DBModule::Item].get<std::string>();
            // Load returns an empty map both for damaged text and for "{}", so only the watch
            // tells them apart. The loaded items are discarded; the text itself is what gets
            // passed on.
            DBLoadWatch watch;
            DBItemModule::Load(items);
            if (!watch.Whole()) {
                Fail(error, "云存档成员Item不是物品记录");
                return std::nullopt;
            }
            if (std::string missing = OwnerProblem(name, items); !missing.empty()) {
                Fail(error, "云存档成员Item的" + missing + "在数据表中不存在");
                return std::nullopt;
            }
            contents.Item = std::move(items);
        } else if (name == SettingsMember) {
            if (!member.is_object()) {
                Fail(error, "云存档成员Settings不是JSON对象");
                return std::nullopt;
            }
            for (auto& [key, value] : member.items()) {
                // A null is let through and later reads as false for a flag and 0 for a number.
                if (!value.is_string() && !value.is_null()) {
                    Fail(error, "云存档成员Settings的键" + key + "不是文本");
                    return std::nullopt;
                }
            }
            contents.Settings = Dump(member);
        } else {
            IService* service = DBServices::Find(name);
            std::string table = Dump(member);
            if (!DBKeyTableText::Parse(table)) {
                Fail(error, "云存档成员" + name + "不是模块的键值表");
                return std::nullopt;
            }
            if (service != nullptr) {
                // Parse has only shown that the values are strings; this finds a string that does
                // not read as its field's type.
                if (std::string key = service->FirstDamagedKey(table); !key.empty()) {
                    Fail(error, "云存档成员" + name + "的键" + key + "无法读取");
                    return std::nullopt;
                }
            }
            if (std::string missing = OwnerProblem(name, table); !missing.empty()) {
                Fail(error, "云存档成员" + name + "的" + missing + "在数据表中不存在");
                return std::nullopt;
            }
            // Moved last, because the checks above still read the text.
            contents.Modules[name] = std::move(table);
        }
    }
    return contents;
}

bool DBCloudDocument::Restore(const Contents& contents, fw::SettingComponent* settings, std::string* error,
                              std::vector<std::string>* restored) {
    std::vector<std::string_view> order;
    for (std::string_view member : MemberOrder) {
        if (member == Constant::DBModule::Item || member == SettingsMember) continue;
        if (contents.Modules.Find(std::string(member))) order.push_back(member);
    }
    // Item goes last, although it stands among the service modules in MemberOrder.
    if (contents.Item) order.push_back(Constant::DBModule::Item);

    // Every file as it is before the first write, so that a failure part way leaves the disk as it was.
    std::vector<FileBefore> before;
    // Filled in the same sequence as the order list, so before[i] belongs to order[i]; the
    // rollback relies on it.
    for (std::string_view module : order) {
        before.push_back({std::string(module), BytesOf(ServiceUtility::GetDBFilePath(module)),
                          BytesOf(ServiceUtility::GetDBPreviousFilePath(module))});
    }
    size_t applied = 0;
    for (std::string_view module : order) {
        const std::string& text =
            module == Constant::DBModule::Item ? *contents.Item : *contents.Modules.Find(std::string(module));
        // A module's owner may have written its file before it failed: it is put back too.
        ++applied;
        if (RestoreModule(module, text)) continue;
        // If the second of three modules fails, applied is 2: the files of the first two are put
        // back and the third was never touched.
        for (size_t i = 0; i < applied; ++i) {
            PutBack(ServiceUtility::GetDBFilePath(before[i].module), before[i].file);
            PutBack(ServiceUtility::GetDBPreviousFilePath(before[i].module), before[i].previous);
        }
        engine::Logger::Write(engine::LogLevel::Error,
                              "云存档: 模块" + std::string(module) + "恢复失败，已写入的模块文件已恢复原样");
        Fail(error, "云存档: 模块" + std::string(module) + "恢复失败");
        return false;
    }
    // A module its manager saved more than once on the way keeps the file before the restore as its
    // last good copy all the same.
    for (const FileBefore& file : before)
        if (file.file) PutBack(ServiceUtility::GetDBPreviousFilePath(file.module), file.file);
    // Filled only once every module is through, so a failed restore leaves the caller's list
    // unchanged.
    if (restored != nullptr)
        for (std::string_view module : order)
            restored->emplace_back(module);
    if (contents.Settings && settings != nullptr) {
        // Parsing without exceptions: an unreadable text gives a value that is not an object, and
        // every lookup then yields false or 0.
        const Json backedUp = Json::parse(*contents.Settings, nullptr, false);
        // Each listed setting is written, so one absent from the backup becomes false or 0 and
        // does not keep its present value.
        for (std::string_view flag : SettingFlags)
            settings->SetBool(flag, FlagOf(backedUp, flag));
        for (std::string_view number : SettingNumbers)
            settings->SetInt(number, NumberOf(backedUp, number));
        // Written now: the run ends at the restore's prompt, and settings kept only in memory would be
        // lost with it.
        if (!settings->Save()) engine::Logger::Write(engine::LogLevel::Error, "云存档: 恢复的设置无法保存");
        engine::Logger::Write(engine::LogLevel::Info, std::string(SettingsMember) + RestoredMessage);
        if (restored != nullptr) restored->emplace_back(SettingsMember);
    }
    return true;
}

} // namespace game
