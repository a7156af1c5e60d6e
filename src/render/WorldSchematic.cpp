#include "render/WorldSchematic.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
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

void AddCollider(const engine::Collider& collider, const Projector& view, const engine::LayerTable& layers,
                 std::vector<WorldItem>& out) {
    const engine::WorldShape shape = collider.Shape();
    WorldItem item;
    item.kind = collider.IsTrigger() ? WorldItem::Kind::Trigger : WorldItem::Kind::Solid;
    item.name = collider.GetGameObject().Name();
    item.colour = collider.IsTrigger() ? palette::Trigger
                                       : LayerColour(layers.NameOf(collider.GetGameObject().Layer()));
    switch (shape.kind) {
    case engine::ShapeKind::Sphere:
        if (!view.Visible(shape.center)) return;
        item.centre = view.ToWindow(shape.center);
        item.outline = CirclePoints(item.centre, view.Radius(shape.center, shape.radius));
        break;
    case engine::ShapeKind::Capsule: {
        // Seen from above: the segment laid down at the centre's height, so a standing capsule is a circle.
        const Vector3 p0(shape.p0.x, shape.center.y, shape.p0.z), p1(shape.p1.x, shape.center.y, shape.p1.z);
        if (!view.Visible(p0) || !view.Visible(p1)) return;
        const Point a = view.ToWindow(p0), b = view.ToWindow(p1);
        item.centre = view.ToWindow(shape.center);
        item.outline =
            Stadium(a, view.Radius(shape.p0, shape.radius), b, view.Radius(shape.p1, shape.radius));
        break;
    }
    case engine::ShapeKind::Box: {
        const Vector3 h = shape.halfExtents;
        const engine::Quaternion& q = shape.rotation;
        item.outline = view.Polygon(
            {shape.center + q * Vector3(h.x, 0.f, h.z), shape.center + q * Vector3(h.x, 0.f, -h.z),
             shape.center + q * Vector3(-h.x, 0.f, -h.z), shape.center + q * Vector3(-h.x, 0.f, h.z)});
        if (item.outline.size() < 3) return;
        item.centre = view.Visible(shape.center) ? view.ToWindow(shape.center) : item.outline.front();
        break;
    }
    }
    item.depth = view.Depth(shape.center);
    out.push_back(std::move(item));
}

bool HasLiveComponent(const engine::GameObject& go) {
    for (const auto& c : go.Components())
        if (!c->IsDestroyed()) return true;
    return false;
}

void AddPoints(const engine::Transform& t, const Projector& view, int uiLayer, std::vector<WorldItem>& out) {
    const engine::GameObject& go = t.GetGameObject();
    if (go.IsDestroyed() || !go.ActiveSelf()) return;
    if (go.GetComponent<engine::WorldBar>() != nullptr) return; // the parts of a bar are the bar
    if (t.ChildCount() > 0) {
        for (const engine::Transform* child : t.Children())
            AddPoints(*child, view, uiLayer, out);
        return;
    }
    if (HasLiveComponent(go) || go.Layer() == uiLayer) return;
    const Vector3 p = t.Position();
    if (!view.Visible(p)) return;
    WorldItem item;
    item.kind = WorldItem::Kind::Point;
    item.name = go.Name();
    item.colour = palette::Point;
    item.centre = view.ToWindow(p);
    item.depth = view.Depth(p);
    out.push_back(std::move(item));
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

std::vector<WorldItem> WorldSchematic::Collect(engine::Engine& engine, const engine::Camera& camera,
                                               const ScreenFit& fit, bool withNavigation) {
    const Projector view(camera, fit);
    engine::World& world = engine.GetWorld();
    std::vector<WorldItem> navigation, triggers, solids, bars, points;
    for (const engine::Collider* collider : world.FindAll<engine::Collider>()) {
        if (!collider->IsLive()) continue;
        AddCollider(*collider, view, engine.Layers(), collider->IsTrigger() ? triggers : solids);
    }
    for (const engine::WorldBar* bar : world.FindAll<engine::WorldBar>())
        if (bar->IsActiveAndEnabled()) AddBar(*bar, view, fit.Scale(), bars);
    const int uiLayer = engine.Layers().IndexOf("UI");
    for (const std::string& name : world.LoadedSceneNames()) {
        const engine::Scene* scene = world.FindScene(name);
        if (scene == nullptr) continue;
        for (const engine::GameObject* root : scene->Roots())
            AddPoints(root->GetTransform(), view, uiLayer, points);
        if (withNavigation) AddNavigation(scene->Navigation(), name, view, navigation);
    }
    MergeCoincidingPoints(points);
    const auto farToNear = [](const WorldItem& a, const WorldItem& b) { return a.depth > b.depth; };
    std::stable_sort(solids.begin(), solids.end(), farToNear);
    std::stable_sort(bars.begin(), bars.end(), farToNear);
    std::vector<WorldItem> out;
    out.reserve(navigation.size() + triggers.size() + solids.size() + bars.size() + points.size());
    // Trigger outlines over the solids: a ground box under the whole walkable area would hide them.
    for (auto* list : {&navigation, &solids, &triggers, &bars, &points})
        for (WorldItem& item : *list)
            out.push_back(std::move(item));
    return out;
}

const WorldItem* WorldSchematic::ItemAt(const std::vector<WorldItem>& items, Point at) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        switch (it->kind) {
        case WorldItem::Kind::Navigation:
            break;
        case WorldItem::Kind::Point:
            if (std::hypot(at.x - it->centre.x, at.y - it->centre.y) <= kPointPickRadius) return &*it;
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
    // The volumes' fills first, so that no volume's fill tints another's outline.
    for (const WorldItem& item : items)
        if (item.kind == WorldItem::Kind::Trigger) canvas.FillPolygon(item.outline, palette::TriggerFill);
    for (const WorldItem& item : items) {
        switch (item.kind) {
        case WorldItem::Kind::Navigation:
            canvas.StrokePolygon(item.outline, item.colour, line);
            break;
        case WorldItem::Kind::Trigger:
            canvas.StrokePolygon(item.outline, item.colour, line);
            break;
        case WorldItem::Kind::Solid:
            canvas.FillPolygon(item.outline, item.colour.WithAlpha(190));
            canvas.StrokePolygon(item.outline, item.colour, std::max(1.f, line * 0.75f));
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
        }
    }
    // Trigger volumes and scene points carry their names; anything else shows its name under the pointer.
    for (const WorldItem& item : items) {
        if (item.kind == WorldItem::Kind::Trigger)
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
