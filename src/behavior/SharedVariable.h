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

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace bt {

// The variables of one tree, by name; each holds one kind of value.
class Variables {
public:
    // The variable's value, made value-initialised at first use. A name already holding another kind
    // throws std::invalid_argument naming it.
    template <class T> std::shared_ptr<T> Slot(std::string_view name) {
        auto it = m_Slots.find(name);
        if (it == m_Slots.end()) {
            auto slot = std::make_shared<T>();
            m_Slots.emplace(std::string(name), slot);
            return slot;
        }
        if (auto* slot = std::any_cast<std::shared_ptr<T>>(&it->second)) return *slot;
        throw std::invalid_argument("Tree variable '" + std::string(name) + "' holds another kind of value.");
    }
    template <class T> void Set(std::string_view name, T value) { *Slot<T>(name) = std::move(value); }
    template <class T> T Get(std::string_view name) { return *Slot<T>(name); }
    bool Has(std::string_view name) const { return m_Slots.find(name) != m_Slots.end(); }

private:
    std::map<std::string, std::any, std::less<>> m_Slots;
};

template <class T> class SharedVar {
public:
    SharedVar() : m_Value(std::make_shared<T>()) {}
    explicit SharedVar(T value) : m_Value(std::make_shared<T>(std::move(value))) {}
    // A copy shares nothing: it holds a local copy of the value (a task copied for another owner
    // binds again).
    SharedVar(const SharedVar& other) : m_Value(std::make_shared<T>(*other.m_Value)) {}
    SharedVar& operator=(const SharedVar& other) {
        if (this != &other) {
            m_Value = std::make_shared<T>(*other.m_Value);
            m_Name.clear();
        }
        return *this;
    }

    const T& Value() const { return *m_Value; }
    void SetValue(T value) { *m_Value = std::move(value); }
    // Binds to the tree's variable of that name (its value replaces the local one).
    void BindTo(Variables& variables, std::string_view name) {
        m_Value = variables.Slot<T>(name);
        m_Name = std::string(name);
    }
    bool IsBound() const { return !m_Name.empty(); }
    const std::string& Name() const { return m_Name; }

private:
    std::shared_ptr<T> m_Value;
    std::string m_Name;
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
