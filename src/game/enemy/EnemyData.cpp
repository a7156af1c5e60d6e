/*
 * Turns a monster row id into the complete starting data of one enemy. Construction runs in a
 * fixed order: the row is looked up first, because the skills and the attributes are both read
 * through it, and the attributes come last. The row's numbers are scaled by the difficulty row,
 * written as base attributes, then adjusted by the battle's random events before the final values
 * are computed. The battle context and the current stage or trial layer must therefore be in place
 * before an enemy is constructed. Missing difficulty sources end construction with an exception.
 */
#include "game/enemy/EnemyData.h"

#include "engine/core/EnumTraits.h"
#include "fmt/format.h"
#include "framework/DataNodeComponent.h"
#include "framework/FrameworkError.h"
#include "game/campaign/ITrialLand.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/MonsterStrengthening.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/entity/BattleRandEvent.h"
#include "game/heroes/VOAttributeInfo.h"

namespace game {

namespace {
constexpr const char* kLowQualityClass = "NormalEnemy_Shape";
constexpr int kLowQualityModel = 15;
constexpr const char* kLowQualitySpecial = "Special_Dog_01";
} // namespace

EnemyData::EnemyData(int monsterId) : TargetableObjectData(monsterId) {
    InitBase();
    InitSkills();
    const float hp = static_cast<float>(m_BaseData->Hp());
    InitAttr(hp, hp);
}

EnemyData::EnemyData(int monsterId, int maxHp, int hp) : TargetableObjectData(monsterId) {
    InitBase();
    InitSkills();
    InitAttr(static_cast<float>(maxHp), static_cast<float>(hp));
}

// Stores a pointer to the table's row, not a copy, so the row has to outlive this data.
// InjuryFreeNum is cleared here and may be raised again in InitAttr, which has to run later.
void EnemyData::InitBase() {
    const DRMonsterBase& row = DataTableUtility::GetDRMonsterBase(TypeId);
    m_BaseData = &row;
    m_EnemyType = static_cast<EnemyType>(row.MonsterType());
    ClassName = row.ClassName();
    AssetName = "Enemy/" + row.AssetName();
    Name = row.AssetName();
    ShapeFactor = row.ShapeFactor();
    m_IsRebirth = false;
    BatchNum = -1;
    InjuryFreeNum = 0;
    m_IsKnockDown = row.IsCanKnockDown();
    // Comes last because it reads m_EnemyType and overwrites the ClassName and AssetName set
    // above. Name keeps the row's own asset name even when the model is swapped.
    CheckQuality();
}

void EnemyData::CheckQuality() {
    if (!EnemyBattleContext::Current().IsLowQuality()) return;
    // The comparison uses the row's bare asset name, since the AssetName member already carries
    // the "Enemy/" prefix.
    const bool swap = m_EnemyType == EnemyType::NORMAL ||
                      (m_EnemyType == EnemyType::SPECIAL && m_BaseData->AssetName() == kLowQualitySpecial);
    if (!swap) return;
    ClassName = kLowQualityClass;
    // With model 15 the asset becomes "Enemy/Normal_15".
    AssetName = fmt::format("Enemy/Normal_{0}", kLowQualityModel);
}

const EnemyData::Skills& EnemyData::NoSkills() {
    static const Skills none;
    return none;
}

void EnemyData::InitSkills() {
    m_SkillDatas.reset();
    std::vector<int> skills = m_BaseData->Skill();
    // A non-empty test list replaces the row's skills entirely, for every monster kind; with
    // either switch off or the list empty, the row's list stands.
    if (const auto* test = GameEntry::TestSwitches();
        test != nullptr && test->IsTestData && test->IsTestBossSkill && !test->BossSkillIds.empty())
        skills = test->BossSkillIds;
    Skills found;
    // Id 0 marks an empty slot and is skipped; a repeated id collapses into one entry.
    for (int id : skills)
        if (id != 0) found[id] = &DataTableUtility::GetDRMonsterSkill(id);
    if (!found.empty()) m_SkillDatas = std::make_unique<Skills>(std::move(found));
}

void EnemyData::InitAttr(float maxHp, float hp) {
    const DRStageDifficulty& difficulty = GetCurrentDifficulty();
    const MonsterStrengthening::Attributes scaled =
        MonsterStrengthening::Apply(*m_BaseData, difficulty, maxHp, hp);

    VOAttributeInfo attributes;
    // Gives every type numbered below 100 a defined zero first, so types not assigned below do not
    // stay unset.
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        if (static_cast<int>(type) < 100) attributes.SetFloatValue(type, 0.f);
    attributes.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, scaled.AttackSpeed);
    attributes.SetFloatValue(AttributeTypeEnum::ATTACK, scaled.Attack);
    attributes.SetFloatValue(AttributeTypeEnum::MOVE_SPEED, scaled.MoveSpeed);
    attributes.SetFloatValue(AttributeTypeEnum::RUN_SPEED, scaled.RunSpeed);
    attributes.SetFloatValue(AttributeTypeEnum::DEFENSE, scaled.Defense);
    attributes.SetFloatValue(AttributeTypeEnum::SHIELD, scaled.Shield);
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_RATE, scaled.CritRate);
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_BOOST, scaled.CritBoost);
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_RESIST, scaled.CritResist);
    attributes.SetFloatValue(AttributeTypeEnum::MAX_HP, scaled.MaxHp);
    attributes.SetFloatValue(AttributeTypeEnum::HP, scaled.Hp);
    Attributes().Init(attributes);

    if (const BattleRandEvent* events = EnemyBattleContext::Current().GetBattleRandEvent()) {
        AttributeData& consume = Attributes().ConsumeAttr();
        // Yields null both when the event is not running and when it has no values, so the callers
        // below need one check.
        auto first = [events](BattleRandEventTpye type) -> const float* {
            const std::vector<float>* data = events->GetRandEventData(static_cast<int>(type));
            return data != nullptr && !data->empty() ? &data->front() : nullptr;
        };
        // Adds to the multiplier already held instead of replacing it.
        auto add = [&consume](AttributeTypeEnum kind, float value) {
            consume.Set(kind, consume.Get(kind) + value);
        };
        if (const float* v = first(BattleRandEventTpye::怪物HP增加))
            add(AttributeTypeEnum::MAX_HP_MULTIPLE, *v);
        if (const float* v = first(BattleRandEventTpye::怪物攻击力增加))
            add(AttributeTypeEnum::ATTACK_MULTIPLE, *v);
        if (const float* v = first(BattleRandEventTpye::怪物移速增加)) {
            add(AttributeTypeEnum::RUN_SPEED_MULTIPLE, *v);
            add(AttributeTypeEnum::MOVE_SPEED_MULTIPLE, *v);
        }
        // The event's presence alone counts here; its values are not read, so an empty list still
        // grants the one ignored hit.
        if (events->GetRandEventData(static_cast<int>(BattleRandEventTpye::怪物免疫一次伤害)) != nullptr)
            InjuryFreeNum = 1;
    }
    // The difficulty's move multiplier goes into a different attribute set from the events'
    // multiplier, so neither overwrites the other.
    Attributes().StrengthAttr().Set(AttributeTypeEnum::MOVE_SPEED_MULTIPLE, scaled.MoveSpeedMultiple);
    // Must follow every change above, because the final values are derived from these sets.
    Attributes().CalculateFinalAttrData();
}

const DRStageDifficulty& EnemyData::GetCurrentDifficulty() {
    if (EnemyBattleContext::Current().CurrentBattleMode() == BattleModeEnum::ROADOFTRIAL) {
        const ITrialLand* trial = ITrialLand::Current();
        const DRBattleBaseRoadOfTrial* layer = trial != nullptr ? trial->GetCurrentTrialInfo() : nullptr;
        if (layer == nullptr) throw fw::FrameworkError("The road of trial has no current layer.");
        return DataTableUtility::GetDRStageDifficulty(layer->DifficultyId());
    }
    fw::DataNodeComponent* node = GameEntry::DataNode();
    if (node == nullptr) throw fw::FrameworkError("No data node holds the battle's stage.");
    return DataTableUtility::GetDRStageDifficulty(
        node->GetData<int>(Constant::ProcedureData::CurrentBattleStageId));
}

// Scales both values alike, so the HP ratio is kept: 100 of 200 HP at rota 1.5 becomes 150 of 300.
// Repeated calls compound; two calls at 1.5 give 2.25 times the start.
void EnemyData::DifficultRota(float rota) {
    AttributeData& base = Attributes().BaseAttr();
    base.Set(AttributeTypeEnum::MAX_HP, base.Get(AttributeTypeEnum::MAX_HP) * rota);
    base.Set(AttributeTypeEnum::HP, base.Get(AttributeTypeEnum::HP) * rota);
    Attributes().CalculateFinalAttrData();
}

// Read from the attributes, so it reflects difficulty and events, whereas the three distances
// below come unscaled from the row and are 0 without one.
float EnemyData::RunSpeed() const {
    return Attributes().GetRunSpeed();
}
float EnemyData::SensingRange() const {
    return m_BaseData ? m_BaseData->SensingRange() : 0.f;
}
float EnemyData::AttackDistance() const {
    return m_BaseData ? m_BaseData->AttackDistance() : 0.f;
}
float EnemyData::DamageDistance() const {
    return m_BaseData ? m_BaseData->DamageDistance() : 0.f;
}

} // namespace game
