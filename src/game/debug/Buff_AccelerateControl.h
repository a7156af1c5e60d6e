#pragma once
// Speed-up pad test: logs "修改" each frame while a hero is on it.
#include "engine/Behaviour.h"

namespace game {

class Buff_AccelerateControl : public engine::Behaviour {
public:
    void OnFrameUpdate() override;

    bool m_HeroOnPad = false;
};

} // namespace game
