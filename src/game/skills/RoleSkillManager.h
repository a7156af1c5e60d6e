#pragma once
// The squad's skills in a battle: the skill pool offered at each level-up, one controller per level
// skill (by skill sign), per evolved skill (by skill id) and per buff skill (by sign), made per battle by
// the battle manager.
//
// Shell: the pool is empty (a pick offers nothing and InitSkillPool builds nothing), the controllers
// hold their rows and do no per-frame work, and skill buffs are 0; the pool, the weighted pick and the
// skills' work come with the hero skills. The development keys' AddSkill forms take the rows they name.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/EventHandler.h"
#include "game/skills/VOGlobalSkillInfo.h"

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

// The controller of a level skill (its row).
struct RoleSkillLevelController {
    const DRNewSkillPPF* skillData = nullptr;
};
// The controller of an evolved skill (its row).
struct RoleMaxSkillController {
    const DRNewMaxSkillPPF* maxSkilldata = nullptr;
};

class RoleSkillManager {
public:
    RoleSkillManager();
    ~RoleSkillManager();

    // The handler of BattleSelectSkillEventArgs.
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnSelectSkill(void* sender, const fw::GameEventArgs& e);

    void InitSkillPool(const std::vector<int>& roleIds);
    // The weighted skill offer: empty while the pool is.
    std::vector<VOGlobalSkillInfo> PickSkill();
    // Empties the level-skill and evolved-skill controllers.
    void ClearSkill();
    void Update(engine::Transform& transform);
    // The current skill-buff value of a kind. Without buff skills at work the coefficient kinds answer 1
    // (4 prop effect, 8 experience gain, 10 pickup range, 12 experience drop chance) and the rest 0.
    float GetSkillBuff(int kind) const;
    // Sets the buff value of a kind (the buff skills' own effect comes with the hero skills; the squad's
    // use of the values is tested through it).
    void SetSkillBuff(int kind, float value) { m_SkillBuffs[kind] = value; }

    // The level skill of the sign at that level (its row); false when there is no such row.
    bool AddSkill(int id, int level);
    // The buff skill of the sign at that level.
    bool AddBuffSkill(int id, int level);
    // The evolved skill of the id.
    bool AddSkill(int id);
    // A skill sign consumed by a compound skill: kept once, never offered again.
    void AddComSkill(int signId);
    const std::vector<int>& ComSkillSigns() const { return m_ComSkillSigns; }
    // The restarts of the cooldown-reduction timer asked of skill 1019's evolution.
    int CDDownRequests = 0;

    engine::OrderedMap<int, std::shared_ptr<RoleSkillLevelController>> m_SkillDict;
    engine::OrderedMap<int, std::shared_ptr<RoleMaxSkillController>> m_MaxSkillDic;
    engine::OrderedMap<int, const DRGlobalAttributeControlPPF*> m_GlobalBuffDic;
    // The scratch buff record (nothing reads it).
    VOGlobalSkillInfo m_tempBuffData;
    // The skills the player took from offers, in order.
    std::vector<VOGlobalSkillInfo> SelectedSkills;

private:
    bool m_Subscribed = false;
    std::map<int, float> m_SkillBuffs;
    std::vector<int> m_ComSkillSigns;
};

// The evolution of skill 1019 that cuts the squad's cooldowns. Shell: its timer comes with the hero
// skills; a restart is counted on the battle's skill manager.
class RoleSkillController_1019Max03 {
public:
    // Restarts the cooldown-reduction timer (its remaining time becomes its full time).
    static void CDDown();
};

} // namespace game
