/*
 * Fills a label's text, colour and size from its content JSON, writing straight to the public
 * fields.
 */
#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine::ui {

using namespace engine::content;

void Label::Load(const nlohmann::json& f) {
    ReadIf(f, "text", text, ReadString);
    ReadIf(f, "color", color, ReadColor);
    ReadIf(f, "fontSize", fontSize, ReadInt);
}

} // namespace engine::ui
