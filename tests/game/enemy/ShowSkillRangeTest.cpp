// The warning area on the ground: its shape from the range type and numbers, its fill over CompleteTime,
// and its material values back at 0 once it is gone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/ShowSkillRange.h"
#include "support/CombatHarness.h"

namespace game {
namespace rangetest {

using combattest::CombatHarness;

// Asks for the area at (1, 0, 2), facing forward, and runs one frame so that it can appear. It
// returns the first available area it meets, not the newest, so a caller must let an earlier one
// run out first; null means that none is shown.
ShowSkillRange* Shown(CombatHarness& h, SkillDamageCountType type, float time, float range1, float range2) {
    SkillUtility::ShowSkillRange(type, time, {1.f, 0.f, 2.f}, range1, range2, engine::Vector3::forward);
    h.Step();
    for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
        if (auto* range = dynamic_cast<ShowSkillRange*>(entity->Logic());
            range != nullptr && range->Available())
            return range;
    return nullptr;
}

TEST(ShowSkillRangeTest, ASectorTellsItsMaterialTheAngleAndWhetherItIsMoreThanAHalfCircle) {
    CombatHarness h(1.f / 64.f);
    struct Case {
        float angle;
        int materialAngle;
        float round;
    };
    // The angle reaches the material cut to a whole number, 200.7 as 200. The round flag is 1
    // above a half circle, and 180 itself still gives 0.
    for (const Case& c : {Case{200.7f, 200, 1.f}, Case{180.f, 180, 0.f}}) {
        SCOPED_TRACE(c.angle);
        ShowSkillRange* sector = Shown(h, SkillDamageCountType::SECTOR, 0.5f, 3.f, c.angle);
        ASSERT_NE(sector, nullptr);
        ASSERT_NE(sector->MeshMaterial(), nullptr);
        EXPECT_EQ(sector->GetEntity()->GetEntityGroup()->Name(), "Skill");
        EXPECT_EQ(sector->MeshMaterial()->GetInt(ShowSkillRange::Angle), c.materialAngle);
        EXPECT_FLOAT_EQ(sector->MeshMaterial()->GetFloat(ShowSkillRange::IsRound), c.round);
        // The sector is scaled by its diameter: a range of 3 gives 6 on each axis.
        EXPECT_EQ(sector->CachedTransform().LocalScale(), (engine::Vector3{6.f, 6.f, 6.f}));
        // Forty frames of 1/64 s are 0.625 s, past the 0.5 s fill, so the next case finds no old
        // area.
        h.Step(40);
        EXPECT_FALSE(sector->Available());
    }
}

TEST(ShowSkillRangeTest, ARectangleRunsItsLineAheadFillsOverItsTimeAndReadsZeroOnceGone) {
    CombatHarness h(1.f / 64.f);
    ShowSkillRange* rectangle = Shown(h, SkillDamageCountType::RECTANGLE, 0.5f, 8.f, 3.f);
    ASSERT_NE(rectangle, nullptr);
    engine::LineRenderer* line = rectangle->LineRender();
    ASSERT_NE(line, nullptr);
    const engine::Vector3 at{1.f, 0.18f, 2.f};
    EXPECT_EQ(rectangle->CachedTransform().Position(), at);
    ASSERT_EQ(line->PointCount(), 2);
    EXPECT_EQ(line->GetPoint(0), at);
    // range1 is the length, 8 ahead along z, with the far end 0.1 higher; range2, the width of 3,
    // goes to the x scale.
    EXPECT_EQ(line->GetPoint(1), (at + engine::Vector3{0.f, 0.1f, 8.f}));
    EXPECT_EQ(rectangle->CachedTransform().LocalScale(), (engine::Vector3{3.f, 1.f, 1.f}));

    // Shown on the first frame; each frame after fills it by 1/32 until it hides on the 32nd.
    std::vector<float> fills{line->GetPropertyBlock().GetFloat(ShowSkillRange::OrthogonRange)};
    int hiddenOn = 0;
    // Shown ran frame 1, so the count goes on from 2; the cap of 40 ends the loop if the area
    // stays.
    for (int frame = 2; frame <= 40 && hiddenOn == 0; ++frame) {
        h.Step();
        if (!rectangle->Available())
            hiddenOn = frame;
        else
            fills.push_back(line->GetPropertyBlock().GetFloat(ShowSkillRange::OrthogonRange));
    }
    EXPECT_EQ(hiddenOn, 32);
    ASSERT_EQ(fills.size(), 31u);
    // fills[0] is the first frame's 1/32 and fills[30] the last visible 31/32; the 32nd frame
    // hides the area instead of showing it full.
    for (size_t i = 0; i < fills.size(); ++i)
        EXPECT_FLOAT_EQ(fills[i], static_cast<float>(i + 1) / 32.f) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(line->GetPropertyBlock().GetFloat(ShowSkillRange::OrthogonRange), 0.f);
}

} // namespace rangetest
} // namespace game
