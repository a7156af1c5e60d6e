/*
 * Gives each elite its own behaviour on top of EliteEnemy: shield, death blasts, splitting, hand
 * glows, fog and debuffs. Animation clips drive most of it: a clip calls PlayEffect_Event,
 * PlayAudio_Event_1 or ReceiveMessage, and the kind answers with an effect, a sound or a skill
 * step. Effects share one path, in which a helper fills a GameEffectData, the caller adjusts it
 * and EffectManager shows it. Damage goes through SkillUtility, residues through the current
 * IEnemySkillWorld. OnInit looks up parts of the model, while OnShow resets what one life has
 * changed, after the base class has run.
 */
#include "game/enemy/EliteKinds.h"

#include <algorithm>
#include <cmath>

#include "behavior/TreeComponent.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Num.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ResourceExtension.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DRResidue.h"
#include "game/data/battle/DustSpiderSplitKinds.h"
#include "game/enemy/BattleEnemyCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/IEnemySkillWorld.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EffectSkillRay.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

// The pooled data of the effect at the elite, for lifeTime seconds; null without a row.
std::shared_ptr<GameEffectData> EffectAt(const Enemy& enemy, int effectId, float lifeTime) {
    // Ids below 1 mean no effect, so an id from a failed clip lookup can be passed straight in.
    if (effectId < 1) return nullptr;
    std::shared_ptr<GameEffectData> data =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    if (!data) return nullptr;
    // A neutral pose at the elite's feet position: callers that need a facing, an offset or
    // another scale overwrite these fields before they hand the data on.
    data->Position = enemy.CachedTransform().Position();
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3{1.f, 1.f, 1.f};
    data->LifeTime = lifeTime;
    return data;
}

// Null when either the child or its renderer is absent, so models without the part are accepted
// and callers must test the result.
engine::Renderer* RendererOf(engine::Transform& root, const char* name) {
    engine::Transform* child = CustomExtension::FindChildByName(&root, name);
    return child != nullptr ? child->GetGameObject().GetComponent<engine::Renderer>() : nullptr;
}

// The monster row's own attack (before the difficulty) as a share of the skill row's apply value.
int SkillBlastDamage(const Enemy& enemy, const DRMonsterSkill& row) {
    // Without enemy data or a base row the attack counts as 0, and so does the blast's damage.
    const DRMonsterBase* monster = enemy.GetEnemyData() ? enemy.GetEnemyData()->BaseData() : nullptr;
    const float attack = monster != nullptr ? static_cast<float>(monster->Attack()) : 0.f;
    // The apply value is a percentage and the fraction is dropped: 150 with an attack of 75 gives
    // 112.5, so 112.
    return engine::Num::TruncToInt(static_cast<float>(row.SkillApplyValue()) * 0.01f * attack);
}

// A sector blast of the skill row's range round the enemy, on the squad's layer.
void SkillBlast(Enemy& enemy, int skillId, DamageType type) {
    const DRMonsterSkill& row = DataTableUtility::GetDRMonsterSkill(skillId);
    // The enemy is recorded as the source of the damage.
    auto hit = std::make_shared<DamageInfo>(&enemy);
    hit->Damage = SkillBlastDamage(enemy, row);
    hit->DamageType = type;
    const std::vector<float>& range = row.SkillRange();
    // The first value is the radius and the second the angle, so a range of {4, 120} reaches 4
    // units over 120 degrees. A shorter row is logged and the blast deals nothing, as reading
    // range[1] would run past its end.
    if (range.size() < 2) {
        fw::Log::Error("monster skill " + std::to_string(skillId) + " has no SkillRange of radius and angle");
        return;
    }
    SkillUtility::UmbrellaDamage(enemy.CachedTransform(), enemy.CachedTransform().Position(), range[0],
                                 range[1], Constant::Layer::PlayerLayerMask(), hit, &row.SkillObject(),
                                 skillId);
}

// Effect 300130 flies from "SkillStartPos" toward the locked target.
void ShootFlyingEffect(Enemy& enemy, bt::TreeComponent* tree) {
    auto data = EffectAt(enemy, 300130, 5.f);
    if (!data) return;
    // A model without the start point shoots from the enemy's own position. Rotation and speed set
    // here are the fallback for when no target is locked.
    engine::Transform* start = CustomExtension::FindChildByName(&enemy.CachedTransform(), "SkillStartPos");
    data->Position = start != nullptr ? start->Position() : enemy.CachedTransform().Position();
    data->Rotation = enemy.CachedTransform().Rotation();
    data->SpeedModulus = 1.f;
    // The variable is checked first because not every tree need declare it; the reference in it
    // can also be empty, which keeps the fallback shot.
    if (tree != nullptr && tree->HasVariable("LockTarget")) {
        if (engine::GameObject* target =
                tree->GetVariable<engine::Ref<engine::GameObject>>("LockTarget").Get()) {
            const engine::Vector3 to = target->GetTransform().Position() - data->Position;
            // A zero offset has no direction to look along, so the elite's own rotation stays.
            if (to.SqrMagnitude() > 0.f) data->Rotation = engine::Quaternion::LookRotation(to);
            // Speed grows with distance: a target 6 units away gives 4, one 3 units away gives 2.
            data->SpeedModulus = to.Magnitude() / 1.5f;
        }
    }
    EffectManager::Instance().AddGameEffect<Effect_30040_Skill_1>(data);
}

} // namespace

// ---------------------------------------------------------------- the big man

void Elite_BigMan::OnInit(const std::any& userData) {
    EliteEnemy::OnInit(userData);
    // The intact door and the worn door are two renderers on the same model; ApplyDamage swaps one
    // for the other. They are separate from ShieldObj, the object that is switched on and off as
    // the shield is raised and lowered.
    m_FullShield = RendererOf(CachedTransform(), "Elite_Bigman_CarDoor_01");
    m_HalfShield = RendererOf(CachedTransform(), "Elite_Bigman_CarDoor_02");
}

void Elite_BigMan::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    CachedTransform().SetLocalScale(engine::Vector3{1.5f, 1.5f, 1.5f});
    engine::Transform* shield = CustomExtension::FindChildByName(&CachedTransform(), "ShieldObj");
    m_ShieldObj = shield != nullptr ? &shield->GetGameObject() : nullptr;
    // A new life starts with the shield owned and unworn, whatever the last one did to it. Owning
    // the shield (m_IsBeShield) is not the same as holding it up, which IsShieldRaised reads from
    // the object.
    m_IsBeShield = true;
    m_IshalfWorn = false;
}

// Showing the renderers again would leave both doors enabled if the base turns on all of them, so
// the intact one is chosen here explicitly. Hiding needs no choice.
void Elite_BigMan::ShowRenderer(bool isActive) {
    EliteEnemy::ShowRenderer(isActive);
    if (!isActive) return;
    if (engine::Renderer* full = m_FullShield.Get()) full->SetEnabled(true);
    if (engine::Renderer* half = m_HalfShield.Get()) half->SetEnabled(false);
}

bool Elite_BigMan::IsShieldRaised() const {
    const engine::GameObject* shield = m_ShieldObj.Get();
    // A missing shield object counts as lowered, so its owner takes hits whole.
    return shield != nullptr && shield->ActiveSelf();
}

void Elite_BigMan::RaiseShield(bool raised) {
    if (engine::GameObject* shield = m_ShieldObj.Get()) shield->SetActive(raised);
}

void Elite_BigMan::FindTarget(engine::GameObject* target, bool isWander) {
    EliteEnemy::FindTarget(target, isWander);
    // Finding a target brings the shield up; a null target leaves it as it is, and a lost shield
    // stays down.
    if (target != nullptr && m_IsBeShield) RaiseShield(true);
}

void Elite_BigMan::OpenShield() {
    // Follows the entity's enabled state, so this call can lower the shield as well as raise it.
    if (m_IsBeShield) RaiseShield(Enabled());
}

void Elite_BigMan::ShieldVisible(bool visible) {
    // Unlike OpenShield, this does not ask whether the shield is still owned: the clip that sends
    // the message decides.
    RaiseShield(visible);
}

float Elite_BigMan::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) {
    // Lowered before the skill starts, so hits during the skill get no reduction until FindTarget,
    // OpenShield or a ShieldVisible message raises the shield again.
    RaiseShield(false);
    return EliteEnemy::UseSkill(skillId, targetPos, actionName);
}

void Elite_BigMan::ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) {
    // The door takes its share only of a hit it meets raised and intact: a hit that comes while it is
    // lowered, or once it is lost, is taken whole.
    const bool shielded = m_IsBeShield && IsShieldRaised();
    // The thresholds are compared with the HP before this hit. The hit that crosses one changes
    // nothing yet; the next shielded hit finds the lower HP and wears or drops the door.
    if (shielded && m_Data && IsActive() && !m_IsDeaded) {
        const float hp = static_cast<float>(CurHp());
        const float maxHp = static_cast<float>(MaxHp());
        // Losing the shield is final for this life, and in exchange the big man moves at twice his
        // row's run speed. This hit is still reduced, because shielded was settled before the
        // loss.
        if (hp <= m_NoShieldPer * maxHp) {
            m_IsBeShield = false;
            RaiseShield(false);
            if (m_EnemyData) SetEnemySeekSpeed(m_EnemyData->RunSpeed() * 2.f);
        }
        // Tested apart from the loss above, so one call can do both when HP fell past both marks
        // in a single earlier hit. m_IshalfWorn makes the swap happen once.
        if (hp <= m_HalfShieldPer * maxHp && !m_IshalfWorn) {
            m_IshalfWorn = true;
            if (engine::Renderer* half = m_HalfShield.Get()) half->SetEnabled(true);
            if (engine::Renderer* full = m_FullShield.Get()) full->SetEnabled(false);
        }
    }
    // The rate is set only around the base call, which applies the damage, and put back to 0
    // afterwards so that no reduction lingers after this hit.
    SetInjuryFreeRate(shielded ? ShieldInjuryFreeRate : 0.f);
    EliteEnemy::ApplyDamage(damageInfo);
    SetInjuryFreeRate(0.f);
}

void Elite_BigMan::PlayEffect_Event(const std::string& clipName) {
    if (auto data = EffectAt(*this, GetEffectIDbySkillName(clipName), 3.f)) {
        // EffectAt leaves the rotation neutral; this effect has to face the way the big man does.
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
        // The message carries the state as an integer: 0 lowers the shield, anything else raises
        // it.
        ShieldVisible(args.intValue != 0);
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the boomer

void Elite_Boomer::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    m_IsSpecialDead = false;
    // Refilled on each show because OnUpdate counts it down. It holds the length of the Skill_2
    // clip, the longest the explosive death may wait for its effect event.
    m_Skill2Time = GetAnimatorLength("Skill_2");
}

void Elite_Boomer::OnUpdate(float elapse, float realElapse) {
    EliteEnemy::OnUpdate(elapse, realElapse);
    // The countdown runs only during an explosive death. Normally the clip's event calls Explode
    // first and clears the flag; if that event does not come, the boomer is hidden here when the
    // clip's time is up, without a blast.
    if (!m_IsSpecialDead || !Available()) return;
    m_Skill2Time -= elapse;
    if (m_Skill2Time <= 0.f) {
        m_IsSpecialDead = false;
        SceneEntity::HideSelf();
    }
}

// With the explosion skill usable, death plays Skill_2 in place of the usual clip, and that clip's
// event sets off Explode. The flag and the tree variable are written before the base death code,
// so they are in place when it runs. Without the skill, or without a skill manager, this is a
// plain death.
void Elite_Boomer::OnDead() {
    if (m_SkillManager && m_SkillManager->IsCanUsedSkill(ExplosionSkill, 0.f)) {
        m_IsSpecialDead = true;
        if (bt::TreeComponent* tree = m_BTree.Get(); tree != nullptr && tree->HasVariable("DieAnimName"))
            tree->SetVariable<std::string>("DieAnimName", "Skill_2");
    }
    EliteEnemy::OnDead();
}

void Elite_Boomer::PlayEffect_Event(const std::string& clipName) {
    if (clipName == "Skill_2") Explode();
}

// Shows the blast, deals the skill's damage and leaves a residue. The 300133 effect is given the
// duration ShowResidue returned, so the picture and the residue share one time. Without a current
// skill world both are left out, but the damage still lands.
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
    // Cleared so that the countdown in OnUpdate does not hide the boomer a second time.
    m_IsSpecialDead = false;
    SceneEntity::HideSelf();
}

void Elite_Boomer::ShootEffect() {
    ShootFlyingEffect(*this, m_BTree.Get());
}

bool Elite_Boomer::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "ShootEffect") {
        ShootEffect();
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

namespace {

std::shared_ptr<GameEffectData> EffectAhead(const Enemy& enemy, int effectId, float lifeTime) {
    std::shared_ptr<GameEffectData> data = EffectAt(enemy, effectId, lifeTime);
    if (!data) return nullptr;
    const engine::Transform& self = enemy.CachedTransform();
    // Placed 1.5 units in front of the elite and turned with it. The forward vector is normalised
    // first, so the distance does not depend on its length.
    data->Position = self.Position() + self.Forward().Normalized() * 1.5f;
    data->Rotation = self.Rotation();
    return data;
}

// Follows the elite (or the named child of it) with a reset pose.
std::shared_ptr<GameEffectData> EffectAttached(Enemy& enemy, int effectId, float lifeTime,
                                               const char* bone = nullptr) {
    std::shared_ptr<GameEffectData> data = EffectAt(enemy, effectId, lifeTime);
    if (!data) return nullptr;
    // The parent is the elite itself, and a named bone narrows it to that child. With the reset
    // flag on and a zero offset the effect starts exactly at its parent; a caller may write
    // another ResetPosition afterwards.
    data->ParentEntity = fw::EntityHandle<GameEntity>(&enemy);
    if (bone != nullptr)
        data->ParentTransform = CustomExtension::FindChildByName(&enemy.CachedTransform(), bone);
    data->IsResetPositionAndRotation = true;
    data->ResetPosition = engine::Vector3{};
    data->ResetRotation = engine::Quaternion::Identity();
    return data;
}

void Show(const std::shared_ptr<GameEffectData>& data) {
    // Accepts null, so the result of the builders above can be passed in unchecked and an effect
    // without a row is simply not shown.
    if (data) EffectManager::Instance().AddGameEffect(data);
}

void PlayAudioUnlessNone(Enemy& enemy, int audioId) {
    // Clips pass 0 for no sound.
    if (audioId == 0) return;
    enemy.PlaySound(audioId, 100.f);
}

float ResidueAt(Enemy& enemy, int residueId, float scale) {
    IEnemySkillWorld* world = IEnemySkillWorld::Current();
    // Without a world there is no residue, and callers get 0 as its duration.
    if (world == nullptr) return 0.f;
    return world->ShowResidue(residueId, enemy.CachedTransform().Position(), scale, &enemy,
                              Constant::Layer::PlayerLayerMask());
}

} // namespace

// ---------------------------------------------------------------- the arsonist

void Elite_Arsonist::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    // Combustion belongs to one life; left set, it would let AddResidue clips lay fire in the next
    // one.
    isSelfCombustion = false;
}

void Elite_Arsonist::OnHide(bool isShutdown, const std::any& userData) {
    EliteEnemy::OnHide(isShutdown, userData);
    // Routines are stopped on hiding so that none goes on acting for an arsonist that is no longer
    // shown.
    StopAllRoutines();
}

void Elite_Arsonist::PlayEffect_Event(const std::string& clipName) {
    // The same clip event comes whether or not he burns; fire is laid only while he does.
    if (clipName != "AddResidue" || !isSelfCombustion) return;
    const float duration = ResidueAt(*this, FireResidue, 1.f);
    if (auto data = EffectAt(*this, 300204, 5.f)) {
        data->ResidualTime = duration;
        Show(data);
    }
}

// Every death is an explosion: effect, full-circle blast, then he hides himself at once. The blast
// uses his current attack from Attributes, where SkillBlast uses the monster row's. Missing
// attributes mean 0 damage and missing enemy data a radius of 0.
void Elite_Arsonist::OnDead() {
    EliteEnemy::OnDead();
    Show(EffectAt(*this, 400121, 5.f));
    auto hit = std::make_shared<DamageInfo>(this);
    hit->Damage = Attributes() != nullptr ? Attributes()->GetAttack() : 0.f;
    hit->DamageType = DamageType::BOOM;
    const float radius = m_EnemyData ? m_EnemyData->DamageDistance() : 0.f;
    // No skill stands behind this blast, hence the null skill object and skill id 0.
    SkillUtility::UmbrellaDamage(CachedTransform(), CachedTransform().Position(), radius, 360.f,
                                 Constant::Layer::PlayerLayerMask(), hit, nullptr, 0);
    SceneEntity::HideSelf();
    BoomSound();
}

void Elite_Arsonist::BoomSelf() {
    // Only empties the HP; the blast itself belongs to OnDead.
    if (m_Data) m_Data->EmtyHP();
}

void Elite_Arsonist::ShootEffect() {
    ShootFlyingEffect(*this, m_BTree.Get());
}

void Elite_Arsonist::BoomSound() {
    PlaySound(BoomSoundId, 100.f);
}

bool Elite_Arsonist::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "ShootEffect") {
        ShootEffect();
        return true;
    }
    if (name == "BoomSound") {
        BoomSound();
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the dust spider

namespace {

// One row per split count: the navigation radius, the collider, the scale of the model and the
// residue left at death with its scale. The rows are indexed directly by count, so their order
// must stay.
struct SpiderSize {
    float agentRadius;
    float colliderRadius;
    float colliderHeight;
    float modelScale;
    int residue;
    float residueScale;
};

// By split count: 0 the smallest, 1 a child of a split, 2 a spider as created.
constexpr SpiderSize kSpiderSizes[] = {
    {0.175f, 0.2f, 0.4f, 2.5f, 2008, 0.2f},
    {0.35f, 0.33f, 0.66f, 1.f, 2007, 0.55f},
    {0.7f, 0.51f, 1.62f, 1.f, 2006, 1.f},
};

const SpiderSize* SizeOf(int splitCount) {
    // Null for counts outside 0 to 2 keeps the table from being read out of bounds; OnShow then
    // leaves the agent and collider alone.
    return splitCount >= 0 && splitCount <= 2 ? &kSpiderSizes[splitCount] : nullptr;
}

// The residue of any size beyond the three is the largest's.
const SpiderSize& ResidueSizeOf(int splitCount) {
    return splitCount == 0 ? kSpiderSizes[0] : splitCount == 1 ? kSpiderSizes[1] : kSpiderSizes[2];
}

} // namespace

const std::map<int, int>& Elite_DustSpider::SplitIds() {
    return DustSpiderSplitKinds();
}

void Elite_DustSpider::OnInit(const std::any& userData) {
    EliteEnemy::OnInit(userData);
    // Cleared first so that a repeated OnInit does not append a second set and shift the indices.
    ModelList.clear();
    // The order is the split count: index 0 is the smallest spider's model, 2 the largest's. A
    // child that is not found still adds an empty entry, so the models after it keep their index.
    for (const char* name :
         {"Elite_DustSpider_01_1_lod1", "Elite_DustSpider_01_2_lod1", "Elite_DustSpider_01_lod1"}) {
        engine::Transform* model = CustomExtension::FindChildByName(&CachedTransform(), name);
        ModelList.emplace_back(model != nullptr ? &model->GetGameObject() : nullptr);
    }
}

void Elite_DustSpider::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    // A spider without enemy data is treated as one newly created, the largest. The same default
    // of 2 is used in OnHit and OnDead.
    const int splitCount = m_EnemyData ? m_EnemyData->m_SplitCount : 2;
    for (size_t i = 0; i < ModelList.size(); ++i)
        if (engine::GameObject* model = ModelList[i].Get())
            model->SetActive(static_cast<int>(i) == splitCount);
    const SpiderSize* size = SizeOf(splitCount);
    if (size != nullptr) {
        if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->SetRadius(size->agentRadius);
        if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(m_Collider.Get())) {
            capsule->SetRadius(size->colliderRadius);
            capsule->SetHeight(size->colliderHeight);
        }
    }
    // The scale goes on the child "All", not on the root, so the agent and collider sizes above
    // are not multiplied by it. A count of 0 scales the model by 2.5, the others by 1.
    if (engine::Transform* all = CustomExtension::FindChildByName(&CachedTransform(), "All")) {
        const float scale = size != nullptr ? size->modelScale : 1.f;
        all->SetLocalScale(engine::Vector3{scale, scale, scale});
    }
}

// Hit effects 20010 and 20003 are exchanged for the spider's own: 20012 on the smallest, 20011 on
// the larger ones. The percentage roll comes after, so it can drop the exchanged effect
// altogether. The change is made in the shared DamageInfo before the base reads it; other effect
// ids pass through.
void Elite_DustSpider::OnHit(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (damageInfo && (damageInfo->HitEffectId == 20010 || damageInfo->HitEffectId == 20003)) {
        const int splitCount = m_EnemyData ? m_EnemyData->m_SplitCount : 2;
        damageInfo->HitEffectId = splitCount == 0 ? 20012 : 20011;
        if (CommonUtility::IsPercentTrigger(static_cast<float>(m_EffectIdProbability)))
            damageInfo->HitEffectId = 0;
    }
    EliteEnemy::OnHit(damageInfo);
}

// Death has two independent parts, each tied to a skill: a burst that hurts and leaves a residue,
// and a split into two children. A spider may own both, one or neither. The base death code comes
// last, after the skills, MaxHp and MonsterId have been read.
void Elite_DustSpider::OnDead() {
    const int splitCount = m_EnemyData ? m_EnemyData->m_SplitCount : 2;
    const SpiderSize& size = ResidueSizeOf(splitCount);
    const engine::Vector3 at = CachedTransform().Position();
    if (m_SkillManager && m_SkillManager->HasSkill(BurstSkill)) {
        SkillBlast(*this, BurstSkill, DamageType::NONE);
        const float duration = ResidueAt(*this, size.residue, size.residueScale);
        if (auto data = EffectAt(*this, 300133, 5.f)) {
            // Effect and residue take the same scale, so a child with split count 1 leaves both at
            // 0.55.
            data->Scale = engine::Vector3{size.residueScale, size.residueScale, size.residueScale};
            data->ResidualTime = duration;
            Show(data);
        }
        Show(EffectAt(*this, 300141, 5.f));
        PlaySound(42104, 100.f);
    }
    if (m_SkillManager && m_SkillManager->IsCanUsedSkill(SplitSkill, 0.f)) {
        const engine::Vector2 first = engine::Random::InsideUnitCircle();
        const engine::Vector2 second = engine::Random::InsideUnitCircle();
        // x and z come from separate draws, each between -1 and 1; y stays 0, keeping the children
        // at the parent's height. The offset is drawn once, so both children get the same
        // position.
        const engine::Vector3 offset{first.x, 0.f, second.y};
        const auto kind = SplitIds().find(MonsterId());
        // The children's monster id is looked up from the parent's. A kind without an entry is
        // logged and nothing is created; the smallest size, count 0, does not split and needs no
        // entry.
        if (splitCount > 0 && kind == SplitIds().end()) {
            fw::Log::Error("dust spider " + std::to_string(MonsterId()) + " has no kind to split into");
        } else if (splitCount > 0) {
            // Each child gets half of the parent's maximum HP, not of what it had left, as both
            // current and maximum. The division drops the remainder: 501 gives 250 each.
            const int half = MaxHp() / 2;
            for (int i = 0; i < 2; ++i) {
                auto child = std::make_shared<EnemyData>(kind->second, half, half);
                // The children are only requested here. What the creator needs to know travels in
                // this data: place, size, and that they were triggered by splitting out of another
                // enemy.
                child->Position = at + offset;
                child->m_SplitCount = 1;
                child->m_BeCreateType = EnemyBeCreateType::TRIGGER;
                child->m_BronType = EnemyBronType::SPLITOUT;
                FireGameEvent(this, BattleEnemyCreateRequestEventArgs::Create(child, false));
            }
            // Two enemies more than planned now exist, so the battle's target count is told about
            // both in one event.
            FireGameEvent(this, BattleEnemyTargetNumUpdateRequestEventArgs::Create(2));
        }
        if (auto data = EffectAt(*this, 300140, 5.f)) {
            // The same three scales as the residues in the size table; changing one set calls for
            // changing the other.
            const float scale = splitCount == 0 ? 0.2f : splitCount == 1 ? 0.55f : 1.f;
            data->Scale = engine::Vector3{scale, scale, scale};
            Show(data);
        }
    }
    EliteEnemy::OnDead();
    // Spiders that are not the smallest vanish at once, since the children and the burst take
    // their place. The smallest is left to the base class's death.
    if (splitCount > 0) SceneEntity::HideSelf();
}

void Elite_DustSpider::ModelShow() {
    ShowSkinnedMeshes(true);
}

bool Elite_DustSpider::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "ModelShow") {
        ModelShow();
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the hunter

void Elite_Hunter::PlayEffect_Event(const std::string& clipName) {
    // The first three clips share their methods with the messages of the same names plus "_Event",
    // so a clip can trigger them either way. "Skill_2(1)" has no message of its own.
    if (clipName == "Skill_1_1")
        Skill_1_1_Event();
    else if (clipName == "Skill_1_3")
        Skill_1_3_Event();
    else if (clipName == "Skill_2")
        Skill_2_Event();
    else if (clipName == "Skill_2(1)")
        Show(EffectAttached(*this, 300122, 5.f));
}

void Elite_Hunter::Skill_1_1_Event() {
    Show(EffectAt(*this, 300120, 5.f));
}

void Elite_Hunter::Skill_1_3_Event() {
    if (auto data = EffectAt(*this, 300120, 5.f)) {
        // The same effect as Skill_1_1, moved one forward vector ahead of the hunter.
        data->Position = CachedTransform().Position() + CachedTransform().Forward();
        Show(data);
    }
}

void Elite_Hunter::Skill_2_Event() {
    // Attached, unlike the two Skill_1 effects, so it goes along with the hunter instead of
    // staying where it began.
    Show(EffectAttached(*this, 300121, 5.f));
}

void Elite_Hunter::PlayAudio_Event_1(int audioId) {
    PlayAudioUnlessNone(*this, audioId);
}

bool Elite_Hunter::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "Skill_1_1_Event") {
        Skill_1_1_Event();
        return true;
    }
    if (name == "Skill_1_3_Event") {
        Skill_1_3_Event();
        return true;
    }
    if (name == "Skill_2_Event") {
        Skill_2_Event();
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the mech man

void Elite_MechMan::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    // Set after the base OnShow so that this scale is the one that stays.
    CachedTransform().SetLocalScale(engine::Vector3{1.7f, 1.7f, 1.7f});
}

void Elite_MechMan::PlayEffect_Event(const std::string& clipName) {
    // The effect id comes from the clip's name; a clip without one yields no data, and Show
    // ignores that.
    Show(EffectAhead(*this, GetEffectIDbySkillName(clipName), 3.f));
}

void Elite_MechMan::PlayAudio_Event_1(int audioId) {
    PlayAudioUnlessNone(*this, audioId);
}

// ---------------------------------------------------------------- the priestess

const std::map<int, std::string>& Elite_Priestess::SkillToEffectDic() {
    static const std::map<int, std::string> clips{{30100, "Skill_1"}, {30101, "Skill_2"}, {30102, "Skill_3"},
                                                  {30103, "Skill_4"}, {30104, "Skill_5"}, {30105, "Skill_6"}};
    return clips;
}

void Elite_Priestess::OnInit(const std::any& userData) {
    EliteEnemy::OnInit(userData);
    // The fingers are looked up once and kept, as the glows are hung on them later, when their
    // prefabs have loaded.
    L_Figner = CustomExtension::FindChildByName(&CachedTransform(), "Bip001 L Finger1");
    R_Figner = CustomExtension::FindChildByName(&CachedTransform(), "Bip001 R Finger1");
}

void Elite_Priestess::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    // Marks this show apart from the earlier ones. Glow loads finish later, perhaps after she was
    // hidden and shown again, and compare this number before they act. It must go up before the
    // loads below are started.
    ++m_ShowSerial;
    if (!m_SkillManager) return;
    // Every skill she owns asks for its hand glow by the name of its clip, 30102 for instance by
    // "Skill_3".
    for (const auto& [skillId, skill] : m_SkillManager->SkillDict()) {
        (void)skill;
        const auto clip = SkillToEffectDic().find(skillId);
        // A skill outside the six has no hand of its own: it glows on neither.
        if (clip == SkillToEffectDic().end()) {
            fw::Log::Warning("priestess " + std::to_string(MonsterId()) + " has no hand glow for skill " +
                             std::to_string(skillId));
            continue;
        }
        AddEffect_Hand(clip->second);
    }
}

void Elite_Priestess::AddEffect_Hand(const std::string& skillClipName) {
    const int effectId = GetEffectIDbySkillName(skillClipName);
    fw::Log::Info("添加 " + std::to_string(effectId) + " 技能特效");
    fw::ResourceComponent* resource = GameEntry::Resource();
    // Nothing is loaded for a clip without an effect or while there is no resource component.
    if (effectId < 1 || resource == nullptr) return;
    // The callback holds a Ref and not a raw pointer, because she may be gone by the time the
    // asset arrives.
    engine::Ref<Elite_Priestess> self(this);
    const int serial = m_ShowSerial;
    // Only Skill_1 glows on the right hand; the other five clips use the left.
    const bool right = skillClipName == "Skill_1";
    ResourceExtension::LoadEffectPrefab(
        *resource, effectId, [self, serial, right, skillClipName](std::shared_ptr<const fw::Asset> asset) {
            Elite_Priestess* priestess = self.Get();
            // Drops late results. If a load began in show 3 and she is now in show 4, the serials
            // differ and no glow is added, as show 4 has started its own loads. A failed load or
            // an asset without a prefab ends here too.
            if (priestess == nullptr || priestess->m_ShowSerial != serial || !asset || !asset->Prefab())
                return;
            engine::Transform* finger = right ? priestess->R_Figner.Get() : priestess->L_Figner.Get();
            if (finger == nullptr) return;
            fw::Log::Info("添加技能特效预制件 " + skillClipName);
            engine::GameObject& glow =
                priestess->GetGameObject().GetWorld()->Instantiate(asset->Prefab()->root, finger);
            // The offsets move the glow from the finger bone to where it should sit, and differ
            // because the two bones do.
            glow.GetTransform().SetLocalPosition(right ? engine::Vector3{-0.06f, 0.21f, 0.f}
                                                       : engine::Vector3{0.f, 0.214f, 0.027f});
            glow.GetTransform().SetLocalScale(engine::Vector3{0.7f, 0.7f, 0.7f});
            engine::ParticleSystem* particles = glow.GetComponent<engine::ParticleSystem>();
            // The particle system may sit on the prefab's root or below it. It is kept in skill_R
            // or skill_L, through which the clip events later switch the glow; with no particle
            // system found, those calls do nothing.
            if (particles == nullptr) particles = glow.FindInChildren<engine::ParticleSystem>(true);
            (right ? priestess->skill_R : priestess->skill_L) = particles;
            if (particles != nullptr) particles->Play();
        });
}

// Switches object and particles together. The object is made active before Play, so the particles
// start on an active object.
void Elite_Priestess::SetGlow(engine::ParticleSystem* glow, bool on) {
    if (glow == nullptr) return;
    glow->GetGameObject().SetActive(on);
    if (on)
        glow->Play();
    else
        glow->Stop();
}

// The glows are loaded after OnInit, so they are handled here beside the base's renderers. Only
// the particles are played or stopped: the active state stays with SetGlow, and a glow put out by
// a cast is not switched back on.
void Elite_Priestess::ShowRenderer(bool isActive) {
    EliteEnemy::ShowRenderer(isActive);
    for (engine::ParticleSystem* glow : {skill_R.Get(), skill_L.Get()}) {
        if (glow == nullptr) continue;
        if (isActive)
            glow->Play();
        else
            glow->Stop();
    }
}

void Elite_Priestess::PlayEffect_Event(const std::string& clipName) {
    // The glow goes out when the spell leaves the hand and returns on the matching "_1" event.
    // Skill_1 works the right hand, Skill_2 to Skill_6 the left.
    if (clipName == "Skill_1") {
        SetGlow(skill_R.Get(), false);
    } else if (clipName == "Skill_1_1") {
        SetGlow(skill_R.Get(), true);
    } else if (clipName.size() == 7 && clipName.starts_with("Skill_") && clipName[6] >= '2' &&
               clipName[6] <= '6') {
        // "Skill_3" has 7 characters and a digit from 2 to 6, so it shows its cast effect and puts
        // out the left glow. "Skill_3_1", with 9 characters, lights it again below. The exact
        // lengths keep the two forms apart and leave out longer names.
        AddSkillEffect2(clipName);
        SetGlow(skill_L.Get(), false);
    } else if (clipName.size() == 9 && clipName.starts_with("Skill_") && clipName[6] >= '2' &&
               clipName[6] <= '6' && clipName.ends_with("_1")) {
        SetGlow(skill_L.Get(), true);
    }
}

void Elite_Priestess::AddSkillEffect2(const std::string& clipName) {
    // The plain clip name is already taken by the hand glow, so the cast effect is filed under the
    // name with "_1": Skill_3 looks up "Skill_3_1".
    const int effectId = GetEffectIDbySkillName(clipName + "_1");
    fw::Log::Info("特效ID：" + std::to_string(effectId));
    if (auto data = EffectAttached(*this, effectId, 3.f)) {
        // Overrides the zero offset from EffectAttached: the effect appears 3 units above her and
        // slightly to the side.
        data->ResetPosition = engine::Vector3{-0.2f, 3.f, 0.f};
        Show(data);
    }
}

void Elite_Priestess::PlayAudio_Event_1(int audioId) {
    PlayAudioUnlessNone(*this, audioId);
}

void Elite_Priestess::OnDead() {
    // Stopped before the base death code so that the hands do not go on glowing through the death.
    if (engine::ParticleSystem* glow = skill_R.Get()) glow->Stop();
    if (engine::ParticleSystem* glow = skill_L.Get()) glow->Stop();
    EliteEnemy::OnDead();
}

// ---------------------------------------------------------------- the smoker

void Elite_Smoker::OnInit(const std::any& userData) {
    EliteEnemy::OnInit(userData);
    // Read once from the row of residue 2004; Skill_1_Event times its effect by it.
    ResidueTime = DataTableUtility::GetDRResidue(2004).DurationTime();
}

void Elite_Smoker::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    // With both times at 0 the fog counts as finished, so OnUpdate stays idle until StartSkillOne
    // sets a length.
    Skill_1_Rate = 1.f;
    Skill_1_Time = 0.f;
    Skill_1_MaxTime = 0.f;
    Skill_1_RateTime = 0.f;
    CachedTransform().SetLocalScale(engine::Vector3{m_Scale, m_Scale, m_Scale});
}

// Opens the fog phase for MaxTime seconds. OnUpdate does the work and sets IsCanUsedSkill again at
// the end; until then the flag stays false.
void Elite_Smoker::StartSkillOne(float MaxTime) {
    Skill_1_MaxTime = MaxTime;
    Skill_1_Time = 0.f;
    Skill_1_RateTime = 0.f;
    IsCanUsedSkill = false;
}

void Elite_Smoker::OnUpdate(float elapse, float realElapse) {
    EliteEnemy::OnUpdate(elapse, realElapse);
    // Covers both the idle state and a smoker who is no longer available: in either case the clock
    // stands still and no fog is laid.
    if (Skill_1_Time >= Skill_1_MaxTime || !Available()) return;
    Skill_1_Time += elapse;
    Skill_1_RateTime += elapse;
    // The interval must be exceeded, not just reached, and restarts from 0 without carrying over
    // the rest. With frames of 0.25 s and a rate of 1, fog comes every 1.25 s, so a phase of 5 s
    // lays four.
    if (Skill_1_RateTime > Skill_1_Rate) {
        Skill_1_RateTime = 0.f;
        ResidueAt(*this, FogResidue, 1.f);
    }
    // Reached on the one update that crosses the end, because later ones return at the top.
    if (Skill_1_Time >= Skill_1_MaxTime) IsCanUsedSkill = true;
}

void Elite_Smoker::Skill_1_Event() {
    // Both times follow the residue's duration: for one of 6 s the effect lives 8 s and its
    // residual part is given 5 s.
    if (auto data = EffectAt(*this, 300110, ResidueTime + 2.f)) {
        data->Scale = engine::Vector3{0.5f, 0.5f, 0.5f};
        data->ResidualTime = ResidueTime - 1.f;
        Show(data);
    }
}

void Elite_Smoker::Skill_2_Event() {
    Show(EffectAttached(*this, 300111, 4.f));
}

void Elite_Smoker::PlayEffect_Event(const std::string& clipName) {
    if (clipName == "Skill_1")
        Skill_1_Event();
    else if (clipName == "Skill_2")
        Skill_2_Event();
}

void Elite_Smoker::PlayAudio_Event_1(int audioId) {
    PlayAudioUnlessNone(*this, audioId);
}

bool Elite_Smoker::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    if (name == "StartSkillOne") {
        // The length of the fog phase comes from the message's float, so the sender decides it.
        StartSkillOne(args.floatValue);
        return true;
    }
    if (name == "Skill_1_Event") {
        Skill_1_Event();
        return true;
    }
    if (name == "Skill_2_Event") {
        Skill_2_Event();
        return true;
    }
    return EliteEnemy::ReceiveMessage(name, args);
}

// ---------------------------------------------------------------- the tank

void Elite_Tank::PlayEffect_Event(const std::string& clipName) {
    if (clipName == "Skill_1") {
        Show(EffectAhead(*this, 300101, 3.f));
    } else if (clipName == "Skill_1(1)") {
        Show(EffectAhead(*this, 300106, 3.f));
    } else if (clipName == "Skill_2") {
        // Two effects for one clip: one set down ahead of the tank, the other following a finger
        // of his right hand for the shorter 2.25 s.
        Show(EffectAhead(*this, 300102, 3.f));
        Show(EffectAttached(*this, 300104, 2.25f, "Bip001 R Finger0"));
    }
}

void Elite_Tank::PlayAudio_Event_1(int audioId) {
    PlayAudioUnlessNone(*this, audioId);
}

// ---------------------------------------------------------------- the witcher

void Elite_Witcher::OnShow(const std::any& userData) {
    EliteEnemy::OnShow(userData);
    SkillTargetList.clear();
    // 0 stands for no debuff, and LimitingRoles returns at once on it. It is reset here in case
    // the witcher is shown this time without the skill.
    limitSkill2BuffID = 0;
    if (m_SkillManager && m_SkillManager->HasSkill(SKILL_ID_THREE)) {
        const std::vector<int>& buffs = DataTableUtility::GetDRMonsterSkill(SKILL_ID_THREE).SkillBuff();
        if (buffs.empty())
            fw::Log::Error("monster skill " + std::to_string(SKILL_ID_THREE) + " of witcher " +
                           std::to_string(MonsterId()) + " has no SkillBuff: the witcher lays no debuff");
        else
            limitSkill2BuffID = buffs.front();
    }
    // Called last, since it needs the emptied list and the buff id settled above.
    LimitingRoles();
}

// Lays the debuff on the role the battle reports as its main one and remembers whom it reached, so
// that OnDead can take it off again.
void Elite_Witcher::LimitingRoles() {
    if (limitSkill2BuffID == 0 || !m_SkillManager || !m_SkillManager->IsCanUsedSkill(SKILL_ID_THREE, 0.f))
        return;
    const EnemyBattleContext& battle = EnemyBattleContext::Current();
    for (int pass = 0; pass < limitSkill2Count; ++pass) {
        // Stops adding once as many roles are held as the battle has. With one role, the first
        // pass takes it and the later ones skip here.
        if (static_cast<int>(SkillTargetList.size()) >= battle.GetRoleNumber()) continue;
        TargetableObject* role = battle.GetMainRole();
        if (role == nullptr) continue;
        const bool had =
            std::any_of(SkillTargetList.begin(), SkillTargetList.end(),
                        [role](const engine::Ref<TargetableObject>& r) { return r.Get() == role; });
        // The main role may be the same on every pass; without this test it would be given the
        // buff again and listed twice.
        if (had) continue;
        SkillTargetList.emplace_back(role);
        role->AddBuff(this, limitSkill2BuffID, 0.f);
    }
}

void Elite_Witcher::OnDead() {
    EliteEnemy::OnDead();
    // The debuff lasts no longer than the witcher. The list holds Refs, so a role that has gone in
    // the meantime reads as null and is passed over.
    for (const engine::Ref<TargetableObject>& ref : SkillTargetList)
        if (TargetableObject* role = ref.Get()) role->RemoveBuff(limitSkill2BuffID);
}

} // namespace game
