#pragma once
// A component sits on one game object. The world owns it; keep an engine::Ref<T> to it past
// the current call.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/core/SharedName.h"

namespace engine {

class GameObject;
class Transform;
class Component;

using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

// Tells a component made as exactly the class T what it was made as (a behaviour notes the frame
// hooks T overrides).
template <class T> void NoteMadeAs(T& made) {
    if constexpr (requires { made.template NoteMadeAs<T>(); }) made.template NoteMadeAs<T>();
}

// The default clone of a copyable component type: its copy constructor.
template <class T> std::unique_ptr<Component> CopyClone(const Component& source) {
    return std::make_unique<T>(static_cast<const T&>(source));
}

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const { return *m_Transform; }

    // Reads the authored fields of a scene or prefab file ("fields", or the component's other
    // members). Runs before OnCreate. Throw std::runtime_error (or any std::exception) on a bad
    // field: the load fails naming the file and the object path.
    virtual void Load(const nlohmann::json& fields);
    // A copy for Instantiate, not yet on any object. The default uses the type's copy
    // constructor when the type has one (recorded when the component is added), else null, and
    // Instantiate then logs that the component could not be cloned.
    virtual std::unique_ptr<Component> Clone() const;

    // The class name without namespaces ("GameTimerComponent"), used in unit names of logs.
    std::string ClassName() const;
    // The registry name it was created by ("Camera", "GameMain.X"), or empty.
    const std::string& ContentType() const { return *m_ContentType; }
    void SetContentType(std::string_view name) { m_ContentType = &SharedName(name); }

    // Records how Clone copies this component (AddComponent<T> and the registry do this).
    void SetCloner(ComponentCloner cloner) { m_Cloner = cloner; }

    virtual bool IsBehaviour() const { return false; }

protected:
    Component() = default;
    Component(const Component& other);

private:
    friend class GameObject;
    friend class World;

    GameObject* m_GameObject = nullptr;
    Transform* m_Transform = nullptr; // the object's, kept at hand: an object keeps its transform for life
    ComponentCloner m_Cloner = nullptr;
    const std::string* m_ContentType = &SharedName({}); // one copy per name, shared by every component
};

} // namespace engine
