/*
 * Owns the child list, controllers and transitions of a UI object and resolves lookups among them.
 * Children are shared and point back to their parent with a raw pointer, so each path that takes a
 * child out of the list also clears that pointer. The reporting lookups are built on the quiet
 * ones where both exist, and add the full path to the miss. Controller pages reach the children
 * through ApplyController.
 */
#include "uikit/GComponent.h"

#include <algorithm>

#include "uikit/Stage.h"

namespace uikit {

GComponent::~GComponent() {
    // Transitions stop before the children they move go away.
    for (auto& t : m_Transitions)
        t->Stop(false, false);
    // A child held elsewhere can outlive this component, and its raw parent pointer would then
    // dangle.
    for (auto& c : m_Children)
        c->m_Parent = nullptr;
}

ScrollArea& GComponent::Scroll() const {
    if (!m_Scroll) m_Scroll = std::make_unique<ScrollArea>(*this);
    return *m_Scroll;
}

GObject* GComponent::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Stage::ReportMissingLookup(Path() + "[" + std::to_string(index) + "]");
        return nullptr;
    }
    return m_Children[static_cast<size_t>(index)].get();
}

GObject* GComponent::FindChild(std::string_view name) const {
    for (const auto& c : m_Children)
        if (c->Name() == name) return c.get();
    return nullptr;
}

GObject* GComponent::Child(std::string_view name) const {
    GObject* found = FindChild(name);
    if (found == nullptr) Stage::ReportMissingLookup(Path() + "." + std::string(name));
    return found;
}

// For "window.btnOk" the first pass finds "window", steps into it as a component and cuts the path
// to "btnOk"; the second pass sees no dot and returns that child. A missing name, or a middle part
// that is not a component, gives null.
GObject* GComponent::FindByPath(std::string_view path) const {
    const GComponent* at = this;
    GObject* found = nullptr;
    while (true) {
        size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        found = at->FindChild(part);
        if (found == nullptr || dot == std::string_view::npos) return found;
        at = found->AsCom();
        if (at == nullptr) return nullptr;
        path.remove_prefix(dot + 1);
    }
}

GObject* GComponent::ChildByPath(std::string_view path) const {
    GObject* found = FindByPath(path);
    if (found == nullptr) Stage::ReportMissingLookup(Path() + "." + std::string(path));
    return found;
}

// One report covers both failures: nothing at the path, and an object there that is not a
// component.
GComponent* GComponent::ComponentByPath(std::string_view path) const {
    GObject* found = FindByPath(path);
    GComponent* com = found != nullptr ? found->AsCom() : nullptr;
    if (com == nullptr) Stage::ReportMissingLookup(Path() + "." + std::string(path));
    return com;
}

int GComponent::IndexOf(const GObject* child) const {
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (m_Children[i].get() == child) return static_cast<int>(i);
    return -1;
}

// The index counts positions after the child has been taken out. Moving A to 2 in A, B, C, D first
// leaves B, C, D and then gives B, C, A, D. An index outside the range is clamped to the nearest
// end, and an object that is not a child is ignored.
void GComponent::SetIndexOf(GObject* child, int index) {
    int at = IndexOf(child);
    if (at < 0) return;
    // This share keeps the child alive while it is out of the list.
    auto keep = m_Children[static_cast<size_t>(at)];
    m_Children.erase(m_Children.begin() + at);
    index = std::clamp(index, 0, ChildCount());
    m_Children.insert(m_Children.begin() + index, std::move(keep));
}

GObject& GComponent::Add(std::shared_ptr<GObject> child) {
    return Insert(std::move(child), ChildCount());
}

GObject& GComponent::Insert(std::shared_ptr<GObject> child, int index) {
    // Leaving the old parent comes before the clamp. When the old parent is this component, the
    // list has just become one shorter, and the index must fit the shorter list.
    if (child->m_Parent != nullptr) child->m_Parent->RemoveChild(child.get());
    child->m_Parent = this;
    index = std::clamp(index, 0, ChildCount());
    // Taken before the move below, which leaves the pointer empty.
    GObject& ref = *child;
    m_Children.insert(m_Children.begin() + index, std::move(child));
    return ref;
}

// The list's share passes to the caller. If the result is ignored and nobody else holds the child,
// it is destroyed at once.
std::shared_ptr<GObject> GComponent::RemoveChild(GObject* child) {
    int at = IndexOf(child);
    if (at < 0) return nullptr;
    auto keep = m_Children[static_cast<size_t>(at)];
    m_Children.erase(m_Children.begin() + at);
    keep->m_Parent = nullptr;
    return keep;
}

void GComponent::RemoveAll() {
    for (auto& c : m_Children)
        c->m_Parent = nullptr;
    m_Children.clear();
}

Controller& GComponent::AddController(std::string name, std::vector<std::string> pages, int selected) {
    // Controllers are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    m_Controllers.push_back(std::make_unique<Controller>(*this, std::move(name), std::move(pages), selected));
    return *m_Controllers.back();
}

Controller* GComponent::GetController(std::string_view name) const {
    for (const auto& c : m_Controllers)
        if (c->Name() == name) return c.get();
    Stage::ReportMissingLookup(Path() + ":controller " + std::string(name));
    return nullptr;
}

Controller* GComponent::ControllerAt(int index) const {
    if (index < 0 || index >= ControllerCount()) {
        Stage::ReportMissingLookup(Path() + ":controller[" + std::to_string(index) + "]");
        return nullptr;
    }
    return m_Controllers[static_cast<size_t>(index)].get();
}

void GComponent::ApplyController(const Controller& controller) {
    for (auto& c : m_Children)
        c->ApplyPage(controller);
}

Transition& GComponent::AddTransition(std::string name) {
    m_Transitions.push_back(std::make_unique<Transition>(*this, std::move(name)));
    return *m_Transitions.back();
}

Transition* GComponent::GetTransition(std::string_view name) const {
    for (const auto& t : m_Transitions)
        if (t->Name() == name) return t.get();
    Stage::ReportMissingLookup(Path() + ":transition " + std::string(name));
    return nullptr;
}

Transition* GComponent::TransitionAt(int index) const {
    if (index < 0 || index >= TransitionCount()) {
        Stage::ReportMissingLookup(Path() + ":transition[" + std::to_string(index) + "]");
        return nullptr;
    }
    return m_Transitions[static_cast<size_t>(index)].get();
}

} // namespace uikit
