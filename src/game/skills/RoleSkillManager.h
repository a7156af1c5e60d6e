#pragma once
// The squad's skills in a battle: one controller per owned hero skill (level controllers by sign id,
// evolution controllers by evolution row id, each in the order they came), the owned buff skills by
// sign id with their summed coefficients, the cooldown icons the battle form shows, and the sign ids
// compound skills consumed. The battle manager makes one per battle; the battle phase sets it up with
// the hero team, and the skill-selected event applies the player's picks.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/EventHandler.h"
#include "game/entity/ISquadSkills.h"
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

class RoleSkillManager final : public ISquadSkills {
public:
    RoleSkillManager();
    ~RoleSkillManager() override;

    // The handler of BattleSelectSkillEventArgs.
    void SubscribeEvents();
    void UnsubscribeEvents();
    void SelectSkillEvent(void* sender, const fw::GameEventArgs& e);

    // The starting skills of the hero team (0 is an empty slot); everything earlier is dropped.
    void InitSkillPool(const std::vector<int>& roleID);
    // ---- The offer of a level-up (drawn by weight) ----
    // The offer: evolution offers first, then the rest, each in draw order; counts in PickSkillIndex (a
    // re-roll too).
    std::vector<VOGlobalSkillInfo> PickSkill();
    // Up to RandomSkillCountLimit distinct sign ids, one draw step each, in draw order.
    std::vector<int> PickSkillSignIDByWeight();
    // The candidates of one draw step.
    void SkillIDList();
    // The candidates' weights: an evolution, a next level, a new skill; no weight, no draw.
    void CalculationSkillWeight();
    // Each weighted candidate's range [low, high) of draw numbers from 1.
    void CalculationSkillWeightArea();
    // Empties both controller maps without calling the controllers.
    void ClearSkill();
    // Ticks the level controllers, then the evolution controllers, each in insertion order.
    void Update(engine::Transform& player) override;

    // A hero skill at a level: a new skill or the level-up of an owned one. False without its row or
    // controller class.
    bool AddSkill(int skillSignID, int skillLevel) override;
    // An evolution by its evolution row id.
    bool AddSkill(int maxSkillID) override;
    // A global buff skill at a level.
    bool AddBuffSkill(int skillSignID, int level) override;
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
    float GetSkillBuff(int dataType) const override { return m_tempBuffData.Get(dataType); }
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
    // The offers drawn in this battle, and the working state of a draw (rebuilt at every step).
    int PickSkillIndex = 0;
    engine::OrderedMap<int, VOGlobalSkillInfo> canUseSkillPool;
    int canUseSkillNum = 0;
    engine::OrderedMap<int, VOGlobalSkillInfo> SkillPoolBack;
    engine::OrderedMap<VOGlobalSkillInfo, int, VOGlobalSkillInfoHash> allSkillWeightPool;
    engine::OrderedMap<VOGlobalSkillInfo, std::array<int, 2>, VOGlobalSkillInfoHash> allSkillWeightArea;
    std::vector<int> usedSkillSignID;
    std::vector<int> canUseSkillSingID;
    std::vector<int> canUseBuffSkillSingID;
    std::vector<int> comSkillSingID;

private:
    // An owned buff skill whose owned row is its top one.
    bool IsOwnedBuffAtTop(int sign) const;
    // A controller of the named class, or null with an error naming the class and the row. A stand-in
    // class (one whose behaviour is not built: it fires nothing) is logged the first time the battle
    // makes it.
    std::unique_ptr<RoleSkillControllerBase> CreateController(const std::string& className, int rowId);

    bool m_Subscribed = false;
    std::set<std::string, std::less<>> m_LoggedStandIns;
};

} // namespace game
