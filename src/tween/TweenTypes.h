#pragma once
// The settings vocabulary of tweens and sequences.
#include <cstdint>
#include <type_traits>

#include "engine/Object.h"

namespace tween {

enum class LoopMode {
    Restart,     // every loop runs from the start value to the end value
    Yoyo,        // every other loop runs backwards
    Incremental, // every loop goes on from where the last one ended, by the same change
};

enum class Clock {
    Scaled,   // game time: stops while the time scale is 0
    Unscaled, // real frame time
};

enum class StepKind {
    Frame,   // with the frame's tweens
    Physics, // once per physics step
    Late,    // after the late hooks
};

// What a tween belongs to, for KillTweensOf / IsTweening and for the "target is gone" rule. A
// scene object or component is held by its weak handle, so a destroyed target reads as gone;
// anything else is matched by address only.
struct TargetKey {
    uint32_t slot = 0;
    uint32_t generation = 0;
    const void* address = nullptr;

    bool Empty() const { return slot == 0 && address == nullptr; }
    bool IsHandle() const { return slot != 0; }
    bool operator==(const TargetKey&) const = default;

    template <class T> static TargetKey Of(const T* obj) {
        TargetKey key;
        if (!obj) return key;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            key.slot = obj->RefSlot();
            key.generation = obj->RefGeneration();
            if (key.slot == 0) key.address = obj; // not in a world
        } else {
            key.address = obj;
        }
        return key;
    }
};

} // namespace tween
