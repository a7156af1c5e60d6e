#pragma once
// How one sound plays: the values a play request carries, and the settings of a sound group.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace fw {

// The playing parameters of one sound. Values a caller does not set keep these defaults.
struct PlaySoundParams {
    // Higher is more important: a full group gives the agent of the least important sound to a more
    // important one.
    int priority = 0;
    bool loop = false;
    bool muteInSoundGroup = false;
    // 0..1, times the group's volume.
    float volumeInSoundGroup = 1.f;
    // 0 = 2D, 1 = fully placed in the world.
    float spatialBlend = 0.f;
    float maxDistance = 100.f;
    // Seconds (unscaled) over which the sound rises from silence to its volume; 0 starts at full volume.
    float fadeInSeconds = 0.f;
    float pitch = 1.f;
    // Seconds into the clip to start from.
    float time = 0.f;
};

// The authored settings of a sound group.
struct SoundGroupConfig {
    // How many sounds the group plays at once.
    int agentCount = 1;
    bool mute = false;
    float volume = 1.f;
    // When set, a new sound never takes the agent of a playing sound of the same priority.
    bool keepSamePriority = false;
};

// One play request, as asked for. The sound component keeps it while the sound loads and plays.
struct SoundRequest {
    int serialId = 0;
    std::string assetPath;
    std::string groupName;
    // The load priority of the asset (which queued asset loads first).
    int assetPriority = 0;
    PlaySoundParams params;
    // The object the sound follows; a sound whose object goes away stops.
    engine::Ref<engine::GameObject> bindingEntity;
    bool hasBindingEntity = false;
    std::optional<engine::Vector3> worldPosition;
    std::any userData;
};

} // namespace fw
