/*
 * Gathers every problem found in a content folder's behaviour trees into one list of lines. The
 * game's own registration first fills a task registry, and three checks then use it in turn: the
 * tree folder, the trees named elsewhere in the content, and the skill parameters of the trees
 * against the MonsterSkill table. Each check adds to the same vector, so an empty result means
 * that none of them had anything to report.
 */
#include "TreeContent.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/ComponentRegistry.h"
#include "framework/DataTableComponent.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataTableExtension.h"
#include "game/data/TableCompiler.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/entry/GameRegistration.h"
#include "game/entry/TreeFileCheck.h"

namespace contentcheck {

namespace {

// The shipped trees' enemy-skill set-up tasks against the compiled MonsterSkill rows.
void CheckSkillParams(const std::filesystem::path& contentDir, const std::string& folder,
                      const bt::TaskRegistry& tasks, std::vector<std::string>& out) {
    fw::DataTableComponent tables;
    const std::filesystem::path file =
        contentDir / game::TableCompiler::DataTablesFolder / "MonsterSkill.bytes";
    const game::AssetBytes bytes = game::DataAssetSource::ReadFile(file);
    if (!bytes.ok) return; // the table check names a table that does not load
    // The table is created inside the local component, which is how the typed lookup below can
    // find the rows once they are parsed. A parse that reports anything ends this check without a
    // line.
    fw::DataTableBase* table = game::TableCompiler::RowClassOf("MonsterSkill").createTable(tables, "");
    if (!game::DataTableExtension::ParseBinary(*table, "MonsterSkill", bytes.bytes).empty()) return;
    const auto* rows = tables.GetDataTable<game::DRMonsterSkill>();
    // The null test lets the tree check ask for ids even if the typed lookup found no table; every
    // id then has no row.
    const auto rowOf = [rows](int id) { return rows != nullptr ? rows->Row(id) : nullptr; };

    std::vector<std::filesystem::path> trees;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing: the walk just stops,
    // and the trees collected so far are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(contentDir / folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".tree") trees.push_back(it->path());
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(trees.begin(), trees.end());
    for (const std::filesystem::path& tree : trees) {
        std::ifstream in(tree, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The reported name starts at the content folder and uses forward slashes on every
        // platform: a file x/y.tree below the folder becomes
        // "Assets/GameMain/BehaviorTrees/x/y.tree".
        const std::string name =
            folder + "/" + std::filesystem::relative(tree, contentDir / folder).generic_string();
        for (std::string& line : game::TreeFileCheck::CheckSkillParams(text.str(), name, tasks, rowOf))
            out.push_back(std::move(line));
    }
}

} // namespace

std::vector<std::string> CheckTrees(const std::filesystem::path& contentDir) {
    engine::ComponentRegistry components;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    bt::TaskRegistry tasks;
    // RegisterAll takes the registries as one bundle, so all four must exist, though only the
    // tasks are used afterwards.
    game::Registries registries{components, procedures, entityLogics, &tasks};
    game::RegisterAll(registries);
    const std::string folder = "Assets/GameMain/BehaviorTrees";
    std::vector<std::string> out = game::TreeFileCheck::CheckFolder(contentDir / folder, folder, tasks);
    for (std::string& line : game::TreeFileCheck::CheckNamedTrees(contentDir, tasks))
        out.push_back(std::move(line));
    CheckSkillParams(contentDir, folder, tasks, out);
    return out;
}

} // namespace contentcheck
