#pragma once
// Where the module files live: "<persistent data folder>/<module>.txt", every backslash turned into
// a forward slash, with the last good copy beside it.
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

class ServiceUtility {
public:
    static std::string GetDBFilePath(std::string_view moduleName);
    // The module's last good copy: the file its latest successful save replaced ("<module>.txt.prev").
    static std::string GetDBPreviousFilePath(std::string_view moduleName);

    // The folder of the module files. Until one is set, the application's persistent data folder.
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();
};

} // namespace game
