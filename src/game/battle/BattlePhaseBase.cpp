/*
 * Handles what battle phases share on entry and exit, and routes shown entities to them. Entering
 * logs the phase, takes the role group from the machine's owner and then subscribes to the
 * entity-shown event; leaving unsubscribes before it logs the exit. While subscribed, the handler
 * tests the shown logic by its dynamic type and passes it to virtual methods that derived phases
 * override.
 */
#include "game/battle/BattlePhaseBase.h"

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/entity/EntityLogic.h"
#include "framework/events/EntityShownEvent.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/enemy/Enemy.h"
#include "game/entity/RoleBase.h"

namespace game {

void BattlePhaseBase::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    fw::FsmState<BattleModeBase>::OnEnter(fsm);
    fw::Log::Info("进入=>{0}", PhaseName());
    m_BattleRoleGroup = fsm.Owner().BattleRoleGroup();
}

void BattlePhaseBase::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    fw::Log::Info("离开=>{0}", PhaseName());
    fw::FsmState<BattleModeBase>::OnLeave(fsm, isShutdown);
}

void BattleModePhaseBase::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseBase::OnEnter(fsm);
    SubscribeGameEvent(fw::EntityShownEvent::EventId(),
                       fw::EventHandler::Of(this, &BattleModePhaseBase::OnShowEntitySuccess));
}

void BattleModePhaseBase::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    UnsubscribeGameEvent(fw::EntityShownEvent::EventId(),
                         fw::EventHandler::Of(this, &BattleModePhaseBase::OnShowEntitySuccess));
    BattlePhaseBase::OnLeave(fsm, isShutdown);
}

void BattleModePhaseBase::OnShowEntitySuccess(void*, const fw::GameEventArgs& e) {
    const auto& shown = static_cast<const fw::EntityShownEvent&>(e);
    fw::EntityLogic* logic = shown.Logic;
    if (logic == nullptr) return;
    auto* role = dynamic_cast<RoleBase*>(logic);
    if (role != nullptr) OnShowRoleSuccess(*role);
    // With m_TestsBothKinds set, a logic that is both a RoleBase and an Enemy reaches both
    // handlers; otherwise the hero match ends the dispatch.
    if (role != nullptr && !m_TestsBothKinds) return;
    if (auto* enemy = dynamic_cast<Enemy*>(logic)) OnShowEnemySuccess(*enemy);
}

} // namespace game
