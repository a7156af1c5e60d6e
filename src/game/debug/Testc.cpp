/*
 * Holds the follow settings and the calculations around them: FollowPoint picks the spot beside
 * the followed object, ShouldMove decides whether it is far enough away to walk to, and
 * CalibrationLine formats a log line.
 */
#include "game/debug/Testc.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {

void Testc::Load(const nlohmann::json& fields) {
    IsFollow = fields.value("IsFollow", IsFollow);
    Index = fields.value("Index", Index);
    StopDis = fields.value("StopDis", StopDis);
}

engine::Vector3 Testc::FollowPoint(const engine::Vector3& followedPosition, const engine::Vector3& right,
                                   const engine::Vector3& forward, int index) {
    // The axes are used at the length given, so unit vectors put the point 3 units off.
    switch (index) {
    case 1:
        return followedPosition + right * FollowDistance;
    case 2:
        return followedPosition - right * FollowDistance;
    case 3:
        return followedPosition - forward * FollowDistance;
    case 4:
        return followedPosition + forward * FollowDistance;
    default:
        return followedPosition;
    }
}

bool Testc::ShouldMove(const engine::Vector3& self, const engine::Vector3& followPoint) const {
    // Strictly greater, so an agent at exactly StopDis stays put.
    return engine::Vector3::Distance(self, followPoint) > StopDis;
}

std::string Testc::CalibrationLine(const engine::Vector3& point, int tries) {
    return fmt::format("校准起始点:({:.2f}, {:.2f}, {:.2f}),校准次数:{}", point.x, point.y, point.z, tries);
}

} // namespace game
