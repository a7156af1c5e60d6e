#pragma once
// The state machines of the game (enemy machines, battle phase chains), updated in the order they were
// created. Procedures have their own machine in the procedure component.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/Fsm.h"

namespace fw {

class FsmComponent : public FrameworkComponent {
public:
    FsmComponent() = default;
    ~FsmComponent() override;

    // A new machine with the given states (each state's OnInit runs here). Not started: call Start<S>().
    // A name already in use throws fw::FrameworkError.
    template <class T>
    Fsm<T>* CreateFsm(std::string name, T& owner, std::vector<std::unique_ptr<FsmState<T>>> states) {
        ThrowIfTaken(name);
        auto fsm = std::make_unique<Fsm<T>>(std::move(name), owner, std::move(states));
        Fsm<T>* made = fsm.get();
        Add(std::move(fsm));
        return made;
    }
    // The same over states the caller keeps alive beyond the machine (they keep their fields from one
    // machine to the next).
    template <class T>
    Fsm<T>* CreateFsm(std::string name, T& owner, const std::vector<FsmState<T>*>& keptStates) {
        ThrowIfTaken(name);
        auto fsm = std::make_unique<Fsm<T>>(std::move(name), owner, keptStates);
        Fsm<T>* made = fsm.get();
        Add(std::move(fsm));
        return made;
    }
    // The same over a table of states shared by every machine of one kind (Fsm's shared constructor).
    template <class T>
    Fsm<T>* CreateFsm(std::string name, T& owner, const typename Fsm<T>::StateTable& sharedStates) {
        ThrowIfTaken(name);
        auto fsm = std::make_unique<Fsm<T>>(std::move(name), owner, sharedStates);
        Fsm<T>* made = fsm.get();
        Add(std::move(fsm));
        return made;
    }
    // Shuts the machine down (OnLeave with isShutdown, then OnDestroy of each state). It is freed after the
    // running update pass, so a state may destroy its own machine. False when there is no such machine.
    bool DestroyFsm(std::string_view name);
    bool DestroyFsm(const FsmBase* fsm);
    bool HasFsm(std::string_view name) const { return GetFsm(name) != nullptr; }
    FsmBase* GetFsm(std::string_view name) const;
    template <class T> Fsm<T>* GetFsm(std::string_view name) const {
        return dynamic_cast<Fsm<T>*>(GetFsm(name));
    }
    int Count() const { return static_cast<int>(m_Machines.size()); }
    std::vector<FsmBase*> AllFsms() const;

    FrameworkStage Stage() const override { return FrameworkStage::StateMachines; }
    // Updates every machine in creation order; machines created during the pass wait for the next one.
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Shuts every machine down, newest first.
    void FrameworkShutdown() override;

private:
    void ThrowIfTaken(const std::string& name) const;
    void Add(std::unique_ptr<FsmBase> fsm);
    void FreeDoomed();

    std::vector<std::unique_ptr<FsmBase>> m_Machines; // creation order
    // The live machines by name; a key views the machine's own name, which lives as long as it does.
    std::unordered_map<std::string_view, FsmBase*> m_ByName;
    std::vector<std::unique_ptr<FsmBase>> m_Doomed; // destroyed, freed when no update is running
    int m_UpdateDepth = 0;
};

} // namespace fw
