#pragma once
// The clips of the zombie model "ZB001" as its baked source has them, for the tests and benchmarks that
// run normal enemies without the baked data: idles of 2 s, walks, runs, one-second attacks and deaths
// of 2 s, at 30 frames a second. Install it with InstancedAnimationManager::UseAnimData.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/InstancedAnimationData.h"

namespace game::enemytest {

class ZombieClips : public engine::IInstancedAnimData {
public:
    ZombieClips() {
        auto add = [&](const std::string& name, int frames) {
            engine::AnimationInfo info;
            info.animName = name;
            info.animNameHash = engine::AnimationNameHash(name);
            info.totalFrame = frames;
            info.fps = 30;
            m_Info->animations.push_back(info);
        };

    } // namespace game::enemytest
