/*
 * Fills a group's alpha and input switches from its content JSON; alpha is not clamped at this
 * point.
 */
#include "engine/ui/Group.h"

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine::ui {

using namespace engine::content;

void Group::Load(const nlohmann::json& f) {
    ReadIf(f, "alpha", alpha, ReadFloat);
    ReadIf(f, "interactable", interactable, ReadBool);
    ReadIf(f, "blocksInput", blocksInput, ReadBool);
}

} // namespace engine::ui
