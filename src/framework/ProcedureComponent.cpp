/*
 * Turns a configured list of class names into a state machine and drives it. Load or
 * SetProcedureNames supplies the names, StartProcedures makes the objects through the registry and
 * enters the entrance, and FrameworkUpdate then ticks the machine. Shutdown moves the machine
 * aside instead of freeing it, and the next start disposes of it.
 */
#include "framework/ProcedureComponent.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/JsonText.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"

namespace fw {

// Only a machine that was not shut down yet is handled here; one moved to m_Retired has already
// had its Shutdown call.
ProcedureComponent::~ProcedureComponent() {
    if (m_Fsm) engine::RunGuarded("ProcedureComponent.Shutdown", [&] { m_Fsm->Shutdown(); });
}

// A key that is absent leaves the earlier value in place, so fields may set just the list or just
// the entrance. Fields that are not an object are ignored, while a key of the wrong type throws.
void ProcedureComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("availableProcedures"); it != fields.end()) {
        if (!it->is_array())
            throw std::runtime_error("availableProcedures: expected an array of class names");
        // The limit is inclusive: 64 names pass, 65 throw. The check runs before the old list is
        // cleared.
        if (it->size() > static_cast<size_t>(MaxProcedures))
            throw std::runtime_error("availableProcedures: " + std::to_string(it->size()) +
                                     " names, more than " + std::to_string(MaxProcedures));
        m_Available.clear();
        for (const auto& name : *it) {
            if (!name.is_string()) throw std::runtime_error("availableProcedures: expected class names");
            m_Available.push_back(name.get<std::string>());
        }
    }
    if (auto it = fields.find("entranceProcedure"); it != fields.end()) {
        if (!it->is_string()) throw std::runtime_error("entranceProcedure: expected a class name");
        m_Entrance = it->get<std::string>();
    }
}

// Takes effect at the next StartProcedures that builds a machine; a running one keeps the
// procedures it was made with.
void ProcedureComponent::SetProcedureNames(std::vector<std::string> available, std::string entrance) {
    m_Available = std::move(available);
    m_Entrance = std::move(entrance);
}

// A registry set through SetRegistry wins over the framework entry's. The result is null when
// neither exists.
const ClassRegistry<ProcedureBase>* ProcedureComponent::Registry() const {
    if (m_Registry) return m_Registry;
    FrameworkEntry* entry = Entry();
    return entry ? entry->ProcedureRegistry() : nullptr;
}

void ProcedureComponent::StartProcedures() {
    if (m_Fsm && !m_Fsm->IsDestroyed()) return;
    m_Retired.reset();
    const ClassRegistry<ProcedureBase>* registry = Registry();
    if (registry == nullptr) {
        Log::Error("ProcedureComponent: no procedure registry is set; no procedure runs.");
        return;
    }
    std::vector<std::unique_ptr<FsmState<ProcedureOwner>>> states;
    // type_index has no default constructor, so void serves as a placeholder. It never reaches
    // Start, because haveEntrance is still false then and the function returns first.
    std::type_index entranceType = typeid(void);
    bool haveEntrance = false;
    for (const std::string& name : m_Available) {
        const auto* entry = registry->Find(name);
        if (entry == nullptr) {
            Log::Error("Procedure class {0} is not registered.", engine::JsonText::Quoted(name));
            continue;
        }
        std::unique_ptr<ProcedureBase> procedure = entry->Create();
        if (!procedure) {
            Log::Error("Procedure class {0} could not be made.", engine::JsonText::Quoted(name));
            continue;
        }
        // Set before the machine is built, so a procedure can already read its registered name in
        // OnInit.
        procedure->m_RegisteredName = name;
        if (name == m_Entrance) {
            // Gives the concrete class, which is how Start is told the state to enter. It must be
            // read before the move below empties the pointer.
            entranceType = typeid(*procedure);
            haveEntrance = true;
        }
        states.push_back(std::move(procedure));
    }
    // Also reached when the entrance is listed but was skipped above. With A and B listed, B as
    // entrance and B unregistered, both errors are logged, and the A already made is freed with
    // the states vector.
    if (!haveEntrance) {
        Log::Error("Entrance procedure {0} is not among the available procedures.",
                   engine::JsonText::Quoted(m_Entrance));
        return;
    }
    m_Fsm = std::make_unique<ProcedureFsm>("ProcedureFsm", *this, std::move(states));
    if (FrameworkEntry* entry = Entry()) m_Fsm->SetTickSource(entry->TickSource());
    // The game's own procedures announce each entry at info level; the pair of class names is for debugging.
    m_Fsm->SetChangeObserver([](FsmState<ProcedureOwner>* from, FsmState<ProcedureOwner>* to) {
        Log::Debug("Procedure change: {0} -> {1}", static_cast<ProcedureBase*>(from)->RegisteredName(),
                   static_cast<ProcedureBase*>(to)->RegisteredName());
    });
    Log::Info("Procedure start: {0}", m_Entrance);
    // Comes last: the tick source and observer are in place, and m_Fsm is assigned, so the
    // entrance procedure can reach the machine through this component while it is being entered.
    m_Fsm->Start(entranceType);
}

// Null before the first start and after a shutdown, since m_Fsm is empty in both cases. The cast
// holds because StartProcedures fills the machine with ProcedureBase objects only.
ProcedureBase* ProcedureComponent::CurrentProcedure() const {
    return m_Fsm ? static_cast<ProcedureBase*>(m_Fsm->CurrentState()) : nullptr;
}

std::string ProcedureComponent::CurrentProcedureName() const {
    ProcedureBase* current = CurrentProcedure();
    return current ? current->RegisteredName() : std::string();
}

float ProcedureComponent::CurrentProcedureTime() const {
    return m_Fsm ? m_Fsm->CurrentStateTime() : 0.f;
}

void ProcedureComponent::OnStart() {
    StartProcedures();
}

void ProcedureComponent::FrameworkUpdate(float elapse, float realElapse) {
    if (m_Fsm) m_Fsm->Update(elapse, realElapse);
}

void ProcedureComponent::FrameworkShutdown() {
    if (!m_Fsm) return;
    // Kept until the next start: a shutdown may come from inside a procedure's own update.
    m_Retired = std::move(m_Fsm);
    // m_Fsm is already empty at this point, so a procedure that asks for the current procedure
    // while leaving gets null, and a nested shutdown call returns at once.
    m_Retired->Shutdown();
}

} // namespace fw
