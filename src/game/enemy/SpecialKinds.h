#pragma once
// The eleven special kinds. Each names its clips from one of five tables and hangs its health bar at
// its own height (some have none); a few add a rule of their own: the dog's and the investigator's
// six-state machine with their strike timing and the investigator's venom, the juggernaut's armour by
// damage type, the shield bearer's guard, the flower's burrowing, the boss kind's special-reward death.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemy/SpecialEnemy.h"

// The eleven kinds, each as X(class): the one list the entity classes are registered from and the content
// check reads the special rows' class names from.
#define GAME_SPECIAL_ENEMY_KINDS(X)                                                                          \
    X(Special_BombDestruct)                                                                                  \
    X(Special_BombShell)                                                                                     \
    X(Special_Boss)                                                                                          \
    X(Special_Dog)                                                                                           \
    X(Special_DustSpider)                                                                                    \
    X(Special_Fireman)                                                                                       \
    X(Special_Flower)                                                                                        \
    X(Special_Investigator)                                                                                  \
    X(Special_Juggernaut)                                                                                    \
    X(Special_Rugby)                                                                                         \
    X(Special_Shields)

namespace engine {
class Transform;
} // namespace engine

namespace game {

// The clip-name tables of the kinds.
enum class SpecialAnimTable { A, B, C, D, E };
// The table's clip for the role; empty for a role the table does not name. Table E names the
// broken-shield clips when shieldBroken.
std::string SpecialAnimationName(SpecialAnimTable table, int selectType, bool shieldBroken = false);
// The entity class names of the eleven kinds ("Special_Dog" and the rest, from GAME_SPECIAL_ENEMY_KINDS):
// the special rows a monster table may name.
const std::vector<std::string>& SpecialKindClassNames();

// A kind by its table and bar height (0: no bar).
template <SpecialAnimTable Table, int BarHeightTenths> class SpecialKind : public SpecialEnemy {
public:
    static constexpr float BarHeight = static_cast<float>(BarHeightTenths) / 10.f;
    std::string GetAnimationName(int selectType) override { return SpecialAnimationName(Table, selectType); }

protected:
    void OnInit(const std::any& userData) override {
        SpecialEnemy::OnInit(userData);
        if constexpr (BarHeightTenths > 0) AddUIHp(BarHeight);
    }
};

// A walking time bomb: the first target its tree finds while not wandering lights its fuse (15 s to the
// second flame, then it stops and winds up, and 18.3 s after the find it goes off wherever it is); it
// warns once the target comes within 6 while neither frozen nor time-stopped, and explodes at once when
// killed. Frozen it falls silent and still; thawed its sounds come back. Hiding stops the fuse.
class Special_BombShell : public SpecialKind<SpecialAnimTable::A, 20> {
public:
    static constexpr float m_SqrShowRangeDis = 36.f;
    static constexpr float m_DelayBoomTime = 15.f;
    static constexpr float WindUpSeconds = 3.f;
    static constexpr float LastSeconds = 0.3f;
    static constexpr int FirstSkill = 20021;
    static constexpr int SecondSkill = 20022;

    void FindTarget(engine::GameObject* target, bool isWander) override;
    void Frozen(bool isFreeze) override;
    void OnDead() override;
    // The explosion hid the body: the special death presentation is only for a body still shown.
    void AfterDead(const std::shared_ptr<DamageInfo>& info) override {
        if (Available()) SpecialKind::AfterDead(info);
    }

    bool IsFuseStarted() const { return m_IsAddFootEffct; }
    bool IsWarningShown() const { return m_IsShowBoomRange; }
    std::optional<int> FindSoundId() const { return m_FindSoundId; }
    std::optional<int> WillBoomSoundId() const { return m_WillBoomSoundId; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    engine::Routine DelayBomb();
    void BoomDamage();
    void StopStoredSound(const std::optional<int>& serial);

    bool m_IsAddFootEffct = false;
    engine::RoutineHandle m_Fuse;
    int FootEffectEntityId = 0;
    int FlameEffectEntityId = 0;
    bool m_IsSpecialDead = false;
    engine::Ref<engine::GameObject> m_LockTarget;
    bool m_IsShowBoomRange = false;
    std::optional<int> m_FindSoundId;
    std::optional<int> m_WillBoomSoundId;
};

// A bomb without a fuse: it shows its warning when it first finds a target and blows up 2 units in front
// of itself when it dies (its tree ends its life, or the heroes do).
class Special_BombDestruct : public SpecialKind<SpecialAnimTable::A, 30> {
public:
    static constexpr float BlastAhead = 2.f;

    void FindTarget(engine::GameObject* target, bool isWander) override;
    void OnDead() override;
    // The explosion hid the body: the special death presentation is only for a body still shown.
    void AfterDead(const std::shared_ptr<DamageInfo>& info) override {
        if (Available()) SpecialKind::AfterDead(info);
    }
    bool IsWarningShown() const { return m_IsAddFootEffct; }

protected:
    void OnShow(const std::any& userData) override;

private:
    bool m_IsAddFootEffct = false;
};

// A spider that bursts into a damaging residue when it dies. A middle spider (split count 1) that dies
// on the ground may split: two small spiders of its mapped kind, each with half its max HP, come out at
// one point near where it died 0.6 to 0.9 s later. The wait runs on the battle's trigger-creation host
// with what it needs taken before the body goes, so the spider's own hide does not cancel it.
class Special_DustSpider : public SpecialKind<SpecialAnimTable::B, 0> {
public:
    static constexpr float MiddleSpiderScale = 0.5f;
    static constexpr float SmallSpiderScale = 0.2f;
    static constexpr float MiddleModelScale = 2.f;
    static constexpr float SmallModelScale = 1.3f;
    static constexpr int m_SpliteProbability = 100;
    static constexpr int SplitSkill = 30061;
    static constexpr int BurstSkill = 30062;

    // The kind of a spider's split children, by the spider's kind.
    static const std::map<int, int>& SplitIds();

    void Frozen(bool isFreeze) override;
    void PlayAudio_Event_1(int audioId) override {
        if (audioId != 0) PlaySound(audioId, 100);
    }
    void OnHit(const std::shared_ptr<DamageInfo>& info) override;
    void OnDead() override;
    void ProDead(const std::shared_ptr<DamageInfo>& info) override;
    // The death a queued optimised death runs.
    void ProDead();

protected:
    void OnShow(const std::any& userData) override;

private:
    void SetSplitModel();

    bool isSplit = false;
};
class Special_Fireman : public SpecialKind<SpecialAnimTable::C, 20> {};
class Special_Rugby : public SpecialKind<SpecialAnimTable::A, 25> {};

// Its death announces the special-reward kind (type 1), queued, from its own death step.
class Special_Boss : public SpecialKind<SpecialAnimTable::A, 20> {
public:
    void OnDead() override;
    void PlayEffect_Event(const std::string& clipName) override { (void)clipName; }
};

// Run by the six-state machine; strikes at 0.2 of the attack cycle.
class Special_Dog : public SpecialKind<SpecialAnimTable::A, 0> {
public:
    void EnemyToBeBorn() override;
    float GetPercentOfAttackBefore() override { return 0.2f; }
};

// Run by the six-state machine; throws venom at the squad at 0.58 of the attack cycle.
class Special_Investigator : public SpecialKind<SpecialAnimTable::B, 0> {
public:
    void EnemyToBeBorn() override;
    float GetPercentOfAttackBefore() override { return 0.58f; }
    void Attack_Normal() override;
};

// Takes 60 % of ordinary hits, 10 % of blasts, all of real, penetrating and floating damage.
class Special_Juggernaut : public SpecialKind<SpecialAnimTable::A, 25> {
public:
    // The share of a hit of the type it does not take.
    static float InjuryFreeRateOf(DamageType type);
    void ApplyDamage(const std::shared_ptr<DamageInfo>& info) override;
    int GetBeHitType() override;
    float PenetrationRate = 0.6f;
};

// Takes 5 % of a normal or blunt hit; its shield collider is up while it walks or runs; a hit within a
// second or so of the last keeps no hit effect.
class Special_Shields : public SpecialEnemy {
public:
    static constexpr float BarHeight = 2.5f;
    std::string GetAnimationName(int selectType) override;
    void ApplyDamage(const std::shared_ptr<DamageInfo>& info) override;
    void OnHit(const std::shared_ptr<DamageInfo>& info) override;
    int GetBeHitType() override;
    bool IsShieldBroken() const { return m_ShieldHp < 1; }
    engine::BoxCollider* ShieldCollider() const { return m_ShieldCollider.Get(); }

    float MinimumBeHitSoundTime = 1.f;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    engine::Ref<engine::BoxCollider> m_ShieldCollider;
    int m_ShieldHp = 0;
};

// Burrows while the squad is out of its sensing range and comes up next to it.
class Special_Flower : public SpecialKind<SpecialAnimTable::D, 20> {
public:
    // Places the flower at its target (the squad, once found) give or take 4 on each level axis, and
    // plays its "Show" clip.
    void UpToGroundNearByTarget();
    engine::Transform* GetNearlyTarget() const;
    // Underground: no bar, neither selectable nor hurtable.
    void SetMovingUnderGround(bool on);

    float moveTimer = 0.f;
    float moveTime = 3.f;
    engine::Ref<engine::Transform> target;

protected:
    void OnShow(const std::any& userData) override;
};

} // namespace game
