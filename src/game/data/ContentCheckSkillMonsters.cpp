// The content check of the monsters that cast skills: every skill a monster row names has its skill
// row, every elite or boss model carries an animator with a readable controller, every dust spider has
// a kind to split into and every witcher's limiting skill lays a buff; and the trees the monster rows
// pick from their models' tree lists.
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/core/JsonText.h"
#include "game/data/ContentCheck.h"
#include "game/data/DataAssetSource.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DustSpiderSplitKinds.h"

namespace game {

namespace {

// The skill that limits the squad when a witcher comes.
constexpr int WitcherLimitSkill = 30053;

// Decides for both checks below which monsters count as casting skills. The underscore is part of
// the prefix: "Elite_Witcher" matches, while "EliteWitcher" does not.
bool IsSkillMonsterClass(const std::string& className) {
    return className == "SkillEnemy" || className == "EliteEnemy" || className == "BossEnemy" ||
           className.starts_with("Elite_") || className.starts_with("Boss_");
}

// The "controller" of the first animator in the object tree; nullopt without an animator.
std::optional<std::string> AnimatorControllerOf(const nlohmann::json& object) {
    // The search goes depth first, an object's own components before its children, and the first
    // animator met settles the result.
    if (!object.is_object()) return std::nullopt;
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (!c.is_object() || c.value("type", "") != "Animator") continue;
            auto fields = c.find("fields");
            if (fields != c.end() && fields->is_object() && fields->contains("controller") &&
                (*fields)["controller"].is_string())
                return (*fields)["controller"].get<std::string>();
            // An animator without a controller text gives an empty string, not nullopt. The result
            // then holds a value, so the search stops here and does not move on to an animator
            // deeper in the tree.
            return std::string();
        }
    }
    if (auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const auto& child : *children)
            if (auto controller = AnimatorControllerOf(child)) return controller;
    }
    return std::nullopt;
}

std::string TextOf(const AssetBytes& file) {
    return std::string(file.bytes.begin(), file.bytes.end());
}

// The "ExternalBehaviors" of the first "GameMain.EnemyBehaviorTreeConfig" in the object tree; nullopt
// without one.
std::optional<std::vector<std::string>> TreeListOf(const nlohmann::json& object) {
    // Searches in the same order as the animator lookup: own components first, then each child in
    // turn.
    if (!object.is_object()) return std::nullopt;
    if (auto comps = object.find("components"); comps != object.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (!c.is_object() || c.value("type", "") != "GameMain.EnemyBehaviorTreeConfig") continue;
            std::vector<std::string> list;
            auto fields = c.find("fields");
            // An empty list means the component is there but lists no trees. The tree check words
            // that differently from nullopt, which means no component was found.
            if (fields == c.end() || !fields->is_object()) return list;
            auto trees = fields->find("ExternalBehaviors");
            if (trees == fields->end() || !trees->is_array()) return list;
            // An entry that is not a string is kept as an empty one, because BehaviorType indexes
            // this list. Dropping the middle entry of three would shift the third from index 2 to
            // index 1.
            for (const auto& entry : *trees)
                list.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
            return list;
        }
    }
    if (auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const auto& child : *children)
            if (auto list = TreeListOf(child)) return list;
    }
    return std::nullopt;
}

} // namespace

// The skill, spider and witcher checks depend on tables alone and run for every monster row; the
// model check reads files and applies only to the classes that cast skills.
std::vector<ContentViolation> ContentCheck::CheckSkillMonsters(const fw::DataTableComponent& tables,
                                                               const std::filesystem::path& contentDir) {
    std::vector<ContentViolation> out;
    const auto* monsters = tables.GetDataTable<DRMonsterBase>();
    if (monsters == nullptr) return out;
    // May be null. The skill and witcher checks are then left out, while the spider and model
    // checks still run.
    const auto* skills = tables.GetDataTable<DRMonsterSkill>();
    // An empty text means the model was read and nothing was wrong with it.
    std::map<std::string, std::string> modelProblems; // asset name -> what is wrong, read once
    for (const DRMonsterBase* row : monsters->Rows()) {
        // A skill id of 0 is passed over as naming no skill; any other id must have a row.
        if (skills != nullptr)
            for (int skill : row->Skill())
                if (skill != 0 && skills->Row(skill) == nullptr)
                    out.push_back({"MonsterBase", row->Id(), "Skill",
                                   "skill " + std::to_string(skill) + " has no MonsterSkill row"});
        const std::string& className = row->ClassName();
        if (className == "Elite_DustSpider") {
            // The split kinds map a monster id to the id of the monster it splits into. The entry
            // may be missing, or it may point to a monster without a row, and the two cases get
            // different messages.
            const auto kind = DustSpiderSplitKinds().find(row->Id());
            if (kind == DustSpiderSplitKinds().end())
                out.push_back({"MonsterBase", row->Id(), "ClassName",
                               "a dust spider needs a kind to split into, and monster " +
                                   std::to_string(row->Id()) + " has none"});
            else if (monsters->Row(kind->second) == nullptr)
                out.push_back({"MonsterBase", row->Id(), "ClassName",
                               "the dust spider splits into monster " + std::to_string(kind->second) +
                                   ", which has no MonsterBase row"});
        }
        if (className == "Elite_Witcher" && skills != nullptr) {
            // The limiting skill matters only to a witcher that lists it. If the skill has no row,
            // the loop over the skills above has already reported it, so only the empty buff list
            // is left to test.
            bool limits = false;
            for (int skill : row->Skill())
                limits = limits || skill == WitcherLimitSkill;
            const DRMonsterSkill* limit = skills->Row(WitcherLimitSkill);
            // The violation is filed under the skill's row, with the witcher's id in the text; two
            // witchers listing the skill give two violations.
            if (limits && limit != nullptr && limit->SkillBuff().empty())
                out.push_back({"MonsterSkill", WitcherLimitSkill, "SkillBuff",
                               "the witcher " + std::to_string(row->Id()) +
                                   " lays this skill's first buff on the squad, and it has none"});
        }
        if (!IsSkillMonsterClass(className)) continue;
        auto known = modelProblems.find(row->AssetName());
        if (known == modelProblems.end()) {
            std::string problem;
            const std::filesystem::path prefab =
                contentDir / "Assets/GameMain/Prefabs/Enemy" / (row->AssetName() + ".prefab");
            // The read reports failure through its ok flag, which is turned into an exception
            // inside the try, so that each way of failing ends as one problem text.
            const AssetBytes prefabFile = DataAssetSource::ReadFile(prefab);
            try {
                if (!prefabFile.ok) throw std::runtime_error(prefabFile.error);
                // A prefab without "root" gives a null value, in which no animator is found, so it
                // fails with the message about the missing controller.
                const auto controller = AnimatorControllerOf(
                    engine::JsonText::Parse(TextOf(prefabFile)).value("root", nlohmann::json()));
                if (!controller || controller->empty())
                    throw std::runtime_error(prefab.string() + ": the model of a monster that casts skills " +
                                             "needs an animator with a controller");
                // The controller's path is taken from the content directory, not from the prefab's
                // folder.
                const AssetBytes controllerFile = DataAssetSource::ReadFile(contentDir / *controller);
                if (!controllerFile.ok) throw std::runtime_error(controllerFile.error);
                // The parsed controller is discarded; the call is made for the exception it throws
                // when the text cannot be read.
                engine::AnimatorController::Parse(TextOf(controllerFile), *controller);
            } catch (const std::exception& e) {
                problem = e.what();
            }
            // A model without a problem is stored too, as an empty text, so the next row with the
            // same asset does not read the files again.
            known = modelProblems.emplace(row->AssetName(), std::move(problem)).first;
        }
        // Each row using a faulty model gets its own violation, though the files were read once.
        if (!known->second.empty()) out.push_back({"MonsterBase", row->Id(), "AssetName", known->second});
    }
    return out;
}

// Takes BehaviorType as an index into the tree list of the monster's model and follows it to the
// tree's file. An empty list of special kinds turns the special-class test off instead of failing
// every special monster.
std::vector<ContentViolation> ContentCheck::CheckMonsterTrees(const fw::DataTableComponent& tables,
                                                              const std::filesystem::path& contentDir,
                                                              const std::vector<std::string>& specialKinds) {
    std::vector<ContentViolation> out;
    const auto* monsters = tables.GetDataTable<DRMonsterBase>();
    if (monsters == nullptr) return out;
    struct Model {
        std::string problem; // the prefab does not read
        // Holds nullopt both when the prefab did not read and when it has no tree list, so the
        // problem text has to be tested first.
        std::optional<std::vector<std::string>> trees;
    };
    std::map<std::string, Model> models; // asset name -> its tree list, read once
    for (const DRMonsterBase* row : monsters->Rows()) {
        const std::string& className = row->ClassName();
        const bool special = className == "SpecialEnemy" || className.starts_with("Special_");
        // This does not end the row: a special monster of an unknown kind still has its tree
        // checked.
        if (special && !specialKinds.empty() &&
            std::find(specialKinds.begin(), specialKinds.end(), className) == specialKinds.end())
            out.push_back({"MonsterBase", row->Id(), "ClassName",
                           "the special monster " + className + " has no clip table (no such special kind)"});
        const int type = row->BehaviorType();
        // Zero and below name no tree, which is accepted for other monsters but not for those that
        // cast skills. Leaving here also keeps negative values away from the unsigned index below.
        if (type <= 0) {
            if (IsSkillMonsterClass(className))
                out.push_back(
                    {"MonsterBase", row->Id(), "BehaviorType",
                     "a monster that casts skills is brought on stage by its tree, and BehaviorType " +
                         std::to_string(type) + " names none"});
            continue;
        }
        const std::string prefabPath = "Assets/GameMain/Prefabs/Enemy/" + row->AssetName() + ".prefab";
        const std::string where = "the model " + row->AssetName() + " (" + prefabPath + ")";
        auto known = models.find(row->AssetName());
        if (known == models.end()) {
            Model model;
            const AssetBytes prefabFile = DataAssetSource::ReadFile(contentDir / prefabPath);
            try {
                if (!prefabFile.ok) throw std::runtime_error(prefabFile.error);
                // The list is cached whole, not just the tree of this row, because rows sharing a
                // model may pick different entries.
                model.trees =
                    TreeListOf(engine::JsonText::Parse(TextOf(prefabFile)).value("root", nlohmann::json()));
            } catch (const std::exception& e) {
                model.problem = e.what();
            }
            known = models.emplace(row->AssetName(), std::move(model)).first;
        }
        const Model& model = known->second;
        // The order of these branches matters: the list may be opened only after the problem and
        // nullopt cases, and indexed only after the range test. At most one violation comes out of
        // the chain for a row.
        if (!model.problem.empty()) {
            out.push_back({"MonsterBase", row->Id(), "AssetName",
                           "BehaviorType " + std::to_string(type) + ": " + where + ": " + model.problem});
        } else if (!model.trees) {
            out.push_back({"MonsterBase", row->Id(), "BehaviorType",
                           "BehaviorType " + std::to_string(type) + ": " + where +
                               " has no GameMain.EnemyBehaviorTreeConfig"});
        } else if (static_cast<size_t>(type) >= model.trees->size()) {
            // Indexes count from 0, so a model with three trees takes BehaviorType 1 or 2 and
            // fails at 3; entry 0 is never picked, since 0 left the loop earlier.
            out.push_back({"MonsterBase", row->Id(), "BehaviorType",
                           "BehaviorType " + std::to_string(type) + " lies past the " +
                               std::to_string(model.trees->size()) + " trees of " + where});
        } else if (const std::string& tree = (*model.trees)[static_cast<size_t>(type)]; tree.empty()) {
            // Reached for an entry that is an empty string in the prefab or was not a string at
            // all.
            out.push_back({"MonsterBase", row->Id(), "BehaviorType",
                           "BehaviorType " + std::to_string(type) + ": " + where + " names no tree there"});
        } else if (!DataAssetSource::ReadFile(contentDir / tree).ok) {
            // Only whether the tree's file can be read is tested; its contents are not parsed
            // here.
            out.push_back({"MonsterBase", row->Id(), "BehaviorType",
                           "BehaviorType " + std::to_string(type) + ": the tree " + tree + " of " + where +
                               " does not exist"});
        }
    }
    return out;
}

} // namespace game
