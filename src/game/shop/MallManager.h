#pragma once
// The mall and its gift-pack modules (video, box, diamond, first purchase, recommended, exchange, online
// gifts). Shell: the mall and its gift packs are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class MallManager : public SingletonBase<MallManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
