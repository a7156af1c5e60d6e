/*
 * Fills an effect's data from its table row; the row is pointed to, not owned, so it must outlive
 * the data.
 */
#include "game/entity/GameEffectData.h"

#include "game/data/DataTableUtilityCommon.h"

namespace game {

GameEffectData::GameEffectData(int effectId)
    : SceneEntityData(effectId), m_DRData(&DataTableUtility::GetDRGameEffect(effectId)) {
    AssetName = m_DRData->AssetName();
    IsRingBuff = m_DRData->IsRingBuff();
    Name = "Effect_" + std::to_string(effectId);
}

} // namespace game
