/*
 * Fills a fixed table of camera yaw offsets, one for each of the eight placements, and looks
 * offsets up in it. Both the table and the squad limit are public members, so callers can change
 * them after construction.
 */
#include "game/data/BattleConfigInfo.h"

#include <stdexcept>
#include <string>

namespace game {

BattleConfigInfo::BattleConfigInfo()
    : MaxBattleRoleCount(7), m_CameraYAngleOffsetDict{{CameraPosType::FORT, 225},
                                                      {CameraPosType::BACK, 45},
                                                      {CameraPosType::LEFT, 135},
                                                      {CameraPosType::RIGHT, 315},
                                                      {CameraPosType::STRAIGHT_FORWARD, 180},
                                                      {CameraPosType::STRAIGHT_BACKWARD, 0},
                                                      {CameraPosType::STRAIGHT_LEFT, 90},
                                                      {CameraPosType::STRAIGHT_RIGHT, -90}} {}

int BattleConfigInfo::GetYAngleOffset(CameraPosType cameraPosType) const {
    // The lookup uses find because the method is const and operator[] would insert a yaw of 0 for
    // an unknown placement instead of reporting it.
    auto it = m_CameraYAngleOffsetDict.find(cameraPosType);
    if (it == m_CameraYAngleOffsetDict.end()) {
        throw std::out_of_range("The given key '" + engine::EnumName(cameraPosType) +
                                "' was not present in the dictionary.");
    }
    return it->second;
}

} // namespace game
