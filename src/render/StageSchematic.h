#pragma once
// The UI stage above the world, drawn as a schematic: every shown object of every panel, panels from the
// lowest sorting order up, each tree in child order, placed through the content scaler into the window.
// An image is a filled box with its sprite's name (one filled less than whole, a bar's fill, covers that
// share of its width, from the left), a text field its text wrapped to its width, a button a box with
// its title, a list its box and its items (and its name while it has none), a loader its box and the name of
// the item it shows (its address when no package holds it; of pictures stacked in one box only the topmost is
// named); a graph, a holder of effects, draws nothing; a component only its outline (none for a panel's root,
// which covers the screen). The pictures of a button that shows a caption (its title, or a text in it) are
// left unnamed: the caption says what the button is. Names go only where they fit inside their box. A grayed
// object is grey with everything in it; an invisible one, or one a page rule hides, is left out with
// everything in it.
//
// Only trees the game has built are drawn: the window never builds one itself.
#include <string>
#include <vector>

#include "render/Canvas.h"
#include "render/Palette.h"
#include "render/ScreenFit.h"
#include "uikit/GObject.h"

namespace uikit {
class Stage;
}

namespace render {

struct UiItem {
    uikit::ObjectKind kind = uikit::ObjectKind::Object;
    std::string path;                         // "Pkg/Component.child.path"
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f; // window pixels
    std::string label;                        // sprite name, text, title or address
    Rgba fill, edge, ink;                     // the look, with alpha and graying applied
    int textSize = 0;                         // window pixels
};

class StageSchematic {
public:
    static std::vector<UiItem> Collect(uikit::Stage& stage, const ScreenFit& fit);
    static void Draw(Canvas& canvas, const std::vector<UiItem>& items);
};

} // namespace render
