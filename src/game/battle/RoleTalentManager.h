#pragma once
// The talents the squad takes in a road-of-trial battle: each one recorded with its target and how often
// it was taken, its value added to its type's sum, and its type's effect applied to the squad's main hero
// at once (again each time it is taken). Cleared when the trial battle ends; the trial land's resume
// snapshot saves them so that a resumed battle takes them again.
#include <functional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/base/SingletonBase.h"
#include "game/battle/VOTalentInfo.h"
#include "game/database/DBTrialLandInfo.h"

namespace game {

class DRRoadOfTrialTalentLib;
class RoleBase;

// A talent's type, the one declaration of the list: (name, value). Types 1 to 9 act on the squad's main
// hero; types 10 to 42 name a hero skill and only add to their sum.
#define GAME_TALENT_TYPES(X)                                                                                 \
    X(None, 0)                                                                                               \
    X(TeamAddCurePercent, 1)                                                                                 \
    X(TeamReduceSkillCdPercent, 2)                                                                           \
    X(TeamAddMaxHpLimitPercent, 3)                                                                           \
    X(TeamRoleDefPercent, 4)                                                                                 \
    X(TeamRoleCritRatePercent, 5)                                                                            \
    X(TeamReplyHPEffect, 6)                                                                                  \
    X(RandomRoleAddMaxHp, 7)                                                                                 \
    X(RandomReduceSkillCd, 8)                                                                                \
    X(LeastRoleAddHp, 9)                                                                                     \
    X(ReduceSkillCd_1008, 10)                                                                                \
    X(AddSkillDuration_1008, 11)                                                                             \
    X(ReduceSkillCd_1011, 12)                                                                                \
    X(AddSkillScope_1011, 13)                                                                                \
    X(AddRocketNumber_1011, 14)                                                                              \
    X(ReduceSkillCd_1019, 15)                                                                                \
    X(AddSkillReplyHPEffect_1019, 16)                                                                        \
    X(AddSkillShieldValue_1019, 17)                                                                          \
    X(ReduceSkillCd_1001, 18)                                                                                \
    X(AddSkillArrowNum_1001, 19)                                                                             \
    X(ReduceSkillCd_1017, 20)                                                                                \
    X(AddSkillMinesNumber_1017, 21)                                                                          \
    X(AddSkillMinesScope_1017, 22)                                                                           \
    X(ReduceSkillCd_1007, 23)                                                                                \
    X(AddSkillDuration_1007, 24)                                                                             \
    X(AddSkillScope_1007, 25)                                                                                \
    X(ReduceSkillCd_1004, 26)                                                                                \
    X(AddSkillIceScope_1004, 27)                                                                             \
    X(AddSkillIceTime_1004, 28)                                                                              \
    X(ReduceSkillCd_1010, 29)                                                                                \
    X(AddSkillDuration_1010, 30)                                                                             \
    X(AddSkillReplyHp_1010, 31)                                                                              \
    X(ReduceSkillCd_1009, 32)                                                                                \
    X(AddSkillAttackNumber_1009, 33)                                                                         \
    X(ReduceSkillCd_1005, 34)                                                                                \
    X(AddSkillTrigger_1005, 35)                                                                              \
    X(ReduceSkillCd_1002, 36)                                                                                \
    X(AddSkillAttackValue_1002, 37)                                                                          \
    X(ReduceSkillCd_1018, 38)                                                                                \
    X(AddSkillShieldValue_1018, 39)                                                                          \
    X(ReduceSkillCd_1006, 40)                                                                                \
    X(AddSkillDuration_1006, 41)                                                                             \
    X(AddSkillTargetNumber, 42)

// The talent types that act, each with the handler of the same name: the one table RegisterHandler
// binds from.
#define GAME_TALENT_HANDLERS(X)                                                                              \
    X(TeamAddCurePercent)                                                                                    \
    X(TeamReduceSkillCdPercent)                                                                              \
    X(TeamAddMaxHpLimitPercent)                                                                              \
    X(TeamRoleDefPercent)                                                                                    \
    X(TeamRoleCritRatePercent)                                                                               \
    X(TeamReplyHPEffect)                                                                                     \
    X(RandomRoleAddMaxHp)                                                                                    \
    X(RandomReduceSkillCd)                                                                                   \
    X(LeastRoleAddHp)

#define GAME_TALENT_TYPE_ENUMERATOR(name, value) name = value,
enum class TalentTypeEnum { GAME_TALENT_TYPES(GAME_TALENT_TYPE_ENUMERATOR) };
#undef GAME_TALENT_TYPE_ENUMERATOR

inline constexpr int FirstTalentType = 0;
inline constexpr int LastTalentType = 42;

// A taken talent: its target (0 the hero team, else a role id; a random-hero talent keeps the main
// hero's) and how often it was taken.
struct RoleTalentInfo {
    int RoleId = 0;
    int Number = 0;
};

class RoleTalentManager : public SingletonBase<RoleTalentManager> {
    friend class SingletonBase<RoleTalentManager>;

public:
    // Talent targets: the whole hero team, a random hero (the main hero); 2 and above name a hero.
    static constexpr int TeamTarget = 0;
    static constexpr int RandomTarget = 1;

    // Starts with no talent taken and binds the handlers. Safe to run again.
    void Init();
    // Binds each acting talent type to its handler.
    void RegisterHandler();
    // Takes a talent once more: records it, adds its value to its type's sum and applies its effect. An
    // unknown id throws the talent table's lookup error.
    void AddTalent(int talentId);
    // Runs the handler of the row's type, if any, with the row's value.
    void DealGroupTalent(const DRRoadOfTrialTalentLib& row);
    // Drops every talent taken (the end of a trial battle). The random hero stays.
    void ClearTalent();
    // Takes each saved talent again as often as it was taken, in order.
    void DealReconnectTalent(const std::vector<DBRef<DBTalentInfo>>& talents);

    bool HasTalentById(int talentId) const;
    // Talent id -> target and times taken, in the order first taken.
    const engine::OrderedMap<int, RoleTalentInfo>& GetTalentIdLibs() const { return m_ActiveTalent; }
    // The sum of the values of every talent of the type taken; 0 when none.
    float GetTalentValueByType(int talentType) const;
    float GetTalentValueByType(TalentTypeEnum talentType) const;
    // The hero the last random-hero talent chose, or null once that hero's entity is gone.
    RoleBase* GetRandomAliveRole() const;
    // Whether the type has a handler.
    bool HasHandler(TalentTypeEnum type) const;

    // The current team's combat power with the talents' additions.
    int GetAttckNumber() const;
    // The same over a team's role-id slots (0 an empty slot) and a hero's combat power: each hero's
    // power times 1 + its additions (the team's and its own, in thousandths per time taken), truncated,
    // summed.
    int GetAttckNumber(const std::vector<int>& team, const std::function<int(int roleId)>& attack) const;
    // The pause view: one record per hero of the current team in slot order, then the team's own.
    std::vector<VOTrialLandPauseInfo> GetVOHaveTalentInfo() const;
    std::vector<VOTrialLandPauseInfo> GetVOHaveTalentInfo(const std::vector<int>& team) const;

    // The squad's main hero. By default the running battle's main role; a tool or a test may install its
    // own query (an empty one restores the default).
    using MainRoleQuery = std::function<RoleBase*()>;
    static void SetMainRoleQuery(MainRoleQuery query);
    static RoleBase* MainRole();

    // The hero chosen for the last random-hero talent: a checked handle, so an effect after that hero's
    // battle finds nothing and does nothing.
    engine::Ref<RoleBase> RandomRole;

private:
    RoleTalentManager() = default;

    using Handler = void (RoleTalentManager::*)(float value);

#define GAME_TALENT_HANDLER_DECLARATION(name) void name(float value);
    GAME_TALENT_HANDLERS(GAME_TALENT_HANDLER_DECLARATION)
#undef GAME_TALENT_HANDLER_DECLARATION

    static MainRoleQuery& Query();

    engine::OrderedMap<int, RoleTalentInfo> m_ActiveTalent;
    engine::OrderedMap<int, float> m_ActiveTalentTypeDic;
    engine::OrderedMap<TalentTypeEnum, Handler> m_DealFunc;
};

} // namespace game
