/*
 * Gives testers shortcuts into the running game: start-up data that unlocks content, operations on
 * the current battle, and keys that trigger them. The switches come from the installed launch
 * settings, and each frame the keys are read only while IsTestData is on. The component keeps
 * little state of its own and works through the game's singleton managers and the components found
 * through GameEntry. Most battle operations first check that a role, an enemy manager or a battle
 * exists, and do nothing without one.
 */
#include "game/entry/TestComponent.h"

#include <algorithm>
#include <exception>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/ProcedureComponent.h"
#include "game/battle/AirDropItemTypeEnum.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/enemy/BattleEnemyCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/menu/MenuMainPanel.h"
#include "game/shop/AdsTicketManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

namespace {

constexpr int TestAirDropStrategyId = 1001;
constexpr int TimeStopBuffId = 11901;
constexpr float TimeStopSeconds = 5.f;
constexpr int DressEffectId = 10201;
constexpr float DressEffectSeconds = 3.f;
constexpr int DressDefenseDurability = 5;
constexpr int DressBuffA = 40104;
constexpr int DressBuffB = 40105;
constexpr size_t DressEnemyLimit = 10;
constexpr int HealMin = 10000;
constexpr int HealMax = 20000;
constexpr int UnlockAllFunctionExp = 100;
constexpr int TestChapterDifficulty = 1;
constexpr float TimeScaleStep = 0.1f;
constexpr float TimeScaleMin = 0.2f;
constexpr float TimeScaleMax = 1.f;

// Opens a form through the UI component; a form the UI cannot open is reported, not thrown on.
void OpenForm(UIFormId formId, const std::any& userData = {}) {
    // The UI component is looked up on each call and may be absent, in which case the request is
    // dropped with a warning.
    fw::UIComponent* ui = GameEntry::UI();
    if (ui == nullptr) {
        fw::Log::Warning("Test tools: there is no UI to open form {0} on.", static_cast<int>(formId));
        return;
    }
    // Keeps a failed form from unwinding through the key handling of the frame. Only exceptions
    // derived from std::exception are caught.
    try {
        UIExtension::OpenUIForm(ui, formId, userData);
    } catch (const std::exception& e) {
        fw::Log::Error("Test tools: form {0} cannot open: {1}", static_cast<int>(formId),
                       std::string(e.what()));
    }
}

// The normal enemies within sight of the squad, nearest first, at most `limit`.
std::vector<NormalEnemy*> NearestNormalEnemies(const PlayerSystem& role, IBattleEnemyManager& enemies,
                                               size_t limit) {
    const engine::Vector3 position = role.CachedTransform().Position();
    std::vector<Enemy*> inSight = enemies.GetEnemyBySight(position, TestComponent::SightRange);
    // The sort is stable, so enemies at equal distance keep the order in which the manager listed
    // them.
    std::stable_sort(inSight.begin(), inSight.end(), [&](Enemy* a, Enemy* b) {
        return engine::Vector3::Distance(a->CachedTransform().Position(), position) <
               engine::Vector3::Distance(b->CachedTransform().Position(), position);
    });
    std::vector<NormalEnemy*> out;
    for (Enemy* enemy : inSight) {
        // The limit counts accepted enemies, not examined ones: with a limit of 10 and three other
        // enemies closest, up to ten normal enemies are still returned.
        if (out.size() >= limit) break;
        // The typeid comparison matches NormalEnemy exactly and leaves out classes derived from
        // it, which a dynamic_cast would let through. The exact match is also what makes the
        // static_cast valid.
        if (typeid(*enemy) == typeid(NormalEnemy)) out.push_back(static_cast<NormalEnemy*>(enemy));
    }
    return out;
}

} // namespace

// The switches are a base class filled from the installed launch settings, so those settings must
// be in place before this component is constructed.
TestComponent::TestComponent() : LaunchSettings::TestSwitches(LaunchSettings::Installed().Test) {
    SetFrameworkPriority(CustomComponentOrder::Of("TestComponent"));
}

void TestComponent::OnStart() {
    NewGuideManager::Instance().IsEnableGuide = IsGuide;
    // The lambda captures nothing and looks the component up on each call, so the menu panel never
    // holds a pointer to this object. Without a test component the call does nothing.
    MenuMainPanel::SetTestStageEntry([](int stageId) {
        if (TestComponent* test = GameEntry::Test()) test->EnterStage(stageId);
    });
}

void TestComponent::OnFrameUpdate() {
    if (!IsTestData) return;
    if (engine::Input* input = engine::Input::Current()) HandleKeys(*input);
}

std::string TestComponent::CurrentProcedureName() {
    fw::ProcedureComponent* procedures = GameEntry::Procedure();
    // Without a procedure component the name is empty, so operations tied to a named procedure are
    // refused instead of failing.
    return procedures ? procedures->CurrentProcedureName() : std::string();
}

bool TestComponent::IsCurrentProcedure(const char* name) {
    return CurrentProcedureName() == name;
}

// ---- Start-up test data ----

void TestComponent::UnlockAllRoles() {
    if (!IsUnlockAllRoles) return;
    NewRoleManager& roles = NewRoleManager::Instance();
    // Roles already unlocked are skipped, so calling this again does not reward them a second
    // time.
    for (const DRNewRoleBase* row : DataTableUtility::GetDRRoleBaseCanUse(GameEntry::GameConfig()))
        if (!roles.IsRoleUnlock(row->Id())) roles.RewardRoleUnlock(row->Id(), TestRewardReason);
}

void TestComponent::UnLockTestChapter() {
    ChapterManager& chapters = ChapterManager::Instance();
    for (int chapterId : TestChapters) {
        // A test chapter that is not in the chapter table is reported; the others still unlock.
        int chapterIndex = 0;
        // The try block covers only the table lookup. An exception from the unlock calls further
        // down is not caught here and ends the whole loop.
        try {
            chapterIndex = DataTableUtility::GetDRChapterBaseById(chapterId).Chapter();
        } catch (const std::exception& e) {
            fw::Log::Error("Test chapter {0} cannot be unlocked: {1}", chapterId, std::string(e.what()));
            continue;
        }
        chapters.ChapterUnlock(chapterId, TestChapterDifficulty);
        // Stages are listed by the chapter number from the table row, not by the chapter id used
        // for the unlock. Each stage is unlocked before it is marked as passed.
        for (const DRChapterStage* stage :
             DataTableUtility::GetDRChapterStageList(chapterIndex, TestChapterDifficulty)) {
            chapters.StageUnlock(stage->Id());
            chapters.StagePass(stage->Id());
        }
    }
}

void TestComponent::UnLockTestStage() {
    ChapterManager& chapters = ChapterManager::Instance();
    for (int stageId : m_TestStage)
        chapters.StagePass(stageId);
}

void TestComponent::CompleteTestGuide() {
    // The list is emptied before it is walked: the authored steps are never completed this way.
    m_CompleteGuideList = {};
    NewGuideManager& guides = NewGuideManager::Instance();
    for (int guideId : m_CompleteGuideList)
        guides.CompleteGuide(guideId);
    guides.CheckResetGuide();
}

void TestComponent::UnlockAllFunction() {
    if (!IsUnlockAllFunction) return;
    FunctionUnlockManager& f = FunctionUnlockManager::Instance();
    f.SetIsFirstChargeUnlock(true);
    f.SetIsRelicUnlock(true);
    f.SetIsShopUnlock(true);
    f.SetIsRoleUnlock(true);
    f.SetIsWeaponUnlock(true);
    f.SetIsHardModeUnlock(true);
    f.SetIsAdBoxUnlock(true);
    f.SetIsAdShopUnlock(true);
    f.SetIsAdventureUnlock(true);
    f.SetIsSigninUnlock(true);
    f.SetIsTaskUnlock(true);
    f.SetIsVipUnlock(true);
    f.SetIsTrialLandShopUnlock(true);
    // Unlike the flags, which are simply set to true, this adds 100 experience again on each call.
    PlayerManager::Instance().AddPlayerExp(UnlockAllFunctionExp);
}

void TestComponent::RaiseTestPlayerLevel() {
    if (!IsTestData) return;
    PlayerManager& player = PlayerManager::Instance();
    // Each pass grants one PlayerExpMax through AddPlayerLevel, which reads the value afresh. If
    // each grant raises one level, going from 3 to a target of 5 takes two passes. A player
    // already at or above the target is left alone.
    while (player.GetPlayerLevel() < TestPlayerLevel && !player.IsMaxPlayerLevel()) {
        const int before = player.GetPlayerLevel();
        AddPlayerLevel();
        // A grant that did not raise the level would otherwise repeat forever, so the loop gives
        // up as soon as there is no progress.
        if (player.GetPlayerLevel() <= before) break;
    }
}

// ---- Test operations ----

void TestComponent::AddPlayerLevel() {
    if (!IsTestData) return;
    // The whole PlayerExpMax is granted, with nothing taken off for experience already held. It is
    // added as an item through ItemManager, not through PlayerManager::AddPlayerExp.
    int levelExp = PlayerManager::Instance().GetPlayerInfo().PlayerExpMax;
    ItemManager::Instance().AddItem(static_cast<int>(ItemIdEnum::PLAYER_EXP), levelExp, TestRewardReason);
}

void TestComponent::AddTalent(int id) {
    RoleTalentManager::Instance().AddTalent(id);
}

void TestComponent::EnterStage(int stageId) {
    // The form is opened only from the menu procedure; in any other procedure the call logs an
    // error and changes nothing.
    if (!IsCurrentProcedure(MenuProcedureName)) {
        fw::Log::Error("当前不是主流程，操作失败！");
        return;
    }
    // Zero stands for "no stage chosen" and selects the default test stage. Other ids go to the
    // lookup unchanged, and one that makes it throw is reported below.
    if (stageId == 0) stageId = TEST_STAGE_ID;
    MenuReadyBattleFormData data;
    data.BattleMode = BattleModeEnum::CHAPTER;
    try {
        data.StageInfo = ChapterManager::Instance().GetVOStageInfo(stageId);
    } catch (const std::exception& e) {
        // The ready-battle form cannot show a stage the stage table does not have.
        fw::Log::Error("Test stage {0} cannot be entered: {1}", stageId, std::string(e.what()));
        return;
    }
    // Recorded only after the stage lookup succeeded, so an unknown id leaves the previous value.
    // It is set before the form opens, and therefore stays set even if the form cannot open.
    m_LastEnteredStageId = stageId;
    // The form data is copied into a std::any, so the receiver has to cast it back to exactly
    // MenuReadyBattleFormData.
    OpenForm(UIFormId::MenuReadyBattleForm, data);
}

void TestComponent::CreateMonster(int monsterId) {
    if (!IsCurrentProcedure(BattleProcedureName)) {
        fw::Log::Error("只能在战斗中创建怪物");
        return;
    }
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr) return;
    // Spawning goes through events instead of a direct call to the enemy manager. The create
    // request is fired first, followed by a request that passes 1 to the target number update.
    events->Fire(this, BattleEnemyCreateRequestEventArgs::Create(TestMonsterData(monsterId), true));
    events->Fire(this, BattleEnemyTargetNumUpdateRequestEventArgs::Create(1));
}

std::shared_ptr<EnemyData> TestComponent::TestMonsterData(int monsterId) {
    auto enemyData = std::make_shared<EnemyData>(monsterId);
    enemyData->Name = "TestMonster_" + std::to_string(monsterId);
    enemyData->Rotation = engine::Quaternion::Identity();
    enemyData->Height = 2.f;
    // The big test type is doubled on all three axes, and other types keep scale 1. The height
    // stays 2 in both cases.
    const float scale = enemyData->TypeId == TestMonsterBigTypeId ? 2.f : 1.f;
    enemyData->Scale = engine::Vector3{scale, scale, scale};
    return enemyData;
}

void TestComponent::TestKillRole() {
    PlayerSystem* role = BattleManager::Instance().GetMainRole();
    if (role == nullptr) return;
    auto damage = std::make_shared<DamageInfo>(nullptr);
    // The damage is the maximum health, not the current health, so the amount covers the role's
    // health at any level up to its maximum. It still passes through ReduceHP like other damage.
    damage->Damage = role->MaxHp();
    role->ReduceHP(damage);
}

void TestComponent::TestCreateAirDrop() {
    if (!BattleManager::Instance().HasBattle()) return;
    BattleAirDropManager::Instance().StartCreateAirDrop(TestAirDropStrategyId);
}

void TestComponent::TestAddRoleHP() {
    PlayerSystem* role = BattleManager::Instance().GetMainRole();
    if (role == nullptr) return;
    // The second argument is 20001, so that HealMax itself can be drawn from an integer range that
    // leaves out its upper end.
    role->AddHP(engine::Random::Range(HealMin, HealMax + 1));
}

void TestComponent::CopyMainRole() {
    // The main role is checked first because the copy is requested from the air drop manager
    // without passing a role.
    if (BattleManager::Instance().GetMainRole() == nullptr) return;
    BattleAirDropManager::Instance().CreatMainTest();
}

void TestComponent::ClearAllActiveEnemy() {
    if (IBattleEnemyManager* enemies = BattleManager::Instance().BattleEnemyManager())
        enemies->ClearAllActiveEnemy();
}

// Gives up to ten of the nearest normal enemies one of two looks. With variantOne false they get a
// timed effect, defense durability and variant 0; with true they get two buffs from the main role,
// variant 1, and can no longer be knocked down.
void TestComponent::DressEnemies(bool variantOne) {
    BattleManager& battle = BattleManager::Instance();
    PlayerSystem* role = battle.GetMainRole();
    IBattleEnemyManager* enemies = battle.BattleEnemyManager();
    // Both pointers are dereferenced in the call below, so outside a battle this has to return
    // first.
    if (role == nullptr || enemies == nullptr) return;
    for (NormalEnemy* enemy : NearestNormalEnemies(*role, *enemies, DressEnemyLimit)) {
        if (!variantOne) {
            EffectManager::Instance().AddGameEffect(DressEffectId, DressEffectSeconds,
                                                    enemy->CachedTransform().Position(),
                                                    engine::Vector3{1.f, 1.f, 1.f}, enemy);
            enemy->SetDefenseDurability(DressDefenseDurability);
            enemy->SetVariant(true, 0);
        } else {
            enemy->AddBuff(role, DressBuffA, 0.f);
            enemy->AddBuff(role, DressBuffB, 0.f);
            enemy->SetVariant(true, 1);
            enemy->SetEnemyCanKnockDown(false);
        }
    }
}

// ---- Keyboard shortcuts ----

float TestComponent::RaiseTimeScale(float timeScale) {
    // A scale already at or above the maximum is returned as it is, so 1.5 is not pulled down to
    // 1. Below it the step is capped: 0.95 becomes 1, not 1.05.
    if (timeScale >= TimeScaleMax) return timeScale;
    return std::min(TimeScaleMax, timeScale + TimeScaleStep);
}

float TestComponent::LowerTimeScale(float timeScale) {
    // A scale at or below the minimum is left alone, so a game paused at 0 does not start moving
    // when the key is pressed. Above it the step is capped: 0.25 becomes 0.2, not 0.15.
    if (timeScale <= TimeScaleMin) return timeScale;
    return std::max(TimeScaleMin, timeScale - TimeScaleStep);
}

void TestComponent::HandleKeys(engine::Input& input) {
    // Repeats the check in OnFrameUpdate so that a direct call with the switch off also does
    // nothing.
    if (!IsTestData) return;
    // L has to be held when F is pressed. Pressing L also triggers the last shortcut in this
    // method, which opens the upgrade tips form.
    if (input.KeyPressed("F") && input.KeyHeld("L")) AdsTicketManager::Instance().TestAdd();
    if (input.KeyPressed("K")) TestKillRole();
    if (input.KeyPressed("C")) TestCreateAirDrop();
    if (input.KeyPressed("F1")) input.SetCursorVisible(false);
    if (input.KeyPressed("F2")) input.SetCursorVisible(true);
    if (input.KeyPressed("H")) TestAddRoleHP();
    if (input.KeyPressed("J")) CopyMainRole();
    if (input.KeyPressed("Alpha1")) ClearAllActiveEnemy();
    // Changing the speed needs its own switch in addition to IsTestData.
    if (IsCanChangeGameSpeed) {
        if (input.KeyPressed("A")) engine::Time::SetTimeScale(RaiseTimeScale(engine::Time::TimeScale()));
        if (input.KeyPressed("D")) engine::Time::SetTimeScale(LowerTimeScale(engine::Time::TimeScale()));
    }
    if (input.KeyPressed("V")) {
        BattleManager& battle = BattleManager::Instance();
        PlayerSystem* role = battle.GetMainRole();
        IBattleEnemyManager* enemies = battle.BattleEnemyManager();
        if (role != nullptr && enemies != nullptr) {
            // This list is not sorted by distance as in NearestNormalEnemies, so the caster is
            // whichever enemy the manager lists first, of any type.
            std::vector<Enemy*> inSight =
                enemies->GetEnemyBySight(role->CachedTransform().Position(), SightRange);
            // Without an enemy in sight there is no caster for the stop, and nothing happens.
            if (!inSight.empty())
                BattleSkillStopTimeManager::Instance().StopRoleTime(inSight.front(), TimeStopSeconds,
                                                                    TimeStopBuffId);
        }
    }
    // The item keys reach the air drop manager only during a battle; outside one, these four keys
    // do nothing.
    if (BattleManager::Instance().HasBattle()) {
        BattleAirDropManager& drops = BattleAirDropManager::Instance();
        if (input.KeyPressed("Alpha6")) drops.TestAirDropItem(AirDropItemTypeEnum::FROZON);
        if (input.KeyPressed("Alpha7")) drops.TestAirDropItem(AirDropItemTypeEnum::STOP_TIME);
        if (input.KeyPressed("Alpha8")) drops.TestAirDropItem(AirDropItemTypeEnum::SUPER_BOMB);
        if (input.KeyPressed("Alpha9")) drops.TestAirDropItem(AirDropItemTypeEnum::TEAM_STRENGTH);
    }
    if (input.KeyPressed("Z")) DressEnemies(false);
    if (input.KeyPressed("X")) DressEnemies(true);
    // No user data is given, so the form receives an empty std::any.
    if (input.KeyPressed("Space")) OpenForm(UIFormId::NewSkillUnlockTips);
    if (input.KeyPressed("L")) {
        // Fills the form with fixed sample data, a rise from level 1 to 2 with two rewards, so it
        // can be viewed without a real upgrade. No level or item is granted here.
        UpgradeTipOpenData data;
        data.OriginLevel = 1;
        data.CurrentLevel = 2;
        // The rewards enter the list in this order, 14 before 13. Each one is a separate object,
        // so the entries share no state.
        for (int rewardId : {14, 13}) {
            auto reward = std::make_shared<VOPlayerUpgradeReward>();
            reward->LevelId = 1002;
            reward->RewardId = rewardId;
            reward->RewardType = 2;
            data.Rewards.push_back(std::move(reward));
        }
        OpenForm(UIFormId::PlayerUpgradeTipsForm, data);
    }
}

} // namespace game
