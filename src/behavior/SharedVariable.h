#pragma once
// Shared variables of the behaviour trees. A task's SharedVar is local until it is bound by name to a
// variable of its tree; every task bound to one name reads and writes the same value, so the first
// writer fills it for all of them.
//
//     bt::Variables vars;
//     bt::SharedFloat radius;             // local
//     radius.BindTo(vars, "SightRadius"); // now the tree's
//     vars.Set<float>("SightRadius", 8.f);  // radius.Value() == 8
#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "behavior/TreeMemory.h"
#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace bt {

// The variables of one tree, by name; each holds one kind of value.
class Variables {
public:
    // The variable's value, made value-initialised at first use. A name already holding another kind
    // throws std::invalid_argument naming it.
    template <class T> std::shared_ptr<T> Slot(std::string_view name) { return Bind<T>(name).value; }
    // The same, with the variable's name as the slot keeps it (as long as the value lives).
    template <class T> struct Bound {
        std::shared_ptr<T> value;
        const std::string* name;
    };
    template <class T> Bound<T> Bind(std::string_view name) {
        auto it = m_Slots.find(name);
        std::shared_ptr<Named<T>> named;
        if (it == m_Slots.end()) {
            named = std::allocate_shared<Named<T>>(TreeAllocator<Named<T>>());
            named->name = std::string(name);
            m_Slots.emplace(std::string(name), named);
        } else if (auto* held = std::any_cast<std::shared_ptr<Named<T>>>(&it->second)) {
            named = *held;
        } else {
            throw std::invalid_argument("Tree variable '" + std::string(name) +
                                        "' holds another kind of value.");
        }
        return {std::shared_ptr<T>(named, &named->value), &named->name};
    }
    template <class T> void Set(std::string_view name, T value) { *Slot<T>(name) = std::move(value); }
    template <class T> T Get(std::string_view name) { return *Slot<T>(name); }
    bool Has(std::string_view name) const { return m_Slots.find(name) != m_Slots.end(); }

private:
    // A slot: the value and the name it is bound by.
    template <class T> struct Named {
        T value{};
        std::string name;
    };
    std::map<std::string, std::any, std::less<>> m_Slots;
};

template <class T> class SharedVar {
public:
    SharedVar() = default;
    explicit SharedVar(T value) : m_Local(std::move(value)) {}
    // A copy shares nothing: it holds a local copy of the value (a task copied for another owner
    // binds again).
    SharedVar(const SharedVar& other) : m_Local(other.Value()) {}
    SharedVar& operator=(const SharedVar& other) {
        if (this != &other) {
            T value = other.Value();
            m_Slot.reset();
            m_Name = nullptr;
            m_Local = std::move(value);
            m_Value = &m_Local;
        }
        return *this;
    }

    const T& Value() const { return *m_Value; }
    void SetValue(T value) { *m_Value = std::move(value); }
    // Binds to the tree's variable of that name (its value replaces the local one).
    void BindTo(Variables& variables, std::string_view name) {
        auto bound = variables.Bind<T>(name);
        m_Slot = std::move(bound.value);
        m_Value = m_Slot.get();
        m_Name = bound.name;
    }
    bool IsBound() const { return m_Name != nullptr; }
    // The bound variable's name (empty while local).
    const std::string& Name() const { return m_Name != nullptr ? *m_Name : NoName(); }

private:
    // An unbound variable keeps its value inside itself, beside the task that holds it; a bound one
    // reads the tree's slot.
    T m_Local{};
    T* m_Value = &m_Local;
    std::shared_ptr<T> m_Slot;
    const std::string* m_Name = nullptr; // kept by the slot, which m_Slot keeps
    static const std::string& NoName() {
        static const std::string none;
        return none;
    }
};

using SharedFloat = SharedVar<float>;
using SharedInt = SharedVar<int>;
using SharedBool = SharedVar<bool>;
using SharedString = SharedVar<std::string>;
using SharedVector3 = SharedVar<engine::Vector3>;
// A scene object, held as a versioned handle: it reads null once the object is destroyed.
using SharedGameObject = SharedVar<engine::Ref<engine::GameObject>>;
using SharedGameObjectList = SharedVar<std::vector<engine::Ref<engine::GameObject>>>;
// A game type shared through the tree (an enemy, a damage record, ...).
template <class T> using SharedBox = SharedVar<std::shared_ptr<T>>;

} // namespace bt
