/*
 * Builds the paths of the module files from a folder that is looked up anew on each call, so
 * setting another folder affects later calls but not paths already handed out.
 */
#include "game/database/ServiceUtility.h"

#include <utility>

#include "engine/App.h"
#include "engine/FileSystem.h"

namespace game {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

std::string ServiceUtility::GetDBFilePath(std::string_view moduleName) {
    std::filesystem::path path = DataFolder() / (std::string(moduleName) + ".txt");
    return engine::FileSystem::RegularPath(path.string());
}

std::string ServiceUtility::GetDBPreviousFilePath(std::string_view moduleName) {
    return GetDBFilePath(moduleName) + ".prev";
}

void ServiceUtility::SetDataFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

std::filesystem::path ServiceUtility::DataFolder() {
    // An empty folder counts as not set. With no current app either, the path starts from the bare
    // file name.
    if (!Folder().empty()) return Folder();
    if (engine::App* app = engine::App::Current()) return app->PersistentDataPath();
    return {};
}

} // namespace game
