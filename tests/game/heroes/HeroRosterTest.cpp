// The hero roster: buying and granting heroes, the hero queries, the team rules, the skill check after
// a version change and the combat power.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/SettingComponent.h"
#include "game/data/heroes/HeroRules.h"
#include "game/database/CheckDbLogic.h"
#include "game/entry/TestComponent.h"
#include "support/ItemsHarness.h"

namespace game::heroestest {
namespace {

using Entries = std::vector<std::vector<int>>;
using Team = std::vector<int>;

// Adds a settings component to the item fixture, since the skill check reads its version-change
// flag from the settings. The other heroes and items the cases use come from ItemsTest.
class HeroRoster : public ItemsTest {
public:
    void SetUp() override {
        ItemsTest::SetUp();
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Settings");
        m_Settings = &root.AddComponent<fw::SettingComponent>();
        // The settings file lies in the test's own folder, so a flag set by one test cannot reach
        // another through a shared file.
        m_Settings->SetFilePath(m_Folder / "settings.json");
        GameEntry::SetSetting(m_Settings);
        m_Localization->AddRawString("text_role_1_prompt_lackitem", "{0}不足");
        // This text is the name IsItemListEnough() hands back for a missing 1002, so the cost case
        // can compare it word for word.
        m_Localization->AddRawString("text_name_item_1002", "钻石");
    }
    void TearDown() override {
        // GameEntry holds only the pointer. It is cleared before the base class tears down, so
        // that nothing reaches the component through it afterwards.
        GameEntry::SetSetting(nullptr);
        ItemsTest::TearDown();
    }
    static NewRoleManager& Roles() { return NewRoleManager::Instance(); }
    // Puts slots into a team as a stored module would hold them.
    static void SetTeam(int team, const Team& slots) { const_cast<Team&>(Roles().GetTeam(team)) = slots; }
    static Team Unlocked() { return Roles().GetAllUnlockRoles().Keys(); }

    // Not owned here: the component belongs to the "Settings" object in the engine's world.
    fw::SettingComponent* m_Settings = nullptr;
};

// One scenario for the loop at the end of the test. `name` becomes the trace of a failure, and
// `run` gets the fixture as an argument because the lambdas capture nothing.
struct RosterCase {
    const char* name;
    std::function<void(HeroRoster&)> run;
};

TEST_F(HeroRoster, HeroesAndTeams) {
    const RosterCase cases[] = {
        {"a stored module without the hard-stage team gets five empty slots at load",
         [](HeroRoster&) {
             // Emptying the stored team stands for a save that has no such list. CheckData() must
             // bring it back to five slots, where 0 means that nobody stands there.
             SetTeam(3, {});
             Roles().CheckData();
             EXPECT_EQ(Roles().GetTeam(3), (Team{0, 0, 0, 0, 0}));
         }},
        {"the first hero ever is not marked new, the second is",
         [](HeroRoster&) {
             Roles().RoleUnlock(1001, "测试");
             Roles().RoleUnlock(1002, "测试");
             EXPECT_EQ(Roles().GetNewRoleIdList(), (Team{1002}));
         }},
        {"an owned hero got again is its fragments; granted again it is only refused",
         [](HeroRoster& t) {
             // The first 1001 unlocks the hero and the second, now a duplicate, turns into 10 of
             // its fragments (item 10010). RewardRoleUnlock() does not convert: it sends a failure
             // event and the count stays at 10.
             Roles().RoleGet(Team{1001, 1001}, "测试");
             EXPECT_EQ(Held(10010), 10);
             Roles().RewardRoleUnlock(1001, "测试");
             t.Deliver();
             // Two events in all: the unlock and the refusal. The duplicate inside RoleGet() sent
             // none.
             ASSERT_EQ(t.m_UnlockEvents.size(), 2u);
             EXPECT_EQ(t.m_UnlockEvents[1].result, DBResponseResultEnum::FAILURE);
             EXPECT_EQ(Held(10010), 10);
         }},
        {"a hero without a price cannot be bought and hears nothing",
         [](HeroRoster&) {
             // Starts with a text so that the empty string below proves that the call cleared it
             // and did not just leave it alone.
             std::string msg = "x";
             EXPECT_FALSE(Roles().CheckRoleUnLuck(1001, msg));
             EXPECT_EQ(msg, "");
             Roles().RoleUnlock(1001, "测试");
             EXPECT_FALSE(Roles().CheckRoleUnLuck(1001, msg));
             EXPECT_EQ(msg, "已解锁");
         }},
        {"buying 1002 with 299 diamonds fails with the lack text, with 300 leaves none",
         [](HeroRoster& t) {
             ItemManager::Instance().AddItem(1002, 299, "测试");
             // The form with one argument buys the hero and returns whether it worked; the form
             // with a source text grants it without a price. At 299 of 300 nothing is taken, and
             // one more diamond makes the same call succeed.
             EXPECT_FALSE(Roles().RoleUnlock(1002));
             t.Deliver();
             ASSERT_EQ(t.m_UnlockEvents.size(), 1u);
             EXPECT_EQ(t.m_UnlockEvents[0].result, DBResponseResultEnum::FAILURE);
             EXPECT_EQ(Held(1002), 299);
             ItemManager::Instance().AddItem(1002, 1, "测试");
             EXPECT_TRUE(Roles().RoleUnlock(1002));
             EXPECT_EQ(Held(1002), 0);
             EXPECT_TRUE(Roles().IsRoleUnLock(1002));
             EXPECT_TRUE(t.m_Log.Contains("道具消耗：id=1002 num=300 用途：角色1002解锁消耗"));
             EXPECT_TRUE(t.m_Log.Contains("角色解锁成功！roleId=1002 来源：角色1002解锁消耗"));
             // The unlock is reported with the hero's name.
             EXPECT_EQ(t.m_Sdk->ItemChanges().back().itemName, "<NoKey>text_name_role_1002");
             EXPECT_EQ(t.m_Sdk->ItemChanges().back().itemNum, 1);
         }},
        {"a removed hero leaves a hole that packing closes",
         [](HeroRoster& t) {
             Roles().RoleUnlock(1001, "测试");
             Roles().RoleUnlock(1002, "测试");
             Roles().AddToTeam(1001, 1);
             Roles().AddToTeam(1002, 1);
             // Removal writes 0 into slot 0 and does not move 1002 up, so the other heroes keep
             // their positions. Only ResetCurrentTeamOrder() closes gaps, keeping the order of
             // those left: 0, 12, 0, 7, 0 becomes 12, 7, 0, 0, 0.
             Roles().RemoveFromTeam(1001, 1);
             // 1004 is not in the team, so the team stays as it is and a failure event with its
             // own message is sent.
             Roles().RemoveFromTeam(1004, 1);
             t.Deliver();
             EXPECT_EQ(Roles().GetTeam(1), (Team{0, 1002, 0, 0, 0}));
             ASSERT_EQ(t.m_Removes.size(), 2u);
             EXPECT_EQ(t.m_Removes[0].message, "角色下阵成功！");
             EXPECT_EQ(t.m_Removes[1].result, DBResponseResultEnum::FAILURE);
             EXPECT_EQ(t.m_Removes[1].message, "角色未在编队中，无法下阵！");
             SetTeam(2, {0, 12, 0, 7, 0});
             Roles().ResetCurrentTeamOrder(2);
             EXPECT_EQ(Roles().GetTeam(2), (Team{12, 7, 0, 0, 0}));
         }},
        {"trimming to a limit saves only when it empties a slot",
         [](HeroRoster& t) {
             SetTeam(1, {1, 2, 3, 4, 5});
             // Saving is observed through the bytes of the module's file. SetTeam() changes memory
             // only, so the file does not hold the five heroes yet.
             const auto before = t.RawBytes(t.FileOf("NewRole"));
             Roles().ResetCurrentTeam(1, 3);
             EXPECT_EQ(Roles().GetTeam(1), (Team{1, 2, 3, 0, 0}));
             const auto trimmed = t.RawBytes(t.FileOf("NewRole"));
             EXPECT_NE(trimmed, before);
             // Memory now differs from the file, which still holds 1, 2, 3. Any save would
             // therefore change the bytes, even one that empties no slot. Limits 3 and 5 find
             // nothing beyond them, and limit 0 and the empty list leave the team alone rather
             // than clearing it.
             SetTeam(1, {1, 2, 0, 0, 0});
             Roles().ResetCurrentTeam(1, 3);
             Roles().ResetCurrentTeam(1, 0);
             Roles().ResetCurrentTeam(1, 5);
             Roles().ResetCurrentTeam(1, Team{});
             EXPECT_EQ(t.RawBytes(t.FileOf("NewRole")), trimmed) << "nothing changed, nothing saved";
             // The list form names heroes to take out. Hero 2 leaves its slot empty, and 9, who is
             // not in the team, is passed over.
             Roles().ResetCurrentTeam(1, Team{2, 9});
             EXPECT_EQ(Roles().GetTeam(1), (Team{1, 0, 0, 0, 0}));
         }},
        {"a limit of 0 is a full team and five empty slots are an empty one",
         [](HeroRoster&) {
             // With a limit of 0 there is no slot left to fill, so even a team of nobody counts as
             // full. A team has five slots, and a limit of 6 throws instead of being cut to 5.
             EXPECT_TRUE(Roles().IsTeamFull(0, 0));
             EXPECT_FALSE(Roles().IsTeamFull(0, 1));
             EXPECT_TRUE(Roles().IsTeamEmpty(0));
             EXPECT_THROW(Roles().IsTeamFull(0, 6), std::out_of_range);
             SetTeam(0, {7, 0, 0, 0, 0});
             EXPECT_TRUE(Roles().IsTeamFull(0, 1));
             EXPECT_FALSE(Roles().IsTeamEmpty(0));
         }},
        {"a hero in teams 0 and 2 is listed once, at its place in team 0",
         [](HeroRoster&) {
             Roles().RoleUnlock(1001, "测试");
             Roles().RoleUnlock(1002, "测试");
             // Team 0 is read first and gives 1002; team 2 then adds 1001, while its 1002 is
             // already listed. The story form returns the same two heroes with 1001 in front.
             SetTeam(0, {0, 1002, 0, 0, 0});
             SetTeam(2, {1001, 1002, 0, 0, 0});
             std::vector<int> ids;
             for (const VONewRoleInfo& role : Roles().GetAllInTeamRoleInfoList())
                 ids.push_back(role.RoleId);
             EXPECT_EQ(ids, (Team{1002, 1001}));
             ids.clear();
             for (const VONewRoleInfo& role : Roles().GetAllInTeamRoleInfoByStoryList())
                 ids.push_back(role.RoleId);
             EXPECT_EQ(ids, (Team{1001, 1002}));
             // A slot of an id that is not unlocked shows nobody.
             SetTeam(0, {1004, 1001, 0, 0, 0});
             const auto slots = Roles().GetCurrentTeamRoleInfoList(0);
             ASSERT_EQ(slots.size(), 5u);
             EXPECT_FALSE(slots[0].has_value());
             EXPECT_TRUE(slots[1].has_value());
             // GetTeamRoleNum() takes no team and counts the selected one, here team 2 with 1001
             // and 1002.
             Roles().SetCurrentTeamIndex(2);
             EXPECT_EQ(Roles().GetTeamRoleNum(), 2);
             Roles().SetCurrentTeamIndex(0);
         }},
        {"with the three switches for trying heroes out, a new hero starts at level 200, star 5",
         [](HeroRoster& t) {
             auto& test = t.m_Engine.GetWorld().CreateObject("Test").AddComponent<TestComponent>();
             test.IsTestData = true;
             // Only two switches are on for the first unlock, and the hero starts at the ordinary
             // level 1. All three are needed together.
             test.IsUnlockAllRoles = true;
             GameEntry::SetTest(&test);
             Roles().RoleUnlock(1001, "测试");
             EXPECT_EQ(Roles().GetDBRoleInfo(1001)->roleLevel, 1) << "two of the three switches";
             test.IsAllRoleMaxLevel = true;
             Roles().RoleUnlock(1002, "测试");
             // Unregistered as soon as the unlocks are done. The cases share one fixture, and a
             // component left in place would let the heroes of later cases start at level 200 as
             // well.
             GameEntry::SetTest(nullptr);
             EXPECT_EQ(Roles().GetDBRoleInfo(1002)->roleLevel, 200);
             EXPECT_EQ(Roles().GetDBRoleInfo(1002)->roleStar, 5);
             EXPECT_EQ(Roles().GetDBRoleInfo(1002)->roleStarPhase, 0);
         }},
        {"the hero queries read the records and the usable heroes",
         [](HeroRoster&) {
             // With no hero unlocked the answer is id 0, not an error.
             EXPECT_EQ(Roles().GetCurrMaxLevelRoleId(), 0);
             // 1002 is unlocked before 1001 so that the tie further down can tell unlock order
             // from id order: at equal levels 1002 wins although its id is higher.
             Roles().RoleUnlock(1002, "测试");
             Roles().RoleUnlock(1001, "测试");
             // GetDBRoleInfo() gives access to the stored record itself, so these writes are what
             // the following queries read. Hero level and weapon level are counted separately,
             // hence one of each at 40.
             Roles().GetDBRoleInfo(1001)->roleLevel = 40;
             Roles().GetDBRoleInfo(1002)->weaponInfo->weaponLevel = 40;
             EXPECT_EQ(Roles().GetCurrMaxLevelRoleId(), 1001);
             EXPECT_EQ(Roles().GetLv40UnlockRoleCount(), 1);
             EXPECT_EQ(Roles().GetLv40WeaponCount(), 1);
             Roles().GetDBRoleInfo(1002)->roleLevel = 40;
             EXPECT_EQ(Roles().GetCurrMaxLevelRoleId(), 1002) << "the first unlocked among equals";
             Roles().GetDBRoleInfo(1001)->roleLevel = 1;
             Roles().GetDBRoleInfo(1002)->roleLevel = 1;
             Roles().GetDBRoleInfo(1002)->weaponInfo->weaponLevel = 1;
             ASSERT_EQ(Roles().GetLockRoleInfoList().size(), 1u);
             EXPECT_EQ(Roles().GetLockRoleInfoList()[0].RoleId, 1004);
             // The two lookups are opposites, and each answers with an empty optional for a hero
             // on the other side. GetWeaponInfo() below differs: for a locked hero it throws.
             EXPECT_TRUE(Roles().GetLockRoleInfo(1004).has_value());
             EXPECT_FALSE(Roles().GetLockRoleInfo(1001).has_value());
             EXPECT_FALSE(Roles().GetUnlockRoleInfo(1004).has_value());
             EXPECT_EQ(Roles().GetUnlockRoleInfoList().size(), 2u);
             EXPECT_EQ(Roles().GetWeaponInfo(1001).WeaponId, 1001);
             EXPECT_THROW(Roles().GetWeaponInfo(1004), std::runtime_error);
             ASSERT_NE(Roles().GetDrRoleStar(1004), nullptr);
             EXPECT_EQ(Roles().GetDrRoleStar(1004)->RoleStar(), 1);
             EXPECT_EQ(Roles().GetRoleRelicSkillLevel(1001), 0);
         }},
        {"costs are enough when every entry is held",
         [](HeroRoster&) {
             std::string msg;
             EXPECT_TRUE(Roles().IsItemListEnough(Entries{}, msg));
             ItemManager::Instance().AddItem(1001, 100, "测试");
             // The entry for 1002 asks for 0, so it passes although none is held. Asking for 5
             // fails, and `msg` then carries the name of the lacking item.
             EXPECT_TRUE(Roles().IsItemListEnough(Entries{{1, 1001, 100}, {1, 1002, 0}}, msg));
             EXPECT_FALSE(Roles().IsItemListEnough(Entries{{1, 1001, 100}, {1, 1002, 5}}, msg));
             EXPECT_EQ(msg, "钻石");
             // IsResourcesSufficient() reports a general text instead of the item's name, and it
             // empties `msg` again on success.
             EXPECT_FALSE(Roles().IsResourcesSufficient(1001, 101, msg));
             EXPECT_EQ(msg, "升级材料不足");
             EXPECT_TRUE(Roles().IsResourcesSufficient(1001, 100, msg));
             EXPECT_EQ(msg, "");
         }},
        {"a locked hero has no combat power; relics multiply the truncated base",
         [](HeroRoster&) {
             try {
                 Roles().GetRoleAttack(1001);
                 ADD_FAILURE();
             } catch (const std::runtime_error& e) {
                 EXPECT_STREQ(e.what(), "该角色未解锁");
             }
             Roles().RoleUnlock(1001, "测试");
             // The hero was just unlocked at level 1, the same state a record built from the bare
             // id has, so the manager and the record must agree.
             EXPECT_EQ(Roles().GetRoleAttack(1001), VONewRoleInfo(1001).RoleCE);
             // 101 x 1.5 is 151.5: the base 151 times 1.5 is 226.5, so 226 (not 227 from 151.5 x 1.5).
             EXPECT_EQ(HeroRules::CombatPower(101, 1.5f, 0, 0.f, 0.5f), 226);
         }},
    };
    // The order matters: saves are wiped before the managers load, Deliver() sends out whatever
    // starting them queued, and only then are the recorders cleared. This lets each case count its
    // events from zero.
    for (const RosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        WipeSaves();
        InitManagers();
        Deliver();
        m_UnlockEvents.clear();
        m_Removes.clear();
        c.run(*this);
    }
}

TEST_F(HeroRoster, SkillsAreCheckedAgainstTheLevelRowsAfterAVersionChangeOnly) {
    // Hero 1009: skill group 501, found on its level rows 5 and 7.
    m_Tables.Add<DRNewRoleBase>(1009, {{"RoleFragment", "10010"},
                                       {"RoleLevel", "1,10"},
                                       {"RoleStar", "1,3"},
                                       {"RoleSkill", "501"},
                                       {"RoleWeapon", "1001"}});
    m_Tables.Add<DRNewRoleStar>(100901, {{"RoleId", "1009"}, {"RoleStar", "1"}, {"RoleLeveLimit", "10"}});
    for (int level = 1; level <= 8; ++level) {
        // Group 501 appears on two rows, and its skill level grows with the number of such rows
        // the hero has passed. The rows must reach 8, the highest level the steps below use.
        m_Tables.Add<DRNewRoleLevel>(100900 + level,
                                     {{"RoleId", "1009"},
                                      {"RoleLevel", std::to_string(level)},
                                      {"SkillGroup", level == 5 || level == 7 ? "501" : "0"}});
    }
    Roles().InitPool();
    Roles().RoleUnlock(1009, "测试");
    // A reference to the stored record: setting the level through it changes what the check reads,
    // and the results of the check show up in it.
    DBRef<DBNewRoleInfo> hero = Roles().GetDBRoleInfo(1009);
    struct Step {
        int level;
        bool unlocked;
        int skillLevel;
    };
    hero->roleLevel = 7;
    Roles().CheckSkillLevelData();
    EXPECT_FALSE(hero->roleSkillInfoList[0]->isUnlock) << "no version change, no check";

    // Set once and not again: the flag still holds for all three steps and for the start-up at the
    // end.
    m_Settings->SetBool(CheckDbLogic::IsUpdateDBKey, true);
    // A row counts only once the hero is above its level. At 5 none is passed, so the skill stays
    // locked at level 1; at 7 row 5 is passed, which unlocks it at level 1; at 8 rows 5 and 7 are
    // passed, which makes level 2.
    for (const Step step : {Step{5, false, 1}, Step{7, true, 1}, Step{8, true, 2}}) {
        SCOPED_TRACE(step.level);
        hero->roleLevel = step.level;
        Roles().CheckSkillLevelData();
        // Repeated checks must update the one entry and not append another.
        ASSERT_EQ(hero->roleSkillInfoList.size(), 1u);
        EXPECT_EQ(hero->roleSkillInfoList[0]->isUnlock, step.unlocked);
        EXPECT_EQ(hero->roleSkillInfoList[0]->skillLevel, step.skillLevel);
        EXPECT_EQ(hero->roleSkillInfoList[0]->skillIndex, 0);
    }
    // The log line may print the flag as True or true, so either spelling is accepted below.
    EXPECT_TRUE(m_Log.Contains("技能DB数据校验开始"));
    EXPECT_TRUE(m_Log.Contains("检验后技能DB数据:解锁:True,Index=0,Id=501,level=2,") ||
                m_Log.Contains("检验后技能DB数据:解锁:true,Index=0,Id=501,level=2,"));

    // The start-up runs it once after loading the module.
    hero->roleSkillInfoList.clear();
    // Writes the hero without skills to the save, so that Init() loads it that way and has to
    // rebuild the entry. The hero stands at level 8, hence skill level 2. The record is fetched
    // again afterwards because the module has been loaded anew.
    Roles().SaveData(false);
    Roles().Init();
    ASSERT_EQ(Roles().GetDBRoleInfo(1009)->roleSkillInfoList.size(), 1u);
    EXPECT_EQ(Roles().GetDBRoleInfo(1009)->roleSkillInfoList[0]->skillLevel, 2);
}

} // namespace
} // namespace game::heroestest
