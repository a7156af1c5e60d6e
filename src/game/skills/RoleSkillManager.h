#pragma once
// The squad's skills in a battle: one controller per owned hero skill (level controllers by sign id,
// evolution controllers by evolution row id, each in the order they came), the owned buff skills by
// sign id with their summed coefficients, the cooldown icons the battle form shows, and the sign ids
// compound skills consumed. The battle manager makes one per battle; the battle phase sets it up with
// the hero team, and the skill-selected event applies the player's picks.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/EventHandler.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/skills/controllers/RoleSkillControllerBase.h"
#include "game/skills/controllers/RoleSkillController_1019Max03.h"

namespace engine {
class Transform;
}
namespace fw {
class GameEventArgs;
}

namespace game {

class DRNewSkillPPF;
class DRNewMaxSkillPPF;
class DRGlobalAttributeControlPPF;

class RoleSkillManager {
public:
    RoleSkillManager();
    ~RoleSkillManager();

    // The handler of BattleSelectSkillEventArgs.
    void SubscribeEvents();
    void UnsubscribeEvents();
    void SelectSkillEvent(void* sender, const fw::GameEventArgs& e);

    // The starting skills of the hero team (0 is an empty slot); everything earlier is dropped.
    void InitSkillPool(const std::vector<int>& roleID);
    // The weighted skill offer: empty until the offer draw is built.
    std::vector<VOGlobalSkillInfo> PickSkill();
    // Empties both controller maps without calling the controllers.
    void ClearSkill();
    // Ticks the level controllers, then the evolution controllers, each in insertion order.
    void Update(engine::Transform& player);

    // A hero skill at a level: a new skill or the level-up of an owned one. False without its row or
    // controller class.
    bool AddSkill(int skillSignID, int skillLevel);
    // An evolution by its evolution row id.
    bool AddSkill(int maxSkillID);
    // A global buff skill at a level.
    bool AddBuffSkill(int skillSignID, int level);
    // Consumption of a compound's component (an evolution, a buff skill) whose top row disappears.
    void RemoveMaxSkill(int signID);
    void RemoveBuffSkill(int signID);
    void RemoveSkill(int skillSignID);
    // Applies (isAdd) or takes back the row's attribute changes on the squad.
    void RestoreBuffSkill(const DRGlobalAttributeControlPPF& row, bool isAdd);
    // Recomputes the summed coefficients from the owned buff rows.
    void UpdateBuffSkill();
    // The summed coefficient of a BuffAttributeDataEnum index; 1 for any other index. Unset by any buff
    // skill, the coefficients answer 1 (the pickups, the experience gain and the cooldowns multiply by
    // them) and the heal-over-time ratio 0.
    float GetSkillBuff(int dataType) const { return m_tempBuffData.Get(dataType); }
    // Sets one summed coefficient by its index (the next buff skill recomputes them from its rows).
    void SetSkillBuff(int dataType, float value) { m_tempBuffData.Set(dataType, value); }

    void AddCDList(int skillSignID, bool isMax);
    void UpdateCDUI(int skillSignID, float cd, float maxCD);
    // Every elapsed cooldown grows by that fraction of itself.
    void CDDown(float cdper);
    // Marks a sign id consumed (once).
    void AddComSkill(int signID);
    const std::vector<int>& ComSkillSigns() const { return comSkillSingID; }
    // The restarts of the cooldown-reduction timer asked of skill 1019's evolution.
    int CDDownRequests = 0;

    engine::OrderedMap<int, std::unique_ptr<RoleSkillControllerBase>> m_SkillDict;
    engine::OrderedMap<int, std::unique_ptr<RoleSkillControllerBase>> m_MaxSkillDic;
    engine::OrderedMap<int, const DRGlobalAttributeControlPPF*> m_GlobalBuffDic;
    // Exists once the pool is set up; the modes without hero skills have none.
    std::unique_ptr<engine::OrderedMap<int, DataBySkillCD>> m_SkillCDDic;
    BuffAttributeData m_tempBuffData;
    int PickSkillIndex = 0;
    std::vector<int> comSkillSingID;

private:
    // A controller of the named class, or null with an error naming the class and the row.
    static std::unique_ptr<RoleSkillControllerBase> CreateController(const std::string& className, int rowId);

    bool m_Subscribed = false;
};

// The heroes' star passives in a battle. Shell: no star skill is active (they come with the hero skills).
class StarSkill {
public:
    void InitStarSkill(const std::vector<int>& roleIds) { m_RoleIds = roleIds; }
    // Hooks the active star skills to the main role's callbacks again (none are active).
    void AddStarSkillEvent(bool isInit) { (void)isInit; }
    // True and the values when the star skill of the type is active in this battle.
    bool GetStarSkillData(int type, std::vector<float>& values) const {
        values.clear();
        auto it = m_Active.find(type);
        if (it == m_Active.end()) return false;
        values = it->second;
        return true;
    }
    // Makes the star skill of the type active with its values (the star skills' own set-up comes with
    // the hero skills; the battle's hooks are tested through it).
    void SetStarSkillData(int type, std::vector<float> values) { m_Active[type] = std::move(values); }
    const std::vector<int>& RoleIds() const { return m_RoleIds; }

private:
    std::vector<int> m_RoleIds;
    std::map<int, std::vector<float>> m_Active;
};

} // namespace game
