#pragma once
// Material test: while the pointer is held, the material shows the swapped "_MainTex" and
// "_MainColor".
#include "engine/Behaviour.h"

namespace game {

class ImageTest : public engine::Behaviour {
public:
    static constexpr const char* TextureProperty = "_MainTex";
    static constexpr const char* ColorProperty = "_MainColor";

    void SetPointerHeld(bool held) { m_Swapped = held; }

    bool m_Swapped = false;
};

} // namespace game
