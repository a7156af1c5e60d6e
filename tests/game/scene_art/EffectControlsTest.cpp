// The effect components: the sword storm's zones switch off in turn and hurt only while on, the fades
// drive and restore their material values, the collision burst sizes its pieces, the range control
// leaves a random start speed alone, the fire road lets its ring buffers die out and comes back with
// them, and a residual time stops a main system that plays by itself.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/physics/SphereCollider.h"
#include "game/entity/DamageInfo.h"
#include "game/scene_art/EffectDurationControl.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/effects/EffectControls.h"
#include "game/scene_art/effects/EffectZone.h"
#include "game/scene_art/triggers/ITriggerTeamMember.h"
#include "support/BulletFamilyRig.h"
#include "support/CombatHarness.h"
#include "tween/TweenManager.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;

// The pointers refer to components the world owns, so a Storm is usable only while that world's
// objects live. Controls are stored in creation order, which makes controls[i] the zone with index
// i in the checks below.
struct Storm {
    Effect10092* effect = nullptr;
    std::vector<Effect10092Control*> controls;
};

// Builds a root with the storm component and one child per zone. The children are parented with no
// position of their own, so each zone is a trigger sphere of radius 1 around the given point. The
// storm stays idle until the caller passes a record to Init.
Storm MakeStorm(engine::World& world, int zones, const engine::Vector3& at = {}) {
    Storm storm;
    engine::GameObject& root = world.CreateObject("SwordsStorm");
    root.GetTransform().SetPosition(at);
    storm.effect = &root.AddComponent<Effect10092>();
    for (int i = 0; i < zones; ++i) {
        engine::GameObject& zone = world.CreateObject("Zone" + std::to_string(i));
        zone.GetTransform().SetParent(&root.GetTransform(), false);
        zone.AddComponent<engine::SphereCollider>().SetRadius(1.f);
        zone.GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
        storm.controls.push_back(&zone.AddComponent<Effect10092Control>());
    }
    return storm;
}

// The attack count decides how many zones start switched on, and the damage is what an enemy
// should take. The inner DamageInfo has to be allocated before its value is written, because the
// record only holds a pointer to it.
std::shared_ptr<RegionalSkillDamage> Record(int attackCount, int damage = 7) {
    auto record = std::make_shared<RegionalSkillDamage>();
    record->AttackCount = attackCount;
    record->Damage = std::make_shared<DamageInfo>();
    record->Damage->Damage = damage;
    return record;
}

// Takes a copy of the flags at this moment, so one comparison covers the whole storm and a failure
// prints every zone.
std::vector<bool> Active(const Storm& storm) {
    std::vector<bool> on;
    for (const Effect10092Control* control : storm.controls)
        on.push_back(control->isActive);
    return on;
}

TEST(EffectZoneTest, TheSwordStormSwitchesItsZonesOffFromItsStrikeCountAndThenOneEveryFifthOfASecond) {
    // Each frame lasts 0.05 s, so a fifth of a second is four frames.
    combattest::CombatHarness h(0.05f);
    Storm storm = MakeStorm(h.engine.GetWorld(), 5);
    storm.effect->Init(Record(3));
    EXPECT_EQ(Active(storm), (std::vector<bool>{true, true, true, false, false}))
        << "3 and 4 off from the start";
    // The frame counts add up from row to row: 3, 5, 9, 13 and 23 frames. The first four samples
    // fall at 0.15, 0.25, 0.45 and 0.65 s, on either side of the switches at 0.2, 0.4 and 0.6 s
    // and never on one, so rounding in the summed time cannot decide a row. The last row shows
    // that no zone comes back on.
    const struct {
        int frames;
        std::vector<bool> on;
    } times[] = {{3, {true, true, true, false, false}},    // 0.15 s
                 {2, {false, true, true, false, false}},   // 0.25 s
                 {4, {false, false, true, false, false}},  // 0.45 s
                 {4, {false, false, false, false, false}}, // 0.65 s
                 {10, {false, false, false, false, false}}};
    for (const auto& t : times) {
        h.Step(t.frames);
        EXPECT_EQ(Active(storm), t.on);
    }
    // Comparing addresses rather than contents shows that the zone shares the effect's own record
    // and does not hold an equal copy.
    EXPECT_EQ(storm.controls[2]->data.get(), storm.effect->Data()) << "each zone is handed the record";
}

TEST(EffectZoneTest, AnEnemyInAnActiveZoneTakesTheRecordsDamageAndOneInASwitchedOffZoneNothing) {
    BulletFamilyRig rig;
    TargetDummy* inside = rig.AddEnemy({20.f, 0.f, 0.f});
    TargetDummy* offside = rig.AddEnemy({-20.f, 0.f, 0.f});
    // Both pointers are dereferenced further down, so a failed spawn has to end the test here.
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(offside, nullptr);
    // The storms stand 40 units apart with zones of radius 1, so neither can reach the other's
    // enemy. The first has a single zone and a strike count of 1, which leaves it on; the second
    // has two zones and a count of 0, which leaves both off.
    Storm on = MakeStorm(rig.h.engine.GetWorld(), 1, {20.f, 0.f, 0.f});
    Storm off = MakeStorm(rig.h.engine.GetWorld(), 2, {-20.f, 0.f, 0.f});
    on.effect->Init(Record(1, 7));
    off.effect->Init(Record(0, 7));
    rig.Step(4);
    // The list must hold exactly one 7 after four frames, so a zone that struck the same enemy
    // again on a later frame would fail here.
    EXPECT_EQ(inside->hits, (std::vector<int>{7}));
    EXPECT_TRUE(offside->hits.empty());
}

// ---- fades

struct DissolveRig {
    // Members are destroyed in reverse order, so the tween manager goes before the engine it is
    // attached to. Keep the harness declared first.
    combattest::CombatHarness h;
    tween::TweenManager tweens;
    EffectParticleFadeOut* fade = nullptr;
    engine::Material* material = nullptr;

    // Puts the particle system and its renderer on a child and the fade on the root, so the fade
    // reaches the system through its list and not through its own object.
    DissolveRig() {
        tweens.Attach(h.engine);
        engine::GameObject& root = h.engine.GetWorld().CreateObject("Effect");
        engine::GameObject& child = h.engine.GetWorld().CreateObject("Burst");
        child.GetTransform().SetParent(&root.GetTransform(), false);
        auto& system = child.AddComponent<engine::ParticleSystem>();
        auto& renderer = child.AddComponent<engine::MeshRenderer>();
        renderer.sharedMaterial = std::make_shared<engine::Material>("Effect/Dissolve");
        // This is the material the fade must write to, and the tests read the dissolve value
        // through the kept pointer.
        material = &renderer.material();
        material->SetFloat("_DissolveInt", 1.f);
        fade = &root.AddComponent<EffectParticleFadeOut>();
        // The list is filled before the first step, so the component already has its system when
        // it first runs.
        fade->m_ParticleList.emplace_back(&system);
        h.Step();
    }
};

TEST(EffectFadeOutTest, AParticleFadeDrivesTheDissolveFromOneToMinusOneAndASecondFadeRecordsTheFadedValue) {
    DissolveRig rig;
    rig.fade->FadeOut(2.f);
    // The fade lasts 2 s, or 120 frames at 60 a second, so this is about half way. Only the open
    // range between -1 and 1 is checked, which leaves the easing curve free.
    rig.h.Step(60);
    EXPECT_TRUE(rig.fade->IsFading());
    EXPECT_GT(rig.material->GetFloat("_DissolveInt"), -1.f);
    EXPECT_LT(rig.material->GetFloat("_DissolveInt"), 1.f);
    // Brings the total to 122 frames, two more than the fade needs, so rounding in the summed time
    // cannot leave it unfinished.
    rig.h.Step(62);
    EXPECT_FLOAT_EQ(rig.material->GetFloat("_DissolveInt"), -1.f);
    EXPECT_FALSE(rig.fade->IsFading());

    rig.fade->FadeOut(2.f); // records -1, the faded value, before Reset
    rig.h.Step(30);
    // Reset arrives after 30 of the 120 frames and must end the running fade at once. The value
    // stays at -1 and does not go back to the 1 the rig set, because the second fade replaced what
    // the first had recorded.
    rig.fade->Reset();
    EXPECT_FLOAT_EQ(rig.material->GetFloat("_DissolveInt"), -1.f);
    EXPECT_FALSE(rig.fade->IsFading());
}

TEST(EffectFadeOutTest, TheEntityFadeGoesTransparentFadesItsAlphaAndResetPutsItsOwnShaderBack) {
    // Unlike the other two fade tests, this one attaches no TweenManager of its own, and the fade
    // must still run to its end.
    combattest::CombatHarness h;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("Parachute");
    auto& renderer = root.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = std::make_shared<engine::Material>("Model/Standard");
    // The starting alpha is written explicitly so that Reset has a known value to bring back.
    renderer.material().SetFloat(EffectFadeOutEntity1::FadeProperty, 1.f);
    auto& fade = root.AddComponent<EffectFadeOutEntity1>();
    h.Step();
    fade.FadeOut(1.f);
    // No frame runs between FadeOut and this check: the shader must change inside the call. The
    // material is fetched anew for each check, so the test holds whether the fade edits it in
    // place or puts another on the renderer.
    EXPECT_EQ(renderer.material().ShaderName(), EffectFadeOutEntity1::TransparentShader);
    h.Step(62);
    EXPECT_FLOAT_EQ(renderer.material().GetFloat(EffectFadeOutEntity1::FadeProperty), 0.f);
    fade.Reset();
    EXPECT_EQ(renderer.material().ShaderName(), "Model/Standard");
    EXPECT_FLOAT_EQ(renderer.material().GetFloat(EffectFadeOutEntity1::FadeProperty), 1.f);
}

TEST(EffectFadeOutTest, TheTwoMaterialFadeRecordsItsColoursOnItsFirstFadeAndResetRestoresThem) {
    combattest::CombatHarness h;
    tween::TweenManager tweens;
    tweens.Attach(h.engine);
    engine::GameObject& root = h.engine.GetWorld().CreateObject("Prop");
    auto& renderer = root.AddComponent<engine::MeshRenderer>();
    auto& fade = root.AddComponent<EffectFadeOutEntity2>();
    // A Reset with nothing recorded must be harmless, and here the renderer does not even have a
    // material yet.
    fade.Reset();
    fade.FadeOut(1.f);
    EXPECT_FALSE(fade.IsRecorded()) << "a renderer without two materials records nothing";

    renderer.sharedMaterial = std::make_shared<engine::Material>("A");
    renderer.moreMaterials.push_back(std::make_shared<engine::Material>("B"));
    // The two alphas differ, 0.8 and 0.5, so the checks after Reset would catch one material's
    // colour being restored to both.
    renderer.material().SetColor("_Color", {1.f, 0.f, 0.f, 0.8f});
    renderer.moreMaterials[0]->SetColor("_Color", {0.f, 1.f, 0.f, 0.5f});
    fade.FadeOut(1.f);
    ASSERT_TRUE(fade.IsRecorded()) << "nothing calls Init: the first fade records the materials";
    h.Step(30);
    // After 30 of 60 frames the second material must lie strictly between its own starting alpha
    // of 0.5 and 0, so the fade starts from the recorded value and not from 1.
    const float alpha = renderer.moreMaterials[0]->GetColor("_Color").a;
    EXPECT_GT(alpha, 0.f);
    EXPECT_LT(alpha, 0.5f);
    h.Step(32);
    EXPECT_FLOAT_EQ(renderer.material().GetColor("_Color").a, 0.f);
    fade.Reset();
    EXPECT_FLOAT_EQ(renderer.material().GetColor("_Color").a, 0.8f);
    EXPECT_FLOAT_EQ(renderer.moreMaterials[0]->GetColor("_Color").a, 0.5f);
}

// ---- speeds and pieces

struct Squad : engine::Behaviour, ITriggerTeamMember {
    int TriggerTeamTypeId() const override { return 1; }
};

TEST(EffectCollisionPlayTest, EachPieceFliesAtTenMinusItsSizeAtLeastOneAndSpinsWithinTenOverItsSize) {
    combattest::CombatHarness h;
    engine::GameObject& prop = h.engine.GetWorld().CreateObject("Barrel");
    // The prop's sphere and the squad's both have radius 1, so they touch when their centres are
    // less than 2 apart.
    prop.GetTransform().SetPosition({0.f, 0.f, 3.f});
    prop.AddComponent<engine::SphereCollider>().SetRadius(1.f);
    prop.GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto& body = prop.AddComponent<engine::MeshRenderer>();
    engine::GameObject& templ = h.engine.GetWorld().CreateObject("Piece");
    templ.GetTransform().SetParent(&prop.GetTransform(), false);
    auto& burst = prop.AddComponent<EffectCollisionPlay>();
    // The template is a child system of the prop. The burst makes one piece for each mesh name,
    // and the checks go through Pieces() and not through this template.
    burst.ps = &templ.AddComponent<engine::ParticleSystem>();
    burst.meshs = {"Lid", "Stave"};
    // Sizes pair with the mesh names by index: Lid has 12 and Stave has 3. The speed is max(1, 10
    // - size), which gives 1 for the lid, where the plain difference would be -2, and 7 for the
    // stave.
    burst.subObjSize = {12, 3};
    engine::GameObject& squad = h.engine.GetWorld().CreateObject("Squad");
    squad.SetTag("Player");
    squad.AddComponent<Squad>();
    squad.GetTransform().SetPosition({0.f, 0.f, 20.f});
    squad.AddComponent<engine::SphereCollider>().SetRadius(1.f);
    // This frame runs with the centres 17 apart, so the components start without contact and the
    // move to z = 2, a distance of 1, is a fresh entry into the trigger.
    h.Step();
    squad.GetTransform().SetPosition({0.f, 0.f, 2.f});
    h.Step(2);
    // The pieces are indexed right after this, so a wrong count must stop the test.
    ASSERT_EQ(burst.Pieces().size(), 2u);
    const engine::ParticleSystem* lid = burst.Pieces()[0].Get();
    const engine::ParticleSystem* stave = burst.Pieces()[1].Get();
    EXPECT_FLOAT_EQ(lid->StartSpeed(), 1.f) << "10 - 12 is clamped to 1";
    EXPECT_FLOAT_EQ(stave->StartSpeed(), 7.f);
    EXPECT_EQ(stave->RenderMesh(), "Stave");
    EXPECT_TRUE(stave->IsPlaying());
    const float spin = stave->RotationOverLifetime().multiplier.x;
    // The spin is random, so only its bound can be checked: 10 / 3, or about 3.33 either way for
    // the stave.
    EXPECT_LE(std::abs(spin), 10.f / 3.f);
    EXPECT_FLOAT_EQ(stave->RotationOverLifetime().multiplier.z, spin) << "one value for all three axes";
    // The prop's mesh and collider are switched off, but the object itself remains and its
    // components can still be read.
    EXPECT_FALSE(body.Enabled());
    EXPECT_FALSE(prop.GetComponent<engine::SphereCollider>()->Enabled());
}

TEST(EffectRangeControlTest, ConstantStartSpeedsScaleWithTheMultipleAndARandomBetweenTwoIsLeftAlone) {
    combattest::CombatHarness h;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("Shot");
    root.AddComponent<engine::ParticleSystem>();
    engine::GameObject& a = h.engine.GetWorld().CreateObject("Trail");
    engine::GameObject& b = h.engine.GetWorld().CreateObject("Sparks");
    auto& trail = a.AddComponent<engine::ParticleSystem>();
    auto& sparks = b.AddComponent<engine::ParticleSystem>();
    trail.SetStartSpeedMultiplier(2.f);
    trail.SetGravityModifierMultiplier(0.5f);
    // With a random speed between two values the control must skip the speed, so the multiplier of
    // 2 set on the next line has to come out unchanged.
    sparks.SetStartSpeedBetween(1.f, 3.f);
    sparks.SetStartSpeedMultiplier(2.f);
    auto& range = root.AddComponent<EffectRangeControl>();
    range.particles = {engine::Ref<engine::ParticleSystem>(&trail),
                       engine::Ref<engine::ParticleSystem>(&sparks)};
    range.multipleNum = 3.f;
    // Two frames run, yet the trail must end at 2 * 3 = 6. Scaling on both frames would give 18,
    // so the multiple is applied once.
    h.Step(2);
    EXPECT_FLOAT_EQ(trail.StartSpeedMultiplier(), 6.f);
    EXPECT_FLOAT_EQ(trail.GravityModifierMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(sparks.StartSpeedMultiplier(), 2.f);
}

TEST(EffectFireRoadTest, StoppingTheRoadLetsItsRingBuffersDieOutAndAStoppedSystemGetsItsModeBack) {
    combattest::CombatHarness h;
    engine::GameObject& road = h.engine.GetWorld().CreateObject("FireRoad");
    engine::GameObject& flames = h.engine.GetWorld().CreateObject("Flames");
    flames.GetTransform().SetParent(&road.GetTransform(), false);
    auto& system = flames.AddComponent<engine::ParticleSystem>();
    // The looping mode is set before the ring component first runs, because this is the mode it
    // must hand back at the end.
    system.SetRingBufferMode(engine::ParticleRingBufferMode::LoopUntilReplaced);
    auto& ring = flames.AddComponent<RingBuffParticle>();
    auto& fire = road.AddComponent<EffectFireRoad>();
    fire.ringBuffPs.emplace_back(&ring);
    h.Step();
    EXPECT_TRUE(ring.IsPlaing);
    // The stop works in two stages. The call itself stops the system and switches its ring buffer
    // off, since a looping buffer would keep the old particles alive. The next frame finds the
    // system stopped, restores the mode and clears IsPlaing.
    fire.PsStop();
    EXPECT_TRUE(system.IsStopped());
    EXPECT_FALSE(system.RingBuffer()) << "the living particles die out";
    h.Step();
    EXPECT_EQ(system.RingBufferMode(), engine::ParticleRingBufferMode::LoopUntilReplaced);
    EXPECT_FALSE(ring.IsPlaing);
}

TEST(EffectDurationControlTest, AMainSystemThatPlaysByItselfKeepsItsChildrensDurationsButStillStopsInTime) {
    combattest::CombatHarness h;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("Residual");
    auto& main = root.AddComponent<engine::ParticleSystem>(); // plays on activation by default
    engine::GameObject& childGo = h.engine.GetWorld().CreateObject("Embers");
    childGo.GetTransform().SetParent(&root.GetTransform(), false);
    auto& child = childGo.AddComponent<engine::ParticleSystem>();
    child.SetLoop(false);
    child.SetPlayOnStart(false);
    auto& control = root.AddComponent<EffectDurationControl>();
    control.Duration = 1.f;
    control.PlayEffect();
    // 5 is the duration the child had from the start, as nothing in the test sets it. The
    // control's 1 s must not be written into it.
    EXPECT_FLOAT_EQ(child.Duration(), 5.f);
    // The stop is due after 1 s, or 60 frames. The checks at 58 and 62 frames leave two frames on
    // either side for rounding.
    h.Step(58);
    EXPECT_TRUE(main.IsPlaying());
    h.Step(4);
    EXPECT_TRUE(main.IsStopped());
    EXPECT_FALSE(control.IsRunning());
}

} // namespace
} // namespace game
