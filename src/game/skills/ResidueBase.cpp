#include "game/skills/ResidueBase.h"

#include <string>

#include "game/data/DataTableUtilityBattle.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

ResidueBaseData::ResidueBaseData(int typeId) : SceneEntityData(typeId) {
    if (typeId == 0) return;
    const DRResidue& row = DataTableUtility::GetDRResidue(typeId);
    DurationTime = row.DurationTime();
    DamageRange = row.DamageRange();
    DamageRate = row.DamageRate();
    BuffList = row.BuffList();
    AssetName = row.AssetName();
    Name = row.AssetName();
    SoundId = row.SoundId();
}

void ResidueBase::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_ResidueData = EntityDataAs<ResidueBaseData>(userData);
    SetName("Residue" + std::to_string(Id()));
    m_IntervalTimer = 0.f;
    m_LifeTimer = 0.f;
}

void ResidueBase::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_ResidueData || m_ResidueData->DurationTime <= 0.f) return;
    m_IntervalTimer += elapse;
    if (m_IntervalTimer >= m_ResidueData->DamageRate) m_IntervalTimer = 0.f;
    m_LifeTimer += elapse;
    if (m_LifeTimer > m_ResidueData->DurationTime) HideSelf();
}

} // namespace game
