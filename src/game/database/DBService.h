#pragma once
// The store of the module files: one scrambled file per module in the persistent data folder. It
// holds no state of its own; the services above it keep the module data.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "game/base/SingletonBase.h"

namespace game {

class DBService : public SingletonBase<DBService> {
    friend class SingletonBase<DBService>;

public:
    // Logged when a module's text cannot be read as its data; the module is then read with defaults.
    static constexpr const char* DamagedModuleMessage = "DB存储数据不完整！请清理存档再重启游戏！";
    // Every load and save is refused with this while there is no usable save-file key.
    static constexpr const char* InvalidKeyMessage =
        "DBService => 存档密钥不可用：LaunchSettings.json 的 DBXorKey 必须正好是46个可打印ASCII字符，"
        "拒绝读写存档";

    // Sets the folder of the module files and the save-file key. Returns false when the key is not
    // usable. Without this call the folder is the application's data folder and the key is read from
    // the key source on first use.
    static bool Initialise(std::filesystem::path dataFolder, std::string_view xorKey);
    // Forgets the folder and the key given to Initialise, as before its first call: the next load or
    // save reads the key from the key source again.
    static void Forget();
    // Where the key comes from when Initialise gave none: the start-up hands over the "DBXorKey" of
    // the install settings. Without a source there is no key and every load and save is refused.
    using KeySource = std::function<std::string()>;
    static void SetKeySource(KeySource source);

    // True when the module's file exists.
    bool HasModule(std::string_view moduleName) const;

    // The module's text. A missing file throws DBException "DBService => 加载模块<module>文件不存在！";
    // a missing key or an unreadable file throws DBException too.
    std::string Load(std::string_view moduleName) const;

    // Writes the module's text, replacing the whole file. When updateRedTag is set the menu's red dots
    // are asked to refresh first.
    //
    // A save never leaves a half-written module: the bytes go to a temporary file in the same folder,
    // are flushed to the disk and the temporary file is renamed over the old one. A failing write is
    // logged with the module name and reported as false; the old file stays as it was and the caller's
    // data in memory is untouched, so the next save simply tries again.
    bool Save(std::string_view moduleName, std::string_view text, bool updateRedTag) const;

    // Keeps a damaged module file aside as "<module>.txt.bad" ("<module>.txt.bad1", ".bad2" ... when
    // that name is taken), so the next save does not destroy the only copy of the player's data.
    // Returns the path it was moved to, or an empty text when there was no file or it could not move.
    std::string KeepDamagedFile(std::string_view moduleName) const;

private:
    DBService() = default;
    static bool EnsureKey();
};

} // namespace game
