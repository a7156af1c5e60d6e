#pragma once
// The base of the enemy skills' own objects (a thrown bottle, a fire ball, a saw blade, a bomb): it moves
// the object (not at all, straight ahead, along an arc, or after a target), fires the subclass's effect
// every interval while moving or once when the move ends, offers the standard area hit, can show the
// warning area of its landing point, and hides the entity once both its move and its effect are over.
// An interval entity whose move ends before its first interval strikes once where the move ends.
// A subclass says how it moves and hits and what its effect does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/GameEntity.h"

namespace engine {
class Transform;
}

namespace game {

class TargetableObject;
class TargetableObjectData;
struct DamageInfo;

// Fields in order; the asset is the scene data's AssetName.
class SkillSingleBaseData : public SceneEntityData {
public:
    int SkillId = 0;
    fw::EntityHandle<TargetableObject> AttackObject;
    std::shared_ptr<TargetableObjectData> AttackerData;
    int TargetLayer = 0;
    // The follow target, and the landing point of a straight move's warning area.
    engine::Ref<engine::Transform> TargetTrans;
    // Seconds after which a straight move ends (0: no limit).
    float MoveTime = 0.f;
    float Speed = 0.f;
    // Most degrees turned a frame after the target (follow moves).
    float RotaSpeed = 0.f;
    // The arc's control point above the midpoint; 0 or less: 0.4 to 0.6 of the arc's length.
    float BezierHight = 2.f;
    // A straight move's length (0: no limit); the distance ahead an arc lands at (0: at TargetPos).
    float MaxDistance = 0.f;
    engine::Vector3 TargetPos;
    float DamageIntervalTime = 0.f;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    // The standard hit's shape: 1 sector, 2 rectangle.
    int SkillDamageType = 0;
    std::shared_ptr<DamageInfo> damageInfo;
    std::vector<int> ApplyDamageObjectTypes;
    std::vector<std::string> OtherParams;
};

class SkillSingleBaseEntity : public SceneEntity {
public:
    static constexpr int PointCount = 10;

    // ---- What a subclass says, in slot order ----
    virtual SkillMoveType MoveType() const = 0;
    virtual game::SkillDamageType DamageType() const = 0;
    virtual bool IsShowSkillRange() const = 0;
    virtual void OnApplySkill() = 0;
    // Resets what one showing keeps and prepares the arc.
    virtual void InitProperty();
    // The standard area hit at the entity's position.
    virtual void SkillDamage();
    virtual void ShowSkillBezierCurveMoveRange();
    virtual void ShowSkillStraightLineMoveRange();

    // The same hit at the given point.
    void SkillDamage(const engine::Vector3& damagePos);
    // The effect is done: the entity hides once its move is over too.
    void SkillOver() { m_IsSkillOver = true; }
    const std::shared_ptr<SkillSingleBaseData>& Data() const { return m_SkillData; }
    bool IsEndMove() const { return m_IsEndMove; }
    float MoveProgress() const { return m_MoveProgress; }
    float ProgressStep() const { return m_Offset; }
    const engine::Vector3& CenterPoint() const { return m_CenterPoint; }
    const engine::Vector3& EndPoint() const { return m_EndPoint; }

    // Called when a straight or follow move ends (a follow move: every frame it is close).
    std::function<void()> MoveOverFunc;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    // Keeps a routine to be stopped when the entity hides.
    void KeepRoutine(engine::RoutineHandle handle) { m_Routines.push_back(handle); }

    std::shared_ptr<SkillSingleBaseData> m_SkillData;
    std::vector<engine::RoutineHandle> m_Routines;
    bool m_IsEndMove = false;
    bool m_IsSkillOver = false;
    bool m_IsApplyDamage = false;
    void (SkillSingleBaseEntity::*m_MoveAction)(float) = nullptr;
    void (SkillSingleBaseEntity::*m_DamageAction)(float) = nullptr;
    float m_MoveDis = 0.f;
    float m_MoveTicker = 0.f;
    engine::Vector3 m_StartPoint;
    engine::Vector3 m_CenterPoint;
    engine::Vector3 m_EndPoint;
    float m_BzDistance = 0.f;
    int m_PointCount = PointCount;
    float m_MoveProgress = 0.f;
    float m_InterValTimeCount = 0.f;
    float m_Offset = 0.f;

private:
    void EndMove(bool callBack);
    void StraightMove(float dt);
    void BezierMove(float dt);
    void FollowMove(float dt);
    void IntervalDamage(float dt);
    void MoveEndDamage(float dt);
    // The class as the logs name it.
    std::string ClassName() const;
};

// Shows a skill entity whose class a skill's parameters name ("GameMain." + the name first). A name no
// registry knows logs an error and shows nothing.
void ShowSingleSkillByName(const std::string& className, std::shared_ptr<SkillSingleBaseData> data);

} // namespace game
