/*
 * Places a UI object in its parent's space, converts points between spaces, and runs its click and
 * touch listeners. ToParent and FromParent handle one level and undo each other for nonzero
 * scales; ToGlobal and ToLocal chain them along the parent links. Visibility has two independent
 * flags, one of them set by controller pages through ApplyPage, and an object is shown only if
 * neither flag hides it or an ancestor.
 */
#include "uikit/GObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tween/Tweens.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"

namespace uikit {

GObject::~GObject() {
    // Derived parts are already destroyed here, and the tweens are killed without asking for
    // completion.
    if (m_Tweened) tween::KillTweensOf(tween::TargetKey::Of(this));
}

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}

// Scales about the pivot, then rotates, then moves. A 100 by 50 object at (10, 20) with pivot 0.5,
// 0.5, scale 2 and no rotation maps local (0, 0) to (-40, -5); with the pivot as anchor, x and y
// place the pivot itself and the result is (-90, -30).
engine::Vector2 GObject::ToParent(const engine::Vector2& local) const {
    const engine::Vector2 pivot(m_PivotX * m_Width, m_PivotY * m_Height);
    const float qx = (local.x - pivot.x) * m_ScaleX;
    const float qy = (local.y - pivot.y) * m_ScaleY;
    const float c = std::cos(m_Rotation * kDegToRad), s = std::sin(m_Rotation * kDegToRad);
    engine::Vector2 out(m_X + qx * c - qy * s, m_Y + qx * s + qy * c);
    if (!m_PivotAsAnchor) out = engine::Vector2(out.x + pivot.x, out.y + pivot.y);
    return out;
}

engine::Vector2 GObject::FromParent(const engine::Vector2& inParent) const {
    const engine::Vector2 pivot(m_PivotX * m_Width, m_PivotY * m_Height);
    float px = inParent.x - m_X, py = inParent.y - m_Y;
    if (!m_PivotAsAnchor) {
        px -= pivot.x;
        py -= pivot.y;
    }
    const float c = std::cos(m_Rotation * kDegToRad), s = std::sin(m_Rotation * kDegToRad);
    // The opposite rotation to ToParent's: at 90 degrees, (0, 10) turns back into (10, 0).
    const float qx = px * c + py * s, qy = -px * s + py * c;
    // A scale of 0 folds the object to a line: every point of that axis maps to its pivot.
    return engine::Vector2((m_ScaleX != 0.f ? qx / m_ScaleX : 0.f) + pivot.x,
                           (m_ScaleY != 0.f ? qy / m_ScaleY : 0.f) + pivot.y);
}

engine::Vector2 GObject::ToGlobal(const engine::Vector2& local) const {
    engine::Vector2 p = local;
    for (const GObject* o = this; o != nullptr; o = o->Parent())
        p = o->ToParent(p);
    return p;
}

engine::Vector2 GObject::ToLocal(const engine::Vector2& global) const {
    std::vector<const GObject*> chain;
    for (const GObject* o = this; o != nullptr; o = o->Parent())
        chain.push_back(o);
    engine::Vector2 p = global;
    // FromParent expects a point in the parent's space, so the walk must run from the root down to
    // this object.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        p = (*it)->FromParent(p);
    return p;
}

engine::Vector2 GObject::ToSpaceOf(const engine::Vector2& local, const GObject* other) const {
    const engine::Vector2 global = ToGlobal(local);
    return other != nullptr ? other->ToLocal(global) : global;
}

// Gives the unscaled, unrotated top left corner with y negated. With the pivot as anchor, x 100,
// width 40 and pivot 0.5 give 80.
engine::Vector2 GObject::DisplayLocalPosition() const {
    float x = m_X, y = m_Y;
    if (m_PivotAsAnchor) {
        x -= m_PivotX * m_Width;
        y -= m_PivotY * m_Height;
    }
    return engine::Vector2(x, -y);
}

// The token is made on first request and expires once the object's own share is released.
std::weak_ptr<const void> GObject::LifeToken() const {
    if (!m_Life) m_Life = std::make_shared<const int>(0);
    return m_Life;
}

std::string GObject::Path() const {
    std::string path = m_Name;
    for (const GComponent* p = m_Parent; p != nullptr; p = p->Parent())
        path = p->Name() + "." + path;
    return path;
}

bool GObject::IsShown() const {
    for (const GObject* o = this; o != nullptr; o = o->Parent())
        if (!o->m_Visible || o->m_GearHidden) return false;
    return true;
}

// Clicks and touches draw ids from one counter. An empty callback still gets an id but is not
// stored, because calling it would throw.
GObject::ListenerId GObject::AddClick(Callback fn) {
    ListenerId id = m_NextListener++;
    if (fn) m_Clicks.push_back(Listener{id, std::move(fn)});
    return id;
}

void GObject::RemoveClick(ListenerId id) {
    m_Clicks.erase(
        std::remove_if(m_Clicks.begin(), m_Clicks.end(), [id](const Listener& l) { return l.id == id; }),
        m_Clicks.end());
}

void GObject::SetClick(Callback fn) {
    m_Clicks.clear();
    AddClick(std::move(fn));
}

void GObject::FireClick() {
    // A listener may add or remove listeners: run over a copy.
    std::vector<Listener> listeners = m_Clicks;
    // A listener removed during this run is still called; one added waits for the next click.
    for (const Listener& l : listeners)
        l.fn();
}

GObject::ListenerId GObject::AddTouchBegin(Callback fn) {
    ListenerId id = m_NextListener++;
    if (fn) m_TouchBegins.push_back(Listener{id, std::move(fn)});
    return id;
}

GObject::ListenerId GObject::AddTouchEnd(Callback fn) {
    ListenerId id = m_NextListener++;
    if (fn) m_TouchEnds.push_back(Listener{id, std::move(fn)});
    return id;
}

void GObject::RemoveTouchBegin(ListenerId id) {
    std::erase_if(m_TouchBegins, [id](const Listener& l) { return l.id == id; });
}

void GObject::RemoveTouchEnd(ListenerId id) {
    std::erase_if(m_TouchEnds, [id](const Listener& l) { return l.id == id; });
}

void GObject::FireTouchBegin() {
    std::vector<Listener> listeners = m_TouchBegins;
    for (const Listener& l : listeners)
        l.fn();
}

void GObject::FireTouchEnd() {
    std::vector<Listener> listeners = m_TouchEnds;
    for (const Listener& l : listeners)
        l.fn();
}

void GObject::ApplyPage(const Controller& controller) {
    if (m_PageRule.controller != controller.Name()) return;
    const int page = controller.SelectedIndex();
    // With visible pages 0 and 2, page 1 hides the object. An empty set leaves the flag as it was.
    if (!m_PageRule.visiblePages.empty()) m_GearHidden = m_PageRule.visiblePages.count(page) == 0;
    for (const auto& [p, xy] : m_PageRule.positions)
        if (p == page) SetXY(xy.first, xy.second);
}

// If the parent held the last share, this object is destroyed before the call returns, so no
// member may be used afterwards.
void GObject::RemoveFromParent() {
    if (m_Parent != nullptr) m_Parent->RemoveChild(this);
}

} // namespace uikit
