#pragma once
// The heroes' star passives in a battle. Heroes that reached certain star ranks bring star skills; the
// battle keeps one per kind (the row of highest priority) and hooks each kind on the squad's events: a
// revive on death, bonuses every N kills up to a cap, a timed defence rise when hit, a chance to kill a
// non-boss outright on each skill hit, and the holy fire that walks with the squad. The damage bonus
// against elites and bosses (1005) and the healing bonus (1006) are read by the skill bullets and by
// the squad's heal.
//
// The battle manager makes one per battle; the battle phase fills it with the hero team right after the
// skill pool, and the squad shown again after a revive hooks it again (AddStarSkillEvent(false)).
#include <memory>
#include <vector>

#include "game/entity/IStarSkills.h"

namespace game {

class Enemy;
class PlayerSystem;

// The kinds of star passive.
enum class StarSkillTpye {
    复活 = 1001,           // revive once per remaining count on death
    杀怪加攻击 = 1002,     // every N kills more attack multiple, up to a cap
    受伤伤害减免 = 1003,   // when hit, a timed defence multiple, at most once per interval
    概率击杀非首领 = 1004, // on each skill hit, a chance to kill a non-boss outright
    精英和首领伤害提高 = 1005,
    回复效果增加 = 1006,
    杀怪加血量 = 1007, // every N kills more maximum-HP multiple, up to a cap
    杀怪加防御 = 1008, // every N kills more defence multiple, up to a cap
    神圣火焰 = 1009,   // the holy fire
};

// One kept star skill: its kind, priority and its own copy of the row's parameters (a battle spends its
// revives on the copy, never on the table).
struct StarSkillData {
    int typeID = 0;
    int Priority = 0;
    std::vector<float> data;
    // The StarSkillLib row the record came from (named in data errors).
    int rowId = 0;
};

class StarSkill final : public IStarSkills {
public:
    StarSkill();
    ~StarSkill() override;
    StarSkill(const StarSkill&) = delete;
    StarSkill& operator=(const StarSkill&) = delete;

    // Collects the star skills the heroes' current star ranks reach, keeps one per kind and hooks them.
    void InitStarSkill(const std::vector<int>& roleID);
    // Rebuilds the kept records from starSkillList: per kind the row of strictly higher priority wins,
    // the earlier on ties.
    void CheckStarSkillData();
    // Hooks each kept kind on the squad. isInit (the battle's start) resets the kill bonuses and hooks
    // their handlers; after a revive the bonuses granted so far are put back on the squad instead, and
    // no kill handler is hooked again.
    void AddStarSkillEvent(bool isInit) override;
    // The kept kind's parameters, or false and an empty list.
    bool GetStarSkillData(int typeID, std::vector<float>& data) const override;
    // The kept record of a kind, or null.
    StarSkillData* CheckStarSkillData(int typeID);

    // The handlers, as hooked.
    // Death: takes the death over while revives remain; removes itself.
    bool StarSkill1001();
    // Kills: the kind's bonus step when the battle's kill count is a multiple of N.
    void StarSkill1002();
    void StarSkill1007();
    void StarSkill1008();
    // Hit: the timed defence rise.
    void StarSkill1003();
    // Skill hit: the chance to kill a non-boss outright.
    void StarSkill1004(Enemy* target);
    // Shows the holy-fire carrier, unless this battle's carrier is still there.
    void StarSkill1009();

    // The squad of the running battle, or null.
    static PlayerSystem* Player();

    std::vector<int> starSkillList;
    std::vector<StarSkillData> starSkillData;
    float skillAdd1002 = 0.f;
    float skillAdd1007 = 0.f;
    float skillAdd1008 = 0.f;
    float triggetTime1003 = 0.f;

private:
    // One kill-bonus step of a kind on its attribute; bonus is the kind's granted total.
    void KillBonus(StarSkillTpye kind, float& bonus, int attributeType);
    // Whether a kept record's parameters can be used: enough of them, and a kill step N of at least 1
    // for the kill kinds. An unusable record is logged (once, when the skills are set up) and skipped.
    static bool Usable(const StarSkillData& record, bool log);

    // Handlers reach this object through a weak link: a squad that outlives the battle calls nothing.
    std::shared_ptr<StarSkill*> m_Self;
    uint64_t m_ReviveHandler = 0;
    // The entity id of this battle's holy-fire carrier (0: none shown).
    int m_FireCarrierId = 0;
};

} // namespace game
