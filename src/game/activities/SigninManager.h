#pragma once
// Daily sign-in and its daily refresh.
// Shell: daily sign-in is not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class SigninManager : public SingletonBase<SigninManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
