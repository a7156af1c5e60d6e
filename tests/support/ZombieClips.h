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
        for (int i = 0; i <= 5; ++i)
            add("ZB001_Idle_" + std::to_string(i), 60);
        for (int i = 1; i <= 6; ++i)
            add("ZB001_Walk_" + std::to_string(i), 32);
        for (int i = 1; i <= 9; ++i)
            add("ZB001_Run_" + std::to_string(i), 24);
        for (int i = 1; i <= 4; ++i)
            add("ZB001_Atk_" + std::to_string(i), 30);
        for (int i = 2; i <= 7; ++i)
            add("ZB001_Die_" + std::to_string(i), 60);
        std::sort(m_Info->animations.begin(), m_Info->animations.end(),
                  [](const auto& a, const auto& b) { return a.animNameHash < b.animNameHash; });
    }
    std::shared_ptr<const engine::ModelAnimationInfo> GetAnimData(std::string_view prefabName) override {
        return prefabName == "ZB001" ? m_Info : nullptr;
    }
    int FindAnimationTextureIndex(std::string_view) const override { return -1; }

private:
    std::shared_ptr<engine::ModelAnimationInfo> m_Info = std::make_shared<engine::ModelAnimationInfo>();
};

} // namespace game::enemytest
