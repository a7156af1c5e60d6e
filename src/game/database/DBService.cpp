#include "game/database/DBService.h"

#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/core/Log.h"
#include "game/database/DBException.h"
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

} // namespace

bool DBService::Initialise(std::filesystem::path dataFolder, std::string_view xorKey) {
    ServiceUtility::SetDataFolder(std::move(dataFolder));
    KeyWasGiven() = true;
    return EncryptionUtility::SetKey(xorKey);
}

void DBService::Forget() {
    ServiceUtility::SetDataFolder({});
    KeyWasGiven() = false;
    EncryptionUtility::ClearKey();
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
    return engine::FileSystem::Exists(ServiceUtility::GetDBFilePath(moduleName));
}

std::string DBService::Load(std::string_view moduleName) const {
    if (!EnsureKey()) throw DBException(InvalidKeyMessage);
    const std::string path = ServiceUtility::GetDBFilePath(moduleName);
    if (!engine::FileSystem::Exists(path)) {
        throw DBException("DBService => 加载模块" + std::string(moduleName) + "文件不存在！");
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
    std::vector<uint8_t> bytes = EncryptionUtility::GetXorBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    const std::string path = ServiceUtility::GetDBFilePath(moduleName);
    if (engine::FileResult written = engine::FileSystem::WriteAllBytes(path, bytes); !written) {
        engine::Logger::Write(engine::LogLevel::Error, "DBService => 保存模块" + std::string(moduleName) +
                                                           "失败，下次保存时重试：" + written.error);
        return false;
    }
    return true;
}

std::string DBService::KeepDamagedFile(std::string_view moduleName) const {
    const std::string path = ServiceUtility::GetDBFilePath(moduleName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::string target = path + ".bad";
    for (int n = 1; std::filesystem::exists(target, ec); ++n)
        target = path + ".bad" + std::to_string(n);
    std::filesystem::rename(path, target, ec);
    if (ec) {
        engine::Logger::Write(engine::LogLevel::Error, "DBService => 无法保留损坏的模块" +
                                                           std::string(moduleName) + "：" + ec.message());
        return {};
    }
    engine::Logger::Write(engine::LogLevel::Warning,
                          "DBService => 损坏的模块" + std::string(moduleName) + "已保留为 " + target);
    return target;
}

} // namespace game
