#pragma once
// Baked-animation test: plays "ZB001_Idle01" when it starts.
#include <string>

#include "engine/Behaviour.h"

namespace game {

class EnemyTest : public engine::Behaviour {
public:
    static constexpr const char* IdleClip = "ZB001_Idle01";
    void OnStart() override { m_PlayedClip = IdleClip; }

    std::string m_PlayedClip;
};

} // namespace game
