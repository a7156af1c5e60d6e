#pragma once
// The road-of-trial battle: one battle climbs the layers of the trial land's current difficulty. Before
// each layer the player takes a talent (on layers that offer one) and picks one of the layer's monster
// groups; clearing the group's waves advances the saved layer and adds its gold, and clearing the top
// layer is the success (its own gold is not added). All heroes dead is a defeat. The layer, the gold and
// a resume snapshot (the talents taken and the main hero's health) live in the trial land, reached through
// ITrialBattleHost; the talents themselves are the talent manager's.
//
// Before anything is shown the battle checks its data: every layer of the difficulty with its monster
// groups and enemy libraries, each layer's five look settings against its scene configuration, and the
// scene objects the phases need. The first miss is logged once, naming it and the scene, and the battle
// goes back to the menu: no finish form, no challenge counted, the resume snapshot left as it was.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleModeBase.h"
#include "game/battle/spawn/BattleEnemyManagerRoadOfTrial.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/database/DBTrialLandInfo.h"
#include "game/enemy/EnemyType.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

struct VOTrialLandMonsterSelectInfo;

class BattleModeRoadOfTrial : public BattleModeBase, public BattleEnemyManagerRoadOfTrial::Source {
public:
    // One layer fought in this battle: its number, the talent taken before it (0: none), the index of
    // the monster group chosen and the enemies killed on it.
    struct LayerRecord {
        int layer = 0;
        int talent = 0;
        int group = 0;
        int killed = 0;
    };

    BattleModeRoadOfTrial();
    ~BattleModeRoadOfTrial() override;

    BattleModeEnum BattleMode() const override { return BattleModeEnum::ROADOFTRIAL; }
    void InitData() override;
    void InitManager() override;
    void InitLogic() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Update(float deltaTime, float realDeltaTime) override;
    void ClearData() override;
    void ClearManager() override;
    void ClearLogic() override;
    void BattleFinish(BattleFinishResultEnum finishResult) override;
    const SaveBaseConfigInfo* GetSceneCommonConfig() const override;

    // ---- The layer (BattleEnemyManagerRoadOfTrial::Source) ----
    // The current layer's row, read anew from the trial land each time (null without one).
    const DRBattleBaseRoadOfTrial* BattleConfig() const override;
    int RoadOfTrialStrategy() const override { return m_RoadOfTrialStrategy; }
    int EnemyLibId() const override { return m_EnemyLibId; }

    // The current layer's scene configuration (cached and shared), or null when it is not loaded.
    RoadOfTrialModeSceneConfigInfo* SceneConfig() const;
    const VODailyMissionStageInfo& StageConfig() const { return m_StageConfig; }
    BattleEnemyManagerRoadOfTrial* TrialEnemyManager() const { return m_BattleEnemyManager; }
    int CurLayerRewardNum() const { return m_CurLayerRewardNum; }
    const std::vector<LayerRecord>& Layers() const { return m_Layers; }

    // The heroes of the battle, from the data preload.
    std::vector<VONewRoleInfo> InitRoleList;

    // ---- Operations of the phases ----
    // Records the resume snapshot (talents and the main hero's health); saved when asked.
    void UpdateDBTalentAndRoleInfo(bool isSave);
    // The chosen group's strategy has difficulty 1: its own start points and spawn groups apply.
    bool IsSpecialBattleArea() const;
    // Applies the current layer's look to its scene configuration and restarts the scene's look with it.
    // A bad look setting throws SceneConfigError.
    void UpdateSceneConfig();
    // Covers (OpenCloudAni) or clears (CloseCloudAni) the screen with clouds; the callback runs when the
    // animation has played.
    void OpenCloudAni(std::function<void()> callback);
    void CloseCloudAni(std::function<void()> callback);
    bool IsReConnectBattle() const;
    // The saved health of the hero, or null when none is saved.
    const DBBattleRoleInfo* GetBattleRoleInfo(int roleId) const;
    int GetStartPlotId() const { return 0; }
    // The monster choice's action: the group's difficulty, library and gold; the layer's enemies
    // prepared (library, target count, birth groups). Returns the target count.
    int ChooseMonsterGroup(const VOTrialLandMonsterSelectInfo& choice);
    // The talent taken on the current layer's choice (noted by the talent choice's action).
    void NoteTalentTaken(int talentId);
    // A new layer starts its record (before its choice).
    void BeginLayerRecord();

    // The scene configuration ids of every layer of the current difficulty, in table order.
    std::vector<int> DifficultySceneConfigIds() const;
    // The first thing the battle's data lacks ("" when nothing): every layer of the difficulty, its
    // groups and libraries, each layer's look against its scene configuration, and the scene objects the
    // phases need. Every configuration must be loaded.
    std::string CheckPreload() const;
    // Logs the miss once, naming it and the scene, and leaves for the menu.
    void FailPreload(const std::string& miss);
    bool IsPreloadFailed() const { return m_PreloadFailed; }

    // ---- Handlers ----
    void OnTargetEnemyUpdate(int targetEnemy);
    void OnTimerIntervalUpdate();
    void OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e);
    void OnRoleAllDead(void* sender, const fw::GameEventArgs& e);

    // The top layer of a difficulty: the layer number of its last row in table order (0 when none).
    static int TopLayerOf(int difficulty);

protected:
    // Where the scene configurations come from: the scene configuration component's cache.
    virtual RoadOfTrialModeSceneConfigInfo* FindSceneConfig(int sceneConfigId) const;
    virtual void LoadSceneConfig(int sceneConfigId);
    // The hero side: a plain role group.
    virtual std::unique_ptr<IBattleRoleGroup> MakeRoleGroup() const;

    friend class BattlePhaseRoadOfTrialDataPreload;

private:
    int KilledSoFar() const;

    BattleEnemyManagerRoadOfTrial* m_BattleEnemyManager = nullptr;
    VODailyMissionStageInfo m_StageConfig;
    int m_RoadOfTrialStrategy = 0;
    int m_EnemyLibId = 0;
    int m_CurLayerRewardNum = 0;
    std::vector<EnemyType> enemyTypes1{EnemyType::NORMAL, EnemyType::SPECIAL};
    std::vector<EnemyType> enemyTypes2{EnemyType::ELITE};
    std::vector<EnemyType> enemyTypes3{EnemyType::BOSS};
    std::vector<LayerRecord> m_Layers;
    int m_KilledAtLayerStart = 0;
    bool m_PreloadFailed = false;
};

} // namespace game
