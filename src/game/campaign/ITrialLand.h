#pragma once
// The trial land's tower as a battle on the road of trial reads and records it: the layer being fought,
// and the challenge and the reconnection its end records. The trial-land manager implements it; without
// one there is no layer to fight.
#include "game/base/SingleImplementation.h"

namespace game {

class DRBattleBaseRoadOfTrial;

class ITrialLand : public SingleImplementation<ITrialLand> {
public:
    virtual ~ITrialLand() = default;

    virtual int GetCurrentLayer() const = 0;
    // The current layer's row, or null.
    virtual const DRBattleBaseRoadOfTrial* GetCurrentTrialInfo() const = 0;
    virtual int GetCurrentLayerId() const = 0;
    virtual void UpdateChalleng(bool isSave) = 0;
    virtual void UpdateCheckReConnect(bool isCanReconnect, bool isSave) = 0;

protected:
    ITrialLand() : SingleImplementation(this) {}
};

} // namespace game
