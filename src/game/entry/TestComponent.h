#pragma once
// Debug switches and test tools. IsGuide turns the new-player guide on or off in every build; the other
// switches act only for testing, most of them only while the master switch IsTestData is on. Their
// values come from the install settings (LaunchSettings.json, "Test").
//
// The test tools: the start-up unlocks (heroes, test chapters and stages, guide steps, functions), the
// test stage and monster entries, and the keyboard shortcuts of a battle, read every frame while
// IsTestData is on:
//   F while L is held: one advertisement ticket      K: kill the squad        C: air drop 1001
//   F1 / F2: hide / show the pointer                 H: heal the squad         J: copy the main hero
//   1: remove every enemy                            A / D: game speed up / down (IsCanChangeGameSpeed)
//   V: stop the heroes' time 5 s                     6 7 8 9: freeze, stop time, super bomb, team strength
//   Z / X: dress up the 10 nearest normal enemies   Space: new-skill tips     L: player level-up tips
// The number keys are named "Alpha1", "Alpha6" ... "Alpha9" by the input layer.
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/LaunchSettings.h"
#include "game/data/BattleModeEnum.h"
#include "game/heroes/VOPlayerUpgradeReward.h"

namespace engine {
class Input;
}

namespace game {

class EnemyData;

class TestComponent : public fw::FrameworkComponent, public LaunchSettings::TestSwitches {
public:
    // What the player level-up tips are opened with by the L key.
    struct UpgradeTipOpenData {
        int OriginLevel = 0;
        int CurrentLevel = 0;
        std::vector<std::shared_ptr<VOPlayerUpgradeReward>> Rewards;
    };

    static constexpr const char* TestRewardReason = "测试获得";
    static constexpr const char* MenuProcedureName = "GameMain.ProcedureMenu";
    static constexpr const char* BattleProcedureName = "GameMain.ProcedureBattle";
    static constexpr int TestMonsterBigTypeId = 4010;
    static constexpr float SightRange = 100.f;

    TestComponent();

    // Copies IsGuide into the guide manager.
    void OnStart() override;
    // The keyboard shortcuts, while IsTestData is on.
    void OnFrameUpdate() override;

    // ---- Start-up test data (run by the preparation while IsTestData is on, in this order) ----
    // With IsUnlockAllRoles: unlocks every usable hero.
    void UnlockAllRoles();
    // Unlocks the chapters of TestChapters (normal difficulty) and unlocks and passes all their stages.
    void UnLockTestChapter();
    // Passes the stages of m_TestStage.
    void UnLockTestStage();
    // Completes the guide steps of m_CompleteGuideList (replaced by an empty list first, so none) and
    // runs the guide manager's reset check.
    void CompleteTestGuide();
    // With IsUnlockAllFunction: sets every function-unlock flag and adds 100 player experience.
    void UnlockAllFunction();
    // Raises the player to TestPlayerLevel by AddPlayerLevel steps; stops at the top level, or where a
    // step raised no level.
    void RaiseTestPlayerLevel();

    // ---- Test operations ----
    // With IsTestData: adds one level's worth of player experience (item 4001).
    void AddPlayerLevel();
    void AddTalent(int id);
    // Only in the menu procedure: opens the ready-battle form in the chapter mode for the stage (0:
    // TEST_STAGE_ID). Elsewhere logs "当前不是主流程，操作失败！" and opens nothing.
    void EnterStage(int stageId);
    void TestEnterStage(int testStageId) { EnterStage(testStageId); }
    // Only in the battle procedure: asks for one enemy of the monster and one more target enemy.
    // Elsewhere logs "只能在战斗中创建怪物".
    void CreateMonster(int monsterId);
    // The enemy data CreateMonster asks for: "TestMonster_{id}", identity rotation, height 2, and scale
    // 2 for the monster type 4010, else 1.
    static std::shared_ptr<EnemyData> TestMonsterData(int monsterId);
    // The keyboard actions K, C, H, J and 1.
    void TestKillRole();
    void TestCreateAirDrop();
    void TestAddRoleHP();
    void CopyMainRole();
    void ClearAllActiveEnemy();

    // Heroes ignore damage only while the test data is on. The switch alone used to make the heroes
    // invincible in every build where someone had left it ticked; the master switch now has to be on
    // too, like every other test switch of a normal battle. The mini-gun's turret takes the same gate.
    bool IsRoleInvincibleActive() const { return IsRoleInvincible && IsTestData; }

    // The shortcuts of one frame of input; nothing while IsTestData is off.
    void HandleKeys(engine::Input& input);
    // One A step: +0.1 while below 1, never above 1. One D step: -0.1 while above 0.2, never below 0.2.
    static float RaiseTimeScale(float timeScale);
    static float LowerTimeScale(float timeScale);

    // The stage the last test entry opened the ready-battle form for (0: none yet).
    int m_LastEnteredStageId = 0;

    // Guide steps that the guide test completes.
    std::vector<int> m_CompleteGuideList;
    // Scratch list of the list test.
    std::vector<int> intlist;

private:
    static std::string CurrentProcedureName();
    static bool IsCurrentProcedure(const char* name);
    void DressEnemies(bool variantOne);
};

} // namespace game
