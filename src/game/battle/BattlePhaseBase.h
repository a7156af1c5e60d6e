#pragma once
// A phase of a battle: a state of the mode's phase machine, owned by the mode. Entering and leaving
// write "进入=>{0}" and "离开=>{0}" with the phase's full name; entering takes the owner's role group.
//
// Each mode's phase base names the mode's prefix and sends the framework's entity-shown event to the
// current phase only: a phase subscribes when it is entered and unsubscribes when it is left. A shown
// hero (RoleBase or derived) reaches OnShowRoleSuccess, a shown enemy (Enemy or derived)
// OnShowEnemySuccess, anything else neither.
#include <string>

#include "framework/Fsm.h"
#include "framework/FsmState.h"
#include "game/battle/BattleModeBase.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class Enemy;
class RoleBase;

class BattlePhaseBase : public fw::FsmState<BattleModeBase> {
public:
    virtual std::string PhaseName() const = 0;
    virtual void OnShowRoleSuccess(RoleBase& role) { (void)role; }
    virtual void OnShowEnemySuccess(Enemy& enemy) { (void)enemy; }

protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;

    // The owner's role group, taken on every entry.
    IBattleRoleGroup* m_BattleRoleGroup = nullptr;
    bool isRolesLoaded = false;
    bool isEnemyLoaded = false;
};

// The phase base of one mode: its log prefix and the entity-shown dispatch.
class BattleModePhaseBase : public BattlePhaseBase {
public:
    const std::string& BattleModeName() const { return m_BattleModeName; }
    // The handler of the framework's entity-shown event while this phase is current.
    void OnShowEntitySuccess(void* sender, const fw::GameEventArgs& e);

protected:
    // testsBothKinds: the hero test does not stop the enemy test (the spider mode's dispatch).
    explicit BattleModePhaseBase(std::string battleModeName, bool testsBothKinds = false)
        : m_BattleModeName(std::move(battleModeName)), m_TestsBothKinds(testsBothKinds) {}

    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override;
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override;
    // The prefix and the phase's own name.
    std::string FullName(const std::string& ownName) const { return m_BattleModeName + ownName; }

    std::string m_BattleModeName;

private:
    bool m_TestsBothKinds;
};

// The six modes' phase bases. The typed views of their owner and its enemy manager come with the modes.
class BattlePhaseChapterBase : public BattleModePhaseBase {
protected:
    BattlePhaseChapterBase() : BattleModePhaseBase("章节模式-") {}
};
class BattlePhaseSpiderBase : public BattleModePhaseBase {
protected:
    BattlePhaseSpiderBase() : BattleModePhaseBase("蜘蛛领地模式-", true) {}
};
class BattlePhaseStoryBase : public BattleModePhaseBase {
protected:
    BattlePhaseStoryBase() : BattleModePhaseBase("剧情副本-") {}
};
class BattlePhaseMiniGunBase : public BattleModePhaseBase {
protected:
    BattlePhaseMiniGunBase() : BattleModePhaseBase("机枪模式-") {}
};
class BattlePhaseRunawayBase : public BattleModePhaseBase {
protected:
    BattlePhaseRunawayBase() : BattleModePhaseBase("逃亡模式-") {}
};
class BattlePhaseRoadOfTrialBase : public BattleModePhaseBase {
protected:
    BattlePhaseRoadOfTrialBase() : BattleModePhaseBase("试炼之路-") {}
};

} // namespace game
