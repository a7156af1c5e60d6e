#pragma once
// What the main camera sees, drawn as a schematic in window pixels:
// - every live collider as a shape, coloured by its object's layer, as seen from above: a circle for a
//   sphere, and for a capsule too when it stands (a lying one is a band with round ends), and for a box
//   its cross-section through the centre, parallel to the box's own ground;
// - trigger colliders (trigger volumes) as outlines with their names;
// - named scene points (objects of a loaded scene that are only a place: no component and no child) as
//   small markers (points on the same spot of the window share one, named for the first and "(+n)"
//   for the n others); the parts of a bar are not points;
// - the bars that stand over objects (health with its shield, durability) as filled strips at their
//   anchors;
// - when asked for, the outlines of the navigation areas.
// Any item's name shows when the pointer is over it. Parts behind the camera's near plane are cut off.
#include <optional>
#include <string>
#include <vector>

#include "render/Canvas.h"
#include "render/Palette.h"
#include "render/ScreenFit.h"

namespace engine {
class Engine;
class Camera;
} // namespace engine

namespace render {

struct WorldItem {
    enum class Kind { Navigation, Trigger, Solid, Bar, Point };
    Kind kind = Kind::Solid;
    std::string name;
    Rgba colour;
    std::vector<Point> outline; // a closed polygon in window pixels (empty for a point)
    Point centre;               // the projected centre in window pixels
    float depth = 0.f;          // along the camera's view
    float fill = 0.f;           // a bar's filled part and the part after it, 0..1
    float extraFill = 0.f;
};

class WorldSchematic {
public:
    // In drawing order: navigation areas, trigger volumes, solid shapes from far to near, bars, points.
    static std::vector<WorldItem> Collect(engine::Engine& engine, const engine::Camera& camera,
                                          const ScreenFit& fit, bool withNavigation);
    static void Draw(Canvas& canvas, const std::vector<WorldItem>& items, std::optional<Point> pointer,
                     float labelScale);
    // The item drawn on top at a window point (navigation areas are never picked), or null.
    static const WorldItem* ItemAt(const std::vector<WorldItem>& items, Point at);
};

// Even-odd test of a window point against a closed polygon.
bool PolygonContains(const std::vector<Point>& polygon, Point at);

} // namespace render
