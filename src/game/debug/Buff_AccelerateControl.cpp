/*
 * Writes one log line per frame while m_HeroOnPad is set.
 */
#include "game/debug/Buff_AccelerateControl.h"

#include "framework/Log.h"

namespace game {

void Buff_AccelerateControl::OnFrameUpdate() {
    if (m_HeroOnPad) fw::Log::Info("修改");
}

} // namespace game
