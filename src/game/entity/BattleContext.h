#pragma once
// The running battle as the fighters see it: its mode, its quality and camera side, whether it has
// finished, its scene's common configuration, the squad and its role group, the battle's effects and
// random events, and the squad's skill pool and star skills behind the interfaces the squad drives them
// by. The battle manager is the one battle context: it fills the state when a battle starts and answers
// the rest from its mode and its systems. Before a battle manager exists, Current() answers as a fresh
// one does (no battle, the chapter mode, nothing shown).
//
// The enemy side adds the mode's enemy manager (enemy/EnemyBattleContext.h), the hero skills their
// systems (skills/SkillBattleContext.h); each folder reaches the battle through the view it may name.
#include "engine/math/Vector3.h"
#include "game/data/BattleModeEnum.h"
#include "game/data/CameraPosType.h"

namespace engine {
class Transform;
}

namespace game {

class BattleRandEvent;
class EffectSystem;
class IBattleRoleGroup;
class ISquadSkills;
class IStarSkills;
class PlayerSystem;
class TargetableObject;
struct SaveBaseConfigInfo;

class BattleContext {
public:
    // The battle manager once made, else an idle context.
    static BattleContext& Current() { return s_Current != nullptr ? *s_Current : Idle(); }

    BattleModeEnum CurrentBattleMode() const { return m_CurrentBattleMode; }
    // Between InitBattle and ClearBattle (with or without a mode).
    bool HasBattle() const { return m_HasBattle; }
    // Quality level above 1 / below 1, read when the battle starts.
    bool IsHighQuality() const { return m_IsHighQuality; }
    bool IsLowQuality() const { return m_IsLowQuality; }
    CameraPosType GetCameraPosType() const { return m_CameraPosType; }
    void SetCameraPosType(CameraPosType type) { m_CameraPosType = type; }
    // The heroes of the current team.
    int GetRoleNumber() const;

    virtual bool IsBattleFinish() const { return false; }
    // The common part of the running mode's scene configuration, or null (no mode).
    virtual const SaveBaseConfigInfo* GetSceneCommonConfig() const { return nullptr; }
    virtual IBattleRoleGroup* BattleRoleGroup() const { return nullptr; }
    // The role group's main role: null before the mode has a role group and before the squad is shown.
    PlayerSystem* GetMainRole() const;

    // ---- The per-battle systems (null outside a battle) ----
    virtual EffectSystem* GetEffectSystem() const { return nullptr; }
    virtual BattleRandEvent* GetBattleRandEvent() const { return nullptr; }
    // The squad's skill pool and star skills, as the squad drives them.
    virtual ISquadSkills* SquadSkills() const { return nullptr; }
    virtual IStarSkills* StarSkills() const { return nullptr; }

    // ---- What the squad asks of the battle ----
    // The camera's look-at point follows the main role (the squad shown).
    virtual void CameraFollowMainRole() {}
    // The development key's robot drop.
    virtual void CreatRobot() {}
    // The enemy the squad turns to: the first of the enemies within range of the centre, bosses before
    // elites before special before normal enemies, the nearer first; null for none.
    virtual TargetableObject* SquadFacingTarget(const engine::Vector3& center, float range) {
        (void)center;
        (void)range;
        return nullptr;
    }
    // The first monster whose collider the sphere of range round the squad touches; null for none.
    virtual TargetableObject* SquadContactTarget(const engine::Transform& squad, float range) {
        (void)squad;
        (void)range;
        return nullptr;
    }

    // Skill cooldowns are held (boss entrances and changes of state).
    bool CDISPause = false;

protected:
    // The battle manager: it becomes the current context until it is destroyed.
    BattleContext();
    virtual ~BattleContext();
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    // A context that answers as an idle battle and is never the current one.
    struct IdleTag {};
    explicit BattleContext(IdleTag) {}

    BattleModeEnum m_CurrentBattleMode = BattleModeEnum::CHAPTER;
    CameraPosType m_CameraPosType = CameraPosType::BACK;
    bool m_IsHighQuality = false;
    bool m_IsLowQuality = false;
    bool m_HasBattle = false;

private:
    static BattleContext& Idle();
    static inline BattleContext* s_Current = nullptr;
};

} // namespace game
