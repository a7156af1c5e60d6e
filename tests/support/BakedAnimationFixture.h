#pragma once
// Baked animation files for tests, written by the game's own writer: a model's clips by name (30 frames
// at 30 fps, looping, unless a test sets more), no extra bones, and one 4 x 4 texture of zeros.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/scene_art/loading/AnimGPUDataWriter.h"

namespace game::test {

inline engine::AnimationInfo BakedClip(std::string name, int32_t frames = 30, int32_t fps = 30) {
    engine::AnimationInfo clip;
    clip.animName = std::move(name);
    clip.totalFrame = frames;
    clip.fps = fps;
    clip.wrapMode = engine::AnimationWrapMode::Loop;
    return clip;
}

inline BakedAnimationFile BakedModel(std::initializer_list<const char*> clipNames = {"Idle_0", "Run_1"},
                                     const std::string& model = "ZB001") {
    BakedAnimationFile file;
    int32_t index = 0;
    for (const char* clip : clipNames) {
        file.animations.push_back(BakedClip(model + "_" + clip));
        file.animations.back().animationIndex = index++;
    }
    file.textures.textures.push_back({4, 4, std::vector<uint8_t>(4 * 4 * 8, 0)});
    return file;
}

inline std::string BakedBytes(BakedAnimationFile file = BakedModel()) {
    const std::vector<uint8_t> bytes = AnimGPUDataWriter::Write(std::move(file));
    return std::string(bytes.begin(), bytes.end());
}

} // namespace game::test
