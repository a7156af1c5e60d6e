#pragma once
// The camera-direction volumes of the runaway road: a trigger volume at each turn whose look-at event
// runs when an object of the player layers walks in (the squad turning left, right or straight on).
// The battle that plays the road listens to the events; every entry raises them again.
#include "engine/Behaviour.h"
#include "engine/HandlerList.h"

namespace game {

class CMMixDirection : public engine::Behaviour {
public:
    using LookatEvent = engine::HandlerList<>;

protected:
    CMMixDirection() = default;
    CMMixDirection(const CMMixDirection& other) : engine::Behaviour(other) {}

    void OnTriggerEnter(engine::Collider& other) override;
    // The event this volume raises.
    virtual LookatEvent& Lookat() = 0;
};

class CMMixDirectionL : public CMMixDirection {
public:
    CMMixDirectionL() = default;
    CMMixDirectionL(const CMMixDirectionL& other) : CMMixDirection(other) {}
    LookatEvent VcamLookatLeft;

protected:
    LookatEvent& Lookat() override { return VcamLookatLeft; }
};

class CMMixDirectionR : public CMMixDirection {
public:
    CMMixDirectionR() = default;
    CMMixDirectionR(const CMMixDirectionR& other) : CMMixDirection(other) {}
    LookatEvent VcamLookatRight;

protected:
    LookatEvent& Lookat() override { return VcamLookatRight; }
};

class CMMixDirectionF : public CMMixDirection {
public:
    CMMixDirectionF() = default;
    CMMixDirectionF(const CMMixDirectionF& other) : CMMixDirection(other) {}
    LookatEvent VcamLookatFront;

protected:
    LookatEvent& Lookat() override { return VcamLookatFront; }
};

} // namespace game
