// Hero and weapon growth over the shipped tables: the level, breakthrough and star checks with their
// messages, the steps and what they remove, the short level-up's item form, the paid step, the
// breakthrough rewards and the red dot's answer.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/database/events/DBReceiveBreakthroughRewardEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleWeaponLevelUpEvent.h"
#include "game/database/events/DBRoleWeaponStarUpEvent.h"
#include "game/heroes/IHeroGrowthServices.h"
#include "support/ItemsHarness.h"

namespace game::heroestest {
namespace {

using Result = RoleTryUpResultEnum;

// The services above the heroes, as a test sets them: the guide, the weapon function, and the forms a
// refused step opens.
struct GrowthStage : IGrowthForms, IGuideState, IWeaponGrowthUnlock {
    struct Shortage {
        int itemId;
        int count;
        GrowthLevelType levelType;
        int roleId;
    };
    // Keeps the plain values instead of the item object, so the record stays readable after the
    // call has ended.
    void OpenMaterialShortage(const VOUIItemInfo& missing, GrowthLevelType levelType, int roleId) override {
        shortages.push_back({missing.ID, missing.Number(), levelType, roleId});
    }
    void FlyTopText(const std::string& text) override { toasts.push_back(text); }
    bool IsGuideRunning() const override { return guide; }
    bool IsWeaponGrowthUnlocked() const override { return weapons; }

    // By default no guide runs and weapons are open, so nothing blocks a step unless a case
    // changes these flags.
    bool guide = false;
    bool weapons = true;
    std::vector<Shortage> shortages;
    std::vector<std::string> toasts;
};

// One flat record for all six growth events, so a test can check their order in a single list. The
// handlers fill it by position: reordering the fields would move values without a word wherever
// the types still fit.
struct Step {
    std::string kind;
    DBResponseResultEnum result;
    std::string message;
    int skillId = 0;   // breakthroughs
    bool isUp = false; // star steps
    int type = 0;      // weapon level steps
    // Filled for breakthroughs only, and 0 as well when the event carries no earlier hero state.
    int previousLevel = 0;
};

class HeroGrowth : public ItemsTest {
public:
    // The base set-up runs first because it provides the localization and the event manager used
    // below.
    void SetUp() override {
        ItemsTest::SetUp();
        // The {0} takes the item's name when the text is formatted: with item 2001 it becomes
        // "英雄经验不足", which the level checks expect.
        m_Localization->AddRawString("text_role_1_prompt_lackitem", "{0}不足");
        m_Localization->AddRawString("text_role_1_prompt_starup", "请先升星");
        m_Localization->AddRawString("text_role_1_prompt_starmax", "已满星");
        m_Localization->AddRawString("text_name_item_2001", "英雄经验");
        m_Localization->AddRawString("text_name_item_1001", "金币");
        m_Stage = std::make_unique<GrowthStage>();
        Subscribe<DBRoleLevelUpEvent>([this](const DBRoleLevelUpEvent& e) {
            m_Steps.push_back({"level", e.ResponseResult, e.Message});
        });
        Subscribe<DBRoleBreakThroughEvent>([this](const DBRoleBreakThroughEvent& e) {
            // The values after the message are skill, star flag, weapon type and previous level.
            // The two in the middle are placeholders, needed to reach the last one.
            m_Steps.push_back({"breakthrough", e.ResponseResult, e.Message, e.SkillId, false, 0,
                               e.PrevRoleInfo ? e.PrevRoleInfo->RoleLevel : 0});
        });
        Subscribe<DBRoleStarUpEvent>([this](const DBRoleStarUpEvent& e) {
            m_Steps.push_back({"star", e.ResponseResult, e.Message, 0, e.IsUp});
        });
        Subscribe<DBRoleWeaponLevelUpEvent>([this](const DBRoleWeaponLevelUpEvent& e) {
            m_Steps.push_back({"weapon", e.ResponseResult, e.Message, 0, false, e.Type});
        });
        Subscribe<DBRoleWeaponStarUpEvent>([this](const DBRoleWeaponStarUpEvent& e) {
            m_Steps.push_back({"weaponStar", e.ResponseResult, e.Message});
        });
        Subscribe<DBReceiveBreakthroughRewardEvent>([this](const DBReceiveBreakthroughRewardEvent& e) {
            m_Steps.push_back({"reward", e.ResponseResult, e.Message});
        });
        // Hero 1001 must be unlocked before Hero() can be used. The events this raises are
        // delivered and dropped, so each test starts with empty records.
        Roles().RoleUnlock(1001, "测试");
        Deliver();
        m_ItemEvents.clear();
        m_Steps.clear();
    }
    // The stage goes first, while everything the base fixture owns still exists.
    void TearDown() override {
        m_Stage.reset();
        ItemsTest::TearDown();
    }

    // Handlers are registered under the event's own id, which is what makes the cast to E valid.
    // The recorder is copied into the handler, so it outlives this call.
    template <class E> void Subscribe(std::function<void(const E&)> record) {
        m_Events->Subscribe(
            E::EventId(),
            fw::EventHandler::Bind(this, E::EventName, [record](void*, const fw::GameEventArgs& args) {
                record(static_cast<const E&>(args));
            }));
    }

    static NewRoleManager& Roles() { return NewRoleManager::Instance(); }
    // Gives the live record, so writes through it change the hero at once. It dereferences without
    // a check and is meant only for the hero unlocked in SetUp.
    static DBNewRoleInfo& Hero() { return *Roles().GetDBRoleInfo(1001); }
    static void Give(int itemId, int count) { ItemManager::Instance().AddItem(itemId, count, "测试"); }
    // Writes the fields directly, with no checks, costs or growth events, so a test can place the
    // hero at any point of the growth road.
    static void SetStep(int level, int star, int phase) {
        Hero().roleLevel = level;
        Hero().roleStar = star;
        Hero().roleStarPhase = phase;
    }
    // The hero's level-up check, as (result, message).
    static std::pair<Result, std::string> LevelCheck() {
        std::string msg;
        const Result result = Roles().IsCanRoleLevelUp(1001, msg);
        return {result, msg};
    }
    // The breakthrough counterpart of LevelCheck. The message starts empty, so an empty string in
    // the result means that the check wrote nothing.
    static std::pair<Result, std::string> BreakthroughCheck() {
        std::string msg;
        const Result result = Roles().IsCanRoleBreakThrough(1001, msg);
        return {result, msg};
    }

    std::unique_ptr<GrowthStage> m_Stage;
    std::vector<Step> m_Steps;
};

// The cases capture nothing and receive the fixture as an argument, so one table can be run in a
// loop over the same hero.
struct GrowthCase {
    const char* name;
    std::function<void(HeroGrowth&)> run;
};

TEST_F(HeroGrowth, HeroLevelStepsAndBreakthroughs) {
    // Each case runs on a fresh hero 1001 at level 1 of star 1 phase 0 (cost 2001×10, 1001×100).
    const GrowthCase cases[] = {
        {"1000 coins and no 2001: short of 2001, the item form opens on 10 of it, nothing is removed",
         [](HeroGrowth& t) {
             Give(1001, 1000);
             // The coins suffice, so the message names the only item that is short.
             EXPECT_EQ(LevelCheck(), std::make_pair(Result::PropInsufficient, std::string("英雄经验不足")));
             // The second argument asks for saving. The call repeats the check itself, and a
             // refusal both opens the form and raises a failure event.
             Roles().RoleLevelUpOnce(1001, true);
             t.Deliver();
             ASSERT_EQ(t.m_Stage->shortages.size(), 1u);
             EXPECT_EQ(t.m_Stage->shortages[0].itemId, 2001);
             EXPECT_EQ(t.m_Stage->shortages[0].count, 10);
             EXPECT_EQ(t.m_Stage->shortages[0].levelType, GrowthLevelType::Hero);
             EXPECT_EQ(t.m_Stage->shortages[0].roleId, 1001);
             ASSERT_EQ(t.m_Steps.size(), 1u);
             EXPECT_EQ(t.m_Steps[0].result, DBResponseResultEnum::FAILURE);
             EXPECT_EQ(t.m_Steps[0].message, "英雄经验不足");
             // The coins were enough, yet they stay: no item is removed unless the whole cost can
             // be paid.
             EXPECT_EQ(Held(1001), 1000);
             EXPECT_EQ(Hero().roleLevel, 1);
         }},
        {"with 10 of 2001 and 100 coins: level 2, 2001 then 1001 removed",
         [](HeroGrowth& t) {
             Give(2001, 10);
             Give(1001, 100);
             t.Deliver();
             // Giving items raises item events too. They are dropped here, so the two counted
             // below can only be the removals.
             t.m_ItemEvents.clear();
             Roles().RoleLevelUpOnce(1001, true);
             t.Deliver();
             EXPECT_EQ(Hero().roleLevel, 2);
             EXPECT_EQ(Held(2001), 0);
             EXPECT_EQ(Held(1001), 0);
             // The order is part of the rule: the material goes before the coins.
             ASSERT_EQ(t.m_ItemEvents.size(), 2u);
             EXPECT_EQ(t.m_ItemEvents[0].itemId, 2001);
             EXPECT_EQ(t.m_ItemEvents[1].itemId, 1001);
             ASSERT_EQ(t.m_Steps.size(), 1u);
             EXPECT_EQ(t.m_Steps[0].result, DBResponseResultEnum::SUCCESS);
             EXPECT_EQ(t.m_Steps[0].message, "角色升级成功！roleId=1001");
             EXPECT_TRUE(t.m_Log.Contains("消耗道具成功！id=2001 removeNum=10"));
         }},
        {"at the star's level cap both checks answer RoleLevelLimit",
         [](HeroGrowth&) {
             // Far more than the cost is held, so the answer shows that the level cap is tested
             // before the items.
             SetStep(2, 1, 0);
             Give(2001, 100);
             Give(1001, 1000);
             EXPECT_EQ(LevelCheck(), std::make_pair(Result::RoleLevelLimit, std::string("请先升星")));
             EXPECT_EQ(BreakthroughCheck(), std::make_pair(Result::RoleLevelLimit, std::string("请先升星")));
         }},
        {"level 5 at phase 3 (cap 5) is at the limit; at phase 4 the step is a breakthrough to 6",
         [](HeroGrowth& t) {
             // The step from 5 to 6 would be a breakthrough, but with the cap at 5 the limit
             // answers first, for both checks.
             SetStep(5, 1, 3);
             EXPECT_EQ(LevelCheck().first, Result::RoleLevelLimit);
             EXPECT_EQ(BreakthroughCheck().first, Result::RoleLevelLimit);
             // One phase more lifts the cap, and the kind of step now decides: the level check
             // points to the breakthrough, and the breakthrough check goes on to the items.
             SetStep(5, 1, 4);
             EXPECT_EQ(LevelCheck(), std::make_pair(Result::RoleNeddBreakThrough, std::string()));
             EXPECT_EQ(BreakthroughCheck().first, Result::PropInsufficient);
             // Exactly the cost of this breakthrough, so none may be left afterwards.
             Give(2002, 2);
             EXPECT_EQ(BreakthroughCheck(), std::make_pair(Result::Success, std::string()));
             Roles().RoleBreakThrough(1001);
             t.Deliver();
             EXPECT_EQ(Hero().roleLevel, 6);
             EXPECT_EQ(Held(2002), 0);
             ASSERT_EQ(t.m_Steps.size(), 1u);
             EXPECT_EQ(t.m_Steps[0].skillId, 10011);
             // The event carries the hero as it was before the step, so 5 is reported although the
             // record already says 6.
             EXPECT_EQ(t.m_Steps[0].previousLevel, 5);
             EXPECT_EQ(t.m_Steps[0].message, "角色升级成功！roleId=1001");
         }},
        {"an ordinary level refuses the breakthrough and opens nothing",
         [](HeroGrowth& t) {
             // At level 1 the next step is an ordinary one. This refusal is about the kind of step
             // and not about items, so no item form follows.
             EXPECT_EQ(BreakthroughCheck(),
                       std::make_pair(Result::RoleNeedLevelUp, std::string("Role Can't Be Strong！")));
             Roles().RoleBreakThrough(1001);
             t.Deliver();
             EXPECT_TRUE(t.m_Stage->shortages.empty());
             ASSERT_EQ(t.m_Steps.size(), 1u);
             EXPECT_EQ(t.m_Steps[0].result, DBResponseResultEnum::FAILURE);
             // A refused breakthrough unlocks nothing, so the skill id stays 0.
             EXPECT_EQ(t.m_Steps[0].skillId, 0);
         }},
        {"30 held of 100 coins: the item form asks for the 70 missing, once",
         [](HeroGrowth& t) {
             Give(2001, 10);
             Give(1001, 30);
             Roles().RoleLevelUpOnce(1001, true);
             // The form opens inside the call itself, without a Deliver before this line. Only the
             // growth events wait for delivery.
             ASSERT_EQ(t.m_Stage->shortages.size(), 1u);
             EXPECT_EQ(t.m_Stage->shortages[0].itemId, 1001);
             // The form gets the gap and not the full price: 100 needed less 30 held is 70.
             EXPECT_EQ(t.m_Stage->shortages[0].count, 70);
         }},
        {"while the guide runs a short level-up fires nothing and opens nothing",
         [](HeroGrowth& t) {
             // The hero's refusal is entirely silent during the guide: not even a failure event is
             // raised. The weapon case further down behaves differently.
             t.m_Stage->guide = true;
             Roles().RoleLevelUpOnce(1001, true);
             t.Deliver();
             EXPECT_TRUE(t.m_Stage->shortages.empty());
             EXPECT_TRUE(t.m_Steps.empty());
         }},
        {"the paid step rises with no cost; ordinary steps sell 13001, breakthroughs nothing",
         [](HeroGrowth& t) {
             EXPECT_EQ(Roles().GetCurrentRoleRechargeId(1001), 13001);
             // The bag is empty here, so the rise to level 2 shows that the paid step asks for no
             // materials.
             Roles().RoleLevelUpByMoney(1001);
             t.Deliver();
             EXPECT_EQ(Hero().roleLevel, 2);
             ASSERT_EQ(t.m_Steps.size(), 1u);
             EXPECT_EQ(t.m_Steps[0].message, "角色升级成功！roleId=1001");
             SetStep(5, 1, 4);
             // The next step from level 5 at phase 4 is a breakthrough, for which no recharge id
             // exists, hence 0.
             EXPECT_EQ(Roles().GetCurrentRoleRechargeId(1001), 0);
         }},
        {"the red dot lights with 10 of 2001 and 100 coins, not with none nor for a locked hero",
         [](HeroGrowth&) {
             // This overload takes no message and answers yes or no, which is what the red dot
             // needs.
             EXPECT_FALSE(Roles().IsCanRoleLevelUp(1001));
             Give(2001, 10);
             Give(1001, 100);
             EXPECT_TRUE(Roles().IsCanRoleLevelUp(1001));
             // The items for a level are in the bag by now, so only the lock can explain the
             // refusal for hero 1002.
             EXPECT_FALSE(Roles().IsCanRoleLevelUp(1002));
             std::string msg;
             EXPECT_EQ(Roles().IsCanRoleLevelUp(1002, msg), Result::RoleLock);
         }},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetStep(1, 1, 0);
        // Emptying the bag raises item events, which are delivered and cleared before the case
        // runs. Without that they would count as the case's own.
        for (const VOItemInfo& item : ItemManager::Instance().GetAllItemInfo())
            ItemManager::Instance().RemoveItemHas(item.Id, "测试");
        Deliver();
        m_Steps.clear();
        m_ItemEvents.clear();
        m_Stage->shortages.clear();
        m_Stage->guide = false;
        c.run(*this);
    }
}

// The second argument of the level-up separates the change in memory from the write to disk: the
// hero and the bag change, the files do not.
TEST_F(HeroGrowth, AStepWithoutSavingRemovesItemsButWritesNothing) {
    Give(2001, 10);
    Give(1001, 100);
    // Taken after the items were given, so the comparison covers the level-up alone.
    const std::vector<uint8_t> items = RawBytes(FileOf("Item"));
    const std::vector<uint8_t> heroes = RawBytes(FileOf("NewRole"));
    Roles().RoleLevelUpOnce(1001, false);
    EXPECT_EQ(Hero().roleLevel, 2);
    EXPECT_EQ(Held(2001), 0);
    EXPECT_EQ(RawBytes(FileOf("Item")), items);
    EXPECT_EQ(RawBytes(FileOf("NewRole")), heroes);
}

TEST_F(HeroGrowth, BreakthroughRewardsAreCollectedTogether) {
    // No breakthrough reward has been activated yet, so this is refused with an empty message.
    Roles().ReceiveBreakthroughReward(1001, 0);
    Deliver();
    ASSERT_EQ(m_Steps.size(), 1u);
    EXPECT_EQ(m_Steps[0].result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(m_Steps[0].message, "");
    // Activated twice to stand for two breakthroughs, both still uncollected when the next line
    // asks for index 0.
    Roles().ActivateBreakthroughReward(1001);
    Roles().ActivateBreakthroughReward(1001);
    Roles().ReceiveBreakthroughReward(1001, 0);
    Deliver();
    // One call at index 0 collects both waiting rewards, one of item 2008 for each.
    EXPECT_EQ(Held(2008), 2);
    // One event follows for the two rewards together, next to the failure recorded earlier.
    ASSERT_EQ(m_Steps.size(), 2u);
    EXPECT_EQ(m_Steps[1].message, "领取突破奖励成功！");
    const VOBreakthroughRewardInfo info = Roles().GetRoleBreakthroughRewardInfo(1001);
    EXPECT_EQ(info.BreakthroughTime, 2);
    // The two collected rewards read 0, and the seven not yet reached read 2.
    EXPECT_EQ(info.BreakthroughRewardReceivedState(), (DBList<int>{0, 0, 2, 2, 2, 2, 2, 2, 2}));
    // Index 1 was already collected along with index 0, so asking for it on its own fails.
    Roles().ReceiveBreakthroughReward(1001, 1);
    Deliver();
    EXPECT_EQ(m_Steps.back().result, DBResponseResultEnum::FAILURE);
}

TEST_F(HeroGrowth, StarPhasesCarryIntoTheNextStar) {
    // Two phases before the turn: the first step leads to phase 4 of the same star, the second to
    // phase 0 of star 2.
    SetStep(1, 1, 3);
    Give(10010, 10);
    // The fragments and items given cover both steps exactly, so nothing may remain of either.
    Give(2007, 2);
    Roles().RoleStarUpOnce(1001, true);
    Roles().RoleStarUpOnce(1001, true);
    Deliver();
    ASSERT_EQ(m_Steps.size(), 2u);
    // The flag is set only when the star itself rises, not when a phase does.
    EXPECT_FALSE(m_Steps[0].isUp);
    EXPECT_TRUE(m_Steps[1].isUp);
    EXPECT_EQ(m_Steps[1].message, "角色升星成功！");
    EXPECT_EQ(Hero().roleStar, 2);
    EXPECT_EQ(Hero().roleStarPhase, 0);
    // The level cap follows star and phase: it was 5 at star 1 phase 3 and is 7 at star 2 phase 0.
    EXPECT_EQ(Roles().GetDrRoleStar(1001)->RoleLeveLimit(), 7);
    EXPECT_EQ(Held(10010), 0);
    EXPECT_EQ(Held(2007), 0);
    // Short now: the raw lack text flies up and nothing is removed.
    Give(2007, 5);
    // Five of 2007 are held but no 10010, so one missing kind is enough to refuse the step and
    // keep the other.
    Roles().RoleStarUpOnce(1001, true);
    Deliver();
    EXPECT_EQ(m_Steps.back().result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(m_Stage->toasts, (std::vector<std::string>{"{0}不足"}));
    EXPECT_EQ(Held(2007), 5);
    // Star 3 at phase 0 is the end of the road. The limit answers although the items for a step
    // are not complete either.
    SetStep(1, 3, 0);
    std::string msg;
    EXPECT_EQ(Roles().IsCanRoleStarUp(1001, msg), Result::RoleStarLimit);
    EXPECT_EQ(msg, "请先升星");
}

TEST_F(HeroGrowth, WeaponGrowth) {
    const GrowthCase cases[] = {
        {"before the weapon function unlocks every check is WeaponLock, the level-up's named",
         [](HeroGrowth& t) {
             t.m_Stage->weapons = false;
             // Each check gets its own string, so a text written by one cannot pass for the answer
             // of another.
             std::string level, breakthrough, star;
             EXPECT_EQ(Roles().IsCanWeaponLevelUp(1001, level), Result::WeaponLock);
             EXPECT_EQ(Roles().IsCanWeaponBreakThrough(1001, breakthrough), Result::WeaponLock);
             EXPECT_EQ(Roles().IsCanWeaponStarUp(1001, star), Result::WeaponLock);
             EXPECT_EQ(level, "武器养成未解锁");
             EXPECT_EQ(breakthrough, "");
             EXPECT_EQ(star, "");
         }},
        {"a short weapon level-up opens the item form for the weapon during the guide too",
         [](HeroGrowth& t) {
             // Unlike the hero's level-up, the weapon's is not silenced by a running guide: the
             // form opens and the failure event is raised.
             t.m_Stage->guide = true;
             Roles().WeaponLevelUp(1001);
             t.Deliver();
             ASSERT_EQ(t.m_Stage->shortages.size(), 1u);
             EXPECT_EQ(t.m_Stage->shortages[0].itemId, 3001);
             // Nothing is held, so the gap equals the full price of 10.
             EXPECT_EQ(t.m_Stage->shortages[0].count, 10);
             EXPECT_EQ(t.m_Stage->shortages[0].levelType, GrowthLevelType::Weapon);
             ASSERT_EQ(t.m_Steps.size(), 1u);
             EXPECT_EQ(t.m_Steps[0].result, DBResponseResultEnum::FAILURE);
             EXPECT_EQ(t.m_Steps[0].type, 1);
         }},
        {"a weapon level-up pays its cost; ordinary levels sell 13101",
         [](HeroGrowth& t) {
             // The exact price of the first weapon level: 10 of item 3001 and 80 coins.
             Give(3001, 10);
             Give(1001, 80);
             EXPECT_EQ(Roles().GetCurrentWeaponRechargeId(1001), 13101);
             Roles().WeaponLevelUp(1001);
             t.Deliver();
             EXPECT_EQ(Roles().GetDBWeaponInfo(1001)->weaponLevel, 2);
             EXPECT_EQ(Held(3001), 0);
             EXPECT_EQ(t.m_Steps.back().message, "武器升级成功！");
         }},
        {"the step kinds refuse each other at level 5 (a breakthrough) and at level 1",
         [](HeroGrowth&) {
             std::string msg;
             EXPECT_EQ(Roles().IsCanWeaponBreakThrough(1001, msg), Result::WeaponNeedLevelUp);
             // Level 5 with phase 4 lies below the cap, so the kind of step decides. With phase 3
             // further down the cap is reached and both checks answer the limit, as they do for
             // the hero.
             Roles().GetDBWeaponInfo(1001)->weaponLevel = 5;
             Roles().GetDBWeaponInfo(1001)->weaponStarPhase = 4;
             EXPECT_EQ(Roles().IsCanWeaponLevelUp(1001, msg), Result::WeaponNeedBreakThrough);
             EXPECT_EQ(msg, "");
             Roles().GetDBWeaponInfo(1001)->weaponStarPhase = 3;
             EXPECT_EQ(Roles().IsCanWeaponLevelUp(1001, msg), Result::WeaponLevelLimit);
             EXPECT_EQ(Roles().IsCanWeaponBreakThrough(1001, msg), Result::WeaponLevelLimit);
         }},
        {"the star-up stuff answers 1 whenever the fragments suffice",
         [](HeroGrowth&) {
             // With neither item the answer is 3, with only item 3007 it is 2, and with five of
             // 10011 it is 1.
             EXPECT_EQ(Roles().WeaponStarUpStuff(1001), 3);
             Give(3007, 1);
             EXPECT_EQ(Roles().WeaponStarUpStuff(1001), 2);
             Give(10011, 5);
             EXPECT_EQ(Roles().WeaponStarUpStuff(1001), 1);
             // Taking 3007 away again leaves the answer at 1, so the fragments alone decide it and
             // take precedence.
             ItemManager::Instance().RemoveItemHas(3007, "测试");
             EXPECT_EQ(Roles().WeaponStarUpStuff(1001), 1);
         }},
        {"a weapon at its top star with phase 0 is at its star limit",
         [](HeroGrowth&) {
             // Only the star is changed. The reset before the case left the phase at 0, which the
             // limit needs as well.
             Roles().GetDBWeaponInfo(1001)->weaponStar = 3;
             std::string msg;
             EXPECT_EQ(Roles().IsCanWeaponStarUp(1001, msg), Result::WeaponStarLimit);
             EXPECT_EQ(msg, "已满星");
         }},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the live record, so these writes reset the weapon itself. The item events
        // are not cleared in this loop, because no weapon case reads them.
        DBNewWeaponInfo& weapon = *Roles().GetDBWeaponInfo(1001);
        weapon.weaponLevel = 1;
        weapon.weaponStar = 1;
        weapon.weaponStarPhase = 0;
        for (const VOItemInfo& item : ItemManager::Instance().GetAllItemInfo())
            ItemManager::Instance().RemoveItemHas(item.Id, "测试");
        Deliver();
        m_Steps.clear();
        m_Stage->shortages.clear();
        // The cases change both flags, so the defaults are restored here and the order of the
        // cases does not matter.
        m_Stage->guide = false;
        m_Stage->weapons = true;
        c.run(*this);
    }
}

} // namespace
} // namespace game::heroestest
