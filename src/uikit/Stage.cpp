/*
 * Keeps one stage per engine and routes input to the panels registered with it, either by screen
 * point or by a textual path. Both routes walk the panels in the order given by
 * PanelsTopmostFirst, so sorting order and registration order decide who answers first. Point
 * input goes through the recursive hit tests, path input through Resolve, which can log, record
 * and throw on a miss. A press is remembered by its path until the matching release, together with
 * a token telling whether the object still lives.
 */
#include "uikit/Stage.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/core/Log.h"
#include "uikit/GComponent.h"
#include "uikit/UIPanel.h"

namespace uikit {
namespace {

// Holds weak references, so an entry here doesn't keep a stage alive; ForEngine replaces an entry
// whose stage has expired.
std::map<const engine::Engine*, std::weak_ptr<Stage>>& StagesByEngine() {
    static std::map<const engine::Engine*, std::weak_ptr<Stage>> stages;
    return stages;
}

// The deepest shown, touchable object of the tree under the point (ox, oy: the tree's origin). A plain
// component draws nothing of its own: where none of its children is, it takes the touch only when it
// listens for clicks itself, so a full-screen overlay (tips, flying rewards) lets taps through to what
// lies under it.
GObject* HitTest(GObject& obj, float ox, float oy, float x, float y) {
    // Returning here cuts off the whole subtree: children of a hidden or untouchable object are
    // not tested.
    if (!obj.Visible() || obj.HiddenByGear() || !obj.Touchable()) return nullptr;
    const float left = ox + obj.X(), top = oy + obj.Y();
    if (GComponent* com = obj.AsCom()) {
        // Children are tried before the object's own bounds are checked, so a child reaching
        // outside its parent can still be hit. The last child comes first because it lies on top.
        for (int i = com->ChildCount() - 1; i >= 0; --i)
            if (GObject* hit = HitTest(*com->FindChildAt(i), left, top, x, y)) return hit;
    }
    const bool blank = (obj.Kind() == ObjectKind::Component || obj.Kind() == ObjectKind::Object) &&
                       obj.ClickListenerCount() == 0;
    // The right and bottom edges are exclusive: with left 10 and width 20, x = 10 hits and x = 30
    // does not, so adjoining objects don't both claim the shared edge.
    const bool inside = x >= left && y >= top && x < left + obj.Width() && y < top + obj.Height();
    return inside && !blank ? &obj : nullptr;
}

// Every shown, touchable object of the tree under the point, topmost first (later children over earlier
// ones, children over their parent).
void HitTestAll(GObject& obj, float ox, float oy, float x, float y, std::vector<GObject*>& hits) {
    if (!obj.Visible() || obj.HiddenByGear() || !obj.Touchable()) return;
    const float left = ox + obj.X(), top = oy + obj.Y();
    if (GComponent* com = obj.AsCom()) {
        for (int i = com->ChildCount() - 1; i >= 0; --i)
            HitTestAll(*com->FindChildAt(i), left, top, x, y, hits);
    }
    // Unlike HitTest, this also reports plain components that have no click listener.
    if (x >= left && y >= top && x < left + obj.Width() && y < top + obj.Height()) hits.push_back(&obj);
}

} // namespace

void ContentScaler::Apply(float screenWidth, float screenHeight) {
    // Counted before the size check, so a call with an unusable size still counts while the scale
    // keeps its previous value.
    ++m_Applied;
    if (screenWidth <= 0 || screenHeight <= 0 || m_DesignWidth <= 0 || m_DesignHeight <= 0) return;
    float sx = screenWidth / m_DesignWidth, sy = screenHeight / m_DesignHeight;
    switch (m_Mode) {
    case ScreenMatchMode::MatchWidth:
        m_Scale = sx;
        break;
    case ScreenMatchMode::MatchHeight:
        m_Scale = sy;
        break;
    default:
        // The smaller ratio keeps the whole design on screen: a 1000x500 design on a 2000x750
        // screen gives 2 and 1.5, so the scale is 1.5.
        m_Scale = std::min(sx, sy);
        break;
    }
}

std::shared_ptr<Stage> Stage::ForEngine(engine::Engine& engine) {
    auto& stages = StagesByEngine();
    auto it = stages.find(&engine);
    if (it != stages.end()) {
        if (auto stage = it->second.lock()) return stage;
    }
    auto stage = std::make_shared<Stage>();
    stages[&engine] = stage;
    // The frame driver keeps the stage alive (the render phase is where a renderer would read it).
    engine.Frames().AddPhaseHandler(engine::Phase::Render, "uikit.Stage", [stage] {});
    return stage;
}

Stage* Stage::Current() {
    engine::Engine* engine = engine::Engine::Current();
    // The returned shared pointer is dropped at once; the raw pointer stays valid through the copy
    // held by the phase handler added in ForEngine.
    return engine != nullptr ? ForEngine(*engine).get() : nullptr;
}

void Stage::AddPanel(UIPanel& panel) {
    // Adding a panel again changes nothing, and it keeps its original place among panels of equal
    // sorting order.
    if (std::find(m_Panels.begin(), m_Panels.end(), &panel) == m_Panels.end()) m_Panels.push_back(&panel);
}

void Stage::RemovePanel(UIPanel& panel) {
    m_Panels.erase(std::remove(m_Panels.begin(), m_Panels.end(), &panel), m_Panels.end());
}

std::vector<UIPanel*> Stage::PanelsTopmostFirst() const {
    std::vector<UIPanel*> out;
    for (UIPanel* p : m_Panels)
        if (!p->IsDestroyed() && p->GetGameObject().ActiveInTree()) out.push_back(p);
    std::reverse(out.begin(), out.end()); // newest first among equals
    // The sort has to be stable to preserve the reversed order: A, B, C added with orders 0, 1, 0
    // become C, B, A and then B, C, A.
    std::stable_sort(out.begin(), out.end(), [](const UIPanel* a, const UIPanel* b) {
        return a->SortingOrder() > b->SortingOrder();
    });
    return out;
}

void Stage::ReportMissingLookup(const std::string& fullPath) {
    engine::Logger::Write(engine::LogLevel::Warning, "UI lookup missed: " + fullPath);
    Stage* stage = Current();
    if (stage == nullptr) return;
    stage->m_Misses.push_back(fullPath);
    // In strict mode the miss is logged and recorded before the throw, and the exception passes
    // through Resolve to callers such as Click and Press.
    if (stage->m_Strict) throw LookupError("UI lookup missed: " + fullPath);
}

GObject* Stage::Resolve(std::string_view path, bool loud) const {
    std::string_view p = path;
    if (p.rfind("ui:", 0) == 0) p.remove_prefix(3);
    if (p.rfind("//", 0) == 0) p.remove_prefix(2);
    size_t dot = p.find('.');
    std::string_view head = p.substr(0, dot);
    std::string_view rest = dot == std::string_view::npos ? std::string_view{} : p.substr(dot + 1);
    std::string_view pkg, com = head;
    if (size_t slash = head.find('/'); slash != std::string_view::npos) {
        pkg = head.substr(0, slash);
        com = head.substr(slash + 1);
    }
    for (UIPanel* panel : PanelsTopmostFirst()) {
        if (panel->ComponentName() != com || (!pkg.empty() && panel->PackageName() != pkg)) continue;
        GComponent* root = panel->Root();
        if (root == nullptr || !root->IsShown()) continue;
        if (rest.empty()) return root;
        // The first shown panel that matches decides the result; a child missing there is not
        // looked for in lower panels.
        return loud ? root->ChildByPath(rest) : root->FindByPath(rest);
    }
    if (loud) ReportMissingLookup(std::string(path) + " (no shown panel)");
    return nullptr;
}

GObject* Stage::TapTarget(float x, float y) const {
    for (UIPanel* panel : PanelsTopmostFirst()) {
        GComponent* root = panel->Root();
        if (root == nullptr) continue;
        GObject* hit = HitTest(*root, 0, 0, x, y);
        // Climbs from the hit object to the nearest enabled ancestor with a click listener, so
        // tapping a label inside a button reaches the button. A disabled listener is passed over
        // and the climb goes on.
        for (GObject* at = hit; at != nullptr; at = at->Parent())
            if (at->ClickListenerCount() > 0 && at->Enabled()) return at;
        if (hit != nullptr) return nullptr; // the panel caught the tap
    }
    return nullptr;
}

bool Stage::Tap(float x, float y) {
    GObject* target = TapTarget(x, y);
    if (target == nullptr) return false;
    // Fires the click alone, whereas Click also sends touch begin and touch end.
    target->FireClick();
    return true;
}

std::vector<GObject*> Stage::HitAll(float x, float y) const {
    std::vector<GObject*> hits;
    for (UIPanel* panel : PanelsTopmostFirst())
        if (GComponent* root = panel->Root()) HitTestAll(*root, 0, 0, x, y, hits);
    return hits;
}

GObject* Stage::Probe(std::string_view path) const {
    return Resolve(path, false);
}

bool Stage::CanClick(std::string_view path) const {
    // Resolves quietly, so polling for an object that isn't there yet neither logs a miss nor
    // throws in strict mode.
    GObject* target = Resolve(path, false);
    return target != nullptr && target->IsShown() && target->Touchable() && target->Enabled();
}

bool Stage::Click(std::string_view path) {
    GObject* target = Resolve(path, true);
    if (target == nullptr) return false;
    if (!target->IsShown() || !target->Touchable() || !target->Enabled()) {
        engine::Logger::Write(engine::LogLevel::Warning,
                              "UI click ignored, not shown or not touchable: " + std::string(path));
        return false;
    }
    target->FireTouchBegin();
    target->FireTouchEnd();
    target->FireClick();
    return true;
}

bool Stage::Press(std::string_view path) {
    GObject* target = Resolve(path, true);
    if (target == nullptr) return false;
    if (!target->IsShown() || !target->Touchable() || !target->Enabled()) {
        engine::Logger::Write(engine::LogLevel::Warning,
                              "UI press ignored, not shown or not touchable: " + std::string(path));
        return false;
    }
    // Pressing the same path again replaces the earlier entry, leaving at most one per path for
    // Release to find.
    std::erase_if(m_Pressed, [path](const Pressed& p) { return p.path == path; });
    m_Pressed.push_back(Pressed{std::string(path), target, target->LifeToken()});
    target->FireTouchBegin();
    return true;
}

bool Stage::Release(std::string_view path) {
    auto it =
        std::find_if(m_Pressed.begin(), m_Pressed.end(), [path](const Pressed& p) { return p.path == path; });
    if (it == m_Pressed.end()) {
        engine::Logger::Write(engine::LogLevel::Warning, "UI release without a press: " + std::string(path));
        return false;
    }
    // Copied and erased before any handler runs, because a handler may press or release in turn
    // and change m_Pressed.
    Pressed pressed = *it;
    m_Pressed.erase(it);
    if (pressed.life.expired()) return false;
    pressed.object->FireTouchEnd();
    // Checked again because a touch end handler can destroy the object; the click is then skipped
    // and the result is false.
    if (pressed.life.expired()) return false;
    pressed.object->FireClick();
    return true;
}

} // namespace uikit
