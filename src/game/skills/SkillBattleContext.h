#pragma once
// The running battle as the hero skills see it: the enemies' view of it, the squad's skill pool and the
// star skills, and the battle form's side of them (the skill icons, the kill count). The battle manager
// is this context; before it exists, Current() answers as a fresh one does (no skill systems).
#include "game/enemy/EnemyBattleContext.h"

namespace game {

class RoleSkillManager;
class StarSkill;

class SkillBattleContext : public EnemyBattleContext {
public:
    static SkillBattleContext& Current() { return s_Current != nullptr ? *s_Current : Idle(); }

    virtual RoleSkillManager* GetSkillManager() const { return nullptr; }
    virtual StarSkill* GetStarSkill() const { return nullptr; }

    // The battle form drops the cooldown icon of a skill that has evolved.
    virtual void RemoveSkillCDIcon(int skillSignID) { (void)skillSignID; }
    // The enemies killed in this battle, as the battle form counts them.
    virtual int KillEnemyNum() const { return 0; }

protected:
    SkillBattleContext() { s_Current = this; }
    ~SkillBattleContext() override {
        if (s_Current == this) s_Current = nullptr;
    }
    explicit SkillBattleContext(IdleTag tag) : EnemyBattleContext(tag) {}

private:
    static SkillBattleContext& Idle() {
        static SkillBattleContext idle{IdleTag{}};
        return idle;
    }
    static inline SkillBattleContext* s_Current = nullptr;
};

} // namespace game
