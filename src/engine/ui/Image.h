#pragma once
// A canvas image: colour, alpha, fill amount, sprite and material.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/math/Math.h"

namespace engine::ui {

class Image : public Behaviour {
public:
    Color color{1.f, 1.f, 1.f, 1.f};
    float fillAmount = 1.f;
    std::string sprite;
    std::string materialPath;
    std::shared_ptr<Material> material; // null: the default UI material

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void SetFillAmount(float f) { fillAmount = Mathf::Clamp01(f); }

    // Authored: color, alpha, fillAmount, sprite, material (a path, kept as given).
    void Load(const nlohmann::json& fields) override;
};

} // namespace engine::ui
