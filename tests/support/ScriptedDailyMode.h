#pragma once

#include "game/battle/DailyBattleMode.h"
#include "support/BattleHarness.h"
#include <memory>
#include <utility>

namespace game::battletest {

// A daily dungeon's mode (runaway, spider, mini-gun) that reads the stage and the scene configuration its
// test gives instead of the tables, and fights with the harness's role group.
template <class Mode, class SceneConfig> class ScriptedDailyMode : public Mode {
public:
    ScriptedDailyMode(VODailyMissionStageInfo stage, SceneConfig config)
        : m_Stage(std::move(stage)), m_Config(std::move(config)) {}

protected:
    VODailyMissionStageInfo ReadStage() const override { return m_Stage; }
    SceneConfig ReadSceneConfig(int) const override { return m_Config; }
    std::unique_ptr<IBattleRoleGroup> MakeRoleGroup() const override {
        return std::make_unique<TestRoleGroup>();
    }

private:
    VODailyMissionStageInfo m_Stage;
    SceneConfig m_Config;
};

} // namespace game::battletest
