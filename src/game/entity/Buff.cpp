/*
 * Turns a buff row into attribute changes on its owner and takes them back when the buff ends. The
 * constructor reads and checks the row, and ComputeChanges works out the change from the figures
 * and the current battle state. OnAdd applies that change and records it, OnUpdate applies it
 * again at each tick and watches the duration, and OnClear returns the recorded one. Changes go
 * through the owner's buff layer, after which the final attributes are calculated again.
 */
#include "game/entity/Buff.h"

#include <stdexcept>
#include <string>

#include "game/data/DataTableUtilityBattle.h"
#include "game/entity/Attributes.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleContext.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {

using A = AttributeTypeEnum;

// How many figures (X, Y ...) a type's change reads.
int FiguresRead(BuffType type) {
    switch (type) {
    case BuffType::蜘蛛领地属性强化:
    case BuffType::卓尔不凡效果:
    case BuffType::战斗达人:
        return 2;
    case BuffType::冰冻减速:
    case BuffType::流血:
    case BuffType::燃烧:
    case BuffType::中毒:
    case BuffType::持续回复:
    case BuffType::通用减速:
    case BuffType::凝滞:
    case BuffType::通用提升攻速:
    case BuffType::通用百分比减伤:
    case BuffType::烈火灼烧:
    case BuffType::自燃:
    case BuffType::生存达人:
    case BuffType::透体弹幕效果:
    case BuffType::冰冻减防:
    case BuffType::移动加速效果:
    case BuffType::自身攻速提升:
    case BuffType::正义伙伴效果1:
    case BuffType::坚韧不拔效果1:
    case BuffType::坚韧不拔效果2:
    case BuffType::神圣祈愿效果:
    case BuffType::放轻松效果:
    case BuffType::集结号令:
    case BuffType::纳米激素:
    case BuffType::怪物移动加速:
    case BuffType::血量上限:
        return 1;
    // Types outside the list read no figures, so their rows may leave the figure list empty.
    default:
        return 0;
    }
}

// Figures are percentages, and the factor also carries the sign: a figure of 30 becomes 0.3 with
// Up and -0.3 with Down.
constexpr float Up = 0.01f;
constexpr float Down = -0.01f;

} // namespace

Buff::Buff(TargetableObject* caster, TargetableObject& owner, int buffId, float addTime)
    : m_Caster(caster), m_Owner(&owner), m_BuffId(buffId), m_addTime(addTime) {
    const DRBuff& row = DataTableUtility::GetDRBuff(buffId);
    // The buff keeps a pointer to the table row, so the row has to outlive the buff.
    m_BaseData = &row;
    m_BuffType = static_cast<BuffType>(row.BuffType());
    m_BuffEffectType = BuffUtility::GetBuffEffectByBuffType(m_BuffType);
    m_BuffCategory = engine::ToEnum<game::BuffCategory>(row.BuffCategory());
    // Checked once here, so the zero fallbacks in ComputeChanges do not stand in for a figure the
    // type needs. A new type that reads figures has to be added to FiguresRead as well.
    if (static_cast<int>(row.BuffFigureList().size()) < FiguresRead(m_BuffType))
        throw std::invalid_argument("Buff row " + std::to_string(buffId) + " of type " +
                                    std::to_string(row.BuffType()) + " needs " +
                                    std::to_string(FiguresRead(m_BuffType)) + " values in BuffFigureList.");
}

AttributeChanges Buff::ComputeChanges() const {
    AttributeChanges changes;
    const auto& figures = m_BaseData->BuffFigureList();
    const float x = figures.size() > 0 ? figures[0] : 0.f;
    const float y = figures.size() > 1 ? figures[1] : 0.f;
    const game::Attributes* own = m_Owner->Attributes();
    if (own == nullptr) return changes;
    const TargetableObject* caster = m_Caster.Get();
    const game::Attributes* casterAttributes = caster != nullptr ? caster->Attributes() : nullptr;
    // A caster that is gone or has no attributes counts as attack 0, so the damage based on attack
    // becomes 0 from then on.
    const float casterAttack = casterAttributes != nullptr ? casterAttributes->FinalAttr().Attack() : 0.f;
    const float maxHp = own->GetMaxHP();
    switch (m_BuffType) {
    case BuffType::冰冻减速:
    case BuffType::通用减速:
        changes[A::MOVE_SPEED_MULTIPLE] = x * Down;
        break;
    case BuffType::流血:
    case BuffType::燃烧:
    case BuffType::烈火灼烧:
        // Damage from the caster's attack: attack 200 and a figure of 15 give 200 * -0.15 = -30 HP
        // per application.
        changes[A::HP] = casterAttack * (x * Down);
        break;
    case BuffType::中毒:
    case BuffType::凝滞:
    case BuffType::自燃:
        // Damage from the owner's own maximum HP, so the caster plays no part: 1000 HP and a
        // figure of 2 give -20.
        changes[A::HP] = maxHp * (x * Down);
        break;
    case BuffType::持续回复:
    case BuffType::神圣祈愿效果:
        changes[A::HP] = maxHp * (x * Up);
        break;
    case BuffType::通用提升攻速:
    case BuffType::放轻松效果:
        changes[A::ATTACK_SPEED_MULTIPLE] = x * Up;
        break;
    case BuffType::通用百分比减伤:
    case BuffType::坚韧不拔效果1:
        changes[A::ADD_DAMAGE_MULTIPLE] = x * Down;
        break;
    case BuffType::蜘蛛领地属性强化:
        changes[A::ATTACK_MULTIPLE] = x * Up;
        changes[A::MOVE_SPEED_MULTIPLE] = y * Up;
        break;
    case BuffType::生存达人:
    case BuffType::集结号令:
        changes[A::ATTACK_MULTIPLE] = x * Up;
        break;
    case BuffType::透体弹幕效果:
        // The critical figures are used as they stand in the row, without the percentage factor.
        changes[A::CRIT_RATE] = x;
        break;
    case BuffType::冰冻减防:
        // An absolute amount taken from the defence of this moment: defence 50 and a figure of 20
        // give -10.
        changes[A::DEFENSE] = (x * Down) * own->GetDefense();
        break;
    case BuffType::卓尔不凡效果:
        changes[A::ATTACK_MULTIPLE] = x * Up;
        changes[A::ATTACK_SPEED_MULTIPLE] = y * Up;
        break;
    case BuffType::移动加速效果:
    case BuffType::怪物移动加速:
        changes[A::MOVE_SPEED_MULTIPLE] = x * Up;
        break;
    case BuffType::自身攻速提升:
        // Grows with each squad member beyond the first: a figure of 5 and four roles give 0.05 *
        // 3 = 0.15, and a single role gives 0.
        changes[A::ATTACK_SPEED_MULTIPLE] =
            x * Up * static_cast<float>(BattleContext::Current().GetRoleNumber() - 1);
        break;
    case BuffType::正义伙伴效果1:
        changes[A::MAX_HP_MULTIPLE] = x * Up;
        changes[A::ATTACK_MULTIPLE] = x * Up;
        changes[A::DEFENSE_MULTIPLE] = x * Up;
        changes[A::ATTACK_SPEED_MULTIPLE] = x * Up;
        break;
    case BuffType::坚韧不拔效果2:
        // Scales with lost HP, one share per tenth and without rounding to whole tenths: a figure
        // of 2 at an HP ratio of 0.7 gives -0.02 * 3 = -0.06.
        changes[A::ADD_DAMAGE_MULTIPLE] = (x * Down) * ((1.f - m_Owner->HpRatio()) / 0.1f);
        break;
    case BuffType::战斗达人:
        changes[A::CRIT_RATE] = x;
        changes[A::CRIT_BOOST] = y;
        break;
    case BuffType::纳米激素:
        changes[A::ATTACK_MULTIPLE] = x * Up;
        changes[A::ATTACK_SPEED_MULTIPLE] = x * Up;
        break;
    case BuffType::血量上限:
        changes[A::MAX_HP_MULTIPLE] = x * Up;
        break;
    default:
        break;
    }
    return changes;
}

AttributeChanges Buff::AddAttr() {
    AttributeChanges changes = ComputeChanges();
    game::Attributes* attributes = m_Owner->Attributes();
    if (attributes == nullptr) return {};
    // While debuffs cannot take hold, the sign alone decides: negative entries are left out, and
    // zero or positive ones are applied.
    if (!m_Owner->IsCanValidDeBuff()) {
        AttributeChanges kept;
        for (const auto& [type, value] : changes)
            if (value >= 0.f) kept[type] = value;
        changes = std::move(kept);
    }
    for (const auto& [type, value] : changes)
        attributes->BuffAttr().AddAttr(type, value);
    attributes->CalculateFinalAttrData();
    // The owner is told after the recalculation and receives only the entries that were really
    // applied.
    m_Owner->OnBuffAttrChange(changes);
    return changes;
}

// The end gives back exactly what the add applied: a change worked out again now would differ when the
// owner was invincible at the add (a slow that never applied would turn into a lasting bonus) or when
// its maximum HP, defence, HP ratio or the caster's attack moved in between.
void Buff::RemoveAttr() {
    game::Attributes* attributes = m_Owner->Attributes();
    if (attributes == nullptr) return;
    for (const auto& [type, value] : m_AppliedChanges)
        attributes->BuffAttr().AddAttr(type, -value);
    attributes->CalculateFinalAttrData();
}

void Buff::OnAdd() {
    m_IsCleared = false;
    if (BattleBuffManager* manager = m_Owner->GetBattleBuffManager())
        manager->AddBuffEffect(m_BuffEffectType);
    // Only this first application is recorded for the return at the end.
    m_AppliedChanges = AddAttr();
    m_Owner->OnAddBuff(m_BuffType, m_BuffEffectType);
}

void Buff::OnUpdate(float deltaTime, float unscaledDeltaTime) {
    (void)unscaledDeltaTime;
    if (m_IsCleared || m_BaseData == nullptr) return;
    if (m_BaseData->BuffDot() > 0.f) {
        m_IntervalTime += deltaTime;
        // The comparison is strict and the overshoot is dropped: with a BuffDot of 0.5 and steps
        // of 0.2, the tick comes at 0.6 and counting restarts from 0. One call gives at most one
        // tick, however long the step.
        if (m_IntervalTime > m_BaseData->BuffDot()) {
            m_IntervalTime = 0.f;
            // The result of a tick is not recorded, so RemoveAttr leaves the ticks' changes in
            // place.
            AddAttr();
        }
    }
    m_Time += deltaTime;
    // The duration is tested after the tick, so the last update can both tick and end the buff.
    // The buff object stays; IsCleared tells its holder that it has ended.
    if (m_Time > m_BaseData->BuffSec() + m_addTime) OnClear();
}

void Buff::OnClear() {
    // Set before the other steps, so an update that reaches this buff from now on returns at once.
    m_IsCleared = true;
    if (BattleBuffManager* manager = m_Owner->GetBattleBuffManager())
        manager->RemoveBuffEffect(m_BuffEffectType);
    RemoveAttr();
    m_Owner->OnRemoveBuff(m_BuffType, m_BuffEffectType);
}

} // namespace game
