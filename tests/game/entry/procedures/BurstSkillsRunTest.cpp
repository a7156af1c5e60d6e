// Chapter battles of stage 1011 on the shipped content with the squad at rest, played by the starting
// burst skills: hero 1001's shotgun fires at every cooldown end with an enemy near, and the team
// [1001, 1002, 1004] hits and kills with the shotgun, the chain lightning and the sky strike while the
// experience the dead leave raises the battle's level; timed-volley skills taken in the battle shoot, hit and
// kill under their own signs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "FlowHarness.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/EntityComponent.h"
#include "framework/ReferencePool.h"
#include "framework/entity/Entity.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/utility/CustomExtension.h"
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
    // The quality the run's settings hold; none leaves the first start's choice (0 on the test
    // machine: the battle shows the shape stand-ins). At 1 the battle's monsters are the zombies, whose
    // pace and stops the shotgun's and the fire bottles' runs are timed on.
    std::optional<int> quality;

    // Menu up, the team made of the heroes given after 1001, then into the battle until the squad stands.
    void Enter(std::initializer_list<int> moreHeroes) {
        // The run's draws, as the game seeds them with --seed.
        engine::Random::Seed(42);
        if (quality)
            test::WriteFile(h.data / "settings.json",
                            "{\"Setting.QualityLevel\":" + std::to_string(*quality) + "}");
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
    run.quality = 1;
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

// The main camera's rig points the air strikes fly between: the view's corners that the battle's entry
// places under the camera ("Point_0" to "Point_3"), which the scene does not carry itself.
void ExpectTheBattlesRigPoints() {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Transform& rig = camera->GetGameObject().GetTransform();
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(CustomExtension::FindChildByName(&rig, "Point_" + std::to_string(i)), nullptr) << i;
}

// The tally of the given signs after the battle of the team [1001, 1002, 1004] has run with them for up to
// a minute and a half (until every one of them has shot, hit and killed).
std::map<int, SkillHitTally::Counts> TimedSignsRun(const std::vector<int>& signs,
                                                   std::optional<int> quality = std::nullopt) {
    std::map<int, SkillHitTally::Counts> out;
    BurstRun run;
    run.quality = quality;
    run.Enter({1002, 1004});
    // The battle starts after the squad stands: its start fills the skill pool from the team afresh, and
    // a skill given before it would be dropped (and would have shot into a field without enemies).
    const bool started = run.h.RunUntil(
        [] {
            RoleSkillManager* skills = BattleManager::Instance().GetSkillManager();
            return skills != nullptr && skills->m_SkillDict.Contains(1024);
        },
        60 * 60);
    EXPECT_TRUE(started);
    if (!started) return out;
    ExpectTheBattlesRigPoints();
    RoleSkillManager* skills = BattleManager::Instance().GetSkillManager();
    for (int sign : signs) {
        // Taken as from the level-up choice.
        auto* args = BattleSelectSkillEventArgs::Create(
            std::make_shared<VOGlobalSkillInfo>(sign * 1000 + 1, sign, 1, 0, 0));
        skills->SelectSkillEvent(nullptr, *args);
        fw::ReferencePool::Release(args);
        EXPECT_TRUE(skills->m_SkillDict.Contains(sign)) << sign;
    }
    const auto& tally = SkillHitTally::All();
    run.h.RunUntil(
        [&] {
            for (int sign : signs) {
                auto it = tally.find(sign);
                if (it == tally.end() || it->second.kills == 0) return false;
            }
            return true;
        },
        90 * 60);
    for (int sign : signs)
        if (auto it = tally.find(sign); it != tally.end()) out[sign] = it->second;
    return out;
}

TEST(BurstSkillsRun, TimedVolleySkillsTakenInTheBattleShootUnderTheirOwnSignsAndTheirStrikesHitAndKill) {
    // The rockets (no hero uses them: they leave from the squad's facing), the air strikes, the strike on
    // an enemy, hero 1002's muzzle blast and the crossing sweep.
    const std::vector<int> signs = {1001, 1002, 1004, 1012, 4001};
    const auto tally = TimedSignsRun(signs);
    for (int sign : signs) {
        SCOPED_TRACE(sign);
        auto it = tally.find(sign);
        ASSERT_NE(it, tally.end());
        EXPECT_GT(it->second.shots, 0);
        EXPECT_GT(it->second.hits, 0);
        EXPECT_GT(it->second.kills, 0);
    }
}

TEST(BurstSkillsRun, TheDelayedBlastAtARandomPointNearTheSquadHitsAndKillsOnceEnemiesCrowdIn) {
    // Each shot lands at a random point within 8 of the squad and bursts 2 round it: a field that the
    // starting skills keep thin can leave many blasts empty, but not a battle's worth of them.
    const auto tally = TimedSignsRun({4003});
    auto it = tally.find(4003);
    ASSERT_NE(it, tally.end());
    EXPECT_GT(it->second.shots, 0);
    EXPECT_GT(it->second.hits, 0);
    EXPECT_GT(it->second.kills, 0);
}

TEST(BurstSkillsRun, TheFireBottlesOnTheShippedRowsLandRoundTheSquadAndTheirBurningGroundHitsAndKills) {
    // A ring of three bottles thrown 5 from the squad, each leaving a burning area that ticks every 0.5 s.
    const auto tally = TimedSignsRun({1016}, 1);
    auto it = tally.find(1016);
    ASSERT_NE(it, tally.end());
    EXPECT_GT(it->second.shots, 0);
    EXPECT_GT(it->second.hits, 0);
    EXPECT_GT(it->second.kills, 0);
}

} // namespace
} // namespace game::flowtest
