/*
 * Owns the state machines in creation order, with a name index beside them, and drives their
 * updates. Destroying a machine takes it out of both at once but parks it in m_Doomed. An update
 * pass walks raw pointers, so parked machines are freed only when m_UpdateDepth is back at zero.
 */
#include "framework/FsmComponent.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "framework/FrameworkEntry.h"

namespace fw {

FsmComponent::~FsmComponent() {
    for (auto it = m_Machines.rbegin(); it != m_Machines.rend(); ++it) {
        engine::RunGuarded("FsmComponent.Shutdown", [&] { (*it)->Shutdown(); });
    }
}

void FsmComponent::ThrowIfTaken(const std::string& name) const {
    if (GetFsm(name) != nullptr) throw FrameworkError("State machine '" + name + "' already exists.");
}

void FsmComponent::Add(std::unique_ptr<FsmBase> fsm) {
    if (FrameworkEntry* entry = Entry()) fsm->SetTickSource(entry->TickSource());
    // The key must view the machine's own name, as a view of a caller's string could dangle. The
    // raw pointer is taken before the move below empties fsm.
    m_ByName.emplace(std::string_view(fsm->Name()), fsm.get());
    m_Machines.push_back(std::move(fsm));
}

FsmBase* FsmComponent::GetFsm(std::string_view name) const {
    const auto it = m_ByName.find(name);
    return it != m_ByName.end() ? it->second : nullptr;
}

std::vector<FsmBase*> FsmComponent::AllFsms() const {
    std::vector<FsmBase*> all;
    all.reserve(m_Machines.size());
    for (const auto& fsm : m_Machines)
        all.push_back(fsm.get());
    return all;
}

bool FsmComponent::DestroyFsm(std::string_view name) {
    return DestroyFsm(GetFsm(name));
}

bool FsmComponent::DestroyFsm(const FsmBase* target) {
    auto it =
        std::find_if(m_Machines.begin(), m_Machines.end(), [&](const auto& f) { return f.get() == target; });
    if (target == nullptr || it == m_Machines.end()) return false;
    std::unique_ptr<FsmBase> fsm = std::move(*it);
    m_Machines.erase(it);
    m_ByName.erase(std::string_view(fsm->Name()));
    FsmBase* raw = fsm.get();
    // Parked before Shutdown, so the machine keeps an owner if a state throws. It is already
    // unlisted: a second DestroyFsm from its own states returns false.
    m_Doomed.push_back(std::move(fsm));
    raw->Shutdown();
    if (m_UpdateDepth == 0) FreeDoomed();
    return true;
}

void FsmComponent::FreeDoomed() {
    std::vector<std::unique_ptr<FsmBase>> doomed;
    // Swapped out first, so a destructor that reaches this component finds m_Doomed empty.
    doomed.swap(m_Doomed);
}

void FsmComponent::FrameworkUpdate(float elapse, float realElapse) {
    // A snapshot, since states may create or destroy machines meanwhile. If A destroys B, B's
    // pointer stays readable until the pass ends.
    std::vector<FsmBase*> pass = AllFsms();
    ++m_UpdateDepth;
    struct Leave {
        FsmComponent& self;
        ~Leave() {
            if (--self.m_UpdateDepth == 0) self.FreeDoomed();
        }
    } leave{*this};
    for (FsmBase* fsm : pass) {
        if (fsm->IsDestroyed()) continue;
        // The unit name is only built when a state throws: this loop runs for every enemy every frame.
        try {
            fsm->Update(elapse, realElapse);
        } catch (...) {
            engine::ReportUnitException("Fsm '" + fsm->Name() + "' update", std::current_exception());
        }
    }
}

void FsmComponent::FrameworkShutdown() {
    while (!m_Machines.empty()) {
        FsmBase* newest = m_Machines.back().get();
        engine::RunGuarded("FsmComponent.Shutdown", [&] { DestroyFsm(newest); });
        // DestroyFsm removed it even when a state's leave threw.
    }
}

} // namespace fw
