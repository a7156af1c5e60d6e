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

namespace uikit {

class GComponent;
class Controller;

enum class ObjectKind { Object, Component, Image, Text, RichText, Input, Button, Loader, Graph, List };

class GObject {
public:
    using Callback = std::function<void()>;
    using ListenerId = int;

    explicit GObject(ObjectKind kind = ObjectKind::Object) : m_Kind(kind) {}
    virtual ~GObject() = default;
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

    float X() const { return m_X; }
    float Y() const { return m_Y; }
    void SetXY(float x, float y) {
        m_X = x;
        m_Y = y;
    }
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
    float Rotation() const { return m_Rotation; }
    void SetRotation(float r) { m_Rotation = r; }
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

    // ---- Clicks ----
    ListenerId AddClick(Callback fn);
    void RemoveClick(ListenerId id);
    // Replaces every listener by this one (an empty function only clears them).
    void SetClick(Callback fn);
    void ClearClick() { m_Clicks.clear(); }
    int ClickListenerCount() const { return static_cast<int>(m_Clicks.size()); }
    // Runs the listeners in the order they were added (what a tap on the object does).
    virtual void FireClick();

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
    float m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0, m_ScaleX = 1, m_ScaleY = 1, m_Rotation = 0,
          m_Alpha = 1;
    bool m_Visible = true, m_GearHidden = false, m_Touchable = true, m_Grayed = false, m_Enabled = true;
    int m_SortingOrder = 0;
    std::any m_Data;
    std::vector<Listener> m_Clicks;
    ListenerId m_NextListener = 1;
    PageRule m_PageRule;
};

} // namespace uikit
