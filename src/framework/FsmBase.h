#pragma once
// What every state machine has, whatever its owner type: a name, its named data, and the calls the
// state-machine component makes on it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/SlotHeap.h"
#include "framework/Variable.h"

namespace fw {

// Machines and their states live on the objects' heap, beside the owners that update them every frame.
class FsmBase : public engine::OnObjectHeap {
public:
    explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return m_Name; }
    virtual std::type_index OwnerType() const = 0;
    virtual int StateCount() const = 0;
    virtual bool IsRunning() const = 0;
    bool IsDestroyed() const { return m_Destroyed; }
    float CurrentStateTime() const { return m_CurrentStateTime; }
    // A readable name of the current state's class, or "" when not running.
    virtual std::string CurrentStateName() const = 0;

    // Named data of this machine.
    void SetData(std::string key, Variable value);
    const Variable* GetData(std::string_view key) const;
    template <class T> const T* GetDataAs(std::string_view key) const {
        const Variable* v = GetData(key);
        return v ? v->TryGet<T>() : nullptr;
    }
    bool HasData(std::string_view key) const { return GetData(key) != nullptr; }
    bool RemoveData(std::string_view key);

    // The current state's update. A state entered during the current framework frame (as told by the tick
    // source) is first updated in the next one.
    virtual void Update(float elapse, float realElapse) = 0;
    // Leaves the current state with isShutdown, destroys the states and drops the data.
    virtual void Shutdown() = 0;

    // Where the machine reads the framework frame it is in; without one, every Update runs.
    void SetTickSource(std::shared_ptr<const uint64_t> source) { m_TickSource = std::move(source); }

protected:
    uint64_t CurrentTick() const { return m_TickSource ? *m_TickSource : 0; }
    bool HasTickSource() const { return static_cast<bool>(m_TickSource); }

    std::string m_Name;
    // Made on the first SetData: most machines (one per enemy) never hold any.
    std::unique_ptr<std::map<std::string, Variable, std::less<>>> m_Data;
    std::shared_ptr<const uint64_t> m_TickSource;
    uint64_t m_EnteredAtTick = 0;
    float m_CurrentStateTime = 0.f;
    bool m_EnteredWithTick = false;
    bool m_Destroyed = false;
};

// A readable class name for messages ("GameMain::ProcedureMenu" rather than the mangled form).
std::string ReadableTypeName(const std::type_info& type);

} // namespace fw
