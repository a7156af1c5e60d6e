#pragma once
// The base of the enemy skills' set-up tasks. An enemy skill is a pair of tree tasks: the set-up task
// (class "Set" + skill name) reads the skill's registry record and monster-skill row when it starts, builds
// the hit's damage template and parses the row's OtherParams by position into its fields; it succeeds on
// its first tick. The action task after it plays the skill and calls the set-up task's SkillDamage.
//
// A skill the enemy's registry or rows do not hold logs "没有{0}的数据" and fails the task, so its branch's
// action never runs on the fields of an earlier cast. A row whose OtherParams do not match the positions
// the class declares fails the task too, naming the row, the column and the position.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "behavior/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class DRMonsterSkill;
class Enemy;
class TargetableObjectData;
struct DamageInfo;
struct SkillData;

// What one position of a row's OtherParams must read as (invariant digits: "1.5", never "1,5").
enum class SkillParamKind { Int, Float };

class EnemySkillBaseAction : public bt::Action {
public:
    EnemySkillBaseAction();

    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    // The positions of OtherParams this class reads, in order; none for the base.
    virtual std::span<const SkillParamKind> OtherParamKinds() const { return {}; }
    // The row a class always uses, written into SkillId as it starts; 0 for the row the tree chose.
    virtual int FixedSkillId() const { return 0; }
    // The fault of a row against the positions ("MonsterSkill row 30011, column OtherParams, position 2:
    // ..."), none when the row fits.
    static std::optional<std::string> CheckOtherParams(const DRMonsterSkill& row,
                                                       std::span<const SkillParamKind> kinds);

    // The caster's attack x SkillApplyValue %, truncated.
    int GetSKillDamageValue() const;
    // The standard hit: a guard target in story mode (monster BehaviorType 1) takes the plain attack and
    // nothing else; an obstruction in mini-gun mode takes it through its damage control; otherwise the
    // row's rectangle (2) or sector (1) from startPos hits a copy of the template.
    void SkillDamage(const engine::Transform& trans, const engine::Vector3& startPos);
    // The same with the two range numbers grown by the offsets (none: [0, 0]); the guard target is taken in
    // every mode, and there is no obstruction branch.
    void SkillDamage(const engine::Transform& trans, const engine::Vector3& startPos,
                     std::span<const float> skillRangeOffset);

    void AddSkillBuff(int buffID);
    bool IsHaveSkillBuff(int buffType) const;
    TargetableObjectData* GetObjectData() const;
    Enemy* GetSelf() const { return m_Enemy; }
    float SkillReleaseDis_Max() const;
    float SkillReleaseDis_Min() const;
    std::vector<int> GetDrSkillApplyObjectTypes() const;
    void UpdateFightState(int state);
    // The parsed entry of OtherParams at that position (declared by OtherParamKinds).
    float ParamFloat(size_t position) const;
    int ParamInt(size_t position) const;
    // Whether the last start found the skill, its row and fitting parameters.
    bool IsReady() const { return m_Ready; }

    // ---- Fields, in order ----
    const DRMonsterSkill* DrSkillData = nullptr;
    bt::SharedVar<engine::Ref<engine::GameObject>> LockTarget;
    std::shared_ptr<DamageInfo> m_Damage;
    Enemy* m_Enemy = nullptr;
    SkillData* skillData = nullptr;
    bt::SharedVar<int> SkillId;
    float SkillTime = 0.f;
    int TargetLayer = 0;

protected:
    // For a class that reads the row's SkillRange: false, and the start fails naming the row, when the row
    // holds fewer than `count` numbers.
    bool RequireSkillRange(size_t count);

private:
    // Counts a hit for the report when the area damaged a target.
    void AreaHit(const engine::Transform& trans, const engine::Vector3& startPos, float first, float second);
    bool GuardHit(bool anyMode);

    std::vector<float> m_Params;
    bool m_Ready = false;
};

} // namespace game
