#pragma once
// The scene configuration of a mini-gun battle.
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBaseConfigInfo.h"

namespace game {

class SaveMiniGunModeBaseConfigInfo {
public:
    SaveBaseConfigInfo commonInfo;

    template <class V> void Visit(V& v) { v("commonInfo", commonInfo); }
    bool operator==(const SaveMiniGunModeBaseConfigInfo&) const = default;
};

} // namespace game
