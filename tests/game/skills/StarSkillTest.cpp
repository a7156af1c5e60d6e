// The heroes' star passives in a battle: one kind kept by priority, the revive, the kill bonuses with
// their cap, the timed defence when hit, the outright kill that spares bosses, the hooks after a revive,
// the team's star ranks and the kill step that would divide by zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRNewWeaponBase.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/data/heroes/DRNewWeaponStar.h"
#include "game/data/heroes/DRStarSkillLib.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/EffectEntity.h"
#include "game/heroes/NewRoleManager.h"
#include "game/skills/StarSkill.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

// Test bench for one battle. The constructor starts it through the harness and prepares the UI
// manager, whose kill count the kill bonuses read. That manager is a singleton that outlives the
// rig, so the destructor clears it before the next test. A test adds its rows with Row first and
// then calls Hook, because hooking works from the data those rows give.
struct StarRig {
    StarRig() {
        mode = &h.StartBattle();
        BattleUIManager::Instance().Init();
    }
    ~StarRig() { BattleUIManager::Instance().Clear(); }

    static StarSkill& Stars() { return *BattleManager::Instance().GetStarSkill(); }
    static PlayerSystem* Squad() { return BattleManager::Instance().GetMainRole(); }
    void Row(int id, int kind, const std::string& data, int priority = 1) {
        h.tables.Add<DRStarSkillLib>(
            id, {{"TypeID", std::to_string(kind)}, {"Data", data}, {"Priority", std::to_string(priority)}});
    }
    // Keeps the rows' star skills and hooks them as the battle's start does.
    static void Hook(std::vector<int> ids) {
        // The list is replaced, not extended, so a later Hook starts from its own ids.
        // CheckStarSkillData has to run before the hooking, as it turns the ids into the per-kind
        // data.
        Stars().starSkillList = std::move(ids);
        Stars().CheckStarSkillData();
        Stars().AddStarSkillEvent(true);
    }
    static float Consume(AttributeTypeEnum type) {
        return Squad()->GetObjectData()->Attributes().ConsumeAttr().Get(type);
    }
    // The squad hidden and shown again as a revive shows it.
    void Revive() {
        // Code that calls this must fetch Squad() again afterwards, since the squad is created
        // anew. The failing assert at the end leaves just this helper, not the calling test.
        Squad()->HideSelf();
        mode->BattleRoleGroup()->CreateRole({}, 2, {});
        h.Step();
        ASSERT_NE(Squad(), nullptr);
    }
    static void Kill(int count) {
        // The argument is the running total, not a number of kills to add: Kill(10) sets the total
        // to 10 and raises one death event. The total must be in place before the event, because
        // the handlers read it while they run.
        BattleUIManager::Instance().KillEnemyNum = count;
        Squad()->attackDeath.Invoke("test kill");
    }
    static std::shared_ptr<DamageInfo> Lethal() {
        auto hit = std::make_shared<DamageInfo>();
        hit->Damage = 100000;
        hit->DamageType = DamageType::REAL;
        return hit;
    }
    // The effect entities shown now of an effect id.
    int Effects(int effectId) const { return h.EffectEntitiesOf(effectId); }
    Enemy* AddEnemy(EnemyType type) {
        // The 1000 HP given here is the value the boss must still have after the outright-kill
        // test.
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(1000.f));
        data->m_EnemyType = type;
        return h.AddEnemy(*mode, data);
    }

    herotest::HeroHarness h;
    battletest::TestMode* mode = nullptr;
};

TEST(StarSkillTest, PerKindTheRowOfHigherPriorityIsKeptAndTheFirstOnEqualOnes) {
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> rows; // priority, data
        float kept;
    } cases[] = {
        {"2 then 5", {{2, "0.1"}, {5, "0.5"}}, 0.5f},
        {"5 then 2", {{5, "0.5"}, {2, "0.1"}}, 0.5f},
        {"equal", {{3, "0.1"}, {3, "0.5"}}, 0.1f},
    };
    // Each case builds its own rig, so rows and kept data of one case can't decide the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StarRig rig;
        std::vector<int> ids;
        for (const auto& [priority, data] : c.rows) {
            // Ids run 10, 11 in the order of the rows, and the list keeps that order. In the equal
            // case "first" therefore means first in the list: row 10 with 0.1 stays and row 11
            // with 0.5 is dropped.
            const int id = 10 + static_cast<int>(ids.size());
            rig.Row(id, 1005, data, priority);
            ids.push_back(id);
        }
        rig.Stars().starSkillList = ids;
        rig.Stars().CheckStarSkillData();
        std::vector<float> data;
        ASSERT_TRUE(rig.Stars().GetStarSkillData(1005, data));
        EXPECT_FLOAT_EQ(data.at(0), c.kept);
        EXPECT_EQ(rig.Stars().starSkillData.size(), 1u);
        // The vector still holds the value read for kind 1005, so this also shows that a lookup of
        // an absent kind empties its output as well as returning false.
        EXPECT_FALSE(rig.Stars().GetStarSkillData(1006, data));
        EXPECT_TRUE(data.empty());
    }
}

TEST(StarSkillTest, OneReviveTakesTheFirstDeathOverAndTheNextBattleStartsFromTheTableAgain) {
    StarRig rig;
    rig.Row(3, 1001, "1");
    rig.Hook({3});
    PlayerSystem* squad = rig.Squad();
    // The death handler works inside this call: when it returns, the HP is already full again and
    // the single revive is used up.
    squad->ApplyDamage(rig.Lethal());
    EXPECT_FALSE(squad->IsDeathHandled()) << "the first death is taken over";
    EXPECT_EQ(squad->CurHp(), squad->MaxHp());
    EXPECT_EQ(squad->deathEvent.Count(), 0u) << "the revive removed itself";
    rig.h.Step();
    EXPECT_TRUE(squad->IsInvincible());
    EXPECT_EQ(rig.Effects(RoleBase::InvincibleEffectId), 1);
    // Frames are 1/60 s here, so 200 of them make about 3.3 s. The second lethal hit has to wait
    // for this, or it would meet the invincibility instead of the spent revive.
    rig.h.Step(200); // the 3 s of invincibility run out
    EXPECT_FALSE(squad->IsInvincible());
    squad->ApplyDamage(rig.Lethal());
    EXPECT_TRUE(squad->IsDeathHandled()) << "the second death goes through";

    // Spending the revive changes the battle's kept data, not the table row. From here on the old
    // squad pointer belongs to the previous battle and isn't used.
    rig.h.StartBattle();
    rig.Hook({3});
    std::vector<float> data;
    ASSERT_TRUE(rig.Stars().GetStarSkillData(1001, data));
    EXPECT_FLOAT_EQ(data.at(0), 1.f) << "a new battle has its own revive";
}

TEST(StarSkillTest, KillBonusesRiseEveryNKillsUntilTheirCap) {
    const struct {
        int kind;
        AttributeTypeEnum attribute;
    } kinds[] = {
        {1002, AttributeTypeEnum::ATTACK_MULTIPLE},
        {1007, AttributeTypeEnum::MAX_HP_MULTIPLE},
        {1008, AttributeTypeEnum::DEFENSE_MULTIPLE},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        StarRig rig;
        // The data reads as kills per step, rise per step and cap. At 10 and 20 kills the bonus
        // grows to 0.2 and 0.4, at 30 just 0.1 is left below the cap of 0.5, and at 40 nothing is
        // added.
        rig.Row(1, k.kind, "10,0.2,0.5");
        rig.Hook({1});
        std::vector<std::pair<int, float>> rises;
        float before = rig.Consume(k.attribute);
        // Running to 45 takes the count past 40, the first step at which the cap leaves no room.
        for (int kill = 1; kill <= 45; ++kill) {
            rig.Kill(kill);
            const float now = rig.Consume(k.attribute);
            // An exact float comparison is enough, because a kill between steps leaves the
            // attribute untouched.
            if (now != before) rises.emplace_back(kill, now - before);
            before = now;
        }
        ASSERT_EQ(rises.size(), 3u);
        EXPECT_EQ(rises[0].first, 10);
        EXPECT_NEAR(rises[0].second, 0.2f, 1e-5f);
        EXPECT_EQ(rises[1].first, 20);
        EXPECT_NEAR(rises[1].second, 0.2f, 1e-5f);
        EXPECT_EQ(rises[2].first, 30);
        EXPECT_NEAR(rises[2].second, 0.1f, 1e-5f);
    }
}

TEST(StarSkillTest, DefenceWhenHitRisesAtMostOncePerIntervalAndIsTakenBackAfterItsDuration) {
    StarRig rig;
    // Rise 0.3, duration 2 s, interval 5 s.
    rig.Row(4, 1003, "0.3,2,5");
    rig.Hook({4});
    // One point of damage triggers the hit event without bringing the squad near death.
    auto hit = [&] {
        auto small = std::make_shared<DamageInfo>();
        small->Damage = 1;
        small->DamageType = DamageType::REAL;
        rig.Squad()->ApplyDamage(small);
    };
    const auto defence = [&] { return rig.Consume(AttributeTypeEnum::DEFENSE_MULTIPLE); };
    rig.h.Step(330); // past the first interval of game time
    ASSERT_GT(engine::Time::GameTime(), 5.f);
    hit();
    EXPECT_FLOAT_EQ(defence(), 0.3f) << "the first hit triggers";
    rig.h.Step(60);
    hit();
    EXPECT_FLOAT_EQ(defence(), 0.3f) << "a second hit within the interval adds nothing";
    rig.h.Step(90); // 2.5 s after the rise
    EXPECT_FLOAT_EQ(defence(), 0.f) << "taken back after its duration";
    hit();
    EXPECT_FLOAT_EQ(defence(), 0.f) << "still within the 5 s";
    rig.h.Step(160); // 5.2 s after the first rise
    hit();
    // The refused hits at 1 s and 2.5 s did not restart the interval. Had they done so, just 2.7 s
    // would have passed since the last one and this hit would add nothing.
    EXPECT_FLOAT_EQ(defence(), 0.3f);
}

TEST(StarSkillTest, TheOutrightKillAtCertaintyKillsAnEliteButNeverABoss) {
    StarRig rig;
    // A chance of 1.0 makes the roll certain, so no random seed is needed.
    rig.Row(5, 1004, "1.0");
    rig.Hook({5});
    Enemy* elite = rig.AddEnemy(EnemyType::ELITE);
    Enemy* boss = rig.AddEnemy(EnemyType::BOSS);
    ASSERT_NE(elite, nullptr);
    ASSERT_NE(boss, nullptr);
    // The attack event is raised by hand and carries no damage, so a death here can come from the
    // star skill alone.
    rig.Squad()->attackEvent.Invoke("test attack", elite);
    rig.Squad()->attackEvent.Invoke("test attack", boss);
    EXPECT_TRUE(elite->IsDead());
    EXPECT_FALSE(boss->IsDead());
    EXPECT_EQ(boss->CurHp(), 1000);
}

TEST(StarSkillTest, ARevivedSquadIsHookedOnceRegainsItsKillBonusAndGainsNoMore) {
    StarRig rig;
    rig.Row(1, 1002, "10,0.2,0.5");
    // The revive stays unspent, as the squad is hidden and shown without a lethal hit. Its handler
    // is thus expected on the new squad.
    rig.Row(3, 1001, "2");
    rig.Row(4, 1003, "0.3,2,5");
    rig.Row(5, 1004, "0.5");
    rig.Hook({1, 3, 4, 5});
    rig.Kill(10);
    ASSERT_FLOAT_EQ(rig.Consume(AttributeTypeEnum::ATTACK_MULTIPLE), 0.2f);
    rig.Revive();
    PlayerSystem* squad = rig.Squad();
    EXPECT_EQ(squad->deathEvent.Count(), 1u);
    EXPECT_EQ(squad->hitEvent.Count(), 1u);
    EXPECT_EQ(squad->attackEvent.Count(), 1u) << "one outright-kill roll per hit";
    EXPECT_EQ(squad->attackDeath.Count(), 0u) << "the kill handlers are not hooked again";
    EXPECT_FLOAT_EQ(rig.Consume(AttributeTypeEnum::ATTACK_MULTIPLE), 0.2f) << "the bonus so far is back";
    // The total reaches the next step of 10, yet no kill handler is hooked on the new squad, so
    // the bonus stays at the 0.2 carried over in skillAdd1002.
    rig.Kill(20);
    EXPECT_FLOAT_EQ(rig.Consume(AttributeTypeEnum::ATTACK_MULTIPLE), 0.2f);
    EXPECT_FLOAT_EQ(rig.Stars().skillAdd1002, 0.2f);
}

// The team's heroes bring the star skills their current star reaches; a kill step below 1 is refused
// with one error naming its row, and the kind grants nothing.
TEST(StarSkillTest, TheTeamBringsTheStarSkillsOfItsStarsAndAKillStepBelowOneIsOff) {
    StarRig rig;
    // The hero and weapon tables must be loaded before the unlock, which builds the hero's record
    // from them. The star skill rows are written by hand below.
    heroestest::LoadShipped<DRNewRoleBase>(rig.h.tables, "NewRoleBase");
    heroestest::LoadShipped<DRNewRoleLevel>(rig.h.tables, "NewRoleLevel");
    heroestest::LoadShipped<DRNewRoleStar>(rig.h.tables, "NewRoleStar");
    heroestest::LoadShipped<DRNewWeaponBase>(rig.h.tables, "NewWeaponBase");
    heroestest::LoadShipped<DRNewWeaponLevel>(rig.h.tables, "NewWeaponLevel");
    heroestest::LoadShipped<DRNewWeaponStar>(rig.h.tables, "NewWeaponStar");
    heroestest::LoadShipped<DRItem>(rig.h.tables, "Item"); // the hero records' costs are items
    NewRoleManager& roles = NewRoleManager::Instance();
    roles.RoleUnlock(1001, "test");
    ASSERT_TRUE(roles.IsRoleUnLock(1001));
    // The getter hands out a const dictionary. The cast lets the test set the star rank directly
    // instead of paying for upgrades.
    auto& unlocked = const_cast<DBDict<int, DBRef<DBNewRoleInfo>>&>(roles.GetAllUnlockRoles());
    (*unlocked.Find(1001))->roleStar = 3;
    // Hero 1001 reaches star skill 1 at star 2 and 3 at star 3.
    rig.Row(1, 1002, "0.5,0.1,0.5");
    rig.Row(3, 1001, "1");
    // Clearing here keeps messages from loading and unlocking out of the error count.
    rig.h.log.Clear();
    // InitStarSkill collects the ids and hooks them by itself, so Hook isn't called. Hero 1004 was
    // not unlocked here and adds nothing to the list.
    rig.Stars().InitStarSkill({1001, 1004});
    EXPECT_EQ(rig.Stars().starSkillList, (std::vector<int>{1, 3}));
    const std::vector<std::string> errors = rig.h.log.TextsAt(engine::LogLevel::Error);
    // The space after the 1 in the searched text keeps rows such as 10 or 12 from matching.
    EXPECT_EQ(std::count_if(
                  errors.begin(), errors.end(),
                  [](const std::string& e) { return e.find("StarSkillLib row 1 ") != std::string::npos; }),
              1);
    EXPECT_EQ(rig.Squad()->attackDeath.Count(), 0u);
    EXPECT_EQ(rig.Squad()->deathEvent.Count(), 1u);
    for (int kill : {1, 2, 10})
        rig.Kill(kill);
    EXPECT_FLOAT_EQ(rig.Consume(AttributeTypeEnum::ATTACK_MULTIPLE), 0.f);
}

} // namespace
} // namespace game
