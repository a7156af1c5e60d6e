#pragma once
// A canvas text.
#include <string>

#include "engine/Behaviour.h"
#include "engine/math/Math.h"

namespace engine::ui {

class Label : public Behaviour {
public:
    std::string text;
    Color color{1.f, 1.f, 1.f, 1.f};
    int fontSize = 24;

    // Authored: text, color, fontSize.
    void Load(const nlohmann::json& fields) override;
};

} // namespace engine::ui
