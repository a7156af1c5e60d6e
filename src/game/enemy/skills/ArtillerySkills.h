#pragma once
// The artillery barrage: the action only launches a barrage entity and succeeds; the barrage drops
// AttackNum waves of AttackAreaNum bombs, AttackIntervalTime apart, each bomb within BombBornRadius of
// where the target stands at that wave (where it last stood once it is gone), and is over one interval
// after its last wave. Each bomb marks its area for 0.8 s, flares, and hits there three times,
// DamageIntervalTime apart; the bombs of one wave share one damage record, each wave has its own copy.
// The clip and the wait for it are the tree's.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/EnemySkillAction.h"
#include "game/enemy/skills/EnemySkillBaseAction.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"

namespace game {

// Every artillery entity class, by its registered name: X(class).
#define GAME_ARTILLERY_SKILL_ENTITIES(X)                                                                     \
    X(SkillNavalArtilleryBombingEntity)                                                                      \
    X(SkillBombEntity)

// OtherParams: waves, bombs per wave, born radius (integers), seconds between waves, seconds between a
// bomb's hits.
class SetNavalArtilleryBombing : public EnemySkillBaseAction {
public:
    static constexpr const char* Animation = "Skill_4";

    void OnStart() override;
    std::span<const SkillParamKind> OtherParamKinds() const override;

    // ---- Fields, in order ----
    int AttackNum = 1;
    int AttackAreaNum = 1;
    int BombSkillDamageType = 0;
    std::shared_ptr<DamageInfo> BombDamageInfo;
    float DamageIntervalTime = 0.f;
    float AttackIntervalTime = 0.f;
    float BombBornRadius = 0.f;
    float DamageRange1 = 5.f;
    float DamageRange2 = 360.f;
};

// Shows the barrage when it starts and succeeds on its first tick.
class SkillNavalArtilleryBombing : public EnemySkillAction<SetNavalArtilleryBombing> {
public:
    static constexpr const char* Asset = "Skill/FireBall";

    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnFire();

    std::vector<std::string> m_OtherParams;

private:
    bool m_Fired = false;
};

class SkillNavalArtilleryBombingEntity : public SkillSingleBaseEntity {
public:
    SkillMoveType MoveType() const override { return SkillMoveType::NONE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::NONE; }
    bool IsShowSkillRange() const override { return true; }
    void OnApplySkill() override {}
    void InitProperty() override;
    // One wave of bombs around the target.
    void CreateBomb();

    int AttackNum = 1;
    int AttackAreaNum = 1;
    float BombBornRadius = 0.f;
    // Here the seconds between waves.
    float DamageIntervalTime = 0.f;

protected:
    // Follows where the target stands, for waves after it is gone.
    void OnUpdate(float elapse, float realElapse) override;

private:
    engine::Routine Waves();
    engine::Vector3 m_LastTargetPos;
};

class SkillBombEntity : public SkillSingleBaseEntity {
public:
    static constexpr int BombEffect = 200201;
    static constexpr float BombEffectLife = 8.f;
    static constexpr int BlastSound = 53106;
    static constexpr float WarningTime = 0.8f;
    static constexpr float FlareTime = 0.4f;
    static constexpr int Hits = 3;

    SkillMoveType MoveType() const override { return SkillMoveType::NONE; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::NONE; }
    bool IsShowSkillRange() const override { return true; }
    void OnApplySkill() override {}
    void InitProperty() override;
    void AddBombEffect();

private:
    engine::Routine Blast();
};

void RegisterArtillerySkills(bt::TaskRegistry& tasks);

} // namespace game
