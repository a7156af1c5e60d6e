#pragma once
// The skills that keep entities on the field for as long as they are owned: the summons of 1003 and
// 1021, the auras of 1011, 1023 and 4002, the ring of blades of 1014 and the discs of 1026 and 1028.
// Each shows its entities at set-up and again after every level-up (re-made, or for 1003 topped up) and
// records them, so that a level-up, the evolution or the consumption by a compound skill hides them. The
// rings of 1014 and 1021 hang on a follow object ("FollowPos" + sign id) that the controller turns about
// the squad; it outlives the controllers and is shared by a skill's level controller and its evolutions.
#include <memory>
#include <string>
#include <vector>

#include "game/skills/controllers/RoleSkillControllerRegistry.h"

namespace game {

class RoleSkillControllerRegistry;
class SkillBulletDataLevel;

// What the kept-entity skills share: UpdateSkill is the member's own showing step (ShowKeptEntities),
// run at set-up and after each level-up, and every entity made or hidden is counted for the report.
class RoleSkillControllerKeptBase : public RoleSkillKeptEntityController {
public:
    void UpdateSkill() override { ShowKeptEntities(); }
    void ClearSkillEntity() override;

protected:
    // Shows one entity; when `recorded` its id joins entityList. False when nothing could be shown.
    bool ShowKept(const char* bullet, std::shared_ptr<SkillBulletDataLevel> record, bool recorded);
    // The evolution row when the controller runs an evolution.
    const DRNewMaxSkillPPF* Evolution() const { return isMaxSkill ? maxSkilldata : nullptr; }
    // The first entry of the row's SummonObjectCount (the evolution row's when evolved); 0 when empty.
    int SummonCount(bool evolutionRow) const;
    int SkillSign() const;
};

// ---------------------------------------------------------------- 1003: summons around the squad

// Tops its summons up to the level's count: a level-up adds summons and never hides them.
class RoleSkillController_1003Level : public RoleSkillControllerKeptBase {
protected:
    void ShowKeptEntities() override;
};
class RoleSkillController_1003Max01 : public RoleSkillController_1003Level {
protected:
    void ShowKeptEntities() override;
    virtual const char* SummonClass() const { return "Skill1003_Sum_Max01"; }
};
class RoleSkillController_1003Max02 final : public RoleSkillController_1003Max01 {
protected:
    const char* SummonClass() const override { return "Skill1003_Sum_Max02"; }
};
class RoleSkillController_1003Max03 final : public RoleSkillController_1003Max01 {
protected:
    const char* SummonClass() const override { return "Skill1003_Sum_Max03"; }
};

// ---------------------------------------------------------------- 1011 and 1023: auras

// One aura, re-made at each level-up.
class RoleSkillController_1011Level : public RoleSkillControllerKeptBase {
protected:
    void ShowKeptEntities() override;
};
class RoleSkillController_1011Max01 : public RoleSkillController_1011Level {
protected:
    void ShowKeptEntities() override;
    virtual const char* AuraClass() const { return "Skill1011_Bullet_Max01"; }
};
class RoleSkillController_1011Max02 final : public RoleSkillController_1011Max01 {
protected:
    const char* AuraClass() const override { return "Skill1011_Bullet_Max02"; }
};
// Shows the first evolution's aura with its own row.
class RoleSkillController_1011Max03 final : public RoleSkillController_1011Max01 {};

// The aura with the slam stands at the squad's position.
class RoleSkillController_1023Level : public RoleSkillControllerKeptBase {
protected:
    void ShowKeptEntities() override;
};
class RoleSkillController_1023Max01 : public RoleSkillController_1023Level {
protected:
    void ShowKeptEntities() override;
};
// The second and third evolutions show the first evolution's aura with their own rows.
class RoleSkillController_1023Max02 final : public RoleSkillController_1023Max01 {};
class RoleSkillController_1023Max03 final : public RoleSkillController_1023Max01 {};

// ---------------------------------------------------------------- 1014: the ring of blades

// Blades at evenly spread angles on the follow object, which turns SummonObjectSpeed degrees a second.
class RoleSkillController_1014Level : public RoleSkillControllerKeptBase {
public:
    static constexpr int SetUpSound = 70141;
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    void OnUpdate(engine::Transform& player) override;
    // Turns the follow object about the vertical axis by the frame's share of the row's speed.
    virtual void Rotate();

    int skillID = 1014;

protected:
    void ShowKeptEntities() override;
};
// The evolution's ring on the same follow object, turning at the evolution row's speed; no sound.
class RoleSkillController_1014Max01 : public RoleSkillController_1014Level {
public:
    void Rotate() override;

protected:
    void ShowKeptEntities() override;
};
class RoleSkillController_1014Max02 final : public RoleSkillController_1014Max01 {};
// Shows the first evolution's ring with its own row.
class RoleSkillController_1014Max03 final : public RoleSkillController_1014Max01 {};

// ---------------------------------------------------------------- 1021: summons on turning points

// Summons on points BulletMaxRange out from the follow object, which turns SummonObjectSpeed degrees a
// second (the level row's, also for the evolutions). The summons are found through the follow object:
// each level-up, the evolution and the consumption hide everything hanging on it.
class RoleSkillController_1021Level : public RoleSkillControllerKeptBase {
public:
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    // The base step, then the summons on the follow object are hidden.
    void InitControllerData() override;
    // A compound consuming the skill takes its summons down too: they are not in entityList, and left
    // on the follow object they would go on firing for a skill the squad no longer has.
    void RemoveThisCtrl() override;
    void OnUpdate(engine::Transform& player) override;

    int skillID = 1021;
    std::vector<engine::Ref<engine::Transform>> followPos;

protected:
    void ShowKeptEntities() override;
    virtual const char* SummonClass() const { return "Skill1021_Sum"; }
    // Hides what hangs on the follow object and counts the summons it held.
    void ClearSummons();

private:
    int m_Summons = 0;
};
class RoleSkillController_1021Max01 : public RoleSkillController_1021Level {
protected:
    const char* SummonClass() const override { return "Skill1021_Sum_Max01"; }
};
class RoleSkillController_1021Max02 final : public RoleSkillController_1021Max01 {
protected:
    const char* SummonClass() const override { return "Skill1021_Sum_Max02"; }
};
// Also strikes a random point within AttackRange at set-up and at each cooldown end let through.
class RoleSkillController_1021Max03 final : public RoleSkillController_1021Max01 {
public:
    void OnUpdate(engine::Transform& player) override;
    void Attack();

protected:
    const char* SummonClass() const override { return "Skill1021_Sum_Max03"; }
};

// ---------------------------------------------------------------- discs and the plain aura

// As many entities on the squad as the volley size drawn from BulletCount, re-made at each level-up.
class RoleSkillControllerKeptVolley : public RoleSkillControllerKeptBase {
public:
    explicit RoleSkillControllerKeptVolley(const char* bullet) : m_Bullet(bullet) {}

protected:
    void ShowKeptEntities() override;

private:
    const char* m_Bullet;
};
class RoleSkillController_1026Level final : public RoleSkillControllerKeptVolley {
public:
    RoleSkillController_1026Level() : RoleSkillControllerKeptVolley("Skill1026_Bullet") {}
};
class RoleSkillController_1026Max01 final : public RoleSkillControllerKeptVolley {
public:
    RoleSkillController_1026Max01() : RoleSkillControllerKeptVolley("Skill1026_BulletMax") {}
};
class RoleSkillController_1028Level final : public RoleSkillControllerKeptVolley {
public:
    RoleSkillController_1028Level() : RoleSkillControllerKeptVolley("Skill1028_Bullet") {}
};
class RoleSkillController_1028Max01 final : public RoleSkillControllerKeptVolley {
public:
    RoleSkillController_1028Max01() : RoleSkillControllerKeptVolley("Skill1028_Bullet_Max") {}
};
// One aura under the controller's parent (never set: the aura keeps itself on the squad).
class RoleSkillController_4002Level final : public RoleSkillControllerKeptBase {
protected:
    void ShowKeptEntities() override;
};

namespace skills {
inline const std::vector<SkillListColumn> LevelSummonCount{{false, "SummonObjectCount"}};
inline const std::vector<SkillListColumn> EvolutionSummonCount{{true, "SummonObjectCount"}};
inline const std::vector<SkillListColumn> EvolutionSummonAndBulletCount{{true, "SummonObjectCount"},
                                                                        {true, "BulletCount"}};
} // namespace skills

// Every kept-entity controller, as X(class name after "RoleSkillController_", the highest effect index it
// or its entities show, the list columns whose first entry they read). The summons fire their shots at
// index 1 (the strike of 1021's third evolution at 2), the slam shows its visuals at 1 and 2, the evolved
// disc its small shots at 1.
#define GAME_KEPT_ENTITY_CONTROLLERS(X)                                                                      \
    X(1003Level, 1, LevelSummonCount)                                                                        \
    X(1003Max01, 1, EvolutionSummonCount)                                                                    \
    X(1003Max02, 1, EvolutionSummonCount)                                                                    \
    X(1003Max03, 1, EvolutionSummonAndBulletCount)                                                           \
    X(1011Level, 0, NoLists)                                                                                 \
    X(1011Max01, 0, NoLists)                                                                                 \
    X(1011Max02, 0, NoLists)                                                                                 \
    X(1011Max03, 0, NoLists)                                                                                 \
    X(1014Level, 0, LevelSummonCount)                                                                        \
    X(1014Max01, 0, EvolutionSummonCount)                                                                    \
    X(1014Max02, 0, EvolutionSummonCount)                                                                    \
    X(1014Max03, 0, EvolutionSummonCount)                                                                    \
    X(1021Level, 1, LevelSummonCount)                                                                        \
    X(1021Max01, 1, EvolutionSummonCount)                                                                    \
    X(1021Max02, 1, EvolutionSummonCount)                                                                    \
    X(1021Max03, 2, EvolutionSummonCount)                                                                    \
    X(1023Level, 2, LevelBulletCount)                                                                        \
    X(1023Max01, 2, EvolutionBulletCount)                                                                    \
    X(1023Max02, 2, EvolutionBulletCount)                                                                    \
    X(1023Max03, 2, EvolutionBulletCount)                                                                    \
    X(1026Level, 0, NoLists)                                                                                 \
    X(1026Max01, 1, EvolutionSummonCount)                                                                    \
    X(1028Level, 0, NoLists)                                                                                 \
    X(1028Max01, 0, NoLists)                                                                                 \
    X(4002Level, 0, NoLists)

namespace skills {
// Registers the kept-entity controllers of the list with what each reads of its rows.
void RegisterKeptEntityControllers(RoleSkillControllerRegistry& registry);
} // namespace skills

} // namespace game
