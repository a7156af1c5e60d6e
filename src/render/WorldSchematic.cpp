#include "render/WorldSchematic.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/LineRenderer.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TimelinePlayer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/WorldBar.h"
#include "engine/physics/Collider.h"

namespace render {

namespace {

using engine::Vector3;

constexpr float kPointRadius = 4.f;
constexpr float kPointPickRadius = 7.f;
constexpr float kPointMergeDistance = 1.5f;
// A bar's size on the game's screen (design pixels).
constexpr float kBarWidth = 96.f;
constexpr float kBarHeight = 12.f;
// A bullet reaches at most this far from its centre (metres); a wider shape on the bullet layer is a
// skill's hit area.
constexpr float kBulletReach = 1.f;
// A solid whose top lies this high or lower is the ground the battle stands on.
constexpr float kGroundTop = 0.05f;
constexpr float kGridStep = 4.f;
constexpr std::string_view kPickupLayer = "Pickup";
constexpr float kPickupRadius = 0.35f;
constexpr float kShotRadius = 0.25f;

// Projects world points through the camera into the window, cutting what lies behind the near plane.
class Projector {
public:
    Projector(const engine::Camera& camera, const ScreenFit& fit)
        : m_Camera(camera), m_Fit(fit), m_Position(camera.GetTransform().Position()),
          m_Forward(camera.GetTransform().Rotation() * Vector3(0.f, 0.f, 1.f)),
          m_Right(camera.GetTransform().Rotation() * Vector3(1.f, 0.f, 0.f)),
          m_Near(std::max(camera.Near(), 1e-3f)) {}

    float Depth(const Vector3& p) const { return Vector3::Dot(p - m_Position, m_Forward); }
    bool Visible(const Vector3& p) const { return Depth(p) >= m_Near; }
    Point ToWindow(const Vector3& p) const {
        const Vector3 s = m_Camera.WorldToScreen(p);
        return m_Fit.FromScreen(s.x, s.y);
    }
    // The window radius of a world radius at p.
    float Radius(const Vector3& p, float radius) const {
        const Point a = ToWindow(p), b = ToWindow(p + m_Right * radius);
        return std::hypot(b.x - a.x, b.y - a.y);
    }
    // A segment cut to the near plane, in the window; empty when it lies wholly behind it.
    std::vector<Point> Segment(const Vector3& a, const Vector3& b) const {
        const float da = Depth(a) - m_Near, db = Depth(b) - m_Near;
        if (da < 0.f && db < 0.f) return {};
        const Vector3 from = da >= 0.f ? a : a + (b - a) * (da / (da - db));
        const Vector3 to = db >= 0.f ? b : a + (b - a) * (da / (da - db));
        return {ToWindow(from), ToWindow(to)};
    }
    // A closed polygon, cut to the near plane (Sutherland-Hodgman on one plane), in the window.
    std::vector<Point> Polygon(const std::vector<Vector3>& world) const {
        std::vector<Vector3> kept;
        for (size_t i = 0; i < world.size(); ++i) {
            const Vector3& a = world[i];
            const Vector3& b = world[(i + 1) % world.size()];
            const float da = Depth(a) - m_Near, db = Depth(b) - m_Near;
            if (da >= 0.f) kept.push_back(a);
            if ((da >= 0.f) != (db >= 0.f)) kept.push_back(a + (b - a) * (da / (da - db)));
        }
        std::vector<Point> out;
        out.reserve(kept.size());
        for (const Vector3& p : kept)
            out.push_back(ToWindow(p));
        return out;
    }

private:
    const engine::Camera& m_Camera;
    const ScreenFit& m_Fit;
    Vector3 m_Position, m_Forward, m_Right;
    float m_Near;
};

// A band with round ends around the window segment a-b.
std::vector<Point> Stadium(Point a, float ra, Point b, float rb) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    if (std::hypot(dx, dy) < 1.f) return CirclePoints(a, std::max(ra, rb));
    const float angle = std::atan2(dy, dx);
    constexpr int kHalf = 16;
    std::vector<Point> out;
    for (int i = 0; i <= kHalf; ++i) { // round the far end, from one side to the other
        const float t = angle - 1.5707963f + 3.1415927f * static_cast<float>(i) / kHalf;
        out.push_back({b.x + rb * std::cos(t), b.y + rb * std::sin(t)});
    }
    for (int i = 0; i <= kHalf; ++i) {
        const float t = angle + 1.5707963f + 3.1415927f * static_cast<float>(i) / kHalf;
        out.push_back({a.x + ra * std::cos(t), a.y + ra * std::sin(t)});
    }
    return out;
}

bool IsEnemyLayer(std::string_view layer) {
    return layer == "Enemy" || layer == "Elite" || layer == "Boss";
}

// How far a shape reaches across the ground from its centre, in metres.
float GroundReach(const engine::WorldShape& shape) {
    switch (shape.kind) {
    case engine::ShapeKind::Sphere:
        return shape.radius;
    case engine::ShapeKind::Capsule:
        return shape.radius + 0.5f * std::hypot(shape.p1.x - shape.p0.x, shape.p1.z - shape.p0.z);
    case engine::ShapeKind::Box:
        return std::max(shape.halfExtents.x, shape.halfExtents.z);
    }
    return 0.f;
}

// The height of a shape's top.
float TopOf(const engine::WorldShape& shape) {
    switch (shape.kind) {
    case engine::ShapeKind::Sphere:
        return shape.center.y + shape.radius;
    case engine::ShapeKind::Capsule:
        return std::max(shape.p0.y, shape.p1.y) + shape.radius;
    case engine::ShapeKind::Box: {
        const Vector3& h = shape.halfExtents;
        float top = -1e30f;
        for (float x : {-h.x, h.x})
            for (float y : {-h.y, h.y})
                for (float z : {-h.z, h.z})
                    top = std::max(top, (shape.center + shape.rotation * Vector3(x, y, z)).y);
        return top;
    }
    }
    return shape.center.y;
}

WorldItem::Kind KindOf(std::string_view layer, bool trigger, const engine::WorldShape& shape) {
    if (layer == "Player") return WorldItem::Kind::Hero;
    if (IsEnemyLayer(layer)) return WorldItem::Kind::Enemy;
    if (layer == "Bullet")
        return GroundReach(shape) > kBulletReach ? WorldItem::Kind::Area : WorldItem::Kind::Bullet;
    if (layer == kPickupLayer) return WorldItem::Kind::Pickup;
    if (trigger) return WorldItem::Kind::Volume;
    return TopOf(shape) <= kGroundTop ? WorldItem::Kind::Ground : WorldItem::Kind::Obstacle;
}

Rgba ColourOf(WorldItem::Kind kind, std::string_view layer) {
    switch (kind) {
    case WorldItem::Kind::Ground:
        return palette::Ground;
    case WorldItem::Kind::Obstacle:
        return palette::Obstacle;
    case WorldItem::Kind::Volume:
        return palette::Trigger;
    case WorldItem::Kind::Area:
        return palette::SkillArea;
    case WorldItem::Kind::Pickup:
        return palette::Pickup;
    default:
        return LayerColour(layer);
    }
}

// The grid lines on a ground box's top, every kGridStep metres, so that a moving squad is seen to move.
void AddGroundGrid(const engine::WorldShape& shape, const Projector& view, std::vector<WorldItem>& out) {
    if (shape.kind != engine::ShapeKind::Box) return;
    const Vector3 h = shape.halfExtents;
    const float top = h.y;
    auto line = [&](Vector3 a, Vector3 b) {
        std::vector<Point> cut =
            view.Segment(shape.center + shape.rotation * a, shape.center + shape.rotation * b);
        if (cut.size() != 2) return;
        WorldItem item;
        item.kind = WorldItem::Kind::Grid;
        item.name = "grid";
        item.colour = palette::GroundGrid;
        item.outline = std::move(cut);
        out.push_back(std::move(item));
    };
    for (float x = -h.x + kGridStep; x < h.x - 1e-3f; x += kGridStep)
        line({x, top, -h.z}, {x, top, h.z});
    for (float z = -h.z + kGridStep; z < h.z - 1e-3f; z += kGridStep)
        line({-h.x, top, z}, {h.x, top, z});
}

// A collider as an item of its kind; false when nothing of it is in front of the camera.
bool ColliderItem(const engine::Collider& collider, const Projector& view, const engine::LayerTable& layers,
                  WorldItem& item) {
    const engine::WorldShape shape = collider.Shape();
    const engine::GameObject& go = collider.GetGameObject();
    item.layer = layers.NameOf(go.Layer());
    item.kind = KindOf(item.layer, collider.IsTrigger(), shape);
    item.name = go.Name();
    item.colour = ColourOf(item.kind, item.layer);
    switch (shape.kind) {
    case engine::ShapeKind::Sphere:
        if (!view.Visible(shape.center)) return false;
        item.centre = view.ToWindow(shape.center);
        item.outline = CirclePoints(item.centre, view.Radius(shape.center, shape.radius));
        break;
    case engine::ShapeKind::Capsule: {
        // Seen from above: the segment laid down at the centre's height, so a standing capsule is a circle.
        const Vector3 p0(shape.p0.x, shape.center.y, shape.p0.z), p1(shape.p1.x, shape.center.y, shape.p1.z);
        if (!view.Visible(p0) || !view.Visible(p1)) return false;
        const Point a = view.ToWindow(p0), b = view.ToWindow(p1);
        item.centre = view.ToWindow(shape.center);
        item.outline =
            Stadium(a, view.Radius(shape.p0, shape.radius), b, view.Radius(shape.p1, shape.radius));
        break;
    }
    case engine::ShapeKind::Box: {
        const Vector3 h = shape.halfExtents;
        const engine::Quaternion& q = shape.rotation;
        // The ground is seen by its top face, everything else by its cross-section through the centre.
        const float y = item.kind == WorldItem::Kind::Ground ? h.y : 0.f;
        item.outline = view.Polygon(
            {shape.center + q * Vector3(h.x, y, h.z), shape.center + q * Vector3(h.x, y, -h.z),
             shape.center + q * Vector3(-h.x, y, -h.z), shape.center + q * Vector3(-h.x, y, h.z)});
        if (item.outline.size() < 3) return false;
        item.centre = view.Visible(shape.center) ? view.ToWindow(shape.center) : item.outline.front();
        break;
    }
    }
    item.depth = view.Depth(shape.center);
    // Ordered by how much ground they cover, the largest first.
    if (item.kind == WorldItem::Kind::Ground || item.kind == WorldItem::Kind::Obstacle)
        item.fill = GroundReach(shape);
    return true;
}

// A thing without a collider of its own, as a small diamond on the ground where its topmost object on
// its layer stands: a pickup or an air drop, or a skill's shot that hits by a query rather than by a
// collider (a shotgun's blast).
void AddMarker(const engine::GameObject& go, WorldItem::Kind kind, std::string_view layer, float radius,
               const Projector& view, std::vector<WorldItem>& out) {
    const Vector3 p = go.GetTransform().Position();
    if (!view.Visible(p)) return;
    WorldItem item;
    item.kind = kind;
    item.name = go.Name();
    item.layer = std::string(layer);
    item.colour = ColourOf(kind, layer);
    item.centre = view.ToWindow(p);
    const float r = std::max(3.f, view.Radius(p, radius));
    const Point c = item.centre;
    item.outline = {{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}};
    item.depth = view.Depth(p);
    out.push_back(std::move(item));
}

bool HasLiveCollider(const engine::GameObject& go) {
    for (const engine::Collider* c : go.GetComponents<engine::Collider>())
        if (c->IsLive()) return true;
    return false;
}

bool HasLiveComponent(const engine::GameObject& go) {
    for (const auto& c : go.Components())
        if (!c->IsDestroyed()) return true;
    return false;
}

// The layers whose objects stand for a thing of their own, from their topmost object down.
struct MarkerLayers {
    int ui = -1;
    int pickup = -1;
    int bullet = -1;
};

// Walks a scene's objects: the named points (when wanted), the pickups and the shots without colliders.
void AddPlaces(const engine::Transform& t, const Projector& view, const MarkerLayers& layers, bool points,
               std::vector<WorldItem>& pointsOut, std::vector<WorldItem>& markersOut) {
    const engine::GameObject& go = t.GetGameObject();
    if (go.IsDestroyed() || !go.ActiveSelf()) return;
    if (layers.pickup >= 0 && go.Layer() == layers.pickup)
        return AddMarker(go, WorldItem::Kind::Pickup, kPickupLayer, kPickupRadius, view, markersOut);
    // A shot with a collider is drawn by it.
    if (layers.bullet >= 0 && go.Layer() == layers.bullet) {
        if (!HasLiveCollider(go))
            AddMarker(go, WorldItem::Kind::Bullet, "Bullet", kShotRadius, view, markersOut);
        return;
    }
    if (go.GetComponent<engine::WorldBar>() != nullptr) return; // the parts of a bar are the bar
    if (t.ChildCount() > 0) {
        for (const engine::Transform* child : t.Children())
            AddPlaces(*child, view, layers, points, pointsOut, markersOut);
        return;
    }
    if (!points || HasLiveComponent(go) || go.Layer() == layers.ui) return;
    const Vector3 p = t.Position();
    if (!view.Visible(p)) return;
    WorldItem item;
    item.kind = WorldItem::Kind::Point;
    item.name = go.Name();
    item.colour = palette::Point;
    item.centre = view.ToWindow(p);
    item.depth = view.Depth(p);
    pointsOut.push_back(std::move(item));
}

// Points that fall on the same spot of the window (empty groups made in one place) share one marker,
// named for the first with the count of the others.
void MergeCoincidingPoints(std::vector<WorldItem>& points) {
    std::vector<WorldItem> kept;
    std::vector<int> others;
    for (WorldItem& point : points) {
        auto same = std::find_if(kept.begin(), kept.end(), [&](const WorldItem& k) {
            return std::hypot(k.centre.x - point.centre.x, k.centre.y - point.centre.y) < kPointMergeDistance;
        });
        if (same != kept.end()) {
            ++others[static_cast<size_t>(same - kept.begin())];
            continue;
        }
        kept.push_back(std::move(point));
        others.push_back(0);
    }
    for (size_t i = 0; i < kept.size(); ++i)
        if (others[i] > 0) kept[i].name += " (+" + std::to_string(others[i]) + ")";
    points = std::move(kept);
}

// The "areas" of a scene's navigation block; members that are not as expected are passed over (the
// navigation itself reports a broken block when it reads it).
void AddNavigation(const nlohmann::json& block, const std::string& scene, const Projector& view,
                   std::vector<WorldItem>& out) {
    if (!block.is_object()) return;
    auto areas = block.find("areas");
    if (areas == block.end() || !areas->is_array()) return;
    for (const nlohmann::json& area : *areas) {
        if (!area.is_object()) continue;
        const float y = area.value("y", 0.f);
        auto polygon = area.find("polygon");
        if (polygon == area.end() || !polygon->is_array()) continue;
        std::vector<Vector3> corners;
        for (const nlohmann::json& c : *polygon)
            if (c.is_array() && c.size() == 2 && c[0].is_number() && c[1].is_number())
                corners.emplace_back(c[0].get<float>(), y, c[1].get<float>());
        if (corners.size() < 3) continue;
        WorldItem item;
        item.kind = WorldItem::Kind::Navigation;
        item.name = scene + " navigation area " + std::to_string(area.value("area", 0));
        item.colour = palette::Navigation;
        item.outline = view.Polygon(corners);
        if (item.outline.size() >= 3) out.push_back(std::move(item));
    }
}

// A bar at its anchor, named for the object it stands over.
void AddBar(const engine::WorldBar& bar, const Projector& view, float scale, std::vector<WorldItem>& out) {
    const Vector3 at = bar.BarAnchor();
    if (!view.Visible(at)) return;
    WorldItem item;
    item.kind = WorldItem::Kind::Bar;
    const engine::Transform* owner = bar.GetTransform().Parent();
    item.name = (owner != nullptr ? owner->GetGameObject() : bar.GetGameObject()).Name();
    item.colour = palette::BarHealth;
    item.centre = view.ToWindow(at);
    item.depth = view.Depth(at);
    item.fill = std::clamp(bar.BarFill(), 0.f, 1.f);
    item.extraFill = std::clamp(bar.BarExtraFill(), 0.f, 1.f - item.fill);
    const float w = kBarWidth * scale * 0.5f, h = std::max(2.f, kBarHeight * scale * 0.5f);
    const Point c = item.centre;
    item.outline = {{c.x - w, c.y - h}, {c.x + w, c.y - h}, {c.x + w, c.y + h}, {c.x - w, c.y + h}};
    out.push_back(std::move(item));
}

// A line renderer's points as polylines in the window, each part in front of the near plane one item,
// named for the line's object; the width is the line's mean width seen at its first point.
void AddLine(const engine::LineRenderer& line, const Projector& view, std::vector<WorldItem>& out) {
    const std::vector<Vector3>& points = line.Points();
    if (points.size() < 2) return;
    const float width =
        std::max(2.f, view.Radius(points.front(), (line.startWidth + line.endWidth) * 0.25f) * 2.f);
    WorldItem part;
    const auto flush = [&] {
        if (part.outline.size() >= 2) {
            part.kind = WorldItem::Kind::Line;
            part.name = line.GetGameObject().Name();
            part.colour = palette::Line;
            part.width = width;
            part.centre = part.outline[part.outline.size() / 2];
            part.depth = view.Depth(points.front());
            out.push_back(std::move(part));
        }
        part = WorldItem{};
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const std::vector<Point> segment = view.Segment(points[i], points[i + 1]);
        if (segment.empty()) {
            flush();
            continue;
        }
        const bool joins = !part.outline.empty() && view.Visible(points[i]);
        if (!joins) {
            flush();
            part.outline.push_back(segment[0]);
        }
        part.outline.push_back(segment[1]);
        if (!view.Visible(points[i + 1])) flush();
    }
    flush();
}

// The convex hull of window points, counter-clockwise from the lowest-leftmost (monotone chain).
std::vector<Point> Hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (points.size() < 3) return points;
    const auto turn = [](const Point& o, const Point& a, const Point& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Point> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.f)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.f)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// A skinned mesh a timeline shows, as the outline of its world bounds (the box around its vertices
// placed by its object); left out when its mesh is empty or any corner lies behind the near plane.
void AddModel(const engine::SkinnedMeshRenderer& model, const Projector& view,
              const engine::LayerTable& layers, std::vector<WorldItem>& out) {
    if (!model.sharedMesh || model.sharedMesh->Vertices().empty()) return;
    const engine::Transform& at = model.GetTransform();
    Vector3 low = at.TransformPoint(model.sharedMesh->Vertices().front()), high = low;
    for (const Vector3& v : model.sharedMesh->Vertices()) {
        const Vector3 p = at.TransformPoint(v);
        low = Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    std::vector<Point> corners;
    for (float x : {low.x, high.x})
        for (float y : {low.y, high.y})
            for (float z : {low.z, high.z}) {
                if (!view.Visible({x, y, z})) return;
                corners.push_back(view.ToWindow({x, y, z}));
            }
    const Vector3 centre = (low + high) * 0.5f;
    WorldItem item;
    item.kind = WorldItem::Kind::Model;
    item.name = model.GetGameObject().Name();
    item.layer = layers.NameOf(model.GetGameObject().Layer());
    item.colour = palette::Model;
    item.outline = Hull(std::move(corners));
    item.centre = view.ToWindow(centre);
    item.depth = view.Depth(centre);
    out.push_back(std::move(item));
}

float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    const float t = length > 0.f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.f, 1.f) : 0.f;
    return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

int LabelSize(float labelScale, int base) {
    return std::max(9, static_cast<int>(std::lround(static_cast<float>(base) * labelScale)));
}

} // namespace

bool PolygonContains(const std::vector<Point>& polygon, Point at) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::string_view KindName(WorldItem::Kind kind) {
    switch (kind) {
    case WorldItem::Kind::Navigation:
        return "navigation";
    case WorldItem::Kind::Ground:
        return "ground";
    case WorldItem::Kind::Grid:
        return "grid";
    case WorldItem::Kind::Obstacle:
        return "obstacle";
    case WorldItem::Kind::Volume:
        return "volume";
    case WorldItem::Kind::Hero:
        return "hero";
    case WorldItem::Kind::Enemy:
        return "enemy";
    case WorldItem::Kind::Bullet:
        return "bullet";
    case WorldItem::Kind::Area:
        return "skill area";
    case WorldItem::Kind::Pickup:
        return "pickup";
    case WorldItem::Kind::Bar:
        return "bar";
    case WorldItem::Kind::Point:
        return "point";
    case WorldItem::Kind::Line:
        return "line";
    case WorldItem::Kind::Model:
        return "model";
    }
    return "";
}

std::vector<WorldItem> WorldSchematic::Collect(engine::Engine& engine, const engine::Camera& camera,
                                               const ScreenFit& fit, bool withNavigation) {
    const Projector view(camera, fit);
    engine::World& world = engine.GetWorld();
    std::vector<WorldItem> navigation, ground, volumes, fighters, bars, points;
    for (const engine::Collider* collider : world.FindAll<engine::Collider>()) {
        if (!collider->IsLive()) continue;
        WorldItem item;
        if (!ColliderItem(*collider, view, engine.Layers(), item)) continue;
        switch (item.kind) {
        case WorldItem::Kind::Ground:
        case WorldItem::Kind::Obstacle:
            if (item.kind == WorldItem::Kind::Ground) AddGroundGrid(collider->Shape(), view, ground);
            ground.push_back(std::move(item));
            break;
        case WorldItem::Kind::Volume:
            if (withNavigation) volumes.push_back(std::move(item));
            break;
        default:
            fighters.push_back(std::move(item));
            break;
        }
    }
    std::vector<WorldItem> polylines;
    for (const engine::LineRenderer* line : world.FindAll<engine::LineRenderer>())
        if (line->Enabled() && !line->IsDestroyed()) AddLine(*line, view, polylines);
    for (const engine::TimelinePlayer* timeline : world.FindAll<engine::TimelinePlayer>()) {
        if (!timeline->IsPlaying() || !timeline->IsActiveAndEnabled()) continue;
        for (const engine::SkinnedMeshRenderer* model :
             timeline->GetGameObject().FindAllInChildren<engine::SkinnedMeshRenderer>())
            if (model->Enabled() && !model->IsDestroyed()) AddModel(*model, view, engine.Layers(), fighters);
    }
    for (const engine::WorldBar* bar : world.FindAll<engine::WorldBar>())
        if (bar->IsActiveAndEnabled()) AddBar(*bar, view, fit.Scale(), bars);
    MarkerLayers layers;
    layers.ui = engine.Layers().IndexOf("UI");
    layers.pickup = engine.Layers().IndexOf(kPickupLayer);
    layers.bullet = engine.Layers().IndexOf("Bullet");
    for (const std::string& name : world.LoadedSceneNames()) {
        const engine::Scene* scene = world.FindScene(name);
        if (scene == nullptr) continue;
        for (const engine::GameObject* root : scene->Roots())
            AddPlaces(root->GetTransform(), view, layers, withNavigation, points, fighters);
        if (withNavigation) AddNavigation(scene->Navigation(), name, view, navigation);
    }
    MergeCoincidingPoints(points);
    // The ground's grid lines come right after the box they lie on, which is drawn before anything
    // smaller; a stable sort keeps each box's lines behind it.
    std::vector<WorldItem> boxes, lines;
    for (WorldItem& item : ground)
        (item.kind == WorldItem::Kind::Grid ? lines : boxes).push_back(std::move(item));
    std::stable_sort(boxes.begin(), boxes.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.kind != b.kind ? a.kind == WorldItem::Kind::Ground : a.fill > b.fill;
    });
    const auto farToNear = [](const WorldItem& a, const WorldItem& b) { return a.depth > b.depth; };
    std::stable_sort(fighters.begin(), fighters.end(), farToNear);
    std::stable_sort(bars.begin(), bars.end(), farToNear);
    std::vector<WorldItem> out;
    out.reserve(navigation.size() + boxes.size() + lines.size() + volumes.size() + fighters.size() +
                bars.size() + points.size() + polylines.size());
    // The grid lies on the ground boxes, the obstacles stand on both.
    size_t grounds = 0;
    while (grounds < boxes.size() && boxes[grounds].kind == WorldItem::Kind::Ground)
        ++grounds;
    for (size_t i = 0; i < grounds; ++i)
        out.push_back(std::move(boxes[i]));
    for (WorldItem& item : lines)
        out.push_back(std::move(item));
    for (size_t i = grounds; i < boxes.size(); ++i)
        out.push_back(std::move(boxes[i]));
    // The navigation areas lie on the ground, the volumes' outlines over the obstacles.
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(grounds + lines.size()),
               std::make_move_iterator(navigation.begin()), std::make_move_iterator(navigation.end()));
    for (auto* list : {&volumes, &polylines, &fighters, &bars, &points})
        for (WorldItem& item : *list)
            out.push_back(std::move(item));
    return out;
}

const WorldItem* WorldSchematic::ItemAt(const std::vector<WorldItem>& items, Point at) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        switch (it->kind) {
        case WorldItem::Kind::Navigation:
        case WorldItem::Kind::Ground:
        case WorldItem::Kind::Grid:
            break;
        case WorldItem::Kind::Point:
            if (std::hypot(at.x - it->centre.x, at.y - it->centre.y) <= kPointPickRadius) return &*it;
            break;
        case WorldItem::Kind::Line:
            for (size_t i = 0; i + 1 < it->outline.size(); ++i)
                if (DistanceToSegment(at, it->outline[i], it->outline[i + 1]) <= it->width * 0.5f + 2.f)
                    return &*it;
            break;
        default:
            if (PolygonContains(it->outline, at)) return &*it;
            break;
        }
    }
    return nullptr;
}

void WorldSchematic::Draw(Canvas& canvas, const std::vector<WorldItem>& items, std::optional<Point> pointer,
                          float labelScale) {
    const float line = std::max(1.5f, 3.f * labelScale);
    for (const WorldItem& item : items) {
        switch (item.kind) {
        case WorldItem::Kind::Navigation:
            canvas.StrokePolygon(item.outline, item.colour, line);
            break;
        case WorldItem::Kind::Grid:
            canvas.Line(item.outline[0], item.outline[1], item.colour, std::max(1.f, line * 0.5f));
            break;
        case WorldItem::Kind::Ground:
            canvas.FillPolygon(item.outline, item.colour);
            canvas.StrokePolygon(item.outline, palette::GroundEdge, line);
            break;
        case WorldItem::Kind::Volume:
            canvas.FillPolygon(item.outline, palette::TriggerFill);
            canvas.StrokePolygon(item.outline, item.colour, line);
            break;
        case WorldItem::Kind::Area:
            canvas.FillPolygon(item.outline, item.colour.WithAlpha(60));
            canvas.StrokePolygon(item.outline, item.colour, std::max(1.f, line * 0.5f));
            break;
        case WorldItem::Kind::Obstacle:
            canvas.FillPolygon(item.outline, item.colour);
            canvas.StrokePolygon(item.outline, palette::FighterEdge, std::max(1.f, line * 0.5f));
            break;
        case WorldItem::Kind::Hero:
        case WorldItem::Kind::Enemy:
        case WorldItem::Kind::Bullet:
        case WorldItem::Kind::Pickup:
        case WorldItem::Kind::Model:
            // Opaque, with a dark rim, so that fighters in a crowd stay apart.
            canvas.FillPolygon(item.outline, item.colour.WithAlpha(255));
            canvas.StrokePolygon(item.outline, palette::FighterEdge, std::max(1.f, line * 0.5f));
            break;
        case WorldItem::Kind::Bar: {
            // The strip on its plate: the fill from the left, the extra part right after it.
            const Point& topLeft = item.outline[0];
            const float w = item.outline[1].x - topLeft.x, h = item.outline[3].y - topLeft.y;
            canvas.FillRect(topLeft.x - 1.f, topLeft.y - 1.f, w + 2.f, h + 2.f, palette::BarPlate);
            canvas.FillRect(topLeft.x, topLeft.y, w * item.fill, h, item.colour);
            canvas.FillRect(topLeft.x + w * item.fill, topLeft.y, w * item.extraFill, h, palette::BarShield);
            break;
        }
        case WorldItem::Kind::Point:
            canvas.FillCircle(item.centre, kPointRadius + 1.f, palette::Background);
            canvas.FillCircle(item.centre, kPointRadius, item.colour);
            break;
        case WorldItem::Kind::Line:
            // Round joints, so that the parts of a bent line meet.
            for (size_t i = 0; i + 1 < item.outline.size(); ++i)
                canvas.Line(item.outline[i], item.outline[i + 1], item.colour, item.width);
            for (const Point& p : item.outline)
                canvas.FillCircle(p, item.width * 0.5f, item.colour);
            break;
        }
    }
    // Trigger volumes and scene points carry their names; anything else shows its name under the pointer.
    for (const WorldItem& item : items) {
        if (item.kind == WorldItem::Kind::Volume)
            canvas.Label(item.name, item.centre, LabelSize(labelScale, 24), item.colour);
        if (item.kind == WorldItem::Kind::Point) {
            const TextPainter::Size size = canvas.Text().Measure(item.name, LabelSize(labelScale, 21));
            canvas.DrawText(item.name, item.centre.x - static_cast<float>(size.w) * 0.5f,
                            item.centre.y + kPointRadius + 2.f, LabelSize(labelScale, 21),
                            palette::PointName);
        }
    }
    if (pointer) {
        if (const WorldItem* hovered = ItemAt(items, *pointer))
            canvas.Label(hovered->name, {pointer->x, pointer->y - 18.f * std::max(0.5f, labelScale * 2.f)},
                         LabelSize(labelScale, 26), palette::Label);
    }
}

} // namespace render
