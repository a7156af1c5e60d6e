#pragma once
// Relics: wearing, levels, talents, boxes and grid slots.
// Shell: relics are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class RelicManager : public SingletonBase<RelicManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
};

} // namespace game
