#pragma once
// The store of the module files: one scrambled file per module in the persistent data folder, with the
// module's last good copy beside it. It holds no module data; the services above it keep that.
//
// Beside "<module>.txt" a module may have:
//   "<module>.txt.prev"   the file its latest successful save replaced: the save before the current one
//   "<module>.txt.bad"    a file that could not be read, kept as it was ("<module>.txt.bad1", ... when
//                         that name is taken); the game never reads or deletes it again
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"

namespace game {

// What occupies a module's place in the data folder.
enum class DBModulePlace {
    Missing,  // nothing
    File,     // a regular file the game may read
    NotAFile, // a folder or anything else that is not a readable file; the game leaves it as it is
};

class DBService : public SingletonBase<DBService> {
    friend class SingletonBase<DBService>;

public:
    // Logged when a module's text cannot be read as its data; the module is then read with defaults.
    static constexpr const char* DamagedModuleMessage = "DB存储数据不完整！请清理存档再重启游戏！";
    // Every load and save is refused with this while there is no usable save-file key.
    static constexpr const char* InvalidKeyMessage =
        "DBService => 存档密钥不可用：LaunchSettings.json 的 DBXorKey 必须正好是46个可打印ASCII字符，"
        "拒绝读写存档";

    // Why a save is refused while there is no data folder at all (none given and no application).
    static constexpr const char* NoDataFolderMessage =
        "没有存档文件夹（未设置，也没有应用的数据文件夹），不写入当前工作目录";

    // Sets the folder of the module files and the save-file key, and forgets which modules of the
    // folder before failed to save. Returns false when the key is not usable. Without this call the folder is
    // the application's data folder and the key is read from the key source on first use.
    static bool Initialise(std::filesystem::path dataFolder, std::string_view xorKey);
    // Forgets the folder and the key given to Initialise, and which modules failed to save, as before
    // its first call: the next load or save reads the key from the key source again.
    static void Forget();
    // Where the key comes from when Initialise gave none: the start-up hands over the "DBXorKey" of
    // the install settings. Without a source there is no key and every load and save is refused.
    using KeySource = std::function<std::string()>;
    static void SetKeySource(KeySource source);

    // True when the module's file is a regular file the game may read. A folder in its place is not a
    // module file.
    bool HasModule(std::string_view moduleName) const;
    DBModulePlace Place(std::string_view moduleName) const;
    // True when the module's last good copy is a regular file the game may read.
    bool HasPrevious(std::string_view moduleName) const;

    // The module's text. A missing file throws DBException "DBService => 加载模块<module>文件不存在！";
    // something that is not a file in its place, a missing key or an unreadable file throws too.
    std::string Load(std::string_view moduleName) const;
    // The text of the module's last good copy; throws as Load does.
    std::string LoadPrevious(std::string_view moduleName) const;

    // Writes the module's text, replacing the whole file. When updateRedTag is set the menu's red dots
    // are asked to refresh first.
    //
    // A save never leaves a half-written module: the bytes go to a temporary file in the same folder
    // and are flushed to the disk; the file they replace becomes the module's last good copy; then the
    // temporary file is renamed into the module's place. A failing write is reported as false; the old
    // file stays as it was and the caller's data in memory is untouched, so the next save simply tries
    // again. A module that keeps failing logs one error, when it first fails, and one line when a save
    // of it succeeds again; the saves in between are silent.
    bool Save(std::string_view moduleName, std::string_view text, bool updateRedTag) const;

    // Keeps a damaged module file aside as "<module>.txt.bad" ("<module>.txt.bad1", ".bad2" ... when
    // that name is taken), so the next save does not destroy the only copy of the player's data. Only a
    // regular file is moved. Returns the path it was moved to, or an empty text when there was no file
    // or it could not move; logs either way.
    std::string KeepDamagedFile(std::string_view moduleName) const;
    // The same without a log line: the caller tells the player. With previousCopy the module's last good
    // copy is kept aside (under the module's next free ".bad" name) instead of its file. Returns the new
    // path, or an empty text with the reason in `error`.
    std::string MoveDamagedFile(std::string_view moduleName, std::string& error,
                                bool previousCopy = false) const;

    // Told the module of every save that succeeded (a held one included), as it is made. One listener;
    // an empty one stops the calls.
    using SaveListener = std::function<void(std::string_view moduleName)>;
    static void SetSaveListener(SaveListener listener);

    // The modules whose latest save failed, in the order they first failed.
    static std::vector<std::string> UnsavedModules();
    // Whether the data folder held a module file or a last good copy of any module when this was first
    // asked for that folder: a player's folder rather than a first start. The start-up asks before it
    // makes its first module.
    static bool FolderHeldModules();

    // While saves are held, a save keeps the module's latest text in memory instead of writing it (and
    // reports success); loads and the module's place see the held text. Releasing writes each held
    // module once, in the order of their latest saves, as Save does (failures logged there). The
    // start-up holds them until the menu, so that a module that changes several times on the way is
    // written once.
    static void HoldSaves();
    // Returns false when a held module failed to write.
    static bool ReleaseSaves();
    static bool SavesHeld();

private:
    DBService() = default;
    static bool EnsureKey();
    bool Write(std::string_view moduleName, std::string_view text) const;
    std::string LoadPath(std::string_view moduleName, const std::string& path) const;
};

} // namespace game
