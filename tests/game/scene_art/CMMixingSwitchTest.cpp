// The runaway road's mixing camera: each direction volume the squad walks into blends the three shots'
// weights to its own target over the switch's tween time, and a second volume entered mid-blend takes
// the weights over, so the mix settles on the last volume's target.
#include <gtest/gtest.h>

#include "engine/CameraMixer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/scene_art/CMMixDirection.h"
#include "game/scene_art/CMMixingSwitch.h"
#include "support/CombatHarness.h"
#include "tween/TweenManager.h"

namespace game {
namespace {

// Builds a road with three trigger volumes, a camera mixer and a squad body, then checks how
// walking into a volume shifts the mixer's weights. WalkInto puts the squad inside a volume, the
// switch on the mixer's object starts a blend, and Wait steps the engine while the tween manager
// attached to it runs. The volumes are set up before the switch, which finds its three directions
// without being given them. The harness is declared before the tween manager, so the manager is
// destroyed first, while the engine still exists.
struct MixingRoad {
    combattest::CombatHarness h;
    tween::TweenManager tweens;
    engine::GameObject* squad = nullptr;
    engine::CameraMixer* mixer = nullptr;
    CMMixingSwitch* mixing = nullptr;

    MixingRoad() {
        tweens.Attach(h.engine);
        engine::World& world = h.engine.GetWorld();
        volume<CMMixDirectionL>("Left", {10.f, 0.f, 0.f});
        volume<CMMixDirectionR>("Right", {20.f, 0.f, 0.f});
        volume<CMMixDirectionF>("Front", {30.f, 0.f, 0.f});
        engine::GameObject& cam = world.CreateObject("MixingCamera");
        mixer = &cam.AddComponent<engine::CameraMixer>();
        // The mix starts wholly on child 0, the front shot, so the blends to left and right have a
        // weight to take away.
        for (size_t child = 0; child < 3; ++child)
            mixer->SetWeight(child, child == 0 ? 1.f : 0.f);
        mixing = &cam.AddComponent<CMMixingSwitch>();
        squad = &world.CreateObject("Squad");
        squad->SetLayer(h.engine.Layers().IndexOf("Player"));
        // Parked at z = 50, away from the volumes, which lie along z = 0 and reach 2 to either
        // side of their centres.
        squad->GetTransform().SetPosition({0.f, 0.f, 50.f});
        squad->AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        h.Step(2);
    }
    template <class V> void volume(const char* name, engine::Vector3 at) {
        engine::GameObject& go = h.engine.GetWorld().CreateObject(name);
        go.GetTransform().SetPosition(at);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({4.f, 2.f, 4.f});
        go.AddComponent<V>();
    }
    // Jumps straight to the volume's centre. The centres are 10 apart and the boxes 4 wide, so
    // going from 10 to 20 also leaves the left volume.
    void WalkInto(float x) {
        squad->GetTransform().SetPosition({x, 0.f, 0.f});
        h.Step(1);
    }
    // Steps whole seconds of the harness's fixed frame time.
    void Wait(float seconds) { h.Step(static_cast<int>(seconds * 60.f + 0.5f)); }
    std::array<float, 3> Weights() const { return {mixer->Weight(0), mixer->Weight(1), mixer->Weight(2)}; }
};

TEST(CMMixingSwitchTest, EachVolumeBlendsTheThreeShotsToItsOwnTargetOverTheTweenTime) {
    struct Case {
        const char* volume;
        float x;
        std::array<float, 3> target;
    };
    for (const Case& c : {Case{"left", 10.f, {0.f, 1.f, 0.f}}, Case{"right", 20.f, {0.f, 0.f, 1.f}},
                          Case{"front", 30.f, {1.f, 0.f, 0.f}}}) {
        MixingRoad road;
        ASSERT_TRUE(road.mixing->directionL && road.mixing->directionR && road.mixing->directionF);
        road.WalkInto(c.x);
        road.Wait(0.5f);
        // The front case is left out because its weight starts and ends at 1 and has no half-way
        // value to see.
        if (c.target[0] == 0.f) {
            EXPECT_GT(road.mixer->Weight(0), 0.f) << c.volume << ": half-way the front shot still shows";
            EXPECT_LT(road.mixer->Weight(0), 1.f) << c.volume << ": half-way the front shot is leaving";
        }
        // About 1.5 seconds after the entry the blend must be over, with the weights on target.
        road.Wait(1.f);
        for (size_t child = 0; child < 3; ++child)
            EXPECT_FLOAT_EQ(road.Weights()[child], c.target[child]) << c.volume << " child " << child;
    }
}

TEST(CMMixingSwitchTest, TwoVolumesEnteredWithinASecondLeaveTheMixAtTheSecondTarget) {
    MixingRoad road;
    road.WalkInto(10.f); // left
    // 24 frames in, the first blend is still under way. The 2 seconds after the second entry would
    // also outlast it, so if it kept writing weights, the left shot would show in the result.
    road.Wait(0.4f);
    road.WalkInto(20.f); // right, mid-blend
    road.Wait(2.f);
    EXPECT_FLOAT_EQ(road.mixer->Weight(CMMixingSwitch::Front), 0.f);
    EXPECT_FLOAT_EQ(road.mixer->Weight(CMMixingSwitch::Left), 0.f);
    EXPECT_FLOAT_EQ(road.mixer->Weight(CMMixingSwitch::Right), 1.f);
}

} // namespace
} // namespace game
