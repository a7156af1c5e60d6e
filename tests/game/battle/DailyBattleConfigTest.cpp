// The battle row and scene configuration a daily-mission battle reads at its start, and the fault that
// keeps it from starting: the first thing missing is named, and what was read before it is kept.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/DailyBattleConfig.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "support/TableTestFixture.h"

namespace game {
namespace dailyconfigtest {

// A table of stages is run through ReadDailyBattleConfig, which goes from battle id to table row
// and then from scene configuration id to a loaded configuration, stopping at the first failure.
// The fixture supplies one battle row, and a lambda stands in for the configuration reader. Each
// case compares the returned fault text and both out-parameters, so it also shows how far the
// reading got.
constexpr int kStageId = 7;
constexpr int kBattleId = 900;
constexpr int kSceneConfigId = 31;

class DailyBattleConfigTest : public tabletest::LookupTest {
protected:
    void SetUp() override {
        LookupTest::SetUp();
        // Only row 900 is added, which is what makes 901 a missing row.
        m_Tables.Add<DRBattleBaseRunaway>(kBattleId);
    }
};

TEST_F(DailyBattleConfigTest, NamesTheFirstMissingPieceAndKeepsWhatWasReadBeforeIt) {
    struct Case {
        const char* what;
        std::vector<int> battleIds;
        std::vector<int> sceneConfigIds;
        bool readFails;
        // Empty when the read succeeds.
        std::string fault;
        bool hasRow;
        std::optional<int> config;
    };
    // Only the first id of a list counts: 901 fails although the valid 900 follows it, and {31,
    // 99} loads 31, giving 310. The row is expected from the third case on, once its lookup has
    // succeeded.
    const std::vector<Case> cases = {
        {"no battle id",
         {},
         {kSceneConfigId},
         false,
         "日常本关卡7没有战斗配置(BattleIdList为空)!",
         false,
         std::nullopt},
        {"no such row",
         {901, kBattleId},
         {kSceneConfigId},
         false,
         "战斗配置表BattleBaseRunaway中找不到901!",
         false,
         std::nullopt},
        {"no scene configuration id",
         {kBattleId},
         {},
         false,
         "日常本关卡7没有场景配置(SceneConfigIdList为空)!",
         true,
         std::nullopt},
        {"the configuration does not read",
         {kBattleId},
         {kSceneConfigId},
         true,
         "no configuration 31",
         true,
         std::nullopt},
        {"everything there", {kBattleId}, {kSceneConfigId, 99}, false, "", true, kSceneConfigId * 10},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the checks in the loop are shared and do not
        // stop it.
        SCOPED_TRACE(c.what);
        VODailyMissionStageInfo stage;
        stage.StageId = kStageId;
        stage.BattleIdList = c.battleIds;
        stage.SceneConfigIdList = c.sceneConfigIds;
        // What the last battle read is forgotten first.
        const DRBattleBaseRunaway* row = nullptr;
        // Starts at a stale value, so an expected nullopt proves that the call cleared it.
        std::optional<int> config = -1;
        const std::string fault = ReadDailyBattleConfig<DRBattleBaseRunaway, int>(
            stage, "BattleBaseRunaway", row, config, [&](int id) {
                // The exception must not escape the call: its message comes back as the fault,
                // here "no configuration 31".
                if (c.readFails) throw std::runtime_error("no configuration " + std::to_string(id));
                // Ten times the id, so a loaded configuration cannot be mistaken for the id
                // itself.
                return id * 10;
            });
        EXPECT_EQ(fault, c.fault);
        EXPECT_EQ(row != nullptr, c.hasRow);
        EXPECT_EQ(config, c.config);
    }
}

} // namespace dailyconfigtest
} // namespace game
