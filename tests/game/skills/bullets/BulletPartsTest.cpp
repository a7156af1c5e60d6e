// The parts some bullet assets must have: the laser placeholder carries its end marker and its line; an
// asset without them gets an error naming the asset and the class, and the bullet hides.
#include <gtest/gtest.h>

#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "game/skills/bullets/BulletParts.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using Cells = tabletest::Cells;

// Looks both parts up when shown.
class PartsProbe : public SkillBulletBase {
public:
    engine::Transform* end = nullptr;
    engine::LineRenderer* line = nullptr;

protected:
    void OnShow(const std::any& userData) override {
        SkillBulletBase::OnShow(userData);
        end = bulletparts::RequireEndMarker(*this, "PartsProbe");
        if (end != nullptr) line = bulletparts::RequireLine(*this, "PartsProbe");
    }
};

TEST(BulletPartsTest, TheLaserAssetHasItsEndMarkerAndLineAndAnAssetWithoutThemHidesItsBullet) {
    const struct {
        int effect;
        bool complete;
        const char* asset;
    } cases[] = {{bullettest::kLaser, true, "Laser"}, {bullettest::kSphere, false, "Bullet1001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        BulletFamilyRig rig(Cells{{"SkillEffectSourcesID", std::to_string(c.effect)}});
        rig.h.entityLogics.Register<PartsProbe>("GameMain.PartsProbe");
        const size_t errors = rig.h.log.Count(engine::LogLevel::Error);
        auto* probe = rig.Fire<PartsProbe>(&rig.FirePoint());
        if (c.complete) {
            ASSERT_NE(probe, nullptr);
            ASSERT_NE(probe->end, nullptr);
            EXPECT_EQ(probe->end->GetGameObject().Name(), "End");
            ASSERT_NE(probe->line, nullptr);
            EXPECT_EQ(probe->line->PointCount(), 2);
            EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Error), errors);
        } else {
            EXPECT_EQ(probe, nullptr) << "hidden at its show";
            EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Error), errors + 1);
            EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "PartsProbe"));
            EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, c.asset));
        }
    }
}

} // namespace
} // namespace game
