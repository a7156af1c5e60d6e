/*
 * Turns a save, held either as a data folder or as a cloud document, into one text that can be
 * compared byte for byte. Both entry points build a JSON object of members by different routes,
 * then share the same helpers for key order, settings format and final layout, which is what makes
 * equal saves print equally. The folder route depends on process-wide services, so each dump
 * resets them at its start and end, and a log sink collects warnings in between. The first failure
 * ends a dump with an error and no text.
 */
#include "SaveDump.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/base/SingletonBase.h"
#include "game/core/LaunchSettings.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBItemModule.h"
#include "game/database/DBKeyTableText.h"
#include "game/database/DBLoadWatch.h"
#include "game/database/DBModule.h"
#include "game/database/DBService.h"
#include "game/database/DBServices.h"
#include "game/database/ServiceUtility.h"

namespace savedump {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using game::DBCloudDocument;

constexpr std::string_view SettingsMember = "Settings";
constexpr std::string_view ItemMember = game::Constant::DBModule::Item;
constexpr const char* SettingsFile = "settings.json";

// Indent -1 puts the whole value on one line. The replace handler swaps invalid UTF-8 for the
// replacement character, where the default handler would throw on a damaged string.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// What the game's readers log while a dump runs: warnings and worse become the result's warnings.
class Capture : public engine::LogSink {
public:
    // Holds a reference and stays registered until destruction, so the result must be declared
    // before the capture and outlive it.
    explicit Capture(Result& result) : m_Result(result) { engine::Logger::AddSink(this); }
    ~Capture() override { engine::Logger::RemoveSink(this); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    void Write(engine::LogLevel level, std::string_view text) override {
        if (level >= engine::LogLevel::Warning) m_Result.warnings.emplace_back(text);
    }

private:
    Result& m_Result;
};

// The game's module services and save folder as a dump leaves them: fresh, with no folder or key.
class FreshServices {
public:
    // Resetting at both ends means a dump neither inherits a folder or key from an earlier one nor
    // leaves its own behind, on early returns and exceptions too.
    FreshServices() { Reset(); }
    ~FreshServices() { Reset(); }
    FreshServices(const FreshServices&) = delete;
    FreshServices& operator=(const FreshServices&) = delete;

private:
    static void Reset() {
        game::DBService::Forget();
        game::SingletonRegistry::ResetAll();
    }
};

// Moves the caller's result out, so it must be returned at once. The text is cleared so that a
// failure never carries a partial dump, while warnings gathered so far are kept.
Result Failed(Result& result, std::string error) {
    result.ok = false;
    result.text.clear();
    result.error = std::move(error);
    return std::move(result);
}

// A module's key table with its keys in byte order.
Json SortedTable(const game::DBKeyTable& table) {
    // The JSON type keeps insertion order, so sorting the pairs first fixes the printed order.
    // Comparison is by byte: keys "b", "a" and "B" come out as "B", "a", "b".
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, text] : table)
        pairs.emplace_back(key, text);
    std::sort(pairs.begin(), pairs.end());
    Json object = Json::object();
    for (auto& [key, text] : pairs)
        object[key] = std::move(text);
    return object;
}

// The canonical text: the members in the document's order, one a line.
std::string Canonical(const Json& members) {
    std::string text = "{";
    bool first = true;
    for (std::string_view name : DBCloudDocument::MemberOrder) {
        auto it = members.find(std::string(name));
        // A member that was not collected is skipped. The separator is written before each later
        // member rather than after each one, so a gap at either end leaves no stray comma.
        if (it == members.end()) continue;
        if (!first) text += ",\n";
        first = false;
        text += Dump(Json(name)) + ":" + Dump(*it);
    }
    return text + "}\n";
}

// The settings a restore writes back, in the document's order, as the upload writes them.
Json RestoredSettings(const std::function<bool(std::string_view)>& flag,
                      const std::function<int(std::string_view)>& number) {
    // The two callbacks hide where the values come from, so a folder and a document share one
    // format. Each listed name is written even when the source lacks it, with whatever default the
    // callback gives.
    Json settings = Json::object();
    for (std::string_view name : DBCloudDocument::SettingFlags)
        settings[std::string(name)] = flag(name) ? "True" : "False";
    for (std::string_view name : DBCloudDocument::SettingNumbers)
        settings[std::string(name)] = std::to_string(number(name));
    return settings;
}

// A backed-up flag as the restore reads it: "True" in any case is set; anything else is not.
bool DocumentFlag(const Json& settings, std::string_view name) {
    auto it = settings.find(std::string(name));
    // A JSON true that is not a string counts as unset, just like an absent name.
    if (it == settings.end() || !it->is_string()) return false;
    const std::string text = it->get<std::string>();
    // The length test must come first, because std::equal takes its length from the text alone and
    // would run past "true" on a longer one. "TRUE" is set; "1" and "true " are not.
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// A backed-up whole number as the restore reads it: decimal text, 0 when absent or unreadable.
int DocumentNumber(const Json& settings, std::string_view name) {
    auto it = settings.find(std::string(name));
    if (it == settings.end() || !it->is_string()) return 0;
    const std::string text = it->get<std::string>();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The first test rejects text with no digits, the second rejects anything left after the
    // number: "12" gives 12, while "" and "12x" give 0.
    return end != text.c_str() && *end == '\0' ? static_cast<int>(value) : 0;
}

} // namespace

Result DumpFolder(const fs::path& contentDir, const fs::path& dataFolder) {
    Result result;
    Capture capture(result);
    FreshServices fresh;

    const fs::path launchFile = contentDir / game::LaunchSettingsReader::AssetPath;
    const game::LaunchSettingsReadResult launch = game::LaunchSettingsReader::ReadFile(launchFile);
    if (!launch.ok) return Failed(result, launch.error);
    std::error_code ec;
    // With an error_code, a status that cannot be read does not throw; it gives a type that is
    // neither not_found nor directory, so the second test below reports it.
    const fs::file_status folder = fs::status(dataFolder, ec);
    if (folder.type() == fs::file_type::not_found)
        return Failed(result, dataFolder.string() + ": no such data folder");
    if (folder.type() != fs::file_type::directory)
        return Failed(result, dataFolder.string() + ": not a folder");
    // The services need the folder and key before the loop below asks for the instance, so this
    // has to come first.
    if (!game::DBService::Initialise(dataFolder, launch.settings.DBXorKey))
        return Failed(result, launchFile.string() + ": the save-file key \"DBXorKey\" is not usable");

    Json members = Json::object();
    for (std::string_view name : DBCloudDocument::MemberOrder) {
        // Settings live in a file of their own and are added after the loop. Adding them late does
        // not affect the output, since the final text follows MemberOrder and not the order of
        // insertion.
        if (name == SettingsMember) continue;
        const std::string module(name);
        const std::string path = game::ServiceUtility::GetDBFilePath(module);
        // Settling where the module stands before loading gives an absent file its own error,
        // before any service is asked to read it.
        switch (game::DBService::Instance().Place(module)) {
        case game::DBModulePlace::Missing:
            return Failed(result, path + ": module " + module + " has no file in the data folder");
        case game::DBModulePlace::NotAFile:
            return Failed(result, path + ": module " + module + " is not a readable file");
        case game::DBModulePlace::File:
            break;
        }
        // A new watch for each module, made before the load, ties any damage to that module. A
        // load can fail in two ways, by throwing or by returning with the watch no longer whole,
        // and both end the dump.
        game::DBLoadWatch watch;
        try {
            if (name == ItemMember) {
                const game::DBItemModule::ItemMap items = game::DBItemModule::Load(std::nullopt);
                // The item records are stored as text under a key of the same name, so the member
                // is an object with one string value, shaped like the other modules' tables.
                if (watch.Whole()) members[module] = Json{{module, game::DBItemModule::ToText(items)}};
            } else {
                game::IService* service = game::DBServices::Find(module);
                if (service == nullptr) return Failed(result, "module " + module + " has no service");
                service->LoadData(std::nullopt);
                if (watch.Whole()) members[module] = SortedTable(service->SourceData());
            }
        } catch (const std::exception& e) {
            return Failed(result, path + ": module " + module + " cannot be read: " + e.what());
        }
        if (!watch.Whole())
            return Failed(result, path + ": module " + module + " is damaged: " + watch.Problem());
    }

    // The settings store as the game reads it; a broken file is reported here rather than moved aside
    // as the game's store would.
    fw::SettingComponent store;
    const fs::path settingsPath = dataFolder / SettingsFile;
    // Without a settings file the store stays empty, and the getters below supply false and 0.
    if (fs::exists(settingsPath, ec)) {
        std::string text;
        if (engine::FileResult read = engine::FileSystem::ReadAllText(settingsPath, text); !read)
            return Failed(result, settingsPath.string() + ": cannot be read: " + read.error);
        try {
            // This parse only tests the file and its value is dropped. The store gets the path
            // afterwards, so text that fails here never reaches it.
            if (!engine::JsonText::ParseOrdered(text).is_object())
                return Failed(result, settingsPath.string() + ": the settings are not a JSON object");
        } catch (const engine::JsonTextError& e) {
            return Failed(result, settingsPath.string() + ": " + e.what());
        }
        store.SetFilePath(settingsPath);
        if (!store.Load()) return Failed(result, settingsPath.string() + ": the settings cannot be read");
    }
    members[std::string(SettingsMember)] =
        RestoredSettings([&](std::string_view name) { return store.GetBool(name, false); },
                         [&](std::string_view name) { return store.GetInt(name, 0); });

    result.ok = true;
    result.text = Canonical(members);
    return result;
}

Result DumpDocument(const fs::path& documentFile) {
    Result result;
    Capture capture(result);
    FreshServices fresh;

    std::string text;
    if (!engine::FileSystem::Exists(documentFile))
        return Failed(result, documentFile.string() + ": no such document");
    if (engine::FileResult read = engine::FileSystem::ReadAllText(documentFile, text); !read)
        return Failed(result, documentFile.string() + ": cannot be read: " + read.error);
    std::string error;
    // An empty optional means the document was refused, with the reason in the error string.
    const std::optional<DBCloudDocument::Contents> contents = DBCloudDocument::Read(text, &error);
    if (!contents) return Failed(result, documentFile.string() + ": " + error);

    Json members = Json::object();
    for (std::string_view name : DBCloudDocument::MemberOrder) {
        const std::string member(name);
        if (name == SettingsMember) {
            // A document without settings is treated as an empty object, so every flag prints
            // "False" and every number "0".
            const Json settings = contents->Settings ? Json::parse(*contents->Settings) : Json::object();
            members[member] =
                RestoredSettings([&](std::string_view flag) { return DocumentFlag(settings, flag); },
                                 [&](std::string_view number) { return DocumentNumber(settings, number); });
        } else if (name == ItemMember) {
            // As the item module writes what it reads from the document.
            members[member] =
                Json{{member, game::DBItemModule::ToText(game::DBItemModule::Load(*contents->Item))}};
        } else if (const std::string* table = contents->Modules.Find(member)) {
            // A module the document lacks never gets here and is left out of the text, whereas a
            // data folder with a module file missing is an error.
            const std::optional<game::DBKeyTable> pairs = game::DBKeyTableText::Parse(*table);
            if (!pairs)
                return Failed(result, documentFile.string() + ": member " + member + " is not a key table");
            members[member] = SortedTable(*pairs);
        }
    }
    // Set only once every member has been read; until then the result keeps its default of not ok.
    result.ok = true;
    result.text = Canonical(members);
    return result;
}

} // namespace savedump
