#pragma once
// What one frame drew, as a JSON document ("drawlist/1"), for the tests that check a window's frame and
// for anyone who wants to read a screenshot by its parts:
//   {"format":"drawlist/1", "frame":480, "time":8.0, "window":[540,960], "screen":[0,0,540,960],
//    "items":[{"kind":"ground", "name":"Ground", "rect":[x,y,w,h]},
//             {"kind":"enemy", "name":"Normal_01", "layer":"Elite", "rect":[...]},
//             {"kind":"bar", "name":"Normal_01", "rect":[...], "fill":0.75},
//             {"kind":"line", "name":"Path_1", "rect":[...], "points":[[x,y], ...]},
//             {"kind":"form child", "type":"button", "path":"Ui_Menu/MenuForm.main.beginBattle",
//              "rect":[...], "text":"Battle"}, ...]}
// Items come in drawing order (the world first, the UI stage over it). Rectangles are in window pixels
// (x, y of the top left corner, y growing downward, then width and height): the bounding box of a
// world item's outline, the box of a form child. "screen" is where the game's screen lies in the
// window. "text" is a text's or button's text when it has one. The ground's grid lines are left out.
#include <cstdint>
#include <string>
#include <vector>

#include "render/ScreenFit.h"
#include "render/StageSchematic.h"
#include "render/WorldSchematic.h"

namespace render {

struct DrawListFrame {
    int64_t frame = 0;
    double seconds = 0.0; // unscaled time
};

std::string DrawListJson(const std::vector<WorldItem>& world, const std::vector<UiItem>& stage,
                         const ScreenFit& fit, const DrawListFrame& when);

// The name a draw list gives a UI object's kind ("button", "text", ...).
std::string_view UiKindName(uikit::ObjectKind kind);

} // namespace render
