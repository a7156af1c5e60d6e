#pragma once
// A scene script beside a UI panel placed in the scene: it keeps the panel's root component once its
// object exists. Nothing else uses it yet.
#include "engine/Behaviour.h"

namespace uikit {
class GComponent;
class UIPanel;
} // namespace uikit

namespace game {

class LogOnForm : public engine::Behaviour {
public:
    LogOnForm() = default;
    LogOnForm(const LogOnForm& other) : engine::Behaviour(other) {}

    void OnCreate() override;

    uikit::UIPanel* m_UIPanel = nullptr;
    uikit::GComponent* m_UI = nullptr;
};

} // namespace game
