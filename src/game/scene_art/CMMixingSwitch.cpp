/*
 * Listens to the left, right and front direction volumes and blends the child weights of the
 * CameraMixer on its own object. OnStart finds the mixer and subscribes, BlendTo moves the three
 * weights, and OnDestroy undoes both the subscriptions and the tweens.
 */
#include "game/scene_art/CMMixingSwitch.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace game {

// Only the duration is copied. The handler ids belong to the source's subscriptions, and the copy
// makes its own in OnStart.
CMMixingSwitch::CMMixingSwitch(const CMMixingSwitch& other)
    : engine::Behaviour(other), tweenDuration(other.tweenDuration) {}

void CMMixingSwitch::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "tweenDuration", tweenDuration, engine::content::ReadFloat);
}

void CMMixingSwitch::OnStart() {
    _mixCam = GetGameObject().GetComponent<engine::CameraMixer>();
    engine::World* world = GetGameObject().GetWorld();
    if (!world) return;
    // The handlers hold a Ref and test it, so an event raised after this component is gone does
    // nothing.
    engine::Ref<CMMixingSwitch> self(this);
    if (CMMixDirectionL* l = world->FindFirst<CMMixDirectionL>(true)) {
        directionL = l;
        m_LeftId = l->VcamLookatLeft.Add([self] {
            if (CMMixingSwitch* live = self.Get()) live->LookatLeft();
        });
    }
    if (CMMixDirectionR* r = world->FindFirst<CMMixDirectionR>(true)) {
        directionR = r;
        m_RightId = r->VcamLookatRight.Add([self] {
            if (CMMixingSwitch* live = self.Get()) live->LookatRight();
        });
    }
    if (CMMixDirectionF* f = world->FindFirst<CMMixDirectionF>(true)) {
        directionF = f;
        m_FrontId = f->VcamLookatFront.Add([self] {
            if (CMMixingSwitch* live = self.Get()) live->LookatFront();
        });
    }
}

void CMMixingSwitch::OnDestroy() {
    // A volume may be destroyed first; its Ref then gives null and there is nothing to remove.
    if (CMMixDirectionL* l = directionL.Get()) l->VcamLookatLeft.Remove(m_LeftId);
    if (CMMixDirectionR* r = directionR.Get()) r->VcamLookatRight.Remove(m_RightId);
    if (CMMixDirectionF* f = directionF.Get()) f->VcamLookatFront.Remove(m_FrontId);
    if (tween::TweenManager* tweens = tween::TweenManager::Current())
        tweens->KillTweensOf(tween::TargetKey::Of(this));
}

void CMMixingSwitch::BlendTo(const std::array<float, 3>& target) {
    engine::Ref<engine::CameraMixer> mixer = _mixCam;
    if (!mixer) return;
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // A switch takes the weights over from any blend still running.
    if (tweens) tweens->KillTweensOf(tween::TargetKey::Of(this));
    for (size_t child = 0; child < target.size(); ++child) {
        // Without a tween manager or a positive duration the weights jump to the target at once.
        if (!tweens || tweenDuration <= 0.f) {
            mixer->SetWeight(child, target[child]);
            continue;
        }
        tween::To([mixer, child] { return mixer ? mixer->Weight(child) : 0.f; },
                  [mixer, child](float w) {
                      if (engine::CameraMixer* live = mixer.Get()) live->SetWeight(child, w);
                  },
                  target[child], tweenDuration)
            .Target(tween::TargetKey::Of(this));
    }
}

} // namespace game
