#pragma once
// A node of the scene graph: a name, a transform, components, an active flag, a layer and a tag.
// The world owns game objects; keep an engine::Ref<GameObject> past the current call.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/MessageArgs.h"
#include "engine/core/SharedName.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
public:
    ~GameObject() override;

    // A new root object in the current engine's active scene.
    static GameObject& Create(std::string name);

    // Deactivating calls OnDisable of the enabled behaviours at once (this object and its active
    // children), stops the routines they host and cancels their delayed calls.
    void SetActive(bool active);
    bool ActiveSelf() const { return m_ActiveSelf; }
    // This object and all its parents are active. Kept up to date by SetActive and reparenting, so
    // the per-frame passes read a flag instead of walking the parents.
    bool ActiveInTree() const { return m_ActiveInTree; }

    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    const std::string& Tag() const { return *m_Tag; }
    void SetTag(std::string_view tag);
    bool HasTag(std::string_view tag) const { return *m_Tag == tag; }
    bool CompareTag(std::string_view tag) const { return *m_Tag == tag; }
    // Carries a tag other than "Untagged".
    bool Tagged() const { return m_Tag != &Untagged(); }

    Transform& GetTransform() const { return *m_Transform; }
    Scene* GetScene() const;

    // Adds a component; OnCreate and OnEnable run at once when the object is active.
    template <class T, class... A> T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& component = *owned;
        NoteMadeAs(component);
        if constexpr (std::is_copy_constructible_v<T>) owned->SetCloner(&CopyClone<T>);
        Attach(std::move(owned), nullptr);
        return component;
    }
    // Adds a component made elsewhere (the registry, a clone). `fields`, when given, is passed
    // to Load before OnCreate; a throwing Load leaves the component off the object and rethrows.
    Component& Attach(std::unique_ptr<Component> component, const nlohmann::json* fields);
    // Same as Object::Destroy(component).
    void RemoveComponent(Component* component);

    // Live (not destroyed) components. The transform is not in the list; GetComponent<Transform>
    // still finds it.
    template <class T> T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return m_Transform.get();
        } else {
            for (auto& c : m_Components)
                if (!c->IsDestroyed())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // This object, then its parents. Inactive objects are skipped unless includeInactive.
    template <class T> T* FindInParents(bool includeInactive = false) const {
        T* found = nullptr;
        VisitParents(includeInactive, &FindOne<T>, &found);
        return found;
    }
    // This object and its children, depth first, pre-order.
    template <class T> T* FindInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, &FindOne<T>, &found);
        return found;
    }
    template <class T> std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, &CollectAll<T>, &out);
        return out;
    }

    // Calls ReceiveMessage on every enabled behaviour of this object; true when one handled it.
    bool SendMessage(std::string_view name, const MessageArgs& args = {});

    // Visits every live component of this object (and of its children, pre-order) whose object
    // passes the active filter; the visitor returns false to stop.
    using Visitor = bool (*)(Component*, void*);
    void VisitTree(bool includeInactive, Visitor visit, void* context) const;
    void VisitParents(bool includeInactive, Visitor visit, void* context) const;

private:
    friend class World;
    friend class Transform;
    friend class Scene;

    explicit GameObject(std::string name);

    template <class T> static bool FindOne(Component* c, void* ctx) {
        if (auto* t = dynamic_cast<T*>(c)) {
            *static_cast<T**>(ctx) = t;
            return false;
        }
        return true;
    }
    template <class T> static bool CollectAll(Component* c, void* ctx) {
        if (auto* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
        return true;
    }

    // Runs the hooks for a change of ActiveInTree over this subtree.
    void PropagateActive(bool nowActive);
    // Sets the own active flag without running hooks (objects being built), keeping ActiveInTree right.
    void SetActiveSelfQuiet(bool active);
    // Recomputes ActiveInTree from the own flag and the parent's, and for the children where it changed.
    void RefreshActiveInTree();

    std::unique_ptr<Transform> m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    Scene* m_Scene = nullptr; // the scene whose root list holds this object's root
    // Sets the tag without the world's notice (objects being built tell it themselves).
    void SetTagQuiet(const std::string& tag) { m_Tag = &SharedName(tag); }
    static const std::string& Untagged();
    // Tells the world's searches by tag that this object or one under it moved in the tree, showed, hid
    // or went, when one of them carries a tag.
    void NoteTaggedTree() const;

    const std::string* m_Tag = &Untagged(); // one copy per tag, shared by every object
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInTree = true; // m_ActiveSelf of this object and of every parent
};

} // namespace engine
