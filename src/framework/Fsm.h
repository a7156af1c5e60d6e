#pragma once
// A state machine over states of one owner type. States are keyed by class, one instance of each.
// ChangeState may be called from a state's own update, from an event handler or from any callback: it
// runs the old state's OnLeave(false) and the new state's OnEnter within the call, and the rest of the
// running update (if any) goes on and sees the new current state.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/FrameworkError.h"
#include "framework/FsmBase.h"
#include "framework/FsmState.h"

namespace fw {

template <class TOwner> class Fsm final : public FsmBase {
public:
    using State = FsmState<TOwner>;
    // The states of a machine by class, in the order given.
    using StateTable = std::vector<std::pair<std::type_index, State*>>;

    // Every state's OnInit runs here, in the order given. No states, a null state or two states of one
    // class throw fw::FrameworkError.
    Fsm(std::string name, TOwner& owner, std::vector<std::unique_ptr<State>> states)
        : FsmBase(std::move(name)), m_Owner(&owner) {
        std::vector<State*> kept;
        for (auto& state : states)
            kept.push_back(state.get());
        m_Owned = std::make_unique<std::vector<std::unique_ptr<State>>>(std::move(states));
        Adopt(kept);
    }
    // Over a table of states shared by every machine of one kind: states that keep nothing of one owner
    // between calls, each reading its owner from the machine. The table and its states outlive the machine.
    Fsm(std::string name, TOwner& owner, const StateTable& sharedStates)
        : FsmBase(std::move(name)), m_Owner(&owner), m_States(&sharedStates) {
        Check(sharedStates);
        for (auto& entry : sharedStates)
            entry.second->OnInit(*this);
    }
    // Over states the caller keeps: they outlive the machine and keep their fields for the next one
    // (a pooled enemy makes its states once and a new machine over them at every birth).
    Fsm(std::string name, TOwner& owner, const std::vector<State*>& keptStates)
        : FsmBase(std::move(name)), m_Owner(&owner) {
        Adopt(keptStates);
    }
    ~Fsm() override {
        if (!m_Destroyed) Shutdown();
    }

    TOwner& Owner() const { return *m_Owner; }
    std::type_index OwnerType() const override { return typeid(TOwner); }
    int StateCount() const override { return static_cast<int>(m_States->size()); }
    bool IsRunning() const override { return m_Current != nullptr; }
    State* CurrentState() const { return m_Current; }
    std::string CurrentStateName() const override {
        return m_Current ? ReadableTypeName(typeid(*m_Current)) : std::string();
    }

    template <class S> S* GetState() const { return static_cast<S*>(FindState(typeid(S))); }
    State* GetState(std::type_index type) const { return FindState(type); }
    template <class S> bool HasState() const { return FindState(typeid(S)) != nullptr; }
    std::vector<State*> AllStates() const {
        std::vector<State*> all;
        for (auto& entry : *m_States)
            all.push_back(entry.second);
        return all;
    }

    // Enters S. Throws when the machine is already running or has no state S.
    template <class S> void Start() { Start(typeid(S)); }
    void Start(std::type_index type) {
        if (m_Destroyed) throw FrameworkError("State machine '" + m_Name + "' is destroyed.");
        if (m_Current) throw FrameworkError("State machine '" + m_Name + "' is already running.");
        State* state = FindState(type);
        if (!state) throw FrameworkError("State machine '" + m_Name + "' has no such state to start.");
        Enter(state);
    }

    // Leaves the current state and enters S. Throws when not running or when S is not a state here.
    template <class S> void ChangeState() { ChangeState(typeid(S)); }
    void ChangeState(std::type_index type) {
        if (m_Destroyed) throw FrameworkError("State machine '" + m_Name + "' is destroyed.");
        if (!m_Current) throw FrameworkError("State machine '" + m_Name + "' is not running.");
        State* state = FindState(type);
        if (!state) throw FrameworkError("State machine '" + m_Name + "' has no such state to change to.");
        if (m_ChangeObserver) (*m_ChangeObserver)(m_Current, state);
        m_Current->OnLeave(*this, false);
        Enter(state);
    }

    // Told of every change (from, to) before the old state leaves.
    void SetChangeObserver(std::function<void(State* from, State* to)> observer) {
        if (observer)
            m_ChangeObserver = std::make_unique<std::function<void(State*, State*)>>(std::move(observer));
        else
            m_ChangeObserver.reset();
    }

    void Update(float elapse, float realElapse) override {
        if (m_Current == nullptr || m_Destroyed) return;
        // Entered during this framework frame (from an event handler or a loader): updated from the next.
        if (m_EnteredWithTick && HasTickSource() && CurrentTick() == m_EnteredAtTick) return;
        m_CurrentStateTime += elapse;
        m_Current->OnUpdate(*this, elapse, realElapse);
    }

    void Shutdown() override {
        if (m_Destroyed) return;
        m_Destroyed = true;
        if (m_Current) {
            m_Current->OnLeave(*this, true);
            m_Current = nullptr;
        }
        for (auto& entry : *m_States)
            entry.second->OnDestroy(*this);
        m_CurrentStateTime = 0.f;
        m_Data.reset();
    }

private:
    void Adopt(const std::vector<State*>& states) {
        auto table = std::make_unique<StateTable>();
        table->reserve(states.size());
        for (State* state : states)
            table->emplace_back(state ? std::type_index(typeid(*state)) : std::type_index(typeid(void)),
                                state);
        Check(*table);
        m_OwnTable = std::move(table);
        m_States = m_OwnTable.get();
        for (auto& entry : *m_States)
            entry.second->OnInit(*this);
    }
    void Check(const StateTable& states) const {
        if (states.empty())
            throw FrameworkError("State machine '" + m_Name + "' needs its states, none of them null.");
        for (size_t i = 0; i < states.size(); ++i) {
            if (!states[i].second)
                throw FrameworkError("State machine '" + m_Name + "' needs its states, none of them null.");
            for (size_t j = 0; j < i; ++j)
                if (states[j].first == states[i].first)
                    throw FrameworkError("State machine '" + m_Name + "' state '" +
                                         ReadableTypeName(typeid(*states[i].second)) + "' is given twice.");
        }
    }
    State* FindState(std::type_index type) const {
        for (auto& entry : *m_States) {
            if (entry.first == type) return entry.second;
        }
        return nullptr;
    }
    void Enter(State* state) {
        m_Current = state;
        m_CurrentStateTime = 0.f;
        m_EnteredWithTick = HasTickSource();
        m_EnteredAtTick = CurrentTick();
        state->OnEnter(*this);
    }

    TOwner* m_Owner;
    std::unique_ptr<StateTable> m_OwnTable; // null over a shared table
    const StateTable* m_States = nullptr;
    // Null when the caller keeps the states; the observer is null until one is set. Both are held apart
    // from the machine, which every enemy has and which seldom has either.
    std::unique_ptr<std::vector<std::unique_ptr<State>>> m_Owned;
    State* m_Current = nullptr;
    std::unique_ptr<std::function<void(State*, State*)>> m_ChangeObserver;
};

} // namespace fw
