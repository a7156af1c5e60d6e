#pragma once
// Rectangle access for interface components and linear remapping.
namespace engine {
class Component;
namespace ui {
class RectBox;
}
} // namespace engine

namespace game {

class ComponentExtensions {
public:
    // value mapped linearly from [a, b] onto [c, d]: (value - a) / (b - a) * (d - c) + c. An empty
    // source range (a == b) gives c rather than a division by zero.
    static float Remap(float value, float a, float b, float c, float d);
    // The rectangle of the component's object, or null when it has none (or for null).
    static engine::ui::RectBox* rectTransform(const engine::Component* component);
};

} // namespace game
