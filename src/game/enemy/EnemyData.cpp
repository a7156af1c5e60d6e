#include "game/enemy/EnemyData.h"

#include "engine/core/EnumTraits.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/entity/VOAttributeInfo.h"

namespace game {

EnemyData::EnemyData(int monsterId) : TargetableObjectData(monsterId) {
    const DRMonsterBase& row = DataTableUtility::GetDRMonsterBase(monsterId);
    m_BaseData = &row;
    m_EnemyType = static_cast<EnemyType>(row.MonsterType());
    ClassName = row.ClassName();
    AssetName = "Enemy/" + row.AssetName();
    Name = row.AssetName();
    ShapeFactor = row.ShapeFactor();
    m_IsKnockDown = row.IsCanKnockDown();

    VOAttributeInfo attributes;
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        if (static_cast<int>(type) < 100) attributes.SetFloatValue(type, 0.f);
    attributes.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, row.AttackSpeed());
    attributes.SetFloatValue(AttributeTypeEnum::ATTACK, static_cast<float>(row.Attack()));
    attributes.SetFloatValue(AttributeTypeEnum::MOVE_SPEED, row.MoveSpeed());
    attributes.SetFloatValue(AttributeTypeEnum::RUN_SPEED, row.MoveSpeed1());
    attributes.SetFloatValue(AttributeTypeEnum::DEFENSE, static_cast<float>(row.Defense()));
    attributes.SetFloatValue(AttributeTypeEnum::SHIELD, static_cast<float>(row.Shield()));
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_RATE, static_cast<float>(row.CritRate()));
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_BOOST, static_cast<float>(row.CritBoost()));
    attributes.SetFloatValue(AttributeTypeEnum::CRIT_RESIST, static_cast<float>(row.CritResist()));
    attributes.SetFloatValue(AttributeTypeEnum::MAX_HP, static_cast<float>(row.Hp()));
    attributes.SetFloatValue(AttributeTypeEnum::HP, static_cast<float>(row.Hp()));
    Attributes().Init(attributes);
}

float EnemyData::RunSpeed() const {
    return Attributes().GetRunSpeed();
}

} // namespace game
