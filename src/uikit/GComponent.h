#pragma once
// A UI object with children, controllers and transitions. Children keep their order; a lookup by name
// gives the first match, a lookup by dotted path ("window.btnOk") walks one name per component. A
// lookup that misses returns null and reports the full path to the stage (a warning, and a test failure
// under strict lookup); the Find variants miss quietly.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/Controller.h"
#include "uikit/GObject.h"
#include "uikit/ScrollArea.h"
#include "uikit/Transition.h"

namespace uikit {

class GComponent : public GObject {
public:
    GComponent() : GObject(ObjectKind::Component) {}
    explicit GComponent(ObjectKind kind) : GObject(kind) {}
    ~GComponent() override;

    GComponent* AsCom() override { return this; }

    // ---- Children ----
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    GObject* ChildAt(int index) const;
    // Null quietly when out of range.
    GObject* FindChildAt(int index) const {
        return index >= 0 && index < ChildCount() ? m_Children[static_cast<size_t>(index)].get() : nullptr;
    }
    GObject* Child(std::string_view name) const;
    GObject* ChildByPath(std::string_view path) const;
    GObject* FindChild(std::string_view name) const;
    GObject* FindByPath(std::string_view path) const;
    // The child at the path as a component (null, with the miss reported, when it is none).
    GComponent* ComponentByPath(std::string_view path) const;
    int IndexOf(const GObject* child) const;
    void SetIndexOf(GObject* child, int index);
    GObject& Add(std::shared_ptr<GObject> child);
    GObject& Insert(std::shared_ptr<GObject> child, int index);
    // Removes and gives back the child (null when it is not a child).
    std::shared_ptr<GObject> RemoveChild(GObject* child);
    void RemoveAll();

    // ---- Controllers ----
    Controller& AddController(std::string name, std::vector<std::string> pages, int selected = 0);
    Controller* GetController(std::string_view name) const;
    Controller* ControllerAt(int index) const;
    int ControllerCount() const { return static_cast<int>(m_Controllers.size()); }
    // Applies a controller's page to every child whose rule names it.
    void ApplyController(const Controller& controller);

    // ---- Transitions ----
    Transition& AddTransition(std::string name);
    Transition* GetTransition(std::string_view name) const;
    Transition* TransitionAt(int index) const;
    int TransitionCount() const { return static_cast<int>(m_Transitions.size()); }

    // ---- Scrolling ----
    // The component's vertical scroll area, made on first use.
    ScrollArea& Scroll() const;

private:
    std::vector<std::shared_ptr<GObject>> m_Children;
    std::vector<std::unique_ptr<Controller>> m_Controllers;
    std::vector<std::unique_ptr<Transition>> m_Transitions;
    mutable std::unique_ptr<ScrollArea> m_Scroll;
};

} // namespace uikit
