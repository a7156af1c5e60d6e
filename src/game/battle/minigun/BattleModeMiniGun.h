#pragma once
// The mini-gun battle of a daily-mission stage: the squad stands locked at a fixed turret while timed
// waves walk from the head, left and right born groups towards the scene's defence. Killing every target
// enemy is the success; the defence falling with no revive left (or a revive declined) is the failure.
// There is no time limit, and neither the squad's death nor the turret's ends the battle.
//
// The turret's row is 10000 plus the hero team's total level; a team between two rows works the
// highest row not above it (a warning names both ids). A stage, row or scene object the battle cannot
// run without is found by the data preload before anything is shown: the battle logs it and goes back
// to the menu (see DataFault).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/DailyBattleMode.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/heroes/VONewRoleInfo.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleEnemyManagerMiniGun;
class BattleMiniGunForm;
class DamageControl;
class DRBattleBaseMiniGun;
class DRMiniGun;
class MiniGun;

class BattleModeMiniGun : public DailyBattleMode<DRBattleBaseMiniGun, MiniGunModeSceneConfigInfo> {
public:
    static constexpr int MiniGunIdBase = 10000;

    BattleModeMiniGun();
    ~BattleModeMiniGun() override;

    BattleModeEnum BattleMode() const override { return BattleModeEnum::MINIGUN; }
    void InitData() override;
    void InitManager() override;
    void InitLogic() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Update(float deltaTime, float realDeltaTime) override;
    void ClearData() override;
    void ClearManager() override;
    void ClearLogic() override;
    // On the debug switches' test stage the battle never finishes.
    void BattleFinish(BattleFinishResultEnum finishResult) override;

    // The heroes the battle starts with, from the data preload.
    std::vector<VONewRoleInfo> InitRoleList;
    // The hero team the battle starts with: team 0 of the hero manager (which becomes its current
    // team), empty slots left out.
    virtual std::vector<VONewRoleInfo> ReadTeam() const;

    // ---- Read by the phases ----
    BattleEnemyManagerMiniGun* MiniGunEnemyManager() const { return m_BattleEnemyManager; }
    const engine::Vector3& MiniGunPos() const { return m_MiniGunPos; }
    void SetMiniGunPos(const engine::Vector3& at) { m_MiniGunPos = at; }
    MiniGun* GetMiniGun() const;
    void SetMiniGun(MiniGun* miniGun);
    // The mode's head-up form once it has opened, while it is open; null otherwise.
    BattleMiniGunForm* MiniGunForm() const;

    // The turret row the team works (10000 + the team's total level), and the row found for it by
    // MiniGunRowFor; both set by the data preload.
    int WantedMiniGunId() const { return m_WantedMiniGunId; }
    const DRMiniGun* MiniGunRow() const { return m_MiniGunRow; }
    static int GetMiniGunId(const std::vector<VONewRoleInfo>& roles);
    // The highest row whose id is not above the wanted one, or null when there is none.
    static const DRMiniGun* MiniGunRowFor(int wantedId);

    // Reads the team into InitRoleList, then finds what the battle cannot run without: the stage's
    // battle row and scene configuration, the turret's start object and its row. The first miss, as the
    // error line names it; none when everything is there (a row below the wanted one is a warning).
    std::optional<std::string> DataFault();

    // ---- Battle rules ----
    // The defence's hit points on every change: the loss at < 1, then the life fraction to the form.
    void UpdateObstacleHpShow(int curHp, int maxHp);
    // The turret accepts touches; without a turret it throws.
    void EnableMiniGunInput();
    void ShowTouchMoveGuide(bool visible);
    // The touch guide's visibility last asked for.
    bool IsTouchGuideShown() const { return m_IsTouchGuideShown; }
    void OnTargetEnemyUpdate(int targetEnemy);
    void OnOpenUI(void* sender, const fw::GameEventArgs& e);
    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    // Does nothing.
    void UpdateCheckMiniGun() {}

    // ---- What a run reports ----
    // The scene's defence the preload bound, or null.
    DamageControl* Defence() const;
    void SetDefence(DamageControl* defence);
    // Falls of the defence to 0: each revive offer, and the last fall.
    int DefenceFalls() const { return m_DefenceFalls; }

protected:
    // The scene configuration component's cached copy of this mode's configuration (a miss throws).
    MiniGunModeSceneConfigInfo ReadSceneConfig(int sceneConfigId) const override;

private:
    BattleEnemyManagerMiniGun* m_BattleEnemyManager = nullptr;
    bool m_IsMiniGunFormKnown = false;
    bool m_IsTouchGuideShown = false;
    fw::EntityHandle<MiniGun> m_MiniGun;
    engine::Ref<DamageControl> m_Defence;
    engine::Vector3 m_MiniGunPos;
    int m_WantedMiniGunId = 0;
    const DRMiniGun* m_MiniGunRow = nullptr;
    int m_DefenceFalls = 0;
    bool m_DefenceFallen = false;
    // A revive offer is open: the fall that follows a declined one is the same fall.
    bool m_IsReviveOffered = false;
};

} // namespace game
