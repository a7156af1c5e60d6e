#pragma once
// The vault and its timed end.
// Shell: the vault is not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class VaultManager : public SingletonBase<VaultManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
