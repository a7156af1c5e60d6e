// The quicksand and the desert whirlwind at 1/64 s a frame (the pit also at 1/60 and 1/30 s): the pit's
// pull, the two star-shaped stab waves and their marks, the tornado count, their places and their
// wandering and seeking, and the burrowed caster coming back once.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemy/skills/QuicksandSkills.h"
#include "game/enemy/skills/StabSkills.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "support/EnemySkillRig.h"
#include "support/TestPaths.h"

namespace game {
namespace quicksandtest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kQuicksand = 30221; // interval 1, speed 2, every 0.5 s, radius 1.5 all round, pull 0.1, pit 6
constexpr int kWhirlwind = 30222; // up to 4, ring 6, radius 1.5, every 0.5 s, wander 5, speed 2, seek 3

// The yaw of a direction on the ground, in degrees from +z toward +x, in [0, 360).
float Yaw(const engine::Vector3& d) {
    // Passing x before z measures the angle from +z toward +x, so (1, 0, 0) gives 90 and (0, 0, 1)
    // gives 0.
    float yaw = std::atan2(d.x, d.z) * 180.f / 3.14159265f;
    // atan2 gives -180 to 180, so a direction toward -x comes out as -90 and becomes 270 here. A
    // negative rounding error smaller than 0.01 is left alone, so straight ahead doesn't turn into
    // nearly 360.
    if (yaw < -0.01f) yaw += 360.f;
    // An angle that rounding put within 0.01 of a full turn counts as 0, so the same direction
    // can't be reported as both 0 and 360.
    return std::fabs(yaw - 360.f) < 0.01f ? 0.f : yaw;
}

std::vector<float> Yaws(const std::vector<engine::Vector3>& directions) {
    std::vector<float> out;
    for (const engine::Vector3& d : directions)
        out.push_back(Yaw(d));
    return out;
}

// Compares position by position, so the order of the directions counts too. A size mismatch ends
// this helper before the loop could index past the shorter list, but the calling test carries on
// after it.
void ExpectYaws(const std::vector<float>& got, const std::vector<float>& expected, const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    // The expected yaws may be written past a full turn, as in 90, 180, 270, 360. fmod brings 360
    // down to 0, which is the value Yaw returns for that direction.
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], std::fmod(expected[i], 360.f), 0.05f) << what << " #" << i;
}

TEST(QuicksandSkillsTest, ATornadoCastMakesFromTwoBelowItsBoundUpToButNotIncludingItAndAtLeastOne) {
    // Each bound maps to the exact set of counts it may give. Bound 4 gives 4 - 2 = 2 up to 3,
    // while bound 2 would start at 0 and is raised to 1, which leaves 1 as its one result.
    const std::map<int, std::set<int>> expected = {{4, {2, 3}}, {3, {1, 2}}, {2, {1}}, {1, {1}}};
    // A fixed seed makes the draws repeatable. The set comparison below fails on a count outside
    // the range and also on an allowed count that never turned up in the 200 casts.
    engine::Random::Seed(1234);
    for (const auto& [bound, counts] : expected) {
        std::set<int> seen;
        for (int cast = 0; cast < 200; ++cast)
            seen.insert(SetSkillDesertWhirlwindByEnemy::DrawTornadoCount(bound));
        EXPECT_EQ(seen, counts) << "SkillNumber " << bound;
    }
}

TEST(QuicksandSkillsTest, TheStabWavesRunInAStarTurnedByTheirOffsetAndNoneWithoutDirections) {
    const engine::Vector3 forward{0.f, 0.f, 1.f};
    // The first direction already lies one step round from forward, so the wave starts at 90 and
    // its fourth line points straight ahead. With the 45 degree offset the fourth is 360 + 45 =
    // 405, which is 45.
    ExpectYaws(Yaws(SkillQuicksandAction::WaveDirections(forward, 4, 90.f, 0.f)), {90.f, 180.f, 270.f, 360.f},
               "first wave");
    ExpectYaws(Yaws(SkillQuicksandAction::WaveDirections(forward, 4, 90.f, 45.f)),
               {135.f, 225.f, 315.f, 45.f}, "second wave");
    // With no directions the step 360 / 0 is infinite, so the count has to decide the result
    // before any angle is built from it.
    EXPECT_TRUE(SkillQuicksandAction::WaveDirections(forward, 0, 360.f / 0.f, 0.f).empty());
}

// A whole cast: marks at 2 s, lines 2.4 s later, the second marks EffectInterval (1 s) after the first
// lines and their lines 2.4 s after those; the hero beside the caster is hit by the lines; the caster
// walks again when the task ends, with its play speed at 1.
TEST(QuicksandSkillsTest, AQuicksandCastWarnsThenStabsTwiceWhileThePitPullsTheHeroIn) {
    struct Case {
        int directions;
        size_t perWave;
    };
    // The second case has no stab directions but still runs the full 10 s cast. A new rig per case
    // keeps the entities and hits of one from reaching the other.
    for (const Case& c : {Case{4, 4u}, Case{0, 0u}}) {
        Rig rig({kQuicksand});
        ASSERT_NE(rig.enemy, nullptr);
        // The tally is read through static calls and so outlives a rig. Without the reset, the
        // exact totals at the end would include entities shown by earlier casts.
        EnemySkillEntityTally::Reset();
        Hero& hero = rig.PutHero({0.f, 0.f, 5.f});
        auto& setUp = rig.SetUp<SetSkillQuicksandByEnemy>(kQuicksand, &hero.GetGameObject());
        setUp.EffectDirCount = c.directions;
        ASSERT_EQ(setUp.Tick(), bt::Status::Success);
        EXPECT_FLOAT_EQ(setUp.MaxDistance, 6.f);
        EXPECT_FLOAT_EQ(setUp.Range, 6.f);
        EXPECT_FLOAT_EQ(setUp.MoveSpeed, 0.1f);
        EXPECT_EQ(setUp.Damage->Damage, 100) << "all of the attack, as the row says";
        // The null check comes first, so an absent buff list and an empty one both pass and a null
        // list is never dereferenced.
        EXPECT_TRUE(!setUp.Damage->BuffList || setUp.Damage->BuffList->empty());
        auto& action = rig.Action<SkillQuicksandAction>();
        // The action gets a plain pointer to the set-up node, so that node has to outlive the run.
        action.skillData = &setUp;
        // The frames each batch of marks and of lines first showed on, and their yaws.
        std::vector<std::pair<int, std::vector<float>>> marks, lines;
        size_t liveMarks = 0, liveLines = 0;
        bool agentOff = false;
        // Called by RunToEnd with the frame number. It turns the entities visible at that moment
        // into batches, so the waves can be checked for both time and direction afterwards.
        auto watch = [&](int frame) {
            auto batch = [&](auto shown, size_t& live, auto& batches) {
                // A rise in the number shown marks a new batch, and the yaws of everything visible
                // are stored with it. This gives clean waves because the first marks and lines are
                // gone before the second ones appear. Four lines arriving in one frame make one
                // batch of four.
                if (shown.size() > live) {
                    std::vector<float> yaws;
                    for (auto* e : shown)
                        yaws.push_back(Yaw(e->CachedTransform().Forward()));
                    batches.push_back({frame, yaws});
                }
                // Updated on a fall as well, so when a wave has vanished the next one is again a
                // rise from 0.
                live = shown.size();
            };
            batch(rig.Shown<SkillStabRangeShowEntity>(), liveMarks, marks);
            batch(rig.Shown<SkillStabEntity>(), liveLines, lines);
            // Frame 10 is about 0.16 s into the cast, well before its end, so the agent must be
            // off by then.
            if (frame == 10) agentOff = !rig.enemy->GetNavMeshAgent()->Enabled();
        };
        // The limit of 1000 frames is about 15.6 s, enough room for the 10 s cast to finish by
        // itself.
        const int ended = rig.RunToEnd(action, 1000, watch);
        EXPECT_EQ(action.LastStatus(), bt::Status::Success);
        EXPECT_NEAR(ended / 64.f, 10.f, 2.f / 64.f) << "the row's 10 s";
        EXPECT_TRUE(agentOff) << "the caster stands still";
        EXPECT_TRUE(rig.enemy->GetNavMeshAgent()->Enabled()) << "and walks again after";
        EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 1.f);
        EXPECT_EQ(rig.h.EffectsOf(SkillQuicksandAction::GroundEffect).size(), 1u);
        // Leaves before the checks below, which index the batches and expect stab lines in the
        // tally. Neither exists when there are no directions.
        if (c.perWave == 0) {
            EXPECT_TRUE(marks.empty());
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 2u);
        ASSERT_EQ(lines.size(), 2u);
        // The times add up as 2, then 2 + 2.4 = 4.4, then 4.4 + 1 = 5.4 and 5.4 + 2.4 = 7.8 s. The
        // tolerance grows from two frames to four because each later stage waits for the one
        // before it.
        EXPECT_NEAR(marks[0].first / 64.f, 2.f, 2.f / 64.f);
        EXPECT_NEAR(lines[0].first / 64.f, 4.4f, 4.f / 64.f);
        EXPECT_NEAR(marks[1].first / 64.f, 5.4f, 4.f / 64.f);
        EXPECT_NEAR(lines[1].first / 64.f, 7.8f, 4.f / 64.f);
        // Sets are compared here because the order in which the rig lists entities doesn't matter.
        // Rounding and the remainder bring 359.99 and 0 to the same 0. A set would hide a doubled
        // line, which the total of 8 in the tally catches.
        for (auto* waves : {&marks, &lines}) {
            std::set<int> first, second;
            for (float yaw : (*waves)[0].second)
                first.insert(static_cast<int>(std::lround(yaw)) % 360);
            for (float yaw : (*waves)[1].second)
                second.insert(static_cast<int>(std::lround(yaw)) % 360);
            EXPECT_EQ(first, (std::set<int>{0, 90, 180, 270}));
            EXPECT_EQ(second, (std::set<int>{45, 135, 225, 315}));
        }
        EXPECT_LT(hero.CachedTransform().Position().z, 1.f) << "dragged to the centre";
        EXPECT_FALSE(hero.hits.empty()) << "the lines reach the hero in the pit";
        // Another 200 frames, about 3.1 s, let whatever outlived the action run out before shown
        // and ended are compared.
        rig.h.Step(200);
        for (const auto& [name, counts] : EnemySkillEntityTally::All())
            EXPECT_EQ(counts.ended, counts.shown) << name;
        // Two waves of four lines make 8. at() throws if no entity of that name was ever counted,
        // so a missing entry can't pass as 0.
        EXPECT_EQ(EnemySkillEntityTally::All().at("SkillStabEntity").shown, 8);
        EXPECT_EQ(EnemySkillEntityTally::All().at("SkillQuicksand").shown, 1);
    }
}

// The pull is a fixed step once the pit's clock reaches 0.016 s, at most once a frame: every frame at
// 1/60 and 1/30 s, every second frame at 1/64 s. A hero beyond the pit stays.
TEST(QuicksandSkillsTest, ThePitPullsOnceAFrameOnceItsGateIsReachedSoItsPaceFollowsTheFrameRate) {
    struct Case {
        float frame;
        int frames; // half a second
        float perHalfSecond;
    };
    // The expected distance is the number of pulls times 0.1. At 1/60 s (0.0167) each of the 30
    // frames passes the gate and gives 3. At 1/30 s there is still one pull a frame, so 15 frames
    // give 1.5. At 1/64 s (0.0156) one frame falls short of 0.016, so 32 frames make 16 pulls and
    // 1.6.
    for (const Case& c :
         {Case{1.f / 60.f, 30, 3.f}, Case{1.f / 30.f, 15, 1.5f}, Case{1.f / 64.f, 32, 1.6f}}) {
        // The harness takes its frame length when it is built, so each frame rate needs its own.
        battletest::BattleHarness h{c.frame};
        fixtureassets::FixtureAssets assets{h.engine, *h.resources, test_paths::SourceContent()};
        Hero& inside = skilltest::Put<Hero>(h.engine, Constant::Layer::PlayerLayerId(), {0.f, 0.f, 5.f});
        // At 7 from the centre this hero lies outside the range of 6, while the other at 5 lies
        // inside it.
        Hero& outside = skilltest::Put<Hero>(h.engine, Constant::Layer::PlayerLayerId(), {7.f, 0.f, 0.f});
        auto data = std::make_shared<SkillQuicksandData>();
        data->AssetName = "Skill/SkillQuicksand";
        data->Range = 6.f;
        data->MoveSpeed = 0.1f;
        data->TargetLayer = Constant::Layer::PlayerLayerMask();
        data->Time = 5.f;
        auto* pit = h.Show<SkillQuicksand>(data, EntityShow::ShowSkillQuicksand);
        ASSERT_NE(pit, nullptr);
        const float before = inside.CachedTransform().Position().z;
        h.Step(c.frames);
        // The tolerance is one pull of 0.1 plus rounding, so it doesn't matter whether the first
        // pull falls on the first frame or the next.
        EXPECT_NEAR(before - inside.CachedTransform().Position().z, c.perHalfSecond, 0.1f + 1e-3f)
            << "at 1/" << std::lround(1.f / c.frame) << " s";
        EXPECT_FLOAT_EQ(inside.CachedTransform().Position().x, 0.f) << "straight toward the centre";
        EXPECT_FLOAT_EQ(outside.CachedTransform().Position().x, 7.f);
        // Ten more half seconds bring the total to 5.5 s, past the pit's 5 s.
        h.Step(c.frames * 10);
        EXPECT_FALSE(pit->Available()) << "the pit lives as long as its time";
    }
}

// The whirlwind's caster is burrowed from the start to SkillTime + "Skill_5_3" + 0.5 s (3 + 1.2 + 0.5)
// and comes back with "Skill_5_3" once; its tornadoes lie 3 to 6 from it.
TEST(QuicksandSkillsTest, TheBurrowedCasterIsNeitherTargetableNorHurtableUntilItResurfacesOnce) {
    Rig rig({kWhirlwind}, enemyskillrig::kSawManController);
    ASSERT_NE(rig.enemy, nullptr);
    Hero& hero = rig.PutHero({0.f, 0.f, 30.f});
    auto& setUp = rig.SetUp<SetSkillDesertWhirlwindByEnemy>(kWhirlwind, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_EQ(setUp.SkillNumber, 4);
    EXPECT_FLOAT_EQ(setUp.SeekRange, 3.f);
    EXPECT_EQ(setUp.skillDamage, setUp.m_Damage);
    auto& action = rig.Action<SkillDesertWhirlwind>();
    action.skillData = &setUp;
    engine::Animator* animator = rig.enemy->GetAnimator();
    int lastHidden = 0, resurfaced = 0;
    std::string state;
    float hideSpeed = 0.f;
    const int ended = rig.RunToEnd(action, 600, [&](int frame) {
        // A frame counts as hidden when all three flags are off together. Restoring just one of
        // them early would leave lastHidden short of ended - 1.
        if (!rig.enemy->IsCanSelected && !rig.enemy->IsCanHurt && !rig.enemy->IsActive()) lastHidden = frame;
        const std::string now = animator->CurrentState();
        // Counts entries into the clip, not frames spent in it, by comparing with the state of the
        // previous frame. That is why state is stored after this line.
        if (now == "Skill_5_3" && state != "Skill_5_3") ++resurfaced;
        if (frame == 5) hideSpeed = animator->Speed();
        state = now;
    });
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
    EXPECT_NEAR(ended / 64.f, 4.7f, 3.f / 64.f);
    EXPECT_EQ(lastHidden, ended - 1) << "burrowed to the end";
    EXPECT_TRUE(rig.enemy->IsCanSelected && rig.enemy->IsCanHurt && rig.enemy->IsActive());
    EXPECT_EQ(resurfaced, 1);
    EXPECT_FLOAT_EQ(hideSpeed, 0.5f) << "the burrowing plays at half speed";
    EXPECT_FLOAT_EQ(animator->Speed(), 1.f) << "and the caster's clips play at 1 again after";
    EXPECT_TRUE(rig.Shown<SkillWhirlwind>().empty()) << "they live SkillTime each";

    // A cast the tree leaves while burrowed brings the caster back all the same.
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    auto& left = rig.Action<SkillDesertWhirlwind>();
    left.skillData = &setUp;
    // 30 frames are just under 0.5 s, far from the end at 4.7 s, so the action is still running
    // and the caster still hidden when it is aborted.
    for (int frame = 0; frame < 30; ++frame) {
        rig.h.Step();
        ASSERT_EQ(left.Tick(), bt::Status::Running);
    }
    EXPECT_FALSE(rig.enemy->IsCanSelected);
    // The normal ending is never reached here, so Abort itself has to restore the three flags and
    // the play speed.
    left.Abort();
    EXPECT_TRUE(rig.enemy->IsCanSelected && rig.enemy->IsCanHurt && rig.enemy->IsActive());
    EXPECT_FLOAT_EQ(animator->Speed(), 1.f);
}

TEST(QuicksandSkillsTest, TornadoesAppearThreeToTheRingAwayOrExactlyThreeWhenTheRingIsNoWider) {
    Rig rig({kWhirlwind});
    ASSERT_NE(rig.enemy, nullptr);
    // Away from the origin, so a ring measured from the world's centre instead of from the caster
    // would fail the distances below.
    rig.Place({2.f, 0.f, -1.f}, 0.f);
    auto& setUp = rig.SetUp<SetSkillDesertWhirlwindByEnemy>(kWhirlwind, nullptr);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    struct Case {
        float ring;
        float least, most;
    };
    // A ring of 6 leaves a band from 3 to 6. Rings of 2 and 3 leave no room beyond the minimum,
    // and the distance is then exactly 3 rather than something between 2 and 3.
    for (const Case& c : {Case{6.f, 3.f, 6.f}, Case{2.f, 3.f, 3.f}, Case{3.f, 3.f, 3.f}}) {
        for (int i = 0; i < 40; ++i) {
            const engine::Vector3 p = setUp.GetRandomPoint(3.f, c.ring);
            const float d = std::hypot(p.x - 2.f, p.z + 1.f);
            EXPECT_FLOAT_EQ(p.y, 0.f);
            EXPECT_GE(d, c.least - 1e-4f) << "ring " << c.ring;
            EXPECT_LE(d, c.most + 1e-4f) << "ring " << c.ring;
        }
    }
    // Set after Tick so that the row's value doesn't replace it. With 2 below the minimum of 3,
    // every tornado must stand exactly 3 from the caster, which makes its place easy to check.
    setUp.SkillRange = 2.f;
    setUp.CreateWhirlwind();
    rig.h.Step(2); // the tornadoes, then their effects
    const auto tornadoes = rig.Shown<SkillWhirlwind>();
    EXPECT_TRUE(tornadoes.size() == 2u || tornadoes.size() == 3u) << tornadoes.size();
    for (SkillWhirlwind* t : tornadoes) {
        const engine::Vector3 p = t->CachedTransform().Position();
        EXPECT_NEAR(std::hypot(p.x - 2.f, p.z + 1.f), 3.f, 1e-3f);
    }
    EXPECT_EQ(rig.h.EffectsOf(enemyskillrig::kTornadoEffect).size(), tornadoes.size());
}

// A tornado on the mesh wanders within MoveRange and chases a hero only from the retarget after the hero
// came within SeekRange; off every mesh it keeps its place and still hits every AttackRate.
TEST(QuicksandSkillsTest, ATornadoWandersTakesAHeroInReachAtItsNextRetargetAndOffTheMeshStandsAndHits) {
    for (const bool floor : {true, false}) {
        battletest::BattleHarness h{enemyskillrig::kFrame};
        fixtureassets::FixtureAssets assets{h.engine, *h.resources, test_paths::SourceContent()};
        // The mesh is an 80 by 80 square around the origin, loaded before the tornado is shown.
        // Without it the tornado has nothing to walk on.
        if (floor) {
            engine::SceneTemplate scene;
            scene.name = "Floor";
            scene.navigation = nlohmann::json::parse(
                R"({"cellSize":0.5, "agentRadius":0, "areas":[{"area":0, "y":0, "polygon":[[-40,-40],[40,-40],[40,40],[-40,40]]}]})");
            h.engine.GetWorld().LoadScene(scene);
        }
        // On the mesh the hero starts 30 away, out of reach of a tornado that wanders 5 and seeks
        // 3. Off the mesh it stands 1 away, inside the attack radius of 1.5, so a tornado that
        // can't move still hits it.
        Hero& hero =
            skilltest::Put<Hero>(h.engine, Constant::Layer::PlayerLayerId(),
                                 floor ? engine::Vector3{0.f, 0.f, 30.f} : engine::Vector3{1.f, 0.f, 0.f});
        auto damage = std::make_shared<DamageInfo>();
        damage->Damage = 7;
        auto data = std::make_shared<SkillWhirlwindData>();
        data->AssetName = "Skill/SkillWhirlwind";
        data->MoveSpeed = 2.f;
        data->MoveRange = 5.f;
        data->AttackRate = 0.5f;
        data->AttackRange = 1.5f;
        data->AttackDamage = damage;
        data->SeekRange = 3.f;
        data->Time = 20.f;
        auto* tornado = h.Show<SkillWhirlwind>(data, EntityShow::ShowSkillWhirlwind);
        ASSERT_NE(tornado, nullptr);
        h.Step(2);
        if (!floor) {
            // With the two frames above this makes 128 frames, or 2 s. At one hit every 0.5 s that
            // is 4 hits, or 3 if the last falls just outside.
            h.Step(126);
            EXPECT_FLOAT_EQ(tornado->CachedTransform().Position().x, 0.f);
            EXPECT_FLOAT_EQ(tornado->CachedTransform().Position().z, 0.f);
            EXPECT_GE(hero.hits.size(), 3u) << "every 0.5 s over 2 s";
            EXPECT_LE(hero.hits.size(), 4u);
            continue;
        }
        const engine::Vector3 first = tornado->MoveTarget();
        EXPECT_LE(std::hypot(first.x, first.z), 5.f + 1e-3f) << "within MoveRange of where it started";
        h.Step(64);
        const engine::Vector3 moved = tornado->CachedTransform().Position();
        EXPECT_GT(std::hypot(moved.x, moved.z), 0.1f) << "it wanders";
        // The hero keeps beside the tornado, within SeekRange; the target stays until the next retarget.
        const engine::Vector3 before = tornado->MoveTarget();
        float last = tornado->MoveTime();
        // MoveTime counts down and jumps up when a new target is chosen, so a rise marks the
        // retarget. The limit of 200 frames is about 3.1 s.
        for (int frame = 0; frame < 200; ++frame) {
            // Moved before each step to stay 1 beside the tornado, so the hero is within SeekRange
            // whenever the retarget comes.
            hero.CachedTransform().SetPosition(tornado->CachedTransform().Position() +
                                               engine::Vector3(1.f, 0.f, 0.f));
            h.Step();
            // Leaves before the comparison below, since the target has just changed in this frame.
            if (tornado->MoveTime() > last) break;
            EXPECT_EQ(tornado->MoveTarget(), before) << "frame " << frame;
            last = tornado->MoveTime();
        }
        // The hero was last moved before the step that retargeted, so this is the position the
        // tornado saw when it chose.
        const engine::Vector3 heroAt = hero.CachedTransform().Position();
        EXPECT_LT((tornado->MoveTarget() - heroAt).Magnitude(), 1e-3f) << "the hero after the retarget";
        EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "目标是玩家"));
    }
}

} // namespace quicksandtest
} // namespace game
