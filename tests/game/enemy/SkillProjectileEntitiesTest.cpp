// What the enemies' thrown objects do when they land: the effects, sounds, hits and residues of each
// class, the boomer venoms' marked landing points and where their poison appears, and the delayed blast
// of the desperate leap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/Transform.h"
#include "framework/SoundComponent.h"
#include "game/core/SoundExtension.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectSkillRay.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/effects/EffectControls.h"
#include "game/skills/ResidueBase.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace projectiletest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

// An enemy rig with the shipped sounds and one shared way to throw an object of a given class. The
// zombie sound group gets 16 agents so that the sounds counted below have room to play side by
// side.
struct ProjectileRig : Rig {
    ProjectileRig() : Rig({}) {
        fw::SoundComponent& shipped = h.UseShippedSounds();
        fw::SoundGroupConfig zombies;
        zombies.agentCount = 16;
        shipped.AddSoundGroup(SoundExtension::ZombieSoundGroup, zombies);
    }
    // An object of the class thrown by the elite from the origin, landing at the point, hitting for 40 in
    // a full circle of 2.
    template <class T> T* Throw(int skillId, const engine::Vector3& landing, float speed = 10.f) {
        // The fields of a throw are filled by hand here. At the default speed of 10 a throw to z =
        // 6 takes 0.6 s, about 39 frames, which the waits of 60 frames below allow for.
        auto data = std::make_shared<SkillSingleBaseData>();
        data->AssetName = "Role/Player/PlayerSystem";
        data->SkillId = skillId;
        data->Speed = speed;
        data->TargetPos = landing;
        data->DamageRange1 = 2.f;
        data->DamageRange2 = 360.f;
        data->SkillDamageType = static_cast<int>(SkillDamageCountType::SECTOR);
        data->TargetLayer = Constant::Layer::PlayerLayerMask();
        data->damageInfo = std::make_shared<DamageInfo>(enemy);
        data->damageInfo->Damage = 40;
        data->AttackObject = fw::EntityHandle<TargetableObject>(enemy);
        data->AttackerData = enemy->GetObjectData();
        last = data;
        return h.Show<T>(data, EntityShow::ShowSingleSKill);
    }
    int NewSounds() {
        // A sound can be seen first while loading and again while playing. The set of serial ids
        // counts it once, and sounds heard by an earlier call are left out of the next count.
        int fresh = 0;
        for (int id : h.sound->GetAllLoadingSoundSerialIds())
            fresh += heard.insert(id).second ? 1 : 0;
        for (const fw::SoundRequest* playing : h.sound->PlayingSounds())
            fresh += heard.insert(playing->serialId).second ? 1 : 0;
        return fresh;
    }
    std::vector<ResidueBase*> Residues(int typeId) const {
        std::vector<ResidueBase*> out;
        for (ResidueBase* residue : Shown<ResidueBase>())
            if (residue->Data() && residue->Data()->TypeId == typeId) out.push_back(residue);
        return out;
    }
    std::shared_ptr<SkillSingleBaseData> last;
    std::set<int> heard;
};

TEST(SkillProjectileEntitiesTest, ABallOfItsOwnSkillSoundsAndShowsItsLandingThenHitsAndOtherBallsOnlyHit) {
    struct Case {
        int skillId;
        int sounds;
        int landingEffect;
    };
    // The two skills with a landing effect sound once each, 30023 with effect 300108 and 30022
    // with 300105; 30011 lands silently. The hit of 40 is the same in each.
    for (const Case c : {Case{30023, 1, 300108}, Case{30022, 1, 300105}, Case{30011, 0, 0}}) {
        ProjectileRig rig;
        ASSERT_NE(rig.enemy, nullptr);
        Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
        // This first call takes in the sounds already under way, so the later count holds those of
        // the throw and the landing.
        rig.NewSounds();
        auto* ball = rig.Throw<SkillThrowBallEntity>(c.skillId, {0.f, 0.f, 6.f});
        ASSERT_NE(ball, nullptr) << c.skillId;
        while (!ball->IsEndMove())
            rig.h.Step();
        EXPECT_EQ(hero.hits, std::vector<int>{40}) << c.skillId;
        EXPECT_EQ(rig.NewSounds(), c.sounds) << c.skillId;
        // The hit and the sound are there in the frame of landing; the effect and the end of the
        // ball are looked at one frame later.
        rig.h.Step();
        for (int effect : {300105, 300108, 200307})
            EXPECT_EQ(rig.h.EffectsOf(effect).size(), effect == c.landingEffect ? 1u : 0u)
                << c.skillId << " " << effect;
        EXPECT_FALSE(ball->Available()) << "over once landed";
    }
}

TEST(SkillProjectileEntitiesTest, AnEnergyBallHurtsOnlyThroughItsResiduesBuffs) {
    ProjectileRig rig;
    Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
    auto* ball = rig.Throw<SkillThrowEnergyBallEntity>(30011, {0.f, 0.f, 6.f});
    ASSERT_NE(ball, nullptr);
    rig.h.Step();
    EXPECT_EQ(rig.h.EffectsOf(300420).size(), 1u) << "its flight effect";
    rig.h.Step(60);
    // The ball itself deals no hit even though its data carry 40 damage; what reaches the hero is
    // buff 10005 of the residue 2011 it leaves.
    EXPECT_TRUE(hero.hits.empty());
    ASSERT_EQ(rig.Residues(2011).size(), 1u);
    EXPECT_EQ(rig.h.EffectsOf(300421).size(), 1u);
    EXPECT_NE(std::find(hero.buffs.begin(), hero.buffs.end(), 10005), hero.buffs.end())
        << "the residue's buff";
}

TEST(SkillProjectileEntitiesTest, TheStraightBoomerVenomMarksAndPoisonsWhereItsTargetStoodWhenThrown) {
    ProjectileRig rig;
    Hero& hero = rig.PutHero({2.f, 0.f, 5.f});
    auto data = std::make_shared<SkillSingleBaseData>();
    data->AssetName = "Role/Player/PlayerSystem";
    data->Speed = 3.f;
    data->MaxDistance = 6.f;
    data->DamageRange1 = 2.f;
    data->DamageRange2 = 360.f;
    data->SkillDamageType = 1;
    // The target is given as a transform with no fixed landing point, so the venom must take the
    // hero's position itself when it is shown.
    data->TargetTrans = engine::Ref<engine::Transform>(&hero.CachedTransform());
    data->AttackObject = fw::EntityHandle<TargetableObject>(rig.enemy);
    auto* venom = rig.h.Show<Skill_BoomerVenom2Entity>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(venom, nullptr);
    rig.h.Step();
    auto warnings = rig.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_FLOAT_EQ(warnings[0]->RangeData()->CompleteTime, 3.3f) << "6 / 3 + 1.3";
    EXPECT_FLOAT_EQ(warnings[0]->CachedTransform().Position().x, 2.f);
    // The hero leaves at once: a point read later than the throw would give x = -4 rather than 2.
    hero.CachedTransform().SetPosition({-4.f, 0.f, 1.f});

    // It lands after 2 s (128 frames); its poison comes a second later, at the marked point.
    int landed = 0;
    // The show and the step after it were frames 1 and 2. The cap of 400 lies well past the
    // landing expected near frame 128 and ends the loop if it does not come.
    for (int frame = 3; frame <= 400 && landed == 0; ++frame) {
        rig.h.Step();
        if (venom->IsEndMove()) landed = frame;
    }
    ASSERT_GT(landed, 0);
    // 63 frames are 0.98 s, still too early; two more make 65, just past one second.
    rig.h.Step(63);
    EXPECT_TRUE(rig.Residues(2005).empty()) << "not before a second";
    rig.h.Step(2);
    auto residues = rig.Residues(2005);
    ASSERT_EQ(residues.size(), 1u);
    EXPECT_FLOAT_EQ(residues[0]->CachedTransform().Position().x, 2.f);
    EXPECT_FLOAT_EQ(residues[0]->CachedTransform().Position().z, 5.f);
    // The venom flies its full 6 units while the target was about 5.39 away, the root of 2 * 2 + 5
    // * 5, so it passes the mark and the poison does not appear where it came down.
    EXPECT_NE(venom->CachedTransform().Position().z, 5.f) << "it landed elsewhere";
}

// The midpoint between the origin and z = 8 is z = 4, both on the ground, so the 0.5 in height is
// the arc alone.
TEST(SkillProjectileEntitiesTest, TheFirstBoomerVenomArcsHalfAUnitAboveTheMidpoint) {
    ProjectileRig rig;
    auto* venom = rig.Throw<Skill_BoomerVenom1Entity>(30011, {0.f, 0.f, 8.f});
    ASSERT_NE(venom, nullptr);
    EXPECT_FLOAT_EQ(venom->CenterPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(venom->CenterPoint().z, 4.f);
    rig.h.Step();
    EXPECT_EQ(rig.Warnings().size(), 1u) << "its landing point is marked";
}

TEST(SkillProjectileEntitiesTest, VenomFireAndBottlesHitOnceAfterTheirSplashAndLeaveTheirResidues) {
    struct Case {
        const char* what;
        // A function for each case, because the class to throw is a template argument and can't be
        // kept in a table as a value.
        std::function<SkillSingleBaseEntity*(ProjectileRig&)> show;
        int hits;
        // 0 means that the residue is not checked, not that there is none.
        int residue;
    };
    const std::vector<Case> cases = {
        {"green venom",
         [](ProjectileRig& r) {
             return r.Throw<SkillGreenVenomEntity>(30011, {0.f, 0.f, 6.f});
         },
         1, 0},
        {"acid",
         [](ProjectileRig& r) {
             return r.Throw<SkillAcidMucusEntity>(30011, {0.f, 0.f, 6.f});
         },
         1, 0},
        {"fire ball",
         [](ProjectileRig& r) {
             return r.Throw<SkillFireBallEntity>(30011, {0.f, 0.f, 6.f});
         },
         1, 0},
        {"arsonist",
         [](ProjectileRig& r) {
             return r.Throw<SkillArsonistFireBallEntity>(30071, {0.f, 0.f, 6.f});
         },
         1, 2010},
        {"poison ball",
         [](ProjectileRig& r) {
             return r.Throw<SkillPoisonBallEntity>(30011, {0.f, 0.f, 6.f});
         },
         0, 2005},
        {"bottle",
         [](ProjectileRig& r) {
             return r.Throw<SkillBottleEntity>(30011, {0.f, 0.f, 6.f});
         },
         1, 1001},
    };
    for (const Case& c : cases) {
        ProjectileRig rig;
        Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
        SkillSingleBaseEntity* thrown = c.show(rig);
        ASSERT_NE(thrown, nullptr) << c.what;
        rig.h.Step(60);
        EXPECT_EQ(static_cast<int>(hero.hits.size()), c.hits) << c.what;
        if (c.residue != 0) {
            EXPECT_EQ(rig.Residues(c.residue).size(), 1u) << c.what;
        }
        EXPECT_FALSE(thrown->Available()) << c.what << " is over";
    }
}

TEST(SkillProjectileEntitiesTest, APoisonBallsLaunchEffectStretchesToItsTarget) {
    ProjectileRig rig;
    // The launch effect's asset with the range control the effect class stretches.
    for (const char* asset : {"Burst", "Burst_Low"})
        rig.assets.Write(
            std::string("Assets/GameMain/Effects/Placeholder/") + asset + ".prefab",
            R"({"format":"prefab/1","root":{"name":"Burst","components":[)"
            R"({"type":"ParticleSystem","fields":{"loop":false,"duration":1,"startLifetime":0.5}},)"
            R"({"type":"GameMain.EffectRangeControl"}]}})");
    Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
    auto data = std::make_shared<SkillSingleBaseData>();
    data->AssetName = "Role/Player/PlayerSystem";
    data->Speed = 10.f;
    data->TargetPos = {0.f, 0.f, 6.f};
    data->TargetTrans = engine::Ref<engine::Transform>(&hero.CachedTransform());
    data->AttackObject = fw::EntityHandle<TargetableObject>(rig.enemy);
    ASSERT_NE(rig.h.Show<SkillPoisonBallEntity>(data, EntityShow::ShowSingleSKill), nullptr);
    rig.h.Step();
    auto launches = rig.h.EffectsOf(300130);
    ASSERT_EQ(launches.size(), 1u);
    auto* launch = dynamic_cast<Effect_30040_Skill_1*>(launches[0]);
    ASSERT_NE(launch, nullptr);
    // The distance of 6 is divided by 1.5 to give the speed of 4, and the same 4 goes to the range
    // control that stretches the asset.
    EXPECT_FLOAT_EQ(launch->Speed(), 4.f) << "6 from the attacker (no launch point on its model) / 1.5";
    auto* range = launch->GetGameObject().FindInChildren<EffectRangeControl>(true);
    ASSERT_NE(range, nullptr);
    EXPECT_FLOAT_EQ(range->multipleNum, 4.f);
}

TEST(SkillProjectileEntitiesTest, TheDelayedBlastHitsOnceAtOneAndAHalfSecondsAndPulsesToItsEnd) {
    ProjectileRig rig;
    Hero& hero = rig.PutHero({1.f, 0.f, 0.f});
    auto data = std::make_shared<ResidueBaseData>(2002);
    // At 64 frames a second, the blast at 1.5 s falls near frame 96 and the end at 4 s near frame
    // 256. The loop of 300 frames covers both, and the check at frame 250, 3.9 s, comes just
    // before the end.
    data->DurationTime = 4.f;
    data->OtherDamageValue = 55;
    data->TargetLayer = Constant::Layer::PlayerLayerMask();
    data->AttackObject = fw::EntityHandle<TargetableObject>(rig.enemy);
    data->BuffList = {10005};
    auto* blast = rig.h.Show<Boss_41010_Skill_3_Residue>(data, EntityShow::ShowGameResidue);
    ASSERT_NE(blast, nullptr);
    std::vector<int> hitFrames;
    size_t seen = 0;
    for (int frame = 2; frame <= 300; ++frame) {
        rig.h.Step();
        // The frame is noted whenever the count of hits has changed, so a second blow in a later
        // frame would show as a second entry.
        if (hero.hits.size() != seen) {
            seen = hero.hits.size();
            hitFrames.push_back(frame);
        }
        if (frame == 250) {
            EXPECT_TRUE(blast->Available()) << "still pulsing before 4 s";
        }
    }
    EXPECT_EQ(hero.hits, std::vector<int>{55});
    ASSERT_EQ(hitFrames.size(), 1u);
    EXPECT_NEAR(hitFrames[0] / 64.f, 1.5f, 2.f / 64.f);
    // Pulses every 0.5 s over 4 s make about 8; the check asks for 6, so that the first and last
    // moments need not be exact.
    EXPECT_GE(std::count(hero.buffs.begin(), hero.buffs.end(), 10005), 6) << "a pulse every half second";
    EXPECT_FALSE(blast->Available()) << "ended at 4 s";
}

} // namespace projectiletest
} // namespace game
