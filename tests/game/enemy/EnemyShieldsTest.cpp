// A monster's shield: the clink of a bullet entering it comes first 0.5 s after the shield is made, then
// at most once every 0.5 to 1 s however many bullets arrive, and never for a bomb bullet.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/SoundComponent.h"
#include "game/data/DRGameSound.h"
#include "game/enemy/EnemyShields.h"
#include "game/entity/GameEntity.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

// Feeds a shield component trigger entries frame by frame and counts the sounds that come out of
// it. ShieldRig builds a battle harness with the shipped sounds, makes one shield and hands out
// bullet colliders; each test then repeats the same round of Step, OnTriggerEnter and NewClinks.
// The empty structs differ by type alone, so the component type on the bullet's object is the one
// thing that varies between an ordinary bullet and a bomb.
struct Bullet : GameEntity {};
struct BulletBomb : GameEntity {};
struct SoldierBomb : GameEntity {};

struct ShieldRig {
    ShieldRig() {
        sound = &h.UseShippedSounds();
        engine::GameObject& shieldObject = h.engine.GetWorld().CreateObject("Shield");
        shields = &shieldObject.AddComponent<EnemyShields>();
    }

    template <class T> engine::Collider& MakeBullet() {
        engine::GameObject& object = h.engine.GetWorld().CreateObject("Bullet");
        object.SetLayer(Constant::Layer::BulletLayerId());
        object.AddComponent<T>();
        return object.AddComponent<engine::SphereCollider>();
    }
    // The clinks asked for since the last call.
    int NewClinks() {
        // A sound can be seen first as loading and later as playing. The set of serial ids seen so
        // far makes it count once, in the call that first meets it.
        int fresh = 0;
        for (int id : sound->GetAllLoadingSoundSerialIds())
            if (seen.insert(id).second) ++fresh;
        for (const fw::SoundRequest* playing : sound->PlayingSounds())
            if (seen.insert(playing->serialId).second) ++fresh;
        return fresh;
    }

    battletest::BattleHarness h;
    fw::SoundComponent* sound = nullptr;
    EnemyShields* shields = nullptr;
    std::set<int> seen;
};

TEST(EnemyShieldsTest, ClinksFirstAfterHalfASecondThenHalfToOneSecondApart) {
    ShieldRig rig;
    // A fixed seed keeps the random gaps the same from run to run.
    engine::Random::Seed(5);
    engine::Collider& bullet = rig.MakeBullet<Bullet>();
    std::vector<int> clinkFrames;
    // A bullet enters on every frame for 6 s.
    for (int frame = 1; frame <= 360; ++frame) {
        rig.h.Step();
        rig.shields->OnTriggerEnter(bullet);
        if (rig.NewClinks() > 0) clinkFrames.push_back(frame);
    }
    // The bounds below guarantee this: a first clink by frame 32 and five gaps of at most 62
    // frames end by frame 342, within the 360 played.
    ASSERT_GE(clinkFrames.size(), 6u);
    EXPECT_GE(clinkFrames.front(), 30) << "not before 0.5 s";
    EXPECT_LE(clinkFrames.front(), 32);
    for (size_t i = 1; i < clinkFrames.size(); ++i) {
        const int gap = clinkFrames[i] - clinkFrames[i - 1];
        EXPECT_GE(gap, 30) << "clink " << i;
        EXPECT_LE(gap, 62) << "clink " << i;
    }
}

TEST(EnemyShieldsTest, BombBulletsNeverClink) {
    ShieldRig rig;
    engine::Collider& bomb = rig.MakeBullet<BulletBomb>();
    engine::Collider& soldierBomb = rig.MakeBullet<SoldierBomb>();
    int clinks = 0;
    // 180 frames are 3 s, far beyond the longest wait, so silence here can't be blamed on the
    // timer.
    for (int frame = 1; frame <= 180; ++frame) {
        rig.h.Step();
        rig.shields->OnTriggerEnter(bomb);
        rig.shields->OnTriggerEnter(soldierBomb);
        clinks += rig.NewClinks();
    }
    EXPECT_EQ(clinks, 0);
    rig.shields->OnTriggerEnter(rig.MakeBullet<Bullet>());
    EXPECT_EQ(rig.NewClinks(), 1) << "an ordinary bullet clinks once the wait is over";
}

} // namespace
} // namespace game
