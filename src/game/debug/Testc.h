#pragma once
// Navigation test: while the pointer is held, sends the object's navigation agent to the ground point
// under the pointer. With IsFollow it follows the object named "Agent" at 3 units to its right
// (Index 1), left (2), behind (3) or ahead (4) when farther than StopDis, searching the navigation mesh
// around the followed object in steps of 0.1 for up to 30 tries.
#include <string>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class Testc : public engine::Behaviour {
public:
    static constexpr float FollowDistance = 3.f;
    static constexpr float SearchStep = 0.1f;
    static constexpr int SearchTries = 30;
    static constexpr const char* FollowedName = "Agent";

    // Authored fields: "IsFollow", "Index", "StopDis".
    void Load(const nlohmann::json& fields) override;

    // Where to stand next to the followed object: its right, left, back or front (by Index, in the
    // followed object's own axes); Index outside 1 to 4 stands on it.
    static engine::Vector3 FollowPoint(const engine::Vector3& followedPosition, const engine::Vector3& right,
                                       const engine::Vector3& forward, int index);
    // Whether the agent should move: farther than StopDis from the follow point.
    bool ShouldMove(const engine::Vector3& self, const engine::Vector3& followPoint) const;
    // The log line of a calibrated start point.
    static std::string CalibrationLine(const engine::Vector3& point, int tries);

    bool IsFollow = false;
    int Index = 1;
    float StopDis = 0.5f;
};

} // namespace game
