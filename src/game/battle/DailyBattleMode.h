#pragma once
// The part every daily-mission battle mode shares: the stage it plays, read at the start of the battle,
// the stage's battle row in the mode's table, its scene configuration, and the fault that keeps the
// battle from starting when one of them is missing (the mode's data preload reports it).
#include <memory>
#include <optional>
#include <string>

#include "game/battle/BattleModeBase.h"
#include "game/battle/DailyBattleConfig.h"
#include "game/campaign/VODailyMissionStageInfo.h"

namespace game {

// A plain role group: the hero side of a daily-mission battle.
std::unique_ptr<IBattleRoleGroup> MakePlainRoleGroup();

// Row: the mode's battle row; SceneConfigInfo: its scene configuration (with baseInfo.commonInfo).
template <class Row, class SceneConfigInfo> class DailyBattleMode : public BattleModeBase {
public:
    const SaveBaseConfigInfo* GetSceneCommonConfig() const override {
        return m_SceneConfig ? &m_SceneConfig->baseInfo.commonInfo : nullptr;
    }

    // ---- Read by the phases ----
    const Row* BattleConfig() const { return m_BattleConfig; }
    const SceneConfigInfo* SceneConfig() const { return m_SceneConfig ? &*m_SceneConfig : nullptr; }
    const VODailyMissionStageInfo& StageConfig() const { return m_StageConfig; }

protected:
    // Where the stage and the scene configuration come from: the daily-mission manager's current stage
    // and the scene configuration component's cached copy (a miss throws).
    virtual VODailyMissionStageInfo ReadStage() const { return CurrentDailyMissionStage(); }
    virtual SceneConfigInfo ReadSceneConfig(int sceneConfigId) const = 0;
    // The hero side: a plain role group.
    virtual std::unique_ptr<IBattleRoleGroup> MakeRoleGroup() const { return MakePlainRoleGroup(); }

    // Reads the stage, its row in the table tableName and its scene configuration; the first miss is
    // kept as the fault. A stage without its row or scene configuration starts no battle.
    void ReadBattleConfig(const std::string& tableName) {
        m_StageConfig = ReadStage();
        m_ConfigFault = ReadDailyBattleConfig<Row, SceneConfigInfo>(
            m_StageConfig, tableName, m_BattleConfig, m_SceneConfig,
            [this](int sceneConfigId) { return ReadSceneConfig(sceneConfigId); });
    }
    // Forgets the stage, its row and its configuration.
    void ForgetBattleConfig() {
        m_BattleConfig = nullptr;
        m_SceneConfig.reset();
        m_StageConfig = VODailyMissionStageInfo{};
    }

    const Row* m_BattleConfig = nullptr;
    std::optional<SceneConfigInfo> m_SceneConfig;
    VODailyMissionStageInfo m_StageConfig;
    // What InitData could not read, or empty.
    std::string m_ConfigFault;
};

} // namespace game
