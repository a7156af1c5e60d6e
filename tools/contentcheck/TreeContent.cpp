#include "TreeContent.h"

#include "engine/ComponentRegistry.h"
#include "game/entry/GameRegistration.h"
#include "game/entry/TreeFileCheck.h"

namespace contentcheck {

std::vector<std::string> CheckTrees(const std::filesystem::path& contentDir) {
    engine::ComponentRegistry components;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    bt::TaskRegistry tasks;
    game::Registries registries{components, procedures, entityLogics, &tasks};
    game::RegisterAll(registries);
    const std::string folder = "Assets/GameMain/BehaviorTrees";
    std::vector<std::string> out = game::TreeFileCheck::CheckFolder(contentDir / folder, folder, tasks);
    for (std::string& line : game::TreeFileCheck::CheckNamedTrees(contentDir, tasks))
        out.push_back(std::move(line));
    return out;
}

} // namespace contentcheck
