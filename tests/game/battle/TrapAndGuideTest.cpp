// Traps spring once for the squad and leave their residue; residues end by themselves; the direction
// guide shows its arrow beside the squad toward the goal.
#include <gtest/gtest.h>

#include "engine/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/RoleDirectionGuid.h"
#include "game/battle/Trap.h"
#include "game/data/sceneconfig/UIRoleMoveDirArgs.h"
#include "game/scene_art/triggers/PlayExecuters.h"
#include "game/scene_art/triggers/SceneObjectTrigger.h"
#include "game/skills/ResidueBase.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;

// A body with a collider on the layer, at the position.
engine::GameObject& Body(BattleHarness& h, const char* name, const char* layer, const engine::Vector3& at) {
    engine::GameObject& go = h.engine.GetWorld().CreateObject(name);
    go.SetLayer(h.engine.Layers().IndexOf(layer));
    go.GetTransform().SetPosition(at);
    // The radius widens the body's reach: a body at x 12 begins at x 11.5.
    go.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    return go;
}

// Picks the residues out of all loaded entities by the type of their logic. The pointers are
// borrowed and hold only while the entities are shown, so the tests ask again after stepping.
std::vector<ResidueBase*> Residues(BattleHarness& h) {
    std::vector<ResidueBase*> out;
    for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
        if (auto* residue = dynamic_cast<ResidueBase*>(entity->Logic())) out.push_back(residue);
    return out;
}

TEST(TrapTest, ATrapSpringsOnceForTheSquadOnlyAndLeavesItsResidueASecondLater) {
    BattleHarness h;
    auto data = std::make_shared<TrapData>("SpiderMode/Trap/PoisonousTrap1", 2004);
    data->Position = {10.f, 0.f, 0.f};
    Trap* trap = h.Show<Trap>(data, EntityShow::ShowTrap);
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->GetEntity()->GetEntityGroup()->Name(), "Drop");
    engine::Animator* animator = trap->GetGameObject().FindAllInChildren<engine::Animator>().front();
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // Made far off and then moved in, so that it enters the trap's range. It ends 1 unit from the
    // trap, nearer than the squad body will be at 2, so distance cannot be why the trap ignores
    // it.
    engine::GameObject& zombie = Body(h, "Zombie", "Enemy", {30.f, 0.f, 0.f});
    zombie.GetTransform().SetPosition({11.f, 0.f, 0.f});
    h.Step(3);
    EXPECT_FALSE(trap->IsActivated()) << "an enemy does not spring it";

    engine::GameObject& squad = Body(h, "Squad", "Player", {30.f, 0.f, 30.f});
    squad.GetTransform().SetPosition({12.f, 0.f, 0.f});
    h.Step();
    ASSERT_TRUE(trap->IsActivated());
    EXPECT_EQ(animator->CurrentState(), "Bow");
    // The step between leaving and returning lets the physics see the body outside. Without it the
    // return would not be a new contact.
    squad.GetTransform().SetPosition({30.f, 0.f, 30.f});
    h.Step();
    squad.GetTransform().SetPosition({12.f, 0.f, 0.f}); // a second touch
    h.Step();
    // Two steps since the touch and these 48 make 50 frames, about 0.83 s at 60 frames a second.
    // The 13 that follow make 63 frames, or 1.05 s, so the two checks close in on the one-second
    // delay from both sides.
    h.Step(48); // 50 frames after the touch
    EXPECT_TRUE(Residues(h).empty());
    h.Step(13); // a little over 1 s after the touch
    std::vector<ResidueBase*> residues = Residues(h);
    ASSERT_EQ(residues.size(), 1u) << "one residue, however often it was touched";
    EXPECT_EQ(residues[0]->CachedTransform().Position(), (engine::Vector3{10.f, 0.f, 0.f}));
    // The residue aims at the squad's layer, the same side that springs the trap.
    EXPECT_EQ(residues[0]->Data()->TargetLayer, Constant::Layer::PlayerLayerMask());
    EXPECT_EQ(residues[0]->GetGameObject().Name(), "Residue" + std::to_string(residues[0]->Id()));
    ASSERT_EQ(h.EffectsOf(Trap::ResidueEffectId).size(), 1u) << "with its ground effect";
    EXPECT_FALSE(trap->Available()) << "the trap is gone";

    // The poison pool (row 2004) lasts 5 s and then hides itself.
    h.Step(5 * 60 + 2);
    // The wait is 5 s and two spare frames. Nothing in the test hides the residue, so an empty
    // list means it ended by itself.
    EXPECT_TRUE(Residues(h).empty());
}

// Holds a started guide. The world in the harness owns the guide component, so the pointer is good
// as long as the rig lives.
struct GuideRig {
    GuideRig() {
        engine::GameObject& go = h.engine.GetWorld().CreateObject("RoleDirectionGuid");
        guide = &go.AddComponent<RoleDirectionGuid>();
        // The path must be set before the first step, because the guide makes its arrow when it
        // starts. A guide that starts without one only logs a warning, as the last test shows.
        guide->DirectionPerfable = "Assets/GameMain/Prefabs/Arts/SFX/SFX_Arrow01.prefab";
        h.Step(); // it starts: the arrow is made and hidden
    }
    BattleHarness h;
    RoleDirectionGuid* guide = nullptr;
};

TEST(DirectionGuideTest, TheArrowStandsThreeUnitsFromTheSquadTowardTheGoal) {
    GuideRig rig;
    engine::GameObject* arrow = rig.guide->DirObject();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Name(), "SFX_Arrow01");
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().LocalScale(), (engine::Vector3{0.5f, 1.f, 0.5f}));

    engine::GameObject& squad = rig.h.engine.GetWorld().CreateObject("Squad");
    // With the squad at z 1 and both goals further along z, three units toward the goal is always
    // (1, 0, 4).
    squad.GetTransform().SetPosition({1.f, 0.f, 1.f});
    engine::GameObject& goal = rig.h.engine.GetWorld().CreateObject("Goal");
    rig.h.events->Fire(nullptr,
                       UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::SHOW_DIR, &squad, nullptr));
    rig.h.Step();
    EXPECT_FALSE(arrow->ActiveSelf()) << "without a goal the arrow stays hidden";

    // The goals are 40 and 4 units away, both further than the arrow's 3. The second round also
    // sets a new goal while the arrow is already showing.
    for (const engine::Vector3& at : {engine::Vector3{1.f, 0.f, 41.f}, engine::Vector3{1.f, 0.f, 5.f}}) {
        goal.GetTransform().SetPosition(at);
        // The goal travels with SET_DIR in the last argument and the squad with SHOW_DIR in the
        // one before it. The guide has to keep the goal from the first event for the second to
        // use.
        rig.h.events->Fire(nullptr,
                           UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::SET_DIR, nullptr, &goal));
        rig.h.events->Fire(nullptr,
                           UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::SHOW_DIR, &squad, nullptr));
        rig.h.Step();
        ASSERT_TRUE(arrow->ActiveSelf());
        EXPECT_NEAR((arrow->GetTransform().Position() - engine::Vector3{1.f, 0.f, 4.f}).Magnitude(), 0.f,
                    1e-4f)
            << "3 units toward the goal, whatever its distance";
        EXPECT_NEAR(arrow->GetTransform().Forward().z, 1.f, 1e-4f);
    }
    rig.h.events->Fire(nullptr,
                       UIRoleMoveDirArgs::Create(BattleRoleForwardTipsEnum::CLOSE_DIR, nullptr, nullptr));
    rig.h.Step();
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST(DirectionGuideTest, TheSquadEnteringAnAreaSetsItsGuidePointAndAGuideWithoutTemplateWarns) {
    GuideRig rig;
    engine::GameObject& point = rig.h.engine.GetWorld().CreateObject("GuidePoint_2");
    engine::GameObject& area = rig.h.engine.GetWorld().CreateObject("MoveDirectionArea");
    area.AddComponent<engine::SphereCollider>();
    area.AddComponent<RangeTrigger>();
    // The point is given by its object's name, so this string must match the name of the object
    // created above.
    area.AddComponent<MoveDirectionExecuter>().GuidDirPointPath = "GuidePoint_2";
    rig.h.Step();
    Body(rig.h, "Zombie", "Enemy", {0.f, 0.f, 0.f}).SetTag("Monster");
    rig.h.Step(2);
    EXPECT_EQ(rig.guide->Guide(), nullptr) << "an enemy in the area sets nothing";
    // This body stands where the zombie stands, so only its layer, tag and name can make the
    // difference.
    Body(rig.h, "Squad", "Player", {0.f, 0.f, 0.f}).SetTag("Player");
    rig.h.Step(2);
    EXPECT_EQ(rig.guide->Guide(), &point);

    // No template path is set here, so the step that starts this guide has no arrow to make and
    // must log the warning.
    engine::GameObject& bare = rig.h.engine.GetWorld().CreateObject("Bare");
    bare.AddComponent<RoleDirectionGuid>();
    rig.h.Step();
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "没有 添加  SFX_Arrow01"));
}

} // namespace
} // namespace game
