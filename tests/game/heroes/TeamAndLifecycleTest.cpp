// Hero teams, and the managers' start-up: a second Init doubles nothing, and what was saved comes
// back after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/database/ChipSystemService.h"
#include "game/database/NewRoleService.h"
#include "game/database/QuickBuyOrGetService.h"
#include "game/database/RecruitService.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/RoleSkillChipManager.h"
#include "game/heroes/VONewRoleInfo.h"
#include "support/HeroesHarness.h"

namespace game::heroestest {
namespace {

using Entries = std::vector<std::vector<int>>;

class Teams : public HeroesTest {
protected:
    // A stored hero module: hero 1001 owned, the current team already holding five ids.
    void StoreFullTeam() {
        NewRoleService& service = NewRoleService::Instance();
        service.Record.RoleInfoDict.Clear();
        // A team holds heroes the player owns only (a stored team of others is cleared when read).
        for (const int roleId : {1001, 1002, 1005, 1006, 1007}) {
            auto hero = MakeDB<DBNewRoleInfo>();
            hero->roleId = roleId;
            hero->roleLevel = 1;
            hero->roleStar = 1;
            service.Record.RoleInfoDict.InsertOrAssign(roleId, hero);
        }
        service.Record.CurrentTeamRoleIdList = {1001, 1002, 1005, 1006, 1007};
        service.Record.FirstTeamRoleIdList = {0, 0, 0, 0, 0};
        service.Record.SecondTeamRoleIdList = {0, 0, 0, 0, 0};
        service.Record.BreakthroughRewardInfoDic.Clear();
        // An older module without the hard-stage team.
        service.Record.DifficultyCurrentTeamRoleIdList.clear();
        ASSERT_TRUE(service.SaveData(false));
    }
};

TEST_F(Teams, AddToTeamRefusesLockedHeroesHeroesAlreadyInTheTeamAndFullTeams) {
    InitManagers();
    RewardUtility::ReceiveReward(Entries{{2, 1001, 1}, {2, 1002, 1}}, "测试");
    struct Case {
        int roleId;
        int teamIndex;
        bool added;
        std::string message;
    };
    const Case cases[] = {
        {1004, 0, false, "roleId=1004角色未解锁！"},
        {1001, 0, true, "1001加入编队成功！"},
        {1001, 0, false, "roleId=1001角色已经在编队中！"},
        // A hero may stand in several teams; an unknown index is the current team.
        {1001, 2, true, "1001加入编队成功！"},
        {1002, 7, true, "1002加入编队成功！"},
        {1002, 3, true, "1002加入编队成功！"},
    };
    for (const Case& c : cases) {
        m_TeamEvents.clear();
        EXPECT_EQ(NewRoleManager::Instance().AddToTeam(c.roleId, c.teamIndex), c.added) << c.roleId;
        Deliver();
        ASSERT_EQ(m_TeamEvents.size(), 1u);
        EXPECT_EQ(m_TeamEvents[0].message, c.message);
        EXPECT_EQ(m_TeamEvents[0].teamIndex, c.teamIndex);
        EXPECT_EQ(m_TeamEvents[0].result,
                  c.added ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE);
    }
    EXPECT_EQ(NewRoleManager::Instance().GetTeam(0), (std::vector<int>{1001, 1002, 0, 0, 0}));
    EXPECT_EQ(NewRoleManager::Instance().GetRoleIDByTeam(2), (std::vector<int>{1001}));
    EXPECT_EQ(NewRoleManager::Instance().GetRoleIDByTeam(3), (std::vector<int>{1002}));
    EXPECT_TRUE(NewRoleManager::Instance().GetRoleIDByTeam(1).empty());
}

TEST_F(Teams, TheBattleReadsTheTeamInUseAndEmptySlotsHoldNoRecord) {
    InitManagers();
    RewardUtility::ReceiveReward(Entries{{2, 1001, 1}, {2, 1002, 1}}, "测试");
    NewRoleManager& roles = NewRoleManager::Instance();
    ASSERT_TRUE(roles.AddToTeam(1001, 0));
    ASSERT_TRUE(roles.AddToTeam(1002, 0));
    ASSERT_TRUE(roles.AddToTeam(1002, 3));
    EXPECT_EQ(roles.GetRoleIDByTeam(), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(roles.GetTeamRoleNum(), 2);
    roles.currentTeamIndex = 3; // a hard chapter stage
    EXPECT_EQ(roles.GetRoleIDByTeam(), (std::vector<int>{1002}));
    EXPECT_EQ(roles.GetTeamRoleNum(), 1);
    roles.currentTeamIndex = 0;

    const auto slots = roles.GetCurrentTeamRoleInfoList(0);
    ASSERT_EQ(slots.size(), 5u);
    ASSERT_TRUE(slots[0] && slots[1]);
    EXPECT_EQ(slots[0]->RoleId, 1001);
    EXPECT_EQ(slots[1]->RoleId, 1002);
    EXPECT_FALSE(slots[2] || slots[3] || slots[4]);

    const std::vector<int>& all = roles.GetAllRoleId();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ((std::vector<int>(all.begin(), all.begin() + 3)), (std::vector<int>{1001, 1002, 1004}))
        << "every usable hero in table order";
}

// A stored hero level below 1 or without a row of the hero's level table is damage: the module is kept
// as .bad and its last good copy read.
TEST_F(Teams, AHeroLevelTheLevelTableLacksIsDamageAndTheLastGoodCopyIsRead) {
    for (const int level : {0, -2147483647 - 1, 999}) {
        SCOPED_TRACE(level);
        StoreFullTeam(); // every hero at level 1: the last good copy after the next save
        NewRoleService& service = NewRoleService::Instance();
        service.Record.RoleInfoDict.At(1001)->roleLevel = level;
        ASSERT_TRUE(service.SaveData(false));
        NewRoleManager::Instance().Init();
        EXPECT_EQ(NewRoleManager::Instance().GetDBRoleInfo(1001)->roleLevel, 1);
        EXPECT_TRUE(std::filesystem::exists(m_Folder / "NewRole.txt.bad"));
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error,
                                   "英雄1001的等级" + std::to_string(level) + "不在英雄等级表中"));
        std::filesystem::remove(m_Folder / "NewRole.txt.bad");
    }
}

// A star step, or a weapon level or star step, that the hero's or weapon's tables lack is damage too;
// the last good copy (hero 1001 at star 1 phase 0 with weapon 1001 at level 1, star 1 phase 0) is read.
TEST_F(Teams, AStarOrWeaponStepTheTablesLackIsDamageAndTheLastGoodCopyIsRead) {
    struct Case {
        const char* line;
        std::function<void(DBNewRoleInfo&)> damage;
    };
    const Case cases[] = {
        {"英雄1001的星级9阶0不在英雄星级表中", [](DBNewRoleInfo& h) { h.roleStar = 9; }},
        {"英雄1001的星级1阶5不在英雄星级表中", [](DBNewRoleInfo& h) { h.roleStarPhase = 5; }},
        {"英雄1001的武器1001的等级0不在武器等级表中",
         [](DBNewRoleInfo& h) { h.weaponInfo->weaponLevel = 0; }},
        {"英雄1001的武器1001的等级2147483647不在武器等级表中",
         [](DBNewRoleInfo& h) { h.weaponInfo->weaponLevel = 2147483647; }},
        {"英雄1001的武器1001的星级1阶-1不在武器星级表中",
         [](DBNewRoleInfo& h) { h.weaponInfo->weaponStarPhase = -1; }},
        {"英雄1001的武器1001的星级9阶0不在武器星级表中",
         [](DBNewRoleInfo& h) { h.weaponInfo->weaponStar = 9; }},
    };
    NewRoleService& service = NewRoleService::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        StoreFullTeam();
        auto weapon = MakeDB<DBNewWeaponInfo>();
        weapon->weaponId = 1001;
        weapon->weaponLevel = 1;
        weapon->weaponStar = 1;
        service.Record.RoleInfoDict.At(1001)->weaponInfo = weapon;
        ASSERT_TRUE(service.SaveData(false)); // the last good copy after the next save
        auto damaged = std::make_shared<DBNewRoleInfo>(*service.Record.RoleInfoDict.At(1001));
        damaged->weaponInfo = std::make_shared<DBNewWeaponInfo>(*weapon);
        c.damage(*damaged);
        service.Record.RoleInfoDict.InsertOrAssign(1001, damaged);
        ASSERT_TRUE(service.SaveData(false));
        NewRoleManager::Instance().Init();
        const DBRef<DBNewRoleInfo> read = NewRoleManager::Instance().GetDBRoleInfo(1001);
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->weaponInfo, nullptr);
        EXPECT_EQ((std::vector<int>{read->roleStar, read->roleStarPhase, read->weaponInfo->weaponLevel,
                                    read->weaponInfo->weaponStar, read->weaponInfo->weaponStarPhase}),
                  (std::vector<int>{1, 0, 1, 1, 0}));
        EXPECT_EQ(NewRoleManager::Instance().GetTeam(0), (std::vector<int>{1001, 1002, 1005, 1006, 1007}))
            << "the rest of the module read from the copy";
        EXPECT_TRUE(std::filesystem::exists(m_Folder / "NewRole.txt.bad"));
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, c.line));
        std::filesystem::remove(m_Folder / "NewRole.txt.bad");
    }
}

TEST_F(Teams, FullTeamRefusesWithTheLimitTextButAHeroAlreadyInItHearsThatFirst) {
    StoreFullTeam();
    NewRoleManager::Instance().Init();
    // The stored module had no hard-stage team: it reads as five empty slots.
    EXPECT_EQ(NewRoleManager::Instance().GetTeam(3), (std::vector<int>(5, 0)));
    RewardUtility::ReceiveReward(Entries{{2, 1004, 1}}, "测试");
    EXPECT_FALSE(NewRoleManager::Instance().AddToTeam(1004, 0));
    EXPECT_FALSE(NewRoleManager::Instance().AddToTeam(1001, 0));
    Deliver();
    ASSERT_EQ(m_TeamEvents.size(), 2u);
    EXPECT_EQ(m_TeamEvents[0].message, "编队已满");
    EXPECT_EQ(m_TeamEvents[1].message, "roleId=1001角色已经在编队中！");
    // The second hero ever is marked as newly gained.
    EXPECT_EQ(NewRoleManager::Instance().GetNewRoleIdList(), (std::vector<int>{1004}));
}

TEST_F(Teams, NewPlayerStartsWithFourTeamsOfEmptySlots) {
    InitManagers();
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(NewRoleManager::Instance().GetTeam(team), (std::vector<int>(5, 0))) << team;
    EXPECT_FALSE(NewRoleManager::Instance().IsTeamFull(0));
    EXPECT_TRUE(NewRoleService::Instance().HasModule());
}

TEST_F(Teams, HeroViewRecordReadsTheHeroAndWeaponTables) {
    InitManagers();
    const VONewRoleInfo locked = NewRoleManager::Instance().GetRoleInfo(1002);
    EXPECT_TRUE(locked.IsNewGain);
    EXPECT_EQ(locked.RolePieceUnlock, 300);
    EXPECT_EQ(locked.RoleMaxLevel, 2);
    EXPECT_EQ(locked.RoleMaxStar, 3);
    EXPECT_EQ(locked.WeaponInfo.WeaponId, 1002);
    // Combat power: 1.0 x hero 100 + 1.0 x weapon 40.
    const VONewRoleInfo owned = [] {
        RewardUtility::ReceiveReward(Entries{{2, 1001, 1}}, "测试");
        return NewRoleManager::Instance().GetRoleInfo(1001);
    }();
    EXPECT_FALSE(owned.IsNewGain);
    EXPECT_EQ(owned.RoleCE, 140);
    EXPECT_EQ(owned.RoleFragment, 10010);
}

TEST_F(Teams, ATrialHeroStandsAtItsOwnLevelAndStarWithItsWeaponAtItsOwn) {
    InitManagers();
    // Hero 1001 at level 5, star 2, weapon level 3, weapon star 2, skill level 1; not owned.
    const VONewRoleInfo trial(1001, 5, 2, 3, 2, 1);
    EXPECT_EQ(trial.RoleId, 1001);
    EXPECT_EQ(trial.RoleLevel, 5);
    EXPECT_EQ(trial.RoleStar, 2);
    EXPECT_EQ(trial.RoleStarPhase, 0);
    EXPECT_FLOAT_EQ(trial.RoleStarFactor, 1.5f);
    EXPECT_EQ(trial.RoleMaxLevel, 7);
    EXPECT_TRUE(trial.IsNewGain);
    EXPECT_EQ(trial.WeaponInfo.WeaponId, 1001);
    EXPECT_EQ(trial.WeaponInfo.WeaponLevel, 3);
    EXPECT_EQ(trial.WeaponInfo.WeaponStar, 2);
    EXPECT_EQ(trial.WeaponInfo.WeaponStarPhase, 0);
    EXPECT_FLOAT_EQ(trial.WeaponInfo.WeaponStarFactor, 1.25f);
    // Combat power: 1.5 x hero 180 (level 5) + 1.25 x weapon 60 (level 3).
    EXPECT_EQ(trial.RoleCE, 345);
}

class Lifecycle : public HeroesTest {};

TEST_F(Lifecycle, InitTwiceDoublesNothing) {
    InitManagers();
    RewardUtility::ReceiveReward(InitialPack(), "初始配置发放");
    NewRoleManager::Instance().AddToTeam(1001, 0);
    const int playerId = PlayerManager::Instance().GetPlayerInfo().PlayerId;
    InitManagers();
    InitManagers();

    EXPECT_EQ(Held(1002), 200);
    EXPECT_EQ(NewRoleManager::Instance().GetUnlockRoleInfoCount(), 1);
    EXPECT_EQ(NewRoleManager::Instance().GetTeam(0), (std::vector<int>{1001, 0, 0, 0, 0}));
    EXPECT_EQ(PlayerManager::Instance().GetPlayerInfo().PlayerId, playerId);
    EXPECT_EQ(ChipSystemManager::Instance().GetSkillDrChipData(10011).size(), 3u);
    // The relic manager follows each hero event once.
    for (const int id :
         {DBRoleUnlockEvent::EventId(), DBRoleLevelUpEvent::EventId(), DBRoleBreakThroughEvent::EventId()})
        EXPECT_EQ(m_Events->HandlerCount(id), id == DBRoleUnlockEvent::EventId() ? 2 : 1);
    RelicManager::Instance().Clear();
    EXPECT_EQ(m_Events->HandlerCount(DBRoleUnlockEvent::EventId()), 1) << "only the test's own handler";
    EXPECT_EQ(m_Events->HandlerCount(DBRoleLevelUpEvent::EventId()), 0);
}

TEST_F(Lifecycle, WhatWasSavedComesBackAfterARestart) {
    DBRecordClock::SetSources([] { return fw::DateTime(2026, 3, 1, 12, 0, 0); },
                              [] { return fw::DateTime(2026, 3, 2, 5, 0, 0); });
    InitManagers();
    RewardUtility::ReceiveReward(InitialPack(), "初始配置发放");
    NewRoleManager::Instance().AddToTeam(1001, 0);
    PlayerManager::Instance().AddPlayerExp(150);
    PlayerManager::Instance().SetAPIUserId("user-7");
    const VOPlayer before = PlayerManager::Instance().GetPlayerInfo();

    // Keep the saves aside, start once on an empty device (every manager back to a new player), then
    // restart on the kept saves.
    const std::filesystem::path kept = m_Folder.string() + "-kept";
    std::filesystem::remove_all(kept);
    std::filesystem::copy(m_Folder, kept, std::filesystem::copy_options::recursive);
    WipeSaves();
    InitManagers();
    ASSERT_EQ(Held(1002), 0);
    ASSERT_FALSE(NewRoleManager::Instance().IsRoleUnlock(1001));
    WipeSaves();
    std::filesystem::copy(kept, m_Folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(kept);
    InitManagers();

    EXPECT_EQ(Held(1002), 200);
    EXPECT_EQ(Held(1001), 1000);
    EXPECT_EQ(Held(1010), 3);
    ASSERT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1001));
    EXPECT_EQ(NewRoleManager::Instance().GetDBRoleInfo(1001)->weaponInfo->weaponId, 1001);
    EXPECT_EQ(NewRoleManager::Instance().GetTeam(0), (std::vector<int>{1001, 0, 0, 0, 0}));
    const VOPlayer after = PlayerManager::Instance().GetPlayerInfo();
    EXPECT_EQ(after.PlayerId, before.PlayerId);
    EXPECT_EQ(after.PlayerLevel, 2);
    EXPECT_EQ(after.PlayerExp, 50);
    EXPECT_EQ(PlayerManager::Instance().GetAPIUserId(), "user-7");
    EXPECT_EQ(PlayerManager::Instance().RegisterTime(), fw::DateTime(2026, 3, 1, 12, 0, 0));
    EXPECT_TRUE(RecruitManager::Instance().IsFarstRecruit());
    EXPECT_EQ(RecruitManager::Instance().RefreshFreeTime(), fw::DateTime(2026, 3, 1, 12, 0, 0));
    // The starting hero got its relic slots; the first opens at level 1.
    const auto* grids = RelicManager::Instance().GetRoleRelicGridInfo(1001);
    ASSERT_NE(grids, nullptr);
    ASSERT_EQ(grids->size(), 3u);
    EXPECT_EQ((*grids)[0]->Status, 0);
    EXPECT_EQ((*grids)[1]->Status, 2);
}

TEST_F(Lifecycle, AWornRelicAddsItsPropertiesAndItsTalentStep) {
    heroestest::LoadShipped<DRRelicStarLevelLib>(m_Tables, "RelicStarLevelLib");
    heroestest::LoadShipped<DRRelicTalentLib>(m_Tables, "RelicTalentLib");
    InitManagers();
    RewardUtility::ReceiveReward(InitialPack(), "初始配置发放");
    Deliver();
    RelicManager& relics = RelicManager::Instance();
    EXPECT_TRUE(relics.GetRelicPropertyAddition(1001).empty()) << "no relic worn";
    EXPECT_EQ(relics.GetRoleRelicTalentAddition(1001, 40002), 0);
    const auto* grids = relics.GetRoleRelicGridInfo(1001);
    ASSERT_NE(grids, nullptr);
    (*grids)[0]->Status = 1;
    (*grids)[0]->RelicId = 60101;
    EXPECT_EQ(relics.GetRelicPropertyAddition(1001), (std::vector<std::pair<int, int>>{{1, 50}}));
    EXPECT_EQ(relics.GetRoleRelicTalentAddition(1001, 40002), 50)
        << "one relic with the talent: its first step";
    EXPECT_EQ(relics.GetRoleRelicTalentAddition(1001, 40001), 0);
    EXPECT_TRUE(relics.GetRelicPropertyAddition(1002).empty()) << "a hero without slots";
}

// Skill chips of the shipped table: skill 10011 has chips 101 and 102 (keep time, 100 and 150
// diamonds, combat power 10 and 15) and 103 (cooldown, 200, 20); skill 10021 has chip 201.
class Chips : public HeroesTest {
public:
    void SetUp() override {
        HeroesTest::SetUp();
        m_Events->Subscribe(DBSkillChipRelatedEvent::EventId(), fw::EventHandler::Of(this, &Chips::OnChip));
        InitManagers();
    }
    void OnChip(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBSkillChipRelatedEvent&>(args);
        m_ChipEvents.push_back({e.notifyEnum, e.RoleId});
    }
    static void GiveDiamonds(int count) {
        ItemManager::Instance().AddItem(ItemIdEnum::Diamond, count, "测试");
    }
    static ChipSystemManager& Chip() { return ChipSystemManager::Instance(); }

    std::vector<std::pair<ChipNotifyEnum, int>> m_ChipEvents;
};

TEST_F(Chips, BuyingWithExactlyThePriceEquipsTheChipKeepsItAndLeavesNoDiamonds) {
    GiveDiamonds(100);
    EXPECT_TRUE(Chip().BuyChip(1001, 10011, 101));
    EXPECT_EQ(Held(1002), 0);
    InitManagers(); // a restart reads the chip back
    const auto owned = Chip().GetUnlockChips(10011);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->ChipId, 101);
    EXPECT_TRUE(owned[0]->IsBuy);
    EXPECT_TRUE(owned[0]->IsEquipment) << "a bought chip is worn at once";
    Deliver();
    EXPECT_TRUE(m_ChipEvents.empty()) << "buying fires no chip event";
}

TEST_F(Chips, AChipAlreadyOwnedOrTooDearIsRefusedWithoutACharge) {
    GiveDiamonds(150);
    ASSERT_TRUE(Chip().BuyChip(1001, 10011, 101));
    ASSERT_EQ(Held(1002), 50);
    EXPECT_FALSE(Chip().BuyChip(1001, 10011, 101)) << "owned and worn";
    ASSERT_TRUE(Chip().UninstallChip(1001, 10011, 101));
    EXPECT_FALSE(Chip().BuyChip(1001, 10011, 101)) << "owned, taken off";
    EXPECT_FALSE(Chip().BuyChip(1001, 10011, 102)) << "50 diamonds for a price of 150";
    EXPECT_FALSE(Chip().BuyChip(1001, 10011, 201)) << "a chip of another skill";
    EXPECT_EQ(Held(1002), 50);
    ASSERT_EQ(Chip().GetUnlockChips(10011).size(), 1u);
    EXPECT_TRUE(Chip().GetUnlockChips(10021).empty());
}

TEST_F(Chips, EquippingAndTakingOffChangeOnlyTheCombatPowerOfWornChips) {
    GiveDiamonds(450);
    for (const int chip : {101, 102, 103})
        ASSERT_TRUE(Chip().BuyChip(1001, 10011, chip));
    EXPECT_EQ(Chip().GetChipCe(10011), 45);
    int called = 0;
    EXPECT_TRUE(Chip().UninstallChip(1001, 10011, 102, [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Chip().GetChipCe(10011), 30);
    EXPECT_EQ(Chip().GetUnlockChips(10011).size(), 3u) << "a chip taken off stays owned";
    EXPECT_EQ(Chip().GetEquipChipDbInfos(10011).size(), 2u);
    EXPECT_EQ(Chip().GetEquipChipDrInfo(102), nullptr);
    ASSERT_NE(Chip().GetEquipChipDrInfo(103), nullptr);
    EXPECT_EQ(Chip().GetEquipChipDrInfo(103)->ChipCE(), 20);
    EXPECT_TRUE(Chip().EquipChip(1001, 10011, 102));
    EXPECT_EQ(Chip().GetChipCe(10011), 45);
    // A chip never bought changes nothing and tells no one.
    EXPECT_FALSE(Chip().EquipChip(1002, 10021, 201, [&] { ++called; }));
    EXPECT_FALSE(Chip().UninstallChip(1002, 10021, 201));
    EXPECT_EQ(called, 1);
    Chip().UninstallAllChip(1002, 10021);
    Chip().UninstallAllChip(1001, 10011);
    EXPECT_EQ(Chip().GetChipCe(10011), 0);
    Deliver();
    EXPECT_EQ(m_ChipEvents, (std::vector<std::pair<ChipNotifyEnum, int>>{{ChipNotifyEnum::UNINSTALL, 1001},
                                                                         {ChipNotifyEnum::EQUIPMENT, 1001},
                                                                         {ChipNotifyEnum::UNINSTALL, 1001}}));
    InitManagers();
    EXPECT_TRUE(Chip().GetEquipChipDbInfos(10011).empty()) << "taken off as saved";
}

TEST_F(Chips, AHerosChipTableSumsItsSkillsWornChipsByTypeWhenBuilt) {
    GiveDiamonds(450);
    for (const int chip : {101, 102, 103})
        ASSERT_TRUE(Chip().BuyChip(1001, 10011, chip));
    ASSERT_TRUE(Chip().UninstallChip(1001, 10011, 103));
    RoleSkillChipManager table({10011, 10021, 10011});
    table.Init();
    EXPECT_FLOAT_EQ(table.GetChipValue(10011, ChipType::AddKeepTime), 0.75f) << "two keep-time chips add up";
    EXPECT_FLOAT_EQ(table.GetChipValue(10011, ChipType::Common_SkillCdTimeReduce), 0.f) << "taken off";
    EXPECT_FLOAT_EQ(table.GetChipValue(10011, 200), 0.f);
    ASSERT_NE(table.GetSkillChips(10021), nullptr) << "a held skill without chips has an empty entry";
    EXPECT_TRUE(table.GetSkillChips(10021)->empty());
    EXPECT_EQ(table.GetSkillChips(10041), nullptr) << "a skill the hero does not hold";
    EXPECT_FLOAT_EQ(table.GetChipValue(10041, ChipType::AddKeepTime), 0.f);
    // Built once: a later change shows only in a table built after it.
    ASSERT_TRUE(Chip().EquipChip(1001, 10011, 103));
    EXPECT_FLOAT_EQ(table.GetChipValue(10011, ChipType::Common_SkillCdTimeReduce), 0.f);
    table.Init();
    EXPECT_FLOAT_EQ(table.GetChipValue(10011, ChipType::Common_SkillCdTimeReduce), 0.1f);
}

TEST_F(Chips, AWornChipMissingFromTheTableFailsNamingItsId) {
    auto stray = MakeDB<DBChipInfo>();
    stray->SkillId = 10011;
    stray->ChipId = 999;
    stray->IsBuy = true;
    stray->IsEquipment = true;
    ChipSystemService::Instance().chipSystemInfo->ChipInfos.push_back(stray);
    RoleSkillChipManager table({10011});
    for (const auto& read :
         std::vector<std::function<void()>>{[&] { table.Init(); }, [] { Chip().GetChipCe(10011); },
                                            [] { Chip().GetEquipChipDrInfo(999); }}) {
        try {
            read();
            ADD_FAILURE() << "no error for chip 999";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("ID= 999"), std::string::npos) << e.what();
        }
    }
}

TEST_F(Lifecycle, AHeroUnlockedDuringPlayGetsItsRelicSlotsLocked) {
    InitManagers();
    EXPECT_EQ(RelicManager::Instance().GetRoleRelicGridInfo(1002), nullptr);
    RewardUtility::ReceiveReward(Entries{{2, 1002, 1}}, "测试");
    Deliver();
    const auto* grids = RelicManager::Instance().GetRoleRelicGridInfo(1002);
    ASSERT_NE(grids, nullptr);
    ASSERT_EQ(grids->size(), 3u);
    for (const auto& grid : *grids)
        EXPECT_EQ(grid->Status, 2);
    // After Clear the relic manager no longer follows unlocks.
    RelicManager::Instance().Clear();
    RewardUtility::ReceiveReward(Entries{{2, 1004, 1}}, "测试");
    Deliver();
    EXPECT_EQ(RelicManager::Instance().GetRoleRelicGridInfo(1004), nullptr);
}

TEST_F(Lifecycle, NewPlayerAccount) {
    DBRecordClock::SetSources([] { return fw::DateTime(2026, 3, 1, 12, 0, 0); }, nullptr);
    InitManagers();
    const VOPlayer player = PlayerManager::Instance().GetPlayerInfo();
    EXPECT_EQ(player.PlayerLevel, 1);
    EXPECT_EQ(player.PlayerExp, 0);
    EXPECT_EQ(player.PlayerExpMax, 100);
    EXPECT_EQ(player.TaskLevel, 1);
    EXPECT_GE(player.PlayerId, 1000000);
    EXPECT_LT(player.PlayerId, 2000000);
    EXPECT_EQ(player.PlayerNickName, "玩家" + std::to_string(player.PlayerId));
    EXPECT_TRUE(PlayerManager::Instance().GetAPIUserId().empty());
    EXPECT_EQ(PlayerManager::Instance().RegisterTime(), fw::DateTime(2026, 3, 1, 12, 0, 0));
    // Each recruit banner starts at its level the first player level unlocks.
    EXPECT_EQ(player.RecruitLevelDict.Keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(RecruitManager::Instance().IsFarstRecruit(), true);
}

TEST_F(Lifecycle, PlayerExperienceClimbsLevelsAndStopsAtTheTop) {
    InitManagers();
    PlayerManager& player = PlayerManager::Instance();
    player.AddPlayerExp(100);
    EXPECT_EQ(player.GetPlayerLevel(), 2);
    EXPECT_EQ(player.GetPlayerInfo().PlayerExp, 0);
    player.AddPlayerExp(0);
    player.AddPlayerExp(-5);
    EXPECT_EQ(player.GetPlayerLevel(), 2);
    // Far past the highest level: the surplus is dropped there.
    player.AddPlayerExp(1000000);
    EXPECT_EQ(player.GetPlayerLevel(), 20);
    EXPECT_TRUE(player.IsMaxPlayerLevel());
    const int exp = player.GetPlayerInfo().PlayerExp;
    player.AddPlayerExp(1000000);
    EXPECT_EQ(player.GetPlayerLevel(), 20);
    EXPECT_EQ(player.GetPlayerInfo().PlayerExp, exp);
    // Each level reached records the claim state of its rewards: two items each, and the function of
    // level 2, the hero of level 5 and the function level of level 10.
    EXPECT_EQ(player.GetPlayerLevelRewardInfos().size(), 2u * 19u + 3u);
    EXPECT_EQ(player.GetPlayerLevelRewardInfos()[0]->state, 1);
}

TEST_F(Lifecycle, QuickOffersResetAtTheirRefreshMomentAndNotBeforeInit) {
    // The shipped diamond offer for players who never paid (row 5302) has three watches a day.
    m_Tables.Empty<DRRechargeLib>()->RemoveAllRows();
    m_Tables.Add<DRRechargeLib>(5302, {{"RechargeTimes", "3"}, {"RefreshTime", "300"}});
    fw::DateTime now(2026, 3, 1, 12, 0, 0);
    DBRecordClock::SetSources([&] { return now; }, [&] { return fw::DateTime(2026, 3, 2, 5, 0, 0); });
    QuickBuyOrGetItemManager& quick = QuickBuyOrGetItemManager::Instance();
    InitManagers();
    ASSERT_TRUE(quick.IsInited());
    EXPECT_EQ(quick.GetInfo(QuickType::Diamond)->Remaining_Ads_Count, 3);
    EXPECT_EQ(quick.GetInfo(QuickType::LevelUp)->Remaining_Ads_Count, 5);
    EXPECT_EQ(quick.GetInfo(QuickType::LevelUp)->RefreshTime, fw::DateTime(2026, 3, 2, 5, 0, 0));

    quick.GetInfo(QuickType::Diamond)->Remaining_Ads_Count = 0;
    quick.GetInfo(QuickType::LevelUp)->Remaining_Ads_Count = 1;
    quick.GetInfo(QuickType::LevelUp)->CdUseTime = fw::DateTime(2026, 3, 1, 12, 1, 0);
    quick.Update();
    EXPECT_EQ(quick.GetInfo(QuickType::Diamond)->Remaining_Ads_Count, 0) << "before the refresh moment";
    EXPECT_EQ(quick.GetInfo(QuickType::LevelUp)->CdUseTime, fw::DateTime(2026, 3, 1, 12, 1, 0));
    now = fw::DateTime(2026, 3, 1, 12, 2, 0);
    quick.Update();
    EXPECT_EQ(quick.GetInfo(QuickType::LevelUp)->CdUseTime, fw::DateTime()) << "a passed cooldown is cleared";
    now = fw::DateTime(2026, 3, 2, 5, 0, 0);
    quick.Update();
    EXPECT_EQ(quick.GetInfo(QuickType::Diamond)->Remaining_Ads_Count, 3);
    EXPECT_EQ(quick.GetInfo(QuickType::LevelUp)->Remaining_Ads_Count, 5);
    // The reset was saved.
    QuickBuyOrGetService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(
        QuickBuyOrGetService::Instance().DBQuickBuyOrGetItemInfos.At(QuickType::Diamond)->Remaining_Ads_Count,
        3);
}

TEST_F(Lifecycle, MissingQuickOfferRowLeavesTheDiamondOfferWithoutWatches) {
    m_Tables.Empty<DRRechargeLib>()->RemoveAllRows();
    InitManagers();
    EXPECT_EQ(QuickBuyOrGetItemManager::Instance().GetInfo(QuickType::Diamond)->Remaining_Ads_Count, 0);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Warning, "5302"));
}

} // namespace
} // namespace game::heroestest
