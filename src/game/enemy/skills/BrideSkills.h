#pragma once
// The bride's mirror skill: she raises magic mirrors on an arc around herself, takes on her phantom look
// (neither selectable nor hurtable) and, after the skill time has passed often enough, sinks out of reach
// until the last mirror is broken. Each mirror (Mirror, an enemy of its own) buffs her while it stands and
// now and then releases a ghost that chases the squad and hurts the first heroes it touches.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/Behaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/core/Ref.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/entity/GameEntity.h"
#include "game/entity/RoleBase.h"

namespace engine {
class Transform;
}

namespace game {

class Boss_Bride;

// The mirrors a cast raises come from the row's SkillApplyValue. Each bride-only operation does nothing
// for another caster.
class SetSkillNetherMagicMirror : public EnemySkillBaseAction {
public:
    static constexpr float HideHeight = -3.f;

    void OnStart() override;

    void ShowPhantom();
    void UpdateMirrorCount();
    int GetMirrorCount() const;
    void MoveBrideToHide();
    // The bride sunk: inactive, without agent, collider and renderers (once).
    void PauseState();
    // Agent and collider back (once, after a pause).
    void ResumeState();

    int MirrorCount = 0;
    bool isPaused = false;

private:
    Boss_Bride* Bride() const;
};

class SkillNetherMagicMirror : public EnemySkillAction<SetSkillNetherMagicMirror> {
public:
    static constexpr int MirrorMonster = 100;
    static constexpr float MirrorDistance = 7.f;
    static constexpr float SinkAfter = 0.7f;

    void OnStart() override;
    bt::Status OnUpdate() override;

    // The offset of mirror i of n from the bride: the world right axis turned about the up axis by
    // -10 + i x (1 - 170 / n) degrees (integer division), 7 long.
    static engine::Vector3 MirrorOffset(int index, int count);

    float skillTimeCount = 0.f;
    bool hasPaused = false;
    float hideBrideTime = 0.f;
};

// ---- The ghost ----

class SkillGhostData : public SceneEntityData {
public:
    int TargetLayer = 0;
    engine::Ref<engine::Transform> TargetTrans;
    int DamageValue = 0;
};

// The ghost's numbers on its asset.
class GhostData : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;

    float MoveSpeed = 3.f;
    // Most degrees turned a frame.
    float RotaSpeed = 4.f;
    float LifeTime = 8.f;
    float DamagePercentage = 0.1f;
};

// Idle for half a second, then it chases its target (the main role when it has none living) for at most
// its life; every third frame it tests a sphere of 1.5 and hurts every hero inside, then vanishes.
class SkillGhost : public SceneEntity {
public:
    static constexpr float ContactRadius = 1.5f;
    static constexpr int ContactSlots = 10;
    static constexpr int ContactEvery = 3;
    static constexpr int DieEffect = 200126;

    const std::shared_ptr<SkillGhostData>& Data() const { return m_Data; }
    GhostData* BaseData() const { return m_BaseData.Get(); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    // False once the ghost has hidden itself.
    bool Follow(float elapse);
    bool Life(float elapse);
    void Contact();
    void Vanish();

    std::shared_ptr<SkillGhostData> m_Data;
    engine::Ref<GhostData> m_BaseData;
    float m_LifeTimeCount = 0.f;
    int m_DamageIntervalCount = 0;
    float m_WaitTime = 0.5f;
    float m_WaitTimeCount = 0.f;
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    std::vector<engine::Ref<engine::TrailRenderer>> Trails;
    bool m_IsPlay = false;
    engine::Ref<RoleBase> Target;
};

#define GAME_BRIDE_SKILL_TASKS(X)                                                                            \
    X(SetSkillNetherMagicMirror)                                                                             \
    X(SkillNetherMagicMirror)

void RegisterBrideSkills(bt::TaskRegistry& tasks);

} // namespace game
