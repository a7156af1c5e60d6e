#pragma once
// A magic mirror the bride raises: an enemy of its own with an HP bar, active a second after it shows.
// While it stands it gives the bride buff 11401 every 0.4 s and, from its data's WaitTime on, releases
// ghosts at random intervals; hits reach it without the damage-taken multiplier. Breaking it tells the
// bride one mirror less (the last brings her main look back).
#include <map>
#include <string>

#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/enemy/BossKinds.h"
#include "game/enemy/Enemy.h"
#include "game/entity/HPController.h"

namespace game {

class Mirror : public Enemy {
public:
    static constexpr const char* ShowClip = "Boss_41030_Specular_Show";
    static constexpr const char* AtkClip = "Boss_41030_Specular_Atk";
    static constexpr const char* IdleClip = "Boss_41030_Specular_Idle";
    static constexpr const char* DieClip = "Boss_41030_Specular_Die";
    static constexpr float HpHeight = 4.5f;
    static constexpr float ActiveAfter = 1.f;

    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void PlayAnimation(const std::string& aniName, float crossFadeTime) override;
    void OnHit(const std::shared_ptr<DamageInfo>& damageInfo) override;
    void OnDead() override;

    void AddUIHp();
    void BossAddBuff(float elapse);
    void AddGhost(float elapse);
    // The creator loses 5 % of its maximum HP (an animation event's call).
    void ApplyDamage();
    void AddEffect_Skill4_MirrorBorn();
    void AddEffect_Skill4_CreateGhost();
    void AddEffect_Skill4_GhostShow();
    void AddEffect_Skill4_MirrorBreak();

    Boss_Bride* Creator() const { return m_Creator.Get(); }
    HPController* HpBar() const { return m_ui_Hp.Get(); }
    float IntervalTime() const { return m_IntervalTime; }

    engine::Ref<engine::Animator> m_Animator;
    float AddBuffIntervalTime = 0.4f;
    float AddBuffIntervalCount = 0.f;
    float AddGhostIntervalCount = 0.f;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    engine::Routine MirrorLive();
    engine::Routine BecomeActive();
    engine::Routine BackToIdle();
    int ShowEffect(int effectId, float lifeTime, bool withRotation);

    engine::Ref<Boss_Bride> m_Creator;
    bool m_IsFirst = true;
    float m_IntervalTime = 0.f;
    engine::Ref<HPController> m_ui_Hp;
    float m_WaitTime = 0.f;
};

// The mirrors each bride raised and lost in the battle, by the bride's monster id, for the pilot's
// report. The pilot starts it afresh with each battle.
class MirrorTally {
public:
    struct Counts {
        int raised = 0;
        int broken = 0;
    };
    static void Raised(int brideMonsterId);
    static void Broken(int brideMonsterId);
    static const std::map<int, Counts>& All();
    static void Reset();
};

} // namespace game
