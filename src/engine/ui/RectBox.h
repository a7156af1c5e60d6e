#pragma once
// The rectangle of a canvas widget: its size and its position relative to its anchors.
#include "engine/Component.h"
#include "engine/math/Math.h"

namespace engine::ui {

class RectBox : public Component {
public:
    Vector2 size{100.f, 100.f};
    Vector2 anchoredPosition{0.f, 0.f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};

    // Authored: size, pos (or anchoredPosition), pivot, anchorMin, anchorMax.
    void Load(const nlohmann::json& fields) override;
};

} // namespace engine::ui
