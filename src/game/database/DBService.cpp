#include "game/database/DBService.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/core/Log.h"
#include "game/database/DBException.h"
#include "game/database/DBModule.h"
#include "game/database/DBRedTagRefresh.h"
#include "game/database/EncryptionUtility.h"
#include "game/database/ServiceUtility.h"

namespace game {
namespace {

// Set once a key was handed over with Initialise; from then on an unusable key is not replaced by the
// key source.
bool& KeyWasGiven() {
    static bool given = false;
    return given;
}

DBService::KeySource& Source() {
    static DBService::KeySource source;
    return source;
}

// The modules whose latest save failed, in the order they first failed.
std::vector<std::string>& Unsaved() {
    static std::vector<std::string> modules;
    return modules;
}

// Whether the data folder held a module when first asked, and the folder that answer is for.
struct HeldModulesMemo {
    std::optional<bool> held;
    std::filesystem::path folder;
};
HeldModulesMemo& HeldModules() {
    static HeldModulesMemo memo;
    return memo;
}

// The saves kept back while saves are held: each module's latest text, in the order of those saves.
struct KeptSaves {
    bool holding = false;
    std::vector<std::pair<std::string, std::string>> modules;

    const std::string* Find(std::string_view moduleName) const {
        for (const auto& [name, text] : modules)
            if (name == moduleName) return &text;
        return nullptr;
    }
};
KeptSaves& Kept() {
    static KeptSaves kept;
    return kept;
}

DBService::SaveListener& Listener() {
    static DBService::SaveListener listener;
    return listener;
}

} // namespace

bool DBService::Initialise(std::filesystem::path dataFolder, std::string_view xorKey) {
    ServiceUtility::SetDataFolder(std::move(dataFolder));
    KeyWasGiven() = true;
    Unsaved().clear();
    HeldModules() = {};
    return EncryptionUtility::SetKey(xorKey);
}

bool DBService::FolderHeldModules() {
    HeldModulesMemo& memo = HeldModules();
    const std::filesystem::path folder = ServiceUtility::DataFolder();
    if (memo.held && memo.folder == folder) return *memo.held;
    bool held = false;
    std::error_code ec;
    for (std::string_view module : Constant::DBModule::All) {
        for (const std::string& path :
             {ServiceUtility::GetDBFilePath(module), ServiceUtility::GetDBPreviousFilePath(module)})
            held = held ||
                   std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    }
    memo = {held, folder};
    return held;
}

void DBService::Forget() {
    ServiceUtility::SetDataFolder({});
    KeyWasGiven() = false;
    EncryptionUtility::ClearKey();
    Unsaved().clear();
    HeldModules() = {};
    Kept() = KeptSaves{};
}

void DBService::HoldSaves() {
    Kept().holding = true;
}

bool DBService::SavesHeld() {
    return Kept().holding;
}

bool DBService::ReleaseSaves() {
    KeptSaves& kept = Kept();
    kept.holding = false;
    const auto modules = std::move(kept.modules);
    kept.modules.clear();
    bool all = true;
    for (const auto& [name, text] : modules)
        all = Instance().Write(name, text) && all;
    return all;
}

bool DBService::EnsureKey() {
    if (EncryptionUtility::HasKey()) return true;
    if (KeyWasGiven() || !Source()) return false;
    return EncryptionUtility::SetKey(Source()());
}

void DBService::SetKeySource(KeySource source) {
    Source() = std::move(source);
}

bool DBService::HasModule(std::string_view moduleName) const {
    return Place(moduleName) == DBModulePlace::File;
}

DBModulePlace DBService::Place(std::string_view moduleName) const {
    const std::string path = ServiceUtility::GetDBFilePath(moduleName);
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return Kept().Find(moduleName) != nullptr ? DBModulePlace::File : DBModulePlace::Missing;
    // A file the game may not read is still the player's file: its load fails with the system's
    // reason, and it is kept aside as any file that cannot be read.
    return std::filesystem::is_regular_file(path, ec) ? DBModulePlace::File : DBModulePlace::NotAFile;
}

bool DBService::HasPrevious(std::string_view moduleName) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(ServiceUtility::GetDBPreviousFilePath(moduleName), ec);
}

std::string DBService::Load(std::string_view moduleName) const {
    if (const std::string* kept = Kept().Find(moduleName)) {
        if (!EnsureKey()) throw DBException(InvalidKeyMessage);
        return *kept;
    }
    return LoadPath(moduleName, ServiceUtility::GetDBFilePath(moduleName));
}

std::string DBService::LoadPrevious(std::string_view moduleName) const {
    return LoadPath(moduleName, ServiceUtility::GetDBPreviousFilePath(moduleName));
}

std::string DBService::LoadPath(std::string_view moduleName, const std::string& path) const {
    if (!EnsureKey()) throw DBException(InvalidKeyMessage);
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
        throw DBException("DBService => 加载模块" + std::string(moduleName) + "文件不存在！");
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw DBException("DBService => 加载模块" + std::string(moduleName) + "失败：" + path +
                          " 不是可读的文件");
    }
    std::vector<uint8_t> bytes;
    if (engine::FileResult read = engine::FileSystem::ReadAllBytes(path, bytes); !read) {
        throw DBException("DBService => 加载模块" + std::string(moduleName) + "失败：" + read.error);
    }
    std::vector<uint8_t> plain = EncryptionUtility::GetXorBytes(bytes);
    return std::string(plain.begin(), plain.end());
}

bool DBService::Save(std::string_view moduleName, std::string_view text, bool updateRedTag) const {
    if (!EnsureKey()) {
        engine::Logger::Write(engine::LogLevel::Error, InvalidKeyMessage);
        return false;
    }
    if (updateRedTag) DBRedTagRefresh::Request();
    KeptSaves& kept = Kept();
    if (kept.holding) {
        // Kept in the order of the latest saves, so that the release writes a module after those that
        // changed before it did (a mark of what was granted lands after the grants).
        std::erase_if(kept.modules, [&](const auto& entry) { return entry.first == moduleName; });
        kept.modules.emplace_back(moduleName, text);
        if (Listener()) Listener()(moduleName);
        return true;
    }
    const bool written = Write(moduleName, text);
    if (written && Listener()) Listener()(moduleName);
    return written;
}

void DBService::SetSaveListener(SaveListener listener) {
    Listener() = std::move(listener);
}

bool DBService::Write(std::string_view moduleName, std::string_view text) const {
    std::vector<uint8_t> bytes = EncryptionUtility::GetXorBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    const std::string path = ServiceUtility::GetDBFilePath(moduleName);
    // Without a data folder the module's path would be relative: a save never lands in whatever folder
    // the process happens to run in.
    const engine::FileResult written =
        ServiceUtility::DataFolder().empty()
            ? engine::FileResult{false, NoDataFolderMessage}
            : engine::FileSystem::WriteAllBytesKeepingPrevious(
                  path, bytes, ServiceUtility::GetDBPreviousFilePath(moduleName));
    std::vector<std::string>& unsaved = Unsaved();
    const auto failing = std::find(unsaved.begin(), unsaved.end(), moduleName);
    if (!written) {
        // One error when the module first fails; a module saved every few seconds (the mall's timers)
        // would otherwise fill the log for as long as the folder refuses it.
        if (failing != unsaved.end()) return false;
        unsaved.emplace_back(moduleName);
        if (Place(moduleName) == DBModulePlace::NotAFile) {
            engine::Logger::Write(engine::LogLevel::Error, "DBService => 模块" + std::string(moduleName) +
                                                               "无法保存：它的位置 " + path +
                                                               " 不是文件（已原样保留），进度只保留在内存中");
        } else {
            engine::Logger::Write(engine::LogLevel::Error,
                                  "DBService => 保存模块" + std::string(moduleName) +
                                      "失败，进度保留在内存中，之后每次保存都会重试：" + written.error);
        }
        return false;
    }
    if (failing != unsaved.end()) {
        unsaved.erase(failing);
        engine::Logger::Write(engine::LogLevel::Info, "DBService => 模块" + std::string(moduleName) +
                                                          "又能保存了，内存中的进度已写入存档");
    }
    return true;
}

std::string DBService::MoveDamagedFile(std::string_view moduleName, std::string& error,
                                       bool previousCopy) const {
    const std::string module = ServiceUtility::GetDBFilePath(moduleName);
    const std::string path = previousCopy ? ServiceUtility::GetDBPreviousFilePath(moduleName) : module;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + " 不是可移动的文件";
        return {};
    }
    std::string target = module + ".bad";
    for (int n = 1;
         std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found; ++n)
        target = module + ".bad" + std::to_string(n);
    if (engine::FileResult moved = engine::FileSystem::Move(path, target); !moved) {
        error = moved.error;
        return {};
    }
    return target;
}

std::string DBService::KeepDamagedFile(std::string_view moduleName) const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ServiceUtility::GetDBFilePath(moduleName), ec)) return {};
    std::string error;
    std::string target = MoveDamagedFile(moduleName, error);
    if (target.empty()) {
        engine::Logger::Write(engine::LogLevel::Error,
                              "DBService => 无法保留损坏的模块" + std::string(moduleName) + "：" + error);
        return {};
    }
    engine::Logger::Write(engine::LogLevel::Warning,
                          "DBService => 损坏的模块" + std::string(moduleName) + "已保留为 " + target);
    return target;
}

std::vector<std::string> DBService::UnsavedModules() {
    return Unsaved();
}

} // namespace game
