#pragma once
// A node of a UI component tree: its name, place, size, look, visibility and click listeners. A tree is
// built from a package item (see Package) and owned by its root; parents own their children. Keep raw
// pointers only within one call, or hold the root alive.
#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace uikit {

class GComponent;
class Controller;

enum class ObjectKind { Object, Component, Image, Text, RichText, Input, Button, Loader, Graph, List };

class GObject {
public:
    using Callback = std::function<void()>;
    using ListenerId = int;

    explicit GObject(ObjectKind kind = ObjectKind::Object) : m_Kind(kind) {}
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    ObjectKind Kind() const { return m_Kind; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Id() const { return m_Id; }
    void SetId(std::string id) { m_Id = std::move(id); }
    // The URL of the package item it was built from ("ui://Pkg/Item"), empty for plain children.
    const std::string& ResourceUrl() const { return m_ResourceUrl; }
    void SetResourceUrl(std::string url) { m_ResourceUrl = std::move(url); }
    GComponent* Parent() const { return m_Parent; }
    // The dotted path from the root of its tree ("root.window.btnOk").
    std::string Path() const;

    // The position in the parent (y grows downward): the top-left corner, or the pivot when the pivot is
    // the anchor.
    float X() const { return m_X; }
    float Y() const { return m_Y; }
    void SetXY(float x, float y) {
        m_X = x;
        m_Y = y;
    }
    // Depth in front of the parent's plane; only 3D effects and paths use it.
    float Z() const { return m_Z; }
    void SetZ(float z) { m_Z = z; }
    float Width() const { return m_Width; }
    float Height() const { return m_Height; }
    void SetSize(float w, float h) {
        m_Width = w;
        m_Height = h;
    }
    float ScaleX() const { return m_ScaleX; }
    float ScaleY() const { return m_ScaleY; }
    void SetScale(float x, float y) {
        m_ScaleX = x;
        m_ScaleY = y;
    }
    // Degrees, clockwise on the screen.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float r) { m_Rotation = r; }
    // The point, as fractions of the size, that scale and rotation turn around; as anchor, it is also the
    // point the position places.
    float PivotX() const { return m_PivotX; }
    float PivotY() const { return m_PivotY; }
    bool PivotAsAnchor() const { return m_PivotAsAnchor; }
    void SetPivot(float x, float y, bool asAnchor = false) {
        m_PivotX = x;
        m_PivotY = y;
        m_PivotAsAnchor = asAnchor;
    }
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float a) { m_Alpha = a; }
    // The object's own visibility flag.
    bool Visible() const { return m_Visible; }
    void SetVisible(bool v) { m_Visible = v; }
    // Whether a controller's page rules hide it at the moment.
    bool HiddenByGear() const { return m_GearHidden; }
    void SetHiddenByGear(bool hidden) { m_GearHidden = hidden; }
    // Visible, not hidden by a page rule, and so is every parent.
    bool IsShown() const;
    bool Touchable() const { return m_Touchable; }
    void SetTouchable(bool t) { m_Touchable = t; }
    bool Grayed() const { return m_Grayed; }
    void SetGrayed(bool g) { m_Grayed = g; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool e) { m_Enabled = e; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    std::any& Data() { return m_Data; }
    void SetData(std::any data) { m_Data = std::move(data); }

    // ---- Coordinates ----
    // A point of this object's own space (its top-left corner is 0, 0) in its parent's space, and back.
    engine::Vector2 ToParent(const engine::Vector2& local) const;
    engine::Vector2 FromParent(const engine::Vector2& inParent) const;
    // A point of this object's space in the space of the root of its tree (the screen), and back.
    engine::Vector2 ToGlobal(const engine::Vector2& local) const;
    engine::Vector2 ToLocal(const engine::Vector2& global) const;
    // A point of this object's space in the space of another object (null: the screen).
    engine::Vector2 ToSpaceOf(const engine::Vector2& local, const GObject* other) const;
    // Where the object's display sits in its parent's display, in the scene's axes (y grows upward):
    // its top-left corner, with y negated.
    engine::Vector2 DisplayLocalPosition() const;

    // ---- Lifetime ----
    // A token that expires when the object is destroyed, for those that keep the object past one call.
    std::weak_ptr<const void> LifeToken() const;
    // Tweens made on the object by the toolkit's tweens are killed, without callbacks, when it is
    // destroyed; the toolkit marks the objects it tweens.
    void MarkTweened() { m_Tweened = true; }

    // ---- Clicks ----
    ListenerId AddClick(Callback fn);
    void RemoveClick(ListenerId id);
    // Replaces every listener by this one (an empty function only clears them).
    void SetClick(Callback fn);
    void ClearClick() { m_Clicks.clear(); }
    int ClickListenerCount() const { return static_cast<int>(m_Clicks.size()); }
    // Runs the listeners in the order they were added (what a tap on the object does).
    virtual void FireClick();

    // ---- Touches ----
    // Listeners of a finger going down on the object and of it lifting again (before the click).
    ListenerId AddTouchBegin(Callback fn);
    ListenerId AddTouchEnd(Callback fn);
    void RemoveTouchBegin(ListenerId id);
    void RemoveTouchEnd(ListenerId id);
    void ClearTouch() {
        m_TouchBegins.clear();
        m_TouchEnds.clear();
    }
    int TouchListenerCount() const { return static_cast<int>(m_TouchBegins.size() + m_TouchEnds.size()); }
    void FireTouchBegin();
    void FireTouchEnd();

    // ---- Page rules (gears), set by the package builder ----
    struct PageRule {
        std::string controller;
        std::set<int> visiblePages;                                     // empty: no visibility rule
        std::vector<std::pair<int, std::pair<float, float>>> positions; // page -> xy
    };
    void SetPageRule(PageRule rule) { m_PageRule = std::move(rule); }
    const PageRule* Rule() const { return m_PageRule.controller.empty() ? nullptr : &m_PageRule; }
    // Applies the rule for the controller's current page.
    void ApplyPage(const Controller& controller);

    void RemoveFromParent();

    // Casts; null when the object is not of that kind.
    virtual GComponent* AsCom() { return nullptr; }

private:
    friend class GComponent;
    struct Listener {
        ListenerId id;
        Callback fn;
    };
    ObjectKind m_Kind;
    std::string m_Name;
    std::string m_Id;
    std::string m_ResourceUrl;
    GComponent* m_Parent = nullptr;
    float m_X = 0, m_Y = 0, m_Z = 0, m_Width = 0, m_Height = 0, m_ScaleX = 1, m_ScaleY = 1, m_Rotation = 0,
          m_Alpha = 1, m_PivotX = 0, m_PivotY = 0;
    bool m_PivotAsAnchor = false;
    bool m_Tweened = false;
    mutable std::shared_ptr<const int> m_Life;
    bool m_Visible = true, m_GearHidden = false, m_Touchable = true, m_Grayed = false, m_Enabled = true;
    int m_SortingOrder = 0;
    std::any m_Data;
    std::vector<Listener> m_Clicks;
    std::vector<Listener> m_TouchBegins;
    std::vector<Listener> m_TouchEnds;
    ListenerId m_NextListener = 1;
    PageRule m_PageRule;
};

} // namespace uikit
