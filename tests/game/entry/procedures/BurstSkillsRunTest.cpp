// Chapter battles of stage 1011 on the shipped content with the squad at rest, played by the starting
// burst skills: hero 1001's shotgun fires at every cooldown end with an enemy near, and the team
// [1001, 1002, 1004] hits and kills with the shotgun, the chain lightning and the sky strike while the
// experience the dead leave raises the battle's level; timed-volley skills taken in the battle shoot under
// their own signs.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "FlowHarness.h"
#include "engine/Random.h"
#include "framework/EntityComponent.h"
#include "framework/ReferencePool.h"
#include "framework/entity/Entity.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/entity/PlayerSystem.h"
#include "game/entry/AutoplayPolicy.h"
#include "game/heroes/NewRoleManager.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/bullets/ShotGun_Bullet.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"

namespace game::flowtest {
namespace {

constexpr int Stage = 1011;

struct BurstRun {
    // The game's controller classes, as the executable registers them.
    struct Controllers {
        RoleSkillControllerRegistry registry;
        Controllers() {
            skills::RegisterClasses(registry);
            RoleSkillControllerRegistry::SetCurrent(&registry);
        }
        ~Controllers() { RoleSkillControllerRegistry::SetCurrent(nullptr); }
    } controllers;
    FlowHarness h;
    TestPilot pilot{{BattleModeEnum::CHAPTER, Stage, std::nullopt, false, std::nullopt, std::nullopt}};
    // A player answers the level-up choices, as the battle waits at each.
    AutoplayPolicy autoplay;
    std::function<void()> eachFrame;

    // Menu up, the team made of the heroes given after 1001, then into the battle until the squad stands.
    void Enter(std::initializer_list<int> moreHeroes) {
        // The run's draws, as the game seeds them with --seed.
        engine::Random::Seed(42);
        ASSERT_TRUE(h.StartToMenu());
        NewRoleManager& roles = NewRoleManager::Instance();
        for (int hero : moreHeroes) {
            roles.RoleUnlock(hero, "test");
            ASSERT_TRUE(roles.AddToTeam(hero)) << hero;
        }
        h.afterFrame = [this](float dt) {
            pilot.Update(dt);
            autoplay.Update();
            if (eachFrame) eachFrame();
        };
        ASSERT_TRUE(h.RunUntil([] { return BattleManager::Instance().GetMainRole() != nullptr; }, 1200));
    }
};

TEST(BurstSkillsRun, TheShotgunFiresAtEveryCooldownEndWithAnEnemyWithinTen) {
    BurstRun run;
    int frame = 0;
    std::set<int> due;   // frames after a cooldown end that found an enemy within 10
    std::set<int> fired; // frames in which a shotgun blast appeared
    std::map<int, bool> visible;
    run.eachFrame = [&] {
        ++frame;
        BattleManager& battle = BattleManager::Instance();
        RoleSkillManager* skills = battle.GetSkillManager();
        PlayerSystem* squad = battle.GetMainRole();
        if (skills == nullptr || squad == nullptr) return;
        // What a cooldown end shows is in play from the next frame.
        if (auto* shotgun = skills->m_SkillDict.Find(1024);
            shotgun && (*shotgun)->CD_Over() && squad->isHaveTarget)
            due.insert(frame + 1);
        for (fw::Entity* entity : GameEntry::Entity()->GetAllLoadedEntities()) {
            auto* blast = dynamic_cast<ShotGun_Bullet*>(entity->Logic());
            if (blast == nullptr) continue;
            bool& was = visible[blast->Id()];
            if (blast->Visible() && !was) fired.insert(frame);
            was = blast->Visible();
        }
    };
    run.Enter({});
    run.h.Step(30 * 60);
    EXPECT_TRUE(run.h.Logged(engine::LogLevel::Info, "skill pool: 1024 level 1"));
    EXPECT_GE(due.size(), 5u);
    EXPECT_EQ(fired, due);
    const auto& tally = SkillHitTally::All();
    ASSERT_EQ(tally.count(1024), 1u);
    EXPECT_GT(tally.at(1024).kills, 0);
}

TEST(BurstSkillsRun, TheTeamsStartingSkillsHitAndKillAndTheBattlesExperienceAndLevelRise) {
    BurstRun run;
    int mostExp = 0;
    run.eachFrame = [&] {
        if (const PropSystem* props = BattleManager::Instance().GetPropSystem())
            mostExp = std::max(mostExp, props->NowExp());
    };
    run.Enter({1002, 1004});
    ASSERT_EQ(NewRoleManager::Instance().GetRoleIDByTeam(0), (std::vector<int>{1001, 1002, 1004}));
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    ASSERT_NE(props, nullptr);
    const int startLevel = props->GetNowLevel();
    // The sky strike waits four seconds between strikes and its targets are often gone to the others'
    // hits first: up to two minutes for all three to have killed, experience to have been picked up and
    // the level to have risen.
    const auto& tally = SkillHitTally::All();
    run.h.RunUntil(
        [&] {
            for (int sign : {1024, 1036, 1008})
                if (tally.count(sign) == 0 || tally.at(sign).kills == 0) return false;
            return mostExp > 0 && props->GetNowLevel() > startLevel;
        },
        120 * 60);

    for (int sign : {1024, 1036, 1008}) {
        auto it = tally.find(sign);
        ASSERT_NE(it, tally.end()) << sign;
        EXPECT_GT(it->second.hits, 0) << sign;
        EXPECT_GT(it->second.kills, 0) << sign;
    }
    EXPECT_GT(mostExp, 0);
    EXPECT_GT(props->GetNowLevel(), startLevel);
}

TEST(BurstSkillsRun, TimedVolleySkillsTakenInTheBattleShootUnderTheirOwnSigns) {
    BurstRun run;
    run.Enter({1002, 1004});
    // Taken as from the level-up choice: the rockets, the strikes on an enemy and in a box, the shells,
    // the muzzle blast of hero 1002 and the crossing sweep.
    const int signs[] = {1001, 1004, 1006, 1007, 1012, 4001};
    RoleSkillManager* skills = BattleManager::Instance().GetSkillManager();
    ASSERT_NE(skills, nullptr);
    for (int sign : signs) {
        auto* args = BattleSelectSkillEventArgs::Create(
            std::make_shared<VOGlobalSkillInfo>(sign * 1000 + 1, sign, 1, 0, 0));
        skills->SelectSkillEvent(nullptr, *args);
        fw::ReferencePool::Release(args);
        ASSERT_TRUE(skills->m_SkillDict.Contains(sign)) << sign;
    }
    const auto& tally = SkillHitTally::All();
    run.h.RunUntil(
        [&] {
            for (int sign : signs)
                if (tally.count(sign) == 0 || tally.at(sign).shots == 0) return false;
            return true;
        },
        30 * 60);
    for (int sign : signs) {
        auto it = tally.find(sign);
        ASSERT_NE(it, tally.end()) << sign;
        EXPECT_GT(it->second.shots, 0) << sign;
    }
}

} // namespace
} // namespace game::flowtest
