// The bombs, area effects and support entities no skill of the game shows, each shown from its descriptor
// in one scene with a squad and an enemy group: when the bombs go off, whom they ring and what they leave,
// the battle clear, the areas' hits, the weapon's slow motion, the mirage's taunts and the fairy's circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/EntityComponent.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"
#include "game/core/Constant.h"
#include "game/core/GameEventFire.h"
#include "game/core/utility/CustomExtension.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EntityExtension.h"
#include "game/skills/ResidueBase.h"
#include "game/skills/bullets/AreaSkillEffects.h"
#include "game/skills/bullets/BombBullets.h"
#include "game/skills/bullets/SupportEntities.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace peripherytest {

using bullettest::BulletFamilyRig;
using bullettest::kStep;
using bullettest::TargetDummy;

// Bomb records take this as their ResidueId, and the tests count what it leaves with
// PlainResidues.
constexpr int kFireResidue = 1004;

// An enemy that keeps the buff ids it holds.
class BuffRecorder : public TargetDummy {
public:
    // The base class is not called, so a buff is only noted here and never runs out by itself. A
    // buff that disappears was therefore taken away through RemoveBuff.
    void AddBuff(TargetableObject* caster, int buffId, float addTime) override {
        (void)caster;
        (void)addTime;
        held.push_back(buffId);
    }
    // Erases every copy of the id, so one removal is enough even if the same buff was added
    // several times.
    void RemoveBuff(int buffId) override { std::erase(held, buffId); }
    bool Holds(int buffId) const { return std::find(held.begin(), held.end(), buffId) != held.end(); }
    std::vector<int> held;
};

struct PeripheryRig : BulletFamilyRig {
    BuffRecorder* AddRecorder(const engine::Vector3& at, EnemyType type = EnemyType::NORMAL) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100000.f));
        data->m_EnemyType = type;
        data->Position = at;
        BuffRecorder* enemy = h.AddEnemy<BuffRecorder>(*mode, data);
        if (enemy == nullptr) return nullptr;
        // The layer is set to match the type, so a search by layer mask and a check of m_EnemyType
        // agree about what this enemy is.
        enemy->GetGameObject().SetLayer(type == EnemyType::BOSS    ? Constant::Layer::BossLayerId()
                                        : type == EnemyType::ELITE ? Constant::Layer::EliteLayerId()
                                                                   : Constant::Layer::EnemyLayerId());
        return enemy;
    }
    // Shows the entity of class T from the descriptor of the periphery in the group, and steps once.
    template <class T, class D>
    T* Show(std::shared_ptr<D> data, const std::string& asset, const std::string& group = "Bullet") {
        // The descriptor's id is the key for finding the entity again after the step. The result
        // is null when nothing is loaded under that id or its logic is of another class, so
        // callers check it before use.
        const int id = data->Id();
        EntityExtension::ShowSceneEntity<T>(data, "Skill/Periphery/" + asset, group);
        // This step already counts as a frame of the entity's life. Tests that measure time from
        // the show have to add it to their own count.
        Step();
        fw::Entity* entity = h.entities->GetEntity(id);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
    // The cast also accepts derived classes, so asking for ResidueBase returns the rings as well.
    // Entities that are loaded but hidden are left out.
    template <class T> std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic()); logic != nullptr && logic->Visible())
                out.push_back(logic);
        return out;
    }
    // Residues that are plain residues, not rings.
    int PlainResidues() const {
        int count = 0;
        // Rings derive from ResidueBase and would be counted too, so they are sorted out by their
        // own type.
        for (ResidueBase* residue : Shown<ResidueBase>())
            if (dynamic_cast<Role1011SuperBombResidue*>(residue) == nullptr) ++count;
        return count;
    }
    int HitsOn(const std::vector<TargetDummy*>& enemies) const {
        int hits = 0;
        for (TargetDummy* enemy : enemies)
            hits += enemy->Hits();
        return hits;
    }
    // Steps until the predicate holds, at most the frames; the frames it took.
    template <class P> int StepUntil(P done, int frames) {
        // The step comes before the test, so the smallest result is 1 even if the predicate
        // already held. A predicate that never holds gives -1, which is why callers assert a
        // result above 0.
        for (int i = 1; i <= frames; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
    }
};

template <class D = BulletNormalData> std::shared_ptr<D> BombRecord(const engine::Vector3& at, float life) {
    auto data = std::make_shared<D>(1);
    data->Position = at;
    // The target equals the start, so a bomb has no distance to cover unless a test changes one of
    // the two.
    data->TargetPosition = at;
    data->LifeTime = life;
    data->BombRange = 2.f;
    data->Damage = std::make_shared<DamageInfo>();
    data->Damage->Damage = 40;
    data->TargetMask = Constant::Layer::MonsterLayerMask();
    return data;
}

void ClearBattle() {
    // The clear reaches the bombs as a UI notification event with no sender. The test steps the
    // scene before it looks at the outcome.
    FireGameEvent(nullptr, UINotifyEventArgs::Create(UINotifyType::ClearBattle, {}));
}

// ---------------------------------------------------------------- bombs

TEST(BombBullets, ASoldierBombWhoseLifeEndsExplodesOnceLeavesOneResidueAndHidesATenthOfASecondLater) {
    PeripheryRig rig;
    TargetDummy* near = rig.AddEnemy({0.5f, 0.f, 0.f});
    auto data = BombRecord({0.f, 0.5f, 0.f}, 0.5f);
    data->ResidueId = kFireResidue;
    auto* bomb = rig.Show<SoldierBomb>(data, "SoldierBomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Name(), "SoldierBomb" + std::to_string(data->Id()));
    // The bomb has a life of 0.5 s, and the allowance of 60 steps only keeps a bomb that never
    // explodes from looping on.
    ASSERT_GT(rig.StepUntil([&] { return bomb->HasExploded(); }, 60), 0);
    EXPECT_EQ(near->Hits(), 1);
    EXPECT_FALSE(bomb->IsActive());
    rig.Step(4);
    EXPECT_TRUE(bomb->Visible()) << "it hides 0.1 s after the blast";
    // Four steps have passed since the blast, so three more mean that it hides on the seventh.
    EXPECT_EQ(rig.StepUntil([&] { return !bomb->Visible(); }, 10), 3);
    // Running on well after it hid would reveal a second blast, as another hit or another residue.
    rig.Step(30);
    EXPECT_EQ(near->Hits(), 1) << "one explosion";
    EXPECT_EQ(rig.PlainResidues(), 1);
}

TEST(BombBullets, AnExplosiveBulletRingsItsFirstTargetsAndLeavesItsResidueOnlyWithRingsLeft) {
    const struct {
        int enemies;
        int rings;
        int residues;
    } cases[] = {{4, 2, 0}, {1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemies);
        PeripheryRig rig;
        std::vector<TargetDummy*> enemies;
        // The enemies stand 0.3 apart from x = 0, at most 0.9, so even the last is about 1.7 from
        // the bomb and within the BombRange of 2 set by BombRecord.
        for (int i = 0; i < c.enemies; ++i)
            enemies.push_back(rig.AddEnemy({0.3f * static_cast<float>(i), 0.f, 1.f}));
        rig.Step();
        auto data = BombRecord<Bullet1011SuperlBombData>({0.f, 1.f, 0.f}, 0.05f);
        data->MaxBombEnemy = 2;
        data->BombRadius = 3.f;
        data->BombDamadge = 77;
        data->ResidueId = kFireResidue;
        auto* bomb = rig.Show<BulletBomb>(data, "BulletBomb");
        ASSERT_NE(bomb, nullptr);
        ASSERT_GT(rig.StepUntil([&] { return bomb->HasExploded(); }, 20), 0);
        rig.Step(2);
        // The ring limit does not limit the blast: with four enemies only two get a ring, yet all
        // four take a hit.
        EXPECT_EQ(rig.HitsOn(enemies), c.enemies) << "every live enemy is hit";
        const auto rings = rig.Shown<Role1011SuperBombResidue>();
        ASSERT_EQ(static_cast<int>(rings.size()), c.rings);
        for (int i = 0; i < c.rings; ++i) {
            // Compares by index, so the rings have to come out of the loaded entities in the same
            // order as the enemies were added.
            EXPECT_EQ(rings[i]->Data()->ParentEntity.Get(), enemies[i]) << "in query order";
            // The ring takes its damage and radius from BombDamadge and BombRadius, not from the
            // blast's own 40 and 2.
            EXPECT_EQ(rings[i]->Data()->OtherDamageValue, 77);
            EXPECT_FLOAT_EQ(rings[i]->Data()->DamageRange, 3.f);
        }
        // The bomb counts the rings down in the shared record itself, so a record used for a
        // second bomb would start with fewer.
        EXPECT_EQ(data->MaxBombEnemy, 2 - c.rings);
        EXPECT_EQ(rig.PlainResidues(), c.residues);
        rig.Step(static_cast<int>(0.3f / kStep));
        EXPECT_FALSE(bomb->Visible());
    }
}

TEST(BombBullets, ACakeBombInTheAirIgnoresContactsAndGoesOffAtTheFirstOneOnceLanded) {
    PeripheryRig rig;
    TargetDummy* under = rig.AddEnemy({0.f, 0.f, 0.f});
    // A life of 10 s is far longer than the flight, so the contact and not the end of life has to
    // set the bomb off.
    auto data = BombRecord({0.f, 1.f, 0.f}, 10.f);
    auto* bomb = rig.Show<CakeBomb>(data, "CakeBomb");
    ASSERT_NE(bomb, nullptr);
    // Up at 4 per second from inside the enemy's capsule and down through it again.
    int airborneHits = 0;
    int frames = 0;
    // Hits are read before each step, so a hit in the very step that lands the bomb does not count
    // as one in the air. The cap of 200 ends the loop for a bomb that never lands, and the
    // assertion after it then fails.
    while (!bomb->IsActive() && frames++ < 200) {
        airborneHits = under->Hits();
        EXPECT_FALSE(bomb->HasExploded()) << "no contact counted in the air";
        rig.Step();
    }
    ASSERT_TRUE(bomb->IsActive());
    EXPECT_EQ(airborneHits, 0);
    // A bomb that became active at once would also show no hits in the air, so the length of the
    // flight is checked too.
    EXPECT_GT(frames, static_cast<int>(0.9f / kStep)) << "it flew its arc";
    rig.Step(3);
    EXPECT_EQ(under->Hits(), 1) << "the contact on the ground sets it off";
    EXPECT_FALSE(bomb->Visible());
}

TEST(BombBullets, AThrownCubeBombGoesOffOnlyAfterItsLifeAndAPlacedOneSoonAfterItsFirstContact) {
    const struct {
        const char* name;
        float speed;
        float life;
        float earliest; // seconds after the show
        // Both bombs start in contact with the enemy. The thrown one ignores that and goes off
        // about 0.3 s after its life of 2 s; the placed one goes off about 0.3 s after the
        // contact, long before its life of 10 s ends.
        float latest;
    } cases[] = {{"thrown", 0.05f, 2.f, 2.3f, 2.4f}, {"placed", 0.f, 10.f, 0.3f, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PeripheryRig rig;
        TargetDummy* enemy = rig.AddEnemy({0.f, 0.f, 0.f});
        auto data = BombRecord({0.f, 0.5f, 0.f}, c.life);
        data->Speed = c.speed;
        auto* bomb = rig.Show<Bomb>(data, "CubeBomb");
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->Name(), "CubeBomb" + std::to_string(data->Id()));
        const int frames = rig.StepUntil([&] { return bomb->HasExploded(); }, 300);
        ASSERT_GT(frames, 0);
        // Show has already made one step, so one is added to get the time since the bomb appeared.
        const float seconds = static_cast<float>(frames + 1) * kStep;
        EXPECT_GE(seconds, c.earliest);
        EXPECT_LE(seconds, c.latest);
        EXPECT_EQ(enemy->Hits(), 1);
        // This bomb is hidden in the same step as its blast, while the soldier bomb stays visible
        // for a moment.
        EXPECT_FALSE(bomb->Visible());
        ASSERT_TRUE(bomb->m_FootShadow);
        EXPECT_FLOAT_EQ(bomb->m_FootShadow->GetTransform().LocalPosition().y, 0.05f);
    }
}

TEST(BombBullets, ABallBombWithNoEnemyWithinTenStaysWhereItActivatedUntilItsLifeEnds) {
    PeripheryRig rig;
    TargetDummy* far = rig.AddEnemy({12.f, 0.f, 0.f});
    auto data = BombRecord({0.f, 0.5f, 0.f}, 4.f);
    // Even if the bomb comes to rest at x = 1, the enemy at x = 12 is still 11 away, beyond the
    // search distance of 10.
    data->TargetPosition = {1.f, 0.f, 0.f};
    data->Speed = 0.1f;
    auto* bomb = rig.Show<BallBomb>(data, "BallBomb");
    ASSERT_NE(bomb, nullptr);
    ASSERT_GT(rig.StepUntil([&] { return bomb->IsActive(); }, 200), 0);
    // Kept at the moment of activation, because the throw before it moves the bomb and only the
    // movement afterwards must be zero.
    const engine::Vector3 activated = bomb->CachedTransform().Position();
    EXPECT_NEAR(activated.y, 0.f, 1e-4f) << "it rests on the ground";
    ASSERT_GT(rig.StepUntil([&] { return bomb->HasExploded(); }, 300), 0);
    EXPECT_NEAR(engine::Vector3::Distance(bomb->CachedTransform().Position(), activated), 0.f, 1e-4f);
    // The null target shows that nothing was found, which the missing hit alone would not prove:
    // the enemy is also far outside the blast.
    EXPECT_EQ(bomb->Target(), nullptr);
    EXPECT_EQ(far->Hits(), 0);
    EXPECT_FLOAT_EQ(bomb->trailValue, RunningBomb::TrailFloor) << "the trail faded to its floor";
}

TEST(BombBullets, ABallBombRunsAfterTheNearestEnemyOnceActive) {
    PeripheryRig rig;
    // The farther enemy is added first, so picking the first one found instead of the nearest
    // would fail the test.
    TargetDummy* farther = rig.AddEnemy({0.f, 0.f, 8.f});
    TargetDummy* nearest = rig.AddEnemy({6.f, 0.f, 0.f});
    auto data = BombRecord({0.f, 0.5f, 0.f}, 20.f);
    // The enemies are 10 apart, since the sides are 6 and 8, so a blast of radius 1 at one of them
    // cannot reach the other.
    data->BombRange = 1.f;
    data->Speed = 0.1f;
    auto* bomb = rig.Show<BallBomb>(data, "BallBomb");
    ASSERT_NE(bomb, nullptr);
    ASSERT_GT(rig.StepUntil([&] { return bomb->HasExploded(); }, 400), 0);
    EXPECT_EQ(nearest->Hits(), 1);
    EXPECT_EQ(farther->Hits(), 0);
}

TEST(BombBullets, ABattleClearHidesTheCakeSoldierAndCubeBombsButNotTheBallBombOrTheExplosiveBullet) {
    PeripheryRig rig;
    struct Shown {
        const char* name;
        BombBulletBase* bomb;
        bool hides;
    };
    // There are no enemies and each life is 20 s, so neither a contact nor the end of life can
    // hide a bomb here. Each Show also steps the scene, so the earlier bombs are a few frames
    // older.
    std::vector<Shown> shown = {
        {"cake", rig.Show<CakeBomb>(BombRecord({0.f, 1.f, 0.f}, 20.f), "CakeBomb"), true},
        {"soldier", rig.Show<SoldierBomb>(BombRecord({2.f, 1.f, 0.f}, 20.f), "SoldierBomb"), true},
        {"cube", rig.Show<Bomb>(BombRecord({4.f, 0.f, 0.f}, 20.f), "CubeBomb"), true},
        {"ball", rig.Show<BallBomb>(BombRecord({6.f, 1.f, 0.f}, 20.f), "BallBomb"), false},
        {"bullet",
         rig.Show<BulletBomb>(BombRecord<Bullet1011SuperlBombData>({8.f, 1.f, 0.f}, 20.f), "BulletBomb"),
         false},
    };
    ClearBattle();
    rig.Step(2);
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(s.bomb, nullptr);
        EXPECT_EQ(!s.bomb->Visible(), s.hides);
        // A cleared bomb must vanish without a blast, so being hidden alone is not enough.
        EXPECT_FALSE(s.bomb->HasExploded());
    }
}

// ---------------------------------------------------------------- area effects

std::shared_ptr<RegionalSkillData> AreaRecord(const engine::Vector3& at, float life) {
    // Unlike BombRecord this sets no target mask and no range; the area effects under test reach
    // their enemies without them.
    auto data = std::make_shared<RegionalSkillData>();
    data->Position = at;
    data->LifeTime = life;
    data->Damage = std::make_shared<DamageInfo>();
    data->Damage->Damage = 30;
    return data;
}

TEST(AreaSkillEffects, AnIceRocketHitsTheEnemiesWithinFiveOnceAfterAFifthOfASecondAndHidesAfterItsLife) {
    const struct {
        float x;
        int hits;
    } cases[] = {{3.f, 1}, {7.f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        PeripheryRig rig;
        TargetDummy* enemy = rig.AddEnemy({c.x, 0.f, 0.f});
        auto* rocket = rig.Show<BulletIceRocket>(AreaRecord({0.f, 0.f, 0.f}, 1.f), "IceRocket");
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(rocket->GetGameObject().Layer(), Constant::Layer::BulletLayerId());
        // The two waits add up to about 0.25 s and lie on either side of the hit at 0.2 s: nothing
        // after the first, the hit after the second.
        rig.Step(static_cast<int>(0.15f / kStep));
        EXPECT_EQ(enemy->Hits(), 0);
        rig.Step(static_cast<int>(0.1f / kStep));
        EXPECT_EQ(enemy->Hits(), c.hits);
        auto* control = rocket->GetGameObject().FindInChildren<EffectRocket1004Control>(true);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->data, rocket->Data());
        // About 1.05 s have now passed, just over the life of 1 s. The hit count is read again
        // below to show that the later bursts of the effect add no damage.
        rig.Step(static_cast<int>(0.8f / kStep));
        EXPECT_FALSE(rocket->Visible());
        EXPECT_EQ(control->emitted, BulletIceRocket::BurstCount);
        EXPECT_EQ(enemy->Hits(), c.hits);
    }
}

TEST(AreaSkillEffects, AnEnemyThatLeavesAndReentersTheSwordArtIsHitAtEachEntry) {
    PeripheryRig rig;
    // The enemy starts outside the area, so the first move to 0 is a real entry. The path in, out
    // and in again gives two entries and two hits.
    TargetDummy* enemy = rig.AddEnemy({10.f, 0.f, 0.f});
    auto data = AreaRecord({0.f, 0.f, 0.f}, 30.f);
    data->Angle = {0.f, 90.f, 0.f};
    auto* art = rig.Show<Swordsmanship>(data, "Swordsmanship");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Name(), "Swordsmanshi" + std::to_string(data->Id()));
    EXPECT_NEAR(art->CachedTransform().LocalEulerAngles().y, 90.f, 1e-3f);
    // The trigger sits on a child and shares the record, so the damage it deals comes from the
    // same data as the entity.
    auto* trigger = art->GetGameObject().FindInChildren<Effect10091Control>(true);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->data, data);
    for (float x : {0.f, 10.f, 0.f}) {
        enemy->CachedTransform().SetPosition({x, 0.f, 0.f});
        // Five steps at each place give the trigger time to notice the exit before the enemy is
        // moved back in.
        rig.Step(5);
    }
    EXPECT_EQ(enemy->Hits(), 2);
}

TEST(AreaSkillEffects, TheSwordStormHandsItsRecordToItsEffectAndHidesAfterItsLife) {
    PeripheryRig rig;
    auto data = AreaRecord({0.f, 0.f, 0.f}, 0.5f);
    data->AttackCount = 4;
    auto* storm = rig.Show<SwordsStorm>(data, "SwordsStorm");
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(storm->Name(), "SwordsStorm" + std::to_string(data->Id()));
    EXPECT_EQ(storm->GetGameObject().Layer(), Constant::Layer::BulletLayerId());
    auto* effect = storm->GetGameObject().GetComponent<Effect10092>();
    ASSERT_NE(effect, nullptr);
    // The effect sees the very same record and not a copy, so a change to it reaches both.
    EXPECT_EQ(effect->Data(), data.get());
    // About 0.55 s against a life of 0.5 s, so the storm has just ended.
    rig.Step(static_cast<int>(0.55f / kStep));
    EXPECT_FALSE(storm->Visible());
}

TEST(AreaSkillEffects, TwoAttacksATenthApartRunTwoSlowMotionRoutinesEachOnItsOwnTimes) {
    PeripheryRig rig;
    auto data = std::make_shared<SceneEntityData>();
    auto* weapon = rig.Show<SceneEntity>(data, "Weapon1018", "Skill");
    ASSERT_NE(weapon, nullptr);
    auto* control = weapon->GetGameObject().GetComponent<Weapon1018Control>();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->_animator, nullptr);
    ASSERT_NE(control->_collider, nullptr);
    EXPECT_FALSE(control->_collider->Enabled()) << "off whenever the weapon is enabled";
    // Each routine: full speed until 0.38 s, 0.2 until 0.63, full until 1.01, 0.2 until 1.26 after its
    // start. Had the second call replaced the first routine, the speed would still be full at 0.43 s and
    // low at 0.68 s.
    control->PlayAttack(nullptr);
    EXPECT_TRUE(control->_animator->GetTrigger("Attack"));
    const int gap = static_cast<int>(0.1f / kStep);
    rig.Step(gap);
    // The second routine runs 0.1 s behind the first: slow from 0.48 to 0.73 s and from 1.11 to
    // 1.36 s. Both set the same animator speed, and the last one to write wins, so the first
    // routine's change back to full at 0.63 s already ends the slow phase.
    control->PlayAttack(nullptr);
    std::vector<std::pair<float, float>> samples;
    // Frames go on counting from the gap, so each sample's time is measured from the first attack.
    for (int frame = gap + 1; frame <= static_cast<int>(1.6f / kStep); ++frame) {
        rig.Step();
        samples.emplace_back(static_cast<float>(frame) * kStep, control->_animator->Speed());
    }
    // Takes the first sample at or after t. The value -1 for a time past the samples matches no
    // expected speed, so a gap in the samples fails the check.
    auto speedAt = [&samples](float t) {
        for (const auto& [time, speed] : samples)
            if (time >= t) return speed;
        return -1.f;
    };
    const struct {
        float t;
        float speed;
    } expected[] = {{0.3f, 1.f},   {0.43f, 0.2f}, {0.55f, 0.2f}, {0.68f, 1.f}, {0.9f, 1.f},
                    {1.06f, 0.2f}, {1.2f, 0.2f},  {1.4f, 1.f},   {1.5f, 1.f}};
    for (const auto& e : expected)
        EXPECT_FLOAT_EQ(speedAt(e.t), e.speed) << "at " << e.t << " s";
}

// ---------------------------------------------------------------- mirage and fairy

constexpr int kMirageBuff = 912401;

TEST(SkillMirage, OrdinaryEnemiesInRangeAreTauntedAndBuffedUntilItsEndButNeverElitesOrBosses) {
    PeripheryRig rig;
    // The ordinary enemy, the elite and the boss all stand 1 away, well within the range of 3, so
    // distance cannot be what spares the last two. The fourth starts at 9, out of range.
    BuffRecorder* normal = rig.AddRecorder({1.f, 0.f, 0.f});
    BuffRecorder* elite = rig.AddRecorder({0.f, 0.f, 1.f}, EnemyType::ELITE);
    BuffRecorder* boss = rig.AddRecorder({-1.f, 0.f, 0.f}, EnemyType::BOSS);
    BuffRecorder* later = rig.AddRecorder({9.f, 0.f, 0.f});
    ASSERT_TRUE(normal && elite && boss && later);
    auto data = std::make_shared<SkillMirageData>();
    data->RidiculeRange = 3.f;
    data->MirageTime = 2.f;
    data->BuffList.push_back(std::make_shared<BuffData>(kMirageBuff, nullptr));
    auto* mirage = rig.Show<SkillMirage>(data, "SkillMirage", "Skill");
    ASSERT_NE(mirage, nullptr);
    const int searched = rig.StepUntil([&] { return !mirage->Ridiculed().empty(); }, 40);
    ASSERT_GT(searched, 0);
    // The first search may take a full interval, and two steps are allowed for rounding and the
    // order of updates.
    EXPECT_LE(static_cast<float>(searched) * kStep, SkillMirage::CheckInterval + 2 * kStep);
    ASSERT_EQ(mirage->Ridiculed().size(), 1u);
    EXPECT_EQ(mirage->Ridiculed()[0].Get(), normal);
    EXPECT_TRUE(normal->Holds(kMirageBuff));
    EXPECT_TRUE(normal->IsCharm);
    // The charm points at the mirage's own game object, so it has to be released before the mirage
    // is gone.
    EXPECT_EQ(normal->CharmObject.Get(), &mirage->GetGameObject());
    EXPECT_FALSE(elite->IsCharm || boss->IsCharm);
    EXPECT_FALSE(elite->Holds(kMirageBuff));
    EXPECT_FALSE(boss->Holds(kMirageBuff));
    // One walking in after a search is taunted at the next.
    later->CachedTransform().SetPosition({2.f, 0.f, 0.f});
    // The earlier enemy is still in range and is found again, so a size of exactly 2 also shows
    // that it is not listed twice.
    const int next = rig.StepUntil([&] { return mirage->Ridiculed().size() == 2u; }, 40);
    ASSERT_GT(next, 0);
    EXPECT_LE(static_cast<float>(next) * kStep, SkillMirage::CheckInterval + 2 * kStep);
    EXPECT_TRUE(later->Holds(kMirageBuff));
    ASSERT_GT(rig.StepUntil([&] { return !mirage->Visible(); }, 200), 0);
    // Since the recorder never drops a buff by itself, the mirage must have removed it from each
    // enemy it taunted, including the one that came later.
    EXPECT_FALSE(normal->Holds(kMirageBuff));
    EXPECT_FALSE(later->Holds(kMirageBuff));
    EXPECT_FALSE(normal->IsCharm);
    EXPECT_TRUE(mirage->Ridiculed().empty());
}

TEST(SkillMirage, ItsParticlesLastAsLongAsTheMirage) {
    PeripheryRig rig;
    auto data = std::make_shared<SkillMirageData>();
    data->MirageTime = 4.f;
    auto* mirage = rig.Show<SkillMirage>(data, "SkillMirage", "Skill");
    ASSERT_NE(mirage, nullptr);
    EXPECT_EQ(mirage->Name(), "SkillMirage" + std::to_string(data->Id()));
    ASSERT_NE(mirage->mainParticle, nullptr);
    EXPECT_TRUE(mirage->mainParticle->IsPlaying());
    const struct {
        const char* name;
        float duration;
        float lifetime;
        // A value of -1 means that the setting is not checked for that child. Zero is a real
        // expectation, so glow01 is checked for a delay of 0. All the numbers belong to a mirage
        // of 4 s.
        float delay;
    } cases[] = {{"Operation", 4.f, 3.5f, -1.f},
                 {"glow04 (3)", -1.f, -1.f, 3.3f},
                 {"glow02 (1)", -1.f, -1.f, 5.7f},
                 {"glow04 (5)", -1.f, -1.f, 3.5f},
                 {"glow01", -1.f, -1.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The children are found by name, so renaming one in the asset breaks the timing as well
        // as this test.
        engine::Transform* child = CustomExtension::FindChildByName(&mirage->CachedTransform(), c.name);
        ASSERT_NE(child, nullptr);
        auto* particle = child->GetGameObject().GetComponent<engine::ParticleSystem>();
        if (c.duration >= 0.f) {
            EXPECT_FLOAT_EQ(particle->Duration(), c.duration);
        }
        if (c.lifetime >= 0.f) {
            EXPECT_FLOAT_EQ(particle->StartLifetime(), c.lifetime);
        }
        if (c.delay >= 0.f) {
            EXPECT_FLOAT_EQ(particle->StartDelay(), c.delay);
        }
    }
}

TEST(TimeFairy, ItCirclesItsOwnerAtOneAndAHalfAboveAFullTurnInEightyFramesAndVanishesAtANewOwner) {
    PeripheryRig rig;
    TargetDummy* owner = rig.AddEnemy({0.f, 0.f, 0.f});
    TargetDummy* next = rig.AddEnemy({4.f, 0.f, 0.f});
    auto data = std::make_shared<TimeFairyData>(7);
    data->Owner = owner;
    // The start is already on the circle, at radius 1 and height 1.5 above the owner.
    data->Position = {0.f, 1.5f, 1.f};
    auto* fairy = rig.Show<TimeFairy>(data, "TimeFairy", "Skill");
    ASSERT_NE(fairy, nullptr);
    EXPECT_EQ(data->TypeId, 7);
    rig.Step(10);
    const engine::Vector3 at = fairy->CachedTransform().Position();
    EXPECT_NEAR(std::hypot(at.x, at.z), 1.f, 1e-3f);
    EXPECT_NEAR(at.y, 1.5f, 1e-4f);
    const float angle = fairy->Angle;
    rig.Step(80);
    // The angle falls by 2 pi over 80 frames, about 0.0785 a frame, and is not wrapped, so the
    // plain difference can be compared.
    EXPECT_NEAR(fairy->Angle, angle - 2.f * static_cast<float>(M_PI), 1e-3f);
    const engine::Vector3 again = fairy->CachedTransform().Position();
    EXPECT_NEAR(engine::Vector3::Distance(at, again), 0.f, 1e-3f) << "a full turn";
    fairy->ChangeAngle(3, 1);
    // Three places share the circle, so place 1 is at 2 pi / 3, a third of a turn.
    EXPECT_FLOAT_EQ(fairy->Angle, 2.f * static_cast<float>(M_PI) / 3.f);
    fairy->Heal(next);
    ASSERT_GT(rig.StepUntil([&] { return !fairy->Visible(); }, 120), 0);
    // The hidden fairy's transform still holds its last position, which shows that it vanished at
    // the new owner, 1.5 above it, and not on the way.
    EXPECT_LT(engine::Vector3::Distance(fairy->CachedTransform().Position(),
                                        next->CachedTransform().Position() + engine::Vector3(0.f, 1.5f, 0.f)),
              0.5f);
}

// ---------------------------------------------------------------- the crossbow

TEST(SuperCrossbow, ItSearchesEverySecondAndNeverFindsATargetSoItStaysWhereItWasShown) {
    PeripheryRig rig;
    auto data = std::make_shared<SceneEntityData>();
    data->Position = {1.f, 0.f, 0.f};
    auto* crossbow = rig.Show<SuperCrossbow>(data, "SuperCrossbow");
    ASSERT_NE(crossbow, nullptr);
    EXPECT_EQ(crossbow->m_TargetLayer, Constant::Layer::PlayerLayerMask());
    EXPECT_FLOAT_EQ(crossbow->m_SearchScope, 7.f);
    EXPECT_FLOAT_EQ(crossbow->m_MoveSpeed, 7.f);
    float highest = 0.f;
    for (int i = 0; i < static_cast<int>(3.f / kStep); ++i) {
        rig.Step();
        // The peak is kept because the end value alone cannot show whether the counter ever ran
        // past its limit. It may overshoot by at most one step before it is reset.
        highest = std::max(highest, crossbow->m_SearchTime);
    }
    EXPECT_LE(highest, crossbow->m_SearchTimeCD + kStep);
    EXPECT_LT(crossbow->m_SearchTime, crossbow->m_SearchTimeCD) << "it went back to 0 each second";
    EXPECT_FALSE(crossbow->m_Target);
    EXPECT_FALSE(crossbow->m_IsMoving);
    EXPECT_TRUE(crossbow->Visible());
    // Compared with the start point the crossbow recorded itself, which covers any drift over the
    // whole 3 s.
    EXPECT_NEAR(engine::Vector3::Distance(crossbow->CachedTransform().Position(), crossbow->m_StartPoint),
                0.f, 1e-5f);
}

} // namespace peripherytest
} // namespace game
