/*
 * Carries out enemy skills that help their own side, by healing or strengthening nearby normal
 * enemies or by calling new monsters. For the first two, a set-up task copies the skill's numbers
 * into fields, and an action task applies them to the nearest targets in a single tick and
 * succeeds. The action reads those fields through skillData and fails while it is not ready, so
 * the set-up has to run first. The summon has no action half: its own start launches a routine on
 * the caster that creates one monster a frame.
 */
#include "game/enemy/skills/SupportSkills.h"

#include <array>
#include <charconv>
#include <cmath>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/BuffType.h"
#include "game/entity/EffectManager.h"

namespace game {

namespace {

// A percentage as the share of maximum HP a heal gives: 30 is exactly the single-precision 0.3, so 30 % of
// 1000 is 300 (the float product of 30 and 0.01 falls just below and would truncate to 299).
float HpShare(int percent) {
    return static_cast<float>(percent) / 100.f;
}

// The normal enemies among the living, selectable enemies within range of the caster, nearest first.
std::vector<NormalEnemy*> NormalEnemiesNear(const Enemy& caster, float range) {
    std::vector<NormalEnemy*> out;
    const std::optional<std::vector<Enemy*>> found =
        SkillUtility::FindEnemyListSortByDistance(caster.CachedTransform().Position(), range, true, true);
    // No result is treated like an empty one, so callers simply loop zero times.
    if (!found) return out;
    for (Enemy* enemy : *found)
        if (auto* normal = dynamic_cast<NormalEnemy*>(enemy)) out.push_back(normal);
    return out;
}

// Summons count monsters of the row around the caster, one a frame, where the caster stands at that
// frame; the routine runs on the caster, so it ends when the caster hides.
engine::Routine Summon(engine::Ref<Enemy> casterRef, int count, int monsterId, float radius) {
    // The whole count is announced once, before the first monster exists, rather than one by one
    // in the loop.
    FireGameEvent(nullptr, BattleEnemyTargetNumUpdateRequestEventArgs::Create(count));
    for (int i = 0; i < count; ++i) {
        // Resolved again on each pass because a frame has gone by since the last one; if the
        // caster or the manager is gone, the remaining monsters are not created.
        Enemy* caster = casterRef.Get();
        IBattleEnemyManager* enemies = EnemyBattleContext::Current().BattleEnemyManager();
        if (caster == nullptr || enemies == nullptr) co_return;
        std::shared_ptr<EnemyData> data =
            BattleEntityDataPoolManager::Instance().GetData<EnemyData>(monsterId);
        data->Rotation = engine::Quaternion::Identity();
        data->Scale = engine::Vector3{1.f, 1.f, 1.f};
        data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        data->m_BronType = EnemyBronType::CLIMBOUT;
        const engine::Vector2 u = engine::Random::InsideUnitCircle();
        // A random point in a flat disc at the caster's height: radius 4 with a draw of (0.5,
        // -0.25) offsets it by (2, 0, -1).
        data->Position =
            caster->CachedTransform().Position() + engine::Vector3{u.x * radius, 0.f, u.y * radius};
        enemies->CreateSingleEnemy(std::move(data));
        co_await engine::WaitEndOfFrame{};
    }
}

} // namespace

// ---- Treatment ----

std::span<const SkillParamKind> SetSkill_Treatment::OtherParamKinds() const {
    // Declares position 0 only. Position 1 is optional, so OnStart checks the list's size and
    // parses it by hand.
    static constexpr std::array kinds{SkillParamKind::Int};
    return kinds;
}

void SetSkill_Treatment::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    // Bound as shared values and read through Value() when needed, so Treat sees what they hold at
    // that moment.
    b.Shared("IsAddSpeed", IsAddSpeed);
    b.Shared("IsAddHp", IsAddHp);
}

void SetSkill_Treatment::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) {
        fw::Log::Warning("DrSkillData 为空");
        return;
    }
    // Guards the index 0 below; when it fails, the fields keep what they held before.
    if (!RequireSkillRange(1)) return;
    skillRange = DrSkillData->SkillRange()[0];
    addHpPrecent = HpShare(DrSkillData->SkillApplyValue());
    maxCount = static_cast<float>(ParamInt(0));
    const std::vector<std::string>& params = DrSkillData->OtherParams();
    if (IsAddSpeed.Value() && params.size() > 1) {
        int value = 0;
        const std::string& text = params[1];
        // Both tests are needed, since from_chars accepts a leading number and stops there. "12x"
        // warns but still yields 12, while "abc" or a number too large for int warns and leaves 0.
        if (auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            ec != std::errc() || end != text.data() + text.size())
            fw::Log::Warning(
                "MonsterSkill row {0}, column OtherParams, position 1: \"{1}\" is not an integer",
                DrSkillData->Id(), text.substr(0, 200));
        addSpeedPrecent = static_cast<float>(value);
    }
    skillBuffs = DrSkillData->SkillBuff();
}

bt::Status Skill_Treatment::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    Enemy* caster = skillData->GetSelf();
    // A caster that died after the set-up treats nobody, and the task fails instead of succeeding.
    if (caster == nullptr || caster->IsDeaded()) return bt::Status::Failure;
    Treat();
    return bt::Status::Success;
}

int Skill_Treatment::Treat() {
    SetSkill_Treatment& setUp = *skillData;
    const bool addHp = setUp.IsAddHp.Value();
    const bool addSpeed = setUp.IsAddSpeed.Value();
    int count = 0;
    for (NormalEnemy* enemy : NormalEnemiesNear(*setUp.GetSelf(), setUp.skillRange)) {
        // Only treated enemies are counted, so one passed over below leaves its place to the next
        // nearest: with maxCount 2 and the nearest one blocked, the second and third are treated.
        // A maxCount of 0 treats none.
        if (static_cast<float>(count) >= setUp.maxCount) break;
        if (addHp) {
            // Either buff shuts the enemy out of the whole treatment, including the skill's buffs
            // and the speed part. The test applies only when healing is on.
            if (enemy->IsHaveBuff(BuffType::禁疗) || enemy->IsHaveBuff(BuffType::凝滞)) continue;
            EffectManager::Instance().AddGameEffect(HealEffect, 3.f, enemy->CachedTransform().Position(),
                                                    engine::Vector3(1.f, 1.f, 1.f), enemy,
                                                    &enemy->CachedTransform(), true);
            // The fraction is cut off, not rounded: a share of 0.25 of 150 HP is 37.5 and heals
            // 37.
            enemy->AddHP(
                static_cast<int>(std::trunc(setUp.addHpPrecent * static_cast<float>(enemy->MaxHp()))));
        }
        // Zero entries in the buff list are passed over as empty.
        for (int buffId : setUp.skillBuffs)
            if (buffId != 0) enemy->AddBuff(enemy, buffId, 0.f);
        if (addSpeed) {
            enemy->SetEnemyCanKnockDown(false);
            enemy->SetVariant(true, 1);
        }
        ++count;
    }
    return count;
}

// ---- Defence durability ----

std::span<const SkillParamKind> SetSkill_AddDefDurability::OtherParamKinds() const {
    static constexpr std::array kinds{SkillParamKind::Int};
    return kinds;
}

void SetSkill_AddDefDurability::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) {
        fw::Log::Warning("DrSkillData 为空");
        return;
    }
    if (!RequireSkillRange(1)) return;
    skillRange = DrSkillData->SkillRange()[0];
    // Taken as it is, not as a percentage like the treatment's value.
    DefDurability = DrSkillData->SkillApplyValue();
    maxCount = static_cast<float>(ParamInt(0));
}

bt::Status Skill_AddDefDurability::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    Enemy* caster = skillData->GetSelf();
    if (caster == nullptr || caster->IsDeaded()) return bt::Status::Failure;
    AddDurability();
    // Shown on the caster even when no enemy was in range, because the count from AddDurability is
    // not looked at.
    EffectManager::Instance().AddGameEffect(CasterEffect, 999.f, caster->CachedTransform().Position(), 1.f);
    return bt::Status::Success;
}

int Skill_AddDefDurability::AddDurability() {
    SetSkill_AddDefDurability& setUp = *skillData;
    int count = 0;
    for (NormalEnemy* enemy : NormalEnemiesNear(*setUp.GetSelf(), setUp.skillRange)) {
        if (static_cast<float>(count) >= setUp.maxCount) break;
        // Hands over the skill's value itself, not a sum with what the enemy already has. No buff
        // is checked here, so each enemy reached takes up one of the maxCount places.
        enemy->SetDefenseDurability(setUp.DefDurability);
        enemy->SetVariant(true, 0);
        ++count;
    }
    return count;
}

// ---- Summons ----

std::span<const SkillParamKind> SkillSummonMonster::OtherParamKinds() const {
    static constexpr std::array kinds{SkillParamKind::Int, SkillParamKind::Int};
    return kinds;
}

void SkillSummonMonster::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("callEnemyIds", callEnemyIds);
}

void SkillSummonMonster::OnStart() {
    EnemySkillBaseAction::OnStart();
    // Readiness is tested first, and the range test then covers the index 0 used as the summon
    // radius below.
    if (!IsReady() || !RequireSkillRange(1)) return;
    m_CreateEnemyNum = ParamInt(0);
    m_EnemyId = ParamInt(1);
    if (DataTableUtility::LenientRow<DRMonsterBase>(m_EnemyId) == nullptr) {
        // A summon of a monster the tables lack would fail at its first show: nothing is called.
        fw::Log::Error("MonsterSkill row {0}, column OtherParams, position 1: no MonsterBase row {1}",
                       DrSkillData->Id(), m_EnemyId);
        return;
    }
    Enemy* caster = GetSelf();
    // The routine receives its own copies of the numbers and a reference it resolves again each
    // frame, so it does not depend on this task's fields. Each successful start launches another
    // routine.
    caster->StartRoutine(
        Summon(engine::Ref<Enemy>(caster), m_CreateEnemyNum, m_EnemyId, DrSkillData->SkillRange()[0]));
}

void RegisterSupportSkills(bt::TaskRegistry& tasks) {
// Builds the registered name from the class name, so Skill_Treatment becomes
// "GameMain.Skill_Treatment". Renaming a class in the list therefore changes the name it is
// registered under.
#define GAME_REGISTER_SUPPORT_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_SUPPORT_SKILL_TASKS(GAME_REGISTER_SUPPORT_TASK)
#undef GAME_REGISTER_SUPPORT_TASK
}

} // namespace game
