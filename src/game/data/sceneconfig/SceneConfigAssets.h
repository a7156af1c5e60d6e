#pragma once
// The seven kinds of scene-configuration asset, one per battle mode (the story mode has one for each
// of its phases). Each holds the mode's record in `baseInfo`; the asset file names its kind in "class".
// A copy is a deep copy: the records own their lists and sub-records, and only the immutable look
// presets are shared.
#include <string_view>

#include "game/data/sceneconfig/SaveChapterModeBaseConfigInfo.h"
#include "game/data/sceneconfig/SaveGuardModeBaseInfo.h"
#include "game/data/sceneconfig/SaveMiniGunModeBaseConfigInfo.h"
#include "game/data/sceneconfig/SaveRoadOfTrialModeBaseConfigInfo.h"
#include "game/data/sceneconfig/SaveRunawayModeBaseConfigInfo.h"
#include "game/data/sceneconfig/SaveSearchModeSceneConfigInfo.h"
#include "game/data/sceneconfig/SaveSpiderModeBaseConfigInfo.h"

namespace game {

#define GAME_SCENE_CONFIG_ASSET(AssetClass, BaseInfo)                                                        \
    class AssetClass {                                                                                       \
    public:                                                                                                  \
        using BaseInfoType = BaseInfo;                                                                       \
        static constexpr std::string_view Class = #AssetClass;                                               \
        BaseInfo baseInfo;                                                                                   \
        template <class V> void Visit(V& v) { v("baseInfo", baseInfo); }                                     \
        bool operator==(const AssetClass&) const = default;                                                  \
    };

GAME_SCENE_CONFIG_ASSET(ChapterModeSceneConfigInfo, SaveChapterModeBaseConfigInfo)
GAME_SCENE_CONFIG_ASSET(SpiderModeSceneConfigInfo, SaveSpiderModeBaseConfigInfo)
GAME_SCENE_CONFIG_ASSET(GuardModeSceneConfigInfo, SaveGuardModeBaseInfo)
GAME_SCENE_CONFIG_ASSET(SearchModeSceneConfigInfo, SaveSearchModeSceneConfigInfo)
GAME_SCENE_CONFIG_ASSET(MiniGunModeSceneConfigInfo, SaveMiniGunModeBaseConfigInfo)
GAME_SCENE_CONFIG_ASSET(RunawayModeSceneConfigInfo, SaveRunawayModeBaseConfigInfo)
GAME_SCENE_CONFIG_ASSET(RoadOfTrialModeSceneConfigInfo, SaveRoadOfTrialModeBaseConfigInfo)

#undef GAME_SCENE_CONFIG_ASSET

} // namespace game
