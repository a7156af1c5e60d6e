/*
 * Writes the object's Euler angles to the debug log every frame, one decimal per axis.
 */
#include "game/debug/SunLitTest.h"

#include <fmt/format.h>

#include "engine/Transform.h"
#include "framework/Log.h"

namespace game {

void SunLitTest::OnFrameUpdate() {
    engine::Vector3 e = GetTransform().EulerAngles();
    fw::Log::Debug(fmt::format("({:.1f}, {:.1f}, {:.1f})", e.x, e.y, e.z));
}

} // namespace game
