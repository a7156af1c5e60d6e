#pragma once
// The battle. On entry it switches the menu-time services off and starts the battle of the mode the menu
// recorded ("CurrentBattleMode") through the battle manager; every frame it drives the battle manager
// and the two battle-wide effect managers. A back-to-menu notification (with the form to open in the
// menu, if any) leaves for the change back to the menu; a re-challenge leaves for the change into the
// same battle scene again. Leaving clears the battle.
#include <string>
#include <utility>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/GameEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedureBattle : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "战斗流程"; }
    bool IsRestingPlace() const override { return true; }

    // Global shader values a battle may leave set; reset on leave.
    static constexpr const char* GrayShaderValues[] = {"_Gray", "_ActorGray", "_SpeedToggle"};

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    GameEventSubscriptions::HandlerList Handlers();

    GameEventSubscriptions m_Subscriptions{Handlers()};
};

} // namespace game
