// The special kinds whose death is an attack on the squad: the two bombs and the dust spider.
#include <memory>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/core/Num.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/core/CoroutineMono.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/data/battle/DustSpiderSplitKinds.h"
#include "game/enemy/BattleEnemyCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/BoomDeathEffectManager.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/IEnemySkillWorld.h"
#include "game/enemy/SpecialKinds.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/SkillManager.h"
#include "game/scene_art/loading/EnemyBody.h"

namespace game {

namespace {

// The 30xxx and 42xxx values go to PlaySound and the rest are effect ids, so the two groups must
// not be mixed.
constexpr int kIdleGlow = 400125;
constexpr int kFirstFlame = 400122;
constexpr int kCloseWarning = 400123;
constexpr int kSecondFlame = 400124;
constexpr int kDestructWarning = 400120;
constexpr int kExplosion = 400121;
constexpr int kSpiderBurst = 300140;
constexpr int kSpiderBurstInAir = 100513;
constexpr int kBrokenBody = 300142;
constexpr int kResidueLook = 300133;
constexpr int kFoundSound = 30302;
constexpr int kWillBoomSound = 30303;
constexpr int kBoomSound = 30301;
constexpr int kBurstSound = 42104;

// An effect hung on the enemy with its pose reset, for lifeTime seconds.
int AttachedEffect(Enemy& enemy, int effectId, float lifeTime) {
    return EffectManager::Instance().AddGameEffect(effectId, lifeTime, enemy.CachedTransform().Position(),
                                                   engine::Vector3{1.f, 1.f, 1.f}, &enemy, nullptr, true);
}

// Zero stands for no effect. The id is taken by reference and cleared, so a second call on the
// same field does nothing.
void HideEffect(int& entityId) {
    if (entityId != 0) EffectManager::Instance().RemoveGameEffect(entityId);
    entityId = 0;
}

// Hands the serial back unchanged and leaves the caller's own optional set; a caller that wants to
// forget the sound must reset it. An empty serial stops nothing.
std::optional<int> StopSound(std::optional<int> serial) {
    if (serial)
        if (fw::SoundComponent* sound = GameEntry::Sound()) sound->StopSound(*serial);
    return serial;
}

// A blast of the kind's own attack round the point, on the squad's layer; a blast of a skill row counts
// its hits as that monster skill's.
void Blast(Enemy& enemy, const engine::Vector3& at, int damage, float radius, float angle,
           const std::vector<int>* objects, int skillId) {
    auto hit = std::make_shared<DamageInfo>(&enemy);
    hit->Damage = damage;
    hit->DamageType = DamageType::BOOM;
    // The return value is the number of targets hurt, and it drives the tally: 3 damaged with a
    // skill id count 3 hits, while skill id 0 marks a plain attack and counts none.
    const int damaged =
        SkillUtility::UmbrellaDamage(enemy.CachedTransform(), at, radius, angle,
                                     Constant::Layer::PlayerLayerMask(), hit, objects, skillId);
    for (int i = 0; skillId != 0 && i < damaged; ++i)
        EnemySkillTally::CountHit(skillId);
}

int FinalAttack(const Enemy& enemy) {
    const std::shared_ptr<EnemyData>& data = enemy.GetEnemyData();
    return data ? data->Attack() : 0;
}

float DamageDistance(const Enemy& enemy) {
    const std::shared_ptr<EnemyData>& data = enemy.GetEnemyData();
    return data ? data->DamageDistance() : 0.f;
}

// Pauses just the systems that are playing and resumes just those that are paused, so an effect
// that had already ended is not started again by a thaw.
void SetParticlesPaused(Enemy& enemy, bool paused) {
    for (engine::ParticleSystem* particles :
         enemy.GetGameObject().FindAllInChildren<engine::ParticleSystem>(true)) {
        if (paused && particles->IsPlaying()) particles->Pause(false);
        if (!paused && particles->IsPaused()) particles->Play(false);
    }
}

} // namespace

// ---------------------------------------------------------------- the bomb shell

void Special_BombShell::OnShow(const std::any& userData) {
    SpecialKind::OnShow(userData);
    // A fuse handle left from an earlier show means its routine may still be waiting. It is
    // stopped here, or the old DelayBomb would kill the newly shown bomb ahead of time.
    if (m_Fuse != engine::RoutineHandle{}) StopAllRoutines();
    m_Fuse = {};
    m_IsAddFootEffct = false;
    m_IsShowBoomRange = false;
    m_IsSpecialDead = false;
    FootEffectEntityId = 0;
    FlameEffectEntityId = 0;
    m_FindSoundId.reset();
    m_WillBoomSoundId.reset();
    if (engine::InstancedAnimation* model = AnimInstancing())
        model->GetTransform().SetLocalScale({1.3f, 1.3f, 1.3f});
    m_LockTarget = nullptr;
    AttachedEffect(*this, kIdleGlow, 999.f);
}

void Special_BombShell::FindTarget(engine::GameObject* target, bool isWander) {
    SpecialKind::FindTarget(target, isWander);
    // The fuse is lit once per show. Wander targets do not light it, and after the first real
    // target the flag turns later calls away, so neither a second fuse starts nor the locked
    // target changes.
    if (isWander || m_IsAddFootEffct) return;
    m_LockTarget = target;
    m_IsAddFootEffct = true;
    m_Fuse = StartRoutine(DelayBomb());
    FlameEffectEntityId = AttachedEffect(*this, kFirstFlame, 99999.f);
    m_FindSoundId = PlaySound(kFoundSound, 100);
}

void Special_BombShell::OnUpdate(float elapse, float realElapse) {
    SpecialKind::OnUpdate(elapse, realElapse);
    engine::GameObject* target = m_LockTarget.Get();
    // The flag limits the warning to one per show, and the target is fetched anew each update
    // because the locked object may be gone by then.
    if (m_IsShowBoomRange || target == nullptr || !Available()) return;
    const float sqr = (CachedTransform().Position() - target->GetTransform().Position()).SqrMagnitude();
    // Distances are compared squared, which spares the root. A frozen or time-stopped bomb returns
    // without setting the flag, so the check simply runs again on a later update once the buff has
    // ended.
    if (sqr >= m_SqrShowRangeDis || IsHaveBuff(BuffType::冰冻) || IsHaveBuff(BuffType::时间停止)) return;
    AttachedEffect(*this, kCloseWarning, 99999.f);
    m_IsShowBoomRange = true;
    StopSound(m_FindSoundId);
    m_WillBoomSoundId = PlaySound(kWillBoomSound, 100);
}

engine::Routine Special_BombShell::DelayBomb() {
    // The fuse lasts the sum of three waits: m_DelayBoomTime, then WindUpSeconds, then
    // LastSeconds. The bomb can still move through the first two and stands still for the last.
    // The routine itself hurts no one; the blast belongs to OnDead.
    co_await engine::WaitSeconds{m_DelayBoomTime};
    HideEffect(FootEffectEntityId);
    HideEffect(FlameEffectEntityId);
    AttachedEffect(*this, kSecondFlame, 99999.f);
    co_await engine::WaitSeconds{WindUpSeconds};
    StopMove();
    PlayAnimation(AnimationName(AnimName::Skill), 0.2f);
    SetPlaySpeed(3.f);
    co_await engine::WaitSeconds{LastSeconds};
    EnemyDie();
}

void Special_BombShell::OnDead() {
    SpecialKind::OnDead();
    // The explosion and the damage both read the bomb's position, so they come before HideSelf
    // gives the body up.
    EffectManager::Instance().AddGameEffect(kExplosion, 5.f, CachedTransform().Position(), 1.f);
    BoomDamage();
    if (Available()) SceneEntity::HideSelf();
    // If hiding has already run OnHide, the serial is empty by now and this call does nothing.
    StopSound(m_WillBoomSoundId);
    PlaySound(kBoomSound, 100);
}

void Special_BombShell::BoomDamage() {
    const engine::Vector3 at = CachedTransform().Position();
    // Without data the conditional yields an empty map. Its result is a temporary, which the const
    // reference keeps alive to the end of the method, so the iterators taken below stay valid.
    const auto& skills = m_EnemyData ? m_EnemyData->SkillDatas() : std::map<int, const DRMonsterSkill*>{};
    // A bomb with no skills deals its full attack in a whole circle of its damage distance. With
    // skills, the row below decides damage, radius, angle and the objects it hits.
    if (skills.empty()) {
        Blast(*this, at, FinalAttack(*this), DamageDistance(*this), 360.f, nullptr, 0);
        return;
    }
    // FirstSkill wins when the monster has both; SecondSkill is looked up only when the first is
    // absent.
    auto it = skills.find(FirstSkill);
    if (it == skills.end()) it = skills.find(SecondSkill);
    if (it == skills.end() || it->second == nullptr) {
        fw::Log::Error("bomb monster " + std::to_string(MonsterId()) + " has neither skill 20021 nor 20022");
        return;
    }
    const DRMonsterSkill& row = *it->second;
    const std::vector<float>& range = row.SkillRange();
    // Entry 0 is the radius and entry 1 the angle, so a shorter list would be read past its end.
    // The blast is dropped with an error in the log.
    if (range.size() < 2) {
        fw::Log::Error("monster skill " + std::to_string(row.Id()) +
                       " has no SkillRange of radius and angle");
        return;
    }
    // SkillApplyValue is a percentage of the attack, and the fraction is cut off: attack 15 with a
    // value of 50 gives 7, not 8.
    const int damage = engine::Num::TruncToInt(static_cast<float>(FinalAttack(*this)) *
                                               static_cast<float>(row.SkillApplyValue()) * 0.01f);
    Blast(*this, at, damage, range[0], range[1], &row.SkillObject(), row.Id());
    // The blast above searches only the player's layer. In MINIGUN mode a locked obstruction is
    // hurt separately here, provided it lies no farther than the blast radius; a distance equal to
    // the radius still counts.
    if (EnemyBattleContext::Current().CurrentBattleMode() != BattleModeEnum::MINIGUN) return;
    engine::GameObject* target = m_LockTarget.Get();
    if (target == nullptr || !target->CompareTag("Obstructions") ||
        (target->GetTransform().Position() - at).Magnitude() > range[0])
        return;
    // The control may sit on the object itself, above it or below it, and the nearest place is
    // tried first. It takes the full attack, without the skill's percentage.
    DamageControl* control = target->GetComponent<DamageControl>();
    if (control == nullptr) control = target->FindInParents<DamageControl>(true);
    if (control == nullptr) control = target->FindInChildren<DamageControl>(true);
    if (control != nullptr) control->BeInjure(static_cast<float>(FinalAttack(*this)));
}

void Special_BombShell::Frozen(bool isFreeze) {
    SpecialKind::Frozen(isFreeze);
    // A bomb already dead ignores both freeze and thaw, so no fuse sound or particle comes back to
    // life after the blast.
    if (m_IsDeaded || IsDead()) return;
    if (isFreeze) {
        StopSound(m_FindSoundId);
        StopSound(m_WillBoomSoundId);
        SetParticlesPaused(*this, true);
        return;
    }
    // The serials keep their values through a freeze, and a set one means that its sound had been
    // started. The sound begins anew and the new serial replaces the stopped one, so that OnHide
    // stops the right sound.
    if (m_FindSoundId) m_FindSoundId = PlaySound(kFoundSound, 100);
    if (m_WillBoomSoundId) m_WillBoomSoundId = PlaySound(kWillBoomSound, 100);
    SetParticlesPaused(*this, false);
}

void Special_BombShell::OnHide(bool isShutdown, const std::any& userData) {
    SpecialKind::OnHide(isShutdown, userData);
    if (m_FindSoundId && *m_FindSoundId > 0) StopSound(m_FindSoundId);
    if (m_WillBoomSoundId && *m_WillBoomSoundId > 0) StopSound(m_WillBoomSoundId);
    // Clearing the serials keeps a later thaw or show from acting on sounds of this life, and
    // stopping the routines keeps the fuse from firing on a hidden bomb.
    m_FindSoundId.reset();
    m_WillBoomSoundId.reset();
    StopAllRoutines();
    m_Fuse = {};
}

// ---------------------------------------------------------------- the bomb destruct

void Special_BombDestruct::OnShow(const std::any& userData) {
    SpecialKind::OnShow(userData);
    // Allows the warning effect once more; without this a reused bomb would come back with no
    // warning.
    m_IsAddFootEffct = false;
}

void Special_BombDestruct::FindTarget(engine::GameObject* target, bool isWander) {
    SpecialKind::FindTarget(target, isWander);
    // This bomb lights no fuse: finding a target only hangs the warning on it, once per show, and
    // the blast waits for its death.
    if (isWander || m_IsAddFootEffct) return;
    m_IsAddFootEffct = true;
    AttachedEffect(*this, kDestructWarning, 99999.f);
}

void Special_BombDestruct::OnDead() {
    SpecialKind::OnDead();
    engine::Vector3 ahead = CachedTransform().Forward();
    // Normalizing a zero vector has no meaning, so a bomb without a forward direction blasts where
    // it stands instead of BlastAhead units in front.
    ahead = ahead.SqrMagnitude() > 0.f ? ahead.Normalized() : engine::Vector3{};
    const engine::Vector3 at = CachedTransform().Position() + ahead * BlastAhead;
    EffectManager::Instance().AddGameEffect(kExplosion, 5.f, at, 1.f);
    // Uses the same centre as the explosion effect, so what is seen and what is hurt agree. The
    // damage distance is the radius.
    Blast(*this, at, FinalAttack(*this), DamageDistance(*this), 360.f, nullptr, 0);
    if (Available()) SceneEntity::HideSelf();
}

// ---------------------------------------------------------------- the dust spider

namespace {

// One row of sizes for a spider. The radii shape its agent and capsule, and burstRadiusFactor
// multiplies the burst skill's radius: a radius of 4 becomes 2 for the middle spider and 0.8 for a
// split child.
struct DustSpiderSize {
    float agentRadius;
    float capsuleRadius;
    float modelScale;
    float burstScale;
    int residue;
    float residueScale;
    float burstRadiusFactor;
};

// By split count: 1 the middle spider, 0 a split child; any other keeps its agent and capsule.
DustSpiderSize SizeOf(int splitCount) {
    if (splitCount == 1) return {0.35f, 0.33f, Special_DustSpider::MiddleModelScale, 0.5f, 2007, 0.5f, 0.5f};
    if (splitCount == 0) return {0.175f, 0.2f, Special_DustSpider::SmallModelScale, 0.2f, 2008, 0.2f, 0.2f};
    // The zero radii are never applied, because SetSplitModel sets them only for counts 0 and 1.
    return {0.f, 0.f, 1.f, 2.f, 2006, 1.f, 1.f};
}

// The split children's request, from what the spider was when it died.
struct SplitOrder {
    int childId = 0;
    int halfHp = 0;
    engine::Vector3 at;
};

engine::Routine SplitLater(SplitOrder order) {
    // The order is a by-value parameter, so the routine's frame owns its copy and needs nothing
    // from the dead spider. A draw of 6 waits 0.6 seconds.
    co_await engine::WaitSeconds{static_cast<float>(engine::Random::Range(6, 10)) / 10.f};
    // One point within 1 unit of the death is drawn before the loop, so both children share it.
    // The disc's y becomes z, which leaves the height as it was.
    const engine::Vector2 disc = engine::Random::InsideUnitCircle();
    const engine::Vector3 at = order.at + engine::Vector3{disc.x, 0.f, disc.y};
    for (int i = 0; i < 2; ++i) {
        // Each child needs a data object of its own, because the request shares the object instead
        // of copying it.
        auto child = std::make_shared<EnemyData>(order.childId, order.halfHp, order.halfHp);
        child->Position = at;
        // A count of 0 ends the chain, as OnDead splits only above 0. The SPLITOUT mark below
        // guards that count: without it the child's OnShow would set it back to 1 and the child
        // would split in turn.
        child->m_SplitCount = 0;
        child->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        child->m_BronType = EnemyBronType::SPLITOUT;
        FireGameEvent(nullptr, BattleEnemyCreateRequestEventArgs::Create(child, false));
    }
    // Must match the two requests above, so that the battle also waits for the children to be
    // defeated.
    FireGameEvent(nullptr, BattleEnemyTargetNumUpdateRequestEventArgs::Create(2));
}

} // namespace

const std::map<int, int>& Special_DustSpider::SplitIds() {
    // Maps a spider's monster id to the id of its children. OnDead searches it for its own kind,
    // and a kind that is absent cannot split.
    return SpecialDustSpiderSplitKinds();
}

void Special_DustSpider::OnShow(const std::any& userData) {
    SpecialKind::OnShow(userData);
    isSplit = false;
    // The count has to be settled before SetSplitModel reads it. Any spider not born from a split
    // becomes a middle one, whatever its data held before.
    if (m_EnemyData && m_EnemyData->m_BronType != EnemyBronType::SPLITOUT) m_EnemyData->m_SplitCount = 1;
    SetSplitModel();
}

void Special_DustSpider::SetSplitModel() {
    const int splitCount = m_EnemyData ? m_EnemyData->m_SplitCount : 1;
    const DustSpiderSize size = SizeOf(splitCount);
    if (splitCount == 0 || splitCount == 1) {
        if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->SetRadius(size.agentRadius);
        // A height of twice the radius reduces the capsule to a sphere: 0.33 gives 0.66. Any other
        // collider type is left alone.
        if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(m_Collider.Get())) {
            capsule->SetRadius(size.capsuleRadius);
            capsule->SetHeight(size.capsuleRadius * 2.f);
        }
    }
    if (engine::InstancedAnimation* model = AnimInstancing())
        model->GetTransform().SetLocalScale({size.modelScale, size.modelScale, size.modelScale});
}

void Special_DustSpider::OnHit(const std::shared_ptr<DamageInfo>& info) {
    if (info) {
        // The info is changed before the base handles the hit, since the base should see the new
        // effect. The object is shared, so other holders see the change as well.
        info->HitEffectType = HitEffectType::HEAD;
        if (info->HitEffectId == 20003 || info->HitEffectId == 20008 || info->HitEffectId == 20010)
            info->HitEffectId = 20015;
    }
    SpecialKind::OnHit(info);
}

void Special_DustSpider::Frozen(bool isFreeze) {
    SpecialKind::Frozen(isFreeze);
    if (isFreeze && !m_IsDeaded && !IsDead()) EnemyBody::FreezeBody(true, AnimInstancing());
}

void Special_DustSpider::ProDead(const std::shared_ptr<DamageInfo>& info) {
    // The death is settled at once, but its presentation can wait. With both test switches on, the
    // spider is queued and BoomDeathEffectManager later calls the overload without arguments;
    // otherwise OnDead runs here. The split and the burst are part of OnDead, so they wait too.
    EnemyDie();
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    if (test != nullptr && test->IsTestData && test->IsOptimizesDead) {
        BoomDeathEffectManager::Instance().AddDeadEffet(EnemyDeathData(this, EnemyDeadType::Spiders, info));
        return;
    }
    OnDead();
}

void Special_DustSpider::ProDead() {
    // Entered from the queue after EnemyDie has already run, so only the remaining part is done.
    OnDead();
}

void Special_DustSpider::OnDead() {
    const int splitCount = m_EnemyData ? m_EnemyData->m_SplitCount : 1;
    const DustSpiderSize size = SizeOf(splitCount);
    const engine::Vector3 at = CachedTransform().Position();
    // The split is asked for first, with what it needs taken now: the body goes before the wait ends.
    if (!IsInAir && splitCount > 0 && m_SkillManager && m_SkillManager->IsCanUsedSkill(SplitSkill, 0.f)) {
        // A missing kind or a missing host only logs an error; the death itself goes on below
        // without a split.
        const auto kind = SplitIds().find(MonsterId());
        CoroutineMono* host = nullptr;
        // The wait runs on the battle's own host and not on the spider, whose body may be hidden
        // later in this same call.
        if (CoroutineManager* routines = CoroutineManager::Instance())
            host = routines->BattleTriggerCreateEnemyCoroutine();
        if (kind == SplitIds().end()) {
            fw::Log::Error("dust spider " + std::to_string(MonsterId()) + " has no kind to split into");
        } else if (host == nullptr) {
            fw::Log::Error("dust spider " + std::to_string(MonsterId()) +
                           " cannot split: no battle routine host");
        } else {
            isSplit = true;
            // Integer division drops the odd point: a spider of 101 maximum HP leaves two children
            // of 50 each.
            host->StartRoutine(SplitLater({kind->second, MaxHp() / 2, at}));
        }
    }
    SpecialKind::OnDead();
    // An invisible spider gives no burst, residue or effect. A split ordered above still takes
    // place.
    if (!Visible()) return;
    if (m_SkillManager && m_SkillManager->HasSkill(BurstSkill)) {
        const DRMonsterSkill& row = DataTableUtility::GetDRMonsterSkill(BurstSkill);
        const std::vector<float>& range = row.SkillRange();
        // The burst takes the attack from the monster's base row, unlike the bombs, which read it
        // from the enemy data. Without a row it is 0.
        const DRMonsterBase* monster = m_EnemyData ? m_EnemyData->BaseData() : nullptr;
        const float attack = monster != nullptr ? static_cast<float>(monster->Attack()) : 0.f;
        if (range.size() < 2) {
            fw::Log::Error("monster skill 30062 has no SkillRange of radius and angle");
        } else {
            auto hit = std::make_shared<DamageInfo>(this);
            hit->Damage = engine::Num::TruncToInt(static_cast<float>(row.SkillApplyValue()) * 0.01f * attack);
            hit->DamageType = DamageType::NONE;
            const int damaged = SkillUtility::UmbrellaDamage(
                CachedTransform(), at, range[0] * size.burstRadiusFactor, range[1],
                Constant::Layer::PlayerLayerMask(), hit, &row.SkillObject(), BurstSkill);
            for (int i = 0; i < damaged; ++i)
                EnemySkillTally::CountHit(BurstSkill);
        }
        // The residue reports how long it lasts, and the look on the ground is given the same
        // duration. Without a skill world it stays 0.
        float duration = 0.f;
        if (IEnemySkillWorld* world = IEnemySkillWorld::Current())
            duration = world->ShowResidue(size.residue, at, size.residueScale, this,
                                          Constant::Layer::PlayerLayerMask());
        EffectManager::Instance().AddGameEffect(
            kResidueLook, 5.f, at, engine::Vector3{size.residueScale, size.residueScale, size.residueScale},
            nullptr, nullptr, false, duration);
        PlaySound(kBurstSound, 100);
    }
    // A spider in the air bursts in every case and draws no chance; on the ground
    // m_SpliteProbability decides.
    const bool burst = IsInAir || GetProbability(static_cast<float>(m_SpliteProbability));
    if (burst) {
        auto data = BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(
            IsInAir ? kSpiderBurstInAir : kSpiderBurst);
        if (data) {
            const float scale = IsInAir ? 1.f : size.burstScale;
            data->Position = at;
            // The burst faces away from the spider's front and is kept level. If nothing is left
            // once the height is removed, there is no direction to look along and the identity is
            // used.
            engine::Vector3 back = -CachedTransform().Forward();
            back.y = 0.f;
            data->Rotation = back.SqrMagnitude() > 0.f ? engine::Quaternion::LookRotation(back.Normalized())
                                                       : engine::Quaternion::Identity();
            data->Scale = engine::Vector3{scale, scale, scale};
            data->LifeTime = 10.f;
            EffectManager::Instance().AddGameEffect(data);
        }
        SetVisible(false);
    }
    // A bursting spider that could split also leaves its broken body and gives up its entity; a
    // split child, with count 0, is only made invisible here.
    if (splitCount > 0 && burst) {
        EffectManager::Instance().AddGameEffect(kBrokenBody, 5.f, at, 1.f);
        SetVisible(false);
        if (Available()) SceneEntity::HideSelf();
    }
}

} // namespace game
