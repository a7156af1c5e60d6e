#pragma once
// Runs the game's procedures. The start scene lists the procedure classes by name ("availableProcedures")
// and names the entrance ("entranceProcedure"); the classes are made through the procedure registry the
// game fills. The entrance procedure is entered when the component starts, and its first update comes
// in the next framework update.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/FrameworkComponent.h"
#include "framework/ProcedureBase.h"

namespace fw {

class ProcedureComponent : public FrameworkComponent {
public:
    // The most procedure classes a scene lists: each is made as a state of its own (the game has 13).
    static constexpr int MaxProcedures = 64;

    ProcedureComponent() = default;
    ~ProcedureComponent() override;

    // {"availableProcedures": ["GameMain.ProcedureLaunch", ...], "entranceProcedure":
    // "GameMain.ProcedureLaunch"}
    void Load(const nlohmann::json& fields) override;
    void SetProcedureNames(std::vector<std::string> available, std::string entrance);
    const std::vector<std::string>& AvailableProcedureNames() const { return m_Available; }
    const std::string& EntranceProcedureName() const { return m_Entrance; }
    // The registry to make procedures from; by default the framework entry's.
    void SetRegistry(const ClassRegistry<ProcedureBase>* registry) { m_Registry = registry; }

    // Makes every listed procedure (each OnInit runs) and enters the entrance procedure. A name missing
    // from the registry is logged and skipped; without the entrance nothing starts. Runs at OnStart;
    // calling it again while running does nothing.
    void StartProcedures();

    ProcedureBase* CurrentProcedure() const;
    // The registered name of the current procedure, or "" before the start.
    std::string CurrentProcedureName() const;
    float CurrentProcedureTime() const;
    template <class P> bool HasProcedure() const { return m_Fsm && m_Fsm->template HasState<P>(); }
    template <class P> P* GetProcedure() const { return m_Fsm ? m_Fsm->template GetState<P>() : nullptr; }
    ProcedureFsm* Machine() const { return m_Fsm.get(); }

    void OnStart() override;
    FrameworkStage Stage() const override { return FrameworkStage::Procedures; }
    void FrameworkUpdate(float elapse, float realElapse) override;
    // The current procedure leaves with isShutdown, every procedure is destroyed.
    void FrameworkShutdown() override;

private:
    const ClassRegistry<ProcedureBase>* Registry() const;

    std::vector<std::string> m_Available;
    std::string m_Entrance;
    const ClassRegistry<ProcedureBase>* m_Registry = nullptr;
    std::unique_ptr<ProcedureFsm> m_Fsm;
    std::unique_ptr<ProcedureFsm> m_Retired;
};

} // namespace fw
