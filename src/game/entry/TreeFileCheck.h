#pragma once
// The check of the game's behaviour tree files, shared by the start-up self-test and the content check.
// A tree file is checked as the game will load it: its text must be JSON, every task it names must be
// registered (each unknown name is listed with its place, "root/children/1"), and, when every name is
// known, it must load (a field no task describes, a field of the wrong kind, a variable of an unknown
// type and a tree without a root are named with the file and the place). Every line names the file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "behavior/TaskRegistry.h"

namespace game {

class DRMonsterSkill;

class TreeFileCheck {
public:
    // The problems of one tree file's text; sourceName names it in the lines.
    static std::vector<std::string> CheckText(std::string_view text, const std::string& sourceName,
                                              const bt::TaskRegistry& tasks);
    // Every "*.tree" under the folder, its subfolders included, in path order; assetFolder names the
    // folder in the lines. A missing folder has nothing to check.
    static std::vector<std::string> CheckFolder(const std::filesystem::path& folder,
                                                std::string_view assetFolder, const bt::TaskRegistry& tasks);
    // Every tree path the prefabs and scenes under contentDir/Assets name (a monster's
    // "GameMain.EnemyBehaviorTreeConfig" "ExternalBehaviors", a hero's "GameMain.RoleBehaviorTreeConfig"
    // "m_RoleMainBTree" and "m_RoleFollowBTree"): the file must exist and pass CheckText. A line names
    // the prefab, the object and the path.
    static std::vector<std::string> CheckNamedTrees(const std::filesystem::path& contentDir,
                                                    const bt::TaskRegistry& tasks);
    // The enemy skills' set-up tasks of a tree text whose SkillId the tree gives as a number: that
    // monster-skill row must exist (rowOf answers null when it does not), and its OtherParams must fit the
    // positions the task's class reads. A line names the file, the place and the row's fault.
    static std::vector<std::string> CheckSkillParams(std::string_view text, const std::string& sourceName,
                                                     const bt::TaskRegistry& tasks,
                                                     const std::function<const DRMonsterSkill*(int)>& rowOf);
};

} // namespace game
