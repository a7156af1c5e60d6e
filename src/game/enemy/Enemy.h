#pragma once
// Every enemy: a targetable object of the "Enemy" group, shown from an EnemyData. It takes hits in its
// own way (the damage-taken scaling, the damage formula unless the hit ignores defences, its shields,
// then its HP, the hit's buffs, a floating number, and for a hero skill's hit the report request), dies
// when its HP runs out and announces its death at once (never for an enemy a mode's script made), and
// crosses off-mesh links through its AgentLinkMover.
//
// Shell: the kinds' state machines, behaviour trees, hit reactions, control effects, defence durability
// and death presentations come with the enemies; a dead enemy is hidden 0.1 s after its death.
#include <memory>

#include "game/battle/ui/FlyTextController.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/AgentLinkMover.h"
#include "game/entity/TargetableObject.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class Enemy : public TargetableObject {
public:
    Enemy();
    ~Enemy() override;

    const std::shared_ptr<EnemyData>& GetEnemyData() const { return m_EnemyData; }
    int MonsterId() const { return m_EnemyData ? m_EnemyData->MonsterId() : 0; }
    EnemyType GetEnemyType() const { return m_EnemyData ? m_EnemyData->m_EnemyType : EnemyType::NORMAL; }
    bool IsDeaded() const { return m_IsDeaded; }
    bool IsFireDieEvent() const { return m_IsFireDieEvent; }
    AgentLinkMover* GetAgentLinkMover() const { return m_AgentLinkMover.Get(); }
    FlyTextController* GetFlyTextController() const { return m_FlyText.get(); }

    void SetDefenseDurability(int durability) { DefenseDurability = durability; }
    void SetEnemyCanKnockDown(bool isKnockDown) { CanKnockDown = isKnockDown; }

    // The hit: ignored while invincible, inactive or dead. Otherwise on a copy of the record: the
    // damage-taken scaling, then (unless the damage is of the real kind) the damage formula unless the
    // hit ignores defences, and the shields; for a skill id above 0 the report request (queued); the HP;
    // the hit's buffs; the floating number when the hit asks for one. A hit that leaves no HP kills.
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override;
    // Empties the HP: the enemy dies at its next update.
    void EnemyDie();
    // Hides the enemy; a clear hide (the battle's clean-up) announces no death.
    void HideSelf(bool isClear);
    using SceneEntity::HideSelf;

    // ---- Virtual operations ----
    // Puts the enemy into play: it takes part in the battle logic from now on.
    virtual void EnemyToBeBorn();
    // Shows or hides every renderer of the enemy.
    virtual void ShowRenderer(bool show);
    // Starts the crossing of the off-mesh link the enemy stands on at its run speed; without a mover logs
    // the warning "没有AgentLinkMover组件" and does nothing.
    virtual void AgentLinKMove(OffMeshLinkMoveMethod method);
    // The common death: buffs and shields cleared, dead, and the announcement.
    virtual void OnDead();
    // Whether the enemy shows floating numbers (the kinds say; every enemy does for now).
    virtual bool IsShowFlyText() const { return true; }

    int DefenseDurability = 0;
    bool CanKnockDown = true;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

    // The kind's death after a lethal hit: the common death, then the body is hidden.
    virtual void ProDead(const std::shared_ptr<DamageInfo>& damageInfo);
    // One floating number over the enemy: a gain in green, a loss in white (yellow when critical).
    void AddHPFlyText(int offsetHp, bool isCrit);
    // The announcement: once per show, never for an enemy a mode's script made.
    void DeathResponse(bool isNormal);

    std::shared_ptr<EnemyData> m_EnemyData;
    engine::Ref<AgentLinkMover> m_AgentLinkMover;
    std::unique_ptr<FlyTextController> m_FlyText;
    bool m_IsDeaded = false;
    bool m_IsFireDieEvent = false;
    bool m_IsClearHide = false;

private:
    engine::Routine HideAfterDeath();
};

// An enemy with skills: elites and bosses. It keeps its skinned meshes (the time stop greys them).
class SkillEnemy : public Enemy {
public:
    const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& SkinnedMeshes() const {
        return m_SkinnedMeshes;
    }
    void ShowRenderer(bool show) override;

protected:
    void OnShow(const std::any& userData) override;

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_SkinnedMeshes;
};

// The elite and boss kinds; their skills, entrances and states come with the enemies.
class EliteEnemy : public SkillEnemy {};
class BossEnemy : public SkillEnemy {};

} // namespace game
