/*
 * A barrage passes through three stages that share their numbers by copying. The set-up task reads
 * the skill's row into its fields, the launching action packs them into a SkillSingleBaseData, and
 * the barrage entity unpacks that and shows bomb entities, each with its own data. The set-up has
 * to run before the action, which reads its fields through skillData. Two different intervals
 * travel side by side: the time between waves goes as text in OtherParams, the time between a
 * bomb's hits in the data's DamageIntervalTime.
 */
#include "game/enemy/skills/ArtillerySkills.h"

#include <array>
#include <charconv>
#include <system_error>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"

namespace game {

namespace {

// The shortest text that reads back as the same number.
std::string NumberText(float value) {
    // Without a precision argument to_chars writes the shortest form, which for a float fits well
    // inside 32 characters.
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Succeeds only if the whole text is a number of T's type: for an int "12" reads, while "", "1.5"
// and "12s" do not. After a false result, out may already have been written, as with "12s".
template <class T> bool ParseText(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

} // namespace

// ---- The set-up task ----

std::span<const SkillParamKind> SetNavalArtilleryBombing::OtherParamKinds() const {
    // The order must match the indices OnStart reads with ParamInt and ParamFloat. The array is
    // static because the returned span only points at it.
    static constexpr std::array kinds{SkillParamKind::Int, SkillParamKind::Int, SkillParamKind::Int,
                                      SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

void SetNavalArtilleryBombing::OnStart() {
    EnemySkillBaseAction::OnStart();
    Enemy* enemy = GetSelf();
    // Everything below dereferences DrSkillData or the enemy, so an unready skill leaves the
    // fields as they were.
    if (!IsReady() || enemy == nullptr) return;
    AttackNum = ParamInt(0);
    AttackAreaNum = ParamInt(1);
    BombBornRadius = static_cast<float>(ParamInt(2));
    AttackIntervalTime = ParamFloat(3);
    DamageIntervalTime = ParamFloat(4);
    BombSkillDamageType = DrSkillData->SkillRangeType();
    const std::vector<float>& range = DrSkillData->SkillRange();
    // A row with fewer than two ranges leaves the remaining fields at the values they already
    // hold, at first 5 and 360.
    if (range.size() > 0) DamageRange1 = range[0];
    if (range.size() > 1) DamageRange2 = range[1];
    SkillTime = enemy->AssignAnimationTime(Animation);
    // Each start makes a new record, so a barrage launched earlier keeps the one it was given.
    BombDamageInfo = std::make_shared<DamageInfo>(enemy);
    BombDamageInfo->BuffList = BuffUtility::GetBuffDataList(DrSkillData->SkillBuff(), enemy);
    BombDamageInfo->Damage = GetSKillDamageValue();
}

// ---- The action ----

void SkillNavalArtilleryBombing::OnStart() {
    // Cleared before the checks, so a run that launches nothing fails instead of reporting the
    // previous launch.
    m_Fired = false;
    m_OtherParams.clear();
    if (skillData == nullptr || !skillData->IsReady() || skillData->GetSelf() == nullptr) return;
    const SetNavalArtilleryBombing& setUp = *skillData;
    // The barrage reads these by position: waves, bombs, radius, wave interval. The radius goes as
    // an integer because the barrage parses it as one; it came from an integer parameter.
    m_OtherParams = {std::to_string(setUp.AttackNum), std::to_string(setUp.AttackAreaNum),
                     std::to_string(static_cast<int>(setUp.BombBornRadius)),
                     NumberText(setUp.AttackIntervalTime)};
    OnFire();
}

bt::Status SkillNavalArtilleryBombing::OnUpdate() {
    return m_Fired ? bt::Status::Success : bt::Status::Failure;
}

void SkillNavalArtilleryBombing::OnFire() {
    const SetNavalArtilleryBombing& setUp = *skillData;
    Enemy* enemy = setUp.GetSelf();
    if (enemy == nullptr) return;
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "NavalArtilleryBombing";
    data->AssetName = Asset;
    data->Position = enemy->CachedTransform().Position();
    data->TargetLayer = setUp.TargetLayer;
    // With no locked target TargetTrans stays empty, and the waves then fall around the barrage's
    // own position.
    if (engine::GameObject* target = setUp.LockTarget.Value().Get())
        data->TargetTrans = engine::Ref<engine::Transform>(&target->GetTransform());
    data->SkillDamageType = setUp.BombSkillDamageType;
    data->DamageRange1 = setUp.DamageRange1;
    data->DamageRange2 = setUp.DamageRange2;
    data->damageInfo = setUp.BombDamageInfo;
    data->SkillId = setUp.SkillId.Value();
    data->ApplyDamageObjectTypes = setUp.GetDrSkillApplyObjectTypes();
    // This is the time between a bomb's hits; the barrage only hands it on to its bombs.
    data->DamageIntervalTime = setUp.DamageIntervalTime;
    data->OtherParams = m_OtherParams;
    EntityExtension::Show<SkillNavalArtilleryBombingEntity>(EntityShow::ShowSingleSKill, std::move(data));
    m_Fired = true;
}

// ---- The barrage ----

void SkillNavalArtilleryBombingEntity::InitProperty() {
    SkillSingleBaseEntity::InitProperty();
    const std::vector<std::string>& params = m_SkillData->OtherParams;
    int radius = 0;
    // The size check comes first so that the indexing after it is valid. For example {"3", "5",
    // "4", "0.5"} gives 3 waves of 5 bombs within 4 units, 0.5 s apart. The last value goes into
    // the entity's own DamageIntervalTime, not the one in m_SkillData.
    const bool read = params.size() >= 4 && ParseText(params[0], AttackNum) &&
                      ParseText(params[1], AttackAreaNum) && ParseText(params[2], radius) &&
                      ParseText(params[3], DamageIntervalTime);
    if (!read) {
        fw::Log::Error("{0}: the barrage's parameters (waves, bombs, radius, interval) do not read; it drops "
                       "nothing",
                       m_SkillData->Name);
        // Ends the entity the same way Waves does, but without starting the routine.
        m_IsEndMove = true;
        SkillOver();
        return;
    }
    BombBornRadius = static_cast<float>(radius);
    m_LastTargetPos = CachedTransform().Position();
    if (engine::Transform* target = m_SkillData->TargetTrans.Get()) m_LastTargetPos = target->Position();
    // Started last, since the waves use the counts, radius and position set above.
    KeepRoutine(StartRoutine(Waves()));
}

void SkillNavalArtilleryBombingEntity::OnUpdate(float elapse, float realElapse) {
    if (m_SkillData)
        if (engine::Transform* target = m_SkillData->TargetTrans.Get()) m_LastTargetPos = target->Position();
    SkillSingleBaseEntity::OnUpdate(elapse, realElapse);
}

// The first wave falls before the count is tested, so an AttackNum of 0 or 1 gives one wave. With
// 3 waves and 0.5 s between them, bombs fall at 0, 0.5 and 1 s and the barrage ends at 1.5 s.
engine::Routine SkillNavalArtilleryBombingEntity::Waves() {
    CreateBomb();
    int count = 1;
    co_await engine::WaitSeconds{DamageIntervalTime};
    while (count < AttackNum) {
        CreateBomb();
        ++count;
        co_await engine::WaitSeconds{DamageIntervalTime};
    }
    m_IsEndMove = true;
    SkillOver();
}

void SkillNavalArtilleryBombingEntity::CreateBomb() {
    const SkillSingleBaseData& barrage = *m_SkillData;
    // A target gone since the last wave leaves the wave where it last stood.
    if (engine::Transform* target = barrage.TargetTrans.Get()) m_LastTargetPos = target->Position();
    // Copied once, outside the loop, so the barrage's own record is not handed to the bombs.
    std::shared_ptr<DamageInfo> damage = barrage.damageInfo ? barrage.damageInfo->CopySelf() : nullptr;
    for (int i = 0; i < AttackAreaNum; ++i) {
        // The circle's y becomes the world's z, and the height stays the target's. With radius 4,
        // a random point (0.5, -0.25) becomes (2, -1), so a target at (10, 0, 20) gets a bomb at
        // (12, 0, 19).
        const engine::Vector2 r = engine::Random::InsideUnitCircle() * BombBornRadius;
        auto data = std::make_shared<SkillSingleBaseData>();
        data->Name = "ArtilleryBomb";
        data->AssetName = SkillNavalArtilleryBombing::Asset;
        data->Position = engine::Vector3(m_LastTargetPos.x + r.x, m_LastTargetPos.y, m_LastTargetPos.z + r.y);
        data->TargetLayer = barrage.TargetLayer;
        data->TargetTrans = barrage.TargetTrans;
        data->damageInfo = damage;
        data->SkillDamageType = barrage.SkillDamageType;
        data->DamageRange1 = barrage.DamageRange1;
        data->DamageRange2 = barrage.DamageRange2;
        data->SkillId = barrage.SkillId;
        data->ApplyDamageObjectTypes = barrage.ApplyDamageObjectTypes;
        data->DamageIntervalTime = barrage.DamageIntervalTime;
        EntityExtension::Show<SkillBombEntity>(EntityShow::ShowSingleSKill, std::move(data));
    }
}

// ---- A bomb ----

void SkillBombEntity::InitProperty() {
    SkillSingleBaseEntity::InitProperty();
    KeepRoutine(StartRoutine(Blast()));
}

void SkillBombEntity::AddBombEffect() {
    EffectManager::Instance().AddGameEffect(BombEffect, BombEffectLife, CachedTransform().Position(), 1.f);
}

// With 0.5 s between hits, the warning shows at 0, the effect at 0.8 s, the sound at 1.2 s, and
// the hits land at 1.7, 2.2 and 2.7 s. The interval is waited before each hit, so the first one
// comes after the sound.
engine::Routine SkillBombEntity::Blast() {
    const SkillSingleBaseData& data = *m_SkillData;
    SkillUtility::ShowSkillRange(SkillDamageCountType::SECTOR, WarningTime, CachedTransform().Position(),
                                 data.DamageRange1, data.DamageRange2, engine::Vector3::zero);
    co_await engine::WaitSeconds{WarningTime};
    AddBombEffect();
    co_await engine::WaitSeconds{FlareTime};
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, BlastSound);
    for (int i = 0; i < Hits; ++i) {
        co_await engine::WaitSeconds{m_SkillData->DamageIntervalTime};
        SkillDamage();
    }
    m_IsEndMove = true;
    SkillOver();
}

// Registers only the tree tasks; the two entity classes are listed in
// GAME_ARTILLERY_SKILL_ENTITIES.
void RegisterArtillerySkills(bt::TaskRegistry& tasks) {
    tasks.Register<SetNavalArtilleryBombing>("GameMain.SetNavalArtilleryBombing");
    tasks.Register<SkillNavalArtilleryBombing>("GameMain.SkillNavalArtilleryBombing");
}

} // namespace game
