/*
 * Checks behavior tree files and returns the problems as lines of text, an empty list when it
 * found none. CheckFolder and CheckNamedTrees collect files in sorted order and hand each tree's
 * text to CheckText, which looks for unknown task names before it tries the real parse.
 * CheckNamedTrees reaches the trees through component fields of prefabs and scenes, so it also
 * finds paths that lead to no file. CheckSkillParams is a separate pass over one tree, which
 * carries the chosen skill down the branches to find the row each set-up task has to fit.
 */
#include "game/entry/TreeFileCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "behavior/TreeAsset.h"
#include "engine/ContentError.h"
#include "engine/core/JsonText.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"

namespace game {

namespace {

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives no
// value, while an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> FilesWith(const std::filesystem::path& folder,
                                             std::initializer_list<std::string_view> extensions) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A missing folder gives an empty list, not an error. The error code overloads keep the walk
    // from throwing; an error while stepping on ends it with the files found so far.
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // The extension includes its dot and is compared exactly, so ".PREFAB" does not match
        // ".prefab".
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file(ec) &&
            std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting gives the same report order for the same files.
    std::sort(files.begin(), files.end());
    return files;
}

// The tree paths one component of a prefab or scene names, by its type.
std::vector<std::string> TreePathsOf(const nlohmann::json& component) {
    std::vector<std::string> paths;
    // The key has to be tested before it is read: operator[] on a const JSON object has no defined
    // result for a missing key. A malformed component simply names no trees.
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return paths;
    const std::string& type = component["type"].get_ref<const std::string&>();
    auto fields = component.find("fields");
    if (fields == component.end() || !fields->is_object()) return paths;
    // Takes a field that holds one path or a list of paths; a missing field or another kind of
    // value adds nothing.
    auto add = [&](const char* member) {
        auto it = fields->find(member);
        if (it == fields->end()) return;
        if (it->is_string() && !it->get_ref<const std::string&>().empty())
            paths.push_back(it->get<std::string>());
        // An empty entry of a list stands for no tree at that index.
        if (it->is_array())
            for (const auto& entry : *it)
                if (entry.is_string() && !entry.get_ref<const std::string&>().empty())
                    paths.push_back(entry.get<std::string>());
    };
    if (type == "GameMain.EnemyBehaviorTreeConfig") add("ExternalBehaviors");
    if (type == "GameMain.RoleBehaviorTreeConfig") {
        add("m_RoleMainBTree");
        add("m_RoleFollowBTree");
    }
    return paths;
}

struct NamedTree {
    std::string where; // "Assets/.../Normal_01.prefab (Normal_01/Model)"
    // Relative to the content folder, so it is joined to that folder and not to its Assets
    // subfolder.
    std::string path;
};

// Walks depth first and builds the place from the node names: a child B of the root A is reported
// as "A/B", and an unnamed node between A and C gives "A/?/C".
void CollectNamedTrees(const nlohmann::json& node, const std::string& parent, const std::string& file,
                       std::vector<NamedTree>& out) {
    if (!node.is_object()) return;
    const std::string name =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "?";
    const std::string here = parent.empty() ? name : parent + "/" + name;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& component : *it)
            for (std::string& path : TreePathsOf(component))
                out.push_back({file + " (" + here + ")", std::move(path)});
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it)
            CollectNamedTrees(child, here, file, out);
}

} // namespace

std::vector<std::string> TreeFileCheck::CheckText(std::string_view text, const std::string& sourceName,
                                                  const bt::TaskRegistry& tasks) {
    nlohmann::json tree;
    try {
        // The depth-limited reader: a number beyond a double or a tree nested past the limit is refused
        // with its byte, so the walk below never meets an unbounded depth.
        tree = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        return {sourceName + ": unreadable: " + e.what() + "."};
    }
    std::vector<std::string> out = bt::UnknownTaskNames(tree, sourceName, tasks);
    // Unknown names end the check here, so they are listed together; the parse below adds at most
    // one line, the error it stopped at.
    if (!out.empty()) return out;
    try {
        // The parsed tree is dropped, as only a ContentError matters here. Other exceptions pass
        // to the caller.
        bt::TreeAsset::Parse(text, sourceName, tasks);
    } catch (const engine::ContentError& e) {
        out.push_back(e.what());
    }
    return out;
}

std::vector<std::string> TreeFileCheck::CheckFolder(const std::filesystem::path& folder,
                                                    std::string_view assetFolder,
                                                    const bt::TaskRegistry& tasks) {
    std::vector<std::string> out;
    for (const auto& file : FilesWith(folder, {".tree"})) {
        // The name is built from the asset folder, not the disk path: "Enemy/A.tree" below the
        // folder, with "Assets/Trees" as asset folder, becomes "Assets/Trees/Enemy/A.tree".
        // generic_string keeps forward slashes on every platform.
        const std::string source =
            std::string(assetFolder) + "/" + std::filesystem::relative(file, folder).generic_string();
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            out.push_back(source + ": the tree file cannot be read.");
            continue;
        }
        for (std::string& line : CheckText(*text, source, tasks))
            out.push_back(std::move(line));
    }
    return out;
}

std::vector<std::string> TreeFileCheck::CheckNamedTrees(const std::filesystem::path& contentDir,
                                                        const bt::TaskRegistry& tasks) {
    std::vector<std::string> out;
    const std::filesystem::path assets = contentDir / "Assets";
    for (const auto& file : FilesWith(assets, {".prefab", ".scene"})) {
        const std::string source = "Assets/" + std::filesystem::relative(file, assets).generic_string();
        std::optional<std::string> text = ReadFile(file);
        if (!text) continue; // the asset loads report it
        nlohmann::json doc;
        try {
            doc = engine::JsonText::Parse(*text);
        } catch (const engine::JsonTextError&) {
            continue; // the asset loads report it
        }
        std::vector<NamedTree> named;
        // Both layouts are looked for whatever the extension: a single "root" node and a list of
        // "roots". A document that is not an object has neither, because find then returns end.
        if (auto root = doc.find("root"); root != doc.end()) CollectNamedTrees(*root, "", source, named);
        if (auto roots = doc.find("roots"); roots != doc.end() && roots->is_array())
            for (const auto& root : *roots)
                CollectNamedTrees(root, "", source, named);
        // A tree named in several places is read and checked for each of them, so its problems
        // appear once per place, each line led by the component that names it.
        for (const NamedTree& tree : named) {
            std::optional<std::string> treeText = ReadFile(contentDir / tree.path);
            if (!treeText) {
                out.push_back(tree.where + ": the tree '" + tree.path + "' does not exist.");
                continue;
            }
            for (std::string& line : CheckText(*treeText, tree.path, tasks))
                out.push_back(tree.where + ": " + line);
        }
    }
    return out;
}

namespace {

// The skill a branch is for: an IsChosenSkill before the node in its sequence names it.
int ChosenSkill(const nlohmann::json& node) {
    // Zero stands for no skill: another node type, or no integer id. The caller then keeps the
    // choice it already has.
    if (!node.is_object() || node.value("type", std::string()) != "GameMain.IsChosenSkill") return 0;
    auto fields = node.find("fields");
    if (fields == node.end() || !fields->is_object()) return 0;
    auto id = fields->find("skill_id");
    return id != fields->end() && id->is_number_integer() ? id->get<int>() : 0;
}

// A set-up task's row: the one its class always uses, the one its SkillId field names, or the one its
// branch is for when the field takes the tree's choice.
void CheckSkillNode(const nlohmann::json& node, const std::string& place, const std::string& sourceName,
                    const bt::TaskRegistry& tasks, const std::function<const DRMonsterSkill*(int)>& rowOf,
                    int chosen, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    auto type = node.find("type");
    if (type != node.end() && type->is_string()) {
        auto fields = node.find("fields");
        // A missing SkillId leaves 0, an integer is taken as it is, and any other value falls back
        // to the branch's skill, which may itself be 0.
        int named = 0;
        if (fields != node.end() && fields->is_object())
            if (auto it = fields->find("SkillId"); it != fields->end())
                named = it->is_number_integer() ? it->get<int>() : chosen;
        // The task is created only to ask its class for the fixed skill id and the parameter
        // kinds; it is not run.
        std::unique_ptr<bt::Task> task = tasks.Create(type->get<std::string>());
        auto* setUp = dynamic_cast<EnemySkillBaseAction*>(task.get());
        // A fixed id wins over the field. An id other than 0 also proves that setUp is not null,
        // which the parameter check below relies on. With 0 there is no row to compare, and the
        // node is passed over.
        const int id = setUp == nullptr ? 0 : setUp->FixedSkillId() != 0 ? setUp->FixedSkillId() : named;
        if (id != 0) {
            {
                const std::string where = sourceName + ": " + place + " (" + type->get<std::string>() + "): ";
                if (const DRMonsterSkill* row = rowOf(id)) {
                    if (auto fault = EnemySkillBaseAction::CheckOtherParams(*row, setUp->OtherParamKinds()))
                        out.push_back(where + *fault);
                } else {
                    out.push_back(where + "the skill " + std::to_string(id) + " has no MonsterSkill row");
                }
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        // The choice holds for the siblings after it and for their subtrees. For the children
        // IsChosenSkill 7, X, IsChosenSkill 8, Y, the node X is checked with 7 and Y with 8. It is
        // passed by value, so it does not leak back to the parent's siblings.
        int branch = chosen;
        for (size_t i = 0; i < children->size(); ++i) {
            if (int named = ChosenSkill((*children)[i])) branch = named;
            // Indexes count from zero, so the second child's first child is
            // "root/children/1/children/0".
            CheckSkillNode((*children)[i], place + "/children/" + std::to_string(i), sourceName, tasks, rowOf,
                           branch, out);
        }
    }
}

} // namespace

// rowOf has to return null for an id without a row; that is reported as a missing row.
std::vector<std::string>
TreeFileCheck::CheckSkillParams(std::string_view text, const std::string& sourceName,
                                const bt::TaskRegistry& tasks,
                                const std::function<const DRMonsterSkill*(int)>& rowOf) {
    std::vector<std::string> out;
    nlohmann::json doc;
    try {
        doc = engine::JsonText::Parse(text);
    } catch (const std::exception&) {
        return out; // CheckText names a text that is not JSON
    }
    if (doc.is_object())
        if (auto root = doc.find("root"); root != doc.end())
            CheckSkillNode(*root, "root", sourceName, tasks, rowOf, 0, out);
    return out;
}

} // namespace game
