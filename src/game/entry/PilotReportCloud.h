#pragma once
// The run report's cloud-save part: what the SDK component uploaded, downloaded and restored, and the
// modules as their files hold them at the end.
#include <vector>

#include <nlohmann/json.hpp>

#include "game/entry/PilotReport.h"

namespace game {

// Each member as {"name", "length", "crc32"}, in order.
nlohmann::ordered_json CloudMembersJson(const std::vector<PilotReport::CloudMember>& members);
// {"downloads":[{"result"}], "uploads":[{"frame","trigger","members","mismatches"}], "savedSinceUpload",
//  "restores"}.
nlohmann::ordered_json CloudJson(const PilotReport::Cloud& cloud);

} // namespace game
