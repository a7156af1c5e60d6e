// Animator controller files ("animctl/1") as a monster's animator reads them when its model loads: the
// whole controller or an error naming the file. A read controller has only clips of a finite length of
// 0 or more, each event at a finite time.
#include <cmath>
#include <string>

#include "FuzzTarget.h"
#include "engine/ContentError.h"
#include "engine/animation/AnimatorController.h"

FUZZ_TARGET(animator_controller) {
    try {
        auto controller = engine::AnimatorController::Parse(fuzz::Text(data), "Fuzz.controller");
        for (const engine::AnimationClipInfo& clip : controller->Clips()) {
            if (!std::isfinite(clip.length) || clip.length < 0.f)
                throw fuzz::Fault("clip " + clip.name + " has the length " + std::to_string(clip.length));
            for (const engine::AnimationClipEvent& event : clip.events)
                if (!std::isfinite(event.time))
                    throw fuzz::Fault("an event of clip " + clip.name + " has no finite time");
            if (controller->ClipLength(clip.name) < 0.f) throw fuzz::Fault("a negative clip length");
        }
        // A state may name a clip the controller lacks; it then has no length.
        for (const engine::AnimatorLayerInfo& layer : controller->Layers())
            for (const engine::AnimatorStateInfo& state : layer.states)
                if (controller->FindClip(state.clip) == nullptr && controller->ClipLength(state.clip) != 0.f)
                    throw fuzz::Fault("state " + state.name + " has a length without a clip");
    } catch (const engine::ContentError& e) {
        fuzz::ExpectNamed(e.what(), "Fuzz.controller");
    }
}
