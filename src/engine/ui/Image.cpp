/*
 * Fills an image from its content JSON, keeping the material as a path.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine::ui {

using namespace engine::content;

void Image::Load(const nlohmann::json& f) {
    ReadIf(f, "color", color, ReadColor);
    // Read after color, so a separate alpha replaces the colour's own.
    if (f.is_object() && f.contains("alpha")) color.a = ReadFloat(f["alpha"], "alpha");
    ReadIf(f, "fillAmount", fillAmount, ReadFloat);
    ReadIf(f, "sprite", sprite, ReadString);
    ReadIf(f, "material", materialPath, ReadString);
}

} // namespace engine::ui
