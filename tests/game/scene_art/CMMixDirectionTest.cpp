// The runaway road's camera volumes raise their look-at event each time something of the player layers
// walks in, and nothing for anything else.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/scene_art/CMMixDirection.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

// Moves bodies in and out of a trigger volume and counts how often its look-at event is raised. An
// enemy inside must leave the count at 0, while a squad body on the Player layer raises it once
// per entry.
TEST(CMMixDirectionTest, AVolumeRaisesItsEventForEachEntryOfThePlayerLayersOnly) {
    combattest::CombatHarness h;
    engine::GameObject& volume = h.engine.GetWorld().CreateObject("CMMixDirectionR");
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({4.f, 2.f, 4.f});
    auto& turn = volume.AddComponent<CMMixDirectionR>();
    int raised = 0;
    turn.VcamLookatRight.Add([&] { ++raised; });
    // Bodies start at x = 20, far outside the box, which reaches 2 to either side of the origin,
    // so an entry happens when the test moves them.
    auto body = [&](const char* name, const char* layer) -> engine::GameObject& {
        engine::GameObject& go = h.engine.GetWorld().CreateObject(name);
        go.SetLayer(h.engine.Layers().IndexOf(layer));
        go.GetTransform().SetPosition({20.f, 0.f, 0.f});
        go.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        return go;
    };
    engine::GameObject& zombie = body("Zombie", "Enemy");
    zombie.GetTransform().SetPosition({0.f, 0.f, 0.f});
    h.Step(2);
    EXPECT_EQ(raised, 0) << "an enemy turns no camera";
    engine::GameObject& squad = body("Squad", "Player");
    // The zombie stays inside during both rounds. Moving the squad back out ends each round, so
    // that the next one is a new entry.
    for (int entry = 1; entry <= 2; ++entry) {
        squad.GetTransform().SetPosition({0.f, 0.f, 0.f});
        h.Step(2);
        EXPECT_EQ(raised, entry) << "entry " << entry;
        squad.GetTransform().SetPosition({20.f, 0.f, 0.f});
        h.Step(2);
    }
}

} // namespace
} // namespace game
