/*
 * Maps numbers between ranges and finds a component's rectangle through its object.
 */
#include "game/core/utility/ComponentExtensions.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/RectBox.h"

namespace game {

float ComponentExtensions::Remap(float value, float a, float b, float c, float d) {
    if (b == a) return c;
    // The result is not clamped: 15 mapped from [0, 10] onto [0, 100] gives 150.
    return (value - a) / (b - a) * (d - c) + c;
}

engine::ui::RectBox* ComponentExtensions::rectTransform(const engine::Component* component) {
    if (!component) return nullptr;
    return component->GetGameObject().GetComponent<engine::ui::RectBox>();
}

} // namespace game
