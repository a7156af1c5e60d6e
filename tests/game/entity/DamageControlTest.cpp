// Destructible defences: hit points to hundredths, heavy and light steps, the meshes and the static
// batch, the flash, the wreck, the bar, the attack targets, and the mini-gun battle's revives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Batching.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "framework/EventHandler.h"
#include "game/entity/BattleMiniGunRelateEventArgs.h"
#include "game/entity/DamageControl.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

// A defence of 100 hit points under a parent "Base": two heavy-step effects, three damaged meshes, a
// wreck effect, a light effect, an idle effect and two "Obstructions" children.
struct DefenceRig {
    // The battle starts in the body, after every member is built, so the revive count that config
    // writes is already in place when the mode starts.
    explicit DefenceRig(BattleModeEnum mode = BattleModeEnum::MINIGUN, int revives = 3) : revives(revives) {
        h.StartBattle(std::make_unique<TestMode>(mode));
        h.events->Subscribe(UINotifyEventArgs::EventId(),
                            fw::EventHandler::Bind(&offers, "o", [this](void*, const fw::GameEventArgs& e) {
                                // Each offer is recorded as the number it carries, the revives
                                // left after this one. The cast needs the first parameter to be
                                // exactly an int and throws on another type.
                                const auto& notify = static_cast<const UINotifyEventArgs&>(e);
                                if (notify.NotifyType == UINotifyType::ShowMiniGunRevivePanel)
                                    offers.push_back(std::any_cast<int>(notify.ParamList.at(0)));
                            }));
    }

    // Builds the object first and loads the component last, because the names in the JSON refer to
    // the children made here. The object hangs under "Base", which the batching test expects as
    // the root of the combined mesh. One frame passes before the defence is handed to the test.
    DamageControl& Add(const char* name = "Wall") {
        engine::World& world = h.engine.GetWorld();
        engine::GameObject& wall = world.CreateObject(name, &base.GetTransform());
        wall.AddComponent<engine::MeshFilter>();
        wall.AddComponent<engine::MeshRenderer>();
        wall.AddComponent<engine::BoxCollider>();
        wall.AddComponent<engine::NavObstacle>();
        // The smoke and blast children start inactive and serve as patterns to copy, while the
        // idle and light effects start active.
        auto effect = [&](const char* effectName, bool active) {
            engine::GameObject& e = world.CreateObject(effectName, &wall.GetTransform());
            e.AddComponent<engine::ParticleSystem>();
            e.SetActive(active);
        };
        effect("Idle", true);
        effect("Smoke1", false);
        effect("Smoke2", false);
        effect("Blast", false);
        effect("Sparks", true);
        // The tag marks these children as places to attack. The component gathers them under a
        // "targetParent" child, where the wreck test looks for them.
        for (const char* target : {"Target1", "Target2"})
            world.CreateObject(target, &wall.GetTransform()).SetTag(DamageControl::ObstructionsTag);
        auto& control = wall.AddComponent<DamageControl>();
        control.Load(nlohmann::json::parse(R"({"tempHpNum": 100, "hpNum": 100,
            "damageSoundId1": [], "damageSoundId2": [], "damageSoundId3": [],
            "litEffect": "Sparks", "damageEffect": ["Smoke1", "Smoke2"], "exEffect": ["Blast"],
            "m_InitMesh": "Wall_0", "damageMeshs": ["Wall_1", "Wall_2", "Wall_3"], "exDamageMesh": "Wall_X"})"));
        // Keeps every report in order, so tests can check both the latest pair and, by the length
        // of the list, that nothing was reported.
        control.BindUpdateHPAction([this](int cur, int max) { reports.push_back({cur, max}); });
        h.Step();
        return control;
    }
    // Gives an empty string when the filter has no mesh, so a missing mesh fails a comparison
    // instead of crashing the test.
    static std::string Mesh(DamageControl& control) {
        auto* filter = control.GetGameObject().GetComponent<engine::MeshFilter>();
        return filter->mesh ? filter->mesh->name : std::string();
    }
    // Counts only direct children that are active and carry the "(Clone)" suffix. The pattern
    // itself lacks the suffix, and copies that have been switched off no longer count.
    static int Copies(DamageControl& control, const char* effectName) {
        int n = 0;
        for (engine::Transform* child : control.GetTransform().Children())
            if (child->GetGameObject().Name() == std::string(effectName) + "(Clone)" &&
                child->GetGameObject().ActiveSelf())
                ++n;
        return n;
    }
    // The list of combined batches is static and not owned by this rig, so tests compare against a
    // count taken beforehand and not against 0.
    int Batches() const { return static_cast<int>(engine::Batching::Combined().size()); }
    // The step after Fire lets the event be handled, so the caller can check the defence as soon
    // as this returns.
    void Answer(BattleMiniGunRelateType type) {
        h.events->Fire(this, BattleMiniGunRelateEventArgs::Create(type));
        h.Step();
    }

    // The order of the members matters: config reads revives and h.root while it is being built,
    // and base is created in the world of h, so both must come before them.
    int revives;
    BattleHarness h;
    test::ConfigFixture config{*h.root,
                               [this](nlohmann::json& doc) { doc["BATTLE_MINIGUN_REVIVE_NUM"] = revives; }};
    engine::GameObject& base = h.engine.GetWorld().CreateObject("Base");
    std::vector<int> offers;
    std::vector<std::pair<int, int>> reports;
};

TEST(DamageControlTest, HitPointsAreKeptToHundredthsAndReportedWhole) {
    DefenceRig rig;
    DamageControl& wall = rig.Add();
    // 100 - 30.456 is 69.544, kept as 69.54. The report cuts off the fraction, since rounding
    // would give 70.
    wall.BeInjure(30.456f);
    EXPECT_FLOAT_EQ(wall.hpNum, 69.54f);
    ASSERT_FALSE(rig.reports.empty());
    EXPECT_EQ(rig.reports.back(), (std::pair<int, int>{69, 100}));
    // SetHp sets the maximum along with the current value, so 250 on a defence of 100 is not
    // capped and is reported as 250 of 250.
    wall.SetHp(250.f);
    EXPECT_FLOAT_EQ(wall.tempHpNum, 250.f);
    EXPECT_EQ(rig.reports.back(), (std::pair<int, int>{250, 250}));
}

// Half of 100 is 50. The hits leave 55, 45, 35 and 25, so the second and third are heavy. The
// number of damage effects limits the heavy steps to two, which is why Wall_3 is never reached
// although three meshes are listed.
TEST(DamageControlTest, BelowHalfEachHeavyStepSpawnsBothEffectsAndAdvancesTheMeshThenHitsAreLight) {
    DefenceRig rig;
    DamageControl& wall = rig.Add();
    EXPECT_EQ(DefenceRig::Mesh(wall), "Wall_0");
    wall.BeInjure(45.f); // 55 left: above half, a light hit
    EXPECT_EQ(DefenceRig::Mesh(wall), "Wall_0");
    const int batches = rig.Batches();
    // Both counts are totals since the first heavy hit: each heavy step adds one copy of each
    // smoke and one static batch, and the light hit adds neither.
    struct Step {
        const char* mesh;
        int smokeCopies;
        int batches;
    };
    // Two damage effects: two heavy steps, each spawning both effects; the third hit is light.
    for (const Step& step : {Step{"Wall_1", 2, 1}, Step{"Wall_2", 4, 2}, Step{"Wall_2", 4, 2}}) {
        wall.BeInjure(10.f);
        EXPECT_EQ(DefenceRig::Mesh(wall), step.mesh);
        EXPECT_EQ(DefenceRig::Copies(wall, "Smoke1") + DefenceRig::Copies(wall, "Smoke2"), step.smokeCopies);
        EXPECT_EQ(rig.Batches() - batches, step.batches);
    }
    // The index counts heavy steps and stays at 2 after the light hit.
    EXPECT_EQ(wall.DamageIndex(), 2);
    ASSERT_FALSE(engine::Batching::Combined().empty());
    EXPECT_EQ(engine::Batching::Combined().back().rootName, "Base");
}

// A hit sets the brightness to 10 and each frame takes 1 off, so three frames leave 7. A hit
// during the fade starts again from 10 and counts as a second flash. These hits leave 99 and 98,
// so light hits flash too.
TEST(DamageControlTest, EveryHitFlashesTheRendererFromTenDownToOne) {
    DefenceRig rig(BattleModeEnum::CHAPTER);
    DamageControl& wall = rig.Add();
    auto* renderer = wall.GetGameObject().GetComponent<engine::MeshRenderer>();
    wall.BeInjure(1.f);
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetFloat("_Brightness"), 10.f);
    rig.h.Step(3);
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetFloat("_Brightness"), 7.f);
    wall.BeInjure(1.f);
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetFloat("_Brightness"), 10.f);
    // Nine frames are enough to go from 10 to 1. The other three show that the value stays at 1
    // and does not fall on to 0.
    rig.h.Step(12);
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetFloat("_Brightness"), 1.f);
    EXPECT_EQ(wall.Flashes(), 2);
}

TEST(DamageControlTest, OutsideTheMiniGunAFallWrecksAtOnceAndLaterHitsDoNothing) {
    DefenceRig rig(BattleModeEnum::CHAPTER);
    DamageControl& wall = rig.Add();
    engine::GameObject& object = wall.GetGameObject();
    // Targets are checked before the hit so that the empty list afterwards proves their removal.
    ASSERT_EQ(wall.AttackTargets().size(), 2u);
    EXPECT_NE(object.GetTransform().FindPath("targetParent/Target1"), nullptr);
    wall.BeInjure(150.f);
    rig.h.Step();
    EXPECT_TRUE(wall.IsWrecked());
    EXPECT_TRUE(rig.offers.empty());
    EXPECT_EQ(DefenceRig::Mesh(wall), "Wall_X");
    EXPECT_EQ(DefenceRig::Copies(wall, "Blast"), 1);
    // The collider and the obstacle are switched off but stay on the object, so GetComponent still
    // finds them. A wreck no longer blocks the way.
    EXPECT_FALSE(object.GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_FALSE(object.GetComponent<engine::NavObstacle>()->Enabled());
    EXPECT_FALSE(object.GetTransform()
                     .FindPath("Idle")
                     ->GetGameObject()
                     .GetComponent<engine::ParticleSystem>()
                     ->IsPlaying());
    // The list and its parent object go together, so nothing can go on aiming at a target of a
    // wreck.
    EXPECT_TRUE(wall.AttackTargets().empty());
    EXPECT_EQ(object.GetTransform().FindPath("targetParent"), nullptr);
    EXPECT_EQ(rig.h.EffectsOf(DamageControl::WreckEffectId).size(), 1u);
    // The values after the fall are stored and compared with those after another hit: a wreck
    // loses no hit points and sends no report.
    const float hp = wall.hpNum;
    const size_t reports = rig.reports.size();
    wall.BeInjure(10.f);
    EXPECT_FLOAT_EQ(wall.hpNum, hp);
    EXPECT_EQ(rig.reports.size(), reports);
}

// The default of three revives gives offers carrying 2, 1 and 0. A hit of 200 on 100 hit points
// stops at 0 and does not go to -100. A revive resets the hit points, the mesh and the damage
// index, but not the number of revives used.
TEST(DamageControlTest, InTheMiniGunEachFallSpendsARevivesOfferUntilNoneIsLeft) {
    DefenceRig rig;
    DamageControl& wall = rig.Add();
    for (int fall = 1; fall <= 3; ++fall) {
        SCOPED_TRACE(fall);
        // Taken before the fall, because the report of the fall itself is also held back while the
        // offer is open.
        const size_t reports = rig.reports.size();
        wall.BeInjure(200.f);
        rig.h.Step();
        EXPECT_TRUE(wall.IsReviving());
        EXPECT_FALSE(wall.IsWrecked());
        EXPECT_EQ(rig.offers.back(), 3 - fall);
        // Nothing is reported while the offer is open, and a hit changes nothing.
        EXPECT_EQ(rig.reports.size(), reports);
        wall.BeInjure(5.f);
        EXPECT_FLOAT_EQ(wall.hpNum, 0.f);
        EXPECT_EQ(rig.reports.size(), reports);
        // A revive rebuilds the defence to full hit points and reports them.
        rig.Answer(BattleMiniGunRelateType::BattleRevive);
        EXPECT_FALSE(wall.IsReviving());
        EXPECT_FLOAT_EQ(wall.hpNum, 100.f);
        EXPECT_EQ(rig.reports.back(), (std::pair<int, int>{100, 100}));
        EXPECT_EQ(DefenceRig::Mesh(wall), "Wall_0");
        EXPECT_EQ(wall.DamageIndex(), 0);
    }
    // With no revive left the fourth fall opens no offer, so the list stays at three. The defence
    // is wrecked at once and the report of 0 goes out directly.
    wall.BeInjure(200.f);
    rig.h.Step();
    EXPECT_EQ(rig.offers.size(), 3u);
    EXPECT_TRUE(wall.IsWrecked());
    EXPECT_EQ(rig.reports.back(), (std::pair<int, int>{0, 100}));
}

// A hit of exactly the remaining hit points counts as a fall. The report of 0 held back by the
// offer is sent once the offer is declined, so listeners learn of the fall only then.
TEST(DamageControlTest, ADeclinedReviveClosesTheOfferAndReportsTheFall) {
    DefenceRig rig;
    DamageControl& wall = rig.Add();
    wall.BeInjure(100.f);
    rig.h.Step();
    ASSERT_TRUE(wall.IsReviving());
    rig.Answer(BattleMiniGunRelateType::BattleFinish);
    EXPECT_FALSE(wall.IsReviving());
    EXPECT_EQ(rig.reports.back(), (std::pair<int, int>{0, 100}));
}

TEST(DamageControlTest, EachDefenceKeepsItsOwnDamagedMeshes) {
    DefenceRig rig;
    DamageControl& first = rig.Add("First");
    DamageControl& second = rig.Add("Second");
    first.BeInjure(55.f);
    // The size of a hit does not decide whether it is heavy: 1 point taken from 45 is the second
    // heavy step, because the defence is already below half.
    first.BeInjure(1.f);
    EXPECT_EQ(DefenceRig::Mesh(first), "Wall_2");
    // The second's first heavy step shows its own first damaged mesh.
    second.BeInjure(55.f);
    EXPECT_EQ(DefenceRig::Mesh(second), "Wall_1");
    // A revive of the second leaves the first's meshes.
    second.BeInjure(100.f);
    rig.h.Step();
    ASSERT_TRUE(second.IsReviving());
    // The answer names no defence and reaches both. Only the one that is reviving may react, or
    // the first would be rebuilt as well.
    rig.Answer(BattleMiniGunRelateType::BattleRevive);
    EXPECT_EQ(DefenceRig::Mesh(second), "Wall_0");
    EXPECT_EQ(DefenceRig::Mesh(first), "Wall_2");
    EXPECT_EQ(first.DamageIndex(), 2);
}

// The bar exists from early on but stays hidden through hits until the notification arrives. The
// notification only permits it, and the next hit shows it.
TEST(DamageControlTest, TheBarShowsOnHitsOnlyAfterTheObstacleNotification) {
    DefenceRig rig(BattleModeEnum::CHAPTER);
    DamageControl& wall = rig.Add();
    rig.h.Step(2);
    HPController* bar = wall.HpBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShown());
    wall.BeInjure(10.f);
    EXPECT_FALSE(bar->IsShown());
    rig.h.events->Fire(this, UINotifyEventArgs::Create(UINotifyType::ObstacleUIHp, {}));
    rig.h.Step();
    EXPECT_TRUE(wall.IsShowHp());
    wall.BeInjure(10.f);
    EXPECT_TRUE(bar->IsShown());
    // The bar shows the true total: 100 less both hits of 10, including the one taken while it
    // could not be shown.
    EXPECT_FLOAT_EQ(bar->Hp(), 80.f);
}

} // namespace
} // namespace game
