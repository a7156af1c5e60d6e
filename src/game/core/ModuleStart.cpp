#include "game/core/ModuleStart.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/database/DBLoadWatch.h"
#include "game/database/DBModuleOwners.h"
#include "game/database/DBService.h"
#include "game/database/ServiceUtility.h"

namespace game {

namespace {

// Takes a text over through the manager's steps. False, with the reason, when the service found the
// text damaged or the manager's load or check threw (data the tables do not know, say).
bool TakeOver(std::string_view text, const ModuleStart::Steps& steps, std::string& problem) {
    {
        DBLoadWatch watch;
        try {
            if (steps.load) steps.load(text);
        } catch (const std::exception& e) {
            // Damage the service found comes first: what the manager then tripped over follows from it.
            watch.Report(e.what());
        }
        if (!watch.Whole()) {
            problem = watch.Problem();
            return false;
        }
    }
    try {
        if (steps.loaded) steps.loaded();
        return true;
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
}

template <class Read> bool TakeOverFrom(Read read, const ModuleStart::Steps& steps, std::string& problem) {
    std::string text;
    try {
        text = read();
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
    return TakeOver(text, steps, problem);
}

void Create(const ModuleStart::Steps& steps) {
    if (steps.create) steps.create();
}

// The module's file, else its last good copy, else a new module with the playable state put back.
// Logs one line for the module unless its file was simply read.
ModuleStart::Source Read(const std::string& module, DBModulePlace place, const ModuleStart::Steps& steps) {
    DBService& db = DBService::Instance();
    std::string line;
    bool damagedText = false;
    if (place == DBModulePlace::File) {
        std::string problem;
        if (TakeOverFrom([&] { return db.Load(module); }, steps, problem)) return ModuleStart::Source::File;
        damagedText = true;
        std::string error;
        const std::string kept = db.MoveDamagedFile(module, error);
        line = "模块" + module + "无法读取（" + problem + "），" +
               (kept.empty() ? "原文件无法移开，留在原处（" + error + "）" : "原文件已保留为 " + kept);
    } else if (place == DBModulePlace::NotAFile) {
        line = "模块" + module + "的位置 " + ServiceUtility::GetDBFilePath(module) + " 不是文件，已原样保留";
    } else if (db.HasPrevious(module)) {
        line = "模块" + module + "的文件不见了（上一次保存可能被中断）";
    } else {
        line = "模块" + module + "的文件不见了";
    }

    if (db.HasPrevious(module)) {
        std::string problem;
        if (TakeOverFrom([&] { return db.LoadPrevious(module); }, steps, problem)) {
            line += "；已改用上一次保存的副本 " + ServiceUtility::GetDBPreviousFilePath(module);
            if (damagedText) line = std::string(DBService::DamagedModuleMessage) + " " + line;
            engine::Logger::Write(damagedText || place == DBModulePlace::NotAFile ? engine::LogLevel::Error
                                                                                  : engine::LogLevel::Warning,
                                  line);
            return ModuleStart::Source::Previous;
        }
        damagedText = true;
        std::string error;
        const std::string kept = db.MoveDamagedFile(module, error, true);
        line +=
            "；上一次保存的副本也无法读取（" + problem + "）" + (kept.empty() ? "" : "，已保留为 " + kept);
    } else {
        line += place == DBModulePlace::Missing ? "，也没有上一次保存的副本" : "；没有上一次保存的副本";
    }
    line += "，模块已重新建立";
    if (damagedText) line = std::string(DBService::DamagedModuleMessage) + " " + line;
    // A module deleted with its copy in a player's folder (or one this version adds) is made new as
    // the player asked; damage and anything else in its place are errors.
    engine::Logger::Write(damagedText || place != DBModulePlace::Missing ? engine::LogLevel::Error
                                                                         : engine::LogLevel::Warning,
                          line);
    Create(steps);
    if (steps.restore) steps.restore();
    return ModuleStart::Source::Rebuilt;
}

ModuleStart::Result Begin(const std::string& module, const ModuleStart::Steps& steps, bool mayRead) {
    DBService& db = DBService::Instance();
    ModuleStart::Result result;
    // Asked before this module is made, so the first module of a first start sees an empty folder.
    const bool playersFolder = DBService::FolderHeldModules();
    const DBModulePlace place = db.Place(module);
    if (!mayRead) {
        if (place != DBModulePlace::Missing || db.HasPrevious(module)) {
            engine::Logger::Write(engine::LogLevel::Info,
                                  "模块" + module +
                                      "这次不读取，按新模块建立；它保存时原文件留作上一次的副本 " +
                                      ServiceUtility::GetDBPreviousFilePath(module));
        }
        Create(steps);
        result.source = ModuleStart::Source::Replaced;
    } else if (place == DBModulePlace::Missing && !db.HasPrevious(module) && !playersFolder) {
        Create(steps);
        result.source = ModuleStart::Source::New;
    } else {
        result.source = Read(module, place, steps);
    }
    if (steps.then) steps.then();
    const bool write =
        steps.saveWhen == ModuleStart::SaveWhen::Always || result.source != ModuleStart::Source::File;
    if (steps.save && write) result.saved = steps.save();
    return result;
}

// The owner a cloud restore goes through: the text is taken over as the start-up takes a file over; a
// text that cannot be used leaves the module as this device had it, read again from its own file.
bool& TakingOverFlag() {
    static bool takingOver = false;
    return takingOver;
}

// Marks a cloud restore's takeover for its length.
struct TakingOverScope {
    TakingOverScope() { TakingOverFlag() = true; }
    ~TakingOverScope() { TakingOverFlag() = false; }
    TakingOverScope(const TakingOverScope&) = delete;
    TakingOverScope& operator=(const TakingOverScope&) = delete;
};

DBModuleOwners::Owner OwnerOf(const std::string& module, const ModuleStart::Steps& steps) {
    return {.restore =
                [module, steps](std::string_view text) {
                    TakingOverScope takingOver;
                    std::string problem;
                    if (!TakeOver(text, steps, problem)) {
                        engine::Logger::Write(engine::LogLevel::Error, "云存档中的模块" + module +
                                                                           "无法使用（" + problem +
                                                                           "），保留本机的数据");
                        Begin(module, steps, true);
                        return false;
                    }
                    if (steps.then) steps.then();
                    return true;
                },
            .save = steps.save,
            .check = steps.check};
}

} // namespace

bool ModuleStart::TakingOver() {
    return TakingOverFlag();
}

ModuleStart::Result ModuleStart::Start(std::string_view module, const Steps& steps, bool mayRead) {
    const std::string name(module);
    DBModuleOwners::Instance().Set(name, OwnerOf(name, steps));
    return Begin(name, steps, mayRead);
}

} // namespace game
