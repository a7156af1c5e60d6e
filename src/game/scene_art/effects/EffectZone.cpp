/*
 * Hands one damage record to a group of trigger zones and limits how long each may strike. Init
 * sets up the zones and starts a countdown that clears their isActive flags one by one; a zone
 * tests its flag on every contact.
 */
#include "game/scene_art/effects/EffectZone.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void Effect10092Control::OnEnable() {
    isActive = true;
}

void Effect10092Control::OnTriggerEnter(engine::Collider& other) {
    if (!isActive || !data || !data->Damage) return;
    auto* target = other.GetGameObject().GetComponent<IEffectZoneTarget>();
    if (target == nullptr || !target->CanTakeZoneDamage()) return;
    target->TakeZoneDamage(data->Damage);
}

void Effect10092::Init(std::shared_ptr<const RegionalSkillDamage> regional) {
    m_Data = std::move(regional);
    effect10092Controls.clear();
    // A component not (yet) on an object only keeps the record.
    if (GetWorld() == nullptr) return;
    for (Effect10092Control* control : GetGameObject().FindAllInChildren<Effect10092Control>(false))
        effect10092Controls.emplace_back(control);
    // Without a record no zone strikes. With five zones and an AttackCount of 3, zones 3 and 4 go
    // off here, zones 0 to 2 at 0.2, 0.4 and 0.6 s.
    const int strikes = m_Data ? m_Data->AttackCount : 0;
    for (size_t i = 0; i < effect10092Controls.size(); ++i) {
        Effect10092Control* control = effect10092Controls[i].Get();
        if (control == nullptr) continue;
        control->Init(m_Data);
        if (static_cast<int>(i) >= strikes) control->isActive = false;
    }
    // A countdown left from an earlier Init would otherwise switch zones of the new list off
    // early.
    StopAllRoutines();
    StartRoutine(SwitchOff());
}

engine::Routine Effect10092::SwitchOff() {
    for (size_t i = 0; i < effect10092Controls.size(); ++i) {
        co_await m_waitForSeconds;
        if (Effect10092Control* control = effect10092Controls[i].Get()) control->isActive = false;
    }
}

} // namespace game
