/*
 * Turns talent ids into table rows, keeps a count per talent and a sum per type, and runs the
 * type's handler on the main hero. Init must come before AddTalent, since without bound handlers a
 * talent is recorded but has no effect. The power total and the pause view are computed from the
 * recorded counts on each call, while the handlers change the hero directly.
 */
#include "game/battle/RoleTalentManager.h"

#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/entity/BattleContext.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleBase.h"
#include "game/heroes/NewRoleManager.h"

namespace game {

namespace {

// Talent values are kept in thousandths.
float Fraction(float value) {
    // A table value of 250 becomes 0.25, a quarter.
    return value / 1000.f;
}

} // namespace

RoleTalentManager::MainRoleQuery& RoleTalentManager::Query() {
    static MainRoleQuery query;
    return query;
}

void RoleTalentManager::SetMainRoleQuery(MainRoleQuery query) {
    Query() = std::move(query);
}

// An installed query has the last word: if it returns null, the running battle is not asked.
RoleBase* RoleTalentManager::MainRole() {
    if (const MainRoleQuery& query = Query()) return query();
    return BattleContext::Current().GetMainRole();
}

void RoleTalentManager::Init() {
    m_ActiveTalent.Clear();
    m_ActiveTalentTypeDic.Clear();
    RegisterHandler();
}

void RoleTalentManager::RegisterHandler() {
    m_DealFunc.Clear();
// Each entry pairs an enumerator with the method of the same name, so a name added to the list
// needs both.
#define GAME_TALENT_HANDLER_ENTRY(name)                                                                      \
    m_DealFunc.InsertOrAssign(TalentTypeEnum::name, &RoleTalentManager::name);
    GAME_TALENT_HANDLERS(GAME_TALENT_HANDLER_ENTRY)
#undef GAME_TALENT_HANDLER_ENTRY
}

RoleBase* RoleTalentManager::GetRandomAliveRole() const {
    return RandomRole.Get();
}

bool RoleTalentManager::HasHandler(TalentTypeEnum type) const {
    return m_DealFunc.Find(type) != nullptr;
}

void RoleTalentManager::AddTalent(int talentId) {
    // The lookup comes first, so an unknown id throws before any state changes.
    const DRRoadOfTrialTalentLib& row = DataTableUtility::GetRoadOfTrialTalentLib(talentId);
    int target = row.TalentRole();
    // A random-hero talent is recorded under the main hero's role id, so the power total and pause
    // view count it as that hero's own. With no main hero the target stays 1.
    if (target == RandomTarget) {
        RoleBase* main = MainRole();
        RandomRole = main;
        target = main != nullptr ? main->RoleId() : RandomTarget;
    }
    // Taking a talent again only raises its count; the target from the first time is kept.
    if (RoleTalentInfo* held = m_ActiveTalent.Find(talentId)) {
        ++held->Number;
    } else {
        m_ActiveTalent.Insert(talentId, RoleTalentInfo{target, 1});
    }
    m_ActiveTalentTypeDic[row.TalentType()] += row.Talentvalue();
    DealGroupTalent(row);
}

void RoleTalentManager::DealGroupTalent(const DRRoadOfTrialTalentLib& row) {
    // A type without a handler stops here, leaving its value in the type's sum for
    // GetTalentValueByType to report.
    if (const Handler* handler = m_DealFunc.Find(static_cast<TalentTypeEnum>(row.TalentType())))
        (this->**handler)(row.Talentvalue());
}

// Only the records go: effects already applied to the hero are not taken back, and the handlers
// stay bound.
void RoleTalentManager::ClearTalent() {
    m_ActiveTalent.Clear();
    m_ActiveTalentTypeDic.Clear();
}

void RoleTalentManager::DealReconnectTalent(const std::vector<DBRef<DBTalentInfo>>& talents) {
    for (const DBRef<DBTalentInfo>& talent : talents) {
        if (!talent) continue;
        // Replaying through AddTalent rebuilds counts and sums and applies the effects again. It
        // adds to what is already held, and a count of 0 or less takes nothing.
        for (int i = 0; i < talent->TalentNum; ++i)
            AddTalent(talent->TalentId);
    }
}

bool RoleTalentManager::HasTalentById(int talentId) const {
    return m_ActiveTalent.Find(talentId) != nullptr;
}

float RoleTalentManager::GetTalentValueByType(int talentType) const {
    const float* sum = m_ActiveTalentTypeDic.Find(talentType);
    return sum != nullptr ? *sum : 0.f;
}

float RoleTalentManager::GetTalentValueByType(TalentTypeEnum talentType) const {
    return GetTalentValueByType(static_cast<int>(talentType));
}

int RoleTalentManager::GetAttckNumber() const {
    const NewRoleManager& roles = NewRoleManager::Instance();
    return GetAttckNumber(roles.GetTeam(0), [&roles](int roleId) { return roles.GetRoleAttack(roleId); });
}

int RoleTalentManager::GetAttckNumber(const std::vector<int>& team,
                                      const std::function<int(int roleId)>& attack) const {
    engine::OrderedMap<int, float> additions;
    // Every hero starts at 0, so one without talents still counts with its plain power. A role id
    // in two slots is entered once.
    for (int roleId : team)
        if (roleId != 0) additions.TryEmplace(roleId, 0.f);
    for (const auto& [talentId, info] : m_ActiveTalent) {
        const DRRoadOfTrialTalentLib& row = DataTableUtility::GetRoadOfTrialTalentLib(talentId);
        // An addition of 50 taken twice gives 50 * 2 / 1000 = 0.1.
        const float a = static_cast<float>(row.Talentaddition()) * static_cast<float>(info.Number) / 1000.f;
        // A talent whose target is neither in this team nor the whole team adds nothing.
        if (float* own = additions.Find(info.RoleId)) {
            *own += a;
        } else if (info.RoleId == TeamTarget) {
            for (auto& [roleId, addition] : additions)
                addition += a;
        }
    }
    // Single precision, each hero's term truncated before the sum, as the monster form shows it.
    int total = 0;
    // Power 105 with an addition of 0.1 gives 115.5, which counts as 115.
    for (const auto& [roleId, addition] : additions)
        total += static_cast<int>((1.f + addition) * static_cast<float>(attack(roleId)));
    return total;
}

std::vector<VOTrialLandPauseInfo> RoleTalentManager::GetVOHaveTalentInfo() const {
    return GetVOHaveTalentInfo(NewRoleManager::Instance().GetTeam(0));
}

std::vector<VOTrialLandPauseInfo> RoleTalentManager::GetVOHaveTalentInfo(const std::vector<int>& team) const {
    std::vector<VOTrialLandPauseInfo> views;
    for (int roleId : team)
        if (roleId != 0) views.push_back({roleId, {}});
    // The team's record is present even when it holds no talents.
    views.push_back({TeamTarget, {}});
    for (const auto& [talentId, info] : m_ActiveTalent) {
        for (VOTrialLandPauseInfo& view : views) {
            // Talents go to the first record with their target; those of a hero outside the team
            // are left out.
            if (view.RoleId != info.RoleId) continue;
            view.AddTalent(DataTableUtility::GetRoadOfTrialTalentLib(talentId), info.Number);
            break;
        }
    }
    return views;
}

// ---- Handlers: each takes the talent's value in thousandths ----

void RoleTalentManager::TeamAddCurePercent(float value) {
    if (RoleBase* main = MainRole()) main->AddHPPercent(Fraction(value));
}

void RoleTalentManager::TeamReduceSkillCdPercent(float value) {
    if (RoleBase* main = MainRole()) main->PermanentReduceRoleSkillCd(Fraction(value));
}

void RoleTalentManager::TeamAddMaxHpLimitPercent(float value) {
    if (RoleBase* main = MainRole()) main->AddMaxHpPercent(Fraction(value));
}

void RoleTalentManager::TeamRoleDefPercent(float value) {
    if (RoleBase* main = MainRole()) main->AddRoleDefPercent(Fraction(value));
}

void RoleTalentManager::TeamRoleCritRatePercent(float value) {
    if (RoleBase* main = MainRole()) main->AddRoleCritRate(Fraction(value));
}

// Bound but without an effect of its own: the value still reaches the type's sum.
void RoleTalentManager::TeamReplyHPEffect(float) {}

// Uses the hero AddTalent stored just before for a random-target row; any other row finds the hero
// of an earlier one, or none.
void RoleTalentManager::RandomRoleAddMaxHp(float value) {
    if (RoleBase* role = RandomRole.Get()) role->AddMaxHpPercent(Fraction(value));
}

void RoleTalentManager::RandomReduceSkillCd(float value) {
    if (RoleBase* role = RandomRole.Get()) role->PermanentReduceRoleSkillCd(Fraction(value));
}

void RoleTalentManager::LeastRoleAddHp(float value) {
    if (RoleBase* main = MainRole()) main->AddHPPercent(Fraction(value));
}

} // namespace game
