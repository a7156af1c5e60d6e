/*
 * Loads the hero module and then cleans its four team lists. LoadData runs the base load first,
 * because KeepTeamsInRule compares the teams with the hero dictionary that this load fills. The
 * cleaning edits the lists in place and reports through FaultLines.
 */
#include "game/database/NewRoleService.h"

#include <algorithm>
#include <string>

#include "engine/core/FaultLines.h"

namespace game {

void NewRoleService::LoadData(std::optional<std::string_view> dataSource) {
    TypedFieldService<NewRoleService>::LoadData(dataSource);
    KeepTeamsInRule(Record);
}

size_t NewRoleService::KeepTeamsInRule(NewRoleRecord& record) {
    engine::FaultLines lines(engine::LogLevel::Error, "英雄存档：另有{0}个队伍位置不合规则，已清理");
    const auto keep = [&](const char* name, DBList<int>& team) {
        if (team.size() > static_cast<size_t>(TeamSlotCount)) {
            lines.Add(std::string("英雄存档的队伍") + name + "有" + std::to_string(team.size()) +
                      "个位置，超过" + std::to_string(TeamSlotCount) + "个，多出的已删除");
            team.resize(TeamSlotCount);
        }
        // Only the places before i are searched, so the first of two equal heroes stays: with both
        // owned, 7, 3, 7, 0, 0 becomes 7, 3, 0, 0, 0. A cleared place is kept, so the other heroes
        // do not shift.
        for (size_t i = 0; i < team.size(); ++i) {
            const int roleId = team[i];
            if (roleId == 0) continue;
            const char* why = nullptr;
            // Contains is asked first, so At is reached only for a key that exists.
            if (!record.RoleInfoDict.Contains(roleId) || record.RoleInfoDict.At(roleId) == nullptr)
                why = "不是玩家拥有的英雄";
            else if (std::find(team.begin(), team.begin() + static_cast<std::ptrdiff_t>(i), roleId) !=
                     team.begin() + static_cast<std::ptrdiff_t>(i))
                why = "在队伍中重复";
            if (why == nullptr) continue;
            lines.Add(std::string("英雄存档的队伍") + name + "第" + std::to_string(i + 1) + "位的英雄" +
                      std::to_string(roleId) + why + "，该位置已清空");
            team[i] = 0;
        }
    };
    keep("CurrentTeamRoleIdList", record.CurrentTeamRoleIdList);
    keep("FirstTeamRoleIdList", record.FirstTeamRoleIdList);
    keep("SecondTeamRoleIdList", record.SecondTeamRoleIdList);
    keep("DifficultyCurrentTeamRoleIdList", record.DifficultyCurrentTeamRoleIdList);
    lines.Finish();
    return lines.Count();
}

} // namespace game
