#pragma once
// Shared wait objects for routines that wait across frames. The same object serves every routine
// that waits for the same thing, so none is made per wait:
//
//     co_await WaitHelper::WaitForSeconds(0.5f);
#include <cstddef>

#include "engine/Routine.h"

namespace game {

class WaitHelper {
public:
    // Until the end of the current frame.
    static const engine::WaitEndOfFrame WaitForEndOfFrame;
    // Until the next physics step.
    static const engine::WaitPhysicsStep WaitForFixedUpdate;

    // The cached wait for t seconds of game time, made on first use (a NaN duration is taken as 0).
    static const engine::WaitSeconds& WaitForSeconds(float t);
    // The same in real (unscaled) time.
    static const engine::WaitRealSeconds& WaitForRealSeconds(float t);

    // How many waits of each kind are cached.
    static size_t CachedGameWaits();
    static size_t CachedRealWaits();
};

} // namespace game
