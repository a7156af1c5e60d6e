#pragma once
// The scene configuration of a chapter stage.
#include <memory>
#include <string>
#include <vector>

#include "game/data/sceneconfig/SaveBaseConfigInfo.h"

namespace game {

class SaveChapterModeBaseConfigInfo {
public:
    SaveBaseConfigInfo commonInfo;

    template <class V> void Visit(V& v) { v("commonInfo", commonInfo); }
    bool operator==(const SaveChapterModeBaseConfigInfo&) const = default;
};

} // namespace game
