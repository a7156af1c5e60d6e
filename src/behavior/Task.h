#pragma once
// The tasks of the behaviour trees: the base of every task with its life cycle, and the bases of the
// game's actions and conditionals. A tree asks a task OnStart when it becomes active and OnUpdate every
// tick until it returns something other than Running, then OnEnd; fields keep their values between
// activations. Describe lists the designer's parameters of a task by name for the tree files
// (plain values and lists of integers, and shared variables bound by name). A task of a tree keeps its
// running state in the tree's tick plan (Composites.h) rather than in itself; a task on its own keeps it in
// itself.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "behavior/SharedVariable.h"
#include "behavior/TreeMemory.h"
#include "engine/GameObject.h"
#include "engine/core/Ref.h"

namespace bt {

enum class Status { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

class TickPlan;
class Task;
// The tasks of one tree made so far that carry an "id", by that id.
using TaskIds = std::map<std::string, Task*, std::less<>>;

// Applies the fields a tree file gives a task: a plain value, {"var": name} binding a shared
// variable to the tree's variable of that name, or {"task": id} linking a task made earlier in the
// same tree (Link). A field of the wrong kind throws std::invalid_argument naming the task's place
// and the field.
class FieldBinder {
public:
    FieldBinder(const nlohmann::json& fields, Variables& variables, std::string place,
                const TaskIds* tasks = nullptr)
        : m_Fields(fields), m_Variables(variables), m_Place(std::move(place)), m_Tasks(tasks) {}

    template <class T> void Value(std::string_view name, T& field) {
        m_Described.emplace_back(name);
        const nlohmann::json* value = Find(name);
        if (value == nullptr) return;
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, std::vector<int>>) {
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                if (value->is_number() && !FitsInteger<T>(*value)) throw OutOfRange(name);
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                if (value->is_array())
                    for (const nlohmann::json& item : *value)
                        if (item.is_number() && !FitsInteger<int>(item)) throw OutOfRange(name);
            }
            try {
                field = value->get<T>();
            } catch (const nlohmann::json::exception&) {
                throw std::invalid_argument(m_Place + ": field '" + std::string(name) +
                                            "' has the wrong kind.");
            }
        } else {
            throw std::invalid_argument(m_Place + ": field '" + std::string(name) +
                                        "' cannot be set in a tree.");
        }
    }
    // A whole number the integer holds: an integer in its range, or a float of such a value.
    template <class I> static bool FitsInteger(const nlohmann::json& number) {
        if (number.is_number_unsigned())
            return number.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max());
        if (number.is_number_integer()) {
            const int64_t v = number.get<int64_t>();
            return v >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
                   v <= static_cast<int64_t>(std::numeric_limits<I>::max());
        }
        const double v = number.get<double>();
        return std::trunc(v) == v && v >= static_cast<double>(std::numeric_limits<I>::min()) &&
               v <= static_cast<double>(std::numeric_limits<I>::max());
    }
    std::invalid_argument OutOfRange(std::string_view name) const {
        return std::invalid_argument(m_Place + ": field '" + std::string(name) +
                                     "' is not a whole number in its range.");
    }

    template <class T> void Shared(std::string_view name, SharedVar<T>& var) {
        m_Described.emplace_back(name);
        const nlohmann::json* value = Find(name);
        if (value == nullptr) return;
        if (value->is_object() && value->contains("var")) {
            try {
                var.BindTo(m_Variables, value->at("var").get<std::string>());
            } catch (const std::exception& e) {
                throw std::invalid_argument(m_Place + ": field '" + std::string(name) + "': " + e.what());
            }
            return;
        }
        T local{};
        Value(name, local);
        m_Described.pop_back();
        var.SetValue(std::move(local));
    }

    // A link to the earlier task of the tree whose "id" the field names: it must exist and be a T. A
    // field the tree leaves out keeps the link as it is (none at first).
    template <class T> void Link(std::string_view name, T*& link) {
        m_Described.emplace_back(name);
        const nlohmann::json* value = Find(name);
        if (value == nullptr) return;
        const std::string where = m_Place + ": field '" + std::string(name) + "'";
        if (!value->is_object() || !value->contains("task") || !value->at("task").is_string())
            throw std::invalid_argument(where + " links a task: {\"task\": id}.");
        const std::string& id = value->at("task").get_ref<const std::string&>();
        auto found = m_Tasks != nullptr ? m_Tasks->find(id) : TaskIds::const_iterator{};
        if (m_Tasks == nullptr || found == m_Tasks->end())
            throw std::invalid_argument(where + ": no earlier task has the id '" + id + "'.");
        link = dynamic_cast<T*>(found->second);
        if (link == nullptr)
            throw std::invalid_argument(where + ": the task '" + id + "' is not of the kind it links.");
    }

    // The field names the task described, in order.
    const std::vector<std::string>& Described() const { return m_Described; }
    // The fields given that the task does not describe.
    std::vector<std::string> Unknown() const;

private:
    const nlohmann::json* Find(std::string_view name) const {
        if (!m_Fields.is_object()) return nullptr;
        auto it = m_Fields.find(std::string(name));
        return it == m_Fields.end() ? nullptr : &*it;
    }

    const nlohmann::json& m_Fields;
    Variables& m_Variables;
    std::string m_Place;
    const TaskIds* m_Tasks;
    std::vector<std::string> m_Described;
};

class Task {
public:
    virtual ~Task() = default;
    // A task made while a tree is made lies in that tree's memory.
    static void* operator new(size_t size) { return TreeMemory::Allocate(size); }
    static void operator delete(void* task) noexcept { TreeMemory::Deallocate(task); }

    // When the tree first loads the task.
    virtual void OnLoad() {}
    virtual void OnStart() {}
    virtual Status OnUpdate() { return Status::Success; }
    // When the task finishes and when it is aborted.
    virtual void OnEnd() {}
    virtual void OnBehaviorComplete() {}
    virtual void OnReset() {}
    // The designer's parameters (fields set in the tree and shared variables).
    virtual void Describe(FieldBinder& binder) { (void)binder; }

    // The object that carries the tree (null once it is gone).
    engine::GameObject* Owner() const { return m_Owner.Get(); }
    void SetOwner(engine::GameObject* owner) { m_Owner = owner; }

    // One tick as a tree runs it: OnStart when the task is not running yet, OnUpdate, and OnEnd once
    // the result is not Running.
    // A task of a tree ticks as its tree's plan ticks it.
    Status Tick();
    Status LastStatus() const;
    // Notes that the tree's ticks read the `bytes` from `begin` (an object of the owner the task keeps):
    // the memory is asked for ahead of the tree's tick (TickAhead.h). A task of no tree ignores it.
    void NoteAhead(const void* begin, size_t bytes) const;
    // Ends a running task from outside (its branch is left, or the tree stops): OnEnd, and the next
    // tick starts it anew. A task that is not running is left alone.
    void Abort();

private:
    friend class TickPlan;

    engine::Ref<engine::GameObject> m_Owner;
    Status m_Status = Status::Inactive; // while the task belongs to no tree's plan
    uint32_t m_Slot = 0;
    TickPlan* m_Plan = nullptr;
};

// The base of the game's action tasks.
class Action : public Task {};
// The base of the game's condition tasks: they answer Success or Failure, and may take part in aborts.
class Conditional : public Task {};

} // namespace bt
