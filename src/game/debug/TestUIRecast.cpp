/*
 * Turns a pointer press into a list of interface object names and logs it. HandlePointer feeds the
 * result of CastAt straight to LogHits, so a press over nothing logs nothing.
 */
#include "game/debug/TestUIRecast.h"

#include "engine/Input.h"
#include "engine/Screen.h"
#include "framework/Log.h"
#include "uikit/GObject.h"
#include "uikit/Stage.h"

namespace game {

void TestUIRecast::OnFrameUpdate() {
    if (engine::Input* input = engine::Input::Current()) HandlePointer(*input);
}

void TestUIRecast::HandlePointer(const engine::Input& input) {
    if (!input.PointerPressed(0)) return;
    LogHits(CastAt(input.PointerPosition()));
}

std::vector<std::string> TestUIRecast::CastAt(engine::Vector2 screenPoint) {
    std::vector<std::string> names;
    uikit::Stage* stage = uikit::Stage::Current();
    if (stage == nullptr) return names;
    // The interface measures from the top left of its virtual screen, in its own units.
    const float scale = stage->Scaler().ScaleFactor() > 0.f ? stage->Scaler().ScaleFactor() : 1.f;
    const float x = screenPoint.x / scale;
    // Screen points count up from the bottom and the interface down from the top, so y is flipped
    // in pixels before scaling: height 1080, point 1000 and scale 2 give 40.
    const float y = (static_cast<float>(engine::Screen::Main().Height()) - screenPoint.y) / scale;
    for (const uikit::GObject* hit : stage->HitAll(x, y))
        names.push_back(hit->Name());
    return names;
}

void TestUIRecast::LogHits(const std::vector<std::string>& hitNames) {
    for (const std::string& name : hitNames)
        fw::Log::Info("raycastResult:" + name);
}

} // namespace game
