/*
 * Fills a widget's rectangle from its content JSON.
 */
#include "engine/ui/RectBox.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine::ui {

using namespace engine::content;

void RectBox::Load(const nlohmann::json& f) {
    ReadIf(f, "size", size, ReadVector2);
    ReadIf(f, "pos", anchoredPosition, ReadVector2);
    // Both keys feed one field; this one is read second, so it wins over "pos".
    ReadIf(f, "anchoredPosition", anchoredPosition, ReadVector2);
    ReadIf(f, "pivot", pivot, ReadVector2);
    ReadIf(f, "anchorMin", anchorMin, ReadVector2);
    ReadIf(f, "anchorMax", anchorMax, ReadVector2);
}

} // namespace engine::ui
