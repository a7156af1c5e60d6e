#pragma once
// The game's custom framework components in registration order (GameEntryComponents.h). GameEntry fills its
// properties in this order, and the components take their per-frame turn in it too (before the scene's own
// behaviours), so the timers and the game clock advance first.
#include <array>
#include <string_view>

#include "game/core/GameEntryComponents.h"

namespace game {

class CustomComponentOrder {
public:
    // {property name of GameEntry, class name}
    struct Row {
        std::string_view property;
        std::string_view className;
    };
    static constexpr std::array<Row, 21> Rows = {{
#define GAME_CUSTOM_COMPONENT_ROW(Property, Class, Home) {#Property, #Class},
        GAME_CUSTOM_COMPONENTS(GAME_CUSTOM_COMPONENT_ROW)
#undef GAME_CUSTOM_COMPONENT_ROW
    }};

    // The per-frame priority of a custom component class: its position in the table, from 1. A class
    // that is not in the table gets the priority after the last one.
    static constexpr int Of(std::string_view className) {
        for (size_t i = 0; i < Rows.size(); ++i) {
            if (Rows[i].className == className) return static_cast<int>(i) + 1;
        }
        return static_cast<int>(Rows.size()) + 1;
    }
};

} // namespace game
