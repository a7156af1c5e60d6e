// Baked animation files as the enemies' animation store reads them at start-up: the whole record or
// an error naming the file, the field and a byte inside the input; a broken file hands over no texture,
// and a read one hands over exactly its texture record, with its clips sorted by name hash.
#include <algorithm>
#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "engine/core/FormatError.h"
#include "game/scene_art/loading/AnimGPUDataHelper.h"

FUZZ_TARGET(anim_baked_data) {
    int handed = 0;
    game::AnimGPUDataHelper helper([&](std::shared_ptr<engine::AnimationTexture>) { ++handed; });
    try {
        const auto record = helper.ParseBytesData("ZB001", data, "ZB001.bytes");
        if (handed != 1)
            throw fuzz::Fault("a read file handed over " + std::to_string(handed) + " texture records");
        const auto& clips = record->animations;
        if (!std::is_sorted(clips.begin(), clips.end(),
                            [](const auto& a, const auto& b) { return a.animNameHash < b.animNameHash; }))
            throw fuzz::Fault("clips are not sorted by name hash");
        for (const auto& clip : clips)
            if (clip.rootMotion && (clip.velocity.size() != static_cast<size_t>(clip.totalFrame) ||
                                    clip.angularVelocity.size() != clip.velocity.size()))
                throw fuzz::Fault("root-motion frames do not match the frame count of " + clip.animName);
    } catch (const engine::FormatError& e) {
        fuzz::ExpectNamed(e.what(), "ZB001.bytes");
        if (e.Position() > data.size())
            throw fuzz::Fault("an error beyond the input: " + std::string(e.what()));
        if (handed != 0) throw fuzz::Fault("a broken file handed over its textures");
    }
}
