#include "render/WindowInput.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "uikit/Stage.h"

namespace render {

WindowInput::WindowInput(std::unique_ptr<engine::IInputSource> inner) : m_Inner(std::move(inner)) {}

void WindowInput::PressKey(std::string name) {
    m_KeysDown.push_back(std::move(name));
}

void WindowInput::ReleaseKey(std::string name) {
    m_KeysUp.push_back(std::move(name));
}

void WindowInput::MovePointer(float screenX, float screenY) {
    m_PointerX = screenX;
    m_PointerY = screenY;
}

void WindowInput::PointerButton(int button, bool down) {
    m_Buttons.push_back({button, down});
}

void WindowInput::SetAxis(float x, float y) {
    m_Axis = {x, y};
}

void WindowInput::TapStage(float x, float y) {
    m_Taps.push_back({x, y});
}

bool WindowInput::HasPending() const {
    return !m_KeysDown.empty() || !m_KeysUp.empty() || m_PointerX || !m_Buttons.empty() || m_Axis ||
           !m_Taps.empty();
}

void WindowInput::ReadFrame(int64_t frame, engine::InputFrame& out) {
    if (m_Inner) m_Inner->ReadFrame(frame, out);
    for (std::string& key : m_KeysDown)
        out.keysDown.push_back(std::move(key));
    for (std::string& key : m_KeysUp)
        out.keysUp.push_back(std::move(key));
    if (m_PointerX) out.pointerX = m_PointerX;
    if (m_PointerY) out.pointerY = m_PointerY;
    for (const engine::PointerEvent& e : m_Buttons)
        out.pointerButtons.push_back(e);
    if (m_Axis) {
        out.axisX = m_Axis->first;
        out.axisY = m_Axis->second;
    }
    const std::vector<Tap> taps = std::move(m_Taps);
    m_KeysDown.clear();
    m_KeysUp.clear();
    m_PointerX.reset();
    m_PointerY.reset();
    m_Buttons.clear();
    m_Axis.reset();
    m_Taps.clear();
    // Taps at a point reach the stage here, in the input phase, as taps on named objects do.
    for (const Tap& tap : taps) {
        engine::Logger::Write(engine::LogLevel::Debug,
                              fmt::format("Window tap at ({}, {}).", std::lround(tap.x), std::lround(tap.y)));
        engine::RunGuarded("Input.Tap", [&] {
            if (uikit::Stage* stage = uikit::Stage::Current()) stage->Tap(tap.x, tap.y);
        });
    }
}

} // namespace render
