// Residues: the buff pulses after each DamageRate and the end after DurationTime, who they reach, the
// sound that stops at the hide, the attachment to a parent and the sticky bomb's one blast.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "framework/SoundComponent.h"
#include "game/core/Constant.h"
#include "game/data/DRGameSound.h"
#include "game/enemy/NormalEnemy.h"
#include "game/skills/ResidueBase.h"
#include "support/BattleHarness.h"
#include "support/SkillTargets.h"

namespace game {
namespace residuetest {

using skilltest::Taker;
using Hero = Taker<TargetableObject>;
using Zombie = Taker<NormalEnemy>;

// Each test owns one rig, so the battle, its targets and its sounds start fresh. A test puts
// targets in, fills a data object, shows it as an entity and then steps frames, reading the
// results from the `buffs` and `hits` lists the targets record.
struct ResidueRig {
    ResidueRig() { sound = &h.UseShippedSounds(); }

    Hero& PutHero(const engine::Vector3& at = {}) {
        return skilltest::Put<Hero>(h.engine, Constant::Layer::PlayerLayerId(), at);
    }
    Zombie& PutZombie(const engine::Vector3& at = {}) {
        return skilltest::Put<Zombie>(h.engine, Constant::Layer::EnemyLayerId(), at);
    }

    // A residue of the asset with the rate, duration and buffs, on the player layer at the origin.
    std::shared_ptr<ResidueBaseData> Data(float rate, float duration, std::vector<int> buffs = {11905}) {
        auto data = std::make_shared<ResidueBaseData>(0);
        data->AssetName = "Residue_Poison";
        data->DamageRate = rate;
        data->DurationTime = duration;
        data->DamageRange = 2.f;
        data->BuffList = std::move(buffs);
        data->TargetLayer = Constant::Layer::PlayerLayerMask();
        return data;
    }
    template <class T = ResidueBase> T* Show(std::shared_ptr<ResidueBaseData> data) {
        return h.Show<T>(std::move(data), EntityShow::ShowGameResidue);
    }

    // A step of 1/64 s is exact in binary, so summed frame times carry no rounding error: 64 steps
    // are exactly 1 s. The frame numbers expected below depend on this.
    battletest::BattleHarness h{1.f / 64.f};
    fw::SoundComponent* sound = nullptr;
};

// The show counts as frame 1, which is why the loop starts at 2. A pulse comes when the elapsed
// time reaches the rate, so a rate of 1 s gives frames 64, 128 and 192. The end needs the duration
// to be exceeded: frame 224 is exactly 3.5 s and still lives, frame 225 hides.
TEST(ResidueTest, PulsesAfterEachRateAndHidesOnceItsDurationIsPassed) {
    ResidueRig rig;
    Hero& hero = rig.PutHero();
    ResidueBase* residue = rig.Show(rig.Data(1.f, 3.5f, {0, 11905}));
    ASSERT_NE(residue, nullptr);
    std::vector<int> pulseFrames;
    int hideFrame = 0;
    // The bound of 240 ends the loop if the residue never hides; `hideFrame` then stays 0 and its
    // check fails.
    for (int frame = 2; frame <= 240 && hideFrame == 0; ++frame) {
        const size_t before = hero.buffs.size();
        rig.h.Step();
        if (hero.buffs.size() > before) pulseFrames.push_back(frame);
        if (!residue->Available()) hideFrame = frame;
    }
    EXPECT_EQ(pulseFrames, (std::vector<int>{64, 128, 192}));
    EXPECT_EQ(hideFrame, 225);
    EXPECT_EQ(hero.buffs, (std::vector<int>{11905, 11905, 11905})) << "the 0 entry is skipped";
}

TEST(ResidueTest, ARateOfZeroPulsesEveryFrameAndNoDurationNeitherPulsesNorEnds) {
    ResidueRig rig;
    Hero& hero = rig.PutHero();
    ResidueBase* often = rig.Show(rig.Data(0.f, 1.f));
    ASSERT_NE(often, nullptr);
    // Showing may already have pulsed, so only the buffs added after this point are counted: ten
    // steps, ten pulses.
    const size_t first = hero.buffs.size();
    rig.h.Step(10);
    EXPECT_EQ(hero.buffs.size() - first, 10u);
    rig.h.Step(64);
    EXPECT_FALSE(often->Available());

    // Drops the first residue's buffs, so that anything found later could only come from the idle
    // one.
    hero.buffs.clear();
    ResidueBase* idle = rig.Show(rig.Data(0.f, 0.f));
    rig.h.Step(64 * 10);
    EXPECT_TRUE(hero.buffs.empty());
    EXPECT_TRUE(idle->Available()) << "type 0 without a duration never ends by itself";
}

// Everyone stands within 0.71 of the origin, well inside the range of 2, so distance can't explain
// a target left out. Both residues overlap there too, which leaves the target layer as the only
// thing that separates the sides.
TEST(ResidueTest, ReachesOnlyLiveActiveTargetsOfItsOwnSide) {
    ResidueRig rig;
    Hero& hero = rig.PutHero();
    Zombie& zombie = rig.PutZombie({0.5f, 0.f, 0.f});
    Hero& dead = rig.PutHero({0.f, 0.f, 0.5f});
    dead.GetObjectData()->Attributes().ConsumeHP(1000.f);
    Hero& inactive = rig.PutHero({0.5f, 0.f, 0.5f});
    inactive.GetObjectData()->IsActive = false;

    auto enemySide = rig.Data(0.5f, 1.f);
    rig.Show(enemySide);
    auto heroSide = rig.Data(0.5f, 1.f);
    heroSide->TargetLayer = Constant::Layer::MonsterLayerMask();
    rig.Show(heroSide);
    // 40 steps are 0.625 s, past the first pulse at 0.5 s and short of a second at 1 s, hence
    // exactly one buff each.
    rig.h.Step(40);
    EXPECT_EQ(hero.buffs, std::vector<int>{11905}) << "the enemies' residue, never the heroes'";
    EXPECT_EQ(zombie.buffs, std::vector<int>{11905}) << "the heroes' residue, never the enemies'";
    EXPECT_TRUE(dead.buffs.empty());
    EXPECT_TRUE(inactive.buffs.empty());
}

TEST(ResidueTest, ItsSoundPlaysWhileItLivesAndStopsAtTheHide) {
    ResidueRig rig;
    auto data = rig.Data(1.f, 0.5f);
    data->SoundId = 20001;
    ResidueBase* residue = rig.Show(data);
    ASSERT_NE(residue, nullptr);
    const int serial = residue->SoundSerialId();
    ASSERT_NE(serial, 0);
    // The serial must be known while the residue lives, otherwise finding it Unknown after the
    // hide would prove nothing.
    EXPECT_NE(rig.sound->GetSoundState(serial), fw::SoundComponent::SoundState::Unknown);
    rig.h.Step(40);
    EXPECT_FALSE(residue->Available());
    EXPECT_EQ(rig.sound->GetSoundState(serial), fw::SoundComponent::SoundState::Unknown);
}

TEST(ResidueTest, ABombRingFollowsItsEnemyBlastsOnceAtTwoSecondsAndPulsesUntilItsEnd) {
    ResidueRig rig;
    Zombie& near = rig.PutZombie({10.f, 0.f, 0.f});
    TargetableObject* carrier = rig.h.Spawn(combattest::Stats(100.f), {10.f, 0.f, 1.f});
    ASSERT_NE(carrier, nullptr);
    auto data = std::make_shared<ResidueBaseData>(4001);
    // Set here, the duration replaces the 1 s of row 4001, which would end the ring before its
    // blast at 2 s.
    data->DurationTime = 3.f;
    data->BuffList = {11905};
    data->TargetLayer = Constant::Layer::MonsterLayerMask();
    data->OtherDamageValue = 250;
    data->ParentEntity = carrier;
    data->IsResetPositionAndRotation = true;
    auto* ring = rig.Show<Role1011SuperBombResidue>(data);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->CachedTransform().Position(), (engine::Vector3{10.f, 0.f, 1.f}))
        << "reset onto its carrier";
    EXPECT_EQ(ring->CachedTransform().LocalScale(), (engine::Vector3{1.f, 1.f, 1.f}))
        << "a ring of 4 keeps its size";

    carrier->CachedTransform().SetPosition({10.f, 0.f, 0.5f});
    // With the show as frame 1, these 126 steps reach frame 127, or 1.98 s: one frame short of the
    // blast. The next two steps carry it past 2 s.
    rig.h.Step(64 * 2 - 2);
    EXPECT_EQ(ring->CachedTransform().Position(), (engine::Vector3{10.f, 0.f, 0.5f})) << "it follows";
    EXPECT_TRUE(near.hits.empty());
    rig.h.Step(2);
    EXPECT_EQ(near.hits, std::vector<int>{250});
    rig.h.Step(64 + 2);
    EXPECT_EQ(near.hits, std::vector<int>{250}) << "once";
    // The pulses fall at 1, 2 and 3 s. The third still counts because the ring ends only after 3 s
    // is exceeded, one frame later.
    EXPECT_EQ(near.buffs.size(), 3u) << "its row's pulses each second until its end";
    EXPECT_FALSE(ring->Available());

    // Hidden before its two seconds, it blasts nothing.
    near.hits.clear();
    // No duration is set this time, so the row's 1 s applies, and no parent is given, so the ring
    // stays at its own position, right on the zombie.
    auto early = std::make_shared<ResidueBaseData>(4001);
    early->TargetLayer = Constant::Layer::MonsterLayerMask();
    early->OtherDamageValue = 250;
    early->Position = {10.f, 0.f, 0.f};
    auto* second = rig.Show<Role1011SuperBombResidue>(early);
    ASSERT_NE(second, nullptr);
    rig.h.Step(64);
    EXPECT_FALSE(second->Available()) << "row 4001 lasts 1 s";
    // Runs on beyond the two second mark, where a blast that outlived its ring would show up.
    rig.h.Step(64 * 2);
    EXPECT_TRUE(near.hits.empty());
}

} // namespace residuetest
} // namespace game
