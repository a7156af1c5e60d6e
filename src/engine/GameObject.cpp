/*
 * Implements the object that owns a transform and a list of components, and keeps its tag, its
 * active state and its behaviours' hooks in step. Activity is cached per object:
 * RefreshActiveInTree recomputes the flags down the tree, and PropagateActive then runs the hooks
 * that follow from the change. Attach brings a new component through the same OnCreate and
 * OnEnable sequence. Since hooks may destroy or deactivate what is being worked on, state is
 * tested again after each call. The visitors walk the tree downwards or upwards without changing
 * it themselves.
 */
#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"

namespace engine {

// The transform is created with the object and kept outside m_Components, which is why the
// visitors hand it over separately. Its own m_Transform points to itself, so that field is set on
// it as on attached components.
GameObject::GameObject(std::string name) : m_Transform(new Transform()) {
    SetName(std::move(name));
    m_Transform->m_GameObject = this;
    m_Transform->m_Transform = m_Transform.get();
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    Engine* engine = Engine::Current();
    // Without a current engine there is no world to create the object in, so this throws instead
    // of returning.
    if (!engine) throw std::logic_error("GameObject::Create needs a live engine");
    return engine->GetWorld().CreateObject(std::move(name));
}

const std::string& GameObject::Untagged() {
    // The static keeps the shared string after the first lookup. Tags are compared by address,
    // which relies on SharedName giving the same address for the same text.
    static const std::string& name = SharedName("Untagged");
    return name;
}

void GameObject::SetTag(std::string_view tag) {
    const std::string* was = m_Tag;
    m_Tag = &SharedName(tag);
    // The old tag matters as well: going from "Player" to "Untagged" must be reported although the
    // object no longer has a tag to find.
    if (m_Tag != was && (Tagged() || was != &Untagged()))
        if (World* world = GetWorld()) world->NoteTaggedChange();
}

namespace {

bool AnyTagged(const GameObject& go) {
    if (go.Tagged()) return true;
    for (const Transform* child : go.GetTransform().Children())
        if (AnyTagged(child->GetGameObject())) return true;
    return false;
}

} // namespace

void GameObject::NoteTaggedTree() const {
    // The world is looked up first, so a tree outside any world is not searched. One tagged object
    // is enough, and the whole tree causes a single notice.
    if (World* world = GetWorld())
        if (AnyTagged(*this)) world->NoteTaggedChange();
}

void GameObject::RefreshActiveInTree() {
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        const Transform* parent = go->m_Transform->Parent();
        // Reads the parent's cached flag, which is already up to date: children are pushed only
        // after their parent's flag has been written.
        const bool now = go->m_ActiveSelf && (parent == nullptr || parent->GetGameObject().m_ActiveInTree);
        if (now == go->m_ActiveInTree) continue; // its subtree is unchanged too
        go->m_ActiveInTree = now;
        if (go->Tagged())
            if (World* world = go->GetWorld()) world->NoteTaggedChange();
        for (Transform* child : go->m_Transform->Children())
            stack.push_back(&child->GetGameObject());
    }
}

// Changes the flags without running any hooks; SetActive adds those.
void GameObject::SetActiveSelfQuiet(bool active) {
    m_ActiveSelf = active;
    RefreshActiveInTree();
}

Scene* GameObject::GetScene() const {
    const GameObject* go = this;
    // Only the root's m_Scene is used, so a child's answer follows the tree it hangs in.
    while (go->m_Transform->Parent())
        go = &go->m_Transform->Parent()->GetGameObject();
    return go->m_Scene;
}

void GameObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    // Compared before and after because the own flag may change without effect: under an inactive
    // parent the object stays inactive, and no hook runs.
    bool was = ActiveInTree();
    SetActiveSelfQuiet(active);
    bool now = ActiveInTree();
    if (was != now && !IsDestroyed()) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
    // Collect first: hooks may add or remove objects and components.
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        for (auto& c : go->m_Components)
            if (c->IsBehaviour() && !c->IsDestroyed())
                behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
        const auto& kids = go->m_Transform->Children();
        // Pushed in reverse so that the first child is popped first; hooks then run parent before
        // child and siblings in order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const GameObject& child = (*it)->GetGameObject();
            // A child switched off by its own flag was inactive before and stays so, and with it
            // its whole subtree.
            if (child.m_ActiveSelf && !child.IsDestroyed()) stack.push_back(&child);
        }
    }
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        // An earlier hook may have destroyed this behaviour or switched its object back, so stale
        // entries are passed over.
        if (!b || b->GetGameObject().ActiveInTree() != nowActive) continue;
        if (nowActive) {
            if (!b->m_Created) {
                // Set before the call, so a hook that toggles the object again does not run
                // OnCreate twice.
                b->m_Created = true;
                World::CallHook(*b, "OnCreate", [&] { b->OnCreate(); });
            }
            // Tested anew because OnCreate may have destroyed the behaviour, disabled it or
            // deactivated its object.
            if (ref && b->m_Enabled && !b->m_EnableCalled && b->GetGameObject().ActiveInTree()) {
                b->m_EnableCalled = true;
                World::CallHook(*b, "OnEnable", [&] { b->OnEnable(); });
            }
        } else {
            // OnDisable runs only to match an earlier OnEnable.
            if (b->m_EnableCalled) {
                b->m_EnableCalled = false;
                World::CallHook(*b, "OnDisable", [&] { b->OnDisable(); });
            }
            // Done for disabled behaviours too, and after OnDisable so that routines started in
            // that hook are stopped as well. The reference is checked because the hook may have
            // destroyed the behaviour.
            if (ref) {
                b->StopAllRoutines();
                b->CancelCalls();
            }
        }
    }
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const nlohmann::json* fields) {
    if (!component) throw std::invalid_argument("GameObject::Attach: null component");
    Component& c = *component;
    // The owner and transform are set before Load, so they are available while the fields are
    // read.
    c.m_GameObject = this;
    c.m_Transform = m_Transform.get();
    if (fields) c.Load(*fields); // a throw leaves the component off the object
    World* world = GetWorld();
    if (world) world->Identify(c);
    m_Components.push_back(std::move(component));
    if (IsDestroyed()) {
        c.MarkDestroyedFlag(); // goes with its object at cleanup and never runs
        return c;
    }
    // Without a world, m_Created stays false, so a later activation can still run OnCreate through
    // PropagateActive.
    if (!c.IsBehaviour() || !world) return c;
    auto& b = static_cast<Behaviour&>(c);
    world->RegisterBehaviour(b);
    // On an inactive object the hooks wait for its first activation.
    if (!IsDestroyed() && ActiveInTree()) {
        // OnCreate may destroy the component, so the reference is tested before `b` is read again.
        Ref<Behaviour> ref(b);
        b.m_Created = true;
        World::CallHook(b, "OnCreate", [&] { b.OnCreate(); });
        if (ref && b.m_Enabled && !b.m_EnableCalled && ActiveInTree()) {
            b.m_EnableCalled = true;
            World::CallHook(b, "OnEnable", [&] { b.OnEnable(); });
        }
    }
    return c;
}

void GameObject::RemoveComponent(Component* component) {
    // Null and components of other objects are ignored. The entry is not erased from m_Components
    // here.
    if (component && &component->GetGameObject() == this) Object::Destroy(component);
}

bool GameObject::SendMessage(std::string_view name, const MessageArgs& args) {
    bool handled = false;
    size_t n = m_Components.size();
    // Components attached by a handler are beyond `n` and do not get this message; the second test
    // covers a list that has shrunk. Indexing stays valid if the vector reallocates.
    for (size_t i = 0; i < n && i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->IsBehaviour() || c->IsDestroyed()) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (!b->Enabled()) continue;
        // The call stands left of ||, so later behaviours receive the message even after one has
        // handled it.
        World::CallHook(*b, "ReceiveMessage", [&] { handled = b->ReceiveMessage(name, args) || handled; });
    }
    return handled;
}

// Visits each object's transform, then its components, then its children. A visitor that returns
// false ends the whole walk, not just the current branch.
void GameObject::VisitTree(bool includeInactive, Visitor visit, void* context) const {
    if (IsDestroyed() || (!includeInactive && !ActiveInTree())) return;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!visit(go->m_Transform.get(), context)) return;
        // The size is read anew each round, so components added by the visitor are visited too.
        for (size_t i = 0; i < go->m_Components.size(); ++i) {
            Component* c = go->m_Components[i].get();
            if (!c->IsDestroyed() && !visit(c, context)) return;
        }
        const auto& kids = go->m_Transform->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            const GameObject& child = (*it)->GetGameObject();
            // Checking the child's own flag is enough, since the start is active in the tree and
            // inactive branches are never entered.
            if (child.IsDestroyed() || (!includeInactive && !child.m_ActiveSelf)) continue;
            stack.push_back(&child);
        }
    }
}

void GameObject::VisitParents(bool includeInactive, Visitor visit, void* context) const {
    for (const GameObject* go = this; go;) {
        // An inactive or destroyed object is skipped, but the climb goes on to its parents, unlike
        // VisitTree, which leaves out the whole branch.
        if (!go->IsDestroyed() && (includeInactive || go->ActiveInTree())) {
            if (!visit(go->m_Transform.get(), context)) return;
            for (auto& c : go->m_Components)
                if (!c->IsDestroyed() && !visit(c.get(), context)) return;
        }
        Transform* parent = go->m_Transform->Parent();
        go = parent ? &parent->GetGameObject() : nullptr;
    }
}

} // namespace engine
