#pragma once
// The battle scene's own objects, set up when a battle starts.
#include "game/base/SingletonBase.h"

namespace game {

class BattleSceneStuffManager : public SingletonBase<BattleSceneStuffManager> {
public:
    // Switches off the scene's test-control and frame-rate display objects and points the shots' light
    // far outside the map, so no shot lights the ground until one is fired.
    // Shell: the scene's look-at point keeps its follow target until the battle camera comes.
    void SceneBaseSetting();

    static constexpr float FarAway = -1000000.f;
};

} // namespace game
