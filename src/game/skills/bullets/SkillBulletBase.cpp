/*
 * Carries a hero skill bullet from show to hide and turns its hits into damage. OnShow takes the
 * record that the later steps read, subclasses then set range, scale, time and place from its
 * rows, and OnHide drops it, so these steps belong between the two. Range and time are stored
 * without the buff coefficients, which the getters apply at the moment of reading. A hit goes
 * through ApplyDamage, which asks the record for the raw damage, raises the squad's events and
 * feeds the battle's tally.
 */
#include "game/skills/bullets/SkillBulletBase.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/TargetableObjectData.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/StarSkill.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

namespace {

// Without a skill manager the factor is 1, so sizes and durations stay at their table values.
float Coefficient(BuffAttributeDataEnum kind) {
    RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager();
    return skills != nullptr ? skills->GetSkillBuff(static_cast<int>(kind)) : 1.f;
}

void PutOnLayer(engine::Transform& transform, int layer) {
    transform.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : transform.Children())
        PutOnLayer(*child, layer);
}

// The battle's tally of the bullet's skill: one hit on a live enemy, and whether it died of it.
void CountHit(const SkillBulletDataLevel& record, bool killed) {
    if (SkillBattleContext::Current().HasBattle() && record.skillData != nullptr)
        SkillHitTally::Count(record.skillData->SkillSignID(), killed);
}

int SquadAttack(PlayerSystem* squad) {
    if (squad == nullptr || !squad->GetObjectData()) return 0;
    return squad->GetObjectData()->Attack();
}

} // namespace

PlayerSystem* SkillBulletBase::Player() {
    return SkillBattleContext::Current().GetMainRole();
}

void SkillBulletBase::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    PutOnLayer(CachedTransform(), Constant::Layer::BulletLayerId());
}

void SkillBulletBase::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    // When the user data holds no such record, skillData is null, yet a subclass's OnShow still
    // runs on after this one returns; it has to test skillData before using it.
    skillData = EntityDataAs<SkillBulletDataLevel>(userData);
    nowPenetrateCount = 0;
    maxDis = 0.f;
    m_lifeTime = 0.f;
    if (!skillData) {
        fw::Log::Error("Skill bullet {0}: it was shown without a skill bullet record; it hides.", Id());
        HideSelf();
    }
}

void SkillBulletBase::OnHide(bool isShutdown, const std::any& userData) {
    SceneEntity::OnHide(isShutdown, userData);
    // A pooled bullet would otherwise draw a streak from where it ended to where it is next shown.
    for (engine::TrailRenderer* trail : GetGameObject().FindAllInChildren<engine::TrailRenderer>(true))
        trail->Clear();
    skillData.reset();
    nowPenetrateCount = 0;
    maxDis = 0.f;
}

void SkillBulletBase::OnUpdate(float elapse, float realElapse) {
    PlayerSystem* squad = Player();
    // Returning before the age is raised freezes it as well: time spent with the squad dead does
    // not count toward the lifetime.
    if (squad == nullptr || squad->IsDead()) return;
    SceneEntity::OnUpdate(elapse, realElapse);
    m_lifeTime += elapse;
    if (skillData && skillData->skillData != nullptr && m_lifeTime > skillData->skillData->BulletLifeTile()) {
        m_lifeTime = 0.f;
        HideSelf();
    }
}

bool SkillBulletBase::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "HideSelf") {
        HideSelf();
        return true;
    }
    if (name == "Attack") {
        Attack();
        return true;
    }
    return SceneEntity::ReceiveMessage(name, args);
}

void SkillBulletBase::SetParent() {
    if (skillData) CachedTransform().SetParent(skillData->Parent.Get());
}

void SkillBulletBase::SetAttackRange(bool isMax, bool isScale) {
    // scale has to be set first, as both attackRange and SetScale multiply by it. With an
    // AttackRange of 4 and an EffectScaleCoefficient of 1.5, attackRange becomes 6, and under a
    // size coefficient of 1.2 GetAttackRange gives 7.2.
    scale = 1.f;
    if (isMax && skillData && skillData->maxSkillData != nullptr)
        scale = skillData->maxSkillData->EffectScaleCoefficient();
    const float range =
        skillData && skillData->skillData != nullptr ? skillData->skillData->AttackRange() : 0.f;
    attackRange = scale * range;
    SetScale(isScale);
    GetMaxPenetrateCount(isMax);
}

float SkillBulletBase::GetAttackRange() const {
    return attackRange * Coefficient(BuffAttributeDataEnum::技能体积变化参数);
}

// The size coefficient is baked into the transform here, unlike in GetAttackRange, so a bullet
// whose look must follow a changing buff has to call this again.
void SkillBulletBase::SetScale(bool isScale) {
    engine::Vector3 applied(1.f, 1.f, 1.f);
    if (isScale) {
        const float look =
            skillData && skillData->skillData != nullptr ? skillData->skillData->ScaleCoefficient() : 1.f;
        applied = applied * (scale * Coefficient(BuffAttributeDataEnum::技能体积变化参数) * look);
    }
    CachedTransform().SetLocalScale(applied);
    normalScale = applied;
}

void SkillBulletBase::SetTime(bool isMax) {
    if (!skillData) return;
    if (isMax)
        time = skillData->maxSkillData != nullptr ? skillData->maxSkillData->EffectContinuedTime() : 0.f;
    else
        time = skillData->skillData != nullptr ? skillData->skillData->SkillContinuedTime() : 0.f;
}

float SkillBulletBase::GetTime() const {
    return time * Coefficient(BuffAttributeDataEnum::技能持续时间变化参数);
}

void SkillBulletBase::SetBulletByFirePos(bool isMax) {
    engine::Transform* parent = skillData ? skillData->Parent.Get() : nullptr;
    if (parent == nullptr) return;
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(parent->Position());
    // Only the yaw is taken, so a tilted parent does not pitch or roll the bullet. RandomFoward
    // must come after, since it adds to the yaw set here.
    transform.SetEulerAngles(engine::Vector3(0.f, parent->EulerAngles().y, 0.f));
    RandomFoward(isMax);
}

void SkillBulletBase::RandomFoward(bool isMax) {
    if (!skillData) return;
    int spread = 0;
    if (isMax)
        spread = skillData->maxSkillData != nullptr ? skillData->maxSkillData->BulletTowards() : 0;
    else
        spread = skillData->skillData != nullptr ? skillData->skillData->SkillTowards() : 0;
    engine::Transform& transform = CachedTransform();
    engine::Vector3 euler = transform.EulerAngles();
    euler.y += static_cast<float>(CommonUtility::GetMathRandom(-spread, spread));
    transform.SetEulerAngles(euler);
}

void SkillBulletBase::GetMaxPenetrateCount(bool isMax) {
    nowPenetrateCount = 0;
    maxPenetrateCount = 0;
    if (!skillData) return;
    const std::vector<int>* list = nullptr;
    if (isMax && skillData->maxSkillData != nullptr)
        list = &skillData->maxSkillData->PenetrateCount();
    else if (!isMax && skillData->skillData != nullptr)
        list = &skillData->skillData->PenetrateCount();
    if (list == nullptr || list->empty()) return;
    if ((*list)[0] == -1) {
        maxPenetrateCount = UnlimitedPenetration;
        return;
    }
    // The upper bound is exclusive, which is why the size itself is passed: a list of [2, 3, 5]
    // draws index 0, 1 or 2.
    const int index = CommonUtility::GetMathRandom(0, static_cast<int>(list->size()));
    maxPenetrateCount = (*list)[static_cast<size_t>(index)];
}

void SkillBulletBase::CheckMaxPenetrate() {
    ++nowPenetrateCount;
    // The hit is counted before the test, so an allowance of 3 hides the bullet at the third hit,
    // and allowances of 0 and 1 both hide it at the first.
    if (nowPenetrateCount >= maxPenetrateCount) HideSelf();
}

void SkillBulletBase::ApplyDamage(TargetableObject* target, bool isMax, bool isLoop, bool isPlayHitEffect,
                                  bool isText, float eff, bool isPlaySound, int soundID,
                                  DamageType damageType, EffectType effectType) {
    auto& battle = SkillBattleContext::Current();
    if (battle.IsBattleFinish() || battle.CDISPause) return;
    auto* enemy = dynamic_cast<Enemy*>(target);
    if (enemy == nullptr) {
        fw::Log::Warning("Skill bullet {0}: a skill hit lands on enemies only; its target is no enemy.",
                         Id());
        return;
    }
    // A strike on a corpse is no kill: the squad's kill event (and the kill bonuses counted on it) comes
    // once per enemy, from the hit that killed it.
    if (enemy->IsDead() || !skillData) return;
    PlayerSystem* squad = Player();
    // The attack event goes out before the damage is worked out, so whatever its listeners change
    // in the squad's attack or buffs already counts for this hit.
    if (squad != nullptr && squad->attackEvent.Count() > 0)
        squad->attackEvent.Invoke("SkillBulletBase.attackEvent", enemy);
    auto hit = std::make_shared<DamageInfo>(squad);
    hit->isPlayeHitEff = isPlayHitEffect;
    hit->isPlayeText = isText;
    hit->isPlayeHitSound = isPlaySound;
    hit->DamageType = damageType;
    hit->hitSoundID = soundID;
    if (isMax)
        hit->skillCritRat = skillData->maxSkillData != nullptr ? skillData->maxSkillData->Crit() : 0.f;
    else
        hit->skillCritRat = skillData->skillData != nullptr ? skillData->skillData->Crit() : 0.f;
    hit->effectType = effectType;
    // eff matters only for these two damage types; with another type it is ignored.
    if (damageType == DamageType::眩晕) hit->dizzinessTime = eff;
    if (damageType == DamageType::击退) hit->BackDis = eff;
    hit->Damage = skillData->CalculationDamage(SquadAttack(squad), isMax, isLoop);
    std::vector<float> bonus;
    StarSkill* stars = battle.GetStarSkill();
    const EnemyType kind = enemy->GetEnemyType();
    // The star bonus is applied to the already truncated damage, and only for the enemy kinds
    // listed here.
    if (stars != nullptr &&
        stars->GetStarSkillData(static_cast<int>(StarSkillTpye::精英和首领伤害提高), bonus) &&
        !bonus.empty() &&
        (kind == EnemyType::ELITE || kind == EnemyType::BOSS || kind == EnemyType::ELITE_PLUSE))
        hit->Damage = DamageFormula::CeilBoost(bonus[0], hit->Damage);
    if (isPlayHitEffect) {
        hit->HitEffectType = HitEffectType::BODY;
        hit->HitEffectId = MonsterHitEffectId;
    }
    enemy->ApplyDamage(hit);
    // Dead enemies were turned away above, so one that is dead now counts as killed by this hit,
    // both in the tally and for the kill event.
    CountHit(*skillData, enemy->IsDead());
    if (enemy->IsDead() && squad != nullptr && squad->attackDeath.Count() > 0)
        squad->attackDeath.Invoke("SkillBulletBase.attackDeath");
}

void SkillBulletBase::RandomApplyDamage(TargetableObject* target) {
    if (target == nullptr || !skillData) return;
    auto hit = std::make_shared<DamageInfo>(Player());
    hit->Damage = skillData->CalculationDamage(SquadAttack(Player()), true, false);
    const DRNewMaxSkillPPF* evolution = skillData->maxSkillData;
    // Both steps truncate: with a coefficient of 1.5, no attack buff and an attack of 101, the
    // first gives 151 and a won draw makes it 226. A probability of 0 never wins, as the drawn
    // number has to be strictly less.
    if (evolution != nullptr && engine::Random::Range(0.f, 1.f) < evolution->EffectDamageProbability())
        hit->Damage =
            engine::Num::TruncToInt(evolution->EffectDamageCoefficient() * static_cast<float>(hit->Damage));
    auto* enemy = dynamic_cast<Enemy*>(target);
    // Taken before the hit, because afterwards a fresh kill and a blow to a corpse look alike;
    // only hits on a living enemy go into the tally.
    const bool wasAlive = enemy != nullptr && !enemy->IsDead();
    target->ApplyDamage(hit);
    if (wasAlive) CountHit(*skillData, enemy->IsDead());
}

} // namespace game
