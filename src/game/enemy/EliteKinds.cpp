#include "game/enemy/EliteKinds.h"

#include <cmath>

#include "behavior/TreeComponent.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/core/Num.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/IEnemySkillWorld.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EffectSkillRay.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

// The pooled data of the effect at the elite, for lifeTime seconds; null without a row.
std::shared_ptr<GameEffectData> EffectAt(const Enemy& enemy, int effectId, float lifeTime) {
    if (effectId < 1) return nullptr;
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    if (!data) return nullptr;
    data->Position = enemy.CachedTransform().Position();
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->LifeTime = lifeTime;
    return data;
}

engine::Renderer* RendererOf(engine::Transform& root, const char* name) {
    engine::Transform* child = CustomExtension::FindChildByName(&root, name);
    return child != nullptr ? child->GetGameObject().GetComponent<engine::Renderer>() : nullptr;
}

// The monster row's own attack (before the difficulty) as a share of the skill row's apply value.
int SkillBlastDamage(const Enemy& enemy, const DRMonsterSkill& row) {
    const DRMonsterBase* monster = enemy.GetEnemyData() ? enemy.GetEnemyData()->BaseData() : nullptr;
    const float attack = monster != nullptr ? static_cast<float>(monster->Attack()) : 0.f;
    return engine::Num::TruncToInt(static_cast<float>(row.SkillApplyValue()) * 0.01f * attack);
}

// A sector blast of the skill row's range round the enemy, on the squad's layer.
void SkillBlast(Enemy& enemy, int skillId, DamageType type) {
    const DRMonsterSkill& row = DataTableUtility::GetDRMonsterSkill(skillId);
    auto hit = std::make_shared<DamageInfo>(&enemy);
    hit->Damage = SkillBlastDamage(enemy, row);
    hit->DamageType = type;
    const std::vector<float>& range = row.SkillRange();
    if (range.size() < 2) {
        fw::Log::Error("monster skill " + std::to_string(skillId) + " has no SkillRange of radius and angle");
        return;
    }
    SkillUtility::UmbrellaDamage(enemy.CachedTransform(), enemy.CachedTransform().Position(), range[0],
                                 range[1], Constant::Layer::PlayerLayerMask(), hit, &row.SkillObject(),
                                 skillId);
}

} // namespace

// ---------------------------------------------------------------- the big man

void Elite_BigMan::OnInit(const std::any& userData) {
    EliteEnemy::OnInit(userData);
    m_FullShield = RendererOf(CachedTransform(), "Elite_Bigman_CarDoor_01");
    m_HalfShield = RendererOf(CachedTransform(), "Elite_Bigman_CarDoor_02");
}

void Elite_BigMan::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    CachedTransform().SetLocalScale(engine::Vector3{1.5f, 1.5f, 1.5f});
    engine::Transform* shield = CustomExtension::FindChildByName(&CachedTransform(), "ShieldObj");
    m_ShieldObj = shield != nullptr ? &shield->GetGameObject() : nullptr;
    m_IsBeShield = true;
    m_IshalfWorn = false;
}

void Elite_BigMan::ShowRenderer(bool isActive) {
    EliteEnemy::ShowRenderer(isActive);
    if (!isActive) return;
    if (engine::Renderer* full = m_FullShield.Get()) full->SetEnabled(true);
    if (engine::Renderer* half = m_HalfShield.Get()) half->SetEnabled(false);
}

bool Elite_BigMan::IsShieldRaised() const {
    const engine::GameObject* shield = m_ShieldObj.Get();
    return shield != nullptr && shield->ActiveSelf();
}

void Elite_BigMan::RaiseShield(bool raised) {
    if (engine::GameObject* shield = m_ShieldObj.Get()) shield->SetActive(raised);
}

void Elite_BigMan::FindTarget(engine::GameObject* target, bool isWander) {
    EliteEnemy::FindTarget(target, isWander);
    if (target != nullptr && m_IsBeShield) RaiseShield(true);
}

void Elite_BigMan::OpenShield() {
    if (m_IsBeShield) RaiseShield(Enabled());
}

void Elite_BigMan::ShieldVisible(bool visible) {
    RaiseShield(visible);
}

float Elite_BigMan::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) {
    RaiseShield(false);
    return EliteEnemy::UseSkill(skillId, targetPos, actionName);
}

void Elite_BigMan::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    // The door takes its share only of a hit it meets raised and intact: a hit that comes while it is
    // lowered, or once it is lost, is taken whole.
    const bool shielded = m_IsBeShield && IsShieldRaised();
    if (shielded && m_Data && IsActive() && !m_IsDeaded) {
        const float hp = static_cast<float>(CurHp());
        const float maxHp = static_cast<float>(MaxHp());
        if (hp <= m_NoShieldPer * maxHp) {
            m_IsBeShield = false;
            RaiseShield(false);
            if (m_EnemyData) SetEnemySeekSpeed(m_EnemyData->RunSpeed() * 2.f);
        }
        if (hp <= m_HalfShieldPer * maxHp && !m_IshalfWorn) {
            m_IshalfWorn = true;
            if (engine::Renderer* half = m_HalfShield.Get()) half->SetEnabled(true);
            if (engine::Renderer* full = m_FullShield.Get()) full->SetEnabled(false);
        }
    }
    SetInjuryFreeRate(shielded ? ShieldInjuryFreeRate : 0.f);
    EliteEnemy::ApplyDamage(damageInfo);
    SetInjuryFreeRate(0.f);
}

void Elite_BigMan::PlayEffect_Event(const std::string& clipName) {
    if (auto data = EffectAt(*this, GetEffectIDbySkillName(clipName), 3.f)) {
        data->Rotation = CachedTransform().Rotation();
        EffectManager::Instance().AddGameEffect(data);
    }
}

void Elite_BigMan::PlayAudio_Event_1(int audioId) {
    if (audioId == 0) return;
    PlaySound(audioId, 100.f);
}

bool Elite_BigMan::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "ShieldVisible") {
        ShieldVisible(args.intValue != 0);
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the boomer

void Elite_Boomer::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    m_IsSpecialDead = false;
    m_Skill2Time = GetAnimatorLength("Skill_2");
}

void Elite_Boomer::OnUpdate(float elapse, float realElapse) {
    EliteEnemy::OnUpdate(elapse, realElapse);
    if (!m_IsSpecialDead || !Available()) return;
    m_Skill2Time -= elapse;
    if (m_Skill2Time <= 0.f) {
        m_IsSpecialDead = false;
        SceneEntity::HideSelf();
    }
}

void Elite_Boomer::OnDead() {
    if (m_SkillManager && m_SkillManager->IsCanUsedSkill(ExplosionSkill, 0.f)) {
        m_IsSpecialDead = true;
        // The body stays for the explosion's clip, not for the common sinking.
        m_IsDeathPresented = true;
        if (bt::TreeComponent* tree = m_BTree.Get(); tree != nullptr && tree->HasVariable("DieAnimName"))
            tree->SetVariable<std::string>("DieAnimName", "Skill_2");
    }
    EliteEnemy::OnDead();
}

void Elite_Boomer::PlayEffect_Event(const std::string& clipName) {
    if (clipName == "Skill_2") Explode();
}

void Elite_Boomer::Explode() {
    if (auto data = EffectAt(*this, 300131, 5.f)) EffectManager::Instance().AddGameEffect(data);
    SkillBlast(*this, ExplosionSkill, DamageType::NONE);
    if (IEnemySkillWorld* world = IEnemySkillWorld::Current()) {
        const float duration = world->ShowResidue(2006, CachedTransform().Position(), 1.f, this,
                                                  Constant::Layer::PlayerLayerMask());
        if (auto data = EffectAt(*this, 300133, 5.f)) {
            data->ResidualTime = duration;
            EffectManager::Instance().AddGameEffect(data);
        }
    }
    m_IsSpecialDead = false;
    SceneEntity::HideSelf();
}

void Elite_Boomer::ShootEffect() {
    auto data = EffectAt(*this, 300130, 5.f);
    if (!data) return;
    engine::Transform* start = CustomExtension::FindChildByName(&CachedTransform(), "SkillStartPos");
    data->Position = start != nullptr ? start->Position() : CachedTransform().Position();
    data->Rotation = CachedTransform().Rotation();
    data->SpeedModulus = 1.f;
    bt::TreeComponent* tree = m_BTree.Get();
    if (tree != nullptr && tree->HasVariable("LockTarget")) {
        if (engine::GameObject* target =
                tree->GetVariable<engine::Ref<engine::GameObject>>("LockTarget").Get()) {
            const engine::Vector3 to = target->GetTransform().Position() - data->Position;
            if (to.SqrMagnitude() > 0.f) data->Rotation = engine::Quaternion::LookRotation(to);
            data->SpeedModulus = to.Magnitude() / 1.5f;
        }
    }
    EffectManager::Instance().AddGameEffect<Effect_30040_Skill_1>(data);
}

bool Elite_Boomer::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "ShootEffect") {
        ShootEffect();
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

} // namespace game
