#pragma once
// What the main camera sees, drawn as a schematic in window pixels. Every live collider is a shape, as
// seen from above: a circle for a sphere, and for a capsule too when it stands (a lying one is a band
// with round ends), and for a box its cross-section through the centre, parallel to the box's own
// ground. What a shape stands for comes from its object's layer:
// - the battle ground (a solid whose top lies at the ground's height or below) and the obstacles on it
//   (any other solid off the fighters' layers), drawn first, the largest first, so that nothing of the
//   battle hides under them;
// - the fighters above them, far to near: heroes ("Player"), enemies ("Enemy", "Elite", "Boss", each its
//   own colour), bullets and the skills' hit areas ("Bullet"; an area is a shape wider than a bullet
//   and is only tinted; a shot without a collider, such as a shotgun's blast that hits by a query, is
//   a small diamond where it stands), and the pickups and air drops ("Pickup"; they have no collider
//   and show as small diamonds where their objects stand);
// - the line renderers (a stage path on a map, a laser) as polylines of their world points, as wide as
//   their widths at the points, over the ground and under the fighters;
// - the models a playing timeline shows (a skinned mesh below the timeline's object, such as the boss
//   of a boss entry, which has no collider of its own), each as the outline of its world bounds,
//   among the fighters;
// - the bars that stand over objects (health with its shield, durability) as filled strips at their
//   anchors.
// Only when asked for (the navigation view): the navigation areas' outlines, the trigger volumes off the
// fighters' layers as named outlines, and the named scene points (objects of a loaded scene that are
// only a place: no component and no child) as small markers (points on the same spot of the window
// share one, named for the first and "(+n)" for the n others; the parts of a bar are not points).
// Any item's name shows when the pointer is over it. Parts behind the camera's near plane are cut off.
#include <optional>
#include <string>
#include <string_view>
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
    enum class Kind {
        Navigation,
        Ground,
        Grid,
        Obstacle,
        Volume,
        Hero,
        Enemy,
        Bullet,
        Area,
        Pickup,
        Bar,
        Point,
        Line,
        Model
    };
    Kind kind = Kind::Obstacle;
    std::string name;
    std::string layer; // the object's layer name ("Elite"); empty for navigation areas
    Rgba colour;
    std::vector<Point> outline; // a closed polygon in window pixels (a grid line's two ends, a line's points
                                // in order; empty for a point)
    Point centre;               // the projected centre in window pixels
    float depth = 0.f;          // along the camera's view
    float fill = 0.f;           // a bar's filled part and the part after it, 0..1
    float extraFill = 0.f;
    float width = 0.f; // a line's width in window pixels
};

// The name a draw list gives a kind ("hero", "volume", ...).
std::string_view KindName(WorldItem::Kind kind);

class WorldSchematic {
public:
    // In drawing order: the ground with its grid lines, navigation areas, the obstacles, trigger volumes,
    // the lines, the fighters from far to near, bars, points. A line cut by the near plane is one item per
    // part in front of it. withNavigation adds the navigation areas, volumes and
    // points.
    static std::vector<WorldItem> Collect(engine::Engine& engine, const engine::Camera& camera,
                                          const ScreenFit& fit, bool withNavigation);
    static void Draw(Canvas& canvas, const std::vector<WorldItem>& items, std::optional<Point> pointer,
                     float labelScale);
    // The item drawn on top at a window point (navigation areas, the ground and its grid are never picked),
    // or null.
    static const WorldItem* ItemAt(const std::vector<WorldItem>& items, Point at);
};

// Even-odd test of a window point against a closed polygon.
bool PolygonContains(const std::vector<Point>& polygon, Point at);

} // namespace render
