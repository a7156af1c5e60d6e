#pragma once
// The start-up self-test: every component the game entry expects is on the framework root object, and
// every class name the start scene mentions (component types, procedures) is registered. Registration
// is explicit, so a forgotten RegisterClasses call shows up here instead of as a silent gap.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

#include "behavior/TaskRegistry.h"
#include "engine/ComponentRegistry.h"
#include "framework/ClassRegistry.h"
#include "framework/ProcedureBase.h"

namespace game {

class StartupSelfTest {
public:
    // One line per GameEntry property left empty (its component is missing from the root object).
    static std::vector<std::string> CheckEntryProperties();
    // One line per name in a scene description that no registry knows: each component "type" of the
    // object trees, and the procedure classes of a "ProcedureComponent" (its available procedures and
    // its entrance). sourceName names the file in the lines.
    static std::vector<std::string> CheckSceneNames(const nlohmann::json& scene, std::string_view sourceName,
                                                    const engine::ComponentRegistry& components,
                                                    const fw::ClassRegistry<fw::ProcedureBase>& procedures);
    // The problems of every tree file ("*.tree" under the folder, assetFolder naming it in the lines), as
    // TreeFileCheck::CheckFolder finds them. A missing folder has nothing to check.
    static std::vector<std::string> CheckTreeNames(const std::filesystem::path& folder,
                                                   std::string_view assetFolder,
                                                   const bt::TaskRegistry& tasks);
    // Logs each problem at error level (and a summary line); true when there is none.
    static bool Report(const std::vector<std::string>& problems);
};

} // namespace game
